/*
 * Declares the memo page's five binding rows and adds one check when the page is left. Validate
 * runs the base rows and, only if they pass, ValidateComment. ValidateComment refuses an empty
 * comment in an enabled edit when the kind is the comment kind or when the comment key carries an
 * edit flag.
 */
#include "PropMemo.h"

#include "platform/Strings.h"
#include "resources/StringIds.h"

namespace {

using namespace sheet;

constexpr int kKindComment = 3; // "コメント"
constexpr std::size_t kMemoCommentBytes = 64;

constexpr PageBinding kMemoBindings[] = {
    StateCheckBinding(IDC_MEMO_ON, key::SP_MEMO),
    ChoiceBinding(IDC_MEMO_KIND, key::SP_MEMOT),
    TextBinding(IDC_MEMO_COMMENT, key::MEMO_CMT, kMemoCommentBytes),
    StateCheckBinding(IDC_MEMO_OVERWRITE, key::MEMO_OVR),
    ChoiceBinding(IDC_MEMO_COLOUR, key::MEMO_CLR),
};

} // namespace

CPropMemo::CPropMemo() : CPrintOptionPropPage(IDD_PROP_MEMO) {}

std::span<const PageBinding> CPropMemo::GetBindings() const {
    return kMemoBindings;
}

int CPropMemo::Validate() {
    return CPrintOptionPropPage::Validate() && ValidateComment() ? 1 : 0;
}

int CPropMemo::ValidateComment() {
    // With a live window, the controls are read into the rows first, and a failed read refuses the
    // page.
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    CWnd* edit = GetDlgItem(IDC_MEMO_COMMENT);
    if (edit == nullptr || !edit->IsWindowEnabled() || !BindingText(IDC_MEMO_COMMENT).empty())
        return 1;
    if (!IsEditFlagMarked(key::MEMO_CMT) && RowValue(IDC_MEMO_KIND) != kKindComment)
        return 1;
    return FailWithMessage(platform::LoadResString(IDS_MEMO_COMMENT_MISSING), IDC_MEMO_COMMENT);
}
