#pragma once
// The base of the option pages whose controls change with the colour or layout mode (windows build). The
// page's own template is a frame (dialog 16026); the controls live in panes, modeless child dialogs of
// class CMultiModeDialog, one per template the derived page lists, placed over the page; only the current
// pane is visible. Every control look-up of the page framework goes to the current pane, so the binding
// table, the item rules, the check column and the focus logic work on the pane shown.
//
// A pane's window is made when the pane first becomes current while the page has its window (SetCurrentPane,
// SelectPane, the page's initialisation for the pane that fits the state then); a pane never current has an
// object without a window, and its rows have no control: they are neither exchanged nor stored, as if
// untouched. A pane once made lives as long as the page's window.
//
// A derived page lists its pane templates (SetPaneTemplates) in its constructor and answers which pane
// fits the state (GetPaneIndex); FillPane fills a pane's lists (the base fills the bound lists and loads the
// page's values into it) and OnPaneCreated adds what the page makes at run time on a pane, both once per pane
// when its window is made. Before its window exists a page may switch to single-template mode
// (UseDialogTemplate + SetSingleTemplate(1)) and then behaves as an ordinary page.
//
// Clicks on a pane's check-column box reach the page once: the pane posts each UM_OPTIONCHECKCLICKED it gets
// on to the page, and its controls' commands go on without their control handle, so that a box does not see
// its own notification a second time.
#include "sheet/PrintOptionPropPage.h"

#include "platform/ui/Dialog.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

inline constexpr UINT IDD_MULTI_MODE_FRAME = 16026;
inline constexpr UINT IDC_MULTI_MODE_LABEL = 16820;

class CMultiModeDialog : public CDialog {
public:
    CMultiModeDialog() = default;

    int m_NeedsLoad = 1;  // not yet loaded from the record since it was first refreshed
    int m_Stale = 0;      // to be reloaded when it becomes current (after a printer change)
    int m_NotesMoved = 0; // its notes gave back the check column's room (MoveNotesOutOfCheckColumn)

    // Where the pane's template placed each control (pane client pixels, by control id), taken when the pane
    // is made and before the check column moves anything; a control the template does not place is absent.
    void RecordTemplatePlaces();
    const RECT* TemplatePlace(int controlId) const;

    bool PreTranslateMessage(MSG* msg) override;
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    // The last check-column click forwarded (box id and message time), so that the second notice of one
    // click is not forwarded again.
    std::map<int, RECT> m_TemplatePlaces;
    WPARAM m_LastBox = 0;
    LONG m_LastTime = -1;
    DWORD m_LastSerial = 0;
};

class CPropMultiModePage : public CPrintOptionPropPage {
public:
    CPropMultiModePage();
    ~CPropMultiModePage() override;

    bool PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void ResetState() override;
    void ShowRipTypeLabel(CWnd* label) override;
    CWnd* GetControlParent() override;
    CWnd* GetControl(int controlId) override;
    void Refresh() override;
    int GetDefaultsButtonOffset() override { return 0; }
    CWnd* GetChildWindow(UINT relation, CWnd* from = nullptr) override;
    void ApplySheetFont() override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;
    int IsControlEnabled(int controlId) override;
    int UpdateDataAndFlag() override;
    CWnd* GetControl2(int controlId) override { return GetPaneControl(controlId); }
    CWnd* GetMainPane() override { return GetPane(0); }
    CWnd* GetPaneOfControl(int controlId) override;
    bool IsMultiModePage() const override { return true; }
    int CurrentPaneIndex() const override;
    std::vector<CWnd*> GetControlParents() override;

    // ---- The multi-mode operations (slot order) ----
    // Attach the page's own control members to the panes' controls; the base attaches none.
    virtual void SubclassPaneControls() {}
    virtual void UnsubclassPaneControls() {}
    // Fills the lists of a pane's controls and shows the page's values in it. Base: the bound lists.
    virtual void FillPane(int paneIndex);
    // What the page makes at run time on a pane (sliders, pictures, subclassed edits), right after the pane's
    // window was made and filled. Base: nothing.
    virtual void OnPaneCreated(int) {}
    void SetPaneTemplates(std::span<const UINT> templateIds);
    // Makes the pane current; its window is made first if the page has its window and the pane has none.
    void SetCurrentPane(int paneIndex);
    int GetCurrentPane() const { return m_CurrentPane; }
    virtual int IsPaneStale(int) { return 0; }
    virtual int CreatePanes();
    virtual void ShowCurrentPane();
    // The pane that fits the sheet's state now.
    virtual int GetPaneIndex() = 0;
    virtual int UseDialogTemplate(UINT dialogId);
    virtual void LayoutControls();
    virtual void OnPaneLoaded() {}
    virtual void UpdateModeLabel() {}
    virtual int GetColourModeIndex();
    virtual CWnd* GetPaneControl(int controlId);
    virtual CWnd* GetPane(int paneIndex);
    virtual int SelectPane(int paneIndex);
    virtual void InitBuildPaneFlags();

    // The notes of a pane without options (its colour-mode or layout label, the RIP-type label) give back the
    // room the sheet's check column made, once per pane: each is moved back left and up by what the column
    // pushed it from its template place, at most 50 pixels left and up by the column's drop (10), and by the
    // note bar's height too (38 in all) when the page has check-column boxes. The column pushes only the
    // notes that are page-information items, so a note it did not push stays where its template put it and
    // the notes keep their template order without covering each other. Nothing in a sheet without a check
    // column.
    void MoveNotesOutOfCheckColumn(int paneIndex, std::initializer_list<int> controlIds);

    int GetPaneCount() const { return static_cast<int>(m_PaneTemplateIds.size()); }
    // The dialog template of a pane (0 for an index out of range).
    UINT GetPaneTemplateId(int paneIndex) const {
        return paneIndex >= 0 && paneIndex < GetPaneCount()
                   ? m_PaneTemplateIds[static_cast<std::size_t>(paneIndex)]
                   : 0;
    }
    CMultiModeDialog* PaneObject(int paneIndex);

    UI_DECLARE_MESSAGE_MAP()

protected:
    LRESULT OnNcDestroy(WPARAM, LPARAM);
    bool HasPanes() const { return !m_Panes.empty(); }
    // Makes the window of a pane that has an object and no window yet, fills it (FillPane with the pane
    // current) and calls OnPaneCreated. False when the template cannot be made.
    bool CreatePaneWindow(int paneIndex);

    std::vector<std::unique_ptr<CMultiModeDialog>> m_Panes;
    std::vector<UINT> m_PaneTemplateIds;
    int m_CurrentPane = 0;
    std::vector<int> m_BuildPaneFlags; // build-option mode: 1 while the pane's preset boxes are to be set
};
