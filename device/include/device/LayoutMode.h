#pragma once
// The layout mode of an option record: at most one of imposition, booklet and repeat print is on, kept in the
// record's OUT_IMPO, OUT_BKLP and RPT_RPTP. The settings window shows the four layout pages (layout 40,
// imposition 29, booklet 11, repeat print 17) as one entry "レイアウト"; CLayoutMode converts between modes,
// page types, option keys, display texts and sheet page positions. Texts come from the string table of the
// current resource module at each call.
#include "resources/StringIds.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ddb {
class CPrintOptionBase;
}

enum LayoutModeT : std::int32_t {
    LAYOUT_NONE = 0,       // none of the three is 1
    LAYOUT_IMPOSITION = 1, // OUT_IMPO
    LAYOUT_BOOKLET = 2,    // OUT_BKLP
    LAYOUT_REPEAT = 3,     // RPT_RPTP
};

// Radio buttons of the layout choice on every layout page.
inline constexpr int IDC_LAYOUT_NONE = 17189;
inline constexpr int IDC_LAYOUT_IMPOSITION = 17190;
inline constexpr int IDC_LAYOUT_BOOKLET = 17191;
inline constexpr int IDC_LAYOUT_REPEAT = 17192;

// String-table texts: IDS_LAYOUT_TITLE ("レイアウト", the layout entry's title) and one per mode; the mode
// "none" says the common "しない".
inline constexpr unsigned IDS_LAYOUT_NONE = IDS_OFF;

// The pseudo key of page-information conditions that stands for the record's layout mode.
inline constexpr std::string_view LayoutModeConditionKey = "OUT_LAYOUT";

class CLayoutMode {
public:
    static bool IsLayoutPage(int pageType);      // 11, 17, 29, 40
    static int PageToLayoutMode(int pageType);   // 40 -> 0, 29 -> 1, 11 -> 2, 17 -> 3, else -1
    static int LayoutModeToPage(int layoutMode); // the inverse; -1 for other modes
    // OUT_IMPO 1 gives 1, else OUT_BKLP 1 gives 2, else RPT_RPTP 1 gives 3, else 0 (only the value 1
    // counts). A null record is in mode 0.
    static int GetLayoutMode(const ddb::CPrintOptionBase* record);
    // Writes the three options (1 for the mode's option, 0 for the others; all 0 for 0 and any other value);
    // nothing for a null record.
    static void SetLayoutMode(int layoutMode, ddb::CPrintOptionBase* record);
    static std::string GetLayoutModeKey(int layoutMode);  // "OUT_IMPO", "OUT_BKLP", "RPT_RPTP"; else empty
    static std::string GetLayoutModeText(int layoutMode); // empty for modes outside 0-3
    // Appends the texts of modes 1, 2 and 3 (not of mode 0); nothing for a null list.
    static void GetLayoutModeTexts(std::vector<std::string>* texts);
    // The layout entry's title when title is that title or the text of mode 1, 2 or 3; else title itself.
    static std::string NormalizeLayoutTitle(const std::string& title);
    static bool IsLayoutTitle(const std::string& title);
    // The sheet position of the mode's layout page: the folded position of the first layout page of the
    // page-information store plus the position of the mode's page among the layout pages the store has,
    // counted in the order 40, 29, 11, 17 (a mode whose page is missing gets the first layout page). 0
    // without a store; -1 when the store has no layout page.
    static int GetLayoutTabIndex(int layoutMode);
    static int GetRecordLayoutTabIndex(const ddb::CPrintOptionBase* record); // 0 for a null record
    // The same rule over the pages a sheet shows (their page types in tab order): the position of the mode's
    // layout page; where the sheet has no page of that mode, the position of its first layout page, which
    // then shows the mode (a set without the booklet page keeps the booklet mode on the layout page, a set
    // without the layout page shows no layout on the first feature page it has). -1 when no page is a layout
    // page, and for a mode outside 0-3 the first layout page.
    static int FindLayoutModePage(std::span<const int> pageTypes, int layoutMode);
    static bool IsNoLayoutCommand(int controlId) { return controlId == IDC_LAYOUT_NONE; }
    // The open sheet's layout check value (the identifier is handed on; the sheet does not use it). 0 while
    // no sheet has registered its source.
    static int GetLayoutCheck(int controlId);

    // The open property sheet registers where its layout check value comes from while it exists (an empty
    // function unregisters it). The function receives the control identifier.
    using LayoutCheckSource = std::function<int(int controlId)>;
    static void SetLayoutCheckSource(LayoutCheckSource source);
};
