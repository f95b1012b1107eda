// Shows the settings tree or the page list for a person to look at (scripts/screenshot.sh takes the picture).
//
//   pagetreeview [--ready FILE] [--seconds N] tree PAGEINFO [PROFILE]   settings tree of a sample record
//   pagetreeview [--ready FILE] [--seconds N] pagelist PAGEINFO         page list of the pages, with groups
//
// PAGEINFO is a page-information file; PROFILE an optional printer profile (.cps) whose names
// replace numbered values. The sample record is the model's defaults with a few options changed, compared
// with the defaults, so changed lines are marked and their pages open.
#include "catalog/NameLists.h"
#include "controls/PageListCtrl.h"
#include "controls/PageTreeCtrl.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionAccess.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/test/ViewerSupport.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Frames of PageTreeView.rc.
constexpr UINT IDD_TREE_FRAME = 101;
constexpr UINT IDD_PAGELIST_FRAME = 102;

// The frame's client area above its OK button, less a margin.
RECT ControlArea(const CWnd& frame) {
    RECT client{};
    frame.GetClientRect(&client);
    RECT button{};
    if (CWnd* ok = frame.GetDlgItem(IDOK)) {
        ok->GetWindowRect(&button);
        frame.ScreenToClient(&button);
        client.bottom = button.top;
    }
    ::InflateRect(&client, -6, -6);
    return client;
}

class CTreeViewer : public CDialog {
public:
    explicit CTreeViewer(std::string profile) : CDialog(IDD_TREE_FRAME), m_Profile(std::move(profile)) {
        SetDefaultSettings(m_Record, 15);
        SetDefaultSettings(m_Reference, 15);
        for (auto [key, value] : {std::pair<const char*, std::string>{"PG_NUMBR", "3"},
                                  {"OUT_BOTH", "1"},
                                  {"CL_CMODE", "0"},
                                  {"OUT_COLT", "1"}})
            SetPrintOptionByKey(key, value, m_Record, false);
        m_Record.m_Extension.Set_USR_NAME("tanaka");
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        RECT client = ControlArea(*this);
        m_Tree.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "PageTree_Setting",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                            TVS_SHOWSELALWAYS,
                        client, this, 16743);
        m_Tree.SetFont(GetFont());
        m_Tree.SetPrinterModel(15);
        m_Tree.SetComparePrintOption(&m_Reference);
        m_Tree.SetShowAllItems(0, 0);
        m_Tree.SetCollateSpecial(1);
        m_Tree.CreateImageList(0);
        m_Tree.EnablePageIcons(1);
        m_Tree.EnableChangeHighlight(1);
        if (!m_Profile.empty())
            LoadInfoFileNameLists(&m_Tree, m_Profile);
        m_Tree.SetPrintOption(&m_Record);
        m_Tree.Rebuild(-1);
        return TRUE;
    }

private:
    std::string m_Profile;
    ddb::CPrintOption m_Record;
    ddb::CPrintOption m_Reference;
    CCommonPageTreeCtrl m_Tree;
};

class CPageListViewer : public CDialog {
public:
    CPageListViewer() : CDialog(IDD_PAGELIST_FRAME) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_Tabs.CreateEx(0, WC_TABCONTROLA, "", WS_CHILD, RECT{0, 0, 10, 10}, this, 100);
        const CPageInfo* store = CPageInfo::GetInstance(std::string());
        for (int i = 0; store != nullptr && i < store->GetPageCount(); ++i)
            m_Tabs.InsertItem(i, "xxx::" + store->GetPageCaptionPath(i));
        RECT client = ControlArea(*this);
        m_List.CreateEx(PageListExStyle, WC_LISTVIEWA, "PageList", PageListStyle, client, this,
                        IDC_PAGE_LIST);
        m_List.SetFont(GetFont());
        m_List.Rebuild(&m_Tabs, 0);
        if (store != nullptr)
            m_List.SelectPage(store->FindPageByType(PageType_Color));
        return TRUE;
    }

private:
    CTabCtrl m_Tabs;
    CPageListCtrl m_List;
};

int Usage() {
    std::fprintf(
        stderr,
        "usage: pagetreeview [--ready FILE] [--seconds N] tree PAGEINFO [PROFILE] | pagelist PAGEINFO\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    unsigned seconds = 60;
    std::string readyFile;
    if (!platform::ui::test::TakeViewerOptions(args, readyFile, seconds) || args.size() < 2)
        return Usage();
    platform::ui::EnsureCommonControls();
    if (CPageInfo::GetInstance(args[1]) == nullptr || CPageInfo::GetInstance(args[1])->GetPageCount() == 0) {
        std::fprintf(stderr, "pagetreeview: no pages in %s\n", args[1].c_str());
        return 1;
    }
    if (args[0] != "tree" && args[0] != "pagelist")
        return Usage();
    const auto watcher = platform::ui::test::ArmViewerWindow(readyFile, seconds);
    INT_PTR result = -1;
    if (args[0] == "tree") {
        CTreeViewer viewer(args.size() > 2 ? args[2] : std::string());
        result = viewer.DoModal();
    } else {
        CPageListViewer viewer;
        result = viewer.DoModal();
    }
    CPageInfo::DeleteInstance();
    if (result == -1)
        std::fprintf(stderr, "pagetreeview: the window could not be created (error %lu)\n", ::GetLastError());
    return result == -1 ? 1 : 0;
}
