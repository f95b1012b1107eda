// The invariants of an option page: the records made from its binding table, one sheet per mode, and the
// three checks.
#include "sheet/pagetest/PageInvariants.h"

#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageInfoEditor.h"
#include "sheet/pagetest/Records.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionKeys.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "rules/Availability.h"
#include "rules/PageItemRules.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PropMultiModePage.h"
#include "sheet/test/SheetFixture.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pagetest {
namespace {

using namespace platform::ui::test;
using sheet::BindingKindT;
using sheet::PageBinding;

std::string Mm(int hundredths) {
    std::ostringstream text;
    text << hundredths / 100 << "." << (hundredths % 100) / 10 << hundredths % 10;
    return text.str();
}

// A record where every row of the page shows a value other than its first: the last entry of each list, the
// top of each range, a checked box, a text with double-byte characters, a stock with a name and attributes.
ddb::CPrintOption PopulatedRecord(CPrintOptionPropPage& page, PrinterModelT model) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, model);
    const sheet::BindingEnv env = page.GetBindingEnv();
    for (const PageBinding& row : page.GetBindings()) {
        const std::string key(row.key);
        switch (row.kind) {
            case BindingKindT::Choice: {
                // The entries the page shows (with its own flags), else the key's catalog list.
                const sheet::ValueList& shown = page.RowList(row.controlId);
                const sheet::ValueList list = shown.Count() > 0 ? shown : sheet::CatalogChoices(row, env);
                if (list.Count() > 0)
                    SetOptionValue(&record,
                                   std::to_string(row.choice.policy == sheet::ChoicePolicyT::RawIndex
                                                      ? list.Count() - 1
                                                      : list.values.back()),
                                   key);
                break;
            }
            case BindingKindT::ValueList:
            case BindingKindT::TrayList: {
                const sheet::ValueList& list = page.RowList(row.controlId);
                if (!list.values.empty())
                    SetOptionValue(&record, std::to_string(list.values.back()), key);
                break;
            }
            case BindingKindT::Check:
                SetOptionValue(&record, "1", key);
                break;
            case BindingKindT::Radio:
                SetOptionValue(&record, std::to_string(row.radio.count - 1), key);
                break;
            case BindingKindT::Slider:
                SetOptionValue(&record, std::to_string(row.slider.maximum + row.slider.offset), key);
                break;
            case BindingKindT::IntEdit:
                SetOptionValue(&record, std::to_string(sheet::EditBounds(row, env).maximum), key);
                break;
            case BindingKindT::LengthEdit:
                SetOptionValue(&record, Mm(sheet::EditBounds(row, env).maximum), key);
                break;
            case BindingKindT::Text:
                SetOptionValue(&record, testsupport::Cp932("テスト text"), key);
                break;
            case BindingKindT::PageList:
                SetOptionValue(&record, "1", key);
                break;
            case BindingKindT::Stock:
                SetOptionValue(&record, "Stock A", key + "NAME");
                SetOptionValue(&record, "blue", key + "PPCCLR");
                SetOptionValue(&record, "210.50", key + "PPSIZEX");
                break;
            case BindingKindT::Custom:
                // A custom row over one text option (the extension's user fields) is filled as a text; the
                // others stand for several options and keep the defaults.
                if (row.custom.shownAs == BindingKindT::Text && !row.key.IsNone())
                    SetOptionValue(&record, testsupport::Cp932("テスト"), key);
                break;
            case BindingKindT::JobName:
                break;
        }
    }
    return record;
}

// A value an int row cannot show: one above its range; for a row that shows the values above 0 as they are,
// 0 (it shows the fallback). A row that shows every value as it is has none: it gets the one above its
// range, which it shows and refuses while its edit is enabled.
int OddIntValue(const PageBinding& row, const sheet::BindingEnv& env) {
    const sheet::EditRange range = sheet::EditBounds(row, env);
    if (row.edit.outside == sheet::EditOutsideT::ShownAboveZero && range.minimum > 0)
        return 0;
    return range.maximum + 1;
}

// A record where every row holds a value the page cannot show.
ddb::CPrintOption OddRecord(CPrintOptionPropPage& page) {
    ddb::CPrintOption record;
    const sheet::BindingEnv env = page.GetBindingEnv();
    const std::string longText = std::string(300, 'x') + testsupport::Cp932("漢字");
    for (const PageBinding& row : page.GetBindings()) {
        const std::string key(row.key);
        switch (row.kind) {
            case BindingKindT::Choice:
            case BindingKindT::ValueList:
            case BindingKindT::TrayList:
                SetOptionValue(&record, "9999", key);
                break;
            case BindingKindT::Check:
                SetOptionValue(&record, "7", key);
                break;
            case BindingKindT::Radio:
                SetOptionValue(&record, std::to_string(row.radio.count + 3), key);
                break;
            case BindingKindT::Slider:
                SetOptionValue(&record, std::to_string(row.slider.maximum + row.slider.offset + 50), key);
                break;
            case BindingKindT::IntEdit:
                SetOptionValue(&record, std::to_string(OddIntValue(row, env)), key);
                break;
            case BindingKindT::LengthEdit:
                SetOptionValue(&record, Mm(sheet::EditBounds(row, env).maximum + 1000), key);
                break;
            case BindingKindT::Text:
                SetOptionValue(&record, longText, key);
                break;
            case BindingKindT::PageList:
                SetOptionValue(&record, ",,-", key);
                break;
            case BindingKindT::Stock:
                SetOptionValue(&record, longText, key + "NAME");
                SetOptionValue(&record, "-5", key + "TRAY");
                break;
            case BindingKindT::Custom:
                if (row.custom.shownAs == BindingKindT::Text && !row.key.IsNone())
                    SetOptionValue(&record, longText, key);
                break;
            case BindingKindT::JobName:
                break;
        }
    }
    return record;
}

// The options (and flag bits) whose values differ, for a failure's message.
std::string DescribeChange(const ddb::CPrintOption& before, const ddb::CPrintOption& after) {
    std::string out;
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable()) {
        const std::string was = GetOptionValue(&before, info.key), is = GetOptionValue(&after, info.key);
        if (was != is)
            out += std::string(info.key) + " " + was + " -> " + is + "; ";
        if (GetOptionFlag(&before, info.key) != GetOptionFlag(&after, info.key))
            out += "flag of " + std::string(info.key) + "; ";
    }
    return out.empty() ? "bytes outside the options" : out;
}

// What the page's rows show now (their controls read back); a row without its control (another pane's) shows
// nothing.
std::vector<sheet::ControlValue> Shown(CPrintOptionPropPage& page) {
    page.UpdateData(true);
    std::vector<sheet::ControlValue> values;
    for (const PageBinding& row : page.GetBindings())
        values.push_back(page.IsRowPresent(row) ? page.BindingValue(row.controlId)
                                                : sheet::ControlValue{-99, {}});
    return values;
}

std::string Describe(CPrintOptionPropPage& page, const std::vector<sheet::ControlValue>& a,
                     const std::vector<sheet::ControlValue>& b) {
    std::string out;
    const auto rows = page.GetBindings();
    for (std::size_t i = 0; i < rows.size() && i < a.size() && i < b.size(); ++i)
        if (!(a[i] == b[i]))
            out += std::string(rows[i].key) + "(" + std::to_string(rows[i].controlId) +
                   "): " + std::to_string(a[i].number) + "/'" + a[i].text + "' vs " +
                   std::to_string(b[i].number) + "/'" + b[i].text + "'; ";
    return out;
}

// A row whose control is an edit of a number: an int or length edit, or a custom row whose number the page's
// own check bounds.
bool IsNumberRow(const PageBinding& row) {
    return row.kind == BindingKindT::IntEdit || row.kind == BindingKindT::LengthEdit ||
           (row.kind == BindingKindT::Custom && row.custom.shownAs == BindingKindT::Text &&
            row.custom.number);
}

// The edit of a number row when the user can type into it now (on the page or its shown pane, shown and
// enabled); null otherwise.
HWND UsableEdit(CPrintOptionPropPage& page, const PageBinding& row) {
    if (!page.IsRowPresent(row))
        return nullptr;
    const HWND edit = ControlOf(&page, row.controlId);
    return edit != nullptr && ::IsWindowVisible(edit) && ::IsWindowEnabled(edit) ? edit : nullptr;
}

// The int and length rows whose usable edits show a number their own check refuses: a record value outside
// the range that the row shows as it is (EditOutsideT). The page refuses to be left while they show it.
std::vector<const PageBinding*> RefusedNumberRows(CPrintOptionPropPage& page) {
    std::vector<const PageBinding*> rows;
    for (const PageBinding& row : page.GetBindings())
        if (row.kind == BindingKindT::IntEdit || row.kind == BindingKindT::LengthEdit)
            if (const HWND edit = UsableEdit(page, row))
                if (sheet::ValidateBinding(row, sheet::ControlValue{0, TextOf(edit)}, page.GetBindingEnv()))
                    rows.push_back(&row);
    return rows;
}

// Disables the rows' edits, as the control that governs an edit does.
void DisableEdits(CPrintOptionPropPage& page, const std::vector<const PageBinding*>& rows) {
    for (const PageBinding* row : rows)
        if (const HWND edit = ControlOf(&page, row->controlId))
            ::EnableWindow(edit, FALSE);
}

// The record, and for a multi-mode page the record with each colour mode that brings another of its panes
// (the panes the sheet's colour mode chooses; a page whose panes follow other options has the record alone).
std::vector<ddb::CPrintOption> PaneRecords(CPrintOptionPropPage& page, CPrintOptionPropSheet& sheet,
                                           int model, const ddb::CPrintOption& record) {
    std::vector<ddb::CPrintOption> records = {record};
    auto* multiMode = dynamic_cast<CPropMultiModePage*>(&page);
    if (multiMode == nullptr)
        return records;
    const int colourMode = sheet.m_ColourMode;
    sheet.m_ColourMode = sheet::RecordInt(record, key::CL_CMODE);
    std::vector<int> panes = {multiMode->GetPaneIndex()};
    const sheet::ChoiceMap modes(key::CL_CMODE, model);
    for (int i = 0; i < modes.Count(); ++i) {
        sheet.m_ColourMode = modes.ValueAt(i);
        const int pane = multiMode->GetPaneIndex();
        if (std::find(panes.begin(), panes.end(), pane) != panes.end())
            continue;
        panes.push_back(pane);
        records.push_back(record);
        sheet::WriteRecordInt(records.back(), key::CL_CMODE, modes.ValueAt(i));
    }
    sheet.m_ColourMode = colourMode;
    return records;
}

// The sheet the page runs in needs the page listed by the page-information file and a stand-in of another
// type to leave it for. A page whose rows the file keeps unlisted (page order 0: shown only by the files of
// other sheet sets) is listed in a copy of the file; a page the file does not describe at all runs over a
// copy of the rows of another type of its class (the three other-settings pages share one class); a page of
// the stand-in's own type gets another listed type as its stand-in. Answers the file and the stand-in's type.
struct SheetPages {
    std::string pageInfoPath;
    int standInPageType = 0;
};
SheetPages ListPageUnderTest(const InvariantSubject& subject, const PageSlot& slot) {
    const int pageType = slot.pageType;
    SheetPages pages{subject.pageInfoPath, subject.standInPageType};
    PageInfoEditor file = PageInfoEditor::Of(subject.pageInfoPath);
    if (pageType == pages.standInPageType)
        for (const PageInfoEditor::Row& row : file.Rows())
            if (PageInfoEditor::IsItemRow(row) &&
                PageInfoEditor::IntCell(row, PageInfoCell::PageType) != pageType &&
                PageInfoEditor::IntCell(row, PageInfoCell::PageOrder) != 0) {
                pages.standInPageType = PageInfoEditor::IntCell(row, PageInfoCell::PageType);
                break;
            }
    if (file.ListsPage(pageType))
        return pages;
    bool relisted = file.ListPage(pageType, 9999) > 0;
    if (!relisted)
        for (const PageSlot& sibling : kPageSlots)
            if (sibling.className == slot.className && sibling.pageType != pageType &&
                file.ListsPage(sibling.pageType)) {
                file.CopyPage(sibling.pageType, pageType, 9999);
                relisted = true;
                break;
            }
    if (relisted)
        pages.pageInfoPath = file.Write("PageInfo_Listed_" + std::to_string(pageType) + ".txt");
    return pages;
}

// One page in one sheet of one mode, driven record after record.
class PageRun {
public:
    PageRun(const InvariantSubject& subject, const SheetPages& pages, SheetModeT mode,
            const ddb::CPrintOption& first)
        : m_Model(subject.model) {
        m_Registration.emplace(subject.slot, [this, &subject](const PageSlot& slot) {
            std::unique_ptr<CPropertyPage> page = subject.factory(slot);
            m_Page = dynamic_cast<CPrintOptionPropPage*>(page.get());
            return page;
        });
        m_Fixture.emplace(sheettest::SheetFixture::Options{
            .mode = mode, .pageInfoName = pages.pageInfoPath, .pageTypes = {pages.standInPageType}});
        ddb::CPrintOption defaults;
        SetDefaultSettings(defaults, m_Model);
        m_Defaults.m_Record = defaults.m_Record;
        Load(first);
    }

    sheettest::CTestPropSheet& Sheet() { return m_Fixture->Sheet(); }
    CPrintOptionPropPage* Page() { return m_Page; }
    ddb::CPrintOption& Caller() { return m_Caller; }

    // The sheet takes the record over as the host hands it one.
    void Load(const ddb::CPrintOption& record) {
        m_Caller = record;
        Sheet().SetOptionData(0, &m_Caller, &m_Defaults, nullptr, 1, &m_Model, 0, nullptr, nullptr, 1, 0);
    }
    int PagePosition() {
        for (int i = 0; i < Sheet().GetPageCount(); ++i)
            if (Sheet().CPropertySheet::GetPage(i) == m_Page)
                return i;
        return -1;
    }
    bool Show() { return Sheet().SelectPage(PagePosition()) != 0 && Sheet().GetActivePage() == m_Page; }
    bool Leave() {
        for (int i = 0; i < Sheet().GetPageCount(); ++i)
            if (Sheet().CPropertySheet::GetPage(i) != m_Page) {
                Sheet().SelectPage(i);
                break;
            }
        return Sheet().GetActivePage() != m_Page;
    }
    // What OK does to the page and the record: the page is committed and takes OK, the sheet hands the record
    // back to the caller.
    bool Confirm() {
        if (!m_Page->OnKillActive())
            return false;
        m_Page->OnOK();
        return true;
    }

private:
    ddb::CPrintOption m_Caller;
    ddb::CPrintOptionTemplate m_Defaults;
    int m_Model;
    CPrintOptionPropPage* m_Page = nullptr;
    std::optional<ScopedPageRegistration> m_Registration;
    std::optional<sheettest::SheetFixture> m_Fixture;
};

// The subject's page-information file, or, for a page type it does not hold (the job and template pages,
// which only the job and template sheet modes' files list), that file with the page added: one item per
// row of the page's binding table.
std::string PageInfoFor(const InvariantSubject& subject, const PageSlot& slot) {
    PageInfoEditor file = PageInfoEditor::Of(subject.pageInfoPath);
    if (file.HasPage(slot.pageType))
        return subject.pageInfoPath;
    std::unique_ptr<CPropertyPage> made = subject.factory(slot);
    auto* page = dynamic_cast<CPrintOptionPropPage*>(made.get());
    PageInfoPage info;
    info.Name = std::string(slot.className);
    info.PageType = slot.pageType;
    info.CaptionPath = info.Name;
    info.Order = 5000;
    if (page != nullptr)
        for (const PageBinding& row : page->GetBindings())
            info.Items.push_back(Item(row.controlId, std::string(row.key)));
    file.AddPage(info);
    return file.Write("invariants" + std::to_string(slot.pageType) + ".txt");
}

// The key a row's store is read back by (a stock block by its name), empty for a row whose store the record
// does not show by one key (the job name, a custom row over several options).
std::string StoredKey(const PageBinding& row) {
    switch (row.kind) {
        case BindingKindT::JobName:
            return {};
        case BindingKindT::Stock:
            return std::string(row.key) + "NAME";
        case BindingKindT::Custom:
            return row.custom.shownAs == BindingKindT::Text ? std::string(row.key) : std::string();
        default:
            return std::string(row.key);
    }
}

const char* BulkName(sheet::BulkT bulk) {
    switch (bulk) {
        case sheet::BulkT::Never:
            return "never";
        case sheet::BulkT::Always:
            return "always";
        case sheet::BulkT::Box:
            break;
    }
    return "its box";
}

// Ticks or clears the check-column box of every row the page shows a box for, as the user clicks it.
void TickEveryBox(CPrintOptionPropPage& page, bool ticked) {
    for (const PageBinding& row : page.GetBindings()) {
        CWnd* box = page.FindLumpButtonOfControl(row.bulkBox != 0 ? row.bulkBox : row.controlId);
        if (box == nullptr || !box->IsWindowVisible() ||
            (box->SendMessage(BM_GETCHECK) == BST_CHECKED) == ticked)
            continue;
        ClickButton(::GetParent(box->m_hWnd), ::GetDlgCtrlID(box->m_hWnd));
        PumpMessages();
    }
}

// (d) The bulk-edit store follows each row's bulk attribute: a row under a box is stored when its box is
// ticked and not when it is clear, a "never" row is never stored, an "always" row always. The page shows a
// record it can show (every row at a value other than its first) over a page-information copy that gives
// every option item its own box; the target holds values the page cannot show, so that a stored row changes
// the target. What the page's full store writes is the reference: a key the full store leaves as it is tells
// nothing and is skipped.
void ExpectBulkStore(const InvariantSubject& subject, const PageSlot& slot, const SheetPages& pages,
                     SheetModeT mode, ScriptedServices& services) {
    PageInfoEditor file = PageInfoEditor::Of(pages.pageInfoPath);
    file.GiveBulkBoxes(slot.pageType);
    const SheetPages bulkPages{file.Write("PageInfo_Bulk_" + std::to_string(slot.pageType) + ".txt"),
                               pages.standInPageType};
    PageRun run(subject, bulkPages, mode, ddb::CPrintOption{});
    if (run.PagePosition() < 0)
        return;
    SCOPED_TRACE("bulk-edit store");
    ModalScript script;
    script.Then([&](CWnd&) {
        ASSERT_TRUE(run.Show());
        CPrintOptionPropPage& page = *run.Page();
        const ddb::CPrintOption shown = PopulatedRecord(page, subject.model);
        const ddb::CPrintOption target = OddRecord(page);
        // The sheet opened over a reset record, whose numbers the page may show and refuse (see (a)): only
        // the record shown next counts.
        DisableEdits(page, RefusedNumberRows(page));
        ASSERT_TRUE(run.Leave());
        run.Load(shown);
        ASSERT_TRUE(run.Show());
        ddb::CPrintOption everything = target;
        page.StoreToRecord(&everything);
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(ticked ? "every box ticked" : "every box clear");
            TickEveryBox(page, ticked);
            // Which keys the store must write: a key is written when any of its rows is.
            std::map<std::string, std::pair<bool, std::string>> expected; // key -> written, the rows
            for (const PageBinding& row : page.GetBindings()) {
                const std::string key = StoredKey(row);
                if (key.empty() || !page.IsRowPresent(row))
                    continue;
                const bool written =
                    row.bulk == sheet::BulkT::Always ||
                    (row.bulk == sheet::BulkT::Box &&
                     page.IsControlLumpChecked(row.bulkBox != 0 ? row.bulkBox : row.controlId) != 0);
                auto& entry = expected[key];
                entry.first = entry.first || written;
                entry.second += std::to_string(row.controlId) + " (" + BulkName(row.bulk) + ") ";
            }
            ddb::CPrintOption stored = target;
            page.StoreCheckedToRecord(&stored);
            for (const auto& [key, entry] : expected) {
                const std::string reference = GetOptionValue(&everything, key);
                if (reference == GetOptionValue(&target, key))
                    continue;
                const std::string value = GetOptionValue(&stored, key);
                if (entry.first) {
                    EXPECT_EQ(value, reference) << key << ": rows " << entry.second << "not stored";
                } else {
                    EXPECT_EQ(value, GetOptionValue(&target, key))
                        << key << ": rows " << entry.second << "stored";
                }
            }
        }
        EXPECT_TRUE(services.messageBoxes.empty());
        services.messageBoxes.clear();
        run.Sheet().PressButton(PSBTN_CANCEL);
    });
    run.Sheet().DoModal();
    EXPECT_TRUE(script.Finished());
}

// The page listed by the file (relisted, or over a sibling type's rows), else the file with the page added
// from its binding table (the job and template pages, which only their own sheet sets' files list).
SheetPages PagesUnderTest(const InvariantSubject& subject, const PageSlot& slot) {
    SheetPages pages = ListPageUnderTest(subject, slot);
    InvariantSubject listed = subject;
    listed.pageInfoPath = pages.pageInfoPath;
    pages.pageInfoPath = PageInfoFor(listed, slot);
    return pages;
}

// Every key a row names (its option, the options a change is checked against) is one the record knows: an
// option key, a name of the page information that is none (itemkey), or, for a stock row, a stock group. A
// misspelled key would load as unset, store nothing and pass every other check.
void ExpectRowKeysNameOptions(CPrintOptionPropPage& page) {
    using optionmodel::ReadOptionKey;
    const auto known = [](std::string_view name) {
        return !ReadOptionKey(name).IsNone() || name == optionmodel::itemkey::BUILD_NEW_SHEET_BACK.Name() ||
               name == optionmodel::itemkey::OUT_LAYOUT.Name();
    };
    for (const PageBinding& row : page.GetBindings()) {
        SCOPED_TRACE("row of control " + std::to_string(row.controlId));
        if (row.kind == BindingKindT::Stock) {
            EXPECT_TRUE(std::any_of(std::begin(optionmodel::AllStockGroups),
                                    std::end(optionmodel::AllStockGroups),
                                    [&](const auto* group) { return group->group.Name() == row.key; }))
                << "stock group " << row.key;
        } else if (row.kind != BindingKindT::JobName && !row.key.IsNone()) {
            EXPECT_TRUE(known(row.key)) << "key " << row.key << " names no option";
        }
        for (std::string_view conflict : row.conflicts) {
            if (!conflict.empty()) {
                EXPECT_TRUE(known(conflict)) << "conflict key " << conflict << " names no option";
            }
        }
    }
}

// Texts outside a number row's range that the user can type into its edit (within its byte limit); empty
// when none fits. A length's bounds in hundredths of a millimetre, read as a whole number of any of the
// sheet's units (millimetre, inch, point), lie beyond its bounds.
std::vector<std::string> OutOfRangeTexts(const PageBinding& row, const sheet::BindingEnv& env, HWND edit) {
    const bool signs = (::GetWindowLongA(edit, GWL_STYLE) & ES_NUMBER) == 0;
    const sheet::EditRange range = sheet::EditBounds(row, env);
    std::vector<std::string> candidates;
    if (row.kind == BindingKindT::Custom) {
        // The page's own range, which the row does not give: nines, as many as the edit takes (up to nine),
        // lie above every range such an edit has.
        candidates.push_back(std::string(row.maxBytes != 0 && row.maxBytes < 9 ? row.maxBytes : 9, '9'));
    } else if (row.kind == BindingKindT::IntEdit) {
        if (range.maximum < 999999999)
            candidates.push_back(std::to_string(range.maximum + 1));
        if (range.minimum > 0 || (signs && range.minimum > -999999999))
            candidates.push_back(std::to_string(range.minimum - 1));
    } else {
        candidates.push_back(std::to_string(range.maximum + 100));
        if (range.minimum > 0)
            candidates.push_back("0");
        else if (signs)
            candidates.push_back(range.minimum == 0 ? "-1" : std::to_string(range.minimum - 100));
    }
    std::vector<std::string> texts;
    for (const std::string& text : candidates)
        if (row.maxBytes == 0 || text.size() <= row.maxBytes)
            texts.push_back(text);
    return texts;
}

// The sheet with every page class of the subject, over a record the host hands it; each run is one opening
// of the window (a fresh sheet and fresh pages, as the host makes them).
class SheetRun {
public:
    SheetRun(const SheetSubject& subject, const ddb::CPrintOption& record) : m_Model(subject.model) {
        for (const auto& [slot, factory] : subject.pages)
            m_Registrations.push_back(std::make_unique<ScopedPageRegistration>(slot, factory));
        m_Fixture.emplace(sheettest::SheetFixture::Options{.mode = static_cast<SheetModeT>(subject.mode),
                                                           .pageInfoName = subject.pageInfoPath,
                                                           .pageTypes = {-1}});
        ddb::CPrintOption defaults;
        SetDefaultSettings(defaults, m_Model);
        m_Defaults.m_Record = defaults.m_Record;
        m_Caller = record;
        Sheet().SetOptionData(0, &m_Caller, &m_Defaults, nullptr, 1, &m_Model, 0, nullptr, nullptr, 1, 0);
    }

    sheettest::CTestPropSheet& Sheet() { return m_Fixture->Sheet(); }
    const ddb::CPrintOption& Caller() const { return m_Caller; }
    std::vector<CPrintOptionPropPage*> Pages() {
        std::vector<CPrintOptionPropPage*> pages;
        for (int i = 0; i < Sheet().GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().CPropertySheet::GetPage(i)))
                pages.push_back(page);
        return pages;
    }
    // Shows every page of the sheet in turn; answers the pages that could not be shown. A page that shows a
    // number it refuses (a record value outside the range that its row shows as it is) has those edits
    // disabled before it is left, as their governing controls do: it cannot be left with them enabled (the
    // page invariants check that), and disabled they store nothing.
    std::string VisitEveryPage() {
        std::string refused;
        for (int i = 0; i < Sheet().GetPageCount(); ++i) {
            DisableRefusedNumbersOfActivePage();
            if (Sheet().SelectPage(i) == 0)
                refused += std::to_string(i) + " ";
        }
        DisableRefusedNumbersOfActivePage();
        return refused;
    }
    void DisableRefusedNumbersOfActivePage() {
        if (auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().GetActivePage()))
            DisableEdits(*page, RefusedNumberRows(*page));
    }
    // Opens the window, acts and ends with the button (OK or Cancel; Cancel where the act answers false);
    // answers whether it closed with OK.
    bool Run(const std::function<bool()>& act, int button) {
        ModalScript script;
        script.Then([&](CWnd&) { Sheet().PressButton(act() ? button : PSBTN_CANCEL); });
        const INT_PTR result = Sheet().DoModal();
        return script.Finished() && result == IDOK;
    }
    bool Run(const std::function<void()>& act, int button) {
        return Run(std::function<bool()>([&] {
                       act();
                       return true;
                   }),
                   button);
    }

private:
    ddb::CPrintOption m_Caller;
    ddb::CPrintOptionTemplate m_Defaults;
    int m_Model;
    std::vector<std::unique_ptr<ScopedPageRegistration>> m_Registrations;
    std::optional<sheettest::SheetFixture> m_Fixture;
};

// Every byte in which the record differs from the base, copied into the target: the pages' records of values
// they cannot show, made into one record for the whole sheet.
void MergeChanges(ddb::CPrintOption& target, const ddb::CPrintOption& record, const ddb::CPrintOption& base) {
    const auto merge = [](auto& into, const auto& from, const auto& over) {
        auto* out = reinterpret_cast<unsigned char*>(&into);
        const auto* in = reinterpret_cast<const unsigned char*>(&from);
        const auto* was = reinterpret_cast<const unsigned char*>(&over);
        for (std::size_t i = 0; i < sizeof into; ++i)
            if (in[i] != was[i])
                out[i] = in[i];
    };
    merge(target.m_Record, record.m_Record, base.m_Record);
    merge(target.m_Extension, record.m_Extension, base.m_Extension);
}

// One change a user makes on a shown page: a list entry, a check box or a radio button of a row the page
// shows enabled, chosen by the generator. Answers what was done, for the failure's message.
std::string RandomChange(CPrintOptionPropPage& page, std::mt19937& random) {
    struct Target {
        const PageBinding* row;
        int controlId;
    };
    std::vector<Target> targets;
    for (const PageBinding& row : page.GetBindings()) {
        if (!page.IsRowPresent(row))
            continue;
        const BindingKindT kind = sheet::ShownKind(row);
        std::vector<int> ids;
        if (kind == BindingKindT::Radio)
            for (int i = 0; i < row.radio.count; ++i)
                ids.push_back(sheet::RadioButtonId(row, i));
        else if (kind == BindingKindT::Check || sheet::IsListKind(kind))
            ids.push_back(row.controlId);
        for (int id : ids) {
            const HWND control = ControlOf(&page, id);
            if (control != nullptr && ::IsWindowVisible(control) && ::IsWindowEnabled(control))
                targets.push_back({&row, id});
        }
    }
    if (targets.empty())
        return {};
    const Target target = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random)];
    const HWND control = ControlOf(&page, target.controlId);
    char className[32] = {};
    ::GetClassNameA(control, className, sizeof className);
    const std::string name = std::string(target.row->key) + "(" + std::to_string(target.controlId) + ")";
    if (std::string_view(className) == "ComboBox" || std::string_view(className) == "ListBox") {
        const bool combo = std::string_view(className) == "ComboBox";
        const int count = static_cast<int>(::SendMessageA(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
        if (count <= 0)
            return {};
        const int index = std::uniform_int_distribution<int>(0, count - 1)(random);
        if (combo)
            SelectComboIndex(::GetParent(control), target.controlId, index);
        else
            SelectListIndex(::GetParent(control), target.controlId, index);
        return name + " entry " + std::to_string(index);
    }
    if (std::string_view(className) != "Button")
        return {};
    ClickButton(::GetParent(control), target.controlId);
    return name + " clicked";
}

// The record made from `record` in which the option is available by the availability rules
// (rules/Availability.h): a dependency whose value excludes it gets the first value of its choice list (else
// of 0, 1, 2 ...) that no rule of the option excludes; when none of the option's requirements holds, the
// dependency of the first gets its value. nullopt when that does not make the option available.
std::optional<ddb::CPrintOption> RecordMakingAvailable(std::string_view key, ddb::CPrintOption record,
                                                       PrinterModelT model) {
    using rules::AvailabilityRuleKindT;
    const std::span<const rules::AvailabilityRule> rules = rules::GetAvailabilityRules(key);
    for (int round = 0; round < 3; ++round) {
        if (IsOptionAvailable(&record, key, model, SheetMode_Printer) != 0)
            return record;
        for (const rules::AvailabilityRule& rule : rules) {
            if (rule.kind != AvailabilityRuleKindT::RuleKind_Exclude)
                continue;
            const auto excluded = [&](const std::string& value) {
                return std::any_of(rules.begin(), rules.end(), [&](const rules::AvailabilityRule& other) {
                    return other.kind == AvailabilityRuleKindT::RuleKind_Exclude &&
                           other.dependency == rule.dependency && other.value == value;
                });
            };
            const std::string dependency(rule.dependency);
            if (!excluded(GetOptionValue(&record, dependency)))
                continue;
            std::vector<int> candidates;
            const OptionKey dependencyKey = optionmodel::ReadOptionKey(dependency);
            if (!dependencyKey.IsNone()) {
                const sheet::ChoiceMap choices(dependencyKey, model);
                for (int i = 0; i < choices.Count(); ++i)
                    candidates.push_back(choices.ValueAt(i));
            }
            for (int value = 0; value <= 300; ++value)
                candidates.push_back(value);
            for (int value : candidates)
                if (!excluded(std::to_string(value))) {
                    SetOptionValue(&record, std::to_string(value), dependency);
                    break;
                }
        }
        const auto holds = [&](const rules::AvailabilityRule& rule) {
            return rule.kind == AvailabilityRuleKindT::RuleKind_Require &&
                   GetOptionValue(&record, std::string(rule.dependency)) == rule.value;
        };
        const auto first = std::find_if(rules.begin(), rules.end(), [](const rules::AvailabilityRule& rule) {
            return rule.kind == AvailabilityRuleKindT::RuleKind_Require;
        });
        if (first != rules.end() && std::none_of(rules.begin(), rules.end(), holds))
            SetOptionValue(&record, std::string(first->value), std::string(first->dependency));
    }
    if (IsOptionAvailable(&record, key, model, SheetMode_Printer) != 0)
        return record;
    return std::nullopt;
}

// The check boxes and radio buttons on the page and its shown pane, bound to a row or not (the copies box is
// the page's own), as windows in their order.
std::vector<HWND> ClickableButtons(CPrintOptionPropPage& page) {
    std::vector<HWND> buttons;
    ::EnumChildWindows(
        page.m_hWnd,
        [](HWND child, LPARAM found) -> BOOL {
            char className[16] = {};
            ::GetClassNameA(child, className, sizeof className);
            const LONG type = ::GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK;
            if (std::string_view(className) == "Button" &&
                (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                 type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&buttons));
    return buttons;
}

// A copy of the page-information file in which every number row of the page has an item (its control with
// its key): a page whose file leaves a number edit out never shows it. The file's own path when nothing is
// missing; `added` names the edits given an item.
std::string WithNumberItems(const InvariantSubject& subject, const PageSlot& slot, const std::string& path,
                            std::string& added) {
    std::unique_ptr<CPropertyPage> made = subject.factory(slot);
    auto* page = dynamic_cast<CPrintOptionPropPage*>(made.get());
    if (page == nullptr)
        return path;
    PageInfoEditor file = PageInfoEditor::Of(path);
    for (const PageBinding& row : page->GetBindings())
        if (IsNumberRow(row) && file.AddItem(slot.pageType, Item(row.controlId, std::string(row.key))))
            added += std::string(row.key) + "(" + std::to_string(row.controlId) + ") ";
    return added.empty() ? path : file.Write("PageInfo_Numbers_" + std::to_string(slot.pageType) + ".txt");
}

// The number edits of a page that the refused-number invariant cannot reach, each with the reason (none:
// every number edit of every registered page is reached).
struct UnreachedNumberEdit {
    int pageType;
    int controlId;
    std::string_view key;
    const char* reason;
};
constexpr std::array<UnreachedNumberEdit, 0> kUnreachedNumberEdits{};

} // namespace

void ExpectRefusedNumbersStay(const InvariantSubject& subject) {
    ScriptedServices services;
    ASSERT_GE(subject.slot, 0);
    const PageSlot& slot = kPageSlots[static_cast<std::size_t>(subject.slot)];
    SheetPages pages = PagesUnderTest(subject, slot);
    std::string itemsAdded;
    pages.pageInfoPath = WithNumberItems(subject, slot, pages.pageInfoPath, itemsAdded);
    if (!itemsAdded.empty())
        std::cout << "note: " << slot.className
                  << ": number edits the page-information file leaves out, given an item: " << itemsAdded
                  << "\n";
    // The printer mode, else the first mode whose sheet shows the page (the 1-bit TIFF pages).
    std::vector<int> modes = {SheetMode_Printer};
    for (int mode = SheetMode_Sendwell; mode <= SheetMode_OneBitTemp; ++mode)
        if (mode != SheetMode_Printer)
            modes.push_back(mode);
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, subject.model);
    for (int mode : modes) {
        if (!PageSlotServesMode(slot, mode))
            continue;
        PageRun run(subject, pages, static_cast<SheetModeT>(mode), defaults);
        if (run.PagePosition() < 0)
            continue;
        SCOPED_TRACE(std::string(slot.className) + " in sheet mode " + std::to_string(mode));
        ModalScript script;
        script.Then([&](CWnd&) {
            ASSERT_TRUE(run.Show());
            CPrintOptionPropPage& page = *run.Page();
            std::vector<const PageBinding*> numbers;
            for (const PageBinding& row : page.GetBindings())
                if (IsNumberRow(row))
                    numbers.push_back(&row);
            std::map<const PageBinding*, std::string> reached; // the row -> the state it was reached in

            // A number typed outside the range: refused when the page is left, and again by OK.
            const auto typeOutside = [&](const PageBinding& row, HWND edit, const std::string& state) {
                const std::string shown = TextOf(edit);
                const std::vector<std::string> texts = OutOfRangeTexts(row, page.GetBindingEnv(), edit);
                if (!texts.empty())
                    reached.emplace(&row, state);
                for (const std::string& typed : texts) {
                    SCOPED_TRACE(std::string(row.key) + " (" + std::to_string(row.controlId) + ") typed '" +
                                 typed + "' over '" + shown + "' in " + state);
                    const ddb::CPrintOption before = run.Sheet().m_WorkingOption;
                    const std::size_t boxes = services.messageBoxes.size();
                    TypeText(&page, row.controlId, typed);
                    services.AnswerMessageBox(IDOK);
                    EXPECT_FALSE(run.Leave()) << "the page was left with a number outside the range";
                    PumpMessages();
                    EXPECT_EQ(services.messageBoxes.size(), boxes + 1) << "no message";
                    EXPECT_EQ(TextOf(edit), typed) << "the typed number is lost";
                    DWORD start = 1, end = 0;
                    ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                   reinterpret_cast<LPARAM>(&end));
                    EXPECT_EQ(start, 0u) << "the typed number is not selected";
                    EXPECT_EQ(end, typed.size()) << "the typed number is not selected";
                    EXPECT_TRUE(HasFocusUnlessInBackground(edit)) << "the focus is elsewhere";
                    EXPECT_TRUE(SameBytes(run.Sheet().m_WorkingOption, before)) << "the record changed";
                    // OK again, without a correction: refused again.
                    services.AnswerMessageBox(IDOK);
                    EXPECT_FALSE(run.Confirm()) << "a second OK took the page's old value";
                    EXPECT_EQ(TextOf(edit), typed);
                    EXPECT_TRUE(SameBytes(run.Sheet().m_WorkingOption, before)) << "the record changed";
                    EXPECT_EQ(services.messageBoxes.size(), boxes + 2);
                    TypeText(&page, row.controlId, shown);
                }
            };
            // Every number edit the page shows usable now (`all`), or those not reached yet.
            const auto typeIntoUsable = [&](bool all, const std::string& state) {
                for (const PageBinding* row : numbers)
                    if (all || reached.count(row) == 0)
                        if (const HWND edit = UsableEdit(page, *row))
                            typeOutside(*row, edit, state);
            };
            const auto show = [&](const ddb::CPrintOption& record) {
                EXPECT_TRUE(run.Leave()) << "the page refuses what it showed";
                run.Load(record);
                return run.Show();
            };

            // The defaults and a record with every row at its top, each with the colour modes of the other
            // panes.
            std::vector<std::pair<std::string, ddb::CPrintOption>> records;
            const ddb::CPrintOption populated = PopulatedRecord(page, subject.model);
            for (const auto& [name, base] :
                 {std::pair{"the defaults", defaults}, std::pair{"every row at its top", populated}})
                for (const ddb::CPrintOption& record : PaneRecords(page, run.Sheet(), subject.model, base))
                    records.emplace_back(std::string(name) + " CL_CMODE " +
                                             std::to_string(sheet::RecordInt(record, key::CL_CMODE)),
                                         record);
            for (const auto& [name, record] : records) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(show(record));
                typeIntoUsable(true, name);
            }
            // A number edit those records leave disabled: the record in which the availability rules make its
            // option available (each with the colour modes of the other panes).
            for (const PageBinding* row : numbers)
                for (const auto& [name, base] :
                     {std::pair{"the defaults", defaults}, std::pair{"every row at its top", populated}}) {
                    if (reached.count(row) != 0)
                        break;
                    const std::optional<ddb::CPrintOption> available =
                        RecordMakingAvailable(row->key, base, subject.model);
                    if (!available)
                        continue;
                    for (const ddb::CPrintOption& record :
                         PaneRecords(page, run.Sheet(), subject.model, *available)) {
                        const std::string state = std::string(name) + " with " + std::string(row->key) +
                                                  " available, CL_CMODE " +
                                                  std::to_string(sheet::RecordInt(record, key::CL_CMODE));
                        SCOPED_TRACE(state);
                        ASSERT_TRUE(show(record));
                        typeIntoUsable(false, state);
                    }
                }
            // An edit that a control of the page enables (a box, a radio button): each one clicked in turn
            // over the defaults, the page shown again over them after each (questions answered OK).
            for (const PageBinding* row : numbers) {
                if (reached.count(row) != 0)
                    continue;
                ASSERT_TRUE(show(defaults));
                for (const HWND button : ClickableButtons(page)) {
                    if (reached.count(row) != 0)
                        break;
                    if (!::IsWindow(button) || !::IsWindowVisible(button) || !::IsWindowEnabled(button))
                        continue;
                    const int id = ::GetDlgCtrlID(button);
                    const std::size_t boxes = services.messageBoxes.size();
                    services.AnswerUnscriptedMessageBoxes(IDOK);
                    ClickButton(::GetParent(button), id);
                    PumpMessages();
                    services.ClearUnscriptedAnswer();
                    services.messageBoxes.resize(boxes);
                    if (UsableEdit(page, *row) != nullptr)
                        typeIntoUsable(false, "the defaults with " + std::to_string(id) + " clicked");
                    run.Load(defaults);
                    page.SendMessage(UM_RELOADPAGE);
                }
            }
            ASSERT_TRUE(run.Leave()) << "the page refuses what it showed";

            // Every number edit is reached, or named with the reason it cannot be.
            std::string unreached;
            for (const PageBinding* row : numbers)
                if (reached.count(row) == 0)
                    unreached += std::string(row->key) + "(" + std::to_string(row->controlId) + ") ";
            std::string expected, reasons;
            for (const UnreachedNumberEdit& known : kUnreachedNumberEdits)
                if (known.pageType == slot.pageType) {
                    expected += std::string(known.key) + "(" + std::to_string(known.controlId) + ") ";
                    reasons += std::string(known.key) + ": " + known.reason + "; ";
                }
            if (!unreached.empty())
                std::cout << "note: " << slot.className << ": number edits not reached: " << unreached
                          << (reasons.empty() ? "" : "(" + reasons + ")") << "\n";
            EXPECT_EQ(unreached, expected) << "number edits the invariant could not reach";
            EXPECT_TRUE(services.AllAnswersUsed());
            run.Sheet().PressButton(PSBTN_CANCEL);
        });
        run.Sheet().DoModal();
        EXPECT_TRUE(script.Finished());
        return;
    }
}

void ExpectRevisitKeepsRecord(const SheetSubject& subject, RevisitRecordT which) {
    SCOPED_TRACE("part " + std::to_string(subject.part));
    ScriptedServices services;
    const std::string seedText = "seed " + std::to_string(subject.seed);
    SCOPED_TRACE(which == RevisitRecordT::Walk ? "a random walk of changes, " + seedText
                                               : "records made from every page's rows");
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, subject.model);

    // The records: the pages' own (a reset record; every row of every page at its last entry or top; every
    // row at a value it cannot show), each again with every colour mode of the model; or the record a random
    // walk of changes through the pages stored with OK, over the defaults.
    std::vector<std::pair<std::string, ddb::CPrintOption>> records;
    if (which == RevisitRecordT::Walk) {
        SheetRun walk(subject, defaults);
        std::mt19937 random(subject.seed);
        std::string steps;
        services.AnswerUnscriptedMessageBoxes(IDOK);
        const bool stored = walk.Run(
            [&] {
                const int pageCount = walk.Sheet().GetPageCount();
                for (int step = 0; step < subject.walkSteps && pageCount > 0; ++step) {
                    const int index = std::uniform_int_distribution<int>(0, pageCount - 1)(random);
                    if (walk.Sheet().SelectPage(index) == 0)
                        continue;
                    auto* page = dynamic_cast<CPrintOptionPropPage*>(walk.Sheet().GetActivePage());
                    if (page == nullptr)
                        continue;
                    const std::string change = RandomChange(*page, random);
                    if (!change.empty())
                        steps += "page " + std::to_string(index) + ": " + change + "; ";
                    PumpMessages();
                }
                // A page that refuses what the walk left (a combination its own check forbids) shows the
                // record's values again, and the walk ends on it.
                if (auto* page = dynamic_cast<CPrintOptionPropPage*>(walk.Sheet().GetActivePage()))
                    if (page->SendMessage(UM_COMMITPAGE) == 0)
                        page->SendMessage(UM_RELOADPAGE);
            },
            PSBTN_OK);
        ASSERT_TRUE(stored) << "the walk's OK was refused after: " << steps;
        records.emplace_back("the walk " + steps, walk.Caller());
        services.ClearUnscriptedAnswer();
    } else if (which == RevisitRecordT::Reset) {
        records.emplace_back("reset", ddb::CPrintOption{});
        const sheet::ChoiceMap modes(key::CL_CMODE, subject.model);
        for (int i = 0; i < modes.Count(); ++i) {
            records.emplace_back("reset CL_CMODE " + std::to_string(modes.ValueAt(i)), ddb::CPrintOption{});
            sheet::WriteRecordInt(records.back().second, key::CL_CMODE, modes.ValueAt(i));
        }
    } else {
        // Each page's record of its rows at their last entry or top (with the colour modes of its other
        // panes), as the page invariants make it; the pages' records of values they cannot show, made into
        // one (with every colour mode of the model).
        SheetRun maker(subject, defaults);
        ddb::CPrintOption odd;
        maker.Run(
            [&] {
                maker.VisitEveryPage();
                const std::vector<CPrintOptionPropPage*> pages = maker.Pages();
                for (std::size_t i = 0; i < pages.size(); ++i) {
                    CPrintOptionPropPage* page = pages[i];
                    if (which == RevisitRecordT::Populated && static_cast<int>(i % 4) != subject.part)
                        continue;
                    if (which == RevisitRecordT::Odd) {
                        MergeChanges(odd, OddRecord(*page), ddb::CPrintOption{});
                        continue;
                    }
                    for (const ddb::CPrintOption& record : PaneRecords(*page, maker.Sheet(), subject.model,
                                                                       PopulatedRecord(*page, subject.model)))
                        if (std::none_of(records.begin(), records.end(),
                                         [&](const auto& known) { return SameBytes(known.second, record); }))
                            records.emplace_back("page type " + std::to_string(page->GetPageType()) +
                                                     " CL_CMODE " +
                                                     std::to_string(sheet::RecordInt(record, key::CL_CMODE)),
                                                 record);
                }
            },
            PSBTN_CANCEL);
        if (which == RevisitRecordT::Odd) {
            records.emplace_back("odd", odd);
            const sheet::ChoiceMap modes(key::CL_CMODE, subject.model);
            for (int i = 0; i < modes.Count(); ++i) {
                records.emplace_back("odd CL_CMODE " + std::to_string(modes.ValueAt(i)), odd);
                sheet::WriteRecordInt(records.back().second, key::CL_CMODE, modes.ValueAt(i));
            }
        }
    }

    for (const auto& [name, record] : records) {
        SCOPED_TRACE(name);
        // OK: the window opened over the record and closed with OK at once (one sheet at a time: it goes
        // before the next opens).
        ddb::CPrintOption stored;
        {
            SheetRun first(subject, record);
            ASSERT_TRUE(first.Run([] {}, PSBTN_OK)) << "OK was refused";
            stored = first.Caller();
        }
        // Opened again over what OK stored, every page shown, OK. A record that breaks a conflict rule which
        // a page checks whenever it is left gets that page's question: the user's choice, not a forced value;
        // such a record is named and left out.
        SheetRun again(subject, stored);
        std::string refused;
        const std::size_t boxes = services.messageBoxes.size();
        services.AnswerUnscriptedMessageBoxes(IDCANCEL);
        const bool closed = again.Run(std::function<bool()>([&] {
                                          refused = again.VisitEveryPage();
                                          return services.messageBoxes.size() == boxes;
                                      }),
                                      PSBTN_OK);
        services.ClearUnscriptedAnswer();
        if (services.messageBoxes.size() > boxes) {
            std::cout << "note: " << name << ": a page asks \"" << services.messageBoxes[boxes].text
                      << "\" whenever it is left; the record is left out\n";
            services.messageBoxes.resize(boxes);
            continue;
        }
        ASSERT_TRUE(closed) << "OK was refused";
        EXPECT_EQ(refused, "") << "pages that could not be shown";
        EXPECT_TRUE(SameBytes(again.Caller(), stored))
            << "visiting the pages changed the record: " << DescribeChange(stored, again.Caller());
    }
    EXPECT_TRUE(services.messageBoxes.empty() || which == RevisitRecordT::Walk)
        << "a box asked: " << services.messageBoxes.front().text;
}

std::string PageInfoListing(const std::string& pageInfoPath, int pageType) {
    PageInfoEditor file = PageInfoEditor::Of(pageInfoPath);
    if (file.ListPage(pageType, 9999) == 0)
        return pageInfoPath;
    return file.Write("PageInfoListing" + std::to_string(pageType));
}

void ExpectPageInvariants(const InvariantSubject& subject) {
    ScriptedServices services;
    ASSERT_GE(subject.slot, 0);
    const PageSlot& slot = kPageSlots[static_cast<std::size_t>(subject.slot)];
    SheetPages pages = PagesUnderTest(subject, slot);
    int shownModes = 0;
    for (int mode = SheetMode_Sendwell; mode <= SheetMode_OneBitTemp; ++mode) {
        if (!PageSlotServesMode(slot, mode) ||
            (!subject.modes.empty() &&
             std::find(subject.modes.begin(), subject.modes.end(), mode) == subject.modes.end()))
            continue;
        SCOPED_TRACE(std::string(slot.className) + " in sheet mode " + std::to_string(mode));
        // The generated records share one sheet; each further record gets a sheet of its own, since the
        // check column's boxes take the record's flags when the sheet opens.
        for (int sheetRun = -1; sheetRun < static_cast<int>(subject.moreRecords.size()); ++sheetRun) {
            const ddb::CPrintOption first =
                sheetRun < 0 ? ddb::CPrintOption{} : subject.moreRecords[static_cast<std::size_t>(sheetRun)];
            PageRun run(subject, pages, static_cast<SheetModeT>(mode), first);
            // A mode whose sheet leaves the page out (the information pages in the bulk-edit modes) has
            // nothing to check.
            if (run.PagePosition() < 0)
                continue;
            ++shownModes;
            ModalScript script;
            script.Then([&](CWnd&) {
                ASSERT_TRUE(run.Show());
                CPrintOptionPropPage& page = *run.Page();
                if (shownModes == 1)
                    ExpectRowKeysNameOptions(page);
                std::vector<std::pair<std::string, ddb::CPrintOption>> bases;
                if (sheetRun < 0)
                    bases = {{"reset", ddb::CPrintOption{}},
                             {"populated", PopulatedRecord(page, subject.model)},
                             {"odd", OddRecord(page)}};
                else
                    bases = {{"record " + std::to_string(sheetRun), first}};
                std::vector<std::pair<std::string, ddb::CPrintOption>> records;
                for (const auto& [name, base] : bases)
                    for (const ddb::CPrintOption& record :
                         PaneRecords(page, run.Sheet(), subject.model, base))
                        records.emplace_back(name + " CL_CMODE " +
                                                 std::to_string(sheet::RecordInt(record, key::CL_CMODE)),
                                             record);
                // Leaves the page as it shows the record; an edit that shows a number it refuses is disabled
                // first, as the control that governs it does (see below).
                const auto leave = [&] {
                    DisableEdits(page, RefusedNumberRows(page));
                    return run.Leave();
                };
                for (const auto& [name, record] : records) {
                    SCOPED_TRACE(name);
                    // (a) a visit that changes nothing
                    ASSERT_TRUE(leave());
                    run.Load(record);
                    ASSERT_TRUE(run.Show());
                    // A number outside its range that the row shows as it is refuses leaving while its edit
                    // is enabled: the message of one such row, its edit waiting for the focus, nothing
                    // stored. With the edits disabled (as their governing controls do) the visit goes on.
                    if (const auto refused = RefusedNumberRows(page); !refused.empty()) {
                        const std::size_t boxes = services.messageBoxes.size();
                        const ddb::CPrintOption before = run.Sheet().m_WorkingOption;
                        services.AnswerMessageBox(IDOK);
                        EXPECT_FALSE(run.Leave()) << "the page was left with a number outside its range";
                        const auto row =
                            std::find_if(refused.begin(), refused.end(), [&](const PageBinding* r) {
                                return r->controlId == page.GetPendingFocus();
                            });
                        ASSERT_NE(row, refused.end()) << "the focus waits for " << page.GetPendingFocus();
                        ASSERT_EQ(services.messageBoxes.size(), boxes + 1);
                        EXPECT_EQ(services.messageBoxes.back().text,
                                  sheet::ValidateBinding(**row, page.BindingValue((*row)->controlId),
                                                         page.GetBindingEnv())
                                      .value_or(""));
                        EXPECT_TRUE(SameBytes(run.Sheet().m_WorkingOption, before))
                            << "a refused page stored";
                        services.messageBoxes.resize(boxes);
                    }
                    EXPECT_TRUE(leave());
                    EXPECT_TRUE(run.Show());
                    DisableEdits(page, RefusedNumberRows(page));
                    // The values OK forces, visited or not (the page's rules, then the sheet's: its table,
                    // the copies left unspecified), are the one change a visit may bring.
                    ddb::CPrintOption expected = record;
                    page.ApplyForcedValues(expected);
                    run.Sheet().ApplyForcedValues(expected);
                    EXPECT_TRUE(run.Confirm());
                    EXPECT_TRUE(mode == SheetMode_BuildOpt ? SameBytesButFlags(run.Caller(), expected)
                                                           : SameBytes(run.Caller(), expected))
                        << "a visit changed the record: " << DescribeChange(expected, run.Caller());

                    // (c) a refill keeps what the lists show
                    ASSERT_TRUE(run.Show());
                    const std::vector<sheet::ControlValue> before = Shown(page);
                    const int profileEnabled = run.Sheet().m_ProfileEnabled;
                    run.Sheet().m_ProfileEnabled = 1;
                    page.RefillLists();
                    run.Sheet().m_ProfileEnabled = profileEnabled;
                    const std::vector<sheet::ControlValue> after = Shown(page);
                    EXPECT_TRUE(before == after) << "a refill changed " << Describe(page, before, after);

                    // (b) restore defaults, then OK, stores what the page shows
                    if (mode != SheetMode_Printer)
                        continue;
                    ASSERT_NE(page.RestoreDefaultsButton().m_hWnd, nullptr);
                    ClickButton(page.m_hWnd, IDC_PAGE_RESTORE_DEFAULTS);
                    const std::vector<sheet::ControlValue> defaults = Shown(page);
                    EXPECT_TRUE(run.Confirm());
                    const ddb::CPrintOption stored = run.Caller();
                    ASSERT_TRUE(run.Leave());
                    run.Load(stored);
                    ASSERT_TRUE(run.Show());
                    const std::vector<sheet::ControlValue> reopened = Shown(page);
                    EXPECT_TRUE(defaults == reopened)
                        << "restore defaults then OK stored something else than shown: "
                        << Describe(page, defaults, reopened);
                }
                EXPECT_TRUE(services.messageBoxes.empty());
                services.messageBoxes.clear();
                EXPECT_EQ(page.RefusedWriteCount(), 0) << "the record refused a row's write";
                run.Sheet().PressButton(PSBTN_CANCEL);
            });
            run.Sheet().DoModal();
            EXPECT_TRUE(script.Finished());
        }
        if (rules::UsesLumpColumn(mode))
            ExpectBulkStore(subject, slot, pages, static_cast<SheetModeT>(mode), services);
    }
    EXPECT_GT(shownModes, 0) << "no sheet mode showed the page";
}

} // namespace pagetest
