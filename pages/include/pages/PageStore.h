#pragma once
// What the option pages share beyond the page base.
#include "sheet/PrintOptionPropPage.h"

#include <initializer_list>
#include <string_view>

namespace pages {

// The bulk-edit store of the binding rows: each row whose control's check-column box is ticked writes the
// value its control shows (no exchange with the controls first); the rows of `except` are never written.
void StoreCheckedBindings(CPrintOptionPropPage& page, ddb::CPrintOption* record,
                          std::initializer_list<int> except = {});

// The integer of an option of the record (-1 for an unset or unknown one).
int RecordValue(const ddb::CPrintOption* record, std::string_view key);
void WriteRecordValue(ddb::CPrintOption* record, std::string_view key, int value);

// The registration of every page class of this folder with the sheet's page registry (the settings library
// calls it once when it starts).
void RegisterOptionPages();

} // namespace pages

#include "catalog/NameLists.h"

class CWnd;

namespace pages {

// A page's combo box as the sheet's profile-name fill sees it (no ownership; the combo outlives it).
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

} // namespace pages

namespace pages {

// Gives an extended combo box's inner list the enabled state of the box (the inner list does not follow by
// itself, so a disabled box would still look and act enabled).
void FollowEnabledState(CWnd& comboBoxEx);

} // namespace pages
