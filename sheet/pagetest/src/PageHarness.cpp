/*
 * Builds and drives a modal property sheet for page tests. WritePageInfo turns page descriptions
 * into a page-information file through PageInfoEditor. The constructor registers each page factory
 * for its slot, writes that file under a fresh name and hands the sheet the record, defaults and
 * model. Run queues the steps on a modal script that runs them inside DoModal. The free helpers
 * find a page's controls by id through GetControl, then read them or act on them through the modal
 * driver.
 */
#include "sheet/pagetest/PageHarness.h"

#include "sheet/pagetest/PageInfoEditor.h"

#include "platform/ui/test/ModalDriver.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

namespace pagetest {

PageInfoItem Item(int controlId, std::string key, int visibility) {
    PageInfoItem item;
    item.ControlId = controlId;
    item.Caption = key;
    item.OptionKey = std::move(key);
    // Caption is copied before the key is moved out; IsOption is 1 only when a key is given.
    item.IsOption = item.OptionKey.empty() ? 0 : 1;
    item.Visibility = visibility;
    return item;
}

std::string WritePageInfo(const std::string& fileName, const std::vector<PageInfoPage>& pages) {
    PageInfoEditor file("");
    // Pages get orders 10, 20, 30… by their position in the list; PageRows uses this only when the
    // page's own Order is 0.
    int pageOrder = 10;
    for (const PageInfoPage& page : pages) {
        file.AddPage(page, pageOrder);
        pageOrder += 10;
    }
    return file.Write(fileName);
}

PageHarness::PageHarness(Options options) : m_Options(std::move(options)) {
    // m_Models is handed to the sheet as a model array whose count is 1.
    m_Models[0] = m_Options.model;
    for (auto& [pageType, factory] : m_Options.factories) {
        // A page type with no slot in this mode (negative slot) gets no registration, so its
        // factory is never used.
        const int slot = FindPageSlot(pageType, m_Options.mode);
        if (slot >= 0)
            m_Registrations.push_back(std::make_unique<ScopedPageRegistration>(slot, factory));
    }
    // The static counter gives every harness in the process its own file (pages1.txt,
    // pages2.txt…), so a later harness does not overwrite a file an earlier sheet still reads.
    static int files = 0;
    const std::string path = WritePageInfo("pages" + std::to_string(++files) + ".txt", m_Options.pages);
    m_Sheet = std::make_unique<sheettest::CTestPropSheet>(m_Options.mode, path);
    m_Sheet->SetOptionData(0, &m_Options.record, &m_Options.defaults, nullptr, 1, m_Models, 0, nullptr,
                           nullptr, m_Options.lengthUnit, 0);
    m_Sheet->m_CheckState = m_Options.checkState;
}

PageHarness::~PageHarness() {
    // The sheet, whose pages came from the registered factories, is released while those
    // registrations still exist.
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
    // The script is unfinished when the sheet closes before every step has run.
    EXPECT_TRUE(script.Finished()) << "steps left: the sheet ended early";
    return result;
}

bool PageHarness::ShowPage(int pageType) {
    CPropertyPage* page = m_Sheet->GetPageObject(pageType);
    const int index = m_Sheet->GetPageIndex(page);
    // True only when the page is in the sheet, activation succeeds and the page really became
    // active.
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
    // CB_GETCURSEL gives CB_ERR (-1) when the combo has no selection.
    return static_cast<int>(::SendMessageA(ControlOf(page, controlId), CB_GETCURSEL, 0, 0));
}

int CheckState(CPrintOptionPropPage* page, int controlId) {
    return static_cast<int>(::SendMessageA(ControlOf(page, controlId), BM_GETCHECK, 0, 0));
}

void SelectCombo(CPrintOptionPropPage* page, int controlId, int index) {
    HWND control = ControlOf(page, controlId);
    // ASSERT_NE returns from this void helper when the control is missing, reporting its id.
    ASSERT_NE(control, nullptr) << controlId;
    // The driver addresses a control by its parent window and id, so the parent is taken from the
    // control itself.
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
