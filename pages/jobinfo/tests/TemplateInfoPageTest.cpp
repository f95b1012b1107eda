// The template information page in the template sheet modes, on real controls under Wine: the working
// template's name shown (read only) and its comment edited; the comment reaches the template only through
// the page's own store, never through a store into a scratch copy.
#include "../PropInfoTemp.h"
#include "sheet/pagetest/PageSheet.h"

#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/pagetest/PageHarness.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// The template sheet's page information: the template information page before a stand-in page.
std::string TemplatePageInfo() {
    PageInfoPage info;
    info.Name = "Info";
    info.PageType = PageType_InfoTemp;
    info.CaptionPath = "Info";
    info.Items = {Item(IDC_TEMPLATE_NAME, ""), Item(IDC_TEMPLATE_COMMENT, "")};
    return WritePageInfo("templateinfo.txt", {StandInPage(), info});
}

// Leaves the page for the other page of the sheet (the template sheet may place the information page first).
bool Leave(PageSheet<CPropInfoTemp>& sheet) {
    sheet.Sheet().SelectPage(sheet.PagePosition() == 0 ? 1 : 0);
    return sheet.Sheet().GetActivePage() != &sheet.GetPage();
}

class TemplateInfoPage : public ::testing::TestWithParam<SheetModeT> {
protected:
    ScriptedServices services;
};

TEST_P(TemplateInfoPage, ShowsTheNameAndEditsTheComment) {
    const std::string name31 = std::string(29, 'n') + testsupport::Cp932("名"); // 31 bytes
    const std::string comment255(255, 'c');
    PageSheet<CPropInfoTemp> sheet(GetParam(), PageType_InfoTemp, ddb::CPrintOption{}, 13,
                                   TemplatePageInfo());
    ddb::PrintOptionTemplateHead& head = sheet.Sheet().m_WorkingTemplate.m_Head;
    head.m_TemplateName.AssignBytes(name31);
    head.m_HeadText.AssignBytes("first");
    sheet.Run([&](CPropInfoTemp& page, HWND window) {
        EXPECT_EQ(Text(window, IDC_TEMPLATE_NAME), name31) << "a name of 31 bytes shows whole";
        EXPECT_NE(::GetWindowLongA(::GetDlgItem(window, IDC_TEMPLATE_NAME), GWL_STYLE) & ES_READONLY, 0);
        EXPECT_EQ(Text(window, IDC_TEMPLATE_COMMENT), "first");

        // A store into a scratch copy (a rule check) leaves the template alone.
        SetEditText(window, IDC_TEMPLATE_COMMENT, "second");
        ddb::CPrintOption scratch;
        page.CopyToScratchRecord(&scratch);
        EXPECT_EQ(head.m_HeadText.View(), "first");

        // Leaving the page stores the comment (and never the name).
        ::SetDlgItemTextA(window, IDC_TEMPLATE_NAME, "other");
        ASSERT_TRUE(Leave(sheet));
        EXPECT_EQ(head.m_HeadText.View(), "second");
        EXPECT_EQ(head.m_TemplateName.View(), name31);

        // A comment of 255 bytes is stored whole; one of 256 is cut to 255; an empty one is stored empty.
        ASSERT_TRUE(sheet.ShowPage());
        ::SetDlgItemTextA(window, IDC_TEMPLATE_COMMENT, comment255.c_str());
        ASSERT_TRUE(Leave(sheet));
        EXPECT_EQ(head.m_HeadText.View(), comment255);
        ASSERT_TRUE(sheet.ShowPage());
        ::SetDlgItemTextA(window, IDC_TEMPLATE_COMMENT, (comment255 + "d").c_str());
        ASSERT_TRUE(Leave(sheet));
        EXPECT_EQ(head.m_HeadText.View(), comment255);
        ASSERT_TRUE(sheet.ShowPage());
        SetEditText(window, IDC_TEMPLATE_COMMENT, "");
        ASSERT_TRUE(Leave(sheet));
        EXPECT_EQ(head.m_HeadText.View(), "");
        ASSERT_TRUE(sheet.ShowPage());
    });
    EXPECT_TRUE(services.messageBoxes.empty());
}

// A comment cut at the limit never keeps half of a double-byte character.
TEST_P(TemplateInfoPage, CommentCutAtACharacterBoundary) {
    PageSheet<CPropInfoTemp> sheet(GetParam(), PageType_InfoTemp, ddb::CPrintOption{}, 13,
                                   TemplatePageInfo());
    ddb::PrintOptionTemplateHead& head = sheet.Sheet().m_WorkingTemplate.m_Head;
    sheet.Run([&](CPropInfoTemp&, HWND window) {
        ::SetDlgItemTextA(window, IDC_TEMPLATE_COMMENT,
                          (std::string(254, 'c') + testsupport::Cp932("字")).c_str());
        ASSERT_TRUE(Leave(sheet));
        EXPECT_EQ(head.m_HeadText.View(), std::string(254, 'c'));
        ASSERT_TRUE(sheet.ShowPage());
    });
}

INSTANTIATE_TEST_SUITE_P(TemplateModes, TemplateInfoPage,
                         ::testing::Values(SheetMode_TempEdit, SheetMode_OneBitTemp));

} // namespace
