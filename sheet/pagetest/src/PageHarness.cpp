#include "sheet/pagetest/PageHarness.h"

#include "platform/ui/test/ModalDriver.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <array>

namespace pagetest {

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

std::string JoinConditions(const PageInfoItem& item) {
    std::string text;
    for (const std::string& condition : item.Conditions) {
        if (condition.empty())
            break;
        text += (text.empty() ? "" : ";;") + condition;
    }
    return text;
}

} // namespace

PageInfoItem Item(int controlId, std::string key, int visibility) {
    PageInfoItem item;
    item.ControlId = controlId;
    item.Caption = key;
    item.OptionKey = std::move(key);
    item.IsOption = item.OptionKey.empty() ? 0 : 1;
    item.Visibility = visibility;
    return item;
}

std::string WritePageInfo(const std::string& fileName, const std::vector<PageInfoPage>& pages) {
    std::string text;
    int pageOrder = 10;
    for (const PageInfoPage& page : pages) {
        int itemOrder = 1;
        for (const PageInfoItem& item : page.Items) {
            std::array<std::string, PageInfoCellCount> cells;
            cells[0] = "x";
            cells[1] = page.Name;
            cells[2] = Number(page.PageType);
            cells[3] = Number(page.ExtraValue);
            cells[4] = page.CaptionPath;
            cells[5] = Number(page.Order != 0 ? page.Order : pageOrder);
            cells[6] = Number(itemOrder++);
            cells[7] = Number(item.ControlId);
            cells[8] = item.Caption;
            cells[9] = Number(item.ApplyCaption);
            cells[10] = item.GroupCaption;
            cells[12] = Number(item.ControlKind);
            cells[13] = Number(item.Placement);
            cells[14] = Number(item.PlaceLeft);
            cells[15] = Number(item.PlaceTop);
            cells[16] = Number(item.PlaceRight);
            cells[17] = Number(item.PlaceBottom);
            cells[19] = Number(item.Visibility);
            cells[20] = item.DisableStates;
            cells[21] = item.OptionKey;
            cells[22] = Number(item.IsOption);
            cells[23] = item.ColorModes;
            cells[24] = Number(item.LumpCheckRef);
            cells[25] = Number(item.TemplateCheckRef);
            cells[26] = Number(item.CommonCheckRef);
            cells[27] = Number(item.ImpositionLock);
            cells[28] = Number(item.ExtraValue);
            cells[29] = JoinConditions(item);
            cells[30] = item.DependencyRule;
            cells[31] = item.DependentPages;
            cells[32] = item.PrinterModels;
            for (std::size_t i = 0; i < cells.size(); ++i)
                text += (i > 0 ? "\t" : "") + cells[i];
            text += "\r\n";
        }
        pageOrder += 10;
    }
    const std::string path = testsupport::TestTempDir() + "\\" + fileName;
    testsupport::WriteAll(path, text);
    return path;
}

PageHarness::PageHarness(Options options) : m_Options(std::move(options)) {
    m_Models[0] = m_Options.model;
    for (auto& [pageType, factory] : m_Options.factories) {
        const int slot = FindPageSlot(pageType, m_Options.mode);
        if (slot >= 0)
            m_Registrations.push_back(std::make_unique<ScopedPageRegistration>(slot, factory));
    }
    static int files = 0;
    const std::string path = WritePageInfo("pages" + Number(++files) + ".txt", m_Options.pages);
    m_Sheet = std::make_unique<sheettest::CTestPropSheet>(m_Options.mode, path);
    m_Sheet->SetOptionData(0, &m_Options.record, &m_Options.defaults, nullptr, 1, m_Models, 0, nullptr,
                           nullptr, m_Options.lengthUnit, 0);
    m_Sheet->m_CheckState = m_Options.checkState;
}

PageHarness::~PageHarness() {
    m_Sheet.reset();
    m_Registrations.clear();
}

INT_PTR PageHarness::Run(std::vector<Step> steps) {
    platform::ui::test::ModalScript script;
    for (Step& step : steps)
        script.Then([this, step = std::move(step)](CWnd&) {
            step(*m_Sheet);
            // A step that made no message would leave the modal loop waiting: wake it for the next step.
            if (m_Sheet->m_hWnd != nullptr)
                m_Sheet->PostMessage(WM_NULL);
        });
    const INT_PTR result = m_Sheet->DoModal();
    EXPECT_TRUE(script.Finished()) << "steps left: the sheet ended early";
    return result;
}

bool PageHarness::ShowPage(int pageType) {
    CPropertyPage* page = m_Sheet->GetPageObject(pageType);
    const int index = m_Sheet->GetPageIndex(page);
    return index >= 0 && m_Sheet->SetActivePage(index) && m_Sheet->GetActivePage() == page;
}

PageHarness::Step PageHarness::PressOk() {
    return [](sheettest::CTestPropSheet& sheet) { sheet.PressButton(PSBTN_OK); };
}

PageHarness::Step PageHarness::PressCancel() {
    return [](sheettest::CTestPropSheet& sheet) { sheet.PressButton(PSBTN_CANCEL); };
}

HWND ControlOf(CPrintOptionPropPage* page, int controlId) {
    CWnd* control = page != nullptr ? page->GetControl(controlId) : nullptr;
    return control != nullptr ? control->m_hWnd : nullptr;
}

bool IsShown(CPrintOptionPropPage* page, int controlId) {
    HWND control = ControlOf(page, controlId);
    return control != nullptr && (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool IsEnabled(CPrintOptionPropPage* page, int controlId) {
    HWND control = ControlOf(page, controlId);
    return control != nullptr && ::IsWindowEnabled(control);
}

int ComboIndex(CPrintOptionPropPage* page, int controlId) {
    return static_cast<int>(::SendMessageA(ControlOf(page, controlId), CB_GETCURSEL, 0, 0));
}

int CheckState(CPrintOptionPropPage* page, int controlId) {
    return static_cast<int>(::SendMessageA(ControlOf(page, controlId), BM_GETCHECK, 0, 0));
}

void SelectCombo(CPrintOptionPropPage* page, int controlId, int index) {
    HWND control = ControlOf(page, controlId);
    ASSERT_NE(control, nullptr) << controlId;
    platform::ui::test::SelectComboIndex(::GetParent(control), controlId, index);
}

void Click(CPrintOptionPropPage* page, int controlId) {
    HWND control = ControlOf(page, controlId);
    ASSERT_NE(control, nullptr) << controlId;
    platform::ui::test::ClickButton(::GetParent(control), controlId);
}

void TypeText(CPrintOptionPropPage* page, int controlId, const std::string& text) {
    HWND control = ControlOf(page, controlId);
    ASSERT_NE(control, nullptr) << controlId;
    platform::ui::test::SetEditText(::GetParent(control), controlId, text);
}

} // namespace pagetest
