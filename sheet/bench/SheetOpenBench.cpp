// Speed of the settings sheet against a bare system property sheet (windows build, run under Wine):
//   open: the sheet object made (page-information store read, page objects made and added) and its window
//         created until the first page is shown, against PropertySheet with as many empty pages;
//   switch: one page switch (through the sheet, against PSM_SETCURSEL).
// Both sheets show the same in-memory page template. Prints the median of each over the runs and the ratio
// (target: within 2x of the bare sheet).
//
//   sheet_bench PAGEINFO [RUNS]
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropSheet.h"

#include "platform/ui/Resources.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Builds one dialog template, an edit and a check box, once; every bench page and every bare page
// show these same bytes, so both sheets lay out identical content.
std::vector<std::byte> PageTemplate() {
    platform::ui::DialogTemplateBuilder builder(
        DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CAPTION, 0, 0, 280, 200, {},
        "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", 9);
    builder.Add("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 10, 120, 14, 1001);
    builder.Add("BUTTON", "Check", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 32, 120, 12,
                1002);
    return builder.Build();
}

class CBenchPage : public CPropertyPage {
public:
    explicit CBenchPage(const std::vector<std::byte>& bytes) : CPropertyPage(0) {
        SetTemplateIndirect(bytes);
    }
};

class CBenchSheet : public CPrintOptionPropSheet {
public:
    explicit CBenchSheet(const std::string& pageInfo)
        : CPrintOptionPropSheet(SheetMode_Printer, pageInfo, nullptr) {}
};

// Drains the thread's message queue so creation, activation and paint messages are handled before
// the next timestamp; without it the measured span would end before the sheet is actually shown.
void Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes a copy so the caller's samples keep their order. For an even count it picks the upper of
// the two middle values (4 samples give index 2). The vector must not be empty, which main's
// minimum of one counted run ensures.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Returning FALSE leaves every message to the default page handling, so the bare pages do no work
// of their own.
INT_PTR CALLBACK EmptyPageProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

struct Times {
    double open;
    double change;
};

// The clock starts before the sheet object is built, so the open time covers reading the
// page-information store and making the pages as well as creating the window. The switch goes to
// the middle page, for example page 4 of 9. The page count is passed out so the bare sheet gets as
// many pages.
Times RunSheet(const std::string& pageInfo, int* pageCount) {
    const auto start = Clock::now();
    CBenchSheet sheet(pageInfo);
    sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_CONTEXTHELP);
    Pump();
    const auto opened = Clock::now();
    sheet.SelectPage(sheet.GetPageCount() / 2);
    Pump();
    const auto changed = Clock::now();
    *pageCount = sheet.GetPageCount();
    sheet.DestroyWindow();
    Pump();
    return {Ms(opened - start), Ms(changed - opened)};
}

Times RunBare(int pageCount, const std::vector<std::byte>& bytes) {
    const auto start = Clock::now();
    // Filling the page array sits inside the timed span, as making the page objects does in the
    // sheet run.
    std::vector<PROPSHEETPAGEA> pages(static_cast<std::size_t>(pageCount));
    for (PROPSHEETPAGEA& page : pages) {
        page.dwSize = sizeof(page);
        page.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
        page.pResource = reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data());
        page.pfnDlgProc = &EmptyPageProc;
        page.pszTitle = "Page";
    }
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof(header);
    // PSH_MODELESS makes PropertySheetA return the sheet window at once instead of running its own
    // loop, so timing and pumping stay in this function.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_NOAPPLYNOW;
    header.pszCaption = "Bare";
    header.nPages = static_cast<UINT>(pageCount);
    header.ppsp = pages.data();
    const HWND sheet = reinterpret_cast<HWND>(::PropertySheetA(&header));
    Pump();
    const auto opened = Clock::now();
    ::SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(pageCount / 2), 0);
    Pump();
    const auto changed = Clock::now();
    ::DestroyWindow(sheet);
    Pump();
    return {Ms(opened - start), Ms(changed - opened)};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sheet_bench PAGEINFO [RUNS]\n");
        return 2;
    }
    const std::string pageInfo = argv[1];
    // A count below 1, or one that does not parse, becomes 1, so each median has at least one
    // sample; without the argument, 15 runs are made.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const std::vector<std::byte> bytes = PageTemplate();
    for (std::size_t slot = 0; slot < kPageSlots.size(); ++slot) {
        // The factory captures bytes by reference, and bytes lives until main returns, so every
        // page made during the runs reads a live template.
        RegisterPageFactory(static_cast<int>(slot),
                            [&bytes](const PageSlot&) -> std::unique_ptr<CPropertyPage> {
                                return std::make_unique<CBenchPage>(bytes);
                            });
    }
    platform::ui::EnsureCommonControls();
    std::vector<double> sheetOpen, sheetChange, bareOpen, bareChange;
    int pageCount = 0;
    for (int i = 0; i < runs + 1; ++i) { // the first run warms caches and is not counted
        const Times sheet = RunSheet(pageInfo, &pageCount);
        // The bare run gets the page count the sheet run has just reported, so both sheets have
        // the same number of pages.
        const Times bare = RunBare(pageCount, bytes);
        if (i == 0) {
            continue;
        }
        sheetOpen.push_back(sheet.open);
        sheetChange.push_back(sheet.change);
        bareOpen.push_back(bare.open);
        bareChange.push_back(bare.change);
    }
    const double so = Median(sheetOpen), sc = Median(sheetChange), bo = Median(bareOpen),
                 bc = Median(bareChange);
    std::printf("pages %d, runs %d (medians)\n", pageCount, runs);
    std::printf("open:   sheet %8.2f ms   bare %8.2f ms   ratio %.2f\n", so, bo, so / bo);
    std::printf("switch: sheet %8.2f ms   bare %8.2f ms   ratio %.2f\n", sc, bc, sc / bc);
    // Exits 0 only when both medians stay within twice the bare sheet's; for example, opens of 30
    // ms against 12 ms give a ratio of 2.5 and exit 1.
    return (so <= 2 * bo && sc <= 2 * bc) ? 0 : 1;
}
