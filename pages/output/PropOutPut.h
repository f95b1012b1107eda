#pragma once
// The output and finishing page (page type 8): duplex, output face and tray, external finisher, offset output
// with its unit, collation, reverse order, staple, punch with its holes, fold with its sheet count, automatic
// distribution, trimming with its finished size, square-fold spine finishing with its strength, and the
// perfect-binding settings of the printer profile (shown in the job and job-building modes).
//
// The plain options are rows of the binding table. The page keeps the duplex list (its two extra modes are
// offered only when the record holds one), the output-tray list and the four finishing lists (staple, punch
// and fold with their extended values likewise, perfect binding from the printer profile); the tray and
// finishing lists are icon lists whose entries carry the warning icon where the profile lacks the hardware.
// It checks every finishing change against the layout mode and mixed-size printing and then against the other
// finishing options (rules/FinishingRules.h), and shows the finished sheet as picture layers. A list value is
// written only when the shown entry differs from what the record's value shows, so a record the page cannot
// show stays as it was.
#include "controls/Combos.h"
#include "controls/PngImages.h"
#include "rules/FinishingRules.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string>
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
    virtual void FillOutputTrayList();
    virtual void FillStapleList();
    virtual void FillPunchList();
    virtual void FillFoldList();
    virtual void FillPerfectBindingList();
    virtual void SetupFinishedSizeRange();
    // 1 when the page's items hide the punch-holes line: the list stays empty, the preview draws two holes
    // and the record's hole count is kept.
    virtual int IsPunchHoleItemOff();
    virtual int GetPunchHoleIndex();
    virtual int CheckDuplexAgainstPaper(int side);
    // 1 when the change of key may stand beside the layout mode and mixed-size printing; 0 when refused.
    int CheckFinishingConflict(std::string_view key);
    // Resets what collides with the changed list (asking first); 0 when the user cancelled.
    virtual int ResolveFinishingConflicts(int controlId);
    virtual void UpdateFinishingPreview();
    // The summary picture of the chosen perfect-binding setting (the profile's picture key); -1 for none.
    virtual int GetPerfectBindingImage();
    // The comment of the chosen setting in 17418, and the edit button enabled only while one is chosen.
    void UpdatePerfectBindingComment();

    // The finishing values the lists show.
    rules::FinishingValues CurrentFinishing() const;
    // The preview's layers as last drawn.
    const std::vector<int>& PreviewLayers() const { return m_PreviewLayers; }

    // Handlers.
    void OnDuplexChanged();
    void OnStapleChanged() { OnFinishingChanged(rules::FinishingOptionT::Staple); }
    void OnPunchChanged() { OnFinishingChanged(rules::FinishingOptionT::Punch); }
    void OnFoldChanged() { OnFinishingChanged(rules::FinishingOptionT::Fold); }
    void OnPerfectBindingChanged() { OnFinishingChanged(rules::FinishingOptionT::PerfectBinding); }
    // The edit button. The system has no editor of the settings themselves: the button reads the chosen
    // setting's data from the printer profile again (names, marks, picture, comment), so a setting changed
    // in the profile since the page was opened shows as it now is.
    void OnEditPerfectBinding();
    void OnPunchHolesChanged();

    // List positions the data exchange shows and reads (-1: no entry shown).
    int m_Duplex = -1;
    int m_Tray = -1;
    int m_Staple = -1;
    int m_Punch = -1;
    int m_Fold = -1;
    int m_PerfectBinding = -1; // the position is the setting number (0: none)

    // Extended values offered because the record held one when the page was made.
    int m_DuplexFlag = 0;
    int m_StapleFlag = 0;
    int m_PunchFlag = 0;
    int m_FoldFlag = 0;

    UI_DECLARE_MESSAGE_MAP()

protected:
    // One list the page keeps itself: its control, option, the values behind its entries and its position.
    struct OwnList {
        int controlId;
        std::string_view key;
        std::vector<int> CPropOutPut::*values;
        int CPropOutPut::*position;
        bool blankWhenAbsent; // a value the list lacks shows no entry (else the first entry)
    };
    static std::span<const OwnList> OwnLists();
    // The position that shows value in the list.
    int PositionOf(const OwnList& list, int value) const;

    void DoDataExchange(CDataExchange* dx) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type);
    void OnFinishingChanged(rules::FinishingOptionT option);
    void SetFinishing(const rules::FinishingValues& values);
    void AcceptFinishing();
    void StoreOwnValues(ddb::CPrintOption* record, bool checked);
    void PlacePreview();
    void ShowFinishingIcons();
    void ApplyPerfectBindingVisibility();
    // The marks of a finishing list: every entry but "しない" when the profile lacks the hardware of key.
    std::vector<std::string> FinishingMarks(std::string_view key, const std::vector<std::string>& names,
                                            const std::string& noneText);
    // The printer profile's entries of a key ("n-value"; empty without a profile).
    std::vector<std::string> ProfileList(std::string_view key) const;

    std::vector<int> m_DuplexValues, m_TrayValues, m_StapleValues, m_PunchValues, m_FoldValues;
    std::vector<int> m_PerfectBindingValues; // 0 to 100

    // The last accepted finishing combination (and duplex) a refusal or Cancel returns to.
    struct Shown {
        int duplex = -1, staple = -1, punch = -1, fold = -1, perfectBinding = -1;
    } m_Accepted;

    bool m_EverLoaded = false;
    CIOTIconComboBox m_TrayCombo, m_StapleCombo, m_PunchCombo, m_FoldCombo, m_PerfectBindingCombo;
    COverlapPngImage m_Preview;
    std::vector<int> m_PreviewLayers;
};
