#pragma once
// Dialog data exchange routines, called from DoDataExchange in the order the dialog wants them. Each one
// does nothing once the exchange has failed. Reading (save = true) copies the control into the member;
// showing (save = false) copies the member into the control.
//
// Failures: a missing control fails both ways. Reading fails for a number field without an integer (the
// user is told with the framework's message). Showing fails for a value the control cannot show: a combo or
// list index other than -1 outside the list, a radio index other than -1 outside the group, a check state
// outside 0..2.
#include "platform/ui/Window.h"

#include <cstddef>
#include <limits>
#include <string>

inline constexpr std::size_t NoTextLimit = std::numeric_limits<std::size_t>::max();

// Binds a control object to the dialog's control (subclassing it on the first exchange).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Text of an edit, static, button or combo. With a byte limit: the text never exceeds it and is cut only at
// a character boundary (a double-byte character is never split), both ways; showing also sets the
// control's own limit (EM_LIMITTEXT / CB_LIMITTEXT).
void DDX_Text(CDataExchange* dx, int id, std::string& value, std::size_t maxBytes = NoTextLimit);
// Integer text: leading and trailing blanks allowed, an optional sign, decimal digits, within int.
void DDX_Text(CDataExchange* dx, int id, int& value);
// Check box state: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* dx, int id, int& value);
// Radio group starting at the button firstId and running up to the next WS_GROUP control: the index of the
// checked button, -1 when none.
void DDX_Radio(CDataExchange* dx, int firstId, int& value);
// Selected index of a combo box (also ComboBoxEx) or list box; -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
