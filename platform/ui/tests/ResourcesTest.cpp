// Resources of the resource module: dialog templates and their fonts, icons, bitmaps, image lists, PNG data.
#include "platform/Strings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Resources.h"
#include "platform/ui/test/SampleIds.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::ui::DialogTemplateBuilder;
using platform::ui::GetDialogTemplateFont;

// ＭＳ Ｐゴシック, the pages' dialog font.
const std::string kPageFont = "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

TEST(UiResources, TemplateFontsOfBothTemplateLayouts) {
    const auto page = platform::ui::LoadDialogTemplate(IDD_SAMPLE_PAGE);
    ASSERT_FALSE(page.empty());
    auto font = GetDialogTemplateFont(page);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->face, kPageFont);
    EXPECT_EQ(font->pointSize, 9);
    EXPECT_EQ(platform::ui::GetDialogTemplateStyle(page) & WS_CHILD, static_cast<DWORD>(WS_CHILD));

    const auto classic = platform::ui::LoadDialogTemplate(IDD_SAMPLE_CLASSIC);
    font = GetDialogTemplateFont(classic);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->face, "MS Shell Dlg");
    EXPECT_EQ(font->pointSize, 8);

    const auto built = DialogTemplateBuilder(WS_POPUP, 0, 0, 10, 10, "t", kPageFont, 11).Build();
    font = GetDialogTemplateFont(built);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->face, kPageFont);
    EXPECT_EQ(font->pointSize, 11);
    EXPECT_FALSE(GetDialogTemplateFont(DialogTemplateBuilder(WS_POPUP, 0, 0, 10, 10, "no font").Build()));
}

TEST(UiResources, CutTemplatesAndMissingResourcesGiveNothing) {
    const auto page = platform::ui::LoadDialogTemplate(IDD_SAMPLE_PAGE);
    // Every prefix shorter than the font's end is cut short.
    const auto full = GetDialogTemplateFont(page);
    std::size_t firstWhole = page.size();
    for (std::size_t n = 0; n <= page.size(); ++n) {
        const auto font = GetDialogTemplateFont(std::span(page.data(), n));
        if (font) {
            firstWhole = n;
            break;
        }
    }
    EXPECT_LT(firstWhole, page.size()) << "the font ends before the controls";
    EXPECT_TRUE(full.has_value());
    EXPECT_TRUE(platform::ui::LoadDialogTemplate(4242).empty());
    EXPECT_TRUE(platform::ui::FindResourceBytes(4242, "PNG").empty());
    EXPECT_EQ(platform::ui::GetDialogTemplateStyle({}), 0u);
}

TEST(UiResources, IconsBitmapsImageListsAndPngData) {
    HICON natural = platform::ui::LoadIconResource(IDI_SAMPLE, 0, 0, LR_SHARED);
    ASSERT_NE(natural, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(natural, &info));
    BITMAP colour{};
    ::GetObjectA(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 16) << "the icon's own size";
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    EXPECT_EQ(platform::ui::LoadIconResource(4242), nullptr);

    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_SAMPLE_STRIP));
    BITMAP size{};
    ASSERT_TRUE(strip.GetBitmap(&size));
    EXPECT_EQ(size.bmWidth, 48);
    EXPECT_EQ(size.bmHeight, 16);

    CImageList list;
    ASSERT_TRUE(list.Create(IDB_SAMPLE_STRIP, 16, 1, RGB(255, 0, 255)));
    EXPECT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.Add(natural), 3);
    CImageList missing;
    EXPECT_FALSE(missing.Create(4242, 16, 1, CLR_NONE));

    const auto png = platform::ui::FindResourceBytes(IDP_SAMPLE, "PNG");
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
}

TEST(UiResources, PointFontsAreMadeForTheScreen) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, kPageFont));
    LOGFONTA info{};
    ASSERT_TRUE(font.GetLogFont(&info));
    EXPECT_EQ(std::string(info.lfFaceName), kPageFont);
    HDC screen = ::GetDC(nullptr);
    EXPECT_EQ(info.lfHeight, -::MulDiv(90, ::GetDeviceCaps(screen, LOGPIXELSY), 720));
    ::ReleaseDC(nullptr, screen);
}

} // namespace

namespace {

// The English resource library is loaded for its resources only (as a data file): dialogs, icons, bitmaps
// and PNG data must work from such a module as well as from the program's own.
TEST(UiResources, AResourceOnlyModuleServesEveryKindOfResource) {
    char program[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string copy = testsupport::TestTempDir() + "\\resources-only.dll";
    ASSERT_TRUE(::CopyFileA(program, copy.c_str(), FALSE));
    const platform::ResourceModule dataFile = platform::LoadResourceModule(copy);
    ASSERT_NE(dataFile, nullptr);
    ASSERT_NE(dataFile, platform::GetOwnResourceModule());
    platform::SetResourceInstance(dataFile);

    EXPECT_FALSE(platform::ui::LoadDialogTemplate(IDD_SAMPLE_PAGE).empty());
    EXPECT_NE(platform::ui::LoadIconResource(IDI_SAMPLE), nullptr);
    CBitmap strip;
    EXPECT_TRUE(strip.LoadBitmap(IDB_SAMPLE_STRIP));
    CImageList list;
    EXPECT_TRUE(list.Create(IDB_SAMPLE_STRIP, 16, 1, RGB(255, 0, 255)));
    EXPECT_FALSE(platform::ui::FindResourceBytes(IDP_SAMPLE, "PNG").empty());
    CDialog dialog;
    EXPECT_TRUE(dialog.Create(IDD_SAMPLE_DIALOG));

    platform::SetResourceInstance(platform::GetOwnResourceModule());
    platform::FreeResourceModule(dataFile);
}

// A shared icon is made once per module, id and size, from a resource-only module too: the system's store of
// shared icons does not find those of a data-file module again, and every page that showed such an icon made
// a new one that nobody destroyed. The sizes and flags are those the library's controls ask for.
TEST(UiResources, ASharedIconOfAResourceOnlyModuleIsMadeOnce) {
    char program[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string copy = testsupport::TestTempDir() + "\\shared-icons.dll";
    ASSERT_TRUE(::CopyFileA(program, copy.c_str(), FALSE));
    const platform::ResourceModule dataFile = platform::LoadResourceModule(copy);
    ASSERT_NE(dataFile, nullptr);
    struct Form {
        int size; // asked for, 0: the icon's own or the system's default
        UINT flags;
        int width; // of the icon made
    };
    const int systemSize = ::GetSystemMetrics(SM_CXICON);
    for (const platform::ResourceModule module : {dataFile, platform::GetOwnResourceModule()}) {
        platform::SetResourceInstance(module);
        for (const Form& form : {Form{0, LR_SHARED | LR_DEFAULTSIZE, systemSize}, Form{0, LR_SHARED, 16},
                                 Form{16, LR_SHARED, 16}, Form{24, LR_SHARED, 24}}) {
            SCOPED_TRACE(std::to_string(form.size) + (module == dataFile ? " from the data file" : " own"));
            HICON first = platform::ui::LoadIconResource(IDI_SAMPLE, form.size, form.size, form.flags);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(platform::ui::LoadIconResource(IDI_SAMPLE, form.size, form.size, form.flags), first);
            ICONINFO info{};
            ASSERT_TRUE(::GetIconInfo(first, &info));
            BITMAP colour{};
            ::GetObjectA(info.hbmColor, sizeof colour, &colour);
            EXPECT_EQ(colour.bmWidth, form.width);
            ::DeleteObject(info.hbmColor);
            ::DeleteObject(info.hbmMask);
        }
    }
    platform::SetResourceInstance(platform::GetOwnResourceModule());
    platform::FreeResourceModule(dataFile);
}

} // namespace
