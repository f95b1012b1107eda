/*
 * Moves values between dialog controls and variables during a CDataExchange pass. Each DDX_
 * function asks PrepareCtrl for the control's window and does nothing when that is null. When
 * m_bSaveAndValidate is set it reads the control into the variable; otherwise it writes the
 * variable into the control. Text, integers, check states, radio groups and list or combo
 * selections are covered, and an invalid value in either direction is reported through Fail. The
 * helpers in the anonymous namespace read window text, compare window classes and parse integer
 * text.
 */
#include "platform/ui/DataExchange.h"

#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

std::string ClassOf(HWND hwnd) {
    // Class names longer than the 63 characters this buffer holds come back cut, so only short
    // names such as "Button" or "Edit" compare reliably.
    char name[64] = {};
    ::GetClassNameA(hwnd, name, static_cast<int>(sizeof name));
    return name;
}

bool IsClass(HWND hwnd, const char* name) {
    return lstrcmpiA(ClassOf(hwnd).c_str(), name) == 0;
}

std::string ReadText(HWND hwnd) {
    const int length = ::GetWindowTextLengthA(hwnd);
    // A length of zero or a failure both give an empty string without a second call.
    if (length <= 0)
        return {};
    // The buffer gets one byte more than the reported length for the terminating zero; the resize
    // then drops it and any shortfall, so text that shrank between the two calls comes back
    // without trailing zeros.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int got = ::GetWindowTextA(hwnd, text.data(), length + 1);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Blanks, an optional sign, decimal digits, blanks; nothing else, and within int.
std::optional<int> ParseInt(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    const std::string body = text.substr(begin, end - begin);
    std::size_t digits = 0;
    if (!body.empty() && (body[0] == '+' || body[0] == '-'))
        digits = 1;
    // An empty body or a lone sign is rejected here: for "  -42 " the trimming leaves "-42",
    // digits is 1 and the loop below checks only "42".
    if (digits >= body.size())
        return std::nullopt;
    for (std::size_t i = digits; i < body.size(); ++i)
        if (body[i] < '0' || body[i] > '9')
            return std::nullopt;
    // errno is cleared first so that an ERANGE left by an earlier call is not taken for this one.
    // A digit run too long for long long fails here, and "3000000000" fits long long but fails the
    // INT_MAX check.
    errno = 0;
    const long long value = std::strtoll(body.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

bool IsRadioButton(HWND hwnd) {
    if (!IsClass(hwnd, "Button"))
        return false;
    // Only plain and automatic radio styles count, so check boxes and push buttons of class Button
    // are left out of a radio group.
    const auto type = static_cast<DWORD>(::GetWindowLongPtrA(hwnd, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

} // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    HWND hwnd = dx->PrepareCtrl(id);
    // A control object that already has a window is left as it is, so calling this on every
    // exchange subclasses the window only once.
    if (hwnd == nullptr || control.m_hWnd != nullptr)
        return;
    if (!control.SubclassWindow(hwnd))
        dx->Fail();
}

void DDX_Text(CDataExchange* dx, int id, std::string& value, std::size_t maxBytes) {
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd == nullptr)
        return;
    if (dx->m_bSaveAndValidate) {
        // Reading never fails: the window text goes through platform::TruncateText with maxBytes
        // before it replaces value.
        value = platform::TruncateText(ReadText(hwnd), maxBytes);
        return;
    }
    // The input limit is set only when loading and only for edit and combo controls; other classes
    // just get the text.
    if (maxBytes != NoTextLimit) {
        const auto limit = static_cast<WPARAM>(maxBytes);
        if (IsClass(hwnd, "Edit"))
            ::SendMessageA(hwnd, EM_LIMITTEXT, limit, 0);
        else if (IsClass(hwnd, "ComboBox") || IsClass(hwnd, "ComboBoxEx32"))
            ::SendMessageA(hwnd, CB_LIMITTEXT, limit, 0);
    }
    ::SetWindowTextA(hwnd, platform::TruncateText(value, maxBytes).c_str());
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd == nullptr)
        return;
    if (dx->m_bSaveAndValidate) {
        const std::optional<int> parsed = ParseInt(ReadText(hwnd));
        // Text that is empty, contains other characters or lies outside int fails the exchange
        // with the loaded message and leaves value untouched.
        if (!parsed) {
            dx->Fail(platform::LoadResString(platform::ui::IdsParseInteger));
            return;
        }
        value = *parsed;
        return;
    }
    ::SetWindowTextA(hwnd, std::to_string(value).c_str());
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd == nullptr)
        return;
    if (dx->m_bSaveAndValidate) {
        // BM_GETCHECK gives BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE, and the value is
        // stored as it comes.
        value = static_cast<int>(::SendMessageA(hwnd, BM_GETCHECK, 0, 0));
        return;
    }
    // Only the three check states can be written; any other value fails the exchange instead of
    // being sent.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE) {
        dx->Fail();
        return;
    }
    ::SendMessageA(hwnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* dx, int firstId, int& value) {
    HWND first = dx->PrepareCtrl(firstId);
    if (first == nullptr)
        return;
    // The group: from the first button up to the next control that starts a group.
    std::vector<HWND> buttons;
    HWND parent = ::GetParent(first);
    // Siblings are walked in window order. The loop stops at the first later window that has
    // WS_GROUP or another parent, and controls in between that are not radio buttons are skipped
    // without being counted.
    for (HWND hwnd = first; hwnd != nullptr; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        if (hwnd != first && (::GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_GROUP) != 0)
            break;
        if (::GetParent(hwnd) != parent)
            break;
        if (IsRadioButton(hwnd))
            buttons.push_back(hwnd);
    }
    if (dx->m_bSaveAndValidate) {
        // value becomes the index of the first checked button among the radio buttons found, or -1
        // when none is checked; with three buttons and the second checked it becomes 1.
        value = -1;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (::SendMessageA(buttons[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
                value = static_cast<int>(i);
                break;
            }
        return;
    }
    // -1 is accepted and unchecks every button; with three buttons, 3 and above fail the exchange.
    if (value < -1 || value >= static_cast<int>(buttons.size())) {
        dx->Fail();
        return;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        ::SendMessageA(buttons[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED,
                       0);
}

namespace {

// Shared by the combo box and list box versions, which pass in their own count, get-selection and
// set-selection messages.
void ExchangeIndex(CDataExchange* dx, int id, int& index, UINT getCount, UINT getSel, UINT setSel) {
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd == nullptr)
        return;
    if (dx->m_bSaveAndValidate) {
        // Stores whatever the get-selection message returns, which is -1 when nothing is selected.
        index = static_cast<int>(::SendMessageA(hwnd, getSel, 0, 0));
        return;
    }
    const auto count = static_cast<int>(::SendMessageA(hwnd, getCount, 0, 0));
    // -1 is allowed and passed on to clear the selection; an index at or past the item count fails
    // the exchange.
    if (index < -1 || index >= count) {
        dx->Fail();
        return;
    }
    ::SendMessageA(hwnd, setSel, static_cast<WPARAM>(index), 0);
}

} // namespace

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    ExchangeIndex(dx, id, index, CB_GETCOUNT, CB_GETCURSEL, CB_SETCURSEL);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    ExchangeIndex(dx, id, index, LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL);
}
