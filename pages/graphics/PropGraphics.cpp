/*
 * Ties the graphics page's direction list, title radios and title text to record keys through a
 * constant binding table. Validate runs the base row checks, then ValidateTitle, which refuses an
 * empty title only while its edit is enabled and the typed-text radio is chosen.
 */
#include "PropGraphics.h"

#include "platform/Strings.h"
#include "resources/StringIds.h"

namespace {

using namespace sheet;

constexpr int kTitleTyped = 2; // "テキスト入力："
constexpr std::size_t kTitleBytes = 31;

// An unset title mode shows "なし"; another mode outside the three checks no radio.
constexpr PageBinding kGraphicsBindings[] = {
    ChoiceBinding(IDC_GR_DIRECTION, key::GR_DIRCT),
    FirstWhenUnset(RadioBinding(IDC_GR_TITLE_NONE, key::GR_PTITL, 3)),
    TextBinding(IDC_GR_TITLE, key::GR_TITLE, kTitleBytes),
};

} // namespace

CPropGraphics::CPropGraphics() : CPrintOptionPropPage(IDD_PROP_GRAPHICS) {}

std::span<const PageBinding> CPropGraphics::GetBindings() const {
    return kGraphicsBindings;
}

int CPropGraphics::Validate() {
    return CPrintOptionPropPage::Validate() && ValidateTitle() ? 1 : 0;
}

int CPropGraphics::ValidateTitle() {
    // Pulls the controls into the bindings first, so the text and radio checked reflect the
    // screen.
    if (m_hWnd != nullptr)
        UpdateData(true);
    CWnd* edit = GetDlgItem(IDC_GR_TITLE);
    // Each condition lets the page pass: no or disabled edit, a non-empty title, or another radio
    // chosen.
    if (edit == nullptr || !edit->IsWindowEnabled() || !BindingText(IDC_GR_TITLE).empty() ||
        RowValue(IDC_GR_TITLE_NONE) != kTitleTyped)
        return 1;
    return FailWithMessage(platform::LoadResString(IDS_GRAPHICS_TITLE_MISSING), IDC_GR_TITLE);
}
