// The page base's binding exchange: the row state, filling the list rows, load, data exchange, validation,
// store and bulk store of every row, refills that keep the selection, and the one change path of every row.
#include "sheet/PrintOptionPropPage.h"
#include "platform/Spans.h"

#include "controls/Combos.h"
#include "controls/ControlMessages.h"
#include "controls/Edits.h"
#include "controls/UserControls.h"
#include "device/JobRecords.h"
#include "device/LayoutMode.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/TextChecks.h"
#include "rules/Availability.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PageParts.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

using sheet::BindingKindT;
using sheet::ControlValue;
using sheet::PageBinding;

bool IsListBox(CWnd* control) {
    return control->GetClassName() == "ListBox";
}

// Whether the page base fills entries for the row: a list kind's control, a custom row shown as a list with
// its entries, or the values of a slider over a list.
bool HasEntries(const PageBinding& row) {
    return sheet::IsListKind(row.kind) || row.list.supplier != nullptr || row.slider.values != nullptr;
}

// The notification of a row's control that changes its value.
bool IsChangeNotification(const PageBinding& row, UINT id, int code) {
    switch (sheet::ShownKind(row)) {
        case BindingKindT::Check:
            return code == BN_CLICKED && id == static_cast<UINT>(row.controlId);
        case BindingKindT::Radio:
            if (code != BN_CLICKED)
                return false;
            for (int i = 0; i < row.radio.count; ++i)
                if (id == static_cast<UINT>(sheet::RadioButtonId(row, i)))
                    return true;
            return false;
        case BindingKindT::Choice:
        case BindingKindT::ValueList:
        case BindingKindT::TrayList:
            return code == CBN_SELCHANGE && id == static_cast<UINT>(row.controlId); // LBN_SELCHANGE too
        default:
            return false;
    }
}

bool RowHasId(const PageBinding& row, int controlId) {
    if (row.controlId == controlId)
        return true;
    if (row.kind == BindingKindT::Stock)
        return row.stock.comboId == controlId || row.stock.buttonId == controlId;
    if (sheet::ShownKind(row) == BindingKindT::Radio)
        for (int i = 1; i < row.radio.count; ++i)
            if (controlId == sheet::RadioButtonId(row, i))
                return true;
    return false;
}

// The control class the base subclasses a row's control with; null for plain controls.
std::unique_ptr<CWnd> MakeRowControl(const PageBinding& row) {
    switch (row.kind) {
        case BindingKindT::TrayList:
            return std::make_unique<CTrayComboBox>();
        case BindingKindT::Choice:
        case BindingKindT::ValueList:
            if (row.list.images != nullptr)
                return std::make_unique<CEntryImageComboBox>();
            if (row.list.icons)
                return std::make_unique<CIOTIconComboBox>();
            return nullptr;
        default:
            break;
    }
    switch (sheet::EditClassOf(row)) {
        case sheet::EditClassT::Option:
            return std::make_unique<CPrintOptionPropEdit>();
        case sheet::EditClassT::Decimal:
            return std::make_unique<CPrintOptFloatEdit>();
        case sheet::EditClassT::PageList:
            return std::make_unique<CPrintOptPageEdit>();
        default:
            return nullptr;
    }
}

// What the row's edit takes beside its class: digits only, a minus, and a decimal edit's bounds in the
// sheet's unit (set again at every load, as the unit may have changed).
void ApplyEditTyping(const PageBinding& row, CWnd& control, const sheet::BindingEnv& env) {
    CWnd* object = CWnd::FromHandlePermanent(control.m_hWnd);
    const sheet::EditClassT editClass = sheet::EditClassOf(row);
    if (auto* decimal = dynamic_cast<CPrintOptFloatEdit*>(object);
        decimal && editClass == sheet::EditClassT::Decimal) {
        const sheet::DecimalBounds bounds = sheet::DecimalBoundsOf(row, env);
        decimal->lowerBound = bounds.lower;
        decimal->upperBound = bounds.upper;
        decimal->lowerExact = bounds.lowerExact;
        decimal->upperExact = bounds.upperExact;
        decimal->negativeAllowed = row.typing.negatives ? 1 : 0;
    } else if (editClass == sheet::EditClassT::Option && sheet::TypesDigitsOnly(row) &&
               (control.GetStyle() & ES_NUMBER) == 0) {
        control.ModifyStyle(0, ES_NUMBER);
    }
}

// The number of entries a list control holds.
LRESULT ListCount(CWnd& control) {
    return control.SendMessage(IsListBox(&control) ? LB_GETCOUNT : CB_GETCOUNT);
}

// The entries of a list whose entries show pictures: each text with the image of its value (none where the
// list has no value for it).
std::vector<std::pair<std::string, int>> EntryImageItems(const PageBinding& row,
                                                         const sheet::ValueList& list) {
    std::vector<std::pair<std::string, int>> items;
    for (std::size_t i = 0; i < list.texts.size(); ++i)
        items.emplace_back(list.texts[i], i < list.values.size() && row.list.images->imageOf != nullptr
                                              ? row.list.images->imageOf(list.values[i])
                                              : -1);
    return items;
}

// Puts `texts` into a list or combo box, drawing held while the entries go in.
void FillPlainList(CWnd& control, const catalog::StringList& texts) {
    MORVEK_SPAN("lists: plain fill (control messages)");
    const bool isList = IsListBox(&control);
    const CRedrawLock held(control);
    control.SendMessage(isList ? LB_RESETCONTENT : CB_RESETCONTENT);
    for (const std::string& text : texts)
        control.SendMessage(isList ? LB_ADDSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace

// ---- Rows and their state ----

int CPrintOptionPropPage::CurrentPaneIndex() const {
    return -1;
}

std::vector<CWnd*> CPrintOptionPropPage::GetControlParents() {
    if (m_hWnd == nullptr)
        return {};
    return {this};
}

int CPrintOptionPropPage::RowIndex(const PageBinding& row) const {
    const std::span<const PageBinding> rows = GetBindings();
    if (!rows.empty() && &row >= rows.data() && &row < rows.data() + rows.size())
        return static_cast<int>(&row - rows.data());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].controlId == row.controlId && rows[i].pane == row.pane)
            return static_cast<int>(i);
    return -1;
}

CPrintOptionPropPage::RowState& CPrintOptionPropPage::StateOf(const PageBinding& row) {
    const int index = RowIndex(row);
    if (index < 0) {
        m_SpareRow = RowState{};
        return m_SpareRow;
    }
    const std::size_t count = GetBindings().size();
    if (m_Rows.size() < count)
        m_Rows.resize(count);
    return m_Rows[static_cast<std::size_t>(index)];
}

const PageBinding* CPrintOptionPropPage::FindRow(int controlId) const {
    const int pane = CurrentPaneIndex();
    const PageBinding* any = nullptr;
    for (const PageBinding& row : GetBindings()) {
        if (!RowHasId(row, controlId))
            continue;
        if (row.pane >= 0 && row.pane == pane)
            return &row;
        if (any == nullptr || (any->pane >= 0 && any->pane != pane && row.pane < 0))
            any = &row;
    }
    return any;
}

sheet::ControlValue& CPrintOptionPropPage::BindingValue(int controlId) {
    const PageBinding* row = FindRow(controlId);
    if (row == nullptr) {
        m_SpareRow = RowState{};
        return m_SpareRow.value;
    }
    return StateOf(*row).value;
}

const sheet::ValueList& CPrintOptionPropPage::RowList(int controlId) const {
    const PageBinding* row = FindRow(controlId);
    if (row == nullptr)
        return m_SpareRow.list;
    const int index = RowIndex(*row);
    return index >= 0 && index < static_cast<int>(m_Rows.size())
               ? m_Rows[static_cast<std::size_t>(index)].list
               : m_SpareRow.list;
}

int CPrintOptionPropPage::RowValue(int controlId) {
    const PageBinding* row = FindRow(controlId);
    if (row == nullptr)
        return -1;
    const RowState& state = StateOf(*row);
    if (sheet::ShownKind(*row) == BindingKindT::Check || row->kind == BindingKindT::Custom)
        return state.value.number;
    return sheet::ListValueAt(*row, state.value, GetBindingEnv(), &state.list);
}

bool CPrintOptionPropPage::ShowsOtherThanRecord(int controlId) {
    const PageBinding* row = FindRow(controlId);
    return row != nullptr && ShowsOtherThanRecord(*row);
}

bool CPrintOptionPropPage::ShowsOtherThanRecord(const PageBinding& row) {
    if (m_Record == nullptr || !sheet::IsRecordKind(row.kind) || !IsRowPresent(row))
        return false;
    const RowState& state = StateOf(row);
    switch (row.kind) {
        case BindingKindT::Custom:
            return row.custom.load != nullptr && !(row.custom.load(*this, *m_Record) == state.value);
        case BindingKindT::Stock:
            return state.stockEdited ||
                   state.value.text !=
                       sheet::CutText(sheet::StockText(sheet::LoadStockRecord(*m_Record, row.key)),
                                      row.maxBytes);
        default:
            return !(RecordValueOf(row) == state.value);
    }
}

sheet::ControlValue CPrintOptionPropPage::RecordValueOf(const PageBinding& row) {
    if (m_Record == nullptr)
        return {};
    if (row.kind == BindingKindT::Custom)
        return row.custom.load != nullptr ? row.custom.load(*this, *m_Record) : ControlValue{};
    return sheet::LoadBinding(row, *m_Record, GetBindingEnv(), &StateOf(row).list);
}

CWnd* CPrintOptionPropPage::RowWindow(const PageBinding& row) {
    if (m_hWnd == nullptr)
        return nullptr;
    if (row.kind == BindingKindT::Stock)
        return GetControl(IsJobMode() ? row.stock.comboId : row.controlId);
    return GetControl(row.controlId);
}

CWnd* CPrintOptionPropPage::RowControl(int controlId) {
    const PageBinding* row = FindRow(controlId);
    CWnd* window = row != nullptr ? RowWindow(*row) : nullptr;
    return window != nullptr ? CWnd::FromHandlePermanent(window->m_hWnd) : nullptr;
}

bool CPrintOptionPropPage::IsRowPresent(const PageBinding& row) {
    if (row.pane >= 0 && row.pane != CurrentPaneIndex())
        return false;
    if (m_hWnd == nullptr)
        return true; // a page without a window stands for the values it loaded
    return RowWindow(row) != nullptr;
}

sheet::BindingEnv CPrintOptionPropPage::GetBindingEnv() const {
    if (Sheet() == nullptr)
        return sheet::BindingEnvOf(GetPrinterModel());
    return sheet::BindingEnvOf(GetPrinterModel(), Sheet()->m_ColourMode,
                               Sheet()->m_LengthUnit != 0 ? Sheet()->m_LengthUnit : 1);
}

// ---- Controls and lists ----

sheet::ValueList CPrintOptionPropPage::ColourModeList(sheet::ListSource& source) {
    auto& page = static_cast<CPrintOptionPropPage&>(source);
    sheet::ValueList list;
    page.FilterAllowedValues(&list.values);
    page.FilterAllowedNames(&list.texts);
    if (Sheet() != nullptr && Sheet()->HasReferenceJob() && Sheet()->GetReferenceJob() != nullptr)
        list.absentValue = sheet::RecordInt(*Sheet()->GetReferenceJob(), key::CL_CMODE);
    return list;
}

// Subclasses the controls of the rows that need a control class of their own, on the page and on every pane;
// controls that already have an object are left as they are, so this may run again after panes were made.
void CPrintOptionPropPage::SubclassRowControls() {
    MORVEK_SPAN("lists: subclass row controls");
    for (const PageBinding& row : GetBindings()) {
        for (CWnd* parent : GetControlParents()) {
            if (parent == nullptr || parent->m_hWnd == nullptr)
                continue;
            CWnd* window = parent->GetDlgItem(row.controlId);
            if (window == nullptr || CWnd::FromHandlePermanent(window->m_hWnd) != nullptr)
                continue;
            if (std::unique_ptr<CWnd> control = MakeRowControl(row)) {
                if (control->SubclassDlgItem(static_cast<UINT>(row.controlId), parent)) {
                    ApplyEditTyping(row, *control, GetBindingEnv());
                    m_RowControls.push_back(std::move(control));
                }
            }
        }
        if (row.edit.spinId != 0) {
            const sheet::EditRange range = sheet::EditBounds(row, GetBindingEnv());
            for (CWnd* parent : GetControlParents())
                if (CWnd* spin = parent != nullptr ? parent->GetDlgItem(row.edit.spinId) : nullptr)
                    spin->SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(range.minimum),
                                      static_cast<LPARAM>(range.maximum));
        }
        if (row.kind == BindingKindT::Stock)
            for (CWnd* parent : GetControlParents()) {
                if (parent == nullptr)
                    continue;
                const bool jobMode = IsJobMode() != 0;
                if (CWnd* combo = parent->GetDlgItem(row.stock.comboId)) {
                    if (jobMode)
                        FillStockCombo(static_cast<CComboBox*>(combo));
                    combo->SendMessage(CB_LIMITTEXT, row.maxBytes);
                    combo->ShowWindow(jobMode ? SW_SHOW : SW_HIDE);
                }
                if (CWnd* edit = parent->GetDlgItem(row.controlId)) {
                    edit->SendMessage(EM_LIMITTEXT, row.maxBytes);
                    edit->ShowWindow(jobMode ? SW_HIDE : SW_SHOW);
                }
            }
    }
}

void CPrintOptionPropPage::FillRowList(const PageBinding& row) {
    MORVEK_SPAN("lists: fill one row");
    CWnd* window = RowWindow(row);
    if (window == nullptr)
        return;
    RowState& state = StateOf(row);
    const bool withProfileNames = row.list.profileNames != sheet::ProfileNamesT::None && Sheet() != nullptr &&
                                  Sheet()->m_ProfileEnabled != 0;
    // A list is filled again only when its entries change: the same entries put in again would only redraw
    // the control and drop its selection, which the exchange after every fill sets anyway. What the control
    // holds is known while it is the control last filled and still has as many entries (a page that changed
    // the entries itself, or the profile names added after the fill, fill it again).
    const auto holds = [&](const catalog::StringList& texts, const std::vector<std::string>& marked) {
        if (!withProfileNames && state.filledControl == window->m_hWnd && state.filledTexts == texts &&
            state.filledMarked == marked && ListCount(*window) == static_cast<LRESULT>(texts.size()))
            return true;
        state.filledControl = withProfileNames ? nullptr : window->m_hWnd;
        state.filledTexts = texts;
        state.filledMarked = marked;
        return false;
    };
    switch (row.kind) {
        case BindingKindT::Choice:
        case BindingKindT::ValueList:
            if (row.kind == BindingKindT::Choice) {
                MORVEK_SPAN("lists: catalog row list and marks");
                const int flag = ListFlag(row);
                state.list = CatalogRowList(row);
                MarkCatalogList(row, state.list);
                state.builtFor = window->m_hWnd;
                state.builtFlag = flag;
            } else {
                MORVEK_SPAN("lists: page's list supplier");
                state.list = row.list.supplier != nullptr ? row.list.supplier(*this) : sheet::ValueList{};
                state.builtFor = window->m_hWnd;
            }
            if (holds(state.list.texts, state.list.marked))
                break;
            if (auto* pictures =
                    dynamic_cast<CEntryImageComboBox*>(CWnd::FromHandlePermanent(window->m_hWnd));
                pictures != nullptr && row.list.images != nullptr)
                pictures->Setup(row.list.images->icons, row.list.images->size,
                                EntryImageItems(row, state.list));
            else if (auto* icons = dynamic_cast<CIOTIconComboBox*>(CWnd::FromHandlePermanent(window->m_hWnd)))
                icons->Setup(state.list.texts, state.list.marked);
            else
                FillPlainList(*window, state.list.texts);
            break;
        case BindingKindT::Custom:
            if (row.list.supplier == nullptr || !sheet::IsListKind(row.custom.shownAs))
                return;
            state.list = row.list.supplier(*this);
            if (!holds(state.list.texts, {}))
                FillPlainList(*window, state.list.texts);
            return;
        case BindingKindT::Slider:
            // A slider over a list: the values of its positions (the control has no entries).
            if (row.slider.values != nullptr)
                state.list = row.slider.values(*this);
            return;
        case BindingKindT::TrayList:
            state.list = {};
            if (auto* trays = dynamic_cast<CTrayComboBox*>(CWnd::FromHandlePermanent(window->m_hWnd))) {
                if (withProfileNames)
                    trays->insertedItems.clear(); // the profile's names replace the entries' texts below
                state.list.values =
                    sheet::SetupTrayList(*trays, sheet::TrayChoicesFor(row.tray.offer, Sheet()));
            }
            break;
        default:
            return;
    }
    if (row.list.profileNames != sheet::ProfileNamesT::None && Sheet() != nullptr &&
        Sheet()->m_ProfileEnabled != 0) {
        MORVEK_SPAN("lists: profile names");
        sheet::ComboNameList names(window);
        Sheet()->FillValueListFromProfile(&names, row.key, nullptr,
                                          row.list.profileNames == sheet::ProfileNamesT::Numbered ? 1 : 0);
    }
}

int CPrintOptionPropPage::CatalogFlag(const PageBinding& row) const {
    return sheet::CatalogFlagFor(row, GetBindingEnv(), m_Record);
}

int CPrintOptionPropPage::ListFlag(const PageBinding& row) {
    const int flag = CatalogFlag(row);
    if (row.choice.catalogFlag != sheet::kFlagWhileHeld)
        return flag;
    const RowState& state = StateOf(row);
    CWnd* window = RowWindow(row);
    return window != nullptr && state.builtFor == window->m_hWnd ? std::max(flag, state.builtFlag) : flag;
}

bool CPrintOptionPropPage::IsListBuiltForWindow(const PageBinding& row) {
    CWnd* window = RowWindow(row);
    return sheet::IsBuiltOncePerWindow(row) && window != nullptr && StateOf(row).builtFor == window->m_hWnd &&
           (row.kind != BindingKindT::Choice || ListFlag(row) == StateOf(row).builtFlag);
}

sheet::ValueList CPrintOptionPropPage::CatalogRowList(const PageBinding& row) {
    PageBinding asked = row;
    asked.choice.catalogFlag = static_cast<std::int8_t>(ListFlag(row));
    return sheet::CatalogChoices(asked, GetBindingEnv());
}

void CPrintOptionPropPage::MarkCatalogList(const PageBinding& row, sheet::ValueList& list) {
    if (row.choice.marks == sheet::MarksT::None || Sheet() == nullptr)
        return;
    const OptionKey key = sheet::MarkedHardwareKey(row);
    if (row.choice.marks == sheet::MarksT::ProfileLacks) {
        // The profile was read (0) and holds the key, whose first value is not "true".
        int found = 0;
        const bool missing = Sheet()->GetProfileBool(key, &found) == 0 && found != 0;
        list.marked = sheet::CatalogMarks(row, list, missing);
        return;
    }
    rules::OutputTrayHardware hardware;
    int done = 0;
    int read = 0;
    if (row.choice.marks == sheet::MarksT::MissingOutputTrays) {
        read = Sheet()->GetOutputFinisherCaps(key, &hardware.stacker, &hardware.stacker2, &hardware.finisher,
                                              &hardware.externalFinisher, &done);
    } else {
        hardware.externalFinisher = 1; // not offered: never a reason to mark
        read =
            Sheet()->GetFinisherCaps(key, &hardware.stacker, &hardware.stacker2, &hardware.finisher, &done);
    }
    if (read == 1)
        list.marked = sheet::TrayMarks(row, hardware, GetPrinterModel());
}

void CPrintOptionPropPage::FillBoundLists() {
    MORVEK_SPAN("lists: fill bound lists");
    SubclassRowControls();
    for (const PageBinding& row : GetBindings())
        if (HasEntries(row) && IsRowPresent(row))
            FillRowList(row);
}

// Fills the list rows again. The selection each list shows afterwards: the value it showed (toRecord false,
// a refill from the printer profile), or the record's value, else the default, else as the row's rule for a
// value the list lacks says (toRecord true, after the printer changed). The refill from the profile leaves a
// list built once per window as it was built, unless the row is refilled for the profile.
void CPrintOptionPropPage::RefillRows(bool toRecord) {
    MORVEK_SPAN("lists: refill rows");
    if (m_hWnd == nullptr || m_Record == nullptr)
        return;
    UpdateData(true);
    const sheet::BindingEnv env = GetBindingEnv();
    for (const PageBinding& row : GetBindings()) {
        if (!sheet::IsListKind(row.kind) || !IsRowPresent(row))
            continue;
        if (!toRecord && sheet::IsBuiltOncePerWindow(row) && !row.list.refilledForProfile &&
            IsListBuiltForWindow(row))
            continue;
        int value = toRecord ? sheet::RecordInt(*m_Record, row.key) : RowValue(row.controlId);
        const bool shownNothing = !toRecord && StateOf(row).value.number < 0;
        FillRowList(row);
        RowState& state = StateOf(row);
        if (shownNothing) {
            state.value.number = -1;
            continue;
        }
        ddb::CPrintOption shown;
        shown.m_Record = m_Record->m_Record;
        sheet::WriteRecordInt(shown, row.key, value);
        ControlValue control = sheet::LoadBinding(row, shown, env, &state.list);
        if (toRecord && sheet::ListValueAt(row, control, env, &state.list) != state.list.ShownValue(value)) {
            value = GetDefaultValue(row.key);
            sheet::WriteRecordInt(shown, row.key, value);
            control = sheet::LoadBinding(row, shown, env, &state.list);
        }
        state.value = control;
    }
    UpdateData(false);
}

void CPrintOptionPropPage::RefillLists() {
    if (Sheet() == nullptr || Sheet()->m_ProfileEnabled == 0)
        return;
    RefillRows(false);
}

// ---- Load, exchange, validation, store ----

std::string CPrintOptionPropPage::JobNameText(const PageBinding& row) const {
    if (m_JobInfo == nullptr)
        return {};
    const std::string name = ddb::GetJobDisplayName(*m_JobInfo);
    return name.empty() ? platform::LoadResString(IDS_UNKNOWN_SIZE)
                        : sheet::CutText(name, row.maxBytes != 0 ? row.maxBytes : 255);
}

void CPrintOptionPropPage::LoadRow(const PageBinding& row, const ddb::CPrintOption& record) {
    RowState& state = StateOf(row);
    switch (row.kind) {
        case BindingKindT::JobName:
            state.value.text = JobNameText(row);
            break;
        case BindingKindT::Stock:
            state.stock = sheet::LoadStockRecord(record, row.key);
            state.stockEdited = false;
            state.value.text = sheet::CutText(sheet::StockText(state.stock), row.maxBytes);
            break;
        case BindingKindT::Custom:
            state.value = row.custom.load != nullptr ? row.custom.load(*this, record) : ControlValue{};
            break;
        case BindingKindT::Choice: {
            // The catalog's entries as the environment now makes them (the control's, when it was filled with
            // the same entries, keeps its marks).
            sheet::ValueList entries = CatalogRowList(row);
            if (entries.values != state.list.values || entries.texts != state.list.texts)
                state.list = std::move(entries);
            state.value = sheet::LoadBinding(row, record, GetBindingEnv(), &state.list);
            break;
        }
        default:
            state.value = sheet::LoadBinding(row, record, GetBindingEnv(), &state.list);
            break;
    }
    state.loaded = true;
}

// The catalog lists and the lists the page computes are filled again first: their entries may follow the
// sheet's colour mode, which other pages change. A list built once per window is left as it was built (the
// printer profile's marks, the further values it offers), unless the record now holds a further value it
// lacks. Tray lists follow the printer and its profile (RefillLists, OnOptionChanged).
void CPrintOptionPropPage::LoadFromRecord() {
    MORVEK_SPAN("page: load from record");
    if (m_Record == nullptr)
        return;
    for (const PageBinding& row : GetBindings())
        if (row.kind != BindingKindT::TrayList && HasEntries(row) && IsRowPresent(row) &&
            RowWindow(row) != nullptr && !IsListBuiltForWindow(row))
            FillRowList(row);
    for (const PageBinding& row : GetBindings()) {
        LoadRow(row, *m_Record);
        StateOf(row).beforeLastChange = StateOf(row).value;
    }
}

void CPrintOptionPropPage::ExchangeRow(CDataExchange* dx, const PageBinding& row) {
    CWnd* control = RowWindow(row);
    if (control == nullptr)
        return;
    const bool save = dx->m_bSaveAndValidate;
    ControlValue& value = StateOf(row).value;
    switch (sheet::ShownKind(row)) {
        case BindingKindT::Choice:
        case BindingKindT::ValueList:
        case BindingKindT::TrayList: {
            const bool isList = IsListBox(control);
            if (save)
                value.number = static_cast<int>(control->SendMessage(isList ? LB_GETCURSEL : CB_GETCURSEL));
            else
                control->SendMessage(isList ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(value.number));
            break;
        }
        case BindingKindT::Check:
            if (save)
                value.number = static_cast<int>(control->SendMessage(BM_GETCHECK));
            else
                control->SendMessage(BM_SETCHECK, static_cast<WPARAM>(value.number));
            break;
        case BindingKindT::Radio:
            if (save) {
                value.number = -1;
                for (int i = 0; i < row.radio.count; ++i) {
                    CWnd* radio = GetControl(sheet::RadioButtonId(row, i));
                    if (radio != nullptr && radio->SendMessage(BM_GETCHECK) == BST_CHECKED)
                        value.number = i;
                }
            } else {
                for (int i = 0; i < row.radio.count; ++i)
                    if (CWnd* radio = GetControl(sheet::RadioButtonId(row, i)))
                        radio->SendMessage(BM_SETCHECK, i == value.number ? BST_CHECKED : BST_UNCHECKED);
            }
            break;
        case BindingKindT::Slider:
            if (auto* slider = dynamic_cast<CUserSliderCtrl*>(CWnd::FromHandlePermanent(control->m_hWnd))) {
                if (save)
                    value.number = slider->GetPos();
                else
                    slider->SetPos(value.number);
            }
            break;
        case BindingKindT::IntEdit:
        case BindingKindT::LengthEdit:
        case BindingKindT::Text:
        case BindingKindT::PageList:
        case BindingKindT::JobName:
        case BindingKindT::Stock:
        case BindingKindT::Custom:
            if (save) {
                // A number edit is read whole: a record value shown as it is may be longer than the user can
                // type, and cut it would stand for another number; its check judges the whole text.
                const bool number = row.kind == BindingKindT::IntEdit || row.kind == BindingKindT::LengthEdit;
                value.text = number ? control->GetWindowText()
                                    : sheet::CutText(control->GetWindowText(), row.maxBytes);
            } else {
                if (row.maxBytes != 0 && control->GetClassName() == "Edit")
                    control->SendMessage(EM_LIMITTEXT, row.maxBytes);
                ApplyEditTyping(row, *control, GetBindingEnv());
                control->SetWindowText(value.text);
            }
            break;
    }
}

// The exchange of the rows. It reaches the controls through GetControl, so the rows of a multi-mode page's
// current pane take part; a row whose control is not there keeps its value.
void CPrintOptionPropPage::DoDataExchange(CDataExchange* dx) {
    CPropertyPage::DoDataExchange(dx);
    for (const PageBinding& row : GetBindings())
        if (IsRowPresent(row))
            ExchangeRow(dx, row);
}

int CPrintOptionPropPage::ValidateRow(const PageBinding& row) {
    CWnd* control = RowWindow(row);
    if (!IsUsable(control))
        return 1; // what the user cannot change is not refused
    const RowState& state = StateOf(row);
    if (row.kind == BindingKindT::PageList) {
        const sheet::PageListParams& pages = row.pageList;
        const PageBinding* governor = FindRow(pages.governorId);
        if (governor != nullptr && StateOf(*governor).value.number != pages.governorValue &&
            !IsEditFlagMarked(row.key))
            return 1;
        auto* edit = dynamic_cast<CPrintOptPageEdit*>(CWnd::FromHandlePermanent(control->m_hWnd));
        std::string message = GetItemCaption(row.controlId);
        int recordsMode = 2; // the edit's check of record numbers in units of pages
        int rangesMode = 1;  // the edit's check of each range, without a last page
        int pagesPerRecord = 1;
        if (pages.unitCountId != 0)
            pagesPerRecord = std::max(1, std::atoi(BindingText(pages.unitCountId).c_str()));
        int* mode = pages.unitCountId != 0 ? &recordsMode : pages.checkRanges ? &rangesMode : nullptr;
        if (edit == nullptr ||
            edit->ValidatePages(message, nullptr, mode, pages.unitCountId != 0 ? &pagesPerRecord : nullptr))
            return 1;
        // Refused whether or not the sheet window is visible: a malformed list is never stored.
        return FailWithMessage(message, row.controlId);
    }
    // A refused number stays in its edit, selected, for the user to correct: putting the record's value back
    // would let a second OK leave the page silently with the old value. A length is judged by its decimal
    // edit, the same reading its store makes of the text.
    if (row.kind == BindingKindT::LengthEdit) {
        if (DecimalEditTakes(row.controlId))
            return 1;
        return FailWithMessage(sheet::LengthRangeMessage(row, GetBindingEnv()), row.controlId);
    }
    if (auto message = sheet::ValidateBinding(row, state.value, GetBindingEnv()))
        return FailWithMessage(*message, row.controlId);
    return 1;
}

bool CPrintOptionPropPage::DecimalEditTakes(int controlId, double* value) {
    const PageBinding* row = FindRow(controlId);
    CWnd* control = row != nullptr ? RowWindow(*row) : GetControl(controlId);
    if (!IsUsable(control))
        return true;
    if (auto* edit = dynamic_cast<CPrintOptFloatEdit*>(CWnd::FromHandlePermanent(control->m_hWnd))) {
        if (edit->IsInvalid() != 0 || edit->GetWindowText().empty())
            return false;
        if (value != nullptr)
            *value = edit->GetValue();
        return true;
    }
    const std::optional<double> number =
        row != nullptr ? sheet::DecimalFromText(*row, control->GetWindowText(), GetBindingEnv())
                       : std::nullopt;
    if (number && value != nullptr)
        *value = *number;
    return number.has_value();
}

int CPrintOptionPropPage::Validate() {
    for (const PageBinding& row : GetBindings())
        if (IsRowPresent(row) && !ValidateRow(row))
            return 0;
    return RunLeaveChecks();
}

void CPrintOptionPropPage::StoreRow(const PageBinding& row, ddb::CPrintOption& record, sheet::StoreT store) {
    RowState& state = StateOf(row);
    const bool everyRow = store == sheet::StoreT::EveryRow;
    switch (row.kind) {
        case BindingKindT::JobName:
            // The job name goes to the attached job, and only with the page's own record.
            if (&record == m_Record && m_JobInfo != nullptr && state.value.text != JobNameText(row))
                m_JobInfo->m_Head.m_JobName.AssignBytes(sheet::CutText(state.value.text, row.maxBytes));
            break;
        case BindingKindT::Stock: {
            // The block is written when its text differs from what the target record shows, or when the
            // edit button changed the stock.
            const std::string shown =
                sheet::CutText(sheet::StockText(sheet::LoadStockRecord(record, row.key)), row.maxBytes);
            if (state.value.text == shown && !state.stockEdited && !everyRow)
                break;
            bool listed = false;
            if (IsJobMode())
                if (CWnd* combo = GetControl(row.stock.comboId))
                    listed = combo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(state.value.text.c_str())) >= 0;
            ddb::StockEditRecord stock = state.stock;
            sheet::ApplyStockText(stock, state.value.text, listed);
            sheet::WriteStockRecord(record, stock, row.key);
            break;
        }
        case BindingKindT::Custom:
            if (row.custom.load != nullptr && row.custom.store != nullptr &&
                (everyRow || !(row.custom.load(*this, record) == state.value)))
                row.custom.store(*this, state.value, record);
            break;
        default:
            if (!(everyRow ? sheet::WriteBinding : sheet::StoreBinding)(row, state.value, record,
                                                                        GetBindingEnv(), &state.list))
                ++m_RefusedWrites;
            break;
    }
}

void CPrintOptionPropPage::StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) {
    MORVEK_SPAN("page: store to record");
    if (record == nullptr)
        return;
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    StoreRows(*record, store);
}

void CPrintOptionPropPage::StoreRows(ddb::CPrintOption& record, sheet::StoreT store) {
    for (const PageBinding& row : GetBindings())
        if (StateOf(row).loaded && IsRowPresent(row))
            StoreRow(row, record, store);
}

void CPrintOptionPropPage::StoreCheckedToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    for (const PageBinding& row : GetBindings()) {
        if (!StateOf(row).loaded || !IsRowPresent(row) || row.bulk == sheet::BulkT::Never)
            continue;
        if (row.bulk == sheet::BulkT::Box &&
            !IsControlLumpChecked(row.bulkBox != 0 ? row.bulkBox : row.controlId))
            continue;
        StoreRow(row, *record, sheet::StoreT::WhatChanged);
    }
}

// ---- Showing the record again ----

void CPrintOptionPropPage::ReloadBindingsOf(std::span<const OptionKey> keys) {
    if (m_Record == nullptr)
        return;
    if (m_hWnd != nullptr)
        UpdateData(true);
    for (const PageBinding& row : GetBindings())
        if (std::find(keys.begin(), keys.end(), row.key) != keys.end() && sheet::IsRecordKind(row.kind))
            LoadRow(row, *m_Record);
    if (m_hWnd != nullptr)
        UpdateData(false);
    Refresh();
}

void CPrintOptionPropPage::ReloadBindingsOf(std::initializer_list<OptionKey> keys) {
    ReloadBindingsOf(std::span<const OptionKey>(keys.begin(), keys.size()));
}

void CPrintOptionPropPage::RevertControl(int controlId) {
    if (const PageBinding* row = FindRow(controlId); row != nullptr && m_Record != nullptr)
        LoadRow(*row, *m_Record);
    SetPendingFocus(controlId);
    if (m_hWnd != nullptr)
        UpdateData(false);
}

int CPrintOptionPropPage::IsEditFlagMarked(OptionKey key) const {
    return Sheet() != nullptr && Sheet()->m_NoConflictCheck != 0 && m_Record != nullptr &&
                   GetOptionFlag(m_Record, key) == 2
               ? 1
               : 0;
}

// ---- The change path ----

int CPrintOptionPropPage::CheckBindingChange(const PageBinding&, const ControlValue&) {
    return 1;
}

ControlValue CPrintOptionPropPage::ShownAfterRefusedChange(const PageBinding& row, const ControlValue& before,
                                                           int) {
    return row.refusedChangeShowsRecord ? RecordValueOf(row) : before;
}

void CPrintOptionPropPage::OnRowChanged(const PageBinding& row) {
    const ControlValue before = StateOf(row).value;
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    StateOf(row).beforeLastChange = before;
    const int value = RowValue(row.controlId);
    bool stands = true;
    if (row.questions)
        stands = AskOptionQuestions(row.key, value) != 0;
    if (stands)
        stands = RunRowChecks(row) != 0;
    if (stands)
        stands = CheckBindingChange(row, before) != 0;
    if (!stands) {
        StateOf(row).value = ShownAfterRefusedChange(row, before, value);
        SetPendingFocus(row.controlId);
        if (m_hWnd != nullptr)
            UpdateData(false);
        Refresh();
        OnRowChangeEnded(row, value);
        return;
    }
    if (row.sheetColourMode && Sheet() != nullptr && value != -1) {
        Sheet()->m_ColourMode = value;
        UpdateImageSettingsText();
    }
    OnBindingChanged(row);
    Refresh();
    OnRowChangeEnded(row, value);
}

int CPrintOptionPropPage::RunConflictChain(OptionKey changedKey, std::span<const OptionKey> otherKeys) {
    for (OptionKey other : otherKeys)
        if (AskConflictOnPage(changedKey, other) == CONFLICT_DECLINED)
            return 0;
    return 1;
}

ConflictResultT CPrintOptionPropPage::AskConflictOnPage(OptionKey changedKey, OptionKey otherKey) {
    if (m_Record == nullptr || otherKey.IsNone())
        return CONFLICT_NONE;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    const ConflictResultT answer = AskConflict(scratch, changedKey, otherKey);
    if (answer == CONFLICT_RESOLVED)
        ReloadBindingsOf({otherKey});
    return answer;
}

OptionKey CPrintOptionPropPage::LayoutModeKeyOf(const PageBinding& row) const {
    if (row.layoutModeKeys == nullptr || m_Record == nullptr)
        return {};
    switch (CLayoutMode::GetLayoutMode(m_Record)) {
        case LAYOUT_IMPOSITION:
            return row.layoutModeKeys->imposition;
        case LAYOUT_BOOKLET:
            return row.layoutModeKeys->booklet;
        case LAYOUT_REPEAT:
            return row.layoutModeKeys->repeat;
        default:
            return {};
    }
}

int CPrintOptionPropPage::CheckAgainstLayoutMode(const PageBinding& row) {
    const int mode = CLayoutMode::GetLayoutMode(m_Record);
    const ConflictResultT answer = AskConflictOnPage(row.key, LayoutModeKeyOf(row));
    if (answer == CONFLICT_RESOLVED && Sheet() != nullptr)
        if (CPrintOptionPropPage* layoutPage = Sheet()->GetPage(CLayoutMode::LayoutModeToPage(mode)))
            layoutPage->SetOverviewDirty(1);
    return answer == CONFLICT_DECLINED ? 0 : 1;
}

int CPrintOptionPropPage::RunRowChecks(const PageBinding& row) {
    if (!CheckAgainstLayoutMode(row))
        return 0;
    for (OptionKey other : row.conflicts)
        if (AskConflictOnPage(row.key, other) == CONFLICT_DECLINED)
            return 0;
    return 1;
}

int CPrintOptionPropPage::RecheckRowsOnLeave() {
    const std::span<const PageBinding> rows = GetBindings();
    if (m_Record == nullptr ||
        std::none_of(rows.begin(), rows.end(), [](const PageBinding& row) { return row.recheckOnLeave; }))
        return 1;
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    for (const PageBinding& row : rows)
        if (row.recheckOnLeave && !RecheckOnLeave(row, sheet::RecheckRow(row.controlId)))
            return 0;
    return 1;
}

// Each step sees the record and the controls as the steps before left them: an option adopted by an earlier
// question is in the record and shown, so a later step checks against it.
int CPrintOptionPropPage::RunLeaveChecks() {
    const std::span<const sheet::LeaveCheck> steps = GetLeaveChecks();
    if (steps.empty())
        return RecheckRowsOnLeave();
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    for (const sheet::LeaveCheck& step : steps) {
        if (step.controlId == 0) {
            if (step.operation != nullptr && !step.operation(*this))
                return 0;
            continue;
        }
        const PageBinding* row = FindRow(step.controlId);
        if (row != nullptr && !RecheckOnLeave(*row, step))
            return 0;
    }
    return 1;
}

bool CPrintOptionPropPage::IsRowUsable(const PageBinding& row) {
    if (m_hWnd == nullptr)
        return true; // a page without a window stands for the values it loaded
    const auto usable = [this](int controlId) {
        if (IsControlUsable(controlId))
            return true;
        // A group head keeps its own control disabled while its caption label carries its state.
        const CStatic* label = FindAnchorLabel(controlId);
        const CWnd* control = GetControl(controlId);
        return label != nullptr && control != nullptr && control->IsWindowVisible() &&
               label->IsWindowEnabled();
    };
    if (sheet::ShownKind(row) == BindingKindT::Radio) {
        for (int i = 0; i < row.radio.count; ++i)
            if (usable(sheet::RadioButtonId(row, i)))
                return true;
        return false;
    }
    const CWnd* window = RowWindow(row);
    return window != nullptr && usable(window->GetDlgCtrlID());
}

// The rule of the leave checks over the rows (sheet::LeaveCheck): a row is checked whether or not the user
// can change its control; only an option the availability rules report unavailable on the scratch record is
// left out. Over a locked row the conflict questions that offer a fix are asked, and a conflict the user
// could not resolve on the page is skipped (AskConflict, while m_CheckingLockedRow is set).
int CPrintOptionPropPage::RecheckOnLeave(const PageBinding& row, const sheet::LeaveCheck& step) {
    if (m_Record == nullptr || !IsRowPresent(row))
        return 1;
    if (!row.key.IsNone()) {
        ddb::CPrintOption scratch;
        CopyToScratchRecord(&scratch);
        if (IsOptionAvailable(&scratch, row.key, GetPrinterModel(), SheetMode()) == 0)
            return 1;
    }
    const bool locked = !IsRowUsable(row);
    const bool wasLocked = std::exchange(m_CheckingLockedRow, locked);
    const bool stands = step.rowCheck != nullptr
                            ? step.rowCheck(*this, row, RecordValueOf(row)) != 0
                            : RunRowChecks(row) && CheckBindingChange(row, RecordValueOf(row));
    m_CheckingLockedRow = wasLocked;
    return stands ? 1 : RefuseOnLeave(row);
}

int CPrintOptionPropPage::RefuseOnLeave(const PageBinding& row) {
    RowState& state = StateOf(row);
    switch (sheet::RefusedOnLeave(row)) {
        case sheet::RefusedOnLeaveT::Record:
            if (m_Record != nullptr)
                LoadRow(row, *m_Record);
            break;
        case sheet::RefusedOnLeaveT::Flipped:
            state.value.number = state.value.number == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
            break;
        case sheet::RefusedOnLeaveT::BeforeLastChange:
            state.value = state.beforeLastChange;
            break;
        case sheet::RefusedOnLeaveT::Kept:
            break;
    }
    if (m_hWnd != nullptr)
        UpdateData(false);
    FocusRefusedControl(row.controlId);
    Refresh();
    return 0;
}

LRESULT CPrintOptionPropPage::OnSliderChanged(WPARAM controlId, LPARAM) {
    const PageBinding* row = FindRow(static_cast<int>(controlId));
    if (row == nullptr || row->kind != BindingKindT::Slider)
        return 0;
    OnRowChanged(*row);
    return 1;
}

// Every row's change notification goes to the change path, and a stock row's button to the stock editor;
// other commands go to the page's message map.
bool CPrintOptionPropPage::RouteRowCommand(UINT id, int code) {
    const PageBinding* row = FindRow(static_cast<int>(id));
    if (row == nullptr || !IsRowPresent(*row))
        return false;
    if (row->kind == BindingKindT::Stock && static_cast<int>(id) == row->stock.buttonId &&
        code == BN_CLICKED) {
        EditRowStock(*row);
        return true;
    }
    if (!IsChangeNotification(*row, id, code))
        return false;
    if (sheet::ShownKind(*row) == BindingKindT::Radio)
        LeaveClickedRadioAlone(*row, static_cast<int>(id));
    OnRowChanged(*row);
    return true;
}

// An auto radio button unchecks the other buttons of its group when clicked, but not a disabled one: a
// button the record checked and the rules have since disabled would stay checked beside the one clicked
// (the choice the user made). It is cleared, so that the row reads the button clicked.
void CPrintOptionPropPage::LeaveClickedRadioAlone(const PageBinding& row, int clickedId) {
    CWnd* clicked = GetControl(clickedId);
    if (clicked == nullptr || clicked->SendMessage(BM_GETCHECK) != BST_CHECKED)
        return;
    for (int i = 0; i < row.radio.count; ++i)
        if (const int id = sheet::RadioButtonId(row, i); id != clickedId)
            if (CWnd* other = GetControl(id);
                other != nullptr && other->SendMessage(BM_GETCHECK) != BST_UNCHECKED)
                other->SendMessage(BM_SETCHECK, BST_UNCHECKED);
}

void CPrintOptionPropPage::EditRowStock(const PageBinding& row) {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    RowState& state = StateOf(row);
    const std::string nameBefore(state.stock.m_Name.View());
    const std::string textBefore = state.value.text;
    state.stock.m_Name.AssignBytes(state.value.text);
    EditPaperStock(&state.stock, &state.value.text);
    if (state.stock.m_Name.View() != nameBefore || state.value.text != textBefore)
        state.stockEdited = true;
    if (m_hWnd != nullptr)
        UpdateData(false);
}
