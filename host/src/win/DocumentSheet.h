#pragma once
// The stand-in's common property sheet: the callback through which the user-interface plug-in adds its page
// (a real comctl32 page), the sheet shown with those pages, and a script that acts in it in place of a
// person.
#include "driverkit/PropSheetUi.h"

#include <windows.h>
#include <commctrl.h>

#include <ostream>
#include <string>
#include <vector>

// A script acts in the sheet in place of a person and reads back what a person would see. One step a line
// (empty lines and lines beginning with "#" are skipped); a step runs on the topmost enabled dialog of the
// stand-in (the sheet, or a dialog it opened: a message box, the settings window, a dialog of the plug-in),
// whose controls it finds anywhere inside it (the sheet's page included). The argument is everything after
// the one blank that follows the action or the control id, blanks at its start and end included.
//
// Acting:
//   click ID                 presses a button (a check box or radio button as a click does)
//   select ID INDEX          a combo box, ComboBoxEx or list box: the entry at INDEX (from 0); a tree
//                            view: the item at INDEX counted through the whole tree in its order (parents
//                            before their children); a track bar: the position INDEX. The control's owner
//                            is notified as by a user's choice.
//   choose ID TEXT           the same, for the entry (tree item) whose text is TEXT, byte for byte
//   text ID TEXT             puts TEXT into an edit field (or any control's text)
//   ok | cancel              presses the sheet's OK or Cancel when the dialog is the sheet, else the
//                            dialog's own
//   page INDEX | page TITLE  shows the page at that position, or of that title, of a property sheet
//   wait                     does nothing for one turn
// Reading (a difference is reported as "driverhost: script: mismatch: ..." and the script goes on):
//   expect ID TEXT           the control shows TEXT: an edit field, static text or button its text; a combo
//                            box, ComboBoxEx or list box its selected entry (empty when none is selected; a
//                            combo box with an edit field what the field holds); a tree view its selected
//                            item; a track bar its position as a decimal number
//   expect-check ID STATE    a check box or radio button is "checked", "unchecked" or "indeterminate"
//   expect-enabled ID STATE  the control takes input ("yes") or is greyed ("no")
//   expect-page TITLE        a property sheet has a page of that title; expect-no-page TITLE: it has none
//   expect-entry ID TEXT     a combo box, ComboBoxEx, list box or tree view holds an entry of the text TEXT
//   expect-no-entry ID TEXT  it holds none
//   expect-entries ID COUNT TEXT
//                            it holds exactly COUNT entries of the text TEXT (a decimal number, then one
//                            blank, then the text)
//   expect-ascii             every shown control of the dialog (its pages included) shows plain ASCII text
//                            (as expect reads it): no Japanese text, nor the bytes of one read in another
//                            code page; each other one is reported
// A step whose control, entry or page is not there yet is tried again at the next ticks for a while, then
// reported as "driverhost: script: no control ...". Each step runs once, in the dialog on top when it begins,
// and is reported ("driverhost: script: ACTION ID ARGUMENT in "TITLE"") and the report flushed when it is
// done. A step whose action opens a dialog before it returns (a page switch that asks a question in a message
// box) lets the next steps run in that dialog while it is open; the step ends when that dialog has closed.
struct SheetStep {
    std::string Action;
    int Id = 0;
    std::string Argument;
};
std::vector<SheetStep> ParseSheetScript(const std::string& text);

// Runs one step in `dialog`; `sheet` is the property sheet of the script (the target of ok and cancel when
// it is the dialog). False when the step's control, entry or page is not there (yet); reads report their
// differences to `report`.
bool RunSheetStep(const SheetStep& step, HWND dialog, HWND sheet, std::ostream& report);

class CDocumentSheet {
public:
    static LONG_PTR CALLBACK Callback(HANDLE sheet, UINT function, LPARAM first, LPARAM second);

    // Shows the pages in a modal sheet owned by nothing; with a script, the script acts and a dialog that
    // waits after the last step is cancelled. Answers the sheet's result (1 OK, 0 cancelled, -1 failed).
    // `readyFile` (when not empty) receives the sheet's screen rectangle "left top width height" once it
    // shows.
    INT_PTR Show(const std::vector<SheetStep>* script, const std::wstring& readyFile, std::ostream& report);

    std::vector<HPROPSHEETPAGE> Pages;
    LONG_PTR Result = CPSUI_CANCEL; // what the plug-in set with CPSFUNC_SET_RESULT
    int Calls = 0;
};
