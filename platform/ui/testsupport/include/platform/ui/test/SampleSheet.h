#pragma once
// Sample dialog, pages and sheet built on the window-class layer: the shapes the option pages use (data
// exchange, a combo box, an edit with a byte limit, a check box, radio buttons, a tree view), with an event
// log so tests can check the framework's calling order. Their templates are in SampleDialogs.rc.
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/test/SampleIds.h"

#include <string>
#include <vector>

namespace platform::ui::test {

// Private messages of the samples.
inline constexpr UINT UM_SAMPLE_PING = WM_USER + 0x40; // answers wParam + 1
inline constexpr UINT UM_SAMPLE_APP = WM_APP + 0x10;   // counted

// Paper size names of the combo boxes (code-page bytes).
std::vector<std::string> SamplePaperSizes();

struct SampleValues {
    std::string name;
    int size = 0;        // combo index
    int duplex = 0;      // check state
    int orientation = 0; // radio index
    int copies = 1;      // dialog only
};

class CSampleDialog : public CDialog {
public:
    explicit CSampleDialog(CWnd* parent = nullptr);

    SampleValues m_Values;
    std::size_t m_NameLimit = 8; // bytes
    CComboBox m_Size;
    CTreeCtrl m_Tree;
    CListBox m_List;
    int m_ListIndex = -1;
    std::vector<std::string> m_Log;
    std::string m_OpenedFile;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    UI_DECLARE_MESSAGE_MAP()

private:
    void OnSizeChanged();
    void OnDuplexClicked();
    void OnOpen();
    void OnNameChanged();
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    LRESULT OnPing(WPARAM wParam, LPARAM lParam);
};

class CSamplePage : public CPropertyPage {
public:
    // number: the page's name in the log ("init:2", "set:2", ...).
    CSamplePage(int number, const std::string& title, std::vector<std::string>* log);

    int m_Number;
    SampleValues m_Values;
    std::size_t m_NameLimit = 8;
    bool m_RequireName = false; // OnKillActive refuses while the name is empty (error box, focus)
    bool m_RefuseActivation = false;
    CComboBox m_Size;
    CTreeCtrl m_Tree;
    int m_SelChanges = 0;
    int m_AppMessages = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;

    UI_DECLARE_MESSAGE_MAP()

private:
    void OnSizeChanged();
    void OnDuplexClicked();
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    LRESULT OnPing(WPARAM wParam, LPARAM lParam);
    LRESULT OnApp(WPARAM wParam, LPARAM lParam);
    std::vector<std::string>* m_Log;
};

// A sheet of sample pages; logs its own OK command and may refuse it once (like a sheet that checks its
// data before OK).
class CSampleSheet : public CPropertySheet {
public:
    CSampleSheet(const std::string& caption, std::vector<std::string>* log, CWnd* parent = nullptr);

    bool m_RefuseOkOnce = false;
    std::vector<MSG> m_KeyMessages; // keyboard messages seen by PreTranslateMessage

    bool OnCmdMsg(UINT id, int code) override;
    bool PreTranslateMessage(MSG* msg) override;

private:
    std::vector<std::string>* m_Log;
};

} // namespace platform::ui::test
