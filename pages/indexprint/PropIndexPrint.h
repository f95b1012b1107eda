#pragma once
// The index print page (page type 37): index printing on or off, its setting file, the tray and the paper
// weight of the index sheets. The switch and the setting file are rows of the binding table; the page adds
// the tray and weight lists, whose entries come from the sheet's printer and the model. The four options
// travel together under the one check-column box of the switch.
#include "controls/Combos.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropIndexPrint : public CPrintOptionPropPage {
public:
    CPropIndexPrint();

    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void StoreCheckedToRecord(ddb::CPrintOption* record) override;
    void Refresh() override;
    void RefillLists() override;

    virtual void FillSettingFiles();
    virtual void FillTrays();
    virtual void FillWeights();

    int m_TrayIndex = -1;
    int m_WeightIndex = -1;
    std::vector<int> m_TrayCodes;
    std::vector<int> m_Weights;

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void StoreLists(ddb::CPrintOption* record, bool checked);

    int m_LoadedTray = -1;
    int m_LoadedWeight = -1;
    CTrayComboBox m_TrayCombo;
};
