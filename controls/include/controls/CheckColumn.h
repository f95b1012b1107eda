#pragma once
// The boxes of a page's check column, one beside each option control (windows build).
//
// CLumpCheckButton, the bulk-edit box: an auto check box bound to an option key. A click stores the new
// state in the check-column table (CLumpCheckManager) for its key and the further keys of its key list, then
// posts UM_OPTIONCHECKCLICKED to its parent.
//
// The force-write marker keeps its own checked flag for one option key: CForceWriteBmpManager shows it as one
// of two pictures, CForceWriteCheckBoxManager (the form the pages create) as a real check box. The flag
// changes only through SetChecked and Toggle; the screen follows only through UpdateView (directly or through
// SetVisible and SetBitmaps). Its box sends UM_OPTIONCHECKCLICKED to its parent on a click.
//
// CCustomBmp is a bitmap static that, with a transparent colour set, paints its bitmap centred over a copy of
// its parent's background, the pixels of the transparent colour left see-through. CForceWriteBmp shows a
// bitmap that the page owns and never deletes it.
#include "controls/ControlMessages.h"

#include <platform/ui/Controls.h>
#include <platform/ui/Gdi.h>

#include <string>
#include <vector>

class CLumpCheckButton : public CButton {
public:
    static constexpr const char* kRuntimeClassName = "CLumpCheckButton";
    virtual const char* GetRuntimeClassName() const { return kRuntimeClassName; }

    std::string GetKey() const { return m_Key; }
    void SetKey(const std::string& key) { m_Key = key; }
    // Further keys whose tick follows this box (a copy of the list, in order).
    void SetKeyList(const std::vector<std::string>& keys);
    const std::vector<std::string>& GetKeyList() const { return m_KeyList; }

    void OnClicked();

    UI_DECLARE_MESSAGE_MAP()

private:
    std::string m_Key;
    std::vector<std::string> m_KeyList;
};

class CForceWriteCheckBox : public CButton {
public:
    // Sends UM_OPTIONCHECKCLICKED (the box's id) to the parent; without a parent nothing happens.
    void OnClicked();

    UI_DECLARE_MESSAGE_MAP()
};

class CCustomBmp : public CStatic {
public:
    CCustomBmp() = default;
    // The bitmap resource (low 16 bits of the id) of the current resource module, attached to the owned
    // bitmap object; false (and the object left empty) when the resource is missing.
    virtual bool LoadBitmap(UINT id);
    // Stores both; nothing is repainted.
    virtual void SetTransparentColor(int on, COLORREF colour);

    // Draws `bitmap` (selected into `bitmapDC`) centred and clipped into a client-sized back buffer over the
    // parent's pixels under the control, the pixels of `transparent` see-through, then copies the buffer to
    // `target` at (0, 0). Draws nothing when a memory DC cannot be made.
    static void DrawTransparent(const CBitmap& bitmap, HDC bitmapDC, HDC target, POINT controlOrigin,
                                const RECT& client, COLORREF transparent, HDC parentDC, POINT parentOrigin);

    CBitmap& GetBitmapObject() { return m_Bitmap; }
    int GetTransparent() const { return m_Transparent; }
    COLORREF GetTransparentColour() const { return m_TransparentColour; }

    LRESULT OnPaint(WPARAM, LPARAM);

    UI_DECLARE_MESSAGE_MAP()

protected:
    CBitmap m_Bitmap;
    int m_Transparent = 0;
    COLORREF m_TransparentColour = 0;
};

class CForceWriteBmp : public CCustomBmp {
public:
    ~CForceWriteBmp() override;
    // Shows the bitmap (null: nothing happens) and refers the owned object to it.
    virtual void SetBitmap(CBitmap* bitmap);
    // Refers the owned bitmap object to the bitmap the static shows now.
    virtual void SyncBitmap();

    void OnClicked();

    UI_DECLARE_MESSAGE_MAP()
};

class CForceWriteBmpManager {
public:
    CForceWriteBmpManager() = default;
    virtual ~CForceWriteBmpManager() = default;
    CForceWriteBmpManager(const CForceWriteBmpManager&) = delete;
    CForceWriteBmpManager& operator=(const CForceWriteBmpManager&) = delete;

    // Creates the marker's windows as children of `parent` with the control id; nonzero on success.
    virtual int Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       const std::string& key);
    virtual void SetTransparentColor(int on, COLORREF colour);
    // The checked picture first; null only updates the view.
    virtual void SetBitmaps(CBitmap* pair);
    virtual void UpdateView();
    virtual void SetVisible(int visible);
    virtual int GetControlId();
    virtual std::string GetKey();
    // Inverts the flag and answers the new value; the screen follows with the next UpdateView.
    virtual int Toggle();
    virtual int IsChecked();
    virtual void SetChecked(int checked);
    virtual CWnd* GetParentWnd();
    virtual RECT GetRect();

protected:
    CForceWriteBmp m_Pictures[2]; // 0: checked, 1: unchecked
    int m_Checked = 0;
    int m_ControlId = 0;
    std::string m_Key;
    int m_Visible = 0;
    RECT m_Rect{};
};

class CForceWriteCheckBoxManager : public CForceWriteBmpManager {
public:
    // Always WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX (the style argument is not used), with the
    // parent's font.
    int Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id,
               const std::string& key) override;
    void SetTransparentColor(int on, COLORREF colour) override;
    void SetBitmaps(CBitmap* pair) override;
    void UpdateView() override;
    void SetVisible(int visible) override;
    int GetControlId() override;
    int Toggle() override;
    int IsChecked() override;
    void SetChecked(int checked) override;
    CWnd* GetParentWnd() override;
    RECT GetRect() override;

    CForceWriteCheckBox& GetCheckBox() { return m_CheckBox; }

private:
    CForceWriteCheckBox m_CheckBox;
    int m_OwnChecked = 0;
    int m_OwnControlId = 0;
    int m_OwnVisible = 0;
    RECT m_OwnRect{};
};
