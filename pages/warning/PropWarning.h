#pragma once
// The warnings page (page type 22): RGB-image and spot-colour warnings, the total-ink warning with its limit
// (100-400), the hairline warning with its action and width (0.000-0.999 pt, kept in thousandths of a
// point), the overprint warning, and QR-code detection with its level (0-255), colour codes and the printed
// count.
//
// A multi-mode page that the sheet uses with its one template (UseSingleTemplate, done when the page object
// is made, before its window exists): then an ordinary page whose pane index is 2 in every colour mode. Only
// when that template cannot be loaded does it show two panes, the options (pane 0) and, for the colour
// modes 3 and 4, a note that the mode offers none (pane 1).
//
// Every control is a row. The hairline width is a row of its own load and store: the text is read exactly
// as thousandths of a point, and a width with more than three decimals is refused, never cut. The page adds
// its three range checks in their order and disables QR-code detection for PPML jobs.
#include "WarningResources.h"

#include "controls/Edits.h"
#include "sheet/PropMultiModePage.h"

#include <optional>
#include <span>
#include <string>

class CPropWarning : public CPropMultiModePage {
public:
    CPropWarning();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    BOOL OnInitDialog() override;
    void OnPaneCreated(int paneIndex) override;
    BOOL OnSetActive() override;
    // Ink total, hairline width, QR level, in that order; the first refusal keeps the page.
    int Validate() override;
    // Base refresh, then the QR-code controls disabled for PPML jobs (except in the template modes).
    void Refresh() override;
    int GetPaneIndex() override;
    void UpdateModeLabel() override;

    // ---- The page's own operations ----
    // Switches the page to its single template 16015; 1 when it could (the page is then an ordinary page).
    virtual int UseSingleTemplate();
    virtual void InitPaneTemplates();
    // The three range checks; 0 with the message and the edit as the pending focus.
    int ValidateInkTotal() { return ValidateRowOf(IDC_WARNING_INK_EDIT); }
    virtual int ValidateHairlineWidth();
    int ValidateQrLevel() { return ValidateRowOf(IDC_WARNING_QR_LEVEL); }
    // 1 while the sheet's attached job is a PPML document.
    int IsPpmlJob() const;

    // The hairline width row: OT_HRLNW (thousandths of a point, a negative value as 0) as "%.3f" text; the
    // store writes the typed width exactly, and nothing for a text that is no width.
    static sheet::ControlValue LoadHairlineWidth(sheet::ListSource& source, const ddb::CPrintOption& record);
    static void StoreHairlineWidth(sheet::ListSource& source, const sheet::ControlValue& value,
                                   ddb::CPrintOption& record);

    // The width the hairline edit shows, in thousandths of a point; nullopt when it is no width of the range.
    static std::optional<int> HairlineThousandths(const std::string& text);

protected:
    int ValidateRowOf(int controlId);
    void SubclassHairlineEdit();

    CPrintOptFloatEdit m_HairlineWidthEdit;
    std::string m_ModeLabel;
};
