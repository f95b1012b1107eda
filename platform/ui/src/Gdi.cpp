/*
 * Wraps GDI objects, image lists and a 32-bit drawing surface in objects that each hold one
 * handle. CGdiObject's Attach takes a handle only when none is held, and DeleteObject releases it.
 * Each Create or Load method of the font, bitmap, brush and pen classes deletes the old object
 * before attaching the new one, so a failed creation leaves the object empty. CImageList follows
 * the same pattern with its own handle. CDibCanvas creates a DIB section and keeps it selected
 * into a memory DC for the canvas's lifetime.
 */
#include "platform/ui/Gdi.h"

#include "platform/ui/Resources.h"

#include <cstring>

bool CGdiObject::Attach(HGDIOBJ object) {
    // Refuses to replace a held handle or to take a null one, so a caller must delete first; the
    // Create methods below do that.
    if (m_hObject != nullptr || object == nullptr)
        return false;
    m_hObject = object;
    return true;
}

bool CGdiObject::DeleteObject() {
    if (m_hObject == nullptr)
        return false;
    // The member is cleared before the handle is deleted, so the object is empty afterwards even
    // when ::DeleteObject fails.
    return ::DeleteObject(std::exchange(m_hObject, nullptr)) != FALSE;
}

bool CFont::CreatePointFont(int pointTenths, const std::string& face, HDC dc) {
    LOGFONTA font{};
    font.lfCharSet = DEFAULT_CHARSET;
    // At most LF_FACESIZE - 1 bytes are copied and the zeroed LOGFONTA keeps the last byte as
    // terminator, so a longer face name is cut.
    const std::size_t length = face.size() < LF_FACESIZE - 1 ? face.size() : LF_FACESIZE - 1;
    std::memcpy(font.lfFaceName, face.data(), length);
    // Without a DC the screen DC is borrowed and released right after the measurement.
    HDC screen = dc != nullptr ? dc : ::GetDC(nullptr);
    // Converts tenths of a point to device units: 720 is ten times the 72 points per inch, so 90
    // at 96 pixels per inch gives -MulDiv(90, 96, 720) = -12. The negative height asks for
    // character height rather than cell height.
    font.lfHeight = -::MulDiv(pointTenths, ::GetDeviceCaps(screen, LOGPIXELSY), 720);
    if (dc == nullptr)
        ::ReleaseDC(nullptr, screen);
    return CreateFontIndirect(font);
}

bool CFont::CreateFontIndirect(const LOGFONTA& font) {
    DeleteObject();
    return Attach(::CreateFontIndirectA(&font));
}

bool CFont::GetLogFont(LOGFONTA* font) const {
    return m_hObject != nullptr && ::GetObjectA(m_hObject, sizeof(LOGFONTA), font) != 0;
}

bool CBitmap::LoadBitmap(UINT id) {
    DeleteObject();
    return Attach(platform::ui::LoadBitmapResource(id));
}

bool CBitmap::CreateCompatibleBitmap(HDC dc, int width, int height) {
    DeleteObject();
    return Attach(::CreateCompatibleBitmap(dc, width, height));
}

CDibCanvas::CDibCanvas(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down.
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_Bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (m_Bitmap == nullptr)
        return;
    m_hDC = ::CreateCompatibleDC(nullptr);
    // If no DC can be made, the bitmap is deleted again, so the canvas holds either both handles
    // or neither.
    if (m_hDC == nullptr) {
        ::DeleteObject(m_Bitmap);
        m_Bitmap = nullptr;
        return;
    }
    // The previous bitmap is kept so the destructor can select it back before deleting the DC and
    // then the bitmap, which cannot be deleted while it is still selected.
    m_Previous = ::SelectObject(m_hDC, m_Bitmap);
}

CDibCanvas::~CDibCanvas() {
    if (m_hDC != nullptr) {
        ::SelectObject(m_hDC, m_Previous);
        ::DeleteDC(m_hDC);
    }
    if (m_Bitmap != nullptr)
        ::DeleteObject(m_Bitmap);
}

bool CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    DeleteObject();
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

bool CBitmap::GetBitmap(BITMAP* info) const {
    return m_hObject != nullptr && ::GetObjectA(m_hObject, sizeof(BITMAP), info) != 0;
}

bool CBrush::CreateSolidBrush(COLORREF colour) {
    DeleteObject();
    return Attach(::CreateSolidBrush(colour));
}

bool CPen::CreatePen(int style, int width, COLORREF colour) {
    DeleteObject();
    return Attach(::CreatePen(style, width, colour));
}

bool CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    DeleteImageList();
    m_hImageList = ::ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

bool CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
    DeleteImageList();
    HBITMAP bitmap = platform::ui::LoadBitmapResource(bitmapId);
    if (bitmap == nullptr)
        return false;
    BITMAP info{};
    ::GetObjectA(bitmap, sizeof info, &info);
    const UINT flags = ILC_COLOR32 | (mask != CLR_NONE ? ILC_MASK : 0);
    // The image height is the bitmap's height, and the initial count is its width divided by cx;
    // 160 pixels wide with cx 16 gives 10. A cx of zero or less gives an initial count of 0.
    m_hImageList = ::ImageList_Create(cx, info.bmHeight, flags, cx > 0 ? info.bmWidth / cx : 0, grow);
    // The image list keeps its own copies of the images, so the loaded bitmap is deleted whether
    // or not the list was made.
    if (m_hImageList != nullptr) {
        if (mask != CLR_NONE)
            ::ImageList_AddMasked(m_hImageList, bitmap, mask);
        else
            ::ImageList_Add(m_hImageList, bitmap, nullptr);
    }
    ::DeleteObject(bitmap);
    return m_hImageList != nullptr;
}

bool CImageList::Attach(HIMAGELIST list) {
    if (m_hImageList != nullptr || list == nullptr)
        return false;
    m_hImageList = list;
    return true;
}

bool CImageList::DeleteImageList() {
    if (m_hImageList == nullptr)
        return false;
    return ::ImageList_Destroy(std::exchange(m_hImageList, nullptr)) != FALSE;
}

int CImageList::Add(HBITMAP image, HBITMAP mask) {
    return ::ImageList_Add(m_hImageList, image, mask);
}
int CImageList::Add(HBITMAP image, COLORREF mask) {
    return ::ImageList_AddMasked(m_hImageList, image, mask);
}
int CImageList::Add(HICON icon) {
    // Index -1 appends the icon as a new image.
    return ::ImageList_ReplaceIcon(m_hImageList, -1, icon);
}
int CImageList::GetImageCount() const {
    return ::ImageList_GetImageCount(m_hImageList);
}
bool CImageList::Draw(HDC dc, int image, POINT at, UINT style) const {
    return ::ImageList_Draw(m_hImageList, image, dc, at.x, at.y, style) != FALSE;
}
