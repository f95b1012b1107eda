#pragma once
// The settings tree's content: a settings record shown as an outline of pages, with one "name : value" line
// per option item that is shown, built in a CTreeModel. One node per settings page, grouped by the page's
// caption path; under a page its lines (preceded by "*" when the value differs from the comparison record,
// optionally with a check box), possibly under colour-mode and layout-mode group nodes.
//
// Node data: a page node carries its page index in the page-information store (below 46; the settings-state
// tree: the tab position of the first tab it stands for), a group node -1, a line node its item's ControlId.
//
// Records are referenced, not owned: the owner keeps them alive while the tree is used. Which lines appear
// is decided by the page-information item rules (rules/PageItemRules.h, the evaluator the pages use too),
// the availability rules and the option flags; value texts come from the catalog and from the server-name
// lists the owner hands in. Portable: CCommonPageTreeCtrl puts it on a tree view.
#include "catalog/NameLists.h"
#include "catalog/StringList.h"
#include "controls/TreeModel.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionKeys.h"
#include "optionmodel/PrintOption.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One line of a page.
struct PageTreeLine {
    std::string Text;      // name, " : " and value, without the change mark
    int Changed = 0;       // the value differs from the comparison record
    int ControlId = 0;     // the item's ControlId; the data of the line's node
    int HasCheckState = 0; // the line shows a check box
    int Checked = 0;       // the box is on
};

// The option keys of the server-name lists, in setter order.
enum PageTreeValueListT : int {
    ValueList_SP_FMNUM,
    ValueList_OUT_WTNO,
    ValueList_CL_SIMLT,
    ValueList_CL_ADUSRI,
    ValueList_CL_TCFI,
    ValueList_CL_RGBMD,
    ValueList_CL_OUTPF,
    ValueList_OT_IMGC,
    ValueList_CL_RIPR,
    ValueList_CL_CIPR,
    ValueList_CL_PRPR,
    ValueList_NR_TEMPL,
    ValueList_OT_ATRPRS,
    ValueList_OUT_IMTE,
    ValueList_PR_PPRF,
    ValueList_OUT_PGST,
    ValueList_OUT_IDXSTF,
    ValueList_CL_RPCL,
    ValueList_CL_SCCPRF1,
    ValueList_CL_SCCPRF3,
    ValueList_OUT_IMPGS,
    ValueList_OUT_PBSTF,
    ValueList_PG_PTYPE,
    ValueList_Count,
    ValueList_None = -1,
};

// The page-information store the controls show: the one that exists (the open settings window's), else the
// store read from the file of `pageInfoName` (none for an empty name). A name never replaces the content of
// an existing store, so a tree or list never swaps the pages of the window it lives in.
CPageInfo* FindPageInfoStore(const std::string& pageInfoName);

// A page's caption path as the trees show it: the four layout pages are one node "レイアウト" whatever their
// captions call them, so a last level that is a layout title (CLayoutMode::NormalizeLayoutTitle) becomes the
// layout entry's title; any other path is returned as it is.
std::string FoldLayoutCaptionPath(const std::string& captionPath);

class CCommonPageTree : public catalog::CServerNameListTarget {
public:
    explicit CCommonPageTree(const std::string& pageInfoName = {});
    ~CCommonPageTree() override = default;
    CCommonPageTree(const CCommonPageTree&) = delete;
    CCommonPageTree& operator=(const CCommonPageTree&) = delete;

    // --- settings
    virtual void InitDefaults();
    virtual void SetPageInfoName(const std::string& name) { m_PageInfoName = name; }
    virtual void SetPrintOption(const ddb::CPrintOption* record);         // value and rule record
    virtual void SetRulePrintOption(const ddb::CPrintOption* record);     // rule record
    virtual void SetComparePrintOption(const ddb::CPrintOption* record);  // compare settings and record
    virtual void CopyComparePrintOption(const ddb::CPrintOption* record); // compare record, copied settings
    virtual void SetLengthUnit(int unit) { m_LengthUnit = unit; }
    virtual void SetPrinterModel(int model) { m_PrinterModel = model; }
    virtual void DisableCompare() { m_CompareOn = 0; }
    virtual void SetShowAllItems(int showAll, int groupByColourMode);
    virtual void EnableInfoSuffixRemoval() { m_StripInfoSuffix = 1; }
    virtual void SetShowCheckedOnly(int on) { m_CheckedOnly = on; }
    virtual void SetShowOptionFlags(int on) { m_OptionFlags = on; }
    virtual void SetCollateSpecial(int on) { m_CollateSpecial = on; }
    virtual void EnablePageIcons(int on) { m_PageIconsOn = on; }
    virtual void EnableChangeHighlight(int on) { m_ChangeHighlightOn = on; }
    virtual void CopyStringList(catalog::StringList* destination, const catalog::StringList* source);

    // The server-name lists (each replaces its list by a copy; null is ignored).
    void SetValueList_SP_FMNUM(const catalog::StringList* names) override;
    void SetValueList_OUT_WTNO(const catalog::StringList* names) override;
    void SetValueList_CL_SIMLT(const catalog::StringList* names) override;
    void SetValueList_CL_ADUSRI(const catalog::StringList* names) override;
    void SetValueList_CL_TCFI(const catalog::StringList* names) override;
    void SetValueList_CL_RGBMD(const catalog::StringList* names) override;
    void SetValueList_CL_OUTPF(const catalog::StringList* names) override;
    void SetValueList_OT_IMGC(const catalog::StringList* names) override;
    void SetValueList_CL_RIPR(const catalog::StringList* names) override;
    void SetValueList_CL_CIPR(const catalog::StringList* names) override;
    void SetValueList_CL_PRPR(const catalog::StringList* names) override;
    void SetValueList_NR_TEMPL(const catalog::StringList* names) override;
    void SetValueList_OT_ATRPRS(const catalog::StringList* names) override;
    void SetValueList_OUT_IMTE(const catalog::StringList* names) override;
    void SetValueList_PR_PPRF(const catalog::StringList* names) override;
    void SetValueList_OUT_PGST(const catalog::StringList* names) override;
    void SetValueList_OUT_IDXSTF(const catalog::StringList* names) override;
    void SetValueList_CL_RPCL(const catalog::StringList* names) override;
    void SetValueList_CL_SCCPRF1(const catalog::StringList* names) override;
    void SetValueList_CL_SCCPRF3(const catalog::StringList* names) override;
    void SetValueList_OUT_IMPGS(const catalog::StringList* names) override;
    virtual void SetValueList_OUT_PBSTF(const catalog::StringList* names);
    virtual void SetValueList_PG_PTYPE(const catalog::StringList* names);
    const catalog::StringList& GetValueList(PageTreeValueListT list) const { return m_ValueLists[list]; }

    // --- building (in a model; no window)
    // BuildPageNodes, then (when that succeeded) AddAllPageLines: 1, or 0 without a page-information store.
    int BuildModel(CTreeModel& model, int mode);
    virtual int BuildPageNodes(CTreeModel& model, int mode);
    virtual TreeItem InsertPageNode(CTreeModel& model, const std::string& path, TreeItem parent, int changed,
                                    int hasCheckState, int checked, TreeItem insertAfter, int expandParent);
    // Fills every page node with its lines. Of the layout pages (one node) only the page of the rule record's
    // layout mode gives lines; with every item shown the layout page's own lines (which mode is on) stand
    // beside them.
    virtual int AddAllPageLines(CTreeModel& model);
    // Replaces the page's lines under its node: 1, or 0 for an empty name, no lines or a page without a node.
    // With every item shown, a layout page other than the layout page itself replaces only the group named
    // as the page (the layout pages share their node); the layout page's update clears the node.
    virtual int UpdatePageNode(CTreeModel& model, const std::string& pageName,
                               const std::vector<PageTreeLine>* lines);
    virtual void RemoveLineNodes(CTreeModel& model, TreeItem node, int removeNodeToo);
    virtual void RemovePageLines(CTreeModel& model, const std::string& pageName, int removeNodeToo);
    virtual int ReplaceModePlaceholder(std::string& path);
    virtual int RemoveInfoSuffix(std::string& path);
    virtual std::string AddChangeMark(const std::string& text, int changed);
    virtual std::string RemoveMarks(const std::string& text);

    // --- finding, sorting, expanding
    virtual TreeItem FindPageNode(CTreeModel& model, const std::string& text, TreeItem start);
    virtual TreeItem FindLineNode(CTreeModel& model, const std::string& name, TreeItem start);
    virtual void SortAllPages(CTreeModel& model);
    virtual void SortLayoutPage(CTreeModel& model);
    virtual void SortChildrenByList(CTreeModel& model, TreeItem parent, const catalog::StringList* list);
    virtual void SortLinesByList(CTreeModel& model, TreeItem parent, const catalog::StringList* list);
    virtual TreeItem NumberChildren(CTreeModel& model, TreeItem parent, std::vector<std::int64_t>* table);
    virtual void NumberLines(CTreeModel& model, TreeItem parent, std::vector<std::int64_t>* table);
    virtual void RestoreChildData(CTreeModel& model, TreeItem parent, const std::vector<std::int64_t>* table);
    virtual void RestoreLineData(CTreeModel& model, TreeItem parent, const std::vector<std::int64_t>* table);
    virtual void ExpandBranch(CTreeModel& model, TreeItem node);
    virtual void ExpandAll(CTreeModel& model);
    // 1 when a > b, -1 when a < b, 0 when equal.
    static int CompareItemData(std::int64_t a, std::int64_t b, std::int64_t user);

    // --- page images (the icon id table is filled by the window's image list)
    virtual int GetPageImage(const std::string& pageText);
    const std::vector<int>& GetIconIdTable() const { return m_IconIds; }

    // --- lines of one page and their value texts
    virtual int GetPageLines(const std::string& pageName, std::vector<PageTreeLine>* lines);
    virtual void GetSpecialValueText(std::string& value, int controlId, const std::string& key, int model);
    virtual int IsItemValueShown(int controlId, const std::string& key, int model);
    virtual int IsItemShownForColorMode(int colourMode, const std::string& colourModes);
    virtual std::string GetColorModeText(const std::string& colourModes, int& counter, int mapEntries);
    virtual void GetControlValueText(std::string& value, int controlId);
    virtual std::string GetListNameByNumber(const catalog::StringList* list, const std::string& value);
    virtual int IsItemShown(int itemIndex, int pageType, const PageInfoItem& item);
    virtual int GetDependencyState(const PageInfoItem& item);
    virtual int IsItemShownForModel(const std::string& printerModels);
    static std::string GetLayoutOptionKey() { return itemkey::OUT_LAYOUT; }

    // --- hooks for the settings-state tree
    virtual int IsItemChecked(const PageInfoItem& item, int pageType);
    virtual int IsItemEnabledOnPage(const PageInfoItem& item, int pageType);
    virtual int IsPageExcluded(const std::string& pageText);

    static bool IsPageNodeData(std::int64_t data) { return static_cast<std::uint64_t>(data) < PageTypeCount; }

protected:
    CPageInfo* GetStore() const { return FindPageInfoStore(m_PageInfoName); }
    const ddb::CPrintOption* SourceRecord() const {
        return m_ValueRecord != nullptr ? m_ValueRecord : m_RuleRecord;
    }
    std::string CurrentValue(const std::string& key) const;
    void ApplyFlagGroupRule(const PageInfoPage& page, const PageInfoItem& item, int& flagState, bool& dropped,
                            int& groupId, std::string& groupKey) const;
    catalog::StringList ColourModeList() const;
    static catalog::StringList LayoutModeList();
    std::string LineOptionName(const std::string& text) const;
    // The first child of parent (the root nodes for TreeItemRoot) whose text is text, byte for byte.
    static TreeItem FindChildByText(const CTreeModel& model, TreeItem parent, const std::string& text);

    // The option texts of the records, written once for all lines of one build (the value and comparison
    // texts with the user block when there is a value record).
    struct RecordTexts {
        std::string source;
        std::string compare;
    };
    RecordTexts WriteRecordTexts() const;
    std::string LineValueText(const PageInfoItem& item, const RecordTexts& texts) const;
    int IsLineChanged(const PageInfoItem& item, const RecordTexts& texts) const;

public:
    // The records' option texts written once (when first needed) for the lines of every page asked while it
    // lives, rather than once a page (the records must not change meanwhile). Nested, the outer one serves.
    class SharedRecordTexts {
    public:
        explicit SharedRecordTexts(CCommonPageTree& tree);
        ~SharedRecordTexts();
        SharedRecordTexts(const SharedRecordTexts&) = delete;
        SharedRecordTexts& operator=(const SharedRecordTexts&) = delete;
        const RecordTexts& Get();

    private:
        CCommonPageTree& m_Tree;
        std::optional<RecordTexts> m_Texts;
        bool m_Set = false;
    };

protected:
    SharedRecordTexts* m_SharedTexts = nullptr; // set while a SharedRecordTexts lives

    const ddb::CPrintOption* m_RuleRecord = nullptr;
    const ddb::CPrintOption* m_CompareRecord = nullptr;
    const ddb::CPrintOption* m_ValueRecord = nullptr;
    const ddb::CPrintOption* m_CompareSettings = nullptr;
    ddb::CPrintOption m_ComparisonCopy;
    int m_Mode = 0;
    int m_LengthUnit = 1;
    int m_PrinterModel = 0;
    int m_CompareOn = 1;
    std::string m_PageInfoName;
    int m_ShowAll = 0;
    int m_GroupByColourMode = 0;
    int m_StripInfoSuffix = 0;
    int m_CheckedOnly = 0;
    int m_OptionFlags = 0;
    int m_CollateSpecial = 0;
    std::array<catalog::StringList, ValueList_Count> m_ValueLists;
    int m_PageIconsOn = 0;
    std::vector<int> m_IconIds;
    int m_ChangeHighlightOn = 0;
};
