#pragma once
// The edit fields of the option pages (windows build): subclasses of a page's EDIT controls that keep typed
// and pasted text within the edit's limit counted in bytes (EM_LIMITTEXT), never splitting a double-byte
// character, filter what may be typed, and validate the finished text when the page commits.
//
//   CPrintOptionPropEdit  byte limit, optional refusal of line feeds, select-all on focus (the parent does
//   not
//                         get EN_SETFOCUS), no word breaks on request
//   CExtendEdit           a per-character filter (IsAcceptableKey) and a limit of decimal places
//   CPrintOptFloatEdit    decimal numbers within bounds; a displayed bound gives its exact value
//   CPrintOptPageEdit     page lists such as "1,3,5-9"
//   CCharacterEdit        a filter function given by the page (SingleByteCharFilter); none set: all accepted
//
// A refused key beeps (MB_ICONWARNING, through the UI services) and leaves text and selection as they were,
// but for a refusal for length, which beeps twice and leaves the selection deleted. Pasted text that does not
// fit is cut at a character boundary. The members are public: the page writes them after construction.
#include "controls/EditRules.h"

#include <platform/ui/Controls.h>

#include <string>

class CPrintOptionPropEdit : public CEdit {
public:
    CPrintOptionPropEdit() = default;

    int lineFeedAllowed = 1;
    // Not read by the edits; free for the page.
    int userValue = 0;
    int userIndex = -1;

    // Whether a typed character keeps the text within the limit. Control characters pass. Any other
    // character first deletes the selection (not undoable), which stays deleted when the character is
    // refused. 1 accept, 0 refuse (with a beep; the trail byte of a refused character is refused silently).
    int CheckLengthLimit(UINT character);
    // The text cut to the edit's limit (when the limit is above 0), at a character boundary.
    void CutToLimit(std::string& text) const;
    std::string GetText() const { return GetWindowText(); }
    void DisableWordBreak();
    static int CALLBACK NoWordBreakProc(LPSTR text, int current, int length, int action);

    // WM_PASTE: 1 lets the edit paste the clipboard text as it is, 0 means it was done here (cut to what
    // fits) or refused. A one-line field (no ES_MULTILINE) takes the text up to its first line break only; a
    // read-only edit (ES_READONLY) takes nothing.
    virtual int PasteText();
    virtual std::string GetClipboardText();
    // Bytes of the selected characters.
    virtual int GetSelectionLength();
    virtual int IsAcceptableChar(UINT character);

    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    virtual void OnChar(UINT character, UINT repeatCount, UINT flags);
    void OnSetFocus();

    UI_DECLARE_MESSAGE_MAP()

protected:
    bool IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    LRESULT OnCharMessage(WPARAM wParam, LPARAM lParam);
    static void Beep();
};

class CExtendEdit : public CPrintOptionPropEdit {
public:
    int decimalPlaces = 0; // 0: no limit

    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
    // 1 accepts the typed character.
    virtual int IsAcceptableKey(UINT character, UINT repeatCount, UINT flags);
    // 1 when the text has at most `limit` decimal places (0: no limit); otherwise the edit gets the focus
    // with its text selected and 0.
    int CheckDecimalPlaces(int limit);

    static bool CountDecimalPlaces(const std::string& text, int* count) {
        return controls::CountDecimalPlaces(text, count);
    }
    static bool ParsePageRange(const std::string& token, int& from, int& to, const int* maxPage) {
        return controls::ParsePageRange(token, from, to, maxPage);
    }
    static bool IsValidPageList(const int* maxPage, const std::string& text) {
        return controls::IsValidPageList(maxPage, text);
    }
    static bool IsValidPageListByCount(const int* maxPage, const std::string& text, int perUnit) {
        return controls::IsValidPageListByCount(maxPage, text, perUnit);
    }
};

class CPrintOptFloatEdit : public CExtendEdit {
public:
    double lowerBound = 0.0; // as displayed (rounded)
    double upperBound = 0.0;
    int negativeAllowed = 0;
    double lowerExact = 0.0; // the unrounded limits
    double upperExact = 0.0;

    // Digits, '.', Backspace, Ctrl+C/V/X, and '-' when negatives are allowed.
    int IsAcceptableKey(UINT character, UINT repeatCount, UINT flags) override;
    // 1 when the page must refuse the value: too many decimal places (the edit then holds the focus with its
    // text selected) or a non-empty text that is no number within the bounds. A disabled edit is never
    // invalid. The reading is controls::IsDecimalTextInRange and DecimalTextValue, which the pages' stores
    // use for the same text.
    int IsInvalid();
    // The number; a text equal to a displayed bound gives the exact bound (enabled edits only).
    double GetValue();
    int IsInRange(const std::string& text);
    static int GetWindowDouble(HWND window, double& value);
    static int ParseDouble(const std::string& text, double& value) {
        return controls::ParseDouble(text, value);
    }
    controls::DecimalLimits Limits() const { return {lowerBound, upperBound, lowerExact, upperExact}; }
};

class CPrintOptPageEdit : public CExtendEdit {
public:
    int IsAcceptableKey(UINT character, UINT repeatCount, UINT flags) override;
    // Whether the character may stand at the position of the window text (see controls::IsPageListCharAt).
    virtual int IsAcceptableKeyAt(UINT character, int position);
    // 1 when the text is a valid page list; else 0 and the label replaced by the message to show (18592 for
    // an empty text, 18593 otherwise, each with the old label). mode 1: ranges without or below *maxPage;
    // mode 2: in units of *perUnit pages; null pointers: characters and separators only.
    virtual int ValidatePages(std::string& label, int* maxPage, int* mode, int* perUnit);
    virtual int IsWellFormed();

private:
    // Every byte of the text passes IsAcceptableKeyAt; the walk leaves no lead-byte mark behind.
    bool EveryCharAcceptable(const std::string& text);
    const std::string* m_WalkText = nullptr; // the text being walked, read in place of the window text
};

class CCharacterEdit : public CExtendEdit {
public:
    using CharFilter = int (*)(unsigned character, unsigned repeatCount, unsigned flags);
    CharFilter charFilter = nullptr; // null: every character is accepted

    int IsAcceptableKey(UINT character, UINT repeatCount, UINT flags) override;
};
