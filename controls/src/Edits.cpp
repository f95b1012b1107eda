#include "controls/Edits.h"

#include <platform/CodePage.h>
#include <platform/Format.h>
#include <platform/Strings.h>
#include <platform/ui/Services.h>
#include <resources/StringIds.h>

#include <cctype>
#include <cstdlib>

namespace {

// One pending lead-byte mark per character check, shared by every edit of the process: the trail byte of a
// refused character arrives right after its lead byte.
controls::LeadByteMark g_LengthMark;
controls::LeadByteMark g_FloatKeyMark;
controls::LeadByteMark g_PageKeyMark;
controls::LeadByteMark g_PageKeyAtMark;

bool IsLead(UINT character) {
    return platform::IsLeadByte(static_cast<unsigned char>(character & 0xFF));
}

// A double-byte character delivered in one WM_CHAR (lead byte << 8 | trail byte).
bool IsWholeDoubleByte(UINT character) {
    return character > 0xFF && platform::IsLeadByte(static_cast<unsigned char>((character >> 8) & 0xFF));
}

bool IsDigitChar(UINT character) {
    return character >= '0' && character <= '9';
}

// Ctrl+C, Ctrl+V, Ctrl+X and Backspace, which the filtering edits always let through.
bool IsEditingKey(UINT character) {
    return character == 8 || character == 3 || character == 22 || character == 24;
}

// The byte offset of a character position (lead and trail byte one character); the text's end beyond it.
std::size_t ByteOffsetOfChar(const std::string& text, int charIndex) {
    std::size_t i = 0;
    for (int index = 0; index < charIndex && i < text.size(); ++index)
        i += platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    return i;
}

} // namespace

// --- base edit

UI_MESSAGE_MAP(CPrintOptionPropEdit, CEdit, Message<&CPrintOptionPropEdit::OnCharMessage>(WM_CHAR),
               ReflectControl<&CPrintOptionPropEdit::OnSetFocus>(EN_SETFOCUS))

void CPrintOptionPropEdit::Beep() {
    platform::ui::Services().Beep(MB_ICONWARNING);
}

LRESULT CPrintOptionPropEdit::OnCharMessage(WPARAM wParam, LPARAM lParam) {
    OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

void CPrintOptionPropEdit::OnChar(UINT character, UINT, UINT) {
    if (IsReadOnly())
        return;
    if (CheckLengthLimit(character) == 0 || IsAcceptableChar(character) == 0) {
        Beep();
        m_PendingLeadByte = 0; // a lead byte the window holds never joins a later character
        return;
    }
    Default();
}

int CPrintOptionPropEdit::CheckLengthLimit(UINT character) {
    if (character < 0x100 && std::iscntrl(static_cast<unsigned char>(character)))
        return 1;
    // The typed character replaces the selection, so the selection goes first (not undoable); it stays
    // deleted when the character is then refused.
    ReplaceSel("", false);
    const std::size_t kept = GetWindowText().size();
    const UINT limit = GetLimitText();
    if (g_LengthMark.TakePending())
        return 0;
    const bool whole = IsWholeDoubleByte(character);
    const std::size_t width = whole || IsLead(character) ? 2 : 1;
    if (static_cast<int>(limit) <= 0 || limit >= kept + width)
        return 1;
    if (width == 2 && !whole)
        g_LengthMark.Set(static_cast<unsigned char>(character & 0xFF));
    Beep();
    return 0;
}

void CPrintOptionPropEdit::CutToLimit(std::string& text) const {
    const UINT limit = GetLimitText();
    if (static_cast<int>(limit) > 0 && limit < text.size())
        text = platform::TruncateText(text, limit);
}

void CPrintOptionPropEdit::DisableWordBreak() {
    SendMessage(EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&NoWordBreakProc));
}

int CALLBACK CPrintOptionPropEdit::NoWordBreakProc(LPSTR, int current, int, int action) {
    return action == WB_ISDELIMITER ? 0 : current;
}

int CPrintOptionPropEdit::PasteText() {
    // A read-only edit takes no paste, as it takes no typed character; the text is put in here with
    // EM_REPLACESEL, which the control never refuses.
    if (IsReadOnly())
        return 0;
    std::string pasted = GetClipboardText();
    const std::string text = GetWindowText();
    const UINT limit = GetLimitText();
    // A one-line field never holds a line break: as the system's own paste does, it takes the text up to the
    // first one, and so does the paste cut to the limit here (which would otherwise put the CR LF in). A text
    // with a line break is pasted here on both paths, so that the field never depends on the control for it.
    const bool oneLine = (GetStyle() & ES_MULTILINE) == 0;
    const std::size_t lineBreak = oneLine ? pasted.find_first_of("\r\n") : std::string::npos;
    if (lineBreak != std::string::npos) {
        pasted.resize(lineBreak);
        if (limit >= text.size() + pasted.size()) {
            ReplaceSel(pasted, true);
            return 0;
        }
    }
    if (limit >= text.size() + pasted.size())
        return 1;
    const std::size_t fits =
        controls::PasteFitBytes(pasted, text.size(), static_cast<std::size_t>(GetSelectionLength()), limit);
    if (fits > 0)
        ReplaceSel(pasted.substr(0, fits), true);
    return 0;
}

std::string CPrintOptionPropEdit::GetClipboardText() {
    std::string text;
    if (!::IsClipboardFormatAvailable(CF_TEXT) || !::OpenClipboard(nullptr))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(::GlobalLock(data))) {
            // Never past the block, even when it lacks its terminating zero.
            text.assign(bytes, platform::BoundedLength(bytes, ::GlobalSize(data)));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

int CPrintOptionPropEdit::GetSelectionLength() {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return controls::SelectionBytes(GetWindowText(), start, end);
}

int CPrintOptionPropEdit::IsAcceptableChar(UINT character) {
    return lineFeedAllowed != 0 || character != 10 ? 1 : 0;
}

bool CPrintOptionPropEdit::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_PASTE && PasteText() == 0) {
        *result = 0;
        return true;
    }
    return CEdit::OnWndMsg(message, wParam, lParam, result);
}

void CPrintOptionPropEdit::OnSetFocus() {
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
}

// --- extended edit

void CExtendEdit::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (IsReadOnly())
        return;
    // A character the filter refuses never reaches the length check.
    if (IsAcceptableKey(character, repeatCount, flags) == 1 && CheckLengthLimit(character) != 0) {
        Default();
        return;
    }
    Beep();
    m_PendingLeadByte = 0;
}

int CExtendEdit::IsAcceptableKey(UINT, UINT, UINT) {
    return 1;
}

int CExtendEdit::CheckDecimalPlaces(int limit) {
    if (limit == 0)
        return 1;
    int places = 0;
    CountDecimalPlaces(GetWindowText(), &places);
    if (places <= limit)
        return 1;
    SetFocus();
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
    return 0;
}

// --- decimal edit

int CPrintOptFloatEdit::IsAcceptableKey(UINT character, UINT, UINT) {
    if (g_FloatKeyMark.RefuseDoubleByte(character))
        return 0;
    if (IsDigitChar(character) || character == '.' || IsEditingKey(character))
        return 1;
    return character == '-' && negativeAllowed != 0 ? 1 : 0;
}

int CPrintOptFloatEdit::IsInvalid() {
    if (!IsWindowEnabled())
        return 0;
    if (CheckDecimalPlaces(decimalPlaces) == 0)
        return 1;
    return IsInRange(GetWindowText()) == 0 ? 1 : 0;
}

double CPrintOptFloatEdit::GetValue() {
    return controls::DecimalTextValue(GetWindowText(), Limits(), IsWindowEnabled() != FALSE);
}

int CPrintOptFloatEdit::IsInRange(const std::string& text) {
    return controls::IsDecimalTextInRange(text, Limits()) ? 1 : 0;
}

int CPrintOptFloatEdit::GetWindowDouble(HWND window, double& value) {
    // The whole text: a number cut short by a buffer could pass where the full text does not.
    CWnd* wnd = CWnd::FromHandle(window);
    return wnd != nullptr ? ParseDouble(wnd->GetWindowText(), value) : 0;
}

// --- page-list edit

int CPrintOptPageEdit::IsAcceptableKey(UINT character, UINT, UINT) {
    if (g_PageKeyMark.RefuseDoubleByte(character))
        return 0;
    if (IsDigitChar(character) || IsEditingKey(character))
        return 1;
    if (character != ',' && character != '-')
        return 0;
    const std::string text = GetWindowText();
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const std::size_t from = ByteOffsetOfChar(text, start);
    const std::size_t to = std::max(from, ByteOffsetOfChar(text, end));
    const std::string remaining = text.substr(0, from) + text.substr(to);
    return controls::IsPageListSeparatorKey(remaining, static_cast<unsigned char>(character)) ? 1 : 0;
}

int CPrintOptPageEdit::IsAcceptableKeyAt(UINT character, int position) {
    if (g_PageKeyAtMark.RefuseDoubleByte(character))
        return 0;
    const std::string text = m_WalkText != nullptr ? *m_WalkText : GetWindowText();
    return controls::IsPageListCharAt(text, static_cast<unsigned char>(character & 0xFF),
                                      static_cast<std::size_t>(std::max(position, 0)))
               ? 1
               : 0;
}

bool CPrintOptPageEdit::EveryCharAcceptable(const std::string& text) {
    // The walk judges the text as it stands; a mark set by its last byte would refuse an unrelated later
    // character, so none is left behind.
    g_PageKeyAtMark.Clear();
    m_WalkText = &text;
    bool ok = true;
    for (std::size_t i = 0; i < text.size() && ok; ++i)
        ok = IsAcceptableKeyAt(static_cast<unsigned char>(text[i]), static_cast<int>(i)) != 0;
    m_WalkText = nullptr;
    g_PageKeyAtMark.Clear();
    return ok;
}

int CPrintOptPageEdit::IsWellFormed() {
    const std::string text = GetWindowText();
    if (text.empty() || text == "-" || text == "," || text == "0")
        return 0;
    return EveryCharAcceptable(text) ? 1 : 0;
}

int CPrintOptPageEdit::ValidatePages(std::string& label, int* maxPage, int* mode, int* perUnit) {
    const std::string text = GetWindowText();
    if (text.empty()) {
        label = platform::FormatPrintf(platform::LoadResString(IDS_PAGELIST_MISSING), {label});
        return 0;
    }
    bool ok = true;
    if (mode != nullptr) {
        if (*mode == 1)
            ok = IsValidPageList(maxPage, text);
        else if (*mode == 2 && perUnit != nullptr)
            ok = IsValidPageListByCount(maxPage, text, *perUnit);
    }
    if (text == "-" || text == "," || text == "0")
        ok = false;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == ',' || text[1] == '-' || text[1] == '0'))
        ok = false;
    if (text.find(",,") != std::string::npos)
        ok = false;
    if (EveryCharAcceptable(text) && ok)
        return 1;
    label = platform::FormatPrintf(platform::LoadResString(IDS_PAGELIST_INVALID), {label});
    return 0;
}

// --- filtered edit

int CCharacterEdit::IsAcceptableKey(UINT character, UINT repeatCount, UINT flags) {
    return charFilter != nullptr ? charFilter(character, repeatCount, flags) : 1;
}
