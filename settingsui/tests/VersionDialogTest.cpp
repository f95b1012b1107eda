// The version dialog: the picture fills the client area, the version and copyright of the library's own
// version resource in white at their places, the fallbacks for a module without one, and the settings
// window's version button.
#include "settingsui/PrintOptionSettingSheet.h"
#include "settingsui/VersionInfoDialog.h"

#include "controls/PngImages.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/test/SheetFixture.h"

#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::ui::test;

// Converts a control's rectangle into the dialog's client coordinates. GetWindowRect gives screen
// coordinates, and MapWindowPoints from the desktop (nullptr) converts both corners, passed as two
// POINTs, into the dialog's client space. The tests can then compare these values directly with
// the client area and with each other.
RECT ClientRectOf(HWND dialog, int id) {
    RECT rect{};
    HWND control = ::GetDlgItem(dialog, id);
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The first test loads this library before showing the dialog. The dialog itself is given only the
// file name.
std::string LibraryBesideProgram() {
    return testsupport::BesideProgram("MorvekUI.dll");
}

// Both members live for the whole test, so the services and the GDI+ session are in place before
// any dialog is created and until after it closes.
class VersionDialog : public ::testing::Test {
protected:
    ScriptedServices services;
    CGdiplusSession gdiplus;
};

TEST_F(VersionDialog, ShowsTheLibrarysVersionOverThePicture) {
    // Loading the module first lets the name passed to the dialog resolve to a module with a
    // version resource. The fallback test passes a name that is never loaded.
    HMODULE library = ::LoadLibraryA(LibraryBesideProgram().c_str());
    ASSERT_NE(library, nullptr);
    CVersionInfoDlg dialog(nullptr, IDP_VERSION_PICTURE, "MorvekUI.dll");
    // Each scripted step runs once the next modal loop is running and receives the window that is
    // modal at that moment.
    ModalScript script;
    script.Then([&](CWnd& modal) {
        RECT client{};
        modal.GetClientRect(&client);
        // The client area is 640 by 490, the same size as the picture checked below. The OK
        // button's bottom-right corner at 625,475 is 15 pixels in from the right and bottom edges.
        EXPECT_EQ(client.right, 640);
        EXPECT_EQ(client.bottom, 490);
        const RECT ok = ClientRectOf(modal.m_hWnd, IDOK);
        EXPECT_EQ(ok.right, 625);
        EXPECT_EQ(ok.bottom, 475);
        EXPECT_EQ(TextOf(::GetDlgItem(modal.m_hWnd, IDC_VERSION_TEXT)), "Version 1.0.0.1");
        const RECT version = ClientRectOf(modal.m_hWnd, IDC_VERSION_TEXT);
        EXPECT_EQ(version.left, 27);
        EXPECT_EQ(version.top, 297);
        const RECT copyright = ClientRectOf(modal.m_hWnd, IDC_VERSION_COPYRIGHT);
        EXPECT_EQ(copyright.left, 27);
        EXPECT_EQ(copyright.top, 423);
        EXPECT_EQ(TextOf(::GetDlgItem(modal.m_hWnd, IDC_VERSION_COPYRIGHT)), "Copyright (C) 2026 Quillon");
        const RECT picture = ClientRectOf(modal.m_hWnd, IDC_VERSION_PICTURE);
        EXPECT_EQ(picture.right - picture.left, 640);
        EXPECT_EQ(picture.bottom - picture.top, 490);
        ClickButton(modal.m_hWnd, IDOK);
    });
    // DoModal returns IDOK because the step clicked OK. The library is freed only after the dialog
    // has closed.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ::FreeLibrary(library);
}

TEST_F(VersionDialog, AModuleWithoutVersionShowsTheFallbacks) {
    CVersionInfoDlg dialog(nullptr, IDP_VERSION_PICTURE, "NotLoaded.dll");
    ModalScript script;
    script.Then([&](CWnd& modal) {
        EXPECT_EQ(dialog.GetVersionText(),
                  platform::FormatPrintf(platform::LoadResString(5202), {platform::LoadResString(5200)}));
        EXPECT_EQ(dialog.GetCopyrightText(), platform::LoadResString(5201));
        ClickButton(modal.m_hWnd, IDOK);
    });
    dialog.DoModal();
}

TEST_F(VersionDialog, TheSettingsWindowsButtonLinesUpAndOpensIt) {
    // The vector keeps one registration per page slot alive for as long as the sheet. Each
    // registration builds a test page for its slot.
    std::vector<std::unique_ptr<ScopedPageRegistration>> pages;
    for (std::size_t slot = 0; slot < kPageSlots.size(); ++slot) {
        pages.push_back(std::make_unique<ScopedPageRegistration>(
            static_cast<int>(slot), [](const PageSlot& s) -> std::unique_ptr<CPropertyPage> {
                return std::make_unique<sheettest::CTestSheetPage>(s);
            }));
    }
    CPrintOptionSettingSheet sheet(sheettest::PrinterPageInfoPath(), "", "C:\\nowhere", "C:\\Spot", nullptr);
    bool opened = false;
    bool downloadShown = false;
    ModalScript script;
    script
        .Then([&](CWnd&) {
            const RECT button = ClientRectOf(sheet.m_hWnd, IDC_VERSION_BUTTON);
            const RECT cancel = ClientRectOf(sheet.m_hWnd, IDCANCEL);
            const RECT list = ClientRectOf(sheet.m_hWnd, IDC_PROFILE_LIST);
            const RECT get = ClientRectOf(sheet.m_hWnd, IDC_GET_PROFILE_BUTTON);
            // The get-profile button sits 10 pixels right of the profile list, is 88 by 21, and
            // shares the list's top edge.
            EXPECT_EQ(get.left, list.right + 10);
            EXPECT_EQ(get.right - get.left, 88);
            EXPECT_EQ(get.top, list.top);
            EXPECT_EQ(get.bottom - get.top, 21);
            EXPECT_EQ(TextOf(::GetDlgItem(sheet.m_hWnd, IDC_GET_PROFILE_BUTTON)),
                      platform::LoadResString(4131));
            // The version button ends where Cancel ends and spans the same rows as the get-profile
            // button. Only its left edge may lie further left.
            EXPECT_LE(button.left, cancel.left) << "as wide as Cancel, or wider for its caption";
            EXPECT_EQ(button.right, cancel.right);
            EXPECT_EQ(button.top, get.top);
            EXPECT_EQ(button.bottom, get.bottom);
            EXPECT_EQ(TextOf(::GetDlgItem(sheet.m_hWnd, IDC_VERSION_BUTTON)), platform::LoadResString(4181));
            // Posted, so that the dialog's own modal run starts after this step.
            sheet.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_VERSION_BUTTON, BN_CLICKED),
                              reinterpret_cast<LPARAM>(::GetDlgItem(sheet.m_hWnd, IDC_VERSION_BUTTON)));
        })
        .Then([&](CWnd& modal) {
            // This step runs inside the version dialog's modal loop. The presence of its version
            // text control identifies the dialog.
            opened = modal.GetDlgItem(IDC_VERSION_TEXT) != nullptr;
            // Made without a parent, the dialog sits over the settings window, which takes no input
            // meanwhile.
            EXPECT_EQ(::GetWindow(modal.m_hWnd, GW_OWNER), sheet.m_hWnd);
            EXPECT_FALSE(sheet.IsWindowEnabled());
            ClickButton(modal.m_hWnd, IDOK);
        })
        .Then([&](CWnd& modal) {
            // After OK the sheet is the modal window again, and it is enabled again.
            EXPECT_EQ(&modal, &sheet);
            EXPECT_TRUE(sheet.IsWindowEnabled());
            sheet.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_GET_PROFILE_BUTTON, BN_CLICKED),
                              reinterpret_cast<LPARAM>(::GetDlgItem(sheet.m_hWnd, IDC_GET_PROFILE_BUTTON)));
        })
        .Then([&](CWnd& modal) {
            // Any modal window other than the sheet counts as the download dialog. IDCANCEL is
            // posted as a bare command with no control handle.
            downloadShown = &modal != &sheet;
            ::PostMessageA(modal.m_hWnd, WM_COMMAND, IDCANCEL, 0); // the user leaves the download dialog
        })
        .Then([&](CWnd&) {
            // After Cancel, the sheet's profile name still equals the value it started with.
            EXPECT_EQ(sheet.GetProfileName(), "\x82\xc8\x82\xb5") << "Cancel changes nothing";
            sheet.PressButton(PSBTN_CANCEL);
        });
    sheet.DoModal();
    // The flags are checked only after DoModal returns. A step that was never reached leaves its
    // flag false.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(downloadShown);
}

} // namespace
