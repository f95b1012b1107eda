// Speed of the settings window against a bare system property sheet (windows build, run under Wine; not a
// test). The settings window is what the library's settings entry shows (ShowSettingsWindow over the
// page-information file, the option pages the library registers, a record with the factory defaults of model
// type 15); the bare sheet is PropertySheet with as many empty pages, modeless.
//   open:   from the call until the window is shown and its message queue is empty (settings window: the
//           page-information store read, the page objects made, the window and its first page created);
//   switch: the first switch to each further page, until the queue is empty again (settings window: through
//           the sheet, as the page list does; bare sheet: PSM_SETCURSEL).
// Each run opens both once and visits every page in order; the first run warms the caches and is not counted.
// Prints the medians over the runs, per page and for opening, with the ratios to the bare sheet (goal:
// opening within 2x). Wall-clock times: run it on an otherwise quiet machine and read the ratios, which are
// measured side by side.
//
//   settings_window_bench PAGEINFO [RUNS]
#include "settingsui/PrintOptionSetting.h"

#include "optionmodel/Defaults.h"
#include "pages/PageStore.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// One opening and the first switch to each page after the first, in milliseconds.
struct Run {
    double open = 0;
    std::vector<double> switches; // [i]: the switch to page i + 1
};

// The class name of each page of the window, in page order.
std::vector<std::string> g_PageNames;

Run RunSettingsWindow(const std::string& pageInfo) {
    ddb::CPrintOption current, defaults;
    SetDefaultSettings(current, 15);
    SetDefaultSettings(defaults, 15);
    char profile[260] = {};
    Run run;
    int next = 0; // the page the next idle moment switches to
    Clock::time_point mark;
    // Each idle moment of the window's modal loop ends one step (its queue is empty: the page is created,
    // shown and painted) and starts the next.
    const platform::ui::ScopedModalIdleHook idle([&](CWnd& modal) {
        const Clock::time_point now = Clock::now();
        auto& sheet = dynamic_cast<CPrintOptionPropSheet&>(modal);
        if (next == 0) {
            run.open = Ms(now - mark);
            g_PageNames.clear();
            const CPropertySheet& tabs = sheet; // pages by position (the option sheet's GetPage takes a type)
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                const auto* page = dynamic_cast<const CPrintOptionPropPage*>(tabs.GetPage(i));
                const int slot = page != nullptr ? FindPageSlot(page->GetPageType(), sheet.m_SheetMode) : -1;
                g_PageNames.emplace_back(slot >= 0 ? kPageSlots[static_cast<std::size_t>(slot)].className
                                                   : "?");
            }
        } else {
            run.switches.push_back(Ms(now - mark));
        }
        if (++next >= sheet.GetPageCount()) {
            sheet.PressButton(PSBTN_CANCEL);
            return;
        }
        mark = Clock::now();
        sheet.SelectPage(next);
        ::PostMessageA(sheet.m_hWnd, WM_NULL, 0, 0); // a switch that leaves no message still ends its step
    });
    mark = Clock::now();
    ShowSettingsWindow(pageInfo, &current, &defaults, profile, "", "", nullptr);
    return run;
}

INT_PTR CALLBACK EmptyPageProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// An empty page template in the dialog font of the option pages.
std::vector<std::byte> EmptyPageTemplate() {
    platform::ui::DialogTemplateBuilder builder(
        DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CAPTION, 0, 0, 280, 200, {},
        "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", 9);
    return builder.Build();
}

Run RunBareSheet(int pageCount, const std::vector<std::byte>& bytes) {
    Run run;
    const Clock::time_point start = Clock::now();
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
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_NOAPPLYNOW;
    header.pszCaption = "Bare";
    header.nPages = static_cast<UINT>(pageCount);
    header.ppsp = pages.data();
    const HWND sheet = reinterpret_cast<HWND>(::PropertySheetA(&header));
    ::ShowWindow(sheet, SW_SHOWNORMAL);
    ::UpdateWindow(sheet);
    Pump();
    run.open = Ms(Clock::now() - start);
    for (int i = 1; i < pageCount; ++i) {
        const Clock::time_point mark = Clock::now();
        ::SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(i), 0);
        Pump();
        run.switches.push_back(Ms(Clock::now() - mark));
    }
    ::DestroyWindow(sheet);
    Pump();
    return run;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings_window_bench PAGEINFO [RUNS]\n");
        return 2;
    }
    const std::string pageInfo = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    pages::RegisterOptionPages();
    platform::ui::EnsureCommonControls();
    const std::vector<std::byte> bytes = EmptyPageTemplate();

    std::vector<Run> window, bare;
    for (int i = 0; i < runs + 1; ++i) {
        Run shown = RunSettingsWindow(pageInfo);
        if (shown.switches.empty() && g_PageNames.empty()) {
            std::fprintf(stderr, "settings_window_bench: the window did not open over %s\n",
                         pageInfo.c_str());
            return 1;
        }
        Run plain = RunBareSheet(static_cast<int>(g_PageNames.size()), bytes);
        if (i == 0)
            continue;
        window.push_back(std::move(shown));
        bare.push_back(std::move(plain));
    }

    const auto medianOf = [](const std::vector<Run>& all, auto pick) {
        std::vector<double> values;
        for (const Run& r : all)
            values.push_back(pick(r));
        return Median(values);
    };
    const double windowOpen = medianOf(window, [](const Run& r) { return r.open; });
    const double bareOpen = medianOf(bare, [](const Run& r) { return r.open; });
    std::printf("pages %zu, runs %d (medians, ms)\n", g_PageNames.size(), runs);
    std::printf("%-34s %9s %9s %7s\n", "", "window", "bare", "ratio");
    std::printf("%-34s %9.2f %9.2f %7.2f\n", "open", windowOpen, bareOpen, windowOpen / bareOpen);
    double slowest = -1, slowestRatio = 0;
    std::string slowestName;
    for (std::size_t page = 1; page < g_PageNames.size(); ++page) {
        const double w = medianOf(window, [page](const Run& r) { return r.switches[page - 1]; });
        const double b = medianOf(bare, [page](const Run& r) { return r.switches[page - 1]; });
        const std::string name = "switch to " + std::to_string(page) + " " + g_PageNames[page];
        std::printf("%-34s %9.2f %9.2f %7.2f\n", name.c_str(), w, b, w / b);
        if (w > slowest) {
            slowest = w;
            slowestRatio = w / b;
            slowestName = name;
        }
    }
    if (slowest >= 0)
        std::printf("slowest: %s, %.2f ms, ratio %.2f\n", slowestName.c_str(), slowest, slowestRatio);
    return windowOpen <= 2 * bareOpen ? 0 : 1;
}
