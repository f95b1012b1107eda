#include "sheet/test/SheetFixture.h"

#include "controls/PageListCtrl.h"
#include "platform/ui/Resources.h"
#include "testsupport/TestData.h"

#include <algorithm>
#include <array>

namespace sheettest {

namespace {

// Built anew for each page. Sizes are dialog units: a 260 by 180 page with the edit at the top
// left and the check box below it.
std::vector<std::byte> TestPageTemplate() {
    // The Japanese dialog font of the library's templates ("ＭＳ Ｐゴシック"), so that pictures show
    // Japanese.
    platform::ui::DialogTemplateBuilder builder(
        DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CAPTION, 0, 0, 260, 180, {},
        "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", 9);
    builder.Add("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 120, 14,
                IDC_TESTPAGE_EDIT);
    builder.Add("BUTTON", "Check", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 32, 120, 12,
                IDC_TESTPAGE_CHECK);
    return builder.Build();
}

// Inclusive range of eleven ids; the test page answers every message in it itself, so none reaches
// CPropertyPage.
bool IsSheetMessage(UINT message) {
    return message >= 0x432 && message <= 0x43C;
}

} // namespace

CTestSheetPage::CTestSheetPage(const PageSlot& slot)
    : CPropertyPage(0), m_PageType(slot.pageType), m_ClassName(slot.className) {
    // The base gets id 0; the page's dialog comes from this template instead.
    SetTemplateIndirect(TestPageTemplate());
}

BOOL CTestSheetPage::OnSetActive() {
    ++m_SetActiveCalls;
    return CPropertyPage::OnSetActive();
}

BOOL CTestSheetPage::OnKillActive() {
    ++m_KillActiveCalls;
    // The call is counted even when refused, so a test can tell that the sheet tried to leave the
    // page.
    if (m_RefuseLeave) {
        return FALSE;
    }
    return CPropertyPage::OnKillActive();
}

bool CTestSheetPage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (IsSheetMessage(message)) {
        m_Messages.push_back(message);
        if (message == UM_FOCUSOPTION) {
            m_FocusIds.push_back(wParam);
        }
        *result = message == UM_COMMITPAGE ? m_CommitAnswer : 0;
        return true;
    }
    return CPropertyPage::OnWndMsg(message, wParam, lParam, result);
}

std::string WritePageInfoFile(const std::string& fileName, const std::vector<TestPageRow>& pages) {
    std::string text;
    // Pages take order 10, 20, 30… and items within a page take order 1, 2… For example, the
    // single item of the second page is written with order 20 and item order 1.
    int order = 10;
    for (const TestPageRow& page : pages) {
        std::vector<std::tuple<int, std::string, std::string>> items = page.items;
        if (items.empty()) {
            // The default control id is 16500 plus the page type, e.g. page type 3 gives 16503.
            // Its empty key makes cell 22 "0".
            items.emplace_back(16500 + page.pageType, "item", "");
        }
        int itemOrder = 1;
        for (const auto& [controlId, caption, key] : items) {
            // Each item is one line of 33 tab-separated cells ending in CRLF; unset cells stay
            // empty.
            std::array<std::string, 33> cells;
            cells[0] = "x";
            cells[1] = page.name;
            cells[2] = std::to_string(page.pageType);
            cells[4] = page.captionPath;
            cells[5] = std::to_string(order);
            cells[6] = std::to_string(itemOrder++);
            cells[7] = std::to_string(controlId);
            cells[8] = caption;
            cells[19] = "1";
            cells[21] = key;
            cells[22] = key.empty() ? "0" : "1";
            for (std::size_t i = 0; i < cells.size(); ++i) {
                text += (i > 0 ? "\t" : "") + cells[i];
            }
            text += "\r\n";
        }
        order += 10;
    }
    const std::string path = testsupport::TestTempDir() + "\\" + fileName;
    testsupport::WriteAll(path, text);
    return path;
}

namespace {

// A private copy of data/pageinfo/<name>: the store reads its file unshared, so test programs running side by
// side must not read one file. The data file itself may be held by another program for a moment; ReadAll
// waits for it.
std::string CopyPageInfoFile(const std::string& name) {
    const std::string path = testsupport::TestTempDir() + "\\" + name;
    testsupport::WriteAll(path, testsupport::ReadAll(testsupport::TestDataPath("pageinfo/" + name)));
    return path;
}

} // namespace

std::string PrinterPageInfoPath() {
    // The function-local static copies the file once per program, so every later call answers the
    // same path.
    static const std::string copy = CopyPageInfoFile("POptUI_PageInfo_Printer");
    return copy;
}

std::string EnglishPrinterPageInfoPath() {
    static const std::string copy = CopyPageInfoFile("POptUI_PageInfo_PrinterENU");
    return copy;
}

TestPagesRegistered::TestPagesRegistered() {
    for (std::size_t slot = 0; slot < kPageSlots.size(); ++slot) {
        m_Registrations.push_back(std::make_unique<ScopedPageRegistration>(
            static_cast<int>(slot), [](const PageSlot& s) -> std::unique_ptr<CPropertyPage> {
                return std::make_unique<CTestSheetPage>(s);
            }));
    }
}

bool PressWithCtrl(CPrintOptionPropSheet& sheet, WPARAM key, bool shift, KeyPath path) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // 0x80 is the high bit that marks a key as down in the keyboard-state array.
    keys[VK_CONTROL] = 0x80;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(keys);
    // The key goes to the page list's window when the sheet has one, otherwise to the sheet's own
    // window.
    MSG msg{sheet.GetPageList() != nullptr ? sheet.GetPageList()->m_hWnd : sheet.m_hWnd,
            WM_KEYDOWN,
            key,
            0,
            0,
            {}};
    const bool taken = path == KeyPath::SystemSheet
                           ? sheet.SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(&msg)) != 0
                           : sheet.PreTranslateMessage(&msg);
    // Ctrl and Shift are cleared to up, not restored to their earlier state.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    return taken;
}

SheetFixture::SheetFixture(Options options) {
    for (std::size_t slot = 0; slot < kPageSlots.size(); ++slot) {
        // An empty list keeps every slot; otherwise a slot is kept only if its page type is
        // listed.
        if (!options.pageTypes.empty() && std::find(options.pageTypes.begin(), options.pageTypes.end(),
                                                    kPageSlots[slot].pageType) == options.pageTypes.end()) {
            continue;
        }
        m_Registrations.push_back(std::make_unique<ScopedPageRegistration>(
            static_cast<int>(slot), [](const PageSlot& s) -> std::unique_ptr<CPropertyPage> {
                return std::make_unique<CTestSheetPage>(s);
            }));
    }
    const std::string name = options.pageInfoName.empty() ? PrinterPageInfoPath() : options.pageInfoName;
    m_Sheet = std::make_unique<CTestPropSheet>(options.mode, name, options.parent);
}

SheetFixture::~SheetFixture() {
    // The sheet goes first, while the factories that made its pages are still registered.
    m_Sheet.reset();
    m_Registrations.clear();
}

CTestSheetPage* SheetFixture::Page(int pageType) const {
    // Null when the sheet has no page of that type or its page is not a CTestSheetPage.
    return dynamic_cast<CTestSheetPage*>(m_Sheet->GetPageObject(pageType));
}

} // namespace sheettest
