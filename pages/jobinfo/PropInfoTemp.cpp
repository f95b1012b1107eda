/*
 * Shows the template information page's two rows, name and comment, from the head of the sheet's
 * working template rather than from the option record. Both rows are custom bindings that stay out
 * of bulk edits. Loads cut the head's texts to the rows' byte limits. Only the comment's store
 * writes back, into the head.
 */
#include "PropInfoTemp.h"

namespace {

using namespace sheet;

// The rows' byte limits; each one is used both to cut the loaded text and as the edit's maximum,
// so a shown text never exceeds what the control accepts.
constexpr std::size_t kNameBytes = 31;
constexpr std::size_t kInfoTempCommentBytes = 255;

ControlValue LoadName(ListSource&, const ddb::CPrintOption&) {
    const ddb::PrintOptionTemplateHead* head = CPropInfoTemp::TemplateHead();
    // Without a sheet there is no head, and the row loads an empty text.
    return {0, head != nullptr ? CutText(head->m_TemplateName.View(), kNameBytes) : std::string()};
}

// The name is shown only.
void StoreName(ListSource&, const ControlValue&, ddb::CPrintOption&) {}

ControlValue LoadComment(ListSource&, const ddb::CPrintOption&) {
    const ddb::PrintOptionTemplateHead* head = CPropInfoTemp::TemplateHead();
    return {0, head != nullptr ? CutText(head->m_HeadText.View(), kInfoTempCommentBytes) : std::string()};
}

// Writes only into the page's own record, never into a scratch copy, so a rule check leaves the
// head alone. It also waits until the page's first refresh is done, so the initial load is not
// stored back.
void StoreComment(ListSource& source, const ControlValue& value, ddb::CPrintOption& record) {
    auto& page = static_cast<CPropInfoTemp&>(source);
    ddb::PrintOptionTemplateHead* head = CPropInfoTemp::TemplateHead();
    if (head != nullptr && &record == page.GetRecord() && page.IsFirstRefreshPending() == 0)
        head->m_HeadText.AssignBytes(CutText(value.text, kInfoTempCommentBytes));
}

// Not options of the record: no check-column box stores them. Both are option edits (their byte limits).
constexpr PageBinding kInfoTempBindings[] = {
    BulkNever(TypedAs(
        WithMaxBytes(CustomBinding(IDC_TEMPLATE_NAME, OptionKey{}, BindingKindT::Text, &LoadName, &StoreName),
                     kNameBytes),
        EditClassT::Option)),
    BulkNever(TypedAs(WithMaxBytes(CustomBinding(IDC_TEMPLATE_COMMENT, OptionKey{}, BindingKindT::Text,
                                                 &LoadComment, &StoreComment),
                                   kInfoTempCommentBytes),
                      EditClassT::Option)),
};

} // namespace

CPropInfoTemp::CPropInfoTemp() : CPrintOptionPropPage(IDD_PROP_INFOTEMP) {}

std::span<const PageBinding> CPropInfoTemp::GetBindings() const {
    return kInfoTempBindings;
}

// The head lives in the sheet's working template, so every page and the caller see the same one.
ddb::PrintOptionTemplateHead* CPropInfoTemp::TemplateHead() {
    return Sheet() != nullptr ? &Sheet()->m_WorkingTemplate.m_Head : nullptr;
}
