// The invariants of an option page: the records made from its binding table, one sheet per mode, and the
// three checks.
#include "sheet/pagetest/PageInvariants.h"

#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageInfoEditor.h"
#include "sheet/pagetest/PageSheet.h"
#include "sheet/pagetest/Records.h"

#include "catalog/ChoiceListsByKey.h"
#include "catalog/OptionDisplayText.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionKeys.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/Scrambler.h"
#include "platform/MessageFormat.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "rules/Availability.h"
#include "rules/ConflictRules.h"
#include "rules/PageItemRules.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PropMultiModePage.h"
#include "sheet/SheetRules.h"
#include "resources/StringIds.h"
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
#include <tuple>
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

// What a refused leave may have written: in the build-option mode the flag bits the commit's second step
// writes there before the page's checks, whatever the boxes show, which stay; in every other mode nothing
// (the boxes' own flags, the only ones the step writes there, took their states from the record). The record
// as the leave found it, and whether the page's build-common flag was set then (the imposition page's second
// step then presets the flags of every page).
struct BeforeLeave {
    ddb::CPrintOption record;
    bool buildCommon = false;
};
BeforeLeave TakenBeforeLeave(CPrintOptionPropPage& page, const CPrintOptionPropSheet& sheet) {
    return {sheet.m_WorkingOption, page.GetBuildCommonFlag() != 0};
}

// The options whose flags the commit's second step writes in the build-option mode whatever the boxes show,
// as the commit lists them: on a page that writes box flags (one with force-write boxes, or the imposition
// page) OUT_PAGI and OUT_IMPG, and with the imposition page's build-common flag the options every page
// presets (preset flag 2 or 3). None in the other modes.
std::vector<std::string> CommitFlagKeys(CPrintOptionPropPage& page, CPrintOptionPropSheet& sheet,
                                        bool buildCommon) {
    std::vector<std::string> keys;
    const bool writesFlags = page.HasForceWriteCheckBoxes() || page.GetPageType() == PageType_Imposition;
    if (sheet.GetSheetMode() != SheetMode_BuildOpt || !writesFlags)
        return keys;
    keys.emplace_back(key::OUT_PAGI);
    keys.emplace_back(key::OUT_IMPG);
    if (page.GetPageType() == PageType_Imposition && buildCommon)
        if (CPageInfo* store = sheet.GetPageInfoStore())
            for (int i = 0; i < store->GetPageCount(); ++i)
                for (const PageInfoItem& item : store->GetPage(i).Items)
                    if (item.ImpositionLock == 2 || item.ImpositionLock == 3)
                        keys.push_back(item.OptionKey);
    return keys;
}

// Whether the record after a refused leave holds what it held before but for the flags the commit's second
// step writes whatever the boxes show.
bool StoredNothingButCommitFlags(CPrintOptionPropPage& page, CPrintOptionPropSheet& sheet,
                                 const ddb::CPrintOption& after, const BeforeLeave& before) {
    ddb::CPrintOption expected = before.record;
    for (const std::string& key : CommitFlagKeys(page, sheet, before.buildCommon))
        if (const int flag = GetOptionFlag(&after, key); flag != 0)
            SetOptionFlag(&expected, key, flag);
    return SameBytes(after, expected);
}

// The options of the page's rows that stand for their controls now (a stock block and the job name aside,
// which are no single option).
std::vector<OptionKey> StoredOptionKeys(CPrintOptionPropPage& page) {
    std::vector<OptionKey> keys;
    for (const PageBinding& row : page.GetBindings())
        if (page.IsRowPresent(row) && !row.key.IsNone() && row.kind != BindingKindT::Stock &&
            row.kind != BindingKindT::JobName)
            keys.push_back(row.key);
    return keys;
}

// Whether the option holds the same value in both records: the same text, or, for the two passwords the
// record keeps scrambled (whose scrambled form changes at every scramble), the same clear text. No other
// value is read as scrambled: every text of hexadecimal digits unscrambles, those of at most two digits to
// the empty text, so "0" and "1" would pass for the same.
bool SameOptionValue(const ddb::CPrintOption& a, const ddb::CPrintOption& b, std::string_view key) {
    const std::string x = GetOptionValue(&a, key), y = GetOptionValue(&b, key);
    if (x == y)
        return true;
    if (key != key::SP_FMPAS.Name() && key != key::USR_SCPS.Name())
        return false;
    const std::optional<std::string> clearX = UnscrambleText(x), clearY = UnscrambleText(y);
    return clearX && clearY && *clearX == *clearY;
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
// The same for edits named by control id.
void DisableEdits(CPrintOptionPropPage& page, const std::vector<int>& controlIds) {
    for (int id : controlIds)
        if (const HWND edit = ControlOf(&page, id))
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
    // The defaults record the sheet is given (the model's factory defaults).
    ddb::CPrintOption Defaults() const {
        ddb::CPrintOption defaults;
        defaults.m_Record = m_Defaults.m_Record;
        return defaults;
    }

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
        page.StoreToRecord(&everything, sheet::StoreT::WhatChanged);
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

// Whether one of the boxes shown since `from` asked.
bool AskedSince(const ScriptedServices& services, std::size_t from) {
    return std::any_of(services.messageBoxes.begin() + static_cast<std::ptrdiff_t>(from),
                       services.messageBoxes.end(), IsQuestion);
}

// The edit a refusal with a message alone left the focus waiting for, while it is enabled (a typed value
// the page's checks refuse); null for any other control or none.
HWND RefusedEnabledEdit(CPrintOptionPropPage& page) {
    const HWND control = ControlOf(&page, page.GetPendingFocus());
    char className[16] = {};
    if (control != nullptr)
        ::GetClassNameA(control, className, sizeof className);
    return control != nullptr && std::string_view(className) == "Edit" && ::IsWindowEnabled(control)
               ? control
               : nullptr;
}

// One box shown on a leave, with the answer the run gave it; `takenOut`: the message of a typed value the
// run took out of the check by disabling its edit (as the control that governs it does).
struct LeaveBox {
    platform::ui::MessageBoxCall call;
    int answer = IDCANCEL;
    bool takenOut = false;
};

// The boxes shown since `from`, each answered `answer`.
std::vector<LeaveBox> BoxesSince(const ScriptedServices& services, std::size_t from, int answer) {
    std::vector<LeaveBox> boxes;
    for (std::size_t i = from; i < services.messageBoxes.size(); ++i)
        boxes.push_back({services.messageBoxes[i], answer});
    return boxes;
}

// After a try of a leave (its boxes from `tryStart` on) that the page refused with the focus waiting for an
// enabled edit: marks the edit's own message, the try's last box, as taken out of the check (a page's checks
// stop at their first refusal, so every box before it in the try is another check's, which the message of
// the typed value does not excuse).
void MarkTakenOut(CPrintOptionPropPage& page, std::vector<LeaveBox>& boxes, std::size_t tryStart) {
    if (RefusedEnabledEdit(page) != nullptr && boxes.size() > tryStart && !IsQuestion(boxes.back().call))
        boxes.back().takenOut = true;
}

// The texts of the boxes shown since `from`, for a message.
std::string BoxTexts(const ScriptedServices& services, std::size_t from) {
    std::string texts;
    for (std::size_t i = from; i < services.messageBoxes.size(); ++i)
        texts += "\"" + services.messageBoxes[i].text + "\" ";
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
    // page invariants check that), and disabled they store nothing. With the boxes' services given, each page
    // is left as LeaveAsTheUserDoes says, its boxes answered `answer`.
    using Resolver = std::function<bool(CPrintOptionPropPage& page, std::span<const LeaveBox> boxes,
                                        const ddb::CPrintOption& before, const ddb::CPrintOption& after)>;
    std::string VisitEveryPage(const ScriptedServices* services = nullptr, int answer = IDCANCEL,
                               const Resolver& resolve = {}) {
        std::string refused;
        for (int i = 0; i < Sheet().GetPageCount(); ++i)
            if (!LeaveAsTheUserDoes([&] { return Sheet().SelectPage(i) != 0; }, services, answer, resolve))
                refused += std::to_string(i) + " ";
        DisableRefusedNumbersOfActivePage();
        return refused;
    }
    // Leaves the active page by `leave` (another page shown, or the page committed as OK commits it); answers
    // whether it was left, and keeps the type of a page that refused (RefusedBy). Without the boxes' services
    // one try. With them, a page that refuses with a message alone a typed value its leave checks refuse has
    // that edit disabled (kept by page type, see DisabledEdits) and is left again; with `answer` IDOK, so is
    // a page that refused after questions (their answers went into the record; a later check may refuse).
    // Any other refusal is handed to `resolve` with every box of the leave, each try's, and the record before
    // its first try and now, so that a named refusal accounts for the whole leave (a question answered OK on
    // an earlier try and what it changed, a warning shown only then); `resolve` resolves it on the page as
    // the user does and answers true, and the page is left again, a leave of its own; false keeps the page
    // shown.
    bool LeaveAsTheUserDoes(const std::function<bool()>& leave, const ScriptedServices* services, int answer,
                            const Resolver& resolve) {
        std::vector<LeaveBox> boxes;
        ddb::CPrintOption before = Sheet().m_WorkingOption;
        for (int round = 0; round < 12; ++round) {
            DisableRefusedNumbersOfActivePage();
            const std::size_t from = services != nullptr ? services->messageBoxes.size() : 0;
            if (leave())
                return true;
            auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().GetActivePage());
            if (services == nullptr || page == nullptr)
                break;
            const std::size_t tryStart = boxes.size();
            const std::vector<LeaveBox> tried = BoxesSince(*services, from, answer);
            boxes.insert(boxes.end(), tried.begin(), tried.end());
            MarkTakenOut(*page, boxes, tryStart);
            if (AskedSince(*services, from)) {
                if (answer != IDOK)
                    break;
                continue;
            }
            if (RefusedEnabledEdit(*page) != nullptr) {
                m_Disabled[page->GetPageType()].push_back(page->GetPendingFocus());
                continue;
            }
            if (!resolve || !resolve(*page, boxes, before, Sheet().m_WorkingOption))
                break;
            boxes.clear();
            before = Sheet().m_WorkingOption;
        }
        if (auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().GetActivePage()))
            m_RefusedBy.push_back(page->GetPageType());
        return false;
    }
    void DisableRefusedNumbersOfActivePage() {
        auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().GetActivePage());
        if (page == nullptr)
            return;
        DisableEdits(*page, RefusedNumberRows(*page));
        DisableEdits(*page, m_Disabled[page->GetPageType()]);
    }
    // The edits disabled because their page's leave checks refused their values, by page type; a window over
    // the record stored then disables them again.
    std::map<int, std::vector<int>>& DisabledEdits() { return m_Disabled; }
    // The page types of the pages that refused to be left (VisitEveryPage, LeaveAsTheUserDoes), once per
    // refused leave.
    const std::vector<int>& RefusedBy() const { return m_RefusedBy; }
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
    std::map<int, std::vector<int>> m_Disabled;
    std::vector<int> m_RefusedBy;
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

// The subject's page-information file with every page class of the subject listed, as the page invariants
// list a page: a type the file keeps unlisted gets a place, a type it lacks runs over a copy of the rows of
// another type of its class, else over rows made from its binding table. So every page shows in the sheet
// of every mode (as far as the mode takes it) and writes its forced values at OK.
std::string EveryPageListed(const SheetSubject& subject) {
    PageInfoEditor file = PageInfoEditor::Of(subject.pageInfoPath);
    bool changed = false;
    for (const auto& [slotIndex, factory] : subject.pages) {
        const PageSlot& slot = kPageSlots[static_cast<std::size_t>(slotIndex)];
        const int order = 5000 + slot.pageType;
        if (file.ListsPage(slot.pageType))
            continue;
        changed = true;
        if (file.ListPage(slot.pageType, order) > 0)
            continue;
        const auto sibling = std::find_if(subject.pages.begin(), subject.pages.end(), [&](const auto& other) {
            const PageSlot& otherSlot = kPageSlots[static_cast<std::size_t>(other.first)];
            return otherSlot.className == slot.className && otherSlot.pageType != slot.pageType &&
                   file.ListsPage(otherSlot.pageType);
        });
        if (sibling != subject.pages.end()) {
            file.CopyPage(kPageSlots[static_cast<std::size_t>(sibling->first)].pageType, slot.pageType,
                          order);
            continue;
        }
        std::unique_ptr<CPropertyPage> made = factory(slot);
        auto* page = dynamic_cast<CPrintOptionPropPage*>(made.get());
        PageInfoPage info;
        info.Name = std::string(slot.className);
        info.PageType = slot.pageType;
        info.CaptionPath = info.Name;
        info.Order = order;
        if (page != nullptr)
            for (const PageBinding& row : page->GetBindings())
                info.Items.push_back(Item(row.controlId, std::string(row.key)));
        file.AddPage(info);
    }
    return changed ? file.Write("PageInfo_EveryPage.txt") : subject.pageInfoPath;
}

// The option key of a field of the record (an int option the sheet's forced-value table names); no key for
// a field no key reads.
OptionKey KeyOfField(std::int32_t ddb::PrintOptionRecord::*field) {
    static const ddb::PrintOptionRecord record{};
    const auto offset = reinterpret_cast<const unsigned char*>(&(record.*field)) -
                        reinterpret_cast<const unsigned char*>(&record);
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable())
        if (info.kind == optionmodel::OptionKindT::Int && info.offset == offset)
            return optionmodel::ReadOptionKey(info.key);
    return {};
}

// The rules beyond the sheet's forced-value table that set options from another option, named here: options
// whose list follows another option's value (the document types take the list of the colour mode: at OK the
// sheet gives a type the list lacks the defaults' value when the window changed the colour mode to one of
// another class). Only a change made in the window sets them off, never a record alone.
struct ListRule {
    OptionKey source;
    std::array<OptionKey, 2> followers;
};
const std::array<ListRule, 1> kListRules = {{{key::CL_CMODE, {key::OT_IMGS, key::OT_TXTS}}}};

// Records that hold a pair of values a page's leave checks refuse, each offered a replacement by the conflict
// rules (a question, answered OK in the window): the revisit invariant's records of that kind.
struct ConflictingPair {
    const char* name;
    Values values; // over the defaults
};
const std::array<ConflictingPair, 4> kConflictingPairs = {{
    {"the imposition's offset output with record division",
     {{key::OUT_IMPO, "1"}, {key::OUT_IMOF, "1"}, {key::PG_RECDV, "1"}}},
    {"booklet saddle stitching with a staple",
     {{key::OUT_BKLP, "1"}, {key::OUT_BKLT, "1"}, {key::OUT_STPL, "1"}}},
    {"two-colour press simulation with special toner", {{key::OT_2CPSM, "1"}, {key::OUT_UCT, "1"}}},
    {"duplex on a paper type that cannot take it",
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "2"}, {key::PG_PTYPEB, "0"}, {key::PG_ATSB, "0"}}},
}};

// The values of an option's catalog list for a printer model.
std::vector<int> ListValues(OptionKey key, PrinterModelT model) {
    const sheet::ChoiceMap list(key, model);
    std::vector<int> values;
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.ValueAt(i));
    return values;
}

// The values of the list a list rule's option takes for a value of the option it follows (the colour mode).
std::vector<int> FollowerValues(OptionKey key, PrinterModelT model, int colourMode) {
    OptionValueList values;
    catalog::StringList texts;
    catalog::GetKeyChoices(key, values, texts, model, colourMode, {.colourMode = true});
    return {values.begin(), values.end()};
}

bool Holds(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A value of the option's list other than the one given (0 or 1 for an option without a list).
int OtherValue(OptionKey key, PrinterModelT model, int value) {
    for (int other : ListValues(key, model))
        if (other != value)
            return other;
    return value == 0 ? 1 : 0;
}

// A change the user makes in the first window before OK: the value chosen in the control of a page's row.
struct WindowChange {
    int pageType = 0;
    int controlId = 0;
    int value = 0;
};

// A record the invariant runs over: the window opens over it (the change made, if any) and closes with OK;
// the options the rules it sets off must leave as given.
struct RevisitRecord {
    std::string name;
    ddb::CPrintOption record;
    std::vector<WindowChange> changes;                // made in the order given
    std::vector<std::pair<std::string, int>> afterOk; // option key, value the first OK stores
    // option key, the values of the list the first OK stores one of
    std::vector<std::pair<std::string, std::vector<int>>> inListAfterOk;
};

// The control value that stands for a record value in a row's control: the entry of a list (its position;
// for a list whose position is the value, the value), the button of a radio, the state of a check box; -1
// when the control does not offer it.
int ControlIndexOf(CPrintOptionPropPage& page, const PageBinding& row, int value) {
    const BindingKindT kind = sheet::ShownKind(row);
    if (kind == BindingKindT::Radio)
        return value >= 0 && value < row.radio.count ? value : -1;
    if (kind == BindingKindT::Check)
        return value == 0 || value == 1 ? value : -1;
    if (!sheet::IsListKind(kind))
        return -1;
    const sheet::ValueList& list = page.RowList(row.controlId);
    if (row.kind == BindingKindT::Choice && row.choice.policy == sheet::ChoicePolicyT::RawIndex)
        return value >= 0 && value < list.Count() ? value : -1;
    return list.IndexOf(value);
}

// The values a row's control offers (list entries, radio buttons, check states).
std::vector<int> OfferedValues(CPrintOptionPropPage& page, const PageBinding& row) {
    const BindingKindT kind = sheet::ShownKind(row);
    std::vector<int> values;
    if (kind == BindingKindT::Radio)
        for (int i = 0; i < row.radio.count; ++i)
            values.push_back(i);
    else if (kind == BindingKindT::Check)
        values = {0, 1};
    else if (sheet::IsListKind(kind)) {
        const sheet::ValueList& list = page.RowList(row.controlId);
        const bool raw =
            row.kind == BindingKindT::Choice && row.choice.policy == sheet::ChoicePolicyT::RawIndex;
        for (int i = 0; i < list.Count(); ++i)
            values.push_back(raw ? i : list.values[static_cast<std::size_t>(i)]);
    }
    return values;
}

// Makes the change in the window, as the user does: the page shown, the value chosen in its row's control.
// Answers what could not be done (empty when done).
std::string Choose(SheetRun& run, const WindowChange& change) {
    for (int i = 0; i < run.Sheet().GetPageCount(); ++i) {
        auto* page = dynamic_cast<CPrintOptionPropPage*>(run.Sheet().CPropertySheet::GetPage(i));
        if (page == nullptr || page->GetPageType() != change.pageType)
            continue;
        if (run.Sheet().SelectPage(i) == 0)
            return "the page could not be shown";
        const PageBinding* row = page->FindRow(change.controlId);
        if (row == nullptr || !page->IsRowPresent(*row))
            return "the page does not show the row";
        const int index = ControlIndexOf(*page, *row, change.value);
        const BindingKindT kind = sheet::ShownKind(*row);
        const int id =
            kind == BindingKindT::Radio ? sheet::RadioButtonId(*row, std::max(index, 0)) : row->controlId;
        const HWND control = ControlOf(page, id);
        if (index < 0 || control == nullptr || !::IsWindowVisible(control) || !::IsWindowEnabled(control))
            return "the control does not offer the value";
        char className[32] = {};
        ::GetClassNameA(control, className, sizeof className);
        if (std::string_view(className) == "ComboBox" || std::string_view(className) == WC_COMBOBOXEXA)
            SelectComboIndex(::GetParent(control), id, index);
        else if (std::string_view(className) == "ListBox")
            SelectListIndex(::GetParent(control), id, index);
        else if (kind == BindingKindT::Radio ||
                 (::SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED) != (index == 1))
            ClickButton(::GetParent(control), id);
        PumpMessages();
        return {};
    }
    return "no page of the type";
}

// The records that set off every rule that sets one option from another, in the sheet mode: for each rule of
// the sheet's forced-value table, a record that holds each value the rule follows with the option at another
// value (records shared by the rules, so that each value of every rule comes once); and for each row of a
// shown page bound to an option a rule follows, the window's change of the row to each value that sets off a
// rule (those of the table, and one per list a list rule's options take), over a record where the rule has
// something to change. `pages` are the pages of a sheet over the defaults, every page shown.
std::vector<RevisitRecord> ForcedRecords(const SheetSubject& subject, const ddb::CPrintOption& defaults,
                                         const std::vector<CPrintOptionPropPage*>& pages) {
    const PrinterModelT model = subject.model;
    struct TableRule {
        OptionKey option, source;
        int value;
        std::vector<int> sourceValues;
        const sheetrules::ForcedValue* rule;
    };
    std::vector<TableRule> table;
    for (const sheetrules::ForcedValue& rule : sheetrules::kForcedValues) {
        TableRule row{KeyOfField(rule.option), KeyOfField(rule.from), rule.value, {}, &rule};
        EXPECT_FALSE(row.option.IsNone() || row.source.IsNone())
            << "a forced value names a field no key reads";
        for (int v : rule.fromValues)
            if (!Holds(row.sourceValues, v))
                row.sourceValues.push_back(v);
        table.push_back(row);
    }
    // What the first OK stores of the table's options, in the mode.
    const auto forcedAfterOk = [&](const ddb::CPrintOption& record) {
        std::vector<std::pair<std::string, int>> expected;
        for (const TableRule& rule : table)
            if (const std::optional<std::int32_t> value =
                    sheetrules::ForcedValueOf(record.m_Record, rule.rule->option, subject.mode))
                expected.emplace_back(std::string(rule.option), *value);
        return expected;
    };

    std::vector<RevisitRecord> records;
    // The records alone: the i-th record holds the i-th value of every rule's source.
    std::size_t most = 0;
    for (const TableRule& rule : table)
        most = std::max(most, rule.sourceValues.size());
    for (std::size_t i = 0; i < most; ++i) {
        RevisitRecord made{"forced values over", defaults, {}, {}};
        for (const TableRule& rule : table) {
            if (rule.sourceValues.empty())
                continue;
            const int from = rule.sourceValues[std::min(i, rule.sourceValues.size() - 1)];
            sheet::WriteRecordInt(made.record, rule.source, from);
            sheet::WriteRecordInt(made.record, rule.option, OtherValue(rule.option, model, rule.value));
        }
        for (const TableRule& rule : table)
            made.name += " " + std::string(rule.source) + " " +
                         std::to_string(sheet::RecordInt(made.record, rule.source)) + ", " +
                         std::string(rule.option) + " " +
                         std::to_string(sheet::RecordInt(made.record, rule.option));
        made.afterOk = forcedAfterOk(made.record);
        records.push_back(made);
    }

    // The changes in the window: for each option a rule follows, the first row of a shown page bound to it
    // that the user can change (shown and enabled), chosen at a value that sets off each rule: the first
    // value of a table rule the row offers, and one value per list a list rule's options take. The record
    // holds a value before the change for which the rule has something to change: for a list rule one whose
    // lists hold a value the chosen one's lack (the options at that value), else one that sets off none of
    // the table's rules (their options at a value other than the forced one). The i-th window makes the i-th
    // change of every option, so that the rules of different options share the windows.
    struct Change {
        WindowChange change;
        int before;
        std::vector<std::pair<OptionKey, int>> followers; // a list rule's options at a value the list lacks
        std::vector<std::pair<std::string, std::vector<int>>> inListAfterOk;
    };
    std::vector<OptionKey> sources;
    for (const TableRule& rule : table)
        if (std::find(sources.begin(), sources.end(), rule.source) == sources.end())
            sources.push_back(rule.source);
    for (const ListRule& rule : kListRules)
        if (std::find(sources.begin(), sources.end(), rule.source) == sources.end())
            sources.push_back(rule.source);
    std::vector<OptionKey> changeable;        // the sources a shown row lets the user change
    std::vector<std::vector<Change>> changes; // per source
    for (OptionKey source : sources) {
        CPrintOptionPropPage* page = nullptr;
        const PageBinding* row = nullptr;
        for (CPrintOptionPropPage* candidate : pages) {
            for (const PageBinding& binding : candidate->GetBindings()) {
                if (binding.key != source || !candidate->IsRowPresent(binding))
                    continue;
                const HWND control = ControlOf(candidate, sheet::ShownKind(binding) == BindingKindT::Radio
                                                              ? sheet::RadioButtonId(binding, 0)
                                                              : binding.controlId);
                if (control != nullptr && (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0 &&
                    ::IsWindowEnabled(control) && OfferedValues(*candidate, binding).size() > 1) {
                    page = candidate;
                    row = &binding;
                    break;
                }
            }
            if (row != nullptr)
                break;
        }
        if (row == nullptr)
            continue;
        changeable.push_back(source);
        std::vector<const TableRule*> tableRules;
        for (const TableRule& rule : table)
            if (rule.source == source)
                tableRules.push_back(&rule);
        const auto listRule = std::find_if(kListRules.begin(), kListRules.end(),
                                           [&](const ListRule& rule) { return rule.source == source; });
        // The lists the list rule's options take for a value of the source.
        const auto followerLists = [&](int sourceValue) {
            std::vector<std::vector<int>> lists;
            if (listRule != kListRules.end())
                for (OptionKey follower : listRule->followers)
                    lists.push_back(FollowerValues(follower, model, sourceValue));
            return lists;
        };
        // For each of the list rule's options, a value of its list before the change that the list after it
        // lacks (-1: none).
        const auto lacked = [&](int before, int after) {
            const auto from = followerLists(before), to = followerLists(after);
            std::vector<int> values(from.size(), -1);
            for (std::size_t f = 0; f < from.size(); ++f)
                for (int v : from[f])
                    if (!Holds(to[f], v)) {
                        values[f] = v;
                        break;
                    }
            return values;
        };
        const auto setsOffTable = [&](int value) {
            return std::any_of(tableRules.begin(), tableRules.end(),
                               [&](const TableRule* rule) { return Holds(rule->sourceValues, value); });
        };
        const std::vector<int> offered = OfferedValues(*page, *row);
        std::vector<Change> planned;
        const auto plan = [&](int value, int before, bool list) {
            Change change{{page->GetPageType(), row->controlId, value}, before, {}, {}};
            if (list) {
                const std::vector<int> values = lacked(before, value);
                const auto lists = followerLists(value);
                for (std::size_t f = 0; f < values.size(); ++f)
                    if (values[f] != -1) {
                        change.followers.emplace_back(listRule->followers[f], values[f]);
                        change.inListAfterOk.emplace_back(std::string(listRule->followers[f]), lists[f]);
                    }
            }
            planned.push_back(change);
        };
        for (const TableRule* rule : tableRules) {
            const auto value = std::find_if(offered.begin(), offered.end(),
                                            [&](int v) { return Holds(rule->sourceValues, v); });
            const auto before =
                std::find_if(offered.begin(), offered.end(), [&](int v) { return !setsOffTable(v); });
            if (value != offered.end() && before != offered.end() &&
                std::none_of(planned.begin(), planned.end(),
                             [&](const Change& c) { return c.change.value == *value; }))
                plan(*value, *before, false);
        }
        std::vector<std::vector<std::vector<int>>> listsSeen;
        for (int value : offered) {
            if (listRule == kListRules.end() ||
                std::find(listsSeen.begin(), listsSeen.end(), followerLists(value)) != listsSeen.end())
                continue;
            for (int before : offered) {
                const std::vector<int> values = lacked(before, value);
                if (before != value &&
                    std::any_of(values.begin(), values.end(), [](int v) { return v != -1; })) {
                    listsSeen.push_back(followerLists(value));
                    plan(value, before, true);
                    break;
                }
            }
        }
        changes.push_back(planned);
    }
    std::size_t rounds = 0;
    for (const std::vector<Change>& planned : changes)
        rounds = std::max(rounds, planned.size());
    for (std::size_t i = 0; i < rounds; ++i) {
        RevisitRecord made{"changes in the window:", defaults, {}, {}};
        ddb::CPrintOption changed;
        for (std::size_t s = 0; s < changes.size(); ++s) {
            if (i >= changes[s].size())
                continue;
            const Change& change = changes[s][i];
            const OptionKey source = changeable[s];
            made.name += " page type " + std::to_string(change.change.pageType) + " " + std::string(source) +
                         " " + std::to_string(change.before) + " to " + std::to_string(change.change.value) +
                         ";";
            made.changes.push_back(change.change);
            sheet::WriteRecordInt(made.record, source, change.before);
            for (const TableRule& rule : table)
                if (rule.source == source)
                    sheet::WriteRecordInt(made.record, rule.option,
                                          OtherValue(rule.option, model, rule.value));
            for (const auto& [follower, value] : change.followers)
                sheet::WriteRecordInt(made.record, follower, value);
            made.inListAfterOk.insert(made.inListAfterOk.end(), change.inListAfterOk.begin(),
                                      change.inListAfterOk.end());
        }
        // What OK stores: the chosen values, what the table forces with them, and for each list rule's option
        // a value of the chosen value's list.
        changed = made.record;
        for (const WindowChange& change : made.changes) {
            const PageBinding* row = nullptr;
            for (CPrintOptionPropPage* page : pages)
                if (page->GetPageType() == change.pageType)
                    row = page->FindRow(change.controlId);
            if (row != nullptr) {
                sheet::WriteRecordInt(changed, row->key, change.value);
                made.afterOk.emplace_back(std::string(row->key), change.value);
            }
        }
        const auto forced = forcedAfterOk(changed);
        made.afterOk.insert(made.afterOk.end(), forced.begin(), forced.end());
        records.push_back(made);
    }

    // The pages' own rules (CPrintOptionPropPage::ApplyForcedValues) are set off by the records above where
    // they change the defaults; a rule that changes only a record of unset values gets that record.
    std::string ownRules;
    for (CPrintOptionPropPage* page : pages) {
        ddb::CPrintOption overDefaults = defaults;
        page->ApplyForcedValues(overDefaults);
        ddb::CPrintOption overReset;
        page->ApplyForcedValues(overReset);
        if (SameBytes(overDefaults, defaults) && !SameBytes(overReset, ddb::CPrintOption{}))
            ownRules += " " + std::to_string(page->GetPageType());
    }
    if (!ownRules.empty())
        records.push_back(
            {"the rules of page types" + ownRules + " over a reset record", ddb::CPrintOption{}});
    // A list rule whose lists differ in the model is set off by a change in the window, where the mode lets
    // the user change the option it follows.
    for (const ListRule& rule : kListRules) {
        if (std::find(changeable.begin(), changeable.end(), rule.source) == changeable.end())
            continue;
        bool differ = false;
        const std::vector<int> sources = ListValues(rule.source, model);
        for (int a : sources)
            for (int b : sources)
                for (OptionKey follower : rule.followers) {
                    const std::vector<int> to = FollowerValues(follower, model, b);
                    for (int v : FollowerValues(follower, model, a))
                        differ = differ || !Holds(to, v);
                }
        EXPECT_TRUE(!differ || std::any_of(records.begin(), records.end(),
                                           [&](const RevisitRecord& record) {
                                               return !record.changes.empty() &&
                                                      !record.inListAfterOk.empty();
                                           }))
            << "no change in the window sets off the rule that follows " << rule.source;
    }
    return records;
}

// What a page writes whenever it is committed, as its rules give it (not a forced value: it follows the
// visit, not another option): in the build-option mode every committed page with common-setting boxes, and
// the imposition page, sets the flags of OUT_PAGI and OUT_IMPG, whatever the boxes show. Visiting every page
// writes them.
struct CommitWrite {
    int sheetMode;
    OptionKey flagOf;
    int flag;
};
constexpr std::array<CommitWrite, 2> kCommitWrites = {{
    {SheetMode_BuildOpt, key::OUT_PAGI, 2},
    {SheetMode_BuildOpt, key::OUT_IMPG, 2},
}};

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

// Types a text into an edit as the user does: all of it selected, then key by key (WM_CHAR, a double-byte
// character as its two bytes), so the edit's typing rules apply. A text they do not let be typed whole (a
// minus where the edit takes none) is pasted over everything instead, as the user can: a paste takes any
// characters that fit, so every text still reaches its edit.
void TypeAsUser(HWND edit, const std::string& text) {
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    TypeChars(edit, text);
    if (TextOf(edit) == text)
        return;
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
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

// The invariants that meet a record a page refuses whatever the answers (a warning that only a changed choice
// resolves): the visit of one page (ExpectPageInvariants), the revisit of the whole sheet and its random
// walks (ExpectRevisitKeepsRecord).
enum class SkippingT { PageVisit, Revisit, Walk };
// What a refusal shows, in a box that tells (never a question): a page's message (its string id, the text as
// the current resource module holds it, so in the language of the run), or a warning that names two options
// (the first, then the second, as NamesOptions reads it).
struct RefusalShown {
    OptionKey first;
    OptionKey second;
    unsigned message = 0;
};
// What the user does on the refusing page to be let go: a choice made, a field filled.
using ResolveFn = void (*)(CPrintOptionPropPage& page);
// A record an invariant may find refused so: the kind of record (the start of its name: "populated" and "odd"
// of the page visit; "page type", "odd" and "the walk" of the revisit), the page type of the page that
// refuses it, what the refusal shows, how the user resolves it on that page, and why. The refusal must
// account for its whole leave, every try of it (the questions answered and the typed values taken out of the
// check on the way): any other box shown on it is a question the run answered, and what the answers OK
// changed is what those questions offered (UnaccountedByRefusal). Any other refused record, and any other
// page, reason or box, fails its invariant; the reset record, the defaults and the records
// made to hold a conflicting pair are of no kind listed here, so they are never refused. Each invariant
// resolves the refusal as named and goes on from that page (the page visit leaves it; the revisit shows the
// next page, and its record is revisited once more; the walk's OK goes through): no record keeps the user on
// a page with no way out but Cancel.
struct ExpectedSkip {
    SkippingT invariant;
    std::string_view records;
    int pageType;
    RefusalShown shown;
    ResolveFn resolve;
    const char* reason;
};

// The control of the first row of the option that stands for its control on the page or its shown pane.
HWND ControlOfRow(CPrintOptionPropPage& page, OptionKey key) {
    for (const PageBinding& row : page.GetBindings())
        if (row.key == key && page.IsRowPresent(row))
            return ControlOf(&page, row.controlId);
    return nullptr;
}
// The first entry of each list chosen, as the user chooses it.
template <const OptionKey&... Keys> void ChooseFirstEntries(CPrintOptionPropPage& page) {
    for (OptionKey key : {OptionKey(Keys)...})
        if (const HWND list = ControlOfRow(page, key); list != nullptr && ::IsWindowEnabled(list))
            SelectComboIndex(::GetParent(list), ::GetDlgCtrlID(list), 0);
}
// The box of the option clicked, as the user clicks it.
template <const OptionKey& Key> void ClickBox(CPrintOptionPropPage& page) {
    if (const HWND box = ControlOfRow(page, Key))
        ClickButton(::GetParent(box), ::GetDlgCtrlID(box));
}

// The box of the option cleared when it shows ticked, as the user clicks it off.
template <const OptionKey& Key> void ClearTickedBox(CPrintOptionPropPage& page) {
    if (const HWND box = ControlOfRow(page, Key);
        box != nullptr && ::IsWindowEnabled(box) && ::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED)
        ClickButton(::GetParent(box), ::GetDlgCtrlID(box));
}

constexpr auto kExpectedSkips = std::to_array<ExpectedSkip>({
    {SkippingT::PageVisit,
     "populated",
     PageType_OutPut,
     {{}, {}, IDS_CONFLICT_MIXED_ONLY},
     &ChooseFirstEntries<key::OUT_STPL, key::OUT_PNCH, key::OUT_FOLD>,
     "the finishing lists' last entries are the values for mixed-size documents, which the page takes only "
     "with mixed-size printing on: a warning, until the user changes a finishing choice"},
    {SkippingT::PageVisit,
     "populated",
     PageType_SoftProof,
     {{}, {}, IDS_PREFLIGHT_DESTINATION_REQUIRED},
     &ClickBox<key::PR_SPPDFX>,
     "the preflight page's rows export to a save destination the populated record names none of: the page's "
     "message, until the user chooses one in its list or turns the export off (no edit to take out of the "
     "check)"},
    {SkippingT::Revisit,
     "page type 18 ",
     PageType_SoftProof,
     {{}, {}, IDS_PREFLIGHT_DESTINATION_REQUIRED},
     &ClickBox<key::PR_SPPDFX>,
     "the preflight page's rows export to a save destination that the whole sheet's record names none of: "
     "the page's message, until the user chooses one in its list or turns the export off (no edit to take "
     "out of the check)"},
    {SkippingT::Walk,
     "the walk",
     PageType_Page,
     {key::PG_PSIZE, key::OUT_SMX},
     &ChooseFirstEntries<key::PG_PSIZE>,
     "a walk can choose a paper size beside mixed sizes (the other half may already be in the record): the "
     "paper page warns on every leave until the user chooses another size"},
    {SkippingT::Walk,
     "the walk",
     PageType_Special,
     {key::BUILD_COVER_REVERSE, key::OUT_SMX},
     &ClearTickedBox<key::BUILD_COVER_REVERSE>,
     "a walk can leave a cover, or the special-pages box, ticked beside mixed sizes (the pair is judged only "
     "where both options are in use, which a later change elsewhere can bring about): the special pages "
     "page warns on every leave until the user clears the box"},
    {SkippingT::Walk,
     "the walk",
     PageType_Special,
     {key::BUILD_COVER_FRONT, key::OUT_SMX},
     &ClearTickedBox<key::BUILD_COVER_FRONT>,
     "the same for the front cover"},
    {SkippingT::Walk,
     "the walk",
     PageType_Special,
     {key::BUILD_EXPG, key::OUT_SMX},
     &ClearTickedBox<key::BUILD_EXPG>,
     "the same for the special pages box"},
});

// Whether the box shows the refusal: a box that tells, never a question, with the refusal's text (a question
// answered is no refusal, even where its text begins as the refusal's does: the conflict question and the
// mixed-size warning both begin with the two options they name).
bool ShowsRefusal(const RefusalShown& shown, const platform::ui::MessageBoxCall& box) {
    if (IsQuestion(box))
        return false;
    return shown.message != 0 ? box.text == platform::LoadResString(shown.message)
                              : static_cast<bool>(NamesOptions(box.text, shown.first, shown.second));
}

// Whether `text` matches `pattern`, in which each byte kAnyText stands for any text (none too).
constexpr char kAnyText = '\x01';
bool MatchesPattern(std::string_view pattern, std::string_view text) {
    if (pattern.empty())
        return text.empty();
    if (pattern.front() == kAnyText) {
        for (std::size_t skip = 0; skip <= text.size(); ++skip)
            if (MatchesPattern(pattern.substr(1), text.substr(skip)))
                return true;
        return false;
    }
    return !text.empty() && text.front() == pattern.front() &&
           MatchesPattern(pattern.substr(1), text.substr(1));
}

// Whether the conflict question offers to change the option to the value it shows as `valueText` (the third
// and fifth inserts of the question, whatever the first two options and values it names).
bool OffersChange(const std::string& question, std::string_view changed, const std::string& valueText) {
    const std::string anyText(1, kAnyText);
    const std::string caption = GetOptionCaption(changed);
    return !caption.empty() &&
           MatchesPattern(platform::FormatPositional(platform::LoadResString(IDS_CONFLICT_QUESTION),
                                                     {anyText, anyText, caption, anyText, valueText}),
                          question);
}

// What of a leave the named refusal leaves unaccounted for (empty: nothing): the refusal is shown, every
// other box is a question the run answered (or the message of a typed value the run took out of the check),
// and every option whose value the leave changed (from `before`, the record before its first try, to
// `after`) took the value that a conflict question answered OK on it offered. A warning shown beside the
// refusal, or a change that no question answered OK offered, would otherwise hide behind the refusal.
std::string UnaccountedByRefusal(const RefusalShown& shown, std::span<const LeaveBox> boxes,
                                 const ddb::CPrintOption& before, const ddb::CPrintOption& after,
                                 PrinterModelT model) {
    std::string unaccounted;
    bool refusalShown = false;
    for (const LeaveBox& box : boxes) {
        if (ShowsRefusal(shown, box.call))
            refusalShown = true;
        else if (!IsQuestion(box.call) && !box.takenOut)
            unaccounted += "the box \"" + box.call.text + "\"; ";
    }
    if (!refusalShown)
        return "no box shows the refusal";
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable()) {
        if (SameOptionValue(before, after, info.key))
            continue;
        const std::string value = GetOptionValue(&after, info.key, model);
        const std::string valueText = GetOptionDisplayText(value, info.key, model, -1, nullptr, 1);
        if (std::none_of(boxes.begin(), boxes.end(), [&](const LeaveBox& box) {
                return box.answer == IDOK && IsQuestion(box.call) &&
                       OffersChange(box.call.text, info.key, valueText);
            }))
            unaccounted += std::string(info.key) + " " + GetOptionValue(&before, info.key) + " -> " + value +
                           ", which no question answered OK offered; ";
    }
    return unaccounted;
}

// The table's entry of a record the page refused (`pageType`; -1: the window's OK refused it) with the boxes
// of the leave, which changed the record from `before` to `after`; null when the table names none, or when
// the refusal it names leaves part of the leave unaccounted for (said in `unaccounted`).
const ExpectedSkip* FindExpectedSkip(SkippingT invariant, std::string_view record, int pageType,
                                     std::span<const LeaveBox> boxes, const ddb::CPrintOption& before,
                                     const ddb::CPrintOption& after, PrinterModelT model,
                                     std::string& unaccounted) {
    unaccounted.clear();
    for (const ExpectedSkip& known : kExpectedSkips) {
        if (known.invariant != invariant || known.pageType != pageType || !record.starts_with(known.records))
            continue;
        const std::string left = UnaccountedByRefusal(known.shown, boxes, before, after, model);
        if (left.empty())
            return &known;
        if (unaccounted.empty() || unaccounted == "no box shows the refusal")
            unaccounted = left;
    }
    return nullptr;
}

// The texts of the boxes shown since `from`.
std::vector<std::string> TextsSince(const ScriptedServices& services, std::size_t from) {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < services.messageBoxes.size(); ++i)
        texts.push_back(services.messageBoxes[i].text);
    return texts;
}

// The questions the pages ask over the reset record (every option unset) as they show it: a page that shows
// two boxes clear whose options the conflict rules refuse off together asks when it is left, as over any
// record that shows such a pair, and the answer decides. The defaults ask nothing, and the reset record
// nothing but these (each by its whole text in the language of the run: Japanese as UTF-8, English as the
// English module words it).
struct ResetRecordQuestion {
    int pageType;
    const char* text;
    const char* english;
    const char* reason;
};
constexpr auto kResetRecordQuestions = std::to_array<ResetRecordQuestion>({
    {PageType_ColorSpot,
     "\"特色にCMYK色調整を適用-しない\"と\"コンポジット特色補正-しない\"は同時に指定できません。"
     "\"コンポジット特色補正\"をするに変更しますか？",
     "\"Apply CMYK color adjustment to spot colors-Off\" and \"Composite spot color correction-Off\" "
     "cannot be set together. Change \"Composite spot color correction\" to On?",
     "the spot colour page shows both of its boxes clear over their unset values, a pair the conflict rules "
     "refuse: leaving asks to tick the composite correction"},
});

// Whether every text is a question the table names (of the page type; -1: of any page).
bool AreResetRecordQuestions(int pageType, const std::vector<std::string>& texts) {
    return std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
        return std::any_of(kResetRecordQuestions.begin(), kResetRecordQuestions.end(),
                           [&](const ResetRecordQuestion& question) {
                               return (pageType == -1 || question.pageType == pageType) &&
                                      text == (IsEnglishRun() ? std::string(question.english)
                                                              : testsupport::Cp932(question.text));
                           });
    });
}

// How a page's leave checks took a record as it came.
enum class LeaveCheckedT {
    Untouched, // left without a question (after refused typed values were taken out of the check)
    Answered,  // left once its questions were answered OK: the answers changed the record
    Refused,   // refused whatever the answers (a warning that only a changed choice resolves)
};
struct LeaveOutcome {
    LeaveCheckedT how = LeaveCheckedT::Untouched;
    std::string boxes;              // the texts of the boxes shown, for a message
    std::vector<std::string> texts; // the same, one by one
    std::vector<LeaveBox> answered; // the same, with the answers the run gave them
    BeforeLeave before;             // the record before the first try
};

// Leaves the page as it shows the record, as a user who insists on leaving does, and checks what the page's
// leave checks do on the way: every question answered Cancel first keeps the page, the record as it was and
// the focus waiting for a control; then the questions are answered OK; a value refused with a message alone
// (a typed value its check refuses) is taken out of the check by disabling its edit, as the control that
// governs it does (`disabled` collects them, for the shows that follow). `leave` disables those edits and
// leaves. A refusal that no answer resolves and no edit causes (a warning: the user must change a choice)
// ends it with the page still shown.
LeaveOutcome LeaveAsTheChecksAllow(const std::function<bool()>& leave, CPrintOptionPropPage& page,
                                   CPrintOptionPropSheet& sheet, ScriptedServices& services,
                                   std::vector<int>& disabled) {
    LeaveOutcome outcome;
    std::size_t from = 0;
    std::size_t attemptStart = 0; // the first box of the last try in outcome.answered
    const auto attempt = [&](int answer) {
        from = services.messageBoxes.size();
        services.AnswerUnscriptedMessageBoxes(answer);
        const bool left = leave();
        services.ClearUnscriptedAnswer();
        outcome.boxes += BoxTexts(services, from);
        const std::vector<std::string> texts = TextsSince(services, from);
        outcome.texts.insert(outcome.texts.end(), texts.begin(), texts.end());
        attemptStart = outcome.answered.size();
        const std::vector<LeaveBox> answered = BoxesSince(services, from, answer);
        outcome.answered.insert(outcome.answered.end(), answered.begin(), answered.end());
        return left;
    };
    const BeforeLeave before = TakenBeforeLeave(page, sheet);
    outcome.before = before;
    if (attempt(IDCANCEL)) {
        EXPECT_EQ(services.messageBoxes.size(), from) << "left although a box was answered Cancel";
        return outcome;
    }
    EXPECT_GT(services.messageBoxes.size(), from) << "refused without a message";
    EXPECT_TRUE(StoredNothingButCommitFlags(page, sheet, sheet.m_WorkingOption, before))
        << "a refused leave stored: " << DescribeChange(before.record, sheet.m_WorkingOption);
    EXPECT_NE(page.GetPendingFocus(), 0) << "a refused leave leaves the focus to no control";
    bool answeredOk = false;
    for (int round = 0; round < 12; ++round) {
        const bool asked = AskedSince(services, from);
        MarkTakenOut(page, outcome.answered, attemptStart);
        if (!asked) {
            const HWND refused = RefusedEnabledEdit(page);
            if (refused == nullptr) {
                outcome.how = LeaveCheckedT::Refused;
                return outcome;
            }
            ::EnableWindow(refused, FALSE);
            disabled.push_back(page.GetPendingFocus());
        }
        answeredOk = answeredOk || asked;
        if (attempt(asked ? IDOK : IDCANCEL)) {
            outcome.how = answeredOk ? LeaveCheckedT::Answered : LeaveCheckedT::Untouched;
            return outcome;
        }
    }
    ADD_FAILURE() << "the page keeps refusing: " << outcome.boxes;
    outcome.how = LeaveCheckedT::Refused;
    return outcome;
}

// Leaves the page whatever its leave checks say of what it shows (for the invariants whose subject is not the
// leave checks): questions answered OK; a page that still refuses (a value or pair its checks refuse) shows
// the reset record first.
bool LeaveAnyway(PageRun& run, CPrintOptionPropPage& page, ScriptedServices& services) {
    const std::size_t boxes = services.messageBoxes.size();
    services.AnswerUnscriptedMessageBoxes(IDOK);
    bool left = run.Leave();
    if (!left) {
        run.Load(ddb::CPrintOption{});
        page.SendMessage(UM_RELOADPAGE);
        left = run.Leave();
    }
    services.ClearUnscriptedAnswer();
    services.messageBoxes.resize(boxes);
    return left;
}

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
                    const BeforeLeave before = TakenBeforeLeave(page, run.Sheet());
                    const std::size_t boxes = services.messageBoxes.size();
                    TypeAsUser(edit, typed);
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
                    EXPECT_TRUE(
                        StoredNothingButCommitFlags(page, run.Sheet(), run.Sheet().m_WorkingOption, before))
                        << "the record changed";
                    // OK again, without a correction: refused again.
                    services.AnswerMessageBox(IDOK);
                    EXPECT_FALSE(run.Confirm()) << "a second OK took the page's old value";
                    EXPECT_EQ(TextOf(edit), typed);
                    EXPECT_TRUE(
                        StoredNothingButCommitFlags(page, run.Sheet(), run.Sheet().m_WorkingOption, before))
                        << "the record changed";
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
                EXPECT_TRUE(LeaveAnyway(run, page, services)) << "the page refuses the reset record";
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
            ASSERT_TRUE(LeaveAnyway(run, page, services)) << "the page refuses the reset record";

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
    SCOPED_TRACE("sheet mode " + std::to_string(subject.mode) + ", printer model " +
                 std::to_string(subject.model));
    SheetSubject listed = subject;
    listed.pageInfoPath = EveryPageListed(subject);
    const std::string seedText = "seed " + std::to_string(subject.seed);
    SCOPED_TRACE(which == RevisitRecordT::Walk ? "a random walk of changes, " + seedText
                 : which == RevisitRecordT::Forced
                     ? "records that set off every rule that sets an option from another"
                     : "records made from every page's rows");
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, subject.model);

    // The records: the pages' own (a reset record; every row of every page at its last entry or top; every
    // row at a value it cannot show), each again with every colour mode of the model; or the record a random
    // walk of changes through the pages stored with OK, over the defaults; or the records and changes in the
    // window that set off every rule that sets an option from another (ForcedRecords).
    std::vector<RevisitRecord> records;
    if (which == RevisitRecordT::Walk) {
        // A walk can leave a pair that a page refuses whatever the answers (a paper size beside mixed sizes
        // warns until one of them changes; its other half may already be in the record): its OK is then
        // refused, which is the pages' rule, not a fault, where the table names the refusing page and what
        // the refusal shows (any other refusal fails). The user resolves such a refusal on that page as the
        // table says, and OK goes on from there.
        constexpr int kRefusalsResolved = 4; // refusals of one OK resolved before it must be taken
        // The random walk over the defaults; with `knownRefusal`, walks to a page over a pair the table
        // names too (a paper size beside mixed sizes, the back cover beside mixed sizes), whose OK that page
        // refuses as the table names, so that their resolutions run in every such run: the option the
        // resolution changes and the value it leaves.
        struct Walk {
            std::string name;
            ddb::CPrintOption start;
            bool random;
            int pageType = 0;
            OptionKey resolvedKey{};
            const char* resolvedValue = "";
        };
        std::vector<Walk> walks = {{"the walk ", defaults, true}};
        if (subject.knownRefusal) {
            walks.push_back({"the walk to the paper page over a paper size beside mixed sizes: ",
                             With({{key::PG_PSIZE, "2"}, {key::OUT_SMX, "1"}}, defaults), false,
                             PageType_Page, key::PG_PSIZE, "0"});
            walks.push_back({"the walk to the special pages page over the back cover beside mixed sizes: ",
                             With({{key::BUILD_COVER_REVERSE, "1"}, {key::OUT_SMX, "1"}}, defaults), false,
                             PageType_Special, key::BUILD_COVER_REVERSE, "0"});
        }
        for (const Walk& plan : walks) {
            SheetRun walk(listed, plan.start);
            std::mt19937 random(subject.seed);
            std::string steps;
            std::string unresolved; // a refusal the table does not name, or that its resolution did not end
            int resolved = 0;
            services.AnswerUnscriptedMessageBoxes(IDOK);
            ModalScript script;
            script.Then([&](CWnd&) {
                const int pageCount = walk.Sheet().GetPageCount();
                for (int step = 0; plan.random && step < subject.walkSteps && pageCount > 0; ++step) {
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
                for (int index = 0; !plan.random && index < pageCount; ++index)
                    if (auto* page =
                            dynamic_cast<CPrintOptionPropPage*>(walk.Sheet().CPropertySheet::GetPage(index));
                        page != nullptr && page->GetPageType() == plan.pageType)
                        walk.Sheet().SelectPage(index);
                // A page that refuses what the walk left (a combination its own check forbids) shows the
                // record's values again, and the walk ends on it.
                if (plan.random)
                    if (auto* page = dynamic_cast<CPrintOptionPropPage*>(walk.Sheet().GetActivePage()))
                        if (page->SendMessage(UM_COMMITPAGE) == 0)
                            page->SendMessage(UM_RELOADPAGE);
                for (int round = 0; round <= kRefusalsResolved; ++round) {
                    const std::size_t pressed = services.messageBoxes.size();
                    const ddb::CPrintOption before = walk.Sheet().m_WorkingOption;
                    walk.Sheet().PressButton(PSBTN_OK);
                    // The system sheet lets its pages go when OK went through; a refused OK leaves a page
                    // current, the one that refused.
                    if (walk.Sheet().SendMessage(PSM_GETCURRENTPAGEHWND) == 0)
                        return;
                    auto* page = dynamic_cast<CPrintOptionPropPage*>(walk.Sheet().GetActivePage());
                    const int refusingPage = page != nullptr ? page->GetPageType() : -1;
                    const std::string shown = BoxTexts(services, pressed);
                    std::string unaccounted;
                    const ExpectedSkip* skip = FindExpectedSkip(
                        SkippingT::Walk, plan.name, refusingPage, BoxesSince(services, pressed, IDOK), before,
                        walk.Sheet().m_WorkingOption, subject.model, unaccounted);
                    if (skip == nullptr || page == nullptr || round == kRefusalsResolved) {
                        unresolved = "page type " + std::to_string(refusingPage) +
                                     " refused the walk's OK (" + shown +
                                     (skip != nullptr       ? "), resolved as named in vain"
                                      : unaccounted.empty() ? "), as no table names"
                                                            : "), as no table names (" + unaccounted + ")");
                        break;
                    }
                    std::cout << "note: " << plan.name << "(seed " << subject.seed
                              << "): OK refused by page type " << refusingPage << " (" << shown
                              << "); resolved as named (" << skip->reason << ") and OK pressed again\n";
                    skip->resolve(*page);
                    PumpMessages();
                    ++resolved;
                }
                walk.Sheet().PressButton(PSBTN_CANCEL);
            });
            const INT_PTR result = walk.Sheet().DoModal();
            services.ClearUnscriptedAnswer();
            ASSERT_EQ(unresolved, "") << plan.name << steps;
            ASSERT_TRUE(script.Finished() && result == IDOK)
                << plan.name << "ended without its OK after: " << steps;
            if (!plan.random) {
                EXPECT_EQ(resolved, 1) << plan.name << "the page's refusal was not met";
                EXPECT_EQ(GetOptionValue(&walk.Caller(), plan.resolvedKey), plan.resolvedValue)
                    << plan.name << "the resolution's value";
            }
            records.push_back({plan.name + steps, walk.Caller()});
        }
    } else if (which == RevisitRecordT::Reset) {
        // The reset record and the defaults, each with every colour mode of the model.
        const sheet::ChoiceMap modes(key::CL_CMODE, subject.model);
        for (const auto& [name, base] :
             {std::pair{"reset", ddb::CPrintOption{}}, std::pair{"defaults", defaults}}) {
            records.push_back({name, base});
            for (int i = 0; i < modes.Count(); ++i) {
                records.push_back(
                    {std::string(name) + " CL_CMODE " + std::to_string(modes.ValueAt(i)), base});
                sheet::WriteRecordInt(records.back().record, key::CL_CMODE, modes.ValueAt(i));
            }
        }
    } else if (which == RevisitRecordT::ConflictingPairs) {
        for (const ConflictingPair& pair : kConflictingPairs)
            records.push_back({std::string("conflicting pair: ") + pair.name, With(pair.values, defaults)});
    } else if (which == RevisitRecordT::Forced) {
        SheetRun maker(listed, defaults);
        maker.Run(
            [&] {
                maker.VisitEveryPage();
                records = ForcedRecords(subject, defaults, maker.Pages());
            },
            PSBTN_CANCEL);
    } else {
        // Each page's record of its rows at their last entry or top (with the colour modes of its other
        // panes), as the page invariants make it; the pages' records of values they cannot show, made into
        // one (with every colour mode of the model).
        SheetRun maker(listed, defaults);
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
                                         [&](const auto& known) { return SameBytes(known.record, record); }))
                            records.push_back({"page type " + std::to_string(page->GetPageType()) +
                                                   " CL_CMODE " +
                                                   std::to_string(sheet::RecordInt(record, key::CL_CMODE)),
                                               record});
                }
            },
            PSBTN_CANCEL);
        if (which == RevisitRecordT::Odd) {
            records.push_back({"odd", odd});
            const sheet::ChoiceMap modes(key::CL_CMODE, subject.model);
            for (int i = 0; i < modes.Count(); ++i) {
                records.push_back({"odd CL_CMODE " + std::to_string(modes.ValueAt(i)), odd});
                sheet::WriteRecordInt(records.back().record, key::CL_CMODE, modes.ValueAt(i));
            }
        }
    }

    // The defaults hold no pair of values a page's leave checks refuse: their revisit asks nothing; the reset
    // record asks only the questions of the pairs its pages show over unset values (kResetRecordQuestions).
    // Neither is refused. A record made to hold such pairs asks.
    const bool withoutRefusedPairs = which == RevisitRecordT::Reset;
    int checkedRecords = 0; // the records revisited, and those left out as refused
    int skippedRecords = 0;
    for (const auto& [name, record, changes, afterOk, inListAfterOk] : records) {
        SCOPED_TRACE(name);
        // OK: the window opened over the record and closed with OK at once, or after the changes, whose
        // questions are answered OK (one sheet at a time: it goes before the next opens); so are the
        // questions the shown page asks when OK leaves it (not over the defaults and the reset record).
        ddb::CPrintOption stored;
        {
            SheetRun first(listed, record);
            std::string failed;
            const std::size_t boxes = services.messageBoxes.size();
            if (!changes.empty() || !withoutRefusedPairs)
                services.AnswerUnscriptedMessageBoxes(IDOK);
            const bool closed = first.Run(
                [&] {
                    for (const WindowChange& change : changes)
                        failed += Choose(first, change);
                },
                PSBTN_OK);
            services.ClearUnscriptedAnswer();
            services.messageBoxes.resize(boxes);
            ASSERT_TRUE(closed) << "OK was refused";
            ASSERT_EQ(failed, "") << "a change could not be made";
            stored = first.Caller();
        }
        // The record set the rules off: OK stored what they set.
        for (const auto& [key, value] : afterOk)
            EXPECT_EQ(GetOptionValue(&stored, key), std::to_string(value)) << key << " after the first OK";
        for (const auto& [key, values] : inListAfterOk)
            EXPECT_TRUE(Holds(values, std::atoi(GetOptionValue(&stored, key).c_str())))
                << key << " " << GetOptionValue(&stored, key) << " after the first OK is not in the list";
        // Opened again over what OK stored, every page shown, OK: every byte kept. The pages' leave checks
        // run on every leave: a record that holds a pair of values they refuse gets the pages' questions,
        // answered OK here (the user's choice, not a forced value), and a value refused with a message alone
        // has its edit disabled (as its governing control does); the record that window stores, every page
        // left, is then the one a further revisit keeps, asking nothing. A record that a page refuses
        // whatever the answers (until the user changes a choice) is named, with how the user resolves it on
        // that page: the revisit resolves it so and goes on from that page, and the record that window stores
        // is the one a further revisit keeps, asking nothing.
        std::vector<int> refusedBy;          // the page types of the pages that refused the last revisit
        std::vector<std::string> askedTexts; // the boxes of the last revisit, one by one
        std::string resolvedText;            // the named refusals the last revisit resolved
        // What the last revisit made of each refused leave of a page type, in order (a page that stays refused
        // is left again when the next page is shown, a leave of its own).
        std::map<int, std::string> verdicts;
        const SheetRun::Resolver resolve = [&](CPrintOptionPropPage& page, std::span<const LeaveBox> boxes,
                                               const ddb::CPrintOption& before,
                                               const ddb::CPrintOption& after) {
            std::string unaccounted;
            const ExpectedSkip* skip = FindExpectedSkip(SkippingT::Revisit, name, page.GetPageType(), boxes,
                                                        before, after, subject.model, unaccounted);
            verdicts[page.GetPageType()] +=
                skip != nullptr
                    ? "resolved as named; "
                    : "as no table names" + (unaccounted.empty() ? "" : " (" + unaccounted + ")") + "; ";
            if (skip == nullptr)
                return false;
            resolvedText += "page type " + std::to_string(page.GetPageType()) + " (" + skip->reason + "); ";
            skip->resolve(page);
            PumpMessages();
            return true;
        };
        const auto revisit = [&](const ddb::CPrintOption& over, int answer,
                                 const std::map<int, std::vector<int>>& disabled, std::string& asked,
                                 ddb::CPrintOption& result) {
            SheetRun again(listed, over);
            again.DisabledEdits() = disabled;
            std::string refused;
            resolvedText.clear();
            verdicts.clear();
            const std::size_t boxes = services.messageBoxes.size();
            services.AnswerUnscriptedMessageBoxes(answer);
            const bool closed = again.Run(
                std::function<bool()>([&] {
                    refused = again.VisitEveryPage(&services, answer, resolve);
                    // The page shown last is committed by OK: it is left so first, as every
                    // other page (a named refusal of it resolved).
                    auto* last = dynamic_cast<CPrintOptionPropPage*>(again.Sheet().GetActivePage());
                    if (refused.empty() && last != nullptr &&
                        !again.LeaveAsTheUserDoes([&] { return last->SendMessage(UM_COMMITPAGE) != 0; },
                                                  &services, answer, resolve))
                        refused = std::to_string(again.Sheet().GetPageCount() - 1) + " ";
                    return refused.empty();
                }),
                PSBTN_OK);
            services.ClearUnscriptedAnswer();
            asked = BoxTexts(services, boxes);
            askedTexts = TextsSince(services, boxes);
            services.messageBoxes.resize(boxes);
            result = again.Caller();
            refusedBy = again.RefusedBy();
            const std::map<int, std::vector<int>> madeDisabled = again.DisabledEdits();
            return std::tuple{closed, refused, madeDisabled};
        };
        const auto withCommitFlags = [&](ddb::CPrintOption expected) {
            for (const CommitWrite& write : kCommitWrites)
                if (write.sheetMode == subject.mode)
                    SetOptionFlag(&expected, write.flagOf, write.flag);
            return expected;
        };
        std::string asked;
        ddb::CPrintOption revisited;
        const auto [closed, refused, disabled] = revisit(stored, IDOK, {}, asked, revisited);
        ++checkedRecords;
        if (!resolvedText.empty()) {
            // Only a record the table names is refused so (never the reset record, the defaults or a record
            // made to hold a conflicting pair).
            ++skippedRecords;
            EXPECT_FALSE(withoutRefusedPairs || which == RevisitRecordT::ConflictingPairs)
                << "pages refuse the record: " << asked;
            std::cout << "note: " << name << ": refused until a choice changes (" << asked
                      << "); resolved as named: " << resolvedText << "\n";
        }
        if (!refused.empty() || !closed) {
            if (refusedBy.empty())
                refusedBy.push_back(-1); // the window's OK refused it
            for (int pageType : refusedBy)
                ADD_FAILURE() << "page type " << pageType << " refuses the record ("
                              << (verdicts.contains(pageType) ? verdicts[pageType] : "as no table names")
                              << "): " << asked;
            continue;
        }
        if (asked.empty()) {
            EXPECT_NE(which, RevisitRecordT::ConflictingPairs) << "no page asked about the pair";
            EXPECT_TRUE(SameBytes(revisited, withCommitFlags(stored)))
                << "visiting the pages changed the record: "
                << DescribeChange(withCommitFlags(stored), revisited);
            continue;
        }
        EXPECT_TRUE(!withoutRefusedPairs ||
                    (name.starts_with("reset") && AreResetRecordQuestions(-1, askedTexts)))
            << "a page asked about the record: " << asked;
        std::cout << "note: " << name << ": the pages ask " << asked
                  << "answered OK; the record then stored is revisited\n";
        std::string askedAgain;
        ddb::CPrintOption again;
        const auto [closedAgain, refusedAgain, disabledAgain] =
            revisit(revisited, IDCANCEL, disabled, askedAgain, again);
        EXPECT_TRUE(closedAgain) << "OK was refused";
        EXPECT_EQ(refusedAgain, "") << "pages that could not be shown";
        EXPECT_EQ(askedAgain, "") << "the record stored after the answers asks again";
        EXPECT_TRUE(disabledAgain == disabled) << "the record stored after the answers is refused again";
        EXPECT_TRUE(SameBytes(again, withCommitFlags(revisited)))
            << "visiting the pages changed the stored record: "
            << DescribeChange(withCommitFlags(revisited), again);
    }
    EXPECT_TRUE(services.messageBoxes.empty() || which == RevisitRecordT::Walk)
        << "a box asked: " << services.messageBoxes.front().text;
    std::cout << "note: " << skippedRecords << " of " << checkedRecords
              << " records refused until a choice changes, resolved as named\n";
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
    int checkedRecords = 0; // the records the visit (a) took, and those left out as refused
    int skippedRecords = 0;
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
                // What restore defaults writes over the defaults record, by colour mode.
                std::map<int, ddb::CPrintOption> defaultsWritten;
                std::map<int, std::vector<sheet::ControlValue>> defaultsShown;
                for (const auto& [name, base] : bases)
                    for (const ddb::CPrintOption& record :
                         PaneRecords(page, run.Sheet(), subject.model, base))
                        records.emplace_back(name + " CL_CMODE " +
                                                 std::to_string(sheet::RecordInt(record, key::CL_CMODE)),
                                             record);
                // Leaves the page as it shows the record; an edit that shows a number it refuses is disabled
                // first, as the control that governs it does (see below), and so is an edit whose value the
                // page's leave checks refused (`disabled`).
                std::vector<int> disabled;
                const auto disableRefused = [&] {
                    DisableEdits(page, RefusedNumberRows(page));
                    DisableEdits(page, disabled);
                };
                const auto leave = [&] {
                    disableRefused();
                    return run.Leave();
                };
                for (const auto& [name, record] : records) {
                    SCOPED_TRACE(name);
                    disabled.clear();
                    // (a) a visit that changes nothing. The page is left as it shows the record before (the
                    // sheet's first, the reset record, whose questions are answered OK; else one stored,
                    // which asks nothing).
                    {
                        const std::size_t from = services.messageBoxes.size();
                        services.AnswerUnscriptedMessageBoxes(IDOK);
                        const bool left = leave();
                        services.ClearUnscriptedAnswer();
                        EXPECT_TRUE(AreResetRecordQuestions(slot.pageType, TextsSince(services, from)))
                            << "leaving the record shown before asked: " << BoxTexts(services, from);
                        services.messageBoxes.resize(from);
                        ASSERT_TRUE(left);
                    }
                    run.Load(record);
                    ASSERT_TRUE(run.Show());
                    // A number outside its range that the row shows as it is refuses leaving while its edit
                    // is enabled: the message of one such row, its edit waiting for the focus, nothing
                    // stored. With the edits disabled (as their governing controls do) the visit goes on.
                    if (const auto refused = RefusedNumberRows(page); !refused.empty()) {
                        const std::size_t boxes = services.messageBoxes.size();
                        const BeforeLeave before = TakenBeforeLeave(page, run.Sheet());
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
                        EXPECT_TRUE(StoredNothingButCommitFlags(page, run.Sheet(),
                                                                run.Sheet().m_WorkingOption, before))
                            << "a refused page stored";
                        services.messageBoxes.resize(boxes);
                    }
                    // The page's leave checks run on every leave: a record with a pair of values they refuse
                    // (as the page shows them) asks (or is refused) as the page's rules say, and the answers
                    // decide; the reset record asks only the questions the table names and is never refused.
                    const std::size_t boxes = services.messageBoxes.size();
                    const LeaveOutcome outcome =
                        LeaveAsTheChecksAllow(leave, page, run.Sheet(), services, disabled);
                    services.messageBoxes.resize(boxes);
                    if (name.starts_with("reset")) {
                        EXPECT_TRUE((outcome.how == LeaveCheckedT::Untouched ||
                                     (outcome.how == LeaveCheckedT::Answered &&
                                      AreResetRecordQuestions(slot.pageType, outcome.texts))) &&
                                    disabled.empty())
                            << "the reset record's leave asked or was refused: " << outcome.boxes;
                    }
                    ++checkedRecords;
                    if (outcome.how == LeaveCheckedT::Refused) {
                        // Refused whatever the answers: the user must change a choice; untouched, the page
                        // keeps nothing but the record. Only a record the table names may be left out so.
                        ++skippedRecords;
                        std::cout << "note: " << slot.className << " in sheet mode " << mode << ": " << name
                                  << ": refused on leaving until a choice changes: " << outcome.boxes << "\n";
                        std::string unaccounted;
                        const ExpectedSkip* skip = FindExpectedSkip(
                            SkippingT::PageVisit, name, slot.pageType, outcome.answered,
                            outcome.before.record, run.Sheet().m_WorkingOption, subject.model, unaccounted);
                        EXPECT_NE(skip, nullptr)
                            << "the page refuses a record no table names"
                            << (unaccounted.empty() ? "" : " (" + unaccounted + ")") << ": " << outcome.boxes;
                        if (skip != nullptr) {
                            // The user resolves it on the page as the table names it (questions answered OK),
                            // and the page lets itself be left.
                            const std::size_t from = services.messageBoxes.size();
                            services.AnswerUnscriptedMessageBoxes(IDOK);
                            skip->resolve(page);
                            PumpMessages();
                            const bool left = leave();
                            services.ClearUnscriptedAnswer();
                            EXPECT_TRUE(left) << "resolved as named (" << skip->reason
                                              << "), the page still refuses: " << BoxTexts(services, from);
                            services.messageBoxes.resize(from);
                        }
                    } else {
                        // Untouched: the visit keeps every byte. Answered: the record the page stored after
                        // the answers is the one a visit keeps, and leaving it again asks nothing.
                        ddb::CPrintOption expected = record;
                        if (outcome.how == LeaveCheckedT::Answered) {
                            std::cout << "note: " << slot.className << " in sheet mode " << mode << ": "
                                      << name << ": asked on leaving: " << outcome.boxes << "\n";
                            expected = run.Sheet().m_WorkingOption;
                            EXPECT_TRUE(run.Show());
                            const std::size_t asked = services.messageBoxes.size();
                            services.AnswerUnscriptedMessageBoxes(IDCANCEL);
                            EXPECT_TRUE(leave()) << "the stored record is refused";
                            services.ClearUnscriptedAnswer();
                            EXPECT_EQ(services.messageBoxes.size(), asked)
                                << "the stored record asks again: " << BoxTexts(services, asked);
                            services.messageBoxes.resize(asked);
                        }
                        EXPECT_TRUE(run.Show());
                        disableRefused();
                        // The values OK forces, visited or not (the page's rules, then the sheet's: its
                        // table, the copies left unspecified), are the one change a visit may bring, but for
                        // the flags a commit of the build-option mode writes whatever the boxes show.
                        page.ApplyForcedValues(expected);
                        run.Sheet().ApplyForcedValues(expected);
                        EXPECT_TRUE(run.Confirm());
                        EXPECT_TRUE(StoredNothingButCommitFlags(page, run.Sheet(), run.Caller(),
                                                                {expected, outcome.before.buildCommon}))
                            << "a visit changed the record: " << DescribeChange(expected, run.Caller());
                    }

                    // (c) a refill keeps what the lists show
                    ASSERT_TRUE(run.Show());
                    const std::vector<sheet::ControlValue> before = Shown(page);
                    const int profileEnabled = run.Sheet().m_ProfileEnabled;
                    run.Sheet().m_ProfileEnabled = 1;
                    page.RefillLists();
                    run.Sheet().m_ProfileEnabled = profileEnabled;
                    const std::vector<sheet::ControlValue> after = Shown(page);
                    EXPECT_TRUE(before == after) << "a refill changed " << Describe(page, before, after);

                    // (b) restore defaults writes the defaults of every option of the page, a stored value
                    // that merely shows like the default included: judged by what every row shows and by the
                    // bytes of each option the page shows, which are those the same click shows and writes
                    // over the defaults record itself (with the record's colour mode, which chooses the
                    // pane), whatever the record held; OK then stores them, but for the values OK forces (as
                    // after an untouched visit), and the page shown again over what OK stored shows what the
                    // restore showed.
                    if (mode != SheetMode_Printer) {
                        // A page that refuses the record shows the reset record before the next one.
                        if (outcome.how == LeaveCheckedT::Refused) {
                            run.Load(ddb::CPrintOption{});
                            page.SendMessage(UM_RELOADPAGE);
                        }
                        continue;
                    }
                    ASSERT_NE(page.RestoreDefaultsButton().m_hWnd, nullptr);
                    ClickButton(page.m_hWnd, IDC_PAGE_RESTORE_DEFAULTS);
                    const std::vector<OptionKey> keys = StoredOptionKeys(page);
                    const std::vector<sheet::ControlValue> shown = Shown(page);
                    const ddb::CPrintOption written = run.Sheet().m_WorkingOption;
                    ddb::CPrintOption forced = written;
                    page.ApplyForcedValues(forced);
                    run.Sheet().ApplyForcedValues(forced);
                    EXPECT_TRUE(run.Confirm());
                    const ddb::CPrintOption stored = run.Caller();
                    for (OptionKey key : keys)
                        EXPECT_TRUE(SameOptionValue(stored, forced, key))
                            << "OK after restore defaults stored " << key << " "
                            << GetOptionValue(&stored, key) << ", not " << GetOptionValue(&forced, key);
                    const int colourMode = sheet::RecordInt(record, key::CL_CMODE);
                    if (!defaultsWritten.contains(colourMode)) {
                        ASSERT_TRUE(run.Leave());
                        ddb::CPrintOption defaults = run.Defaults();
                        sheet::WriteRecordInt(defaults, key::CL_CMODE, colourMode);
                        run.Load(defaults);
                        ASSERT_TRUE(run.Show());
                        ClickButton(page.m_hWnd, IDC_PAGE_RESTORE_DEFAULTS);
                        defaultsShown[colourMode] = Shown(page);
                        defaultsWritten[colourMode] = run.Sheet().m_WorkingOption;
                    }
                    // Every row shows after the click what it shows over the defaults, whatever the record
                    // held.
                    EXPECT_TRUE(shown == defaultsShown[colourMode])
                        << "restore defaults showed what the record held: "
                        << Describe(page, shown, defaultsShown[colourMode]);
                    for (OptionKey key : keys)
                        EXPECT_TRUE(SameOptionValue(written, defaultsWritten[colourMode], key))
                            << "restore defaults kept " << key << " " << GetOptionValue(&written, key)
                            << " of the record, not " << GetOptionValue(&defaultsWritten[colourMode], key);
                    // The round trip: the page shown again over the record OK stored shows what the restore
                    // showed, every row (a store that writes something else than the page shows fails here).
                    ASSERT_TRUE(run.Leave());
                    run.Load(stored);
                    ASSERT_TRUE(run.Show());
                    const std::vector<sheet::ControlValue> reopened = Shown(page);
                    EXPECT_TRUE(shown == reopened)
                        << "the page shown again over what restore defaults then OK stored shows "
                        << Describe(page, shown, reopened);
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
    std::cout << "note: " << slot.className << ": " << skippedRecords << " of " << checkedRecords
              << " records left out of the untouched visit, refused until a choice changes\n";
}

} // namespace pagetest
