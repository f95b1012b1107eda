#pragma once
// Parts of the option pages that the page base fills and reads for its rows, and that pages with controls of
// their own use the same way (windows build): the tray list of the sheet's trays, a plain or extended combo
// as the sheet's profile-name fill sees it, the enabled state of an extended combo's inner list, and the
// copies controls the basic page and the paper and pages page share.
#include "catalog/NameLists.h"

#include <cstdint>
#include <vector>

class CWnd;
class CTrayComboBox;
class CPrintOptionPropSheet;
class CPrintOptionPropPage;

namespace sheet {

// What a tray list offers beside the sheet's trays: the automatic entry (code 0 kept), the manual-feed tray
// (5), the special tray (9), the job's own tray (20) and "same as cover" (24) first, the stock entry (25)
// last; with installedMarks
// the trays the printer profile does not list as installed are marked.
struct TrayChoices {
    bool automatic = false;
    bool bypass = false;
    bool special = false;
    bool sameAsCover = false;
    bool stock = false;
    bool installedMarks = true;
    bool jobTray = false; // the job's own tray (20) first
    // With the special tray, 8 just before 25 (the tray control's fill); not in the page base's plain fill.
    bool coverBeforeStock = true;
};
// What a tray row's offer (sheet::TrayOfferT bits) comes to in the sheet: the manual-feed tray where the
// sheet offers it (unless the row never offers it), the special tray where the sheet offers it and the row
// asks for it (in every sheet mode, or in the job modes only). Without a sheet neither of the two.
TrayChoices TrayChoicesFor(std::uint16_t offer, const CPrintOptionPropSheet* sheet);
// Fills a tray list from the open sheet's tray order for its current printer; answers the codes in list order
// (empty without a sheet or a window).
std::vector<int> SetupTrayList(CTrayComboBox& combo, const TrayChoices& choices);

// A page's combo box (plain or extended) as the sheet's profile-name fill sees it (no ownership; the combo
// outlives it).
class ComboNameList final : public catalog::CNameListComboBox {
public:
    explicit ComboNameList(CWnd* combo) : m_Combo(combo) {}
    int GetCurSel() const override;
    void SetCurSel(int index) override;
    int FindStringExact(std::string_view text) const override;
    void DeleteString(int index) override;
    void InsertString(int index, std::string_view text) override;

private:
    CWnd* m_Combo;
};

// Gives an extended combo box's inner list the enabled state of the box (the inner list does not follow by
// itself, so a disabled box would still look and act enabled). Nothing for another control.
void FollowEnabledState(CWnd& control);

// The copies controls of a page that shows the copies box the sheet shares (the basic page, the paper and
// pages page, the 1-bit TIFF basic page), and the one condition the pages' rules differ in.
struct CopiesControls {
    int editId = 0;
    int spinId = 0;
    int boxId = 0;
    // While the sheet restricts editing (m_HostFlag1), a hidden copies box no longer frees the edit from it.
    bool restrictedEditKeepsBox = false;
};
// The copies edit after the copies box: enabled while copies are given. The box's page-information item
// decides whether the box counts at all (cell 19, Visibility, read here as the pages' "has a check-column
// box" switch): an item that leaves the box hidden (0), or no item at all, enables the edit whatever the box,
// except in the build-edit modes (5, 8) and, for a page whose rule says so, while editing is restricted. The
// spin button follows the edit. With copies always given the box is hidden and counts as ticked.
void RefreshCopiesControls(CPrintOptionPropPage& page, const CopiesControls& copies);
// Whether OK leaves the copies to the application (the record's PG_NUMBR then becomes -1): the page is of
// its type, its copies box's page-information item shows the box (Visibility not 0), and copies are neither
// given nor always given. It asks the page information and the sheet only, so it answers alike whether the
// page was shown or not.
bool AreCopiesUnspecified(CPrintOptionPropPage& page, int pageType, int boxId);
// The copies box clicked: the sheet keeps its state (shared by the pages that show it).
void TakeCopiesBoxState(CPrintOptionPropPage& page, int boxId);

} // namespace sheet
