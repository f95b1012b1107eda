#pragma once
// The other-settings page (page types 32, 33 and 34; one object each): the options that no page of their own
// shows. Which options a page lists, and its title, are the page information's: every item of kind 13 that
// is shown and whose conditions are met. The list shows each option's caption and value text; the value list
// below it edits the selected option, whose value goes into the record as soon as it is chosen.
//
// The value list is the page's one binding row: its value is the selected option's choice position (loaded
// from, and compared with, the record like every row), so a visit stores nothing and the change path
// (option questions, refusal with the list put back) is the base's. The list, the caption and the
// description only show the record.
//
// Rows and items: each list row carries the index of its item (its data), and the selection is the item
// behind the selected row, never the row's position; an item whose conditions stop being met loses its row
// and the selection, so the value list never edits another option than the one shown selected. The items and
// their check states are rebuilt from the page information on every load; a check state follows its option
// from one load to the next.
#include "sheet/PrintOptionPropPage.h"

#include "platform/ui/Controls.h"

#include <span>
#include <string>
#include <vector>

// One listed option.
struct OtherSettingsItem {
    PageInfoItem Item;                   // the page-information item
    OptionKey Key;                       // its option (none when the item names no option key)
    std::vector<std::string> ValueTexts; // the value list's entries, in choice order
    std::vector<int> Values;             // the option value of each entry
    int ProfileTexts = 0;                // 1: entries named by the printer profile
};

class CPropOtherSettings : public CPrintOptionPropPage {
public:
    CPropOtherSettings();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    void Refresh() override;
    CForceWriteCheckBoxManager* FindForceWriteCheckBox(int boxId) override;
    void ShowDefaults() override;
    void RefillLists() override;
    int IsControlLumpChecked(int controlId) override;
    void ClearEditedMark() override;
    int HasLockedChecks() override { return 1; }
    int IsCheckLocked() override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The page's own operations ----
    virtual void LoadItems();
    virtual void InitItemList();
    virtual void UpdateValueComboState();
    virtual void FillItemList();
    virtual void ShowSelectedItem();
    virtual void AddItemCheckState(int itemIndex);
    // Replaces the numbered entries (the format filled with their position) by the names, in order.
    virtual void SetItemTextsFromProfile(int itemIndex, const std::vector<std::string>& names,
                                         const std::string& numberedFormat);
    virtual void UpdateItemCheck();

    // The value text the list shows for an item over a record.
    std::string ItemValueText(const OtherSettingsItem& item, const ddb::CPrintOption& record) const;
    // The selected item, or null.
    const OtherSettingsItem* SelectedItem() const;
    const std::vector<OtherSettingsItem>& GetItems() const { return m_Items; }
    int GetSelectedItem() const { return m_SelectedItem; }
    const std::vector<int>& GetBulkChecks() const { return m_BulkChecks; }
    const std::vector<int>& GetForceWriteStates() const { return m_ForceWriteStates; }

    void OnItemChanged(NMHDR* header, LRESULT* result);

    UI_DECLARE_MESSAGE_MAP()

private:
    // Whether the item is listed over the page record (shown, and its conditions met).
    bool IsItemListed(const PageInfoItem& item);
    // The item's check state as the vectors hold it (0 when it has none).
    int BulkCheckOf(int itemIndex) const;

    CListCtrl m_List;
    std::vector<OtherSettingsItem> m_Items;
    int m_SelectedItem = -1;
    int m_ShownItem = -1; // the item whose entries the value list holds
    std::string m_ItemCaption;
    std::string m_Description;
    std::vector<int> m_BulkChecks;
    std::vector<int> m_ForceWriteStates;
    int m_FillingList = 0; // the list is being filled: its notifications are not the user's
};
