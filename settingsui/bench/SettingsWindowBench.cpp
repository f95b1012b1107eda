// Speed and memory of the settings window against two bare system property sheets (windows build, run under
// Wine; not a test). The settings window is what the library's settings entry shows (ShowSettingsWindow over
// the page-information file, the option pages the library registers, a record with the factory defaults of
// model type 15). The bare sheets are PropertySheet, modeless, with as many pages and no page code:
//   templates: each page is the dialog template of the window's page at the same place (for a page with
//              panes, its first pane's template): the controls' own cost;
//   empty:     each page is one empty template in the option pages' dialog font.
// All three open on the page the window opens on and then switch to every other page once, in the same
// order (down the list from the start page, then the pages above it):
//   open:   from the call until the window is shown and its message queue is empty (settings window: the
//           page-information store read, the page objects made, the window and its first page created);
//   switch: the first switch to a page, until the queue is empty again (settings window: through the sheet,
//           as the page list does; bare sheets: PSM_SETCURSEL).
// Each run opens the three once and visits every page; the first run warms the caches and is not counted.
// Prints the medians over the runs, per page and for opening, with the window's ratios to both sheets, and
// ends with the two goal lines: "open ratio R" (the window's opening over the template sheet's) and
// "slowest switch CLASS ratio R" (the largest ratio of a first switch over the same template's). Then the
// memory: the growth of the process's private bytes from before opening until every page was visited, each
// sheet in a fresh process of this program (one process per sheet, so no sheet reuses the heap another one
// freed). Wall-clock times: pin the run to cores no other work uses and read the ratios, which are measured
// side by side.
//
// In a build with MORVEK_SPANS (winbench) it also prints where the time of opening and of the slowest
// switches goes: every time span the window's code counts (platform/Spans.h), its mean time per run and how
// often it ran.
//
//   settings_window_bench PAGEINFO [RUNS]
//   settings_window_bench --memory window|templates|empty PAGEINFO START SLOTS   (one memory measurement; the
//                                                                                  exit code is the growth in
//                                                                                  KB)
#include "settingsui/PrintOptionSetting.h"

#include "optionmodel/Defaults.h"
#include "pages/PageStore.h"
#include "platform/Spans.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/PropMultiModePage.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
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

// The process's private bytes: its committed private memory, summed over the address space (what Windows
// reports as private bytes; Wine's process counters leave that figure empty).
std::size_t PrivateBytes() {
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr;
         ::VirtualQuery(at, &region, sizeof(region)) == sizeof(region) && region.RegionSize != 0;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
    }
    return total;
}

// The bytes the process's heaps hand out now (their busy blocks): unlike the private bytes, this leaves out
// what a heap keeps committed after it was freed, so what the sheets use can be told from what a heap holds
// from earlier work in the process (a bare sheet reuses the heap its page objects freed).
std::size_t HeapBytesInUse() {
    std::vector<HANDLE> heaps(64);
    DWORD count = ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    if (count > heaps.size()) {
        heaps.resize(count);
        count = ::GetProcessHeaps(count, heaps.data());
    }
    std::size_t total = 0;
    for (DWORD i = 0; i < count && i < heaps.size(); ++i) {
        if (!::HeapLock(heaps[i]))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heaps[i], &entry))
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
                total += entry.cbData;
        ::HeapUnlock(heaps[i]);
    }
    return total;
}

// The memory after one step of a memory measurement (opening, or the switch to a page).
struct MemoryMark {
    int page = -1; // -1 opening
    std::size_t privateBytes = 0;
    std::size_t heapBytes = 0;
};
// Set by a memory measurement: every step adds its mark (room reserved, so the marks allocate nothing).
std::vector<MemoryMark>* g_MemoryMarks = nullptr;
void AddMemoryMark(int page) {
    if (g_MemoryMarks != nullptr && g_MemoryMarks->size() < g_MemoryMarks->capacity())
        g_MemoryMarks->push_back({page, PrivateBytes(), HeapBytesInUse()});
}

// What the window's pages are: filled by the first opening of the window.
struct PagePlan {
    std::vector<std::string> names;                // class name of each page, in page order
    std::vector<int> slots;                        // registry slot of each page
    std::vector<std::vector<std::byte>> templates; // the template the bare template sheet shows for it
    int start = 0;                                 // the page the window opens on
    // The pages in visiting order: down from the start page, then the pages above it.
    std::vector<int> Order() const {
        std::vector<int> order;
        for (int i = start + 1; i < static_cast<int>(names.size()); ++i)
            order.push_back(i);
        for (int i = 0; i < start; ++i)
            order.push_back(i);
        return order;
    }
};

// The template a page's window is made from; for a page with panes, its first pane's.
std::vector<std::byte> PageTemplate(const CPropertyPage& page) {
    const auto* panes = dynamic_cast<const CPropMultiModePage*>(&page);
    if (panes != nullptr && panes->IsSingleTemplate() == 0 && panes->GetPaneCount() > 0)
        return platform::ui::LoadDialogTemplate(panes->GetPaneTemplateId(0));
    return page.GetTemplateBytes();
}

// One opening and the first switch to each page, in milliseconds.
struct Run {
    double open = 0;
    std::map<int, double> switches; // by page index
};

#if defined(MORVEK_SPANS)
// The spans' totals of one step (opening, or the switch to one page), summed over the counted runs.
struct SpanTotals {
    std::map<std::string, std::pair<double, std::int64_t>> bySpan; // name -> (ms, count)
    void Add() {
        for (const platform::spans::Site* site : platform::spans::Site::Sites()) {
            if (site->count == 0)
                continue;
            auto& [ms, count] = bySpan[site->name];
            ms += Ms(site->total);
            count += site->count;
        }
    }
};
std::map<int, SpanTotals> g_Spans; // by page index; -1 opening
#endif

PagePlan g_Plan;
// The private bytes when the window had opened (set by a memory measurement of the window).
std::size_t* g_PrivateAtOpen = nullptr;

// Opens the settings window and visits every page. `counted` adds the steps' spans; `atEnd` runs after the
// last visit, before the window closes.
template <class AtEnd> Run RunSettingsWindow(const std::string& pageInfo, bool counted, AtEnd atEnd) {
    ddb::CPrintOption current, defaults;
    SetDefaultSettings(current, 15);
    SetDefaultSettings(defaults, 15);
    char profile[260] = {};
    Run run;
    std::vector<int> order;
    int step = -1; // -1 opening; else the position in `order` of the page being switched to
    Clock::time_point mark;
    // Each idle moment of the window's modal loop ends one step (its queue is empty: the page is created,
    // shown and painted) and starts the next.
    const platform::ui::ScopedModalIdleHook idle([&](CWnd& modal) {
        const Clock::time_point now = Clock::now();
        auto& sheet = dynamic_cast<CPrintOptionPropSheet&>(modal);
        const int page = step < 0 ? -1 : order[static_cast<std::size_t>(step)];
        if (step < 0) {
            run.open = Ms(now - mark);
            if (g_PrivateAtOpen != nullptr)
                *g_PrivateAtOpen = PrivateBytes();
            if (g_Plan.names.empty()) {
                const CPropertySheet& tabs =
                    sheet; // pages by position (the option sheet's GetPage takes a type)
                for (int i = 0; i < sheet.GetPageCount(); ++i) {
                    const CPropertyPage* object = tabs.GetPage(i);
                    const auto* option = dynamic_cast<const CPrintOptionPropPage*>(object);
                    const int slot =
                        option != nullptr ? FindPageSlot(option->GetPageType(), sheet.m_SheetMode) : -1;
                    g_Plan.names.emplace_back(slot >= 0 ? kPageSlots[static_cast<std::size_t>(slot)].className
                                                        : "?");
                    g_Plan.slots.push_back(slot);
                    g_Plan.templates.push_back(PageTemplate(*object));
                }
                g_Plan.start = sheet.GetActiveIndex();
            }
            order = g_Plan.Order();
        } else {
            run.switches[page] = Ms(now - mark);
            MORVEK_SPAN_SINCE("bench: queue after the switch (painting)", "switch selected");
        }
        AddMemoryMark(page);
#if defined(MORVEK_SPANS)
        if (counted)
            g_Spans[page].Add();
        platform::spans::Reset();
#endif
        if (++step >= static_cast<int>(order.size())) {
            atEnd();
            sheet.PressButton(PSBTN_CANCEL);
            return;
        }
        mark = Clock::now();
        sheet.SelectPage(order[static_cast<std::size_t>(step)]);
        MORVEK_SPAN_MARK("switch selected");
        ::PostMessageA(sheet.m_hWnd, WM_NULL, 0, 0); // a switch that leaves no message still ends its step
    });
    (void)counted;
#if defined(MORVEK_SPANS)
    platform::spans::Reset();
#endif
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

// A bare sheet of the templates (one per page), opened on `start` and switched to the pages in `order`.
template <class AtEnd>
Run RunBareSheet(const std::vector<const std::vector<std::byte>*>& templates, int start,
                 const std::vector<int>& order, AtEnd atEnd) {
    Run run;
    const Clock::time_point begin = Clock::now();
    std::vector<PROPSHEETPAGEA> pages(templates.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        PROPSHEETPAGEA& page = pages[i];
        page.dwSize = sizeof(page);
        page.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
        page.pResource = reinterpret_cast<LPCDLGTEMPLATEA>(templates[i]->data());
        page.pfnDlgProc = &EmptyPageProc;
        page.pszTitle = "Page";
    }
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_NOAPPLYNOW;
    header.pszCaption = "Bare";
    header.nPages = static_cast<UINT>(pages.size());
    header.nStartPage = static_cast<UINT>(start);
    header.ppsp = pages.data();
    const HWND sheet = reinterpret_cast<HWND>(::PropertySheetA(&header));
    ::ShowWindow(sheet, SW_SHOWNORMAL);
    ::UpdateWindow(sheet);
    Pump();
    run.open = Ms(Clock::now() - begin);
    AddMemoryMark(-1);
    for (int page : order) {
        const Clock::time_point mark = Clock::now();
        ::SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
        Pump();
        run.switches[page] = Ms(Clock::now() - mark);
        AddMemoryMark(page);
    }
    atEnd();
    ::DestroyWindow(sheet);
    Pump();
    return run;
}

std::vector<const std::vector<std::byte>*> TemplatesOfPlan(const PagePlan& plan) {
    std::vector<const std::vector<std::byte>*> templates;
    for (const auto& bytes : plan.templates)
        templates.push_back(&bytes);
    return templates;
}

std::vector<const std::vector<std::byte>*> EmptyPages(std::size_t count,
                                                      const std::vector<std::byte>& empty) {
    return std::vector<const std::vector<std::byte>*>(count, &empty);
}

// ---- Memory: one sheet in this process, the growth of its private bytes in KB as the exit code ----

int MeasureMemory(const std::string& kind, const std::string& pageInfo, int start,
                  const std::string& slotList) {
    PagePlan plan;
    plan.start = start;
    for (std::size_t at = 0; at < slotList.size();) {
        const std::size_t comma = std::min(slotList.find(',', at), slotList.size());
        plan.slots.push_back(std::atoi(slotList.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    plan.names.resize(plan.slots.size());
    if (kind == "templates") {
        // The templates as the window's page objects choose them (made and dropped before the measurement).
        for (int slot : plan.slots) {
            const PageFactory& factory = slot >= 0 ? GetPageFactory(slot) : PageFactory{};
            const std::unique_ptr<CPropertyPage> page =
                factory ? factory(kPageSlots[static_cast<std::size_t>(slot)]) : nullptr;
            plan.templates.push_back(page != nullptr ? PageTemplate(*page) : EmptyPageTemplate());
        }
    }
    const std::vector<std::byte> empty = EmptyPageTemplate();
    std::size_t after = 0;
    const auto measure = [&after] { after = PrivateBytes(); };
    std::vector<MemoryMark> marks;
    marks.reserve(plan.slots.size() + 1);
    g_MemoryMarks = &marks;
    const std::size_t heapBefore = HeapBytesInUse();
    const std::size_t before = PrivateBytes();
    if (kind == "window") {
        std::size_t atOpen = 0;
        g_PrivateAtOpen = &atOpen;
        RunSettingsWindow(pageInfo, false, measure);
        std::printf("memory of the window: %zu KB when open, %zu KB after every page\n",
                    atOpen > before ? (atOpen - before) / 1024 : 0,
                    after > before ? (after - before) / 1024 : 0);
    } else if (kind == "templates")
        RunBareSheet(TemplatesOfPlan(plan), start, plan.Order(), measure);
    else
        RunBareSheet(EmptyPages(plan.slots.size(), empty), start, plan.Order(), measure);
    g_MemoryMarks = nullptr;
    // Where the growth came from: the heap bytes in use when open and after every page, and the steps that
    // added the most private bytes.
    const auto kb = [](std::size_t now, std::size_t then) { return now > then ? (now - then) / 1024 : 0; };
    if (!marks.empty()) {
        std::printf("memory of the %s sheet: heap in use %zu KB when open, %zu KB after every page; private "
                    "bytes by step (KB):",
                    kind.c_str(), kb(marks.front().heapBytes, heapBefore),
                    kb(marks.back().heapBytes, heapBefore));
        std::vector<std::pair<std::size_t, int>> steps;
        for (std::size_t i = 0; i < marks.size(); ++i)
            steps.emplace_back(kb(marks[i].privateBytes, i == 0 ? before : marks[i - 1].privateBytes),
                               marks[i].page);
        std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < steps.size() && i < 8; ++i)
            std::printf(" %s %zu",
                        steps[i].second < 0 ? "open" : ("page " + std::to_string(steps[i].second)).c_str(),
                        steps[i].first);
        std::printf("\n");
    }
    std::fflush(stdout);
    return after > before ? static_cast<int>((after - before) / 1024) : 0;
}

// Runs this program again for one memory measurement; the growth in KB, or -1.
long MemoryOf(const char* kind, const std::string& pageInfo) {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string slots;
    for (int slot : g_Plan.slots)
        slots += (slots.empty() ? "" : ",") + std::to_string(slot);
    std::string command = std::string("\"") + self + "\" --memory " + kind + " \"" + pageInfo + "\" " +
                          std::to_string(g_Plan.start) + " " + slots;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return -1;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<long>(code);
}

#if defined(MORVEK_SPANS)
void PrintSpans(const char* title, const SpanTotals& totals, int runs) {
    std::printf("\nwhere the time goes: %s (mean per run, ms; runs per visit)\n", title);
    std::vector<std::pair<std::string, std::pair<double, std::int64_t>>> rows(totals.bySpan.begin(),
                                                                              totals.bySpan.end());
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    for (const auto& [name, value] : rows)
        std::printf("  %-52s %9.2f %8.1f\n", name.c_str(), value.first / runs,
                    static_cast<double>(value.second) / runs);
}
#endif

} // namespace

int main(int argc, char** argv) {
    pages::RegisterOptionPages();
    platform::ui::EnsureCommonControls();
    if (argc >= 6 && std::string(argv[1]) == "--memory")
        return MeasureMemory(argv[2], argv[3], std::atoi(argv[4]), argv[5]);
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings_window_bench PAGEINFO [RUNS]\n");
        return 2;
    }
    const std::string pageInfo = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const std::vector<std::byte> empty = EmptyPageTemplate();

    std::vector<Run> window, templates, bare;
    for (int i = 0; i < runs + 1; ++i) {
        Run shown = RunSettingsWindow(pageInfo, i > 0, [] {});
        if (g_Plan.names.empty()) {
            std::fprintf(stderr, "settings_window_bench: the window did not open over %s\n",
                         pageInfo.c_str());
            return 1;
        }
        Run plain = RunBareSheet(TemplatesOfPlan(g_Plan), g_Plan.start, g_Plan.Order(), [] {});
        Run emptySheet =
            RunBareSheet(EmptyPages(g_Plan.names.size(), empty), g_Plan.start, g_Plan.Order(), [] {});
        if (i == 0)
            continue;
        window.push_back(std::move(shown));
        templates.push_back(std::move(plain));
        bare.push_back(std::move(emptySheet));
    }

    const auto medianOf = [](const std::vector<Run>& all, auto pick) {
        std::vector<double> values;
        for (const Run& r : all)
            values.push_back(pick(r));
        return Median(values);
    };
    const auto openOf = [](const Run& r) { return r.open; };
    const double windowOpen = medianOf(window, openOf);
    const double templateOpen = medianOf(templates, openOf);
    const double emptyOpen = medianOf(bare, openOf);
    std::printf("pages %zu, start page %d %s, runs %d (medians, ms; ratios: the window over the sheet)\n",
                g_Plan.names.size(), g_Plan.start,
                g_Plan.names[static_cast<std::size_t>(g_Plan.start)].c_str(), runs);
    std::printf("%-36s %9s %9s %9s %9s %9s\n", "", "window", "templates", "empty", "/templ", "/empty");
    std::printf("%-36s %9.2f %9.2f %9.2f %9.2f %9.2f\n", "open", windowOpen, templateOpen, emptyOpen,
                windowOpen / templateOpen, windowOpen / emptyOpen);
    struct Slow {
        int page;
        double ms, ratio;
    };
    std::vector<Slow> slow;
    for (int page : g_Plan.Order()) {
        const auto at = [page](const Run& r) { return r.switches.at(page); };
        const double w = medianOf(window, at);
        const double t = medianOf(templates, at);
        const double e = medianOf(bare, at);
        const std::string name =
            "switch to " + std::to_string(page) + " " + g_Plan.names[static_cast<std::size_t>(page)];
        std::printf("%-36s %9.2f %9.2f %9.2f %9.2f %9.2f\n", name.c_str(), w, t, e, w / t, w / e);
        slow.push_back({page, w, w / t});
    }
    std::sort(slow.begin(), slow.end(), [](const Slow& a, const Slow& b) { return a.ratio > b.ratio; });

    const long windowKb = MemoryOf("window", pageInfo);
    const long templateKb = MemoryOf("templates", pageInfo);
    const long emptyKb = MemoryOf("empty", pageInfo);
    std::printf("%-36s %9ld %9ld %9ld %9.2f %9.2f\n", "private KB after every page", windowKb, templateKb,
                emptyKb, templateKb > 0 ? static_cast<double>(windowKb) / templateKb : 0.0,
                emptyKb > 0 ? static_cast<double>(windowKb) / emptyKb : 0.0);

#if defined(MORVEK_SPANS)
    PrintSpans("opening", g_Spans[-1], runs);
    for (std::size_t i = 0; i < slow.size() && i < 4; ++i) {
        const std::string title = "switch to " + g_Plan.names[static_cast<std::size_t>(slow[i].page)];
        PrintSpans(title.c_str(), g_Spans[slow[i].page], runs);
    }
    std::printf("\n");
#endif
    std::printf("open ratio %.2f\n", windowOpen / templateOpen);
    if (!slow.empty())
        std::printf("slowest switch %s ratio %.2f\n",
                    g_Plan.names[static_cast<std::size_t>(slow[0].page)].c_str(), slow[0].ratio);
    return 0;
}
