#pragma once
// The output and finishing page (page type 8): duplex, output face and tray, external finisher, offset output
// with its unit, collation, reverse order, staple, punch with its holes, fold with its sheet count, automatic
// distribution, trimming with its finished size, square-fold spine finishing with its strength.
//
// The plain options are rows of the binding table. The page keeps the duplex list (its two extra modes are
// offered only when the record holds one) and the three finishing lists (their extended values likewise),
// checks every finishing change against the layout mode and mixed-size printing and then against the other
// finishing options (rules/FinishingRules.h), and shows the finished sheet as picture layers. A value the
// page keeps itself is written only when the user changed it, so a record it cannot show stays as it was.
#include "controls/PngImages.h"
#include "rules/FinishingRules.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string_view>
#include <vector>

class CPropOutPut : public CPrintOptionPropPage {
public:
    CPropOutPut();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    int Validate() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void StoreCheckedToRecord(ddb::CPrintOption* record) override;
    void Refresh() override;
    void ShowDefaults() override;
    void RefillLists() override;
    int UpdateDataAndFlag() override;

    // ---- The page's own operations ----
    virtual void DetectExtendedValues();
    virtual void FillDuplexList();
    virtual void FillStapleList();
    virtual void FillPunchList();
    virtual void FillFoldList();
    virtual void SetupFinishedSizeRange();
    virtual int GetPunchHoleIndex();
    virtual int CheckDuplexAgainstPaper(int side);
    // 1 when the change of key may stand beside the layout mode and mixed-size printing; 0 when refused.
    int CheckFinishingConflict(std::string_view key);
    // Resets what collides with the changed list (asking first); 0 when the user cancelled.
    virtual int ResolveFinishingConflicts(int controlId);
    virtual void UpdateFinishingPreview();

    // The finishing values the lists show (and the record's perfect-binding setting).
    rules::FinishingValues CurrentFinishing() const;
    // The preview's layers as last drawn; whether the conflict notice is shown.
    const std::vector<int>& PreviewLayers() const { return m_PreviewLayers; }

    // Handlers.
    void OnDuplexChanged();
    void OnStapleChanged() { OnFinishingChanged(rules::FinishingOptionT::Staple); }
    void OnPunchChanged() { OnFinishingChanged(rules::FinishingOptionT::Punch); }
    void OnFoldChanged() { OnFinishingChanged(rules::FinishingOptionT::Fold); }
    void OnPunchHolesChanged();

    // List positions the data exchange shows and reads.
    int m_Duplex = -1;
    int m_Staple = -1;
    int m_Punch = -1;
    int m_Fold = -1;
    int m_PerfectBinding = 0; // the record's perfect-binding setting number (kept, reset by a conflict)

    // Extended values offered because the record held one when the page was made.
    int m_DuplexFlag = 0;
    int m_StapleFlag = 0;
    int m_PunchFlag = 0;

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnFinishingChanged(rules::FinishingOptionT option);
    void SetFinishing(const rules::FinishingValues& values);
    void AcceptFinishing();
    void StoreOwnValues(ddb::CPrintOption* record, bool checked);
    void PlacePreview();

    std::vector<int> m_StapleValues, m_PunchValues, m_FoldValues;

    // What LoadFromRecord showed; a store writes a value only when the page's differs.
    struct Shown {
        int duplex = -1, staple = -1, punch = -1, fold = -1, perfectBinding = 0;
    } m_Loaded, m_Accepted; // m_Accepted: the last accepted combination (and duplex) a refusal returns to

    bool m_EverLoaded = false;
    COverlapPngImage m_Preview;
    std::vector<int> m_PreviewLayers;
};
