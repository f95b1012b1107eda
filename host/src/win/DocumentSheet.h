#pragma once
// The stand-in's common property sheet: the callback through which the user-interface plug-in adds its page
// (a real comctl32 page), the sheet shown with those pages, and a script that acts in it in place of a person.
#include "driverkit/PropSheetUi.h"

#include <windows.h>
#include <commctrl.h>

#include <ostream>
#include <string>
#include <vector>

// One step of a script, run on the topmost enabled dialog of the stand-in (the sheet, or a dialog it opened):
//   click ID | select ID INDEX | choose ID TEXT (the combo box entry of that text) | text ID TEXT | ok |
//   cancel | wait | page INDEX | page TITLE (shows the page at that position, or of that title, of a property
//   sheet) |
//   expect ID TEXT (the control shows that text; a combo box its selected entry's: a difference is reported
//   as "driverhost: script: mismatch ...")
// Controls are found anywhere inside that dialog (the sheet's page included); `ok` and `cancel` press the
// sheet's buttons when the dialog is the sheet, else the dialog's own OK or Cancel button.
struct SheetStep {
    std::string Action;
    int Id = 0;
    std::string Argument;
};
std::vector<SheetStep> ParseSheetScript(const std::string& text);

class CDocumentSheet {
public:
    static LONG_PTR CALLBACK Callback(HANDLE sheet, UINT function, LPARAM first, LPARAM second);

    // Shows the pages in a modal sheet owned by nothing; with a script, the script acts and a dialog that
    // waits after the last step is cancelled. Answers the sheet's result (1 OK, 0 cancelled, -1 failed).
    // `readyFile` (when not empty) receives the sheet's screen rectangle "left top width height" once it shows.
    INT_PTR Show(const std::vector<SheetStep>* script, const std::wstring& readyFile, std::ostream& report);

    std::vector<HPROPSHEETPAGE> Pages;
    LONG_PTR Result = CPSUI_CANCEL; // what the plug-in set with CPSFUNC_SET_RESULT
    int Calls = 0;
};
