// Shows a dialog or property pages for a person to look at (scripts/screenshot.sh takes the picture).
//
//   uiview [--ready FILE] [--seconds N] sample-sheet [PAGE]    the sample property sheet, PAGE shown
//   (0-based) uiview [--ready FILE] [--seconds N] sample-dialog           the sample dialog uiview [--ready
//   FILE] [--seconds N] dialog MODULE ID        dialog template ID of the module (a child
//                                                               template is shown as a property page)
//   uiview [--ready FILE] [--seconds N] pages MODULE ID[,ID...] the templates as pages of one sheet
//
// MODULE is a Windows path of a DLL or program whose resources hold the templates; it becomes the resource
// module, so its strings, icons and bitmaps are used too. Once the window is on screen and drawn, FILE gets
// its rectangle ("left top width height", screen pixels). The window closes after N seconds (default 60),
// or when the person closes it.
#include "platform/Strings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Resources.h"
#include "platform/ui/test/SampleSheet.h"
#include "platform/ui/test/ViewerSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;

bool UseModule(const std::string& path) {
    const platform::ResourceModule module = platform::LoadResourceModule(path);
    if (module == nullptr) {
        std::fprintf(stderr, "uiview: cannot load %s\n", path.c_str());
        return false;
    }
    platform::SetResourceInstance(module);
    return true;
}

std::vector<UINT> ParseIds(const std::string& list) {
    std::vector<UINT> ids;
    std::stringstream stream(list);
    std::string item;
    while (std::getline(stream, item, ','))
        ids.push_back(static_cast<UINT>(std::strtoul(item.c_str(), nullptr, 0)));
    return ids;
}

SampleValues ShownValues(int variant) {
    SampleValues values;
    values.name = variant == 0 ? "\x83\x65\x83\x58\x83\x67" : "\x8E\x64\x8F\xE3\x82\xB0"; // テスト, 仕上げ
    values.size = variant % 4;
    values.duplex = variant == 0 ? 1 : 0;
    values.orientation = variant % 3;
    values.copies = 2;
    return values;
}

INT_PTR ShowSampleSheet(int startPage) {
    std::vector<std::string> log;
    CSampleSheet sheet("\x8F\xDA\x8D\xD7\x90\xDD\x92\xE8", &log); // 詳細設定
    const char* titles[] = {"\x97\x70\x8E\x86", "\x8E\x64\x8F\xE3\x82\xB0",
                            "\x89\xE6\x8E\xBF"}; // 用紙 仕上げ 画質
    std::vector<std::unique_ptr<CSamplePage>> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(std::make_unique<CSamplePage>(i + 1, titles[i], &log));
        pages.back()->m_Values = ShownValues(i);
        pages.back()->m_NameLimit = 16;
        sheet.AddPage(pages.back().get());
    }
    sheet.SetActivePage(startPage);
    return sheet.DoModal();
}

INT_PTR ShowSampleDialog() {
    CSampleDialog dialog;
    dialog.m_Values = ShownValues(0);
    return dialog.DoModal();
}

INT_PTR ShowPages(const std::vector<UINT>& ids) {
    CPropertySheet sheet(std::string("uiview"));
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    for (UINT id : ids) {
        pages.push_back(std::make_unique<CPropertyPage>(id));
        sheet.AddPage(pages.back().get());
    }
    return sheet.DoModal();
}

INT_PTR ShowTemplate(UINT id) {
    const auto bytes = platform::ui::LoadDialogTemplate(id);
    if (bytes.empty()) {
        std::fprintf(stderr, "uiview: no dialog template %u\n", id);
        return -1;
    }
    if ((platform::ui::GetDialogTemplateStyle(bytes) & WS_CHILD) != 0)
        return ShowPages({id});
    CDialog dialog(id);
    return dialog.DoModal();
}

int Usage() {
    std::fprintf(stderr, "usage: uiview [--ready FILE] [--seconds N] sample-sheet [PAGE] | sample-dialog |\n"
                         "              dialog MODULE ID | pages MODULE ID[,ID...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    unsigned seconds = 60;
    std::string readyFile;
    if (!TakeViewerOptions(args, readyFile, seconds))
        return Usage();
    if (args.empty())
        return Usage();
    ::LoadLibraryA("riched20.dll"); // the rich-edit class some dialogs use
    const auto watcher = ArmViewerWindow(readyFile, seconds);

    INT_PTR result = -1;
    const std::string& what = args[0];
    if (what == "sample-sheet")
        result = ShowSampleSheet(args.size() > 1 ? std::atoi(args[1].c_str()) : 0);
    else if (what == "sample-dialog")
        result = ShowSampleDialog();
    else if (what == "dialog" && args.size() == 3 && UseModule(args[1]))
        result = ShowTemplate(static_cast<UINT>(std::strtoul(args[2].c_str(), nullptr, 0)));
    else if (what == "pages" && args.size() == 3 && UseModule(args[1]))
        result = ShowPages(ParseIds(args[2]));
    else
        return Usage();
    if (result == -1) {
        std::fprintf(stderr, "uiview: the window could not be created\n");
        return 1;
    }
    return 0;
}
