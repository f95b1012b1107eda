// PNG pictures from resources through GDI+, the picture statics and the recolouring of layers.
#include "controls/PngImages.h"

#include "controls/ImageCorrection.h"
#include "res/TestPictureIds.h"

#include <platform/ui/Dialog.h>
#include <platform/ui/Resources.h>
#include <platform/ui/test/Pixels.h>
#include <platform/ui/test/SampleIds.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Fill colour for every off-screen canvas: a pixel still magenta after drawing means the control
// drew nothing there.
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Each test gets a running GDI+ session and a host dialog that serves as parent for the statics it
// creates.
class PngImages : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserting here stops a test at once when GDI+ did not start, rather than letting it fail
        // later on image loads.
        ASSERT_TRUE(gdiplus.IsRunning());
        ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST));
        // 400 by 300 leaves room for the 150 by 107 landscape picture that FitToImage resizes a
        // static to.
        host.MoveWindow(0, 0, 400, 300);
    }
    // Converts position and size into a RECT: Box(10, 20, 40, 30) gives left 10, top 20, right 50,
    // bottom 50.
    static RECT Box(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

    // Draws the static into a magenta memory DC the size of its client area and answers that DC's pixel.
    struct Canvas {
        // The steps run in a fixed order: create a DC and bitmap the size of the client area,
        // select the bitmap, fill it with magenta, then let the control draw over it.
        explicit Canvas(COwnerDrawControl& control) {
            RECT client{};
            control.GetClientRect(&client);
            HDC screen = ::GetDC(nullptr);
            dc = ::CreateCompatibleDC(screen);
            // The bitmap is made compatible with the screen DC, not the memory DC, because a new
            // memory DC holds only a 1 by 1 monochrome bitmap.
            bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
            ::ReleaseDC(nullptr, screen);
            // The previous object is kept so the destructor can select it back in; a bitmap still
            // selected into a DC cannot be deleted.
            old = ::SelectObject(dc, bitmap);
            CBrush brush;
            brush.CreateSolidBrush(kMagenta);
            ::FillRect(dc, &client, brush.Handle());
            // Fills the structure the way a WM_DRAWITEM message would, so DrawItem can be called
            // directly without a message loop or a real paint.
            DRAWITEMSTRUCT item{};
            item.CtlType = ODT_STATIC;
            item.hwndItem = control.m_hWnd;
            item.hDC = dc;
            item.rcItem = client;
            control.DrawItem(&item);
        }
        ~Canvas() {
            ::SelectObject(dc, old);
            ::DeleteObject(bitmap);
            ::DeleteDC(dc);
        }
        // Coordinates outside the client area give CLR_INVALID, which never equals kMagenta.
        COLORREF At(int x, int y) const { return ::GetPixel(dc, x, y); }
        HDC dc;
        HBITMAP bitmap;
        // Restored into dc by the destructor before the bitmap is deleted.
        HGDIOBJ old;
    };

    // The pixels of a layer, R, G, B.
    static std::vector<std::uint8_t> Bytes(Gdiplus::Bitmap* bitmap) {
        // Three bytes per pixel, so the 2 by 1 two-pixel picture gives a 6-byte vector.
        std::vector<std::uint8_t> bytes(3u * bitmap->GetWidth() * bitmap->GetHeight());
        COverlapPngImage::GetBitmapBytes(bitmap, bytes.data(), bytes.size());
        return bytes;
    }
    // Alpha is read through GDI+ itself, because Bytes returns colour channels only.
    static std::uint8_t AlphaAt(Gdiplus::Bitmap* bitmap, int x, int y) {
        Gdiplus::Color colour;
        bitmap->GetPixel(x, y, &colour);
        return colour.GetA();
    }

    // Declared before host, so host is destroyed first and GDI+ shuts down last.
    CGdiplusSession gdiplus;
    CDialog host;
};

TEST_F(PngImages, LoadsFromThePngResourcesOfTheModule) {
    const HMODULE module = platform::ui::ResourceHandle();
    // The landscape resource is expected at 150 by 107 pixels, the size the later tests build
    // their statics around.
    PngImage image = LoadPngImage(module, IDP_TEST_LANDSCAPE);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image.HasPixels());
    EXPECT_EQ(image->GetWidth(), 150u);
    EXPECT_EQ(image->GetHeight(), 107u);
    PngBitmap bitmap = LoadPngBitmap(module, IDP_TEST_TWO_PIXELS);
    ASSERT_TRUE(bitmap.HasPixels());
    // The bytes come pixel by pixel in R, G, B order: 10, 20, 30 for the first pixel, 40, 50, 60
    // for the second.
    EXPECT_EQ(Bytes(bitmap.get()), (std::vector<std::uint8_t>{10, 20, 30, 40, 50, 60}));
    // A 4-byte buffer holds one whole pixel of 3 bytes; the 99 in the last byte shows that no
    // partial second pixel is written.
    std::array<std::uint8_t, 4> shortBuffer{0, 0, 0, 99};
    COverlapPngImage::GetBitmapBytes(bitmap.get(), shortBuffer.data(), shortBuffer.size());
    EXPECT_EQ(shortBuffer, (std::array<std::uint8_t, 4>{10, 20, 30, 99})) << "stops when the buffer is full";

    // A missing resource yields a false image, while data that does not decode still yields an
    // object, only one without pixels.
    EXPECT_FALSE(LoadPngImage(module, IDP_TEST_MISSING));
    PngImage broken = LoadPngImage(module, IDP_TEST_NOT_A_PICTURE);
    EXPECT_FALSE(broken.HasPixels()) << "undecodable data has no pixels";
}

TEST_F(PngImages, PictureStaticFitsItsImageAndDrawsNothingWithoutOne) {
    CPngStatic picture;
    ASSERT_TRUE(picture.Create("", SS_OWNERDRAW | WS_VISIBLE, Box(10, 20, 40, 30), &host, 1100));
    // SetImage answers 0 for a missing resource, and FitToImage without an image keeps the
    // 40-pixel width from Box.
    EXPECT_EQ(picture.SetImage(IDP_TEST_MISSING), 0);
    picture.FitToImage();
    RECT rect{};
    picture.GetClientRect(&rect);
    EXPECT_EQ(rect.right, 40);
    {
        Canvas canvas(picture);
        EXPECT_EQ(canvas.At(5, 5), kMagenta);
    }
    // Undecodable data still counts as an image (1), yet drawing must leave the magenta untouched.
    EXPECT_EQ(picture.SetImage(IDP_TEST_NOT_A_PICTURE), 1) << "an object, without pixels";
    {
        Canvas canvas(picture);
        EXPECT_EQ(canvas.At(5, 5), kMagenta) << "no black box";
    }
    EXPECT_EQ(picture.SetImage(IDP_TEST_LANDSCAPE), 1);
    {
        Canvas canvas(picture);
        // Both the corner near the origin and the far corner (39, 29) of the 40 by 30 client are
        // covered, so the picture is stretched rather than drawn at its own size.
        EXPECT_NE(canvas.At(5, 5), kMagenta) << "stretched over the whole static";
        EXPECT_NE(canvas.At(39, 29), kMagenta);
    }
    // Now that an image is set, the static takes the image's size and keeps its top-left corner at
    // 10, 20.
    picture.FitToImage();
    picture.GetWindowRect(&rect);
    // GetWindowRect answers screen coordinates; converting to the host's client coordinates makes
    // them comparable with the Box position.
    host.ScreenToClient(&rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left, 150);
    EXPECT_EQ(rect.bottom - rect.top, 107);
}

TEST_F(PngImages, LayersDrawInOrderAndKeepTheirTransparency) {
    COverlapPngImage layers;
    ASSERT_TRUE(layers.Create("", SS_OWNERDRAW | WS_VISIBLE, Box(0, 0, 150, 107), &host, 1101));
    layers.AddLayer(IDP_TEST_OVERLAY);
    // 1 means every added layer loaded.
    EXPECT_EQ(layers.LoadLayers(), 1);
    {
        Canvas canvas(layers);
        // The overlay picture has an opaque white frame at (1, 1) and a fully transparent area at
        // (100, 80).
        EXPECT_EQ(canvas.At(1, 1), RGB(255, 255, 255)) << "the frame";
        EXPECT_EQ(canvas.At(100, 80), kMagenta) << "transparent: the background shows";
    }
    // Layers draw in the order they were added, so the landscape becomes the bottom layer and the
    // overlay lies above it.
    layers.ClearLayers();
    layers.AddLayer(IDP_TEST_LANDSCAPE);
    layers.AddLayer(IDP_TEST_OVERLAY);
    layers.AddLayer(IDP_TEST_MISSING);
    // A missing layer makes the result 0, but the layers that do exist are still loaded, since the
    // overlay at index 1 is used below.
    EXPECT_EQ(layers.LoadLayers(), 0) << "one layer is missing";
    layers.CorrectLayer(IDP_TEST_OVERLAY, 5, 0, 0);
    // Index 1 is the overlay because it was the second layer added.
    Gdiplus::Bitmap* overlay = layers.GetLayers()[1].bitmap.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(AlphaAt(overlay, 100, 80), 0) << "still transparent after recolouring";
    EXPECT_EQ(AlphaAt(overlay, 1, 1), 255);
    // The canvas is not scoped, so it lives until the end of the test.
    Canvas canvas(layers);
    EXPECT_NE(canvas.At(100, 80), kMagenta) << "the landscape below shows through";
    EXPECT_NE(canvas.At(100, 80), RGB(0, 0, 0));
}

TEST_F(PngImages, CorrectionAlwaysStartsFromTheStoredPicture) {
    COverlapPngImage layers;
    ASSERT_TRUE(layers.Create("", SS_OWNERDRAW, Box(0, 0, 150, 107), &host, 1102));
    layers.AddLayer(IDP_TEST_LANDSCAPE);
    ASSERT_EQ(layers.LoadLayers(), 1);
    // The layer's bytes before any correction, the reference every later correction is computed
    // from.
    const auto stored = Bytes(layers.GetLayers()[0].bitmap.get());

    layers.CorrectLayer(IDP_TEST_LANDSCAPE, -5, 0, 2);
    const auto once = Bytes(layers.GetLayers()[0].bitmap.get());
    std::vector<std::uint8_t> expected(stored.size());
    // The same correction function is run on the stored bytes with the values the steps scale to,
    // giving the expected layer.
    ASSERT_EQ(QVeVUDCorrectImage(expected.data(), stored.data(), 150, 107, -75, 0, 50), kCorrectImageOk);
    EXPECT_EQ(once, expected) << "steps scaled to -75, 0, 50";
    // Applying the same steps a second time gives identical bytes, which holds only if each
    // correction starts from the stored picture and not from the already corrected one.
    layers.CorrectLayer(IDP_TEST_LANDSCAPE, -5, 0, 2);
    EXPECT_EQ(Bytes(layers.GetLayers()[0].bitmap.get()), once);

    layers.CorrectLayer(IDP_TEST_LANDSCAPE, 4, 1, -3); // 48, 20, -60
    ASSERT_EQ(QVeVUDCorrectImage(expected.data(), stored.data(), 150, 107, 48, 20, -60), kCorrectImageOk);
    EXPECT_EQ(Bytes(layers.GetLayers()[0].bitmap.get()), expected);

    layers.CorrectLayer(IDP_TEST_LANDSCAPE, 9, 0, 0); // 108 is out of range: the layer stays
    EXPECT_EQ(Bytes(layers.GetLayers()[0].bitmap.get()), expected);
    layers.CorrectLayer(4711, 1, 1, 1); // no such layer
    // All-zero steps restore the stored bytes exactly, even after earlier corrections and the two
    // ignored calls.
    layers.CorrectLayer(IDP_TEST_LANDSCAPE, 0, 0, 0);
    EXPECT_EQ(Bytes(layers.GetLayers()[0].bitmap.get()), stored);

    // FreeLayerBitmaps drops the pictures but keeps the layer entries, so the list still has one.
    layers.FreeLayerBitmaps();
    EXPECT_EQ(layers.GetLayers().size(), 1u);
    layers.CorrectLayer(IDP_TEST_LANDSCAPE, 1, 0, 0); // not loaded: nothing
    EXPECT_FALSE(layers.GetLayers()[0].bitmap);
}

TEST_F(PngImages, UndecodableLayersStayOutOfTheCorrectionAndTheDrawing) {
    COverlapPngImage layers;
    ASSERT_TRUE(layers.Create("", SS_OWNERDRAW, Box(0, 0, 50, 50), &host, 1103));
    layers.AddLayer(IDP_TEST_NOT_A_PICTURE);
    // The undecodable layer still loads as an object, so the count is 1.
    EXPECT_EQ(layers.LoadLayers(), 1);
    layers.CorrectLayer(IDP_TEST_NOT_A_PICTURE, 3, 3, 3);
    EXPECT_FALSE(layers.GetLayers()[0].bitmap.HasPixels());
    Canvas canvas(layers);
    EXPECT_EQ(canvas.At(10, 10), kMagenta);
}

TEST_F(PngImages, ColouredBackgroundFrameAndCentredText) {
    CColorBackStatic background;
    // A new CColorBackStatic starts with a white background.
    EXPECT_EQ(background.backColor, RGB(255, 255, 255));
    ASSERT_TRUE(background.Create("WWWW", WS_VISIBLE, Box(0, 0, 100, 40), &host, 1104));
    background.backColor = RGB(200, 220, 240);
    // ShowBlackFrame both turns the frame on and sets its colour to black.
    background.ShowBlackFrame();
    EXPECT_EQ(background.frameShown, 1);
    EXPECT_EQ(background.frameColor, RGB(0, 0, 0));

    // The same off-screen setup as Canvas, but painted through PaintTo instead of DrawItem.
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 100, 40);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    background.PaintTo(dc);
    // Opposite corners of the 100 by 40 area are both on the frame.
    EXPECT_EQ(::GetPixel(dc, 0, 0), RGB(0, 0, 0)) << "the frame";
    EXPECT_EQ(::GetPixel(dc, 99, 39), RGB(0, 0, 0));
    // At (50, 2), inside the one-pixel frame and above the text, only the fill colour shows.
    EXPECT_EQ(::GetPixel(dc, 50, 2), RGB(200, 220, 240)) << "the fill";
    // The text: one line across the middle row, clear of the top and bottom, starting 2 pixels in (plus the
    // first glyph's own margin, which depends on the font the machine draws with).
    const RECT text = platform::ui::test::InkBounds(dc, RECT{1, 1, 99, 39}, ::GetSysColor(COLOR_WINDOWTEXT),
                                                    RGB(200, 220, 240));
    ASSERT_TRUE(platform::ui::test::HasInk(text)) << "no text drawn";
    // Row 20 is the middle of the 40-pixel height, so a vertically centred line of text must cover
    // it.
    EXPECT_LE(text.top, 20);
    EXPECT_GT(text.bottom, 20);
    EXPECT_GT(text.top, 3);
    EXPECT_LT(text.bottom, 36);
    EXPECT_GE(text.left, 2);
    EXPECT_LE(text.left, 6);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);

    // Never created, so it has no window handle.
    CColorBackStatic unattached;
    unattached.Redraw(); // no window: nothing
}

} // namespace
