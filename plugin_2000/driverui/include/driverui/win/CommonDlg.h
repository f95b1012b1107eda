#pragma once
// The document-properties page (template 4003): the presets (the standard settings and the favorites), the
// job name, the colour mode, the printer mode, the spool option, the favorites summary and the settings
// window of the settings library. Built anew for every window message; its state is the session (DWLP_USER),
// the favorites manager and the preset combo box.
#include "driverui/win/PSPageDlg.h"

#include <string>

inline constexpr int IDC_PRESET_LABEL = 1213;
inline constexpr int IDC_PRESET_COMBO = 1057;
inline constexpr int IDC_PRESET_SAVE = 1214;
inline constexpr int IDC_PRESET_SUMMARY = 1215;
inline constexpr int IDC_JOBNAME_BUTTON = 1216;
inline constexpr int IDC_JOBNAME_SHOWN = 1225;
inline constexpr int IDC_COLORMODEL_LABEL = 1058;
inline constexpr int IDC_COLORMODEL_COMBO = 1036;
inline constexpr int IDC_PRINTERMODE_LABEL = 1059;
inline constexpr int IDC_PRINTERMODE_COMBO = 8002;
inline constexpr int IDC_SPOOL_GROUP = 1079;
inline constexpr int IDC_SPOOL_OPTION0 = 1080;
inline constexpr int IDC_SPOOL_OPTION1 = 1081;
inline constexpr int IDC_SPOOL_OPTION2 = 1082;
inline constexpr int IDC_ADVANCED_SETTING = 1035;
inline constexpr int IDC_RESTORE_DEFAULTS = 1012;
inline constexpr int IDC_PRINTER_DEFAULT_CHECK = 8004;

class CCommonDlg : public CPSPageDlg {
public:
    using CPSPageDlg::CPSPageDlg;

    INT_PTR OnInitDialog(HWND focus, LPARAM param) override;
    INT_PTR OnCommand(int code, WPARAM command, HWND control) override;
    INT_PTR OnApply(BOOL applyButton, NMHDR* header) override;
    INT_PTR OnSetActive(NMHDR* header) override;
    INT_PTR OnKillActive(NMHDR* header) override;
    INT_PTR Refresh(SessionRecord* session, int defaults) override;
    INT_PTR OnDrawItem(int, DRAWITEMSTRUCT*) override { return 1; }
    INT_PTR OnClose(UINT, WPARAM, LPARAM) override { return 1; }
    INT_PTR OnUserMessage(UINT, WPARAM, LPARAM) override { return 1; }

    int InitColorModel(SessionRecord* session, int defaults);
    int InitPrinterMode(SessionRecord* session, int defaults);
    int InitSpoolOption(SessionRecord* session, int defaults);
    void ApplyColorModel(SessionRecord* session);
    void ApplyPrinterMode(SessionRecord* session);
    int GetColorModel();
    int GetPrinterModel();
    int GetSpoolOption();
    void SetColorModel(int value);
    void SetPrinterModel(int value);
    void SetSpoolOption(int value);
    void LoadData();
    void SaveData();
    void ShowJobName(SessionRecord* session);
    void ReloadControls(SessionRecord* session);

    void UpdatePresetCombo();
    void InitPresetCombo();
    void OnPresetSelChange(int byUser);
    // The warning that the standard settings could not be read (the defaults file beside the driver, or the
    // option keys of the page information without which it is not read).
    void TellDefaultsUnread();
    // Selects the entry of that text (a favorite's when `favorite`, else the standard entry; the first entry
    // when none has it) and takes it as OnPresetSelChange(0) does.
    void SelectPresetByName(HWND combo, const std::string& name, bool favorite);
    void UpdatePresetChangedMark();
    void StorePresetName(SessionRecord* session);

    void OnSavePreset();
    void OnSummaryPreset();
    int DoModalFavoriteSummaryUI();
    INT_PTR OnAdvancedSetting();
    int DoModalPrintOptionSettingUI();
    void OnJobName();
    int LoadPrintOptionList();
    void CallDeleteMember();

private:
    HWND Combo() const { return ::GetDlgItem(m_hWnd, IDC_PRESET_COMBO); }
    bool IsPageWindowOfSession() const;
    std::string SelectedPresetText() const;
};
