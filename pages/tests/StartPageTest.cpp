// The page the settings window opens on, over the printer's page-information file with every page the
// library registers: the file's first page, the settings overview (its tree made and shown with the window),
// and the layout page when a host names a layout page type. The page list selects the row of that page.
#include "../overview/PropSettingStates.h"
#include "pages/PageStore.h"
#include "sheet/test/SheetFixture.h"

#include "controls/PageListCtrl.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui::test;

constexpr int kModel = 15; // the settings entry's printer model

// The tab of the first page of a type the sheet shows; -1 when none.
int TabOfType(CPrintOptionPropSheet& sheet, int pageType) {
    const CPropertySheet& tabs = sheet;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        const auto* page = dynamic_cast<const CPrintOptionPropPage*>(tabs.GetPage(i));
        if (page != nullptr && page->GetPageType() == pageType)
            return i;
    }
    return -1;
}

TEST(StartPage, TheWindowOpensOnTheOverviewOrOnTheLayoutPageNamed) {
    pages::RegisterOptionPages();
    ScriptedServices services;
    struct Case {
        const char* name;
        int layoutPageType; // -1: none named
        int openedOn;       // the type of the page the window opens on
    };
    const Case cases[] = {
        {"no layout page type", -1, PageType_SettingStates},
        {"the booklet page", PageType_Booklet, PageType_Booklet},
        {"the layout page", PageType_Layout, PageType_Layout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ddb::CPrintOption record;
        SetDefaultSettings(record, kModel);
        ddb::CPrintOptionTemplate defaults;
        defaults.m_Record = record.m_Record;
        int models[1] = {kModel};
        sheettest::CTestPropSheet sheet(SheetMode_Printer, sheettest::PrinterPageInfoPath());
        sheet.SetOptionData(0, &record, &defaults, nullptr, 1, models, 0, nullptr, nullptr, 1, 0);
        if (c.layoutPageType != -1)
            sheet.SetLayoutPageType(c.layoutPageType);
        bool opened = false;
        const auto look = [&] {
            opened = true;
            const int tab = TabOfType(sheet, c.openedOn);
            ASSERT_GE(tab, 0) << "the window shows the page";
            EXPECT_EQ(sheet.GetActiveIndex(), tab);
            EXPECT_EQ(sheet.m_CurrentPage, tab);
            if (c.openedOn != PageType_SettingStates)
                return;
            EXPECT_EQ(tab, 0) << "the overview is the file's first page";
            EXPECT_EQ(ListView_GetNextItem(sheet.GetPageList()->m_hWnd, -1, LVNI_SELECTED), 0)
                << "the page list selects its row";
            auto* overview = dynamic_cast<CPropSettingStates*>(sheet.GetActivePage());
            ASSERT_NE(overview, nullptr);
            ASSERT_NE(overview->GetTree(), nullptr) << "the overview shows its tree";
            EXPECT_TRUE(overview->GetTree()->IsWindowVisible());
        };
        ModalScript script;
        script.Then([&](CWnd&) {
            look();
            sheet.PressButton(PSBTN_CANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_TRUE(opened) << "the window opened";
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
