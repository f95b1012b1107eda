// Shows the settings sheet for a person to look at (scripts/screenshot.sh takes the picture).
//
//   sheetview [--ready FILE] [--seconds N] sheet PAGEINFO [MODE [PAGE]]
//
// The sheet is built over the page-information file PAGEINFO in sheet mode MODE (default 1), with a plain
// page standing in for every page class, and shows its page list; PAGE (a tab position) is selected. Once the
// window is drawn, FILE gets its rectangle ("left top width height", screen pixels). The window closes after
// N seconds (default 60), or when the person closes it.
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropSheet.h"

#include "platform/ui/Resources.h"
#include "platform/ui/test/ViewerSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A page with a caption naming its class, in the library's dialog font.
class CShownPage : public CPropertyPage {
public:
    explicit CShownPage(const PageSlot& slot) : CPropertyPage(0) {
        platform::ui::DialogTemplateBuilder builder(
            DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CAPTION, 0, 0, 280, 200, {},
            "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", 9);
        builder.Add("STATIC", std::string(slot.className), WS_CHILD | WS_VISIBLE, 10, 10, 200, 10, 0xFFFF);
        builder.Add("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 7, 24, 266, 60, 0xFFFF);
        SetTemplateIndirect(builder.Build());
    }
};

class CShownSheet : public CPrintOptionPropSheet {
public:
    CShownSheet(SheetModeT mode, const std::string& pageInfo)
        : CPrintOptionPropSheet(mode, pageInfo, nullptr) {}
};

int Usage() {
    std::fprintf(stderr, "usage: sheetview [--ready FILE] [--seconds N] sheet PAGEINFO [MODE [PAGE]]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string readyFile;
    unsigned seconds = 60;
    if (!platform::ui::test::TakeViewerOptions(args, readyFile, seconds) || args.size() < 2 || args[0] != "sheet")
        return Usage();
    const auto mode = static_cast<SheetModeT>(args.size() > 2 ? std::atoi(args[2].c_str()) : 1);
    const int page = args.size() > 3 ? std::atoi(args[3].c_str()) : 0;
    for (std::size_t slot = 0; slot < kPageSlots.size(); ++slot) {
        RegisterPageFactory(static_cast<int>(slot), [](const PageSlot& s) -> std::unique_ptr<CPropertyPage> {
            return std::make_unique<CShownPage>(s);
        });
    }
    const auto watcher = platform::ui::test::ArmViewerWindow(readyFile, seconds);
    INT_PTR result = -1;
    int pages = 0;
    {
        CShownSheet sheet(mode, args[1]);
        sheet.m_CurrentPage = page;
        pages = sheet.GetPageCount();
        result = sheet.DoModal();
    }
    if (result == -1) {
        std::fprintf(stderr, "sheetview: the sheet could not be shown (%d pages)\n", pages);
        return 1;
    }
    return 0;
}
