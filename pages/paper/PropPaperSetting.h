#pragma once
// The paper setting page (page type 38): the paper of the automatic tray (type, weight, colour, preprinted
// paper, punched holes, sheets per set) and of the bypass tray (type, weight, colour, manual duplex), and
// whether the automatic tray's settings apply to the bypass tray.
//
// Paper types, preprinted paper, punched holes, the apply-to-bypass box and the sheets per set are rows of
// the binding table; the page adds the weight lists (which follow the record's paper type), the colour and
// manual-duplex lists, the weight number, the printer profile's custom paper names and the duplex conflict
// checks of a paper change.
#include "sheet/PrintOptionPropPage.h"

#include <map>
#include <string>

class CPropPaperSetting : public CPrintOptionPropPage {
public:
    CPropPaperSetting();

    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    int Validate() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void StoreCheckedToRecord(ddb::CPrintOption* record) override;
    void Refresh() override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;

    virtual void FillPaperTypeCombo(int comboId);
    virtual void FillPaperWeightCombo(int bypass);
    virtual void FillPaperColourCombo(int comboId);
    virtual void FillManualDuplexCombo();
    virtual void LoadWeightValue();
    virtual void LoadCustomPaperNames();
    virtual void ApplyCustomPaperName(int comboId, int index);
    virtual int ValidateNumbers();
    virtual int CheckPaperConflicts(int bypass);

    void OnPaperTypeChanged() { OnTypeChanged(0); }
    void OnBypassPaperTypeChanged() { OnTypeChanged(1); }
    void OnPaperWeightChanged() { OnWeightChanged(0); }
    void OnBypassPaperWeightChanged() { OnWeightChanged(1); }

    // One tray's lists kept by the page (0 automatic, 1 bypass).
    struct Tray {
        int weightIndex = -1;
        int colourIndex = -1;
        int loadedWeight = -1;
        int loadedColour = -1;
        int previousType = -1;
        int previousWeight = -1;
    };
    Tray m_Trays[2];
    int m_ManualDuplex = -1;
    int m_LoadedManualDuplex = -1;
    std::string m_WeightText;
    std::string m_LoadedWeightText;
    std::map<int, std::string> m_CustomPaperNames; // paper type 20-29 -> the profile's name

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnTypeChanged(int bypass);
    void OnWeightChanged(int bypass);
    int PaperTypeOf(int bypass) const;
    void StoreTrays(ddb::CPrintOption* record, bool always);
    void ShowOverlappingControls();

    ddb::CPrintOption m_SavedBeforeTypeChange; // the page record before the last paper type choice
    int m_TypeChangePending[2] = {0, 0};       // a paper type choice whose conflict check is running
};
