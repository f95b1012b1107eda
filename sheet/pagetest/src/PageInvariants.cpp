// The invariants of an option page: the records made from its binding table, one sheet per mode, and the
// three checks.
#include "sheet/pagetest/PageInvariants.h"

#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageInfoEditor.h"
#include "sheet/pagetest/Records.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionKeys.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "rules/PageItemRules.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PropMultiModePage.h"
#include "sheet/test/SheetFixture.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <map>
#include <optional>
#include <sstream>
#include <string>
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
                const sheet::ChoiceMap map(row.key, env.printerModel, env.colourMode);
                if (map.Count() > 0)
                    SetOptionValue(&record,
                                   std::to_string(row.choice == sheet::ChoicePolicyT::RawIndex
                                                      ? map.Count() - 1
                                                      : map.ValueAt(map.Count() - 1)),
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
                SetOptionValue(&record, std::to_string(row.radioCount - 1), key);
                break;
            case BindingKindT::Slider:
                SetOptionValue(&record, std::to_string(row.maximum + row.fallback), key);
                break;
            case BindingKindT::IntEdit:
                SetOptionValue(&record, std::to_string(row.maximum), key);
                break;
            case BindingKindT::LengthEdit:
                SetOptionValue(&record, Mm(row.maximum), key);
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
                if (row.shownAs == BindingKindT::Text && !row.key.empty())
                    SetOptionValue(&record, testsupport::Cp932("テスト"), key);
                break;
            case BindingKindT::JobName:
                break;
        }
    }
    return record;
}

// A record where every row holds a value the page cannot show.
ddb::CPrintOption OddRecord(CPrintOptionPropPage& page) {
    ddb::CPrintOption record;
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
                SetOptionValue(&record, std::to_string(row.radioCount + 3), key);
                break;
            case BindingKindT::Slider:
                SetOptionValue(&record, std::to_string(row.maximum + row.fallback + 50), key);
                break;
            case BindingKindT::IntEdit:
                SetOptionValue(&record, std::to_string(row.maximum + 1), key);
                break;
            case BindingKindT::LengthEdit:
                SetOptionValue(&record, Mm(row.maximum + 1000), key);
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
                if (row.shownAs == BindingKindT::Text && !row.key.empty())
                    SetOptionValue(&record, longText, key);
                break;
            case BindingKindT::JobName:
                break;
        }
    }
    return record;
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

// The record, and for a multi-mode page the record with each colour mode that brings another of its panes
// (the panes the sheet's colour mode chooses; a page whose panes follow other options has the record alone).
std::vector<ddb::CPrintOption> PaneRecords(CPrintOptionPropPage& page, CPrintOptionPropSheet& sheet,
                                           int model, const ddb::CPrintOption& record) {
    std::vector<ddb::CPrintOption> records = {record};
    auto* multiMode = dynamic_cast<CPropMultiModePage*>(&page);
    if (multiMode == nullptr)
        return records;
    const int colourMode = sheet.m_ColourMode;
    sheet.m_ColourMode = sheet::RecordInt(record, "CL_CMODE");
    std::vector<int> panes = {multiMode->GetPaneIndex()};
    const sheet::ChoiceMap modes("CL_CMODE", model);
    for (int i = 0; i < modes.Count(); ++i) {
        sheet.m_ColourMode = modes.ValueAt(i);
        const int pane = multiMode->GetPaneIndex();
        if (std::find(panes.begin(), panes.end(), pane) != panes.end())
            continue;
        panes.push_back(pane);
        records.push_back(record);
        sheet::WriteRecordInt(records.back(), "CL_CMODE", modes.ValueAt(i));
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
            return row.shownAs == BindingKindT::Text ? std::string(row.key) : std::string();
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
        } else if (row.kind != BindingKindT::JobName && !row.key.empty()) {
            EXPECT_TRUE(known(row.key)) << "key " << row.key << " names no option";
        }
        for (std::string_view conflict : row.conflicts)
            if (!conflict.empty())
                EXPECT_TRUE(known(conflict)) << "conflict key " << conflict << " names no option";
    }
}

} // namespace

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
    // The page listed by the file (relisted, or over a sibling type's rows), else the file with the page
    // added from its binding table (the job and template pages, which only their own sheet sets' files list).
    SheetPages pages = ListPageUnderTest(subject, slot);
    InvariantSubject listed = subject;
    listed.pageInfoPath = pages.pageInfoPath;
    pages.pageInfoPath = PageInfoFor(listed, slot);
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
                                                 std::to_string(sheet::RecordInt(record, "CL_CMODE")),
                                             record);
                for (const auto& [name, record] : records) {
                    SCOPED_TRACE(name);
                    // (a) a visit that changes nothing
                    ASSERT_TRUE(run.Leave());
                    run.Load(record);
                    ASSERT_TRUE(run.Show());
                    EXPECT_TRUE(run.Leave());
                    EXPECT_TRUE(run.Show());
                    EXPECT_TRUE(run.Confirm());
                    // The values the page's rules force at OK are the one change a visit may bring.
                    ddb::CPrintOption kept = record;
                    page.ApplyForcedValues(kept);
                    EXPECT_TRUE(mode == SheetMode_BuildOpt ? SameBytesButFlags(run.Caller(), kept)
                                                           : SameBytes(run.Caller(), kept))
                        << "a visit changed the record";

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
