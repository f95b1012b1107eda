#pragma once
// Time spans for the settings-window benchmark: how long the parts of opening and of a page switch take and
// how often each runs. Compiled in only where MORVEK_SPANS is defined (the winbench build); everywhere else
// MORVEK_SPAN is empty and nothing is counted.
//
//   MORVEK_SPAN("list fill");   // counts the time from here to the end of the enclosing block
//
// A span's time is inclusive (spans inside it count in both). The totals are process-wide and kept on the
// user-interface thread only (the windows the spans measure have no other thread); the name must be a
// string literal (the span keeps the pointer).
#if defined(MORVEK_SPANS)
#include <chrono>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace platform::spans {

// The totals of one span site since the last Reset.
struct Site {
    const char* name;
    std::chrono::steady_clock::duration total{};
    std::int64_t count = 0;

    explicit Site(const char* siteName) : name(siteName) { Sites().push_back(this); }
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    // Every site that has run at least once, in the order they first ran.
    static std::vector<Site*>& Sites() {
        static std::vector<Site*> sites;
        return sites;
    }
};

class Scoped {
public:
    explicit Scoped(Site& site) : m_Site(site), m_Start(std::chrono::steady_clock::now()) {}
    ~Scoped() {
        m_Site.total += std::chrono::steady_clock::now() - m_Start;
        ++m_Site.count;
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    Site& m_Site;
    std::chrono::steady_clock::time_point m_Start;
};

// The moment a mark was last set (MORVEK_SPAN_MARK), for a span that begins in one function and ends in
// another (MORVEK_SPAN_SINCE).
inline std::chrono::steady_clock::time_point& Mark(std::string_view mark) {
    static std::map<std::string_view, std::chrono::steady_clock::time_point> marks;
    return marks[mark];
}

// Sets every site's totals to zero.
inline void Reset() {
    for (Site* site : Site::Sites()) {
        site->total = {};
        site->count = 0;
    }
}

} // namespace platform::spans

#define MORVEK_SPAN_CAT2(a, b) a##b
#define MORVEK_SPAN_CAT(a, b) MORVEK_SPAN_CAT2(a, b)
#define MORVEK_SPAN(name)                                                                                    \
    static ::platform::spans::Site MORVEK_SPAN_CAT(morvekSpanSite, __LINE__){name};                          \
    const ::platform::spans::Scoped MORVEK_SPAN_CAT(morvekSpan, __LINE__) {                                  \
        MORVEK_SPAN_CAT(morvekSpanSite, __LINE__)                                                            \
    }
#define MORVEK_SPAN_MARK(mark) (::platform::spans::Mark(mark) = std::chrono::steady_clock::now())
// Counts the time since the mark was set, as one run of the span `name`.
#define MORVEK_SPAN_SINCE(name, mark)                                                                        \
    do {                                                                                                     \
        static ::platform::spans::Site morvekSpanSite{name};                                                 \
        morvekSpanSite.total += std::chrono::steady_clock::now() - ::platform::spans::Mark(mark);            \
        ++morvekSpanSite.count;                                                                              \
    } while (false)
#else
#define MORVEK_SPAN(name) static_assert(true)
#define MORVEK_SPAN_MARK(mark) ((void)0)
#define MORVEK_SPAN_SINCE(name, mark) ((void)0)
#endif
