#pragma once
// The two modal dialogs of the document-properties page (Windows binaries only): the job name (template 1027)
// and the name and comment of a favorite to save (template 1028). Plain dialog boxes of the resource module,
// owned by the active window; the object is the dialog's creation parameter and its DWLP_USER.
#include "driverui/Session.h"

#include <windows.h>

#include <string>

inline constexpr int IDD_JOB_NAME = 1027;
inline constexpr int IDD_SAVE_PRESET = 1028;
inline constexpr int IDC_JOBNAME_AUTOMATIC = 1221;
inline constexpr int IDC_JOBNAME_TYPED = 1222;
inline constexpr int IDC_JOBNAME_EDIT = 1224;
inline constexpr int IDC_PRESET_NAME = 1226;
inline constexpr int IDC_PRESET_COMMENT = 1227;

// The base of the plug-in's modal dialogs: the dialog window and the caller's data.
class CModalDlg {
public:
    virtual ~CModalDlg() = default;
    static INT_PTR CALLBACK DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual INT_PTR OnInitDialog(WPARAM wParam, LPARAM lParam) = 0;
    virtual INT_PTR OnNotify(WPARAM, LPARAM) { return 0; }
    virtual INT_PTR OnCommand(int code, int id, LPARAM control) = 0;
    virtual INT_PTR OnDrawItem(LPARAM) { return 0; }

    HWND m_hWnd = nullptr;
    void* m_Data = nullptr;
};

// The caller's data of the job-name dialog.
struct JobNameDlgData {
    SessionRecord* Session;
};

class CJobNameDlg : public CModalDlg {
public:
    INT_PTR DoModal(JobNameDlgData* data);

protected:
    INT_PTR OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnCommand(int code, int id, LPARAM control) override;

private:
    void InitControls();
    void EnableJobNameEdit(bool enable);
    bool SaveData();
    void LimitJobNameLength();
    SessionRecord* Session() const { return static_cast<JobNameDlgData*>(m_Data)->Session; }

    // The last text the job-name field accepted (this dialog's own: dialogs of other sessions may be open
    // beside it); a change that makes it too long puts it back.
    std::string m_LastJobName;
};

class CSavePresetDlg {
public:
    virtual ~CSavePresetDlg() = default;
    // `name` holds at least 28 bytes, `comment` 256; both are in and out.
    INT_PTR DoModal(char* name, char* comment);
    static INT_PTR CALLBACK DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual INT_PTR OnInitDialog(WPARAM wParam, LPARAM lParam);
    virtual INT_PTR OnNotify(WPARAM, LPARAM) { return 0; }
    virtual INT_PTR OnCommand(int code, int id, LPARAM control);

private:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool GetName();
    bool GetComment();
    void Refuse(const std::string& text, int id, bool selectAll);

    HWND m_hWnd = nullptr;
    char* m_Name = nullptr;
    char* m_Comment = nullptr;
    std::string m_AcceptedName;
    std::string m_AcceptedComment;
};
