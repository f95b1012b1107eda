#pragma once
// Two small modal dialogs of the option pages (windows build).
//
// CPropMessageDialog: a warning box whose two buttons carry captions of the caller's choice and whose width
// follows the message; never wider than the screen's work area (the message wraps inside).
// CPropInfoDisplayErr: a read-only rich-text box for a long text (a job's error details, the JDF job
// information); it loads the version-2 rich-edit library itself before its window is made.
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <string>

inline constexpr UINT IDD_PROP_MESSAGE = 16051;
inline constexpr UINT IDC_PROP_MESSAGE_TEXT = 17116;
inline constexpr UINT IDC_PROP_MESSAGE_ICON = 17117;
inline constexpr UINT IDD_PROP_INFO_ERROR = 16039;
inline constexpr UINT IDC_PROP_INFO_TEXT = 17005;
inline constexpr unsigned IDS_RICH_TEXT_FACE = 18567; // "ＭＳ Ｐゴシック"

class CPropMessageDialog : public CDialog {
public:
    // Captions left empty keep the template's texts ("OK", "キャンセル"). No parent window.
    explicit CPropMessageDialog(std::string message, std::string okCaption = {},
                                std::string cancelCaption = {});

    INT_PTR DoModal() override { return CDialog::DoModal(); }
    BOOL OnInitDialog() override;

    CButton m_OkButton;
    CButton m_CancelButton;
    std::string m_Message;
    std::string m_OkCaption;
    std::string m_CancelCaption;
    CStatic m_Icon;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

class CPropInfoDisplayErr : public CDialog {
public:
    explicit CPropInfoDisplayErr(std::string text);

    // Loads the rich-edit library (once per process, from the system folder), then the modal run; -1 when
    // the library or the window cannot be had.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    CWnd m_RichEdit;
    CButton m_OkButton;
    std::string m_Text;
    std::string m_Caption; // empty keeps the template's caption

    // A title that replaces the caption when the dialog opens (an empty one keeps the template's).
    virtual void SetTitle(const std::string& title) { m_Caption = title; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// Loads the version-2 rich-edit control's library by its full path in the system folder (once; it stays
// loaded). False when it cannot be loaded.
bool EnsureRichEditLibrary();
