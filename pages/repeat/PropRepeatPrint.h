#pragma once
// The repeat print page (page type 17): the layout page's repeat mode, which prints each document page
// several times side by side on a larger output sheet. The output paper size (a standard size or a custom
// width and length), the area of the document page the RIP takes (printable area or whole paper), every
// second image turned by 180 degrees, images rotated to fit more, the space left spread evenly, the start
// origin and the margin between images; with an attached job, how many times the image fits.
//
// Every control that shows an option is a row of the binding table (the custom size's limits are the current
// printer's, read by the rows from the binding environment). Beyond it the
// page shows the icons of the two state boxes and the repeat count, which enables the rotation box: the count
// needs a job, so without one (printer mode) the text stays empty and rotation cannot be chosen. A count the
// geometry cannot make (an origin beyond the sheet: a negative amount to divide) is 1 x 1, never a count
// from an amount read as unsigned.
#include "RepeatResources.h"

#include "../layout/PropLayout.h"

#include "controls/PngImages.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class CPropRepeatPrint : public CPropLayout {
public:
    CPropRepeatPrint();

    // Start origin and margin between images: 0 to 244 mm (hundredths).
    static constexpr int OffsetMax = 24400;
    // The custom size shown for a stored size outside the model's range (hundredths of a millimetre).
    static constexpr int FallbackWidth = 29700;
    static constexpr int FallbackLength = 42000;

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The custom size, the start origin, the margins, then the layout mode.
    int Validate() override;
    // Base refresh, the state icons, the repeat count and the rotation box.
    void Refresh() override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;

    // ---- The lists (row suppliers) ----
    // The model's paper sizes without the alternate and the large sizes.
    static sheet::ValueList OutputSizeList(sheet::ListSource& source);

    // ---- The page's own operations ----
    // The limits of the custom size under its two edits (the current printer's).
    virtual void LoadCustomSize();
    // The pictures of the two state boxes (drawn as PNG pictures at their sizes).
    virtual void ShowIcons();
    virtual void ShowStatePictures();
    // The rotation box enabled exactly while the text shows a computed count.
    virtual void EnableRotationChoice();
    virtual void UpdateRepeatCount();
    virtual void ComputeRepeatCount();
    int ValidateCustomSize() { return ValidateRowOf(IDC_RPT_WIDTH) && ValidateRowOf(IDC_RPT_LENGTH); }
    int ValidateStartOrigin() { return ValidateRowOf(IDC_RPT_ORIGIN_X) && ValidateRowOf(IDC_RPT_ORIGIN_Y); }
    int ValidateMargins() { return ValidateRowOf(IDC_RPT_MARGIN_X) && ValidateRowOf(IDC_RPT_MARGIN_Y); }
    // 1 when the edit is disabled, or holds a number within its row's bounds.
    virtual int IsEditValueUsable(int controlId);
    // An edit left: the count again.
    void OnValueEdited();

    int m_CountDown = 0;
    int m_CountAcross = 0;
    bool m_CountRotated = false;
    int m_RepeatCountValid = 0;
    const std::string& GetRepeatText() const { return m_RepeatText; }

    UI_DECLARE_MESSAGE_MAP()

private:
    int ValidateRowOf(int controlId);
    // The number at the start of an edit's text, in tenths of a millimetre (0 without one).
    int EditTenths(int controlId);

    std::string m_RepeatText;
    CPngStatic m_StatePictures[4]; // upright, turned, packed, even
};
