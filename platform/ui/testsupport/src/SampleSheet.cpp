/*
 * Sample dialog, property pages and sheet for tests and the viewer. Each control handler appends a
 * text such as "size:2" or "tree:1:…" to a log, so a test can check which notifications arrived
 * and in what order. Pages and sheet share one log that the caller owns and passes by pointer.
 * Switches such as m_RefuseActivation, m_RequireName and m_RefuseOkOnce make them refuse a change,
 * so refusal paths can be driven as well.
 */
#include "platform/ui/test/SampleSheet.h"

#include "platform/ui/App.h"
#include "platform/ui/Services.h"

namespace platform::ui::test {

// The order of these names is the combo box's item order, so the index that DDX_CBIndex exchanges
// selects the same name.
std::vector<std::string> SamplePaperSizes() {
    // "A4", "A3", "はがき" (postcard), "B5（JIS）"
    return {"A4", "A3", "\x82\xCD\x82\xAA\x82\xAB", "B5\x81\x69JIS\x81\x6A"};
}

namespace {

void FillSizes(CComboBox& combo) {
    // Emptied first so that filling again does not add the names a second time.
    combo.ResetContent();
    for (const std::string& size : SamplePaperSizes())
        combo.AddString(size);
}

// A small tree: "用紙" with two children, "仕上げ" with one.
void FillTree(CTreeCtrl& tree) {
    // Cleared first for the same reason. Both top items are then expanded so their children show
    // without a click.
    tree.DeleteAllItems();
    HTREEITEM paper = tree.InsertItem("\x97\x70\x8E\x86");          // 用紙
    tree.InsertItem("\x83\x54\x83\x43\x83\x59 : A4", paper);        // サイズ : A4
    tree.InsertItem("\x8C\xFC\x82\xAB : \x8F\x63", paper);          // 向き : 縦
    HTREEITEM finish = tree.InsertItem("\x8E\x64\x8F\xE3\x82\xB0"); // 仕上げ
    tree.InsertItem("\x83\x58\x83\x65\x81\x5B\x83\x76\x83\x8B : \x82\xC8\x82\xB5",
                    finish); // ステープル : なし
    tree.Expand(paper, TVE_EXPAND);
    tree.Expand(finish, TVE_EXPAND);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

UI_MESSAGE_MAP(CSampleDialog, CDialog, Control<&CSampleDialog::OnSizeChanged>(CBN_SELCHANGE, IDC_SAMPLE_SIZE),
               Command<&CSampleDialog::OnDuplexClicked>(IDC_SAMPLE_DUPLEX),
               Command<&CSampleDialog::OnOpen>(IDC_SAMPLE_OPEN),
               Control<&CSampleDialog::OnNameChanged>(EN_CHANGE, IDC_SAMPLE_NAME),
               Notify<&CSampleDialog::OnTreeSelChanged>(TVN_SELCHANGEDA, IDC_SAMPLE_TREE),
               Message<&CSampleDialog::OnPing>(UM_SAMPLE_PING))

CSampleDialog::CSampleDialog(CWnd* parent) : CDialog(IDD_SAMPLE_DIALOG, parent) {}

BOOL CSampleDialog::OnInitDialog() {
    // Logged before anything else, so a test can see that initialisation ran before the
    // notifications it causes.
    m_Log.push_back("init");
    // Bind and fill the lists before the base shows the members in them.
    m_Size.SubclassDlgItem(IDC_SAMPLE_SIZE, this);
    FillSizes(m_Size);
    m_Tree.SubclassDlgItem(IDC_SAMPLE_TREE, this);
    FillTree(m_Tree);
    m_List.SubclassDlgItem(IDC_SAMPLE_LIST, this);
    m_List.AddString("first");
    m_List.AddString("second");
    return CDialog::OnInitDialog();
}

// The list box is bound in OnInitDialog rather than here. Its selection index is still exchanged
// through m_ListIndex.
void CSampleDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_SAMPLE_SIZE, m_Size);
    DDX_Control(dx, IDC_SAMPLE_TREE, m_Tree);
    // m_NameLimit is handed along as the name's length limit for the exchange.
    DDX_Text(dx, IDC_SAMPLE_NAME, m_Values.name, m_NameLimit);
    DDX_CBIndex(dx, IDC_SAMPLE_SIZE, m_Values.size);
    DDX_Text(dx, IDC_SAMPLE_COPIES, m_Values.copies);
    DDX_Check(dx, IDC_SAMPLE_DUPLEX, m_Values.duplex);
    // The orientation is the index of the checked button in the group that starts at
    // IDC_SAMPLE_PORTRAIT.
    DDX_Radio(dx, IDC_SAMPLE_PORTRAIT, m_Values.orientation);
    DDX_LBIndex(dx, IDC_SAMPLE_LIST, m_ListIndex);
}

void CSampleDialog::OnSizeChanged() {
    // GetCurSel gives -1 when nothing is selected, which logs "size:-1".
    m_Log.push_back("size:" + std::to_string(m_Size.GetCurSel()));
}

void CSampleDialog::OnDuplexClicked() {
    // IsDlgButtonChecked gives BST_CHECKED (1) or BST_UNCHECKED (0), so the log reads "duplex:1"
    // or "duplex:0".
    m_Log.push_back("duplex:" + std::to_string(IsDlgButtonChecked(IDC_SAMPLE_DUPLEX)));
}

// The file dialog goes through Services(), so a test's scripted services can answer it and record
// the call.
void CSampleDialog::OnOpen() {
    FileDialogCall call;
    call.owner = m_hWnd;
    call.filter = "*.pfj|*.pfj|All files(*.*)|*.*|";
    call.filterIndex = 1;
    call.defaultExt = "pfj";
    call.flags = 0x00000004 /* OFN_HIDEREADONLY */ | 0x00000800 /* OFN_PATHMUSTEXIST */ |
                 0x00001000 /* OFN_FILEMUSTEXIST */;
    // A dialog with no answer leaves m_OpenedFile as it was.
    if (auto answer = Services().AskFileName(call))
        m_OpenedFile = answer->path;
}

void CSampleDialog::OnNameChanged() {
    m_Log.push_back("name-changed");
}

void CSampleDialog::OnTreeSelChanged(NMHDR* header, LRESULT* result) {
    const auto* change = reinterpret_cast<const NMTREEVIEWA*>(header);
    // Logs the text of the newly selected item.
    m_Log.push_back("tree:" + m_Tree.GetItemText(change->itemNew.hItem));
    *result = 0;
}

LRESULT CSampleDialog::OnPing(WPARAM wParam, LPARAM) {
    // Answers one more than it was given, such as 42 for 41, so a test can see that the message
    // reached this handler.
    return static_cast<LRESULT>(wParam) + 1;
}

// ---------------------------------------------------------------------------------------------------------

UI_MESSAGE_MAP(CSamplePage, CPropertyPage,
               Control<&CSamplePage::OnSizeChanged>(CBN_SELCHANGE, IDC_SAMPLE_SIZE),
               Command<&CSamplePage::OnDuplexClicked>(IDC_SAMPLE_DUPLEX),
               Notify<&CSamplePage::OnTreeSelChanged>(TVN_SELCHANGEDA, IDC_SAMPLE_TREE),
               Message<&CSamplePage::OnPing>(UM_SAMPLE_PING), Message<&CSamplePage::OnApp>(UM_SAMPLE_APP))

CSamplePage::CSamplePage(int number, const std::string& title, std::vector<std::string>* log)
    : CPropertyPage(IDD_SAMPLE_PAGE), m_Number(number), m_Log(log) {
    // The title is set here, before the sheet creates the page.
    SetTitle(title);
}

BOOL CSamplePage::OnInitDialog() {
    // Logs with the page number, so the log shows which of several pages was initialised.
    m_Log->push_back("init:" + std::to_string(m_Number));
    m_Size.SubclassDlgItem(IDC_SAMPLE_SIZE, this);
    FillSizes(m_Size);
    m_Tree.SubclassDlgItem(IDC_SAMPLE_TREE, this);
    FillTree(m_Tree);
    return CPropertyPage::OnInitDialog();
}

void CSamplePage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_SAMPLE_SIZE, m_Size);
    DDX_Control(dx, IDC_SAMPLE_TREE, m_Tree);
    DDX_Text(dx, IDC_SAMPLE_NAME, m_Values.name, m_NameLimit);
    DDX_CBIndex(dx, IDC_SAMPLE_SIZE, m_Values.size);
    DDX_Check(dx, IDC_SAMPLE_DUPLEX, m_Values.duplex);
    DDX_Radio(dx, IDC_SAMPLE_PORTRAIT, m_Values.orientation);
}

BOOL CSamplePage::OnSetActive() {
    // Logged before any refusal, so a refused activation still shows as an attempt.
    m_Log->push_back("set:" + std::to_string(m_Number));
    if (m_RefuseActivation)
        return FALSE;
    return CPropertyPage::OnSetActive();
}

BOOL CSamplePage::OnKillActive() {
    m_Log->push_back("kill:" + std::to_string(m_Number));
    // The base's check comes first; only when it passes is the name required.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (m_RequireName && m_Values.name.empty()) {
        AppMessageBox("\x96\xBC\x91\x4F\x82\xF0\x93\xFC\x97\xCD\x82\xB5\x82\xC4\x82\xAD\x82\xBE\x82\xB3\x82"
                      "\xA2\x81\x42",
                      MB_ICONERROR); // 名前を入力してください。
        // The focus goes to the empty name field, and FALSE keeps this page active.
        if (HWND edit = GetDlgItemHandle(IDC_SAMPLE_NAME))
            ::SetFocus(edit);
        return FALSE;
    }
    return TRUE;
}

void CSamplePage::OnOK() {
    m_Log->push_back("ok:" + std::to_string(m_Number));
}

void CSamplePage::OnCancel() {
    m_Log->push_back("cancel:" + std::to_string(m_Number));
}

void CSamplePage::OnSizeChanged() {
    // Counts each selection change, and logs it with the page number and the new index, such as
    // "size:2:1".
    ++m_SelChanges;
    m_Log->push_back("size:" + std::to_string(m_Number) + ":" + std::to_string(m_Size.GetCurSel()));
}

void CSamplePage::OnDuplexClicked() {
    // The name is only asked for one-sided printing.
    if (HWND edit = GetDlgItemHandle(IDC_SAMPLE_NAME))
        ::EnableWindow(edit, IsDlgButtonChecked(IDC_SAMPLE_DUPLEX) != BST_CHECKED);
}

void CSamplePage::OnTreeSelChanged(NMHDR* header, LRESULT* result) {
    const auto* change = reinterpret_cast<const NMTREEVIEWA*>(header);
    // Logged as "tree:" plus the page number plus the item text.
    m_Log->push_back("tree:" + std::to_string(m_Number) + ":" + m_Tree.GetItemText(change->itemNew.hItem));
    *result = 0;
}

LRESULT CSamplePage::OnPing(WPARAM wParam, LPARAM) {
    // Same echo as the dialog: the answer is wParam + 1.
    return static_cast<LRESULT>(wParam) + 1;
}

LRESULT CSamplePage::OnApp(WPARAM, LPARAM) {
    // Only counts the message: a test compares m_AppMessages with the number it sent.
    ++m_AppMessages;
    return 0;
}

// ---------------------------------------------------------------------------------------------------------

CSampleSheet::CSampleSheet(const std::string& caption, std::vector<std::string>* log, CWnd* parent)
    : CPropertySheet(caption, parent), m_Log(log) {
    // PSH_NOAPPLYNOW drops the Apply button, and clearing PSH_HASHELP drops the Help button.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~static_cast<DWORD>(PSH_HASHELP);
}

bool CSampleSheet::OnCmdMsg(UINT id, int code) {
    if (id == IDOK && code == BN_CLICKED) {
        // Every OK click is logged, including the one that is refused.
        m_Log->push_back("sheet-ok");
        // The switch clears itself, so only the first OK is swallowed and the next one goes to the
        // base.
        if (m_RefuseOkOnce) {
            m_RefuseOkOnce = false;
            return true; // consumed: the sheet stays open
        }
    }
    return CPropertySheet::OnCmdMsg(id, code);
}

bool CSampleSheet::PreTranslateMessage(MSG* msg) {
    // An F5 key-down is kept for the test and consumed; every other message goes to the base.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
        m_KeyMessages.push_back(*msg);
        return true;
    }
    return CPropertySheet::PreTranslateMessage(msg);
}

} // namespace platform::ui::test
