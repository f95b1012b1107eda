#pragma once
// PNG pictures from the resources of the current resource module (custom resource type "PNG"), drawn with
// GDI+, and the statics that show them (windows build). GDI+ must be running while these objects exist
// (CGdiplusSession; the settings entry starts it around the settings window).
//
//   CPngStatic        one picture, stretched over the owner-drawn static
//   COverlapPngImage  a stack of picture layers drawn at their own size; one layer can be recoloured through
//                     the image correction, always starting from the picture as stored, keeping its alpha
//   CColorBackStatic  a plain coloured background with an optional one-pixel frame and text
//
// A picture that cannot be loaded or decoded draws nothing (never a black box).
#include <windows.h>
#include <objidl.h>
// GDI+ wants the min and max of the Windows headers.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
} // namespace Gdiplus
#include <gdiplus.h>

#include <platform/ui/Controls.h>
#include <platform/ui/Gdi.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// GDI+ started for the lifetime of the object.
class CGdiplusSession {
public:
    CGdiplusSession();
    ~CGdiplusSession();
    CGdiplusSession(const CGdiplusSession&) = delete;
    CGdiplusSession& operator=(const CGdiplusSession&) = delete;
    bool IsRunning() const { return m_Token != 0; }

private:
    ULONG_PTR m_Token = 0;
};

namespace controls {
// The memory and stream a picture was decoded from: GDI+ may read them as long as the picture lives.
struct PngStream {
    PngStream() = default;
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;
    HGLOBAL memory = nullptr;
    IStream* stream = nullptr;
};
} // namespace controls

// A GDI+ picture (Image or Bitmap) owned together with the stream it was decoded from.
template <class T> class CPngObject {
public:
    CPngObject() = default;
    CPngObject(std::unique_ptr<T> object, std::unique_ptr<controls::PngStream> stream)
        : m_Stream(std::move(stream)), m_Object(std::move(object)) {}
    T* get() const { return m_Object.get(); }
    T* operator->() const { return m_Object.get(); }
    explicit operator bool() const { return m_Object != nullptr; }
    // Whether the picture decoded: a picture that did not has no pixels and a size of 0 x 0.
    bool HasPixels() const {
        return m_Object && m_Object->GetLastStatus() == Gdiplus::Ok && m_Object->GetWidth() > 0 &&
               m_Object->GetHeight() > 0;
    }
    void reset() {
        m_Object.reset();
        m_Stream.reset();
    }

private:
    std::unique_ptr<controls::PngStream> m_Stream; // destroyed after the object
    std::unique_ptr<T> m_Object;
};

using PngImage = CPngObject<Gdiplus::Image>;
using PngBitmap = CPngObject<Gdiplus::Bitmap>;

// The "PNG" resource `id` of the module as a picture; empty when the resource is missing or empty or memory
// fails. Data that does not decode still gives an object, without pixels.
PngImage LoadPngImage(HMODULE module, UINT id);
PngBitmap LoadPngBitmap(HMODULE module, UINT id);

class CPngStatic : public CStatic {
public:
    // Replaces the picture with the PNG resource (current resource module); true when a picture object was
    // made. Repaints.
    int SetImage(UINT id);
    // The static takes the picture's size, keeping its top-left corner; nothing without a picture.
    void FitToImage();
    void DrawItem(DRAWITEMSTRUCT* item) override;

    const PngImage& GetImage() const { return pngImage; }

protected:
    PngImage pngImage;
};

struct PngLayer {
    int resourceId = 0; // also the key by which the layer is recoloured
    int offsetX = 0;
    int offsetY = 0;
    PngBitmap bitmap; // empty until loaded
    // The slider steps of the correction the bitmap shows: a load shows the picture as stored (0, 0, 0), and
    // a correction with the steps shown already changes nothing.
    std::array<int, 3> shownSteps{};
};

class COverlapPngImage : public CPngStatic {
public:
    void AddLayer(int resourceId);
    // Loads every layer's picture; 1 when every layer loaded. Repaints.
    int LoadLayers();
    void FreeLayerBitmaps();
    void ClearLayers();
    void DrawItem(DRAWITEMSTRUCT* item) override;

    // The pixels as R, G, B bytes, rows packed, at most `length` bytes.
    static void GetBitmapBytes(Gdiplus::Bitmap* bitmap, std::uint8_t* buffer, std::size_t length);
    // A bitmap of the reference's size from R, G, B bytes, with the reference's alpha (so transparent parts
    // of a layer stay transparent); null without a reference or on failure.
    static std::unique_ptr<Gdiplus::Bitmap>
    CreateBitmapFromBytes(Gdiplus::Bitmap* reference, const std::uint8_t* bytes, std::size_t length);
    // Recolours the first layer with the id from its stored picture with the slider steps a, b, c (scaled as
    // the correction expects: a x 15 below 0 else x 12, b x 20, c x 20 below 0 else x 25). A layer that is
    // missing, not loaded, whose picture cannot be read again, or whose correction fails stays as it was, and
    // so does a layer that shows these steps already.
    void CorrectLayer(int resourceId, int a, int b, int c);

    const std::vector<PngLayer>& GetLayers() const { return layers; }

    LRESULT OnDestroy(WPARAM, LPARAM);
    UI_DECLARE_MESSAGE_MAP()

protected:
    std::vector<PngLayer> layers;
};

class CColorBackStatic : public CStatic {
public:
    COLORREF backColor = RGB(255, 255, 255);
    COLORREF frameColor = 0;
    int frameShown = 0;
    std::unique_ptr<CFont> textFont; // null: the parent's font
    int redrawSiblings = 0;
    const std::vector<int>* siblingIds = nullptr; // not owned

    void Redraw();
    void ShowBlackFrame();
    // Background, frame and text into the DC (what WM_PAINT draws while the static is visible).
    void PaintTo(HDC dc);
    LRESULT OnPaint(WPARAM, LPARAM);
    UI_DECLARE_MESSAGE_MAP()
};
