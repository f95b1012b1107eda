#pragma once
// The memo page (page type 13): memo printing on or off, its kind (colour patch, option memo, comment, ten
// custom memos), the comment, overwriting and the text colour.
//
// Every control is a row of the binding table. The page adds one check: a comment must be entered for the
// kind "コメント".
#include "MemoResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropMemo : public CPrintOptionPropPage {
public:
    CPropMemo();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The rows, then the comment.
    int Validate() override;

    // ---- The page's own operations ----
    // An enabled, empty comment is refused for the kind "コメント" (or while the sheet's no-check mode marks
    // the edit), with the pending focus on the edit.
    virtual int ValidateComment();
};
