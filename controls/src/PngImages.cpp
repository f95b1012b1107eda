/*
 * Loads PNG resources through GDI+ and shows them in static controls. The bytes of each module and
 * resource id are decoded once into a process-wide ARGB cache, and each later load builds a new
 * GDI+ bitmap from those pixels. When the cache cannot serve a load, the bytes are copied into
 * movable global memory and decoded from a stream that the returned object keeps alive. CPngStatic
 * stretches one picture over its client area, COverlapPngImage stacks layers at offsets and
 * recolours a layer from its stored pixels, and CColorBackStatic paints a solid background, an
 * optional frame and text.
 */
#include "controls/PngImages.h"
#include "platform/Spans.h"

#include "controls/ImageCorrection.h"

#include <platform/ui/Resources.h>

#include <cstring>
#include <map>
#include <mutex>
#include <span>
#include <utility>

// --- GDI+ session

CGdiplusSession::CGdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    // A failed startup leaves the token at 0, so the destructor never shuts down a session that
    // did not start.
    if (Gdiplus::GdiplusStartup(&m_Token, &input, nullptr) != Gdiplus::Ok)
        m_Token = 0;
}

CGdiplusSession::~CGdiplusSession() {
    if (m_Token != 0)
        Gdiplus::GdiplusShutdown(m_Token);
}

// --- loading

controls::PngStream::~PngStream() {
    // The stream is released before the global memory it reads is freed. The stream was created
    // without delete-on-release, so the memory is freed here.
    if (stream != nullptr)
        stream->Release();
    if (memory != nullptr)
        ::GlobalFree(memory);
}

namespace {

// The bytes of the "PNG" resource; empty when it is missing or empty.
std::span<const std::byte> PngResourceBytes(HMODULE module, UINT id) {
    HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(id), "PNG");
    if (resource == nullptr)
        return {};
    const DWORD size = ::SizeofResource(module, resource);
    HGLOBAL loaded = size != 0 ? ::LoadResource(module, resource) : nullptr;
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return {};
    // Locked resource memory stays valid while the module is loaded, so the span points straight
    // into the module.
    return {static_cast<const std::byte*>(bytes), size};
}

// A stream over a movable copy of the bytes; null when memory fails.
std::unique_ptr<controls::PngStream> OpenPngStream(std::span<const std::byte> bytes) {
    // The holder owns the memory and the stream from the start, so each early return frees
    // whatever was already made through its destructor.
    auto holder = std::make_unique<controls::PngStream>();
    holder->memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (holder->memory == nullptr)
        return nullptr;
    void* copy = ::GlobalLock(holder->memory);
    if (copy == nullptr)
        return nullptr;
    std::memcpy(copy, bytes.data(), bytes.size());
    ::GlobalUnlock(holder->memory);
    if (::CreateStreamOnHGlobal(holder->memory, FALSE, &holder->stream) != S_OK) {
        // Cleared so the holder's destructor does not release a stream it never received.
        holder->stream = nullptr;
        return nullptr;
    }
    return holder;
}

// GDI+ objects come from GDI+'s own allocator (GdiplusBase).
template <class T> CPngObject<T> DecodePng(std::span<const std::byte> bytes) {
    MORVEK_SPAN("pictures: PNG decode");
    auto stream = OpenPngStream(bytes);
    if (!stream)
        return {};
    // The object reads from the stream, so the stream moves into the result alongside it and lives
    // exactly as long as the object.
    std::unique_ptr<T> object(new T(stream->stream, FALSE));
    // GDI+'s allocator can return null instead of throwing.
    if (!object)
        return {};
    return CPngObject<T>(std::move(object), std::move(stream));
}

// A picture's pixels as decoded once: 32-bit ARGB rows without padding, with the PNG bytes they came from.
struct DecodedPng {
    // The source bytes, compared on each lookup to tell whether the cached pixels still belong to
    // this resource.
    std::vector<std::byte> png;
    UINT width = 0;
    UINT height = 0;
    // width times height pixels, row by row with no stride padding; an empty vector marks an entry
    // that was never decoded or failed.
    std::vector<std::uint32_t> argb;
};

// Every picture is decoded once per process (the previews and the finishing layers are loaded again on every
// refresh and recolouring): the pixels are kept by module and resource id, a few hundred KB for all the
// pictures, until the process ends. An entry counts only while the resource holds the same bytes, so a
// resource module unloaded and another one loaded at its address decodes its own pictures. Null when the
// picture does not decode (the caller decodes it itself and gets an object without pixels).
const DecodedPng* DecodedPicture(HMODULE module, UINT id, std::span<const std::byte> bytes) {
    static std::mutex guard;
    static std::map<std::pair<HMODULE, UINT>, DecodedPng> cache;
    // A single lock covers both the lookup and the decode, so two threads never fill the same
    // entry at once.
    const std::lock_guard<std::mutex> lock(guard);
    // operator[] creates an empty entry on first use.
    DecodedPng& entry = cache[{module, id}];
    // A hit needs pixels and identical bytes; std::equal over two ranges also compares their
    // lengths.
    if (!entry.argb.empty() && std::equal(entry.png.begin(), entry.png.end(), bytes.begin(), bytes.end()))
        return &entry;
    // The entry is reset before decoding, so after a failure it stays empty and the next call
    // tries again.
    entry = DecodedPng{};
    PngBitmap bitmap = DecodePng<Gdiplus::Bitmap>(bytes);
    if (!bitmap.HasPixels())
        return nullptr;
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(bitmap->GetWidth()),
                              static_cast<INT>(bitmap->GetHeight()));
    Gdiplus::BitmapData data{};
    // The pixels are locked as 32-bit ARGB whatever the PNG's own format, so every entry holds 4
    // bytes per pixel.
    if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    entry.width = data.Width;
    entry.height = data.Height;
    entry.argb.resize(static_cast<std::size_t>(data.Width) * data.Height);
    // The copy goes row by row because Stride may exceed 4 times Width. For example, width 10 with
    // a stride of 44 still copies 40 bytes per row.
    for (UINT y = 0; y < data.Height; ++y)
        std::memcpy(entry.argb.data() + static_cast<std::size_t>(y) * data.Width,
                    static_cast<const std::byte*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride,
                    4u * data.Width);
    bitmap->UnlockBits(&data);
    // The bytes are stored only after the pixels were copied successfully.
    entry.png.assign(bytes.begin(), bytes.end());
    return &entry;
}

// A new bitmap of the decoded pixels; null on failure.
std::unique_ptr<Gdiplus::Bitmap> BitmapOf(const DecodedPng& decoded) {
    const INT width = static_cast<INT>(decoded.width);
    const INT height = static_cast<INT>(decoded.height);
    std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    const Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData data{};
    if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    // Each packed row is written at the bitmap's stride offset, the reverse of the copy in
    // DecodedPicture.
    for (UINT y = 0; y < data.Height; ++y)
        std::memcpy(static_cast<std::byte*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride,
                    decoded.argb.data() + static_cast<std::size_t>(y) * data.Width, 4u * data.Width);
    bitmap->UnlockBits(&data);
    return bitmap;
}

// An empty resource gives an empty object. Otherwise the cached pixels are copied into a new
// Bitmap that keeps no stream; the PNG is decoded directly as T only when the cache or that copy
// fails.
template <class T> CPngObject<T> LoadPng(HMODULE module, UINT id) {
    const std::span<const std::byte> bytes = PngResourceBytes(module, id);
    if (bytes.empty())
        return {};
    if (const DecodedPng* decoded = DecodedPicture(module, id, bytes))
        if (std::unique_ptr<Gdiplus::Bitmap> bitmap = BitmapOf(*decoded))
            return CPngObject<T>(std::move(bitmap), nullptr);
    return DecodePng<T>(bytes);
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
    // The old picture is freed before the new one loads.
    pngImage.reset();
    pngImage = LoadPngImage(platform::ui::ResourceHandle(), id);
    if (m_hWnd != nullptr)
        Invalidate(true);
    // Returns 1 when the picture loaded and 0 otherwise; the control repaints either way.
    return pngImage ? 1 : 0;
}

// Keeps the top-left corner, in parent client coordinates, and resizes the window to the picture's
// pixel size.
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
    // Nothing is drawn for a picture without pixels.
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
    // A layer starts at offset 0,0 with no bitmap; nothing is loaded until LoadLayers runs.
    layers.push_back(PngLayer{resourceId, 0, 0, {}});
}

// Reloads the bitmap of every layer and clears its recorded steps, so the next CorrectLayer
// applies even with the same steps. Returns 0 if any layer failed to load.
int COverlapPngImage::LoadLayers() {
    int all = 1;
    for (auto& layer : layers) {
        layer.bitmap = LoadPngBitmap(platform::ui::ResourceHandle(), static_cast<UINT>(layer.resourceId));
        layer.shownSteps = {};
        if (!layer.bitmap)
            all = 0;
    }
    if (m_hWnd != nullptr)
        Invalidate(true);
    return all;
}

// Frees the bitmaps but keeps the layers, so LoadLayers can reload them.
void COverlapPngImage::FreeLayerBitmaps() {
    for (auto& layer : layers)
        layer.bitmap.reset();
}

void COverlapPngImage::ClearLayers() {
    FreeLayerBitmaps();
    layers.clear();
}

LRESULT COverlapPngImage::OnDestroy(WPARAM, LPARAM) {
    // Bitmaps are freed when the window is destroyed, while the layer list stays.
    FreeLayerBitmaps();
    return Default();
}

void COverlapPngImage::DrawItem(DRAWITEMSTRUCT* item) {
    MORVEK_SPAN("pictures: layered PNG draw");
    Gdiplus::Graphics graphics(item->hDC);
    RECT client{};
    GetClientRect(&client);
    // Layers are drawn in insertion order, so later layers cover earlier ones, each at its own
    // size and offset.
    for (const auto& layer : layers) {
        if (!layer.bitmap.HasPixels())
            continue;
        graphics.DrawImage(layer.bitmap.get(), static_cast<INT>(client.left + layer.offsetX),
                           static_cast<INT>(client.top + layer.offsetY),
                           static_cast<INT>(layer.bitmap->GetWidth()),
                           static_cast<INT>(layer.bitmap->GetHeight()));
    }
}

// Writes packed R, G, B bytes with no padding and drops alpha. It stops once fewer than 3 bytes
// remain, so a short buffer gets only the first pixels. A 2x1 bitmap, for example, needs 6 bytes.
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
            // Stored in R, G, B order in the buffer.
            buffer[written++] = argb[2];
            buffer[written++] = argb[1];
            buffer[written++] = argb[0];
        }
    }
    bitmap->UnlockBits(&data);
}

// The inverse of GetBitmapBytes: it builds a new bitmap the size of reference from packed R, G, B
// bytes. Pixels beyond the bytes given are left unwritten.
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
    // If the reference cannot be read, every written pixel gets full opacity, 0xFF.
    const bool haveAlpha =
        reference->LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &alpha) == Gdiplus::Ok;
    Gdiplus::BitmapData data{};
    if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
        // The reference is unlocked on this failure path as well.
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
    // Nothing happens for an unknown id, a layer without a bitmap, or steps that are already
    // shown.
    if (layer == layers.end() || !layer->bitmap || layer->shownSteps == std::array<int, 3>{a, b, c})
        return;
    // Every correction starts from the picture as stored; when it cannot be read again the layer stays.
    PngBitmap stored = LoadPngBitmap(platform::ui::ResourceHandle(), static_cast<UINT>(resourceId));
    if (stored.HasPixels() && layer->bitmap.HasPixels()) {
        const int width = static_cast<int>(layer->bitmap->GetWidth());
        const int height = static_cast<int>(layer->bitmap->GetHeight());
        // 3 bytes per pixel, sized from the layer's bitmap, which was loaded from the same
        // resource.
        const std::size_t count = 3u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        std::vector<std::uint8_t> source(count), destination(count);
        GetBitmapBytes(stored.get(), source.data(), count);
        // Negative and positive steps use different scales: a = -2 gives -30 and a = 3 gives 36, b
        // is always multiplied by 20, c = -1 gives -20 and c = 2 gives 50.
        const int scaledA = a < 0 ? a * 15 : a * 12;
        const int scaledC = c < 0 ? c * 20 : c * 25;
        // Only a successful correction replaces the bitmap and records the steps; otherwise the
        // layer keeps its look and old steps, so the same call tries again.
        if (QVeVUDCorrectImage(destination.data(), source.data(), width, height, scaledA, b * 20, scaledC) ==
            kCorrectImageOk) {
            // The current layer bitmap is the reference, so its alpha carries over to the
            // corrected pixels.
            if (auto corrected = CreateBitmapFromBytes(layer->bitmap.get(), destination.data(), count)) {
                layer->bitmap = PngBitmap(std::move(corrected), nullptr);
                layer->shownSteps = {a, b, c};
            }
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
    // Paints only while visible; the paint context still validates the area.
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
        // The fill brush is selected as well, so Rectangle refills the inside in the same colour
        // while drawing the 1-pixel frame.
        HGDIOBJ oldBrush = ::SelectObject(dc, brush.Handle());
        ::Rectangle(dc, client.left, client.top, client.right, client.bottom);
        ::SelectObject(dc, oldBrush);
        ::SelectObject(dc, oldPen);
    }
    HFONT font = textFont ? textFont->Handle() : nullptr;
    // Falls back to the parent's font when no font is set.
    if (font == nullptr) {
        if (CWnd* parent = GetParent())
            font = parent->GetFont();
    }
    HGDIOBJ oldFont = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    ::SetTextColor(dc, ::GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    std::string text = GetWindowText();
    RECT textRect = client;
    UINT format = DT_NOPREFIX | DT_WORDBREAK;
    // Without a frame, text wraps from the top-left. With a frame, it is one line indented 2
    // pixels and centred vertically, since DT_VCENTER applies only to single-line text.
    if (frameShown != 0) {
        textRect.left += 2;
        format = DT_NOPREFIX | DT_SINGLELINE | DT_WORDBREAK | DT_VCENTER;
    }
    ::DrawTextExA(dc, text.data(), static_cast<int>(text.size()), &textRect, format, nullptr);
    if (oldFont != nullptr)
        ::SelectObject(dc, oldFont);
    // Each listed sibling is invalidated, erased and painted at once, after this control has
    // painted.
    if (redrawSiblings != 0 && siblingIds != nullptr) {
        if (CWnd* parent = GetParent()) {
            for (int id : *siblingIds) {
                if (HWND sibling = parent->GetDlgItemHandle(id))
                    ::RedrawWindow(sibling, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
            }
        }
    }
}
