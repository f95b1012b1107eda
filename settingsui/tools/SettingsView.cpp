// Shows the settings sheet or the settings window for a person to look at (scripts/screenshot.sh takes the
// picture).
//
//   settingsview [--ready FILE] [--seconds N] sheet PAGEINFO [MODE [PAGE [KEY=VALUE...]]]
//   settingsview [--ready FILE] [--seconds N] settings PAGEINFO PROFILEFOLDER [PROFILE]
//
// sheet: the settings sheet over the page-information file PAGEINFO in sheet mode MODE (default 1), PAGE (a
// tab position) selected; with options given (KEY=VALUE, values as the option text form writes them) the
// sheet edits a record with the factory defaults of model type 15 and those options (CL_CMODE=0 shows the
// pages of the greyscale colour mode). settings: the settings window as the settings entry shows it for a
// record with the factory defaults of model type 15, over PAGEINFO, with the profiles of PROFILEFOLDER and
// PROFILE preselected. The option pages the library registers are shown; in the sheet a plain page stands in
// for every page class whose option page is not built, while the settings window, like the library's entry,
// leaves those pages out. Once the window is drawn, FILE gets its rectangle ("left top width height", screen
// pixels). The window closes after N seconds (default 60), or when the person closes it.
//
// The viewer takes its resources as the library does, by the user's interface language: the English module
// beside the library (MorvekUIENU.dll) for any language but Japanese. It stands in for the library under the
// library's name, so that PAGEINFO (the name of the Japanese set) is read with the English module's suffix
// ("ENU"), as the window adds it.
#include "settingsui/PrintOptionSetting.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionAccess.h"
#include "pages/PageStore.h"
#include "platform/Strings.h"
#include "platform/ui/Resources.h"
#include "platform/ui/test/ViewerSupport.h"
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
        builder.Add("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 7, 24, 260, 60, 0xFFFF);
        SetTemplateIndirect(builder.Build());
    }
};

class CShownSheet : public CPrintOptionPropSheet {
public:
    CShownSheet(SheetModeT mode, const std::string& pageInfo)
        : CPrintOptionPropSheet(mode, pageInfo, nullptr) {}
};

int Usage() {
    std::fprintf(stderr, "usage: settingsview [--ready FILE] [--seconds N] sheet PAGEINFO [MODE [PAGE "
                         "[KEY=VALUE...]]]\n"
                         "       settingsview [--ready FILE] [--seconds N] settings PAGEINFO PROFILEFOLDER "
                         "[PROFILE]\n");
    return 2;
}

INT_PTR ShowSheet(const std::vector<std::string>& args) {
    const auto mode = static_cast<SheetModeT>(args.size() > 2 ? std::atoi(args[2].c_str()) : 1);
    CShownSheet sheet(mode, args[1]);
    sheet.m_CurrentPage = args.size() > 3 ? std::atoi(args[3].c_str()) : 0;
    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate defaults;
    static const int models[] = {15};
    if (args.size() > 4) {
        SetDefaultSettings(record, models[0]);
        ddb::CPrintOption factory;
        SetDefaultSettings(factory, models[0]);
        defaults.m_Record = factory.m_Record;
        for (std::size_t i = 4; i < args.size(); ++i) {
            const std::size_t equals = args[i].find('=');
            std::string value = equals == std::string::npos ? std::string() : args[i].substr(equals + 1);
            if (equals == std::string::npos ||
                !SetPrintOptionByKey(std::string_view(args[i]).substr(0, equals), value, record, false)) {
                std::fprintf(stderr, "settingsview: not an option: %s\n", args[i].c_str());
                return 2;
            }
        }
        sheet.SetOptionData(0, &record, &defaults, nullptr, 1, models, 0, nullptr, nullptr, 1, 0);
    }
    return sheet.DoModal();
}

INT_PTR ShowSettings(const std::vector<std::string>& args) {
    // The record a document starts with: the factory defaults of the sample printer's model type.
    ddb::CPrintOption current, defaults;
    SetDefaultSettings(current, 15);
    SetDefaultSettings(defaults, 15);
    char profile[260] = {};
    if (args.size() > 3)
        std::strncpy(profile, args[3].c_str(), sizeof(profile) - 1);
    ShowSettingsWindow(args[1], &current, &defaults, profile, args[2].c_str(), args[2].c_str(), nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string readyFile;
    unsigned seconds = 60;
    if (!platform::ui::test::TakeViewerOptions(args, readyFile, seconds) || args.size() < 2 ||
        (args[0] != "sheet" && args[0] != "settings") || (args[0] == "settings" && args.size() < 3))
        return Usage();
    const platform::ui::test::ScopedLibraryResources resources(
        platform::ui::test::BesideViewer("MorvekUI.dll"));
    pages::RegisterOptionPages(); // the option pages the library registers
    for (std::size_t slot = 0; args[0] == "sheet" && slot < kPageSlots.size(); ++slot) {
        if (!GetPageFactory(static_cast<int>(slot))) {
            RegisterPageFactory(static_cast<int>(slot),
                                [](const PageSlot& s) -> std::unique_ptr<CPropertyPage> {
                                    return std::make_unique<CShownPage>(s);
                                });
        }
    }
    const auto watcher = platform::ui::test::ArmViewerWindow(readyFile, seconds);
    const INT_PTR result = args[0] == "sheet" ? ShowSheet(args) : ShowSettings(args);
    if (result == -1) {
        std::fprintf(stderr, "settingsview: the window could not be shown\n");
        return 1;
    }
    return 0;
}
