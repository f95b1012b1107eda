#pragma once
// The template information page (page type 2): the name of the settings template the sheet edits, shown
// only, and its comment, which the user may edit. Neither is an option of the record: both live in the head
// of the sheet's working template, which goes back to the caller with the template.
//
// The two controls are custom rows over the head. The comment is written into the head only by a store into
// the page's own record once the page's first refresh is done (never by a store into a scratch copy for a
// rule check), and only when it differs from the head's.
#include "JobInfoResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropInfoTemp : public CPrintOptionPropPage {
public:
    CPropInfoTemp();

    std::span<const sheet::PageBinding> GetBindings() const override;

    // The head the page shows and edits (the sheet's working template's), or null without a sheet.
    static ddb::PrintOptionTemplateHead* TemplateHead();
};
