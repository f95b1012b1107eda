/*
 * Builds a tree model of a print-settings sheet: each page's caption path becomes nested nodes,
 * and each page node gets one line per option item, showing the item's caption and its value from
 * a print-option record. Records and value-name lists are set first, then BuildModel makes the
 * page nodes from the page-info store and adds every page's lines. GetPageLines decides which
 * items become lines and how their text, change mark and check state look, and UpdatePageNode
 * replaces a page's line nodes with them. Page nodes carry their page index as item data and line
 * nodes their control id, and IsPageNodeData tells these apart when lines are removed or pages
 * searched. Sorting by colour-mode or layout-mode lists runs last and restores each node's data
 * afterwards.
 */
#include "controls/PageTree.h"

#include "catalog/ChoiceLists.h"
#include "catalog/OptionDisplayText.h"
#include "catalog/ValueTexts.h"
#include "controls/PageIcons.h"
#include "device/LayoutMode.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionText.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/TextChecks.h"
#include "optionmodel/TextUtilities.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/Availability.h"
#include "rules/PageItemRules.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <sstream>

namespace {

// Node texts longer than this many bytes are cut.
constexpr std::size_t kMaxNodeTextBytes = 259;
// An item is processed once per colour mode of its list; a list never holds more entries than this.
constexpr int kMaxColourRepeats = 64;

// Control ids whose value text comes from a server-name list, with the value ranges of a key of which one
// must hold (no key: always).
struct ValueRange {
    int low = 1; // inclusive; an unused range is empty
    int high = 0;
};
// One row of kValueNameRules: the value text of controlId is replaced by a name from list, but
// only when rangeKey is none or its current value lies in one of ranges.
struct ValueNameRule {
    int controlId;
    PageTreeValueListT list;
    OptionKey rangeKey{};
    std::array<ValueRange, 3> ranges{};
};

// Searched by control id, first match wins, and a control not listed keeps its value text.
// Example: for 16849 the text is replaced only while CL_RGBMD is between 11 and 110.
constexpr ValueNameRule kValueNameRules[] = {
    {16520, ValueList_CL_ADUSRI},
    {16525, ValueList_CL_ADUSRI},
    {17297, ValueList_CL_ADUSRI},
    {16521, ValueList_CL_TCFI},
    {16527, ValueList_CL_TCFI},
    {16583, ValueList_PG_PTYPE, key::PG_PTYPE, {{{20, 29}, {200, 204}, {333, 342}}}},
    {16584, ValueList_PG_PTYPE, key::PG_PTYPEB, {{{20, 29}, {200, 204}, {333, 342}}}},
    {16797, ValueList_PR_PPRF},
    {16798, ValueList_NR_TEMPL},
    {16811, ValueList_OUT_WTNO},
    {16818, ValueList_CL_PRPR},
    {16838, ValueList_SP_FMNUM},
    {16849, ValueList_CL_RGBMD, key::CL_RGBMD, {{{11, 110}}}},
    {16858, ValueList_CL_OUTPF},
    {16871, ValueList_CL_RIPR},
    {16875, ValueList_CL_RIPR},
    {16891, ValueList_CL_RIPR},
    {16895, ValueList_CL_SIMLT, key::CL_SIMLT, {{{20, 119}}}},
    {16900, ValueList_CL_CIPR},
    {16902, ValueList_CL_CIPR},
    {16915, ValueList_CL_CIPR},
    {16926, ValueList_OT_IMGC},
    {16928, ValueList_OT_IMGC},
    {17106, ValueList_OT_IMGC},
    {17112, ValueList_OT_IMGC},
    {17013, ValueList_OUT_IMTE},
    {17028, ValueList_OUT_IMPGS},
    {17046, ValueList_CL_RPCL},
    {17075, ValueList_OUT_PGST},
    // The list of 17162 depends on the colour mode (see GetControlValueText).
    {17162, ValueList_None, key::CL_SCCPRF, {{{2, 101}}}},
    {17167, ValueList_OUT_IDXSTF},
    {17416, ValueList_OUT_PBSTF},
    {18162, ValueList_OT_ATRPRS},
};

// Adding or removing a row means changing this count too.
static_assert(std::size(kValueNameRules) == 33, "one row per control id of the value-name table");

// The list of this control is chosen from the colour mode when its text is resolved, not taken
// from its row.
constexpr int kSpecialProfileControl = 17162;

// Checks all three slots; the empty default slots never match, so only the listed ranges can.
bool InRanges(const ValueNameRule& rule, int value) {
    for (const ValueRange& range : rule.ranges)
        if (value >= range.low && value <= range.high)
            return true;
    return false;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with, int& count) {
    // An empty pattern would match at every position and never finish, so nothing is done then.
    if (what.empty())
        return;
    // The search resumes after the inserted text, so no text is replaced twice, and count ends as
    // the number of replacements.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
        ++count;
    }
}

void RemoveAll(std::string& text, const std::string& what) {
    int ignored = 0;
    ReplaceAll(text, what, std::string(), ignored);
}

// The value of key in the record's option text (the first entry); 0 when the text has none.
int OptionTextValue(const ddb::CPrintOption* record, const std::string& key) {
    // The whole record is written out as option text and searched for key; a missing key gives 0.
    std::ostringstream text;
    WritePrintOptionText(*record, text);
    const std::optional<std::string> value = FindOptionValueInText(text.str(), key);
    return value ? optionmodel::ParseOptionInt(*value) : 0;
}

} // namespace

CPageInfo* FindPageInfoStore(const std::string& pageInfoName) {
    // The store that GetInstance answers for an empty name wins when there is one; the named store
    // is asked only after that, and only for a non-empty name.
    if (CPageInfo* store = CPageInfo::GetInstance(std::string()))
        return store;
    return pageInfoName.empty() ? nullptr : CPageInfo::GetInstance(pageInfoName);
}

std::string FoldLayoutCaptionPath(const std::string& captionPath) {
    const std::string separator = platform::LoadResString(IDS_CAPTION_SEPARATOR);
    // Only the last level is normalised and the leading levels are kept byte for byte, so layout
    // pages under the same parent fold into one node.
    const std::string_view last = controls::LastCaptionLevel(captionPath, separator);
    const std::string folded = CLayoutMode::NormalizeLayoutTitle(std::string(last));
    return captionPath.substr(0, captionPath.size() - last.size()) + folded;
}

CCommonPageTree::CCommonPageTree(const std::string& pageInfoName) : m_PageInfoName(pageInfoName) {
    FindPageInfoStore(m_PageInfoName);
    InitDefaults();
}

void CCommonPageTree::InitDefaults() {
    // Length unit 1 and comparison on; all other flags and every record pointer start cleared, and
    // the comparison copy is zeroed, so WriteRecordTexts can use it before any copy is made.
    m_LengthUnit = 1;
    m_CompareOn = 1;
    m_Mode = 0;
    m_PrinterModel = 0;
    m_ShowAll = m_GroupByColourMode = m_StripInfoSuffix = m_CheckedOnly = m_OptionFlags = m_CollateSpecial =
        0;
    m_RuleRecord = m_CompareRecord = m_ValueRecord = m_CompareSettings = nullptr;
    std::memset(static_cast<void*>(&m_ComparisonCopy.m_Record), 0, sizeof m_ComparisonCopy.m_Record);
    m_ComparisonCopy.m_CodePage932 = 0;
    std::memset(static_cast<void*>(&m_ComparisonCopy.m_Extension), 0, sizeof m_ComparisonCopy.m_Extension);
    m_PageIconsOn = 0;
    m_ChangeHighlightOn = 0;
}

void CCommonPageTree::SetPrintOption(const ddb::CPrintOption* record) {
    // The same record then gives both the values and the rules; null leaves both as they were.
    if (record != nullptr)
        m_ValueRecord = m_RuleRecord = record;
}

void CCommonPageTree::SetRulePrintOption(const ddb::CPrintOption* record) {
    if (record != nullptr)
        m_RuleRecord = record;
}

void CCommonPageTree::SetComparePrintOption(const ddb::CPrintOption* record) {
    // Sets both compare pointers; WriteRecordTexts and IsLineChanged prefer m_CompareSettings over
    // the comparison copy once it is set.
    if (record != nullptr)
        m_CompareSettings = m_CompareRecord = record;
}

void CCommonPageTree::CopyComparePrintOption(const ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    m_CompareRecord = record;
    // Copies only the m_Record part and leaves m_CompareSettings alone, so the copy is used only
    // while that pointer is null.
    m_ComparisonCopy.m_Record = record->m_Record;
}

void CCommonPageTree::SetShowAllItems(int showAll, int groupByColourMode) {
    m_ShowAll = showAll;
    m_GroupByColourMode = groupByColourMode;
}

void CCommonPageTree::CopyStringList(catalog::StringList* destination, const catalog::StringList* source) {
    if (destination == nullptr || source == nullptr)
        return;
    // Replaces the destination's contents; a null on either side does nothing.
    destination->assign(source->begin(), source->end());
}

// Each setter copies a list into the slot of its ValueList enum, the slot GetControlValueText
// reads by rule.
#define MORVEK_VALUE_LIST_SETTER(KEY)                                                                        \
    void CCommonPageTree::SetValueList_##KEY(const catalog::StringList* names) {                             \
        CopyStringList(&m_ValueLists[ValueList_##KEY], names);                                               \
    }
MORVEK_VALUE_LIST_SETTER(SP_FMNUM)
MORVEK_VALUE_LIST_SETTER(OUT_WTNO)
MORVEK_VALUE_LIST_SETTER(CL_SIMLT)
MORVEK_VALUE_LIST_SETTER(CL_ADUSRI)
MORVEK_VALUE_LIST_SETTER(CL_TCFI)
MORVEK_VALUE_LIST_SETTER(CL_RGBMD)
MORVEK_VALUE_LIST_SETTER(CL_OUTPF)
MORVEK_VALUE_LIST_SETTER(OT_IMGC)
MORVEK_VALUE_LIST_SETTER(CL_RIPR)
MORVEK_VALUE_LIST_SETTER(CL_CIPR)
MORVEK_VALUE_LIST_SETTER(CL_PRPR)
MORVEK_VALUE_LIST_SETTER(NR_TEMPL)
MORVEK_VALUE_LIST_SETTER(OT_ATRPRS)
MORVEK_VALUE_LIST_SETTER(OUT_IMTE)
MORVEK_VALUE_LIST_SETTER(PR_PPRF)
MORVEK_VALUE_LIST_SETTER(OUT_PGST)
MORVEK_VALUE_LIST_SETTER(OUT_IDXSTF)
MORVEK_VALUE_LIST_SETTER(CL_RPCL)
MORVEK_VALUE_LIST_SETTER(CL_SCCPRF1)
MORVEK_VALUE_LIST_SETTER(CL_SCCPRF3)
MORVEK_VALUE_LIST_SETTER(OUT_IMPGS)
MORVEK_VALUE_LIST_SETTER(OUT_PBSTF)
MORVEK_VALUE_LIST_SETTER(PG_PTYPE)
#undef MORVEK_VALUE_LIST_SETTER

// --- building

int CCommonPageTree::BuildModel(CTreeModel& model, int mode) {
    // Lines are added only when the page nodes could be built, that is, when a store exists.
    return BuildPageNodes(model, mode) != 0 ? AddAllPageLines(model) : 0;
}

int CCommonPageTree::BuildPageNodes(CTreeModel& model, int mode) {
    m_Mode = mode;
    // The model is emptied first, even when no store is found.
    model.DeleteAllItems();
    const CPageInfo* store = GetStore();
    if (store == nullptr)
        return 0;
    for (int i = 0; i < store->GetPageCount(); ++i) {
        // Every page path starts at the root, and leading levels shared with earlier pages reuse
        // their nodes.
        TreeItem node = InsertPageNode(model, FoldLayoutCaptionPath(store->GetPageCaptionPath(i)),
                                       TreeItemRoot, 0, 0, 0, TreeItemLast, 0);
        // InsertPageNode answers the root for an empty path, so only a real node gets the page
        // index.
        if (CTreeModel::IsNode(node))
            model.SetItemData(node, i);
    }
    return 1;
}

int CCommonPageTree::ReplaceModePlaceholder(std::string& path) {
    if (path.empty())
        return 0;
    const std::string placeholder = platform::LoadResString(IDS_MODE_PLACEHOLDER);
    std::string replacement;
    // Modes 0 and 1 put their resource texts. Mode -1 keeps the placeholder (replacing it with
    // itself) when it is present but not as the leading level. As the leading level, or in any
    // other mode, it is removed.
    if (m_Mode == 0) {
        replacement = platform::LoadResString(IDS_MODE_CURRENT_SETTINGS);
    } else if (m_Mode == 1) {
        replacement = platform::LoadResString(IDS_MODE_COMMON_SETTINGS);
    } else if (m_Mode == -1) {
        const std::string separator = platform::LoadResString(IDS_CAPTION_SEPARATOR);
        if (path.rfind(placeholder + separator, 0) != 0 && path.find(placeholder) != std::string::npos)
            replacement = placeholder;
    }
    int count = 0;
    ReplaceAll(path, placeholder, replacement, count);
    // Answers 1 when any placeholder was found, including one kept as it was.
    return count > 0 ? 1 : 0;
}

int CCommonPageTree::RemoveInfoSuffix(std::string& path) {
    // Works only with m_StripInfoSuffix set; the job-info suffix is tried first, and the plain
    // info suffix only if no job-info suffix was found.
    if (path.empty() || m_StripInfoSuffix == 0)
        return 0;
    int count = 0;
    ReplaceAll(path, platform::LoadResString(IDS_JOB_INFO_SUFFIX), std::string(), count);
    if (count == 0)
        ReplaceAll(path, platform::LoadResString(IDS_INFO_SUFFIX), std::string(), count);
    return count > 0 ? 1 : 0;
}

std::string CCommonPageTree::AddChangeMark(const std::string& text, int changed) {
    // The mark goes in front of the text, and RemoveMarks strips it again.
    return changed != 0 ? platform::LoadResString(IDS_CHANGE_MARK) + text : text;
}

std::string CCommonPageTree::RemoveMarks(const std::string& text) {
    std::string plain = text;
    RemoveAll(plain, platform::LoadResString(IDS_CHANGE_MARK));
    // Everything from the first item separator on is cut, leaving the plain text a node is matched
    // by.
    const std::size_t at = plain.find(platform::LoadResString(IDS_ITEM_SEPARATOR));
    if (at != std::string::npos)
        plain.resize(at);
    return plain;
}

TreeItem CCommonPageTree::InsertPageNode(CTreeModel& model, const std::string& path, TreeItem parent,
                                         int changed, int hasCheckState, int checked, TreeItem insertAfter,
                                         int expandParent) {
    std::string text = path;
    ReplaceModePlaceholder(text);
    RemoveInfoSuffix(text);
    // An empty path, or one emptied by the steps above, adds nothing and answers the parent.
    if (text.empty())
        return parent;
    const std::string whole = text;
    // head becomes the first caption level, and text keeps the rest.
    std::string head = SplitEscapedToken(text, platform::LoadResString(IDS_CAPTION_SEPARATOR));
    // A level holding the item separator is a line, so the whole rest becomes one node and the
    // recursion ends here.
    if (head.find(platform::LoadResString(IDS_ITEM_SEPARATOR)) != std::string::npos) {
        head = whole; // a line: its value may hold the separator
        text.clear();
    }
    bool marked = false;
    // The change mark and the check state belong to the last level only, never to the page nodes
    // above it.
    if (changed != 0 && text.empty()) {
        head = AddChangeMark(head, changed);
        marked = true;
    }
    const int withState = hasCheckState != 0 && text.empty() ? 1 : 0;
    // A text that is too long is cut to kMaxNodeTextBytes + 1 minus the ellipsis size, and the
    // ellipsis is appended; if the last kept byte is a double-byte lead byte it goes too, so no
    // character is split. Example: with a 3-byte ellipsis, 257 bytes are kept.
    if (head.size() > kMaxNodeTextBytes) {
        const std::string ellipsis = platform::LoadResString(IDS_TEXT_ELLIPSIS);
        std::size_t keep = kMaxNodeTextBytes + 1 - ellipsis.size();
        if (keep > 0 && IsDbcsLeadByteAt(head, keep - 1))
            --keep;
        head = head.substr(0, keep) + ellipsis;
    }
    // An existing child with the same plain text is reused and its text and state updated; a new
    // node gets data -1 until the caller sets page or control data.
    TreeItem node = FindChildByText(model, parent, RemoveMarks(head));
    if (node != nullptr) {
        model.SetItemWithState(node, head, withState, checked);
        model.SetItemText(node, head);
    } else {
        node = model.InsertItemWithState(head, withState, checked, parent, insertAfter);
        if (node == nullptr)
            return nullptr;
        model.SetItemData(node, -1);
        // Icons are looked up only while page icons are on.
        if (m_PageIconsOn != 0) {
            const int image = GetPageImage(head);
            model.SetItemImage(node, image, image);
        }
    }
    // A marked or checked node is scrolled into view, which opens its parents; otherwise the
    // parent is shown only when asked.
    if (marked || checked != 0)
        model.EnsureVisible(node);
    else if (expandParent != 0)
        model.EnsureVisible(parent);
    // The rest of the path goes below this node, and the deepest node is answered.
    if (!text.empty())
        return InsertPageNode(model, text, node, changed, hasCheckState, checked, insertAfter, 0);
    return node;
}

int CCommonPageTree::AddAllPageLines(CTreeModel& model) {
    const CPageInfo* store = GetStore();
    if (store == nullptr)
        return 1;
    // While this object lives, every GetPageLines call below shares one written copy of the record
    // texts instead of each writing its own.
    const SharedRecordTexts shared(*this);
    const int layoutMode = CLayoutMode::GetLayoutMode(m_RuleRecord);
    std::vector<PageTreeLine> lines;
    auto fill = [&](int page) {
        const std::string name = store->GetPageName(page);
        // Pages that give no lines keep their node as it is.
        if (GetPageLines(name, &lines) != 0 && !lines.empty())
            UpdatePageNode(model, name, &lines);
    };
    // The layout pages share one node, which the layout page's update clears. Only the page of the record's
    // layout mode gives lines, filled last; with every item shown the layout page gives its own lines (which
    // mode is on) before it.
    int modePage = -1;
    for (int i = 0; i < store->GetPageCount(); ++i) {
        const int pageType = store->GetPageType(i);
        if (CLayoutMode::IsLayoutPage(pageType)) {
            const int pageMode = CLayoutMode::PageToLayoutMode(pageType);
            if (pageMode == layoutMode) {
                // Only the first page of the record's layout mode is kept for the end.
                if (modePage < 0)
                    modePage = i;
                continue;
            }
            if (m_ShowAll == 0 || pageMode != LAYOUT_NONE)
                continue;
        }
        fill(i);
    }
    if (modePage >= 0)
        fill(modePage);
    // Sorting runs after all lines exist; SortAllPages does nothing unless grouping by colour
    // mode.
    SortAllPages(model);
    SortLayoutPage(model);
    // Answers 1 also when there is no store.
    return 1;
}

int CCommonPageTree::UpdatePageNode(CTreeModel& model, const std::string& pageName,
                                    const std::vector<PageTreeLine>* lines) {
    if (pageName.empty() || lines == nullptr)
        return 0;
    // Lines of any layout page go to the one folded layout node.
    const std::string title = CLayoutMode::NormalizeLayoutTitle(pageName);
    TreeItem pageNode = FindPageNode(model, title, nullptr);
    if (pageNode == nullptr)
        return 0;
    if (m_ShowAll != 0 && CLayoutMode::IsLayoutTitle(pageName) && pageName != title) {
        // The layout pages share one node: a mode's page replaces only the group of its name, never a line of
        // the layout page that bears that name (the mode's own line, "小冊子 : する").
        if (TreeItem group = FindChildByText(model, pageNode, pageName))
            RemoveLineNodes(model, group, 1);
    } else {
        // Otherwise all line nodes directly under the page are removed, while child page nodes
        // stay.
        RemoveLineNodes(model, pageNode, 0);
    }
    // Lines are inserted in reverse, each as first child, so they end up in list order ahead of
    // any child page nodes.
    for (auto line = lines->rbegin(); line != lines->rend(); ++line) {
        TreeItem node = InsertPageNode(model, line->Text, pageNode, line->Changed, line->HasCheckState,
                                       line->Checked, TreeItemFirst, 0);
        // A line with empty text makes InsertPageNode answer pageNode itself, whose page index
        // must not be overwritten.
        if (CTreeModel::IsNode(node) && node != pageNode)
            model.SetItemData(node, line->ControlId);
    }
    return 1;
}

void CCommonPageTree::RemoveLineNodes(CTreeModel& model, TreeItem node, int removeNodeToo) {
    // When no node is given, the root level is scanned.
    TreeItem child = CTreeModel::IsNode(node) ? model.GetChildItem(node) : model.GetRootItem();
    while (child != nullptr) {
        // The next sibling is taken before child may be deleted.
        TreeItem next = model.GetNextSiblingItem(child);
        // Only direct children without page data are deleted; child page nodes stay, with their
        // lines.
        if (!IsPageNodeData(model.GetItemData(child)))
            model.DeleteItem(child);
        child = next;
    }
    if (removeNodeToo != 0 && CTreeModel::IsNode(node))
        model.DeleteItem(node);
}

void CCommonPageTree::RemovePageLines(CTreeModel& model, const std::string& pageName, int removeNodeToo) {
    if (pageName.empty())
        return;
    // The page node is looked up by exact text from the root.
    if (TreeItem node = FindPageNode(model, pageName, nullptr))
        RemoveLineNodes(model, node, removeNodeToo);
}

// --- finding, sorting, expanding

TreeItem CCommonPageTree::FindChildByText(const CTreeModel& model, TreeItem parent, const std::string& text) {
    // Looks at direct children only, and compares the exact text, change mark included.
    for (TreeItem child = model.GetChildItem(parent); child != nullptr;
         child = model.GetNextSiblingItem(child))
        if (child->Text == text)
            return child;
    return nullptr;
}

TreeItem CCommonPageTree::FindPageNode(CTreeModel& model, const std::string& text, TreeItem start) {
    if (text.empty())
        return nullptr;
    if (start == nullptr)
        start = model.GetRootItem();
    // Walks start and its later siblings, checking each node's own text before its children.
    for (TreeItem node = start; node != nullptr; node = model.GetNextSiblingItem(node)) {
        if (node->Text == text)
            return node;
        for (TreeItem child = model.GetChildItem(node); child != nullptr;
             child = model.GetNextSiblingItem(child)) {
            // Descends only through children with non-zero page data, and the recursive call also
            // walks each such child's later siblings.
            if (child->Data != 0 && IsPageNodeData(child->Data)) {
                if (TreeItem hit = FindPageNode(model, text, child))
                    return hit;
            }
        }
    }
    return nullptr;
}

std::string CCommonPageTree::LineOptionName(const std::string& text) const {
    std::string rest = text;
    // The name is the text up to the first item separator, with change marks removed.
    std::string name = SplitEscapedToken(rest, platform::LoadResString(IDS_ITEM_SEPARATOR));
    RemoveAll(name, platform::LoadResString(IDS_CHANGE_MARK));
    return name;
}

TreeItem CCommonPageTree::FindLineNode(CTreeModel& model, const std::string& name, TreeItem start) {
    if (name.empty())
        return nullptr;
    if (start == nullptr)
        start = model.GetRootItem();
    // Unlike FindPageNode, searches every descendant and matches by option name instead of whole
    // text.
    for (TreeItem node = start; node != nullptr; node = model.GetNextSiblingItem(node)) {
        if (LineOptionName(node->Text) == name)
            return node;
        for (TreeItem child = model.GetChildItem(node); child != nullptr;
             child = model.GetNextSiblingItem(child))
            if (TreeItem hit = FindLineNode(model, name, child))
                return hit;
    }
    return nullptr;
}

catalog::StringList CCommonPageTree::ColourModeList() const {
    catalog::StringList list;
    FillChoiceList_CL_CMODE(&list, m_PrinterModel, true);
    return list;
}

catalog::StringList CCommonPageTree::LayoutModeList() {
    catalog::StringList list;
    CLayoutMode::GetLayoutModeTexts(&list);
    return list;
}

int CCommonPageTree::CompareItemData(std::int64_t a, std::int64_t b, std::int64_t) {
    // Sorts ascending by item data, which the numbering step has set to list positions; the third
    // argument is unused.
    return a > b ? 1 : (a < b ? -1 : 0);
}

void CCommonPageTree::SortAllPages(CTreeModel& model) {
    // Colour-mode sorting happens only when grouping by colour mode.
    if (m_GroupByColourMode == 0)
        return;
    const catalog::StringList list = ColourModeList();
    for (TreeItem root = model.GetRootItem(); root != nullptr; root = model.GetNextSiblingItem(root))
        if (model.ItemHasChildren(root))
            SortChildrenByList(model, root, &list);
}

void CCommonPageTree::SortLayoutPage(CTreeModel& model) {
    const catalog::StringList list = LayoutModeList();
    if (list.empty())
        return;
    // The layout node is found by the normalised title of the first layout-mode text.
    TreeItem page = FindPageNode(model, CLayoutMode::NormalizeLayoutTitle(list.front()), nullptr);
    if (page != nullptr && model.ItemHasChildren(page))
        SortLinesByList(model, page, &list);
}

void CCommonPageTree::SortChildrenByList(CTreeModel& model, TreeItem parent,
                                         const catalog::StringList* list) {
    if (list == nullptr)
        return;
    TreeItem child = model.GetChildItem(parent);
    while (child != nullptr) {
        // At the first child found in the list, the whole sibling level is sorted by list
        // position, and children outside the list follow in their old order.
        if (std::find(list->begin(), list->end(), child->Text) != list->end()) {
            std::vector<std::int64_t> table;
            TreeItem last = NumberChildren(model, parent, &table);
            model.SortChildrenCB(parent, &CCommonPageTree::CompareItemData, 0);
            RestoreChildData(model, parent, &table);
            // With no child outside the list, every child is a list entry and none of them is
            // descended into.
            if (last == nullptr)
                break;
            // The walk resumes at the last outside child, which the sort has put last in the
            // level, and descends into it.
            child = last;
            if (model.ItemHasChildren(child))
                SortChildrenByList(model, child, list);
            child = model.GetNextSiblingItem(child);
            continue;
        }
        // Children before the first list entry are searched level by level for list entries.
        if (model.ItemHasChildren(child))
            SortChildrenByList(model, child, list);
        child = model.GetNextSiblingItem(child);
    }
}

namespace {

// Numbers the children by the position of their key in the list (children not in it after the list, in
// their order), keeping each child's data in the table under its number. Answers the last child that is
// not in the list.
template <class KeyOf>
TreeItem NumberByList(CTreeModel& model, TreeItem parent, const catalog::StringList& list,
                      std::vector<std::int64_t>& table, KeyOf keyOf) {
    std::size_t children = 0;
    for (TreeItem child = model.GetChildItem(parent); child != nullptr;
         child = model.GetNextSiblingItem(child))
        ++children;
    // One slot per list entry and one per child past the list, plus one, since numbers run up to
    // list.size() + children.
    table.assign(list.size() + children + 1, 0);
    std::size_t outside = 0;
    TreeItem lastOutside = nullptr;
    for (TreeItem child = model.GetChildItem(parent); child != nullptr;
         child = model.GetNextSiblingItem(child)) {
        const auto at = std::find(list.begin(), list.end(), keyOf(child));
        std::size_t number = static_cast<std::size_t>(at - list.begin());
        if (at == list.end()) {
            // Outside children get list.size() + 1, + 2 and so on in their current order. Example:
            // list {A, B} and children X, B, A are numbered 3, 1, 0 and sort as A, B, X.
            number = list.size() + ++outside;
            lastOutside = child;
        }
        // The child's own data is parked under its number and the number takes its place, so
        // CompareItemData sorts by it.
        table[number] = child->Data;
        child->Data = static_cast<std::int64_t>(number);
    }
    return lastOutside;
}

void RestoreByTable(CTreeModel& model, TreeItem parent, const std::vector<std::int64_t>& table) {
    for (TreeItem child = model.GetChildItem(parent); child != nullptr;
         child = model.GetNextSiblingItem(child))
        if (child->Data >= 0 && static_cast<std::size_t>(child->Data) < table.size())
            child->Data = table[static_cast<std::size_t>(child->Data)];
}

} // namespace

TreeItem CCommonPageTree::NumberChildren(CTreeModel& model, TreeItem parent,
                                         std::vector<std::int64_t>* table) {
    if (!CTreeModel::IsNode(parent) || table == nullptr)
        return nullptr;
    // Children are matched by whole node text against the colour-mode list.
    return NumberByList(model, parent, ColourModeList(), *table, [](TreeItem child) { return child->Text; });
}

void CCommonPageTree::NumberLines(CTreeModel& model, TreeItem parent, std::vector<std::int64_t>* table) {
    if (!CTreeModel::IsNode(parent) || table == nullptr)
        return;
    // Lines are matched by option name against the layout-mode list.
    NumberByList(model, parent, LayoutModeList(), *table,
                 [this](TreeItem child) { return LineOptionName(child->Text); });
}

void CCommonPageTree::RestoreChildData(CTreeModel& model, TreeItem parent,
                                       const std::vector<std::int64_t>* table) {
    if (CTreeModel::IsNode(parent) && table != nullptr)
        RestoreByTable(model, parent, *table);
}

void CCommonPageTree::RestoreLineData(CTreeModel& model, TreeItem parent,
                                      const std::vector<std::int64_t>* table) {
    RestoreChildData(model, parent, table);
}

void CCommonPageTree::SortLinesByList(CTreeModel& model, TreeItem parent, const catalog::StringList* list) {
    if (list == nullptr)
        return;
    for (TreeItem child = model.GetChildItem(parent); child != nullptr;
         child = model.GetNextSiblingItem(child)) {
        // Only the first level that holds a list entry is sorted, and the walk stops there.
        if (std::find(list->begin(), list->end(), LineOptionName(child->Text)) != list->end()) {
            std::vector<std::int64_t> table;
            NumberLines(model, parent, &table);
            model.SortChildrenCB(parent, &CCommonPageTree::CompareItemData, 0);
            RestoreLineData(model, parent, &table);
            return;
        }
        if (model.ItemHasChildren(child))
            SortLinesByList(model, child, list);
    }
}

void CCommonPageTree::ExpandBranch(CTreeModel& model, TreeItem node) {
    // Expands node and each later sibling, then each of their children, and recurses into the
    // grandchildren's levels.
    for (; node != nullptr; node = model.GetNextSiblingItem(node)) {
        model.Expand(node, 0);
        for (TreeItem child = model.GetChildItem(node); child != nullptr;
             child = model.GetNextSiblingItem(child)) {
            model.Expand(child, 0);
            ExpandBranch(model, model.GetChildItem(child));
        }
    }
}

void CCommonPageTree::ExpandAll(CTreeModel& model) {
    ExpandBranch(model, model.GetRootItem());
}

int CCommonPageTree::GetPageImage(const std::string& pageText) {
    // Page type 0 is used when there is no store or the text matches no page's last caption level.
    int pageType = 0;
    if (const CPageInfo* store = GetStore()) {
        const std::string separator = platform::LoadResString(IDS_CAPTION_SEPARATOR);
        for (int i = 0; i < store->GetPageCount(); ++i) {
            if (controls::LastCaptionLevel(store->GetPageCaptionPath(i), separator) == pageText) {
                pageType = store->GetPageType(i);
                break;
            }
        }
    }
    int icon = controls::FindPageTypeIcon(pageType, false);
    if (icon == 0)
        icon = IDI_PAGE_DEFAULT;
    // The default page icon stands in for a type without an icon, and the clamp turns a missing
    // position into 0.
    return std::max(0, controls::FindIconPosition(m_IconIds, icon));
}

// --- lines

std::string CCommonPageTree::CurrentValue(const std::string& key) const {
    // The value record, when set, wins over the rule record.
    if (m_ValueRecord != nullptr)
        return GetOptionValueEx(m_ValueRecord, key, m_PrinterModel);
    return GetOptionValue(m_RuleRecord, key, m_PrinterModel);
}

int CCommonPageTree::IsItemShownForColorMode(int colourMode, const std::string& colourModes) {
    // Items with no colour-mode list are shown in any mode.
    if (colourModes.empty())
        return 1;
    // With option flags on and the rule record's colour-mode flag at 1, the item is judged as if
    // the colour mode were 1.
    if (m_OptionFlags != 0 && GetOptionFlag(m_RuleRecord, key::CL_CMODE) == 1)
        colourMode = 1;
    return rules::MatchesColourModes(colourModes, colourMode) ? 1 : 0;
}

std::string CCommonPageTree::GetColorModeText(const std::string& colourModes, int& counter, int mapEntries) {
    // An empty list, or one holding the digit 5 anywhere, gives no text.
    if (colourModes.empty() || colourModes.find('5') != std::string::npos)
        return {};
    const std::string separator = platform::LoadResString(IDS_CAPTION_SEPARATOR);
    std::string rest = colourModes;
    std::string token;
    int index = 0;
    // Takes tokens off the copy until the one at position counter, stopping early at an empty
    // token.
    for (;; ++index) {
        token = SplitEscapedToken(rest, separator);
        if (token.empty() || index >= counter)
            break;
    }
    // -1 is looked up when no token was found.
    int value = -1;
    if (!token.empty()) {
        value = ParsePageInfoInt(token);
        if (mapEntries != 0)
            value = ColorModeEntryToValue(value);
    }
    // counter then names the next token while more remain, else 0. Example: with two tokens 0 and
    // 3, counter 0 gives the text of 0 and sets counter to 1, and the next call gives the text of
    // 3 and resets counter to 0.
    counter = !token.empty() && !rest.empty() ? index + 1 : 0;
    std::string text = GetValueText_CL_CMODE(value, m_PrinterModel);
    // A non-empty text gets the separator appended, so it can lead a caption path.
    if (!text.empty())
        text += separator;
    return text;
}

int CCommonPageTree::IsItemShownForModel(const std::string& printerModels) {
    return rules::MatchesPrinterModel(printerModels, m_PrinterModel) ? 1 : 0;
}

namespace {

rules::ItemRuleInputs TreeRuleInputs(const ddb::CPrintOption* record, int printerModel, int collateSpecial) {
    rules::ItemRuleInputs inputs;
    inputs.record = record;
    inputs.printerModel = printerModel;
    // The printer mode (1) is the one in which a condition on OUT_COLT counts as held; any other mode of the
    // sheet without special condition rules stands for "collate special off".
    inputs.sheetMode = collateSpecial != 0 ? 1 : 0;
    inputs.layoutConditions = false;
    return inputs;
}

} // namespace

int CCommonPageTree::GetDependencyState(const PageInfoItem& item) {
    // Uses the same inputs as IsItemShown, with page type -1, and answers the state's value.
    return rules::EvaluateItemDependency(TreeRuleInputs(SourceRecord(), m_PrinterModel, m_CollateSpecial),
                                         item, -1)
        .value;
}

int CCommonPageTree::IsItemShown(int, int pageType, const PageInfoItem& item) {
    // Items with no first condition or no dependency rule are always shown.
    if (item.Conditions[0].empty() || item.DependencyRule.empty())
        return 1;
    const rules::DependencyState state = rules::EvaluateItemDependency(
        TreeRuleInputs(SourceRecord(), m_PrinterModel, m_CollateSpecial), item, pageType);
    return rules::DependencyResult(state, false) != 0 ? 1 : 0;
}

int CCommonPageTree::IsItemValueShown(int controlId, const std::string& key, int) {
    const ddb::CPrintOption* record = SourceRecord();
    // Only controls 17414 and 17427 are filtered, and every value is shown when there is no source
    // record.
    if (record == nullptr || (controlId != 17414 && controlId != 17427))
        return 1;
    const int value = OptionTextValue(record, key);
    // Shown for record values 4 to 7 only: 5 shows and 3 hides.
    return value >= 4 && value <= 7 ? 1 : 0;
}

void CCommonPageTree::GetSpecialValueText(std::string& value, int controlId, const std::string& key,
                                          int model) {
    const ddb::CPrintOption* record = SourceRecord();
    // Without a source record the value text stays as given.
    if (record == nullptr)
        return;
    switch (controlId) {
        case 16584:
            // Unless the key is PG_PTYPEB, a record value of 1 shows the on/off text of 0, and any
            // other value shows that of 1.
            if (!KeyIs(key, key::PG_PTYPEB))
                value = GetValueText_OnOff(OptionTextValue(record, key) == 1 ? 0 : 1);
            break;
        case 16849:
            value = GetValueText_CL_RGBMD(OptionTextValue(record, key), model);
            break;
        case 17412:
            // Shows the value less 3, so 5 becomes 2.
            value = std::to_string(OptionTextValue(record, key) - 3);
            break;
        case 17414: {
            const int v = OptionTextValue(record, key);
            value = GetValueText_OnOff(v >= 4 && v <= 7 ? 1 : 0);
            break;
        }
        case 17427: {
            const int v = OptionTextValue(record, key);
            // Values outside 4 to 7 are shown as 4.
            value = GetValueText_CL_RGBMD(v >= 4 && v <= 7 ? v : 4, model);
            break;
        }
        default:
            break;
    }
}

void CCommonPageTree::GetControlValueText(std::string& value, int controlId) {
    const auto rule = std::find_if(std::begin(kValueNameRules), std::end(kValueNameRules),
                                   [&](const ValueNameRule& r) { return r.controlId == controlId; });
    if (rule == std::end(kValueNameRules))
        return;
    PageTreeValueListT list = rule->list;
    // Range-keyed rules and the colour-dependent control need the source record to read a value;
    // without it the text stays.
    if (!rule->rangeKey.IsNone() || controlId == kSpecialProfileControl) {
        if (SourceRecord() == nullptr)
            return;
    }
    if (controlId == kSpecialProfileControl) {
        const int colourMode = optionmodel::ParseOptionInt(CurrentValue(key::CL_CMODE));
        // Colour modes 0 and 1 use the first profile list and 3 and 4 the third; any other mode
        // keeps the text.
        if (colourMode == 0 || colourMode == 1)
            list = ValueList_CL_SCCPRF1;
        else if (colourMode == 3 || colourMode == 4)
            list = ValueList_CL_SCCPRF3;
        else
            return;
    }
    // The range key's current value must fall in one of the rule's ranges, so 16895 is looked up
    // only while CL_SIMLT is 20 to 119.
    if (!rule->rangeKey.IsNone() &&
        !InRanges(*rule, optionmodel::ParseOptionInt(CurrentValue(rule->rangeKey))))
        return;
    std::string name = GetListNameByNumber(&m_ValueLists[list], value);
    // An empty name, such as a number past the list, keeps the original text.
    if (!name.empty())
        value = std::move(name);
}

std::string CCommonPageTree::GetListNameByNumber(const catalog::StringList* list, const std::string& value) {
    if (list == nullptr || list->empty())
        return {};
    std::uint64_t number = 0;
    bool digits = false;
    // Every ASCII digit in the text counts, in order, so "12" and "1x2" both give 12; double-byte
    // characters are skipped whole.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (IsDbcsLeadByteAt(value, i)) {
            ++i; // the trail byte of a double-byte character is no digit
            continue;
        }
        if (value[i] >= '0' && value[i] <= '9') {
            digits = true;
            // Capped at 2^40 so long digit runs cannot overflow; a capped number lies past every
            // list.
            number = std::min<std::uint64_t>(number * 10 + static_cast<unsigned>(value[i] - '0'), 1ULL << 40);
        }
    }
    // A number beyond the list names no value of it: nothing rather than another resource's name.
    if (!digits || number == 0 || number > list->size())
        return {};
    // Numbers are one-based: 1 names the first entry.
    return (*list)[static_cast<std::size_t>(number - 1)];
}

void CCommonPageTree::ApplyFlagGroupRule(const PageInfoPage& page, const PageInfoItem& item, int& flagState,
                                         bool& dropped, int& groupId, std::string& groupKey) const {
    const int source = item.CommonCheckRef;
    // Sources 0 and -1 start from flag 0; any other source starts from the item's own flag.
    int n = source == 0 || source == -1 ? 0 : GetOptionFlag(m_RuleRecord, item.OptionKey);
    bool grouped = true;
    // With its own flag at 1 and a source naming a control (not 1 or -1), the item takes that
    // control's flag from the same page instead.
    if (source != 1 && source != -1 && n == 1) {
        const auto governing =
            std::find_if(page.Items.begin(), page.Items.end(),
                         [&](const PageInfoItem& other) { return other.ControlId == source; });
        if (governing != page.Items.end())
            n = GetOptionFlag(m_RuleRecord, governing->OptionKey);
        else
            grouped = false; // the governing control is not on the page: the item's own clear flag counts
    }
    if (grouped) {
        // A flag still at 0 takes the current group's flag when the item names that group as its
        // source.
        if (n == 0 && groupId > 0 && source == groupId)
            n = GetOptionFlag(m_RuleRecord, groupKey);
        // A checked item of control kind 1 becomes the group that later items on the page may
        // name; groupId and groupKey carry over between calls.
        if (n == 2 && item.ControlKind == 1) {
            groupId = item.ControlId;
            groupKey = item.OptionKey;
        }
    }
    // An item with any source is dropped unless its final flag is 2; source 0 keeps the item with
    // flag 0, so it has no check box.
    dropped = source != 0 && n != 2;
    flagState = n;
}

int CCommonPageTree::GetPageLines(const std::string& pageName, std::vector<PageTreeLine>* lines) {
    if (lines == nullptr || pageName.empty())
        return 0;
    // The output is cleared first; with no store the answer is 1 with no lines, and an unknown
    // page answers 0.
    lines->clear();
    const CPageInfo* store = GetStore();
    if (store == nullptr)
        return 1;
    int pageIndex = -1;
    for (int i = 0; i < store->GetPageCount() && pageIndex < 0; ++i)
        if (store->GetPageName(i) == pageName)
            pageIndex = i;
    if (pageIndex < 0)
        return 0;
    const PageInfoPage page = store->GetPage(pageIndex);
    const int pageType = page.PageType;
    const std::string separator = platform::LoadResString(IDS_CAPTION_SEPARATOR);
    const std::string layoutKey = GetLayoutOptionKey();
    // The colour mode is read from the rule record once for the whole page.
    const int colourMode =
        optionmodel::ParseOptionInt(GetOptionValue(m_RuleRecord, key::CL_CMODE, m_PrinterModel));
    // groupId and groupKey carry the flag group across items, counter is the colour-mode token the
    // item is shown for next, and repeats limits how often one item runs.
    int groupId = 0;
    std::string groupKey;
    int counter = 0;
    int repeats = 0;
    std::optional<RecordTexts> ownTexts;
    // index advances only at the end of the body, once the item has no colour-mode token left.
    for (std::size_t index = 0; index < page.Items.size();) {
        const PageInfoItem& item = page.Items[index];
        std::string name = item.GroupCaption;
        bool dropped = false;
        bool shownForColour = true;
        const std::string& firstCondition = item.Conditions[0];
        // Without colour grouping, items of other colour modes are dropped; with it, every item is
        // kept and its name gets the colour-mode text as a leading level.
        if (m_GroupByColourMode == 0) {
            shownForColour = IsItemShownForColorMode(colourMode, item.ColorModes) != 0;
        } else {
            name = GetColorModeText(item.ColorModes, counter, 1) + name;
            // An item with a colour-mode condition takes its prefix from the condition's values
            // after the first separator instead, and is dropped when they give no text.
            if (firstCondition.find(key::CL_CMODE) != std::string::npos) {
                const std::size_t at = firstCondition.find(separator);
                const std::string values =
                    at == std::string::npos ? std::string() : firstCondition.substr(at + separator.size());
                const std::string prefix = GetColorModeText(values, counter, 0);
                if (prefix.empty())
                    dropped = true;
                else
                    name = prefix + item.GroupCaption;
            }
            // An item with a layout condition is put under its layout mode's text, which replaces
            // any colour prefix.
            if (firstCondition.find(layoutKey) != std::string::npos) {
                const std::size_t at = firstCondition.find(separator);
                const int mode = at == std::string::npos
                                     ? 0
                                     : ParsePageInfoInt(firstCondition.substr(at + separator.size()));
                name = CLayoutMode::GetLayoutModeText(mode) + separator + item.GroupCaption;
            }
        }
        // Non-option items, invisible items and items of another colour mode are dropped whatever
        // the other settings.
        dropped = dropped || item.IsOption == 0 || !shownForColour || item.Visibility == 0;
        // Unless every item is shown, items whose option is unavailable, whose value is hidden or
        // whose condition fails are dropped.
        if (!dropped && m_ShowAll == 0) {
            dropped = IsOptionAvailable(m_RuleRecord, item.OptionKey, m_PrinterModel, -1) == 0 ||
                      IsItemValueShown(item.ControlId, item.OptionKey, m_PrinterModel) == 0 ||
                      (!firstCondition.empty() && IsItemShown(static_cast<int>(index), pageType, item) == 0);
        }
        // With every item shown and collate special on, items conditioned on OUT_COLT are still
        // judged by their condition.
        if (!dropped && m_ShowAll != 0 && m_CollateSpecial != 0 && KeyIs(firstCondition, key::OUT_COLT))
            dropped = IsItemShown(static_cast<int>(index), pageType, item) == 0;
        if (!dropped && m_CheckedOnly != 0)
            dropped = IsItemChecked(item, pageType) == 0;
        if (!dropped && !item.PrinterModels.empty())
            dropped = IsItemShownForModel(item.PrinterModels) == 0;
        if (!dropped) {
            // Record texts are written only once a line is kept, at most once per call, and inside
            // AddAllPageLines the shared copy is used.
            if (!ownTexts && m_SharedTexts == nullptr)
                ownTexts = WriteRecordTexts();
            const RecordTexts& texts = m_SharedTexts != nullptr ? m_SharedTexts->Get() : *ownTexts;
            std::string value = LineValueText(item, texts);
            // Special value texts come first, then the value-name lists, which replace the text
            // only when they find a name.
            GetSpecialValueText(value, item.ControlId, item.OptionKey, m_PrinterModel);
            GetControlValueText(value, item.ControlId);
            PageTreeLine line;
            line.Text = FormatItemLineText(name, item.Caption, value);
            line.Changed = IsLineChanged(item, texts);
            int flagState = 0;
            // Without option flags the item's own flag gives the check state: 0 means no check
            // box, 2 checked, and any other value unchecked.
            if (m_OptionFlags == 0)
                flagState = GetOptionFlag(m_RuleRecord, item.OptionKey);
            else
                ApplyFlagGroupRule(page, item, flagState, dropped, groupId, groupKey);
            if (!dropped) {
                line.HasCheckState = flagState != 0 ? 1 : 0;
                line.Checked = flagState == 2 ? 1 : 0;
                line.ControlId = item.ControlId;
                lines->push_back(std::move(line));
            }
        }
        // A pending colour-mode token runs the same item again, at most 64 times per item.
        if (counter > 0 && ++repeats < kMaxColourRepeats)
            continue; // the same item again, for its next colour mode
        counter = 0;
        repeats = 0;
        ++index;
    }
    return 1;
}

CCommonPageTree::SharedRecordTexts::SharedRecordTexts(CCommonPageTree& tree) : m_Tree(tree) {
    // Only the outermost instance installs itself; a nested one leaves the existing pointer and,
    // with m_Set false, does not clear it when it is destroyed.
    if (m_Tree.m_SharedTexts != nullptr)
        return;
    m_Tree.m_SharedTexts = this;
    m_Set = true;
}

CCommonPageTree::SharedRecordTexts::~SharedRecordTexts() {
    if (m_Set)
        m_Tree.m_SharedTexts = nullptr;
}

const CCommonPageTree::RecordTexts& CCommonPageTree::SharedRecordTexts::Get() {
    // The texts are written on first use only.
    if (!m_Texts)
        m_Texts = m_Tree.WriteRecordTexts();
    return *m_Texts;
}

CCommonPageTree::RecordTexts CCommonPageTree::WriteRecordTexts() const {
    RecordTexts texts;
    // With a value record, both texts use the extended writer, and the compare side is the compare
    // settings or, when unset, the comparison copy. Otherwise the rule and compare records are
    // written plainly, each only if set.
    if (m_ValueRecord != nullptr) {
        AppendPrintOptionTextEx(*m_ValueRecord, texts.source);
        AppendPrintOptionTextEx(m_CompareSettings != nullptr ? *m_CompareSettings : m_ComparisonCopy,
                                texts.compare);
    } else {
        if (m_RuleRecord != nullptr)
            AppendPrintOptionText(*m_RuleRecord, texts.source);
        if (m_CompareRecord != nullptr)
            AppendPrintOptionText(*m_CompareRecord, texts.compare);
    }
    return texts;
}

std::string CCommonPageTree::LineValueText(const PageInfoItem& item, const RecordTexts& texts) const {
    if (m_ValueRecord != nullptr)
        return GetOptionDisplayTextFromOptionText(*m_ValueRecord, texts.source, item.OptionKey, m_LengthUnit,
                                                  m_PrinterModel);
    // User name and account are read from the record itself rather than from the option text, and
    // so is every key when there is no rule record.
    if (m_RuleRecord == nullptr || KeyIs(item.OptionKey, key::USR_NAME) ||
        KeyIs(item.OptionKey, key::USR_ACNT))
        return GetOptionDisplayTextFromRecord(m_RuleRecord, item.OptionKey, m_LengthUnit, m_PrinterModel);
    return GetOptionDisplayTextFromOptionText(*m_RuleRecord, texts.source, item.OptionKey, m_LengthUnit,
                                              m_PrinterModel);
}

int CCommonPageTree::IsLineChanged(const PageInfoItem& item, const RecordTexts& texts) const {
    if (m_CompareOn == 0)
        return 0;
    // The same record pairs are compared as WriteRecordTexts wrote.
    if (m_ValueRecord != nullptr)
        return IsOptionValueDifferentInTexts(*m_ValueRecord, texts.source,
                                             m_CompareSettings != nullptr ? *m_CompareSettings
                                                                          : m_ComparisonCopy,
                                             texts.compare, item.OptionKey);
    // Without both records, nothing counts as changed.
    if (m_RuleRecord == nullptr || m_CompareRecord == nullptr)
        return 0;
    return IsOptionValueDifferentInTexts(*m_RuleRecord, texts.source, *m_CompareRecord, texts.compare,
                                         item.OptionKey);
}

// --- hooks

int CCommonPageTree::IsItemChecked(const PageInfoItem&, int) {
    // The base answer counts every item as checked, so m_CheckedOnly drops nothing here.
    return 1;
}

int CCommonPageTree::IsItemEnabledOnPage(const PageInfoItem&, int) {
    // Every item counts as enabled.
    return 1;
}

int CCommonPageTree::IsPageExcluded(const std::string&) {
    // No page is excluded.
    return 0;
}
