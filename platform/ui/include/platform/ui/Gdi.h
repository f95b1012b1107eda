#pragma once
// GDI objects and image lists owned by C++ objects (deleted with them), and device-context holders.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <utility>

class CGdiObject {
public:
    CGdiObject() = default;
    ~CGdiObject() { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;
    bool Attach(HGDIOBJ object);
    HGDIOBJ Detach() { return std::exchange(m_hObject, nullptr); }
    bool DeleteObject();
    bool IsNull() const { return m_hObject == nullptr; }
};

class CFont : public CGdiObject {
public:
    // A font of the face at tenths of a point for the device (the screen when null); character height.
    bool CreatePointFont(int pointTenths, const std::string& face, HDC dc = nullptr);
    bool CreateFontIndirect(const LOGFONTA& font);
    bool GetLogFont(LOGFONTA* font) const;
    HFONT Handle() const { return static_cast<HFONT>(m_hObject); }
    operator HFONT() const { return Handle(); }
};

class CBitmap : public CGdiObject {
public:
    // The bitmap resource of the current resource module.
    bool LoadBitmap(UINT id);
    bool CreateCompatibleBitmap(HDC dc, int width, int height);
    bool CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    bool GetBitmap(BITMAP* info) const;
    HBITMAP Handle() const { return static_cast<HBITMAP>(m_hObject); }
    operator HBITMAP() const { return Handle(); }
};

class CBrush : public CGdiObject {
public:
    bool CreateSolidBrush(COLORREF colour);
    HBRUSH Handle() const { return static_cast<HBRUSH>(m_hObject); }
    operator HBRUSH() const { return Handle(); }
};

class CPen : public CGdiObject {
public:
    bool CreatePen(int style, int width, COLORREF colour);
    HPEN Handle() const { return static_cast<HPEN>(m_hObject); }
    operator HPEN() const { return Handle(); }
};

class CImageList {
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    bool Create(int cx, int cy, UINT flags, int initial, int grow);
    // From a bitmap resource of the current resource module cut into strips of cx pixels; mask colour
    // CLR_NONE for none.
    bool Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    bool Attach(HIMAGELIST list);
    HIMAGELIST Detach() { return std::exchange(m_hImageList, nullptr); }
    bool DeleteImageList();
    int Add(HBITMAP image, HBITMAP mask);
    int Add(HBITMAP image, COLORREF mask);
    int Add(HICON icon);
    int GetImageCount() const;
    bool Draw(HDC dc, int image, POINT at, UINT style) const;
    HIMAGELIST Handle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
};

// A 32-bit top-down device-independent bitmap selected into a memory device context, for a scope: somewhere
// to draw a picture before it goes to the screen. Unlike the window's own device context, or a bitmap made
// compatible with it, drawing an image list onto it never asks for the display's colour depth (under Wine
// each such question reads the display settings again with three server requests, about 0.1 ms, and an image
// list asks it once or twice for every image it draws there). Invalid (null device context) when it could
// not be made or its size is empty.
class CDibCanvas {
public:
    CDibCanvas(int width, int height);
    ~CDibCanvas();
    CDibCanvas(const CDibCanvas&) = delete;
    CDibCanvas& operator=(const CDibCanvas&) = delete;
    bool IsValid() const { return m_hDC != nullptr; }
    HDC Handle() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

private:
    HDC m_hDC = nullptr;
    HBITMAP m_Bitmap = nullptr;
    HGDIOBJ m_Previous = nullptr;
};

// The client-area device context of a window for a scope.
class CClientDC {
public:
    explicit CClientDC(HWND hwnd) : m_hWnd(hwnd), m_hDC(::GetDC(hwnd)) {}
    ~CClientDC() {
        if (m_hDC != nullptr)
            ::ReleaseDC(m_hWnd, m_hDC);
    }
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
    HWND m_hWnd;
    HDC m_hDC;
    operator HDC() const { return m_hDC; }
};

// BeginPaint / EndPaint for a WM_PAINT handler.
class CPaintDC {
public:
    explicit CPaintDC(HWND hwnd) : m_hWnd(hwnd), m_hDC(::BeginPaint(hwnd, &m_ps)) {}
    ~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    HWND m_hWnd;
    PAINTSTRUCT m_ps{};
    HDC m_hDC;
    operator HDC() const { return m_hDC; }
};
