#include "controls/PngImages.h"
#include "platform/Spans.h"

#include "controls/ImageCorrection.h"

#include <platform/ui/Resources.h>

#include <cstring>

// --- GDI+ session

CGdiplusSession::CGdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&m_Token, &input, nullptr) != Gdiplus::Ok)
        m_Token = 0;
}

CGdiplusSession::~CGdiplusSession() {
    if (m_Token != 0)
        Gdiplus::GdiplusShutdown(m_Token);
}

// --- loading

controls::PngStream::~PngStream() {
    if (stream != nullptr)
        stream->Release();
    if (memory != nullptr)
        ::GlobalFree(memory);
}

namespace {

// A stream over a movable copy of the "PNG" resource; null when the resource is missing or empty or memory
// fails.
std::unique_ptr<controls::PngStream> OpenPngStream(HMODULE module, UINT id) {
    HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(id), "PNG");
    if (resource == nullptr)
        return nullptr;
    const DWORD size = ::SizeofResource(module, resource);
    HGLOBAL loaded = size != 0 ? ::LoadResource(module, resource) : nullptr;
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return nullptr;
    auto holder = std::make_unique<controls::PngStream>();
    holder->memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (holder->memory == nullptr)
        return nullptr;
    void* copy = ::GlobalLock(holder->memory);
    if (copy == nullptr)
        return nullptr;
    std::memcpy(copy, bytes, size);
    ::GlobalUnlock(holder->memory);
    if (::CreateStreamOnHGlobal(holder->memory, FALSE, &holder->stream) != S_OK) {
        holder->stream = nullptr;
        return nullptr;
    }
    return holder;
}

// GDI+ objects come from GDI+'s own allocator (GdiplusBase).
template <class T> CPngObject<T> LoadPng(HMODULE module, UINT id) {
    MORVEK_SPAN("pictures: PNG decode");
    auto stream = OpenPngStream(module, id);
    if (!stream)
        return {};
    std::unique_ptr<T> object(new T(stream->stream, FALSE));
    if (!object)
        return {};
    return CPngObject<T>(std::move(object), std::move(stream));
}

} // namespace

PngImage LoadPngImage(HMODULE module, UINT id) {
    return LoadPng<Gdiplus::Image>(module, id);
}

PngBitmap LoadPngBitmap(HMODULE module, UINT id) {
    return LoadPng<Gdiplus::Bitmap>(module, id);
}

// --- one picture

int CPngStatic::SetImage(UINT id) {
    pngImage.reset();
    pngImage = LoadPngImage(platform::ui::ResourceHandle(), id);
    if (m_hWnd != nullptr)
        Invalidate(true);
    return pngImage ? 1 : 0;
}

void CPngStatic::FitToImage() {
    if (!pngImage || m_hWnd == nullptr)
        return;
    RECT rect{};
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&rect);
    MoveWindow(rect.left, rect.top, static_cast<int>(pngImage->GetWidth()),
               static_cast<int>(pngImage->GetHeight()), true);
}

void CPngStatic::DrawItem(DRAWITEMSTRUCT* item) {
    MORVEK_SPAN("pictures: PNG draw");
    if (!pngImage.HasPixels())
        return;
    Gdiplus::Graphics graphics(item->hDC);
    RECT client{};
    GetClientRect(&client);
    // The client rectangle starts at 0, 0: its right and bottom are its size.
    graphics.DrawImage(pngImage.get(), static_cast<INT>(client.left), static_cast<INT>(client.top),
                       static_cast<INT>(client.right), static_cast<INT>(client.bottom));
}

// --- layers

UI_MESSAGE_MAP(COverlapPngImage, CPngStatic, Message<&COverlapPngImage::OnDestroy>(WM_DESTROY))

void COverlapPngImage::AddLayer(int resourceId) {
    layers.push_back(PngLayer{resourceId, 0, 0, {}});
}

int COverlapPngImage::LoadLayers() {
    int all = 1;
    for (auto& layer : layers) {
        layer.bitmap = LoadPngBitmap(platform::ui::ResourceHandle(), static_cast<UINT>(layer.resourceId));
        if (!layer.bitmap)
            all = 0;
    }
    if (m_hWnd != nullptr)
        Invalidate(true);
    return all;
}

void COverlapPngImage::FreeLayerBitmaps() {
    for (auto& layer : layers)
        layer.bitmap.reset();
}

void COverlapPngImage::ClearLayers() {
    FreeLayerBitmaps();
    layers.clear();
}

LRESULT COverlapPngImage::OnDestroy(WPARAM, LPARAM) {
    FreeLayerBitmaps();
    return Default();
}

void COverlapPngImage::DrawItem(DRAWITEMSTRUCT* item) {
    MORVEK_SPAN("pictures: layered PNG draw");
    Gdiplus::Graphics graphics(item->hDC);
    RECT client{};
    GetClientRect(&client);
    for (const auto& layer : layers) {
        if (!layer.bitmap.HasPixels())
            continue;
        graphics.DrawImage(layer.bitmap.get(), static_cast<INT>(client.left + layer.offsetX),
                           static_cast<INT>(client.top + layer.offsetY),
                           static_cast<INT>(layer.bitmap->GetWidth()),
                           static_cast<INT>(layer.bitmap->GetHeight()));
    }
}

void COverlapPngImage::GetBitmapBytes(Gdiplus::Bitmap* bitmap, std::uint8_t* buffer, std::size_t length) {
    if (bitmap == nullptr || buffer == nullptr)
        return;
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(bitmap->GetWidth()),
                              static_cast<INT>(bitmap->GetHeight()));
    Gdiplus::BitmapData data{};
    if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return;
    std::size_t written = 0;
    for (UINT y = 0; y < data.Height && written + 3 <= length; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride;
        for (UINT x = 0; x < data.Width && written + 3 <= length; ++x) {
            const std::uint8_t* argb = row + 4 * x; // B, G, R, A in memory
            buffer[written++] = argb[2];
            buffer[written++] = argb[1];
            buffer[written++] = argb[0];
        }
    }
    bitmap->UnlockBits(&data);
}

std::unique_ptr<Gdiplus::Bitmap> COverlapPngImage::CreateBitmapFromBytes(Gdiplus::Bitmap* reference,
                                                                         const std::uint8_t* bytes,
                                                                         std::size_t length) {
    if (reference == nullptr || bytes == nullptr)
        return nullptr;
    const INT width = static_cast<INT>(reference->GetWidth());
    const INT height = static_cast<INT>(reference->GetHeight());
    std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    const Gdiplus::Rect whole(0, 0, width, height);
    // The reference's alpha: a layer keeps the transparency it had.
    Gdiplus::BitmapData alpha{};
    const bool haveAlpha =
        reference->LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &alpha) == Gdiplus::Ok;
    Gdiplus::BitmapData data{};
    if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
        if (haveAlpha)
            reference->UnlockBits(&alpha);
        return nullptr;
    }
    std::size_t read = 0;
    for (UINT y = 0; y < data.Height && read + 3 <= length; ++y) {
        auto* row = static_cast<std::uint8_t*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride;
        const auto* alphaRow = haveAlpha ? static_cast<const std::uint8_t*>(alpha.Scan0) +
                                               static_cast<std::ptrdiff_t>(y) * alpha.Stride
                                         : nullptr;
        for (UINT x = 0; x < data.Width && read + 3 <= length; ++x) {
            std::uint8_t* argb = row + 4 * x;
            argb[2] = bytes[read++];
            argb[1] = bytes[read++];
            argb[0] = bytes[read++];
            argb[3] = alphaRow != nullptr ? alphaRow[4 * x + 3] : 0xFF;
        }
    }
    bitmap->UnlockBits(&data);
    if (haveAlpha)
        reference->UnlockBits(&alpha);
    return bitmap;
}

void COverlapPngImage::CorrectLayer(int resourceId, int a, int b, int c) {
    MORVEK_SPAN("pictures: preview recolouring");
    auto layer = std::find_if(layers.begin(), layers.end(),
                              [&](const PngLayer& l) { return l.resourceId == resourceId; });
    if (layer == layers.end() || !layer->bitmap)
        return;
    // Every correction starts from the picture as stored; when it cannot be read again the layer stays.
    PngBitmap stored = LoadPngBitmap(platform::ui::ResourceHandle(), static_cast<UINT>(resourceId));
    if (stored.HasPixels() && layer->bitmap.HasPixels()) {
        const int width = static_cast<int>(layer->bitmap->GetWidth());
        const int height = static_cast<int>(layer->bitmap->GetHeight());
        const std::size_t count = 3u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        std::vector<std::uint8_t> source(count), destination(count);
        GetBitmapBytes(stored.get(), source.data(), count);
        const int scaledA = a < 0 ? a * 15 : a * 12;
        const int scaledC = c < 0 ? c * 20 : c * 25;
        if (QVeVUDCorrectImage(destination.data(), source.data(), width, height, scaledA, b * 20, scaledC) ==
            kCorrectImageOk) {
            if (auto corrected = CreateBitmapFromBytes(layer->bitmap.get(), destination.data(), count))
                layer->bitmap = PngBitmap(std::move(corrected), nullptr);
        }
    }
    if (m_hWnd != nullptr)
        Invalidate(true);
}

// --- coloured background

UI_MESSAGE_MAP(CColorBackStatic, CStatic, Message<&CColorBackStatic::OnPaint>(WM_PAINT))

void CColorBackStatic::Redraw() {
    if (m_hWnd != nullptr)
        InvalidateRect(nullptr, false);
}

void CColorBackStatic::ShowBlackFrame() {
    frameColor = RGB(0, 0, 0);
    frameShown = 1;
    Redraw();
}

LRESULT CColorBackStatic::OnPaint(WPARAM, LPARAM) {
    CPaintDC paint(m_hWnd);
    if (IsWindowVisible())
        PaintTo(paint);
    return 0;
}

void CColorBackStatic::PaintTo(HDC dc) {
    RECT client{};
    GetClientRect(&client);
    CBrush brush;
    brush.CreateSolidBrush(backColor);
    ::FillRect(dc, &client, brush.Handle());
    ::SetBkColor(dc, backColor);
    if (frameShown != 0) {
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, frameColor);
        HGDIOBJ oldPen = ::SelectObject(dc, pen.Handle());
        HGDIOBJ oldBrush = ::SelectObject(dc, brush.Handle());
        ::Rectangle(dc, client.left, client.top, client.right, client.bottom);
        ::SelectObject(dc, oldBrush);
        ::SelectObject(dc, oldPen);
    }
    HFONT font = textFont ? textFont->Handle() : nullptr;
    if (font == nullptr) {
        if (CWnd* parent = GetParent())
            font = parent->GetFont();
    }
    HGDIOBJ oldFont = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    ::SetTextColor(dc, ::GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    std::string text = GetWindowText();
    RECT textRect = client;
    UINT format = DT_NOPREFIX | DT_WORDBREAK;
    if (frameShown != 0) {
        textRect.left += 2;
        format = DT_NOPREFIX | DT_SINGLELINE | DT_WORDBREAK | DT_VCENTER;
    }
    ::DrawTextExA(dc, text.data(), static_cast<int>(text.size()), &textRect, format, nullptr);
    if (oldFont != nullptr)
        ::SelectObject(dc, oldFont);
    if (redrawSiblings != 0 && siblingIds != nullptr) {
        if (CWnd* parent = GetParent()) {
            for (int id : *siblingIds) {
                if (HWND sibling = parent->GetDlgItemHandle(id))
                    ::RedrawWindow(sibling, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
            }
        }
    }
}
