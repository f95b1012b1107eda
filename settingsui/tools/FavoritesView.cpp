// Shows the favorites summary over three sample favorites, the last one (a booklet) selected and its settings
// tree scrolled to the layout node, for pictures (scripts/screenshot.sh OUT.png tool favoritesview PAGEINFO
// [PROFILE]). Not part of the deliverables. It takes its resources as the settings library does, by the
// user's interface language (the English module copied beside it for any language but Japanese), standing in
// for the library under its name, so that the summary reads PAGEINFO (the name of the Japanese set) with the
// English module's suffix ("ENU").
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionAccess.h"
#include "platform/Strings.h"
#include "platform/ui/test/ViewerSupport.h"
#include "settingsui/FavoriteSummaryDialog.h"
#include "settingsui/FavoriteSummaryIds.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The summary with the last favorite selected once it is shown, its tree showing the layout node first.
class CFavoritesViewer : public CFavoriteSummaryDialog {
public:
    using CFavoriteSummaryDialog::CFavoriteSummaryDialog;

    BOOL OnInitDialog() override {
        CFavoriteSummaryDialog::OnInitDialog();
        m_List.SetCurSel(m_List.GetCount() - 1);
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FAVORITE_LIST, LBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(m_List.m_hWnd));
        const std::string layout = platform::LoadResString(IDS_LAYOUT_TITLE);
        for (HTREEITEM item = m_Tree->GetRootItem(); item != nullptr;
             item = m_Tree->GetNextSiblingItem(item)) {
            if (m_Tree->GetItemText(item) == layout) {
                m_Tree->Expand(item, TVE_EXPAND);
                m_Tree->SendMessage(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(item));
            }
        }
        return TRUE;
    }
};

CFavoriteSetting Sample(const char* name, const char* comment,
                        std::vector<std::pair<const char*, std::string>> values,
                        const ddb::CPrintOption& defaults) {
    CFavoriteSetting favorite;
    favorite.m_PrintOption = defaults;
    favorite.m_Name.AssignBytes(name);
    favorite.m_Comment.AssignBytes(comment);
    for (auto& [key, value] : values)
        SetPrintOptionByKey(key, value, favorite.m_PrintOption, true);
    return favorite;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    unsigned seconds = 60;
    std::string readyFile;
    if (!platform::ui::test::TakeViewerOptions(args, readyFile, seconds) || args.empty()) {
        std::fprintf(stderr, "usage: favoritesview [--ready FILE] [--seconds N] PAGEINFO [PROFILE]\n");
        return 2;
    }
    platform::ui::EnsureCommonControls();
    const platform::ui::test::ScopedLibraryResources resources(
        platform::ui::test::BesideViewer("MorvekUI.dll"));
    // No layout mode: its three options off, so that a favorite shows which one it turns on.
    ddb::CPrintOption defaults;
    CLayoutMode::SetLayoutMode(LAYOUT_NONE, &defaults);
    ddb::CPrintOption current = defaults;
    std::string copies = "2";
    SetPrintOptionByKey("PG_NUMBR", copies, current, true);
    std::vector<CFavoriteSetting> favorites = {
        Sample("Office A", "Daily reports", {{"PG_NUMBR", "3"}}, defaults),
        Sample("Night", "Night shift: two-sided, stapled",
               {{"PG_NUMBR", "5"}, {"OUT_BOTH", "1"}, {"OUT_STPL", "1"}}, defaults),
        Sample("Booklet", "Saddle-stitched booklets in subsets of 4 sheets",
               {{"OUT_BKLP", "1"}, {"OUT_BKLS", "1"}, {"OUT_BKLN", "4"}}, defaults)};
    std::vector<CFavoriteSetting> deleted;
    const auto watcher = platform::ui::test::ArmViewerWindow(readyFile, seconds);
    CFavoritesViewer viewer(&favorites, &current, &defaults, args[0], ".", &deleted,
                            args.size() > 1 ? args[1] : std::string(), nullptr, nullptr);
    const INT_PTR result = viewer.DoModal();
    CPageInfo::DeleteInstance();
    if (result == -1)
        std::fprintf(stderr, "favoritesview: the window could not be created\n");
    return result == -1 ? 1 : 0;
}
