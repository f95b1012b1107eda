#pragma once
// The print position page (page type 16 outside the 1-bit TIFF modes): the shift of the printed image on the
// sheet and its magnification, for the front (or only) side and the back side, and whether the shift is
// measured against the paper or the document. Shifts are edited in the sheet's length unit and kept in
// hundredths of a millimetre; magnifications are edited in percent with one decimal and kept in tenths of a
// percent. The pictures illustrate the chosen base.
//
// Every control is a row: the shifts are length edits (a stored shift outside the range shows 0, a typed
// rounded bound is the exact bound), the magnifications are rows of their own load and store (one decimal,
// a stored value outside -10.0 .. 10.0 shows 0.0). All eight are decimal edits into which a minus may be
// typed; a typed number outside an edit's bounds is refused as it was typed, before any rounding (244.004 mm
// is not 244.00 mm). The page adds the range labels, the order of its checks,
// the magnification check and the pictures. A visit that changes nothing writes nothing (an unset switch or
// base, or a shift outside its range, stays as stored).
#include "sheet/PrintOptionPropPage.h"

#include "controls/PngImages.h"

#include <optional>
#include <span>
#include <string_view>

class CPropPrintPosition : public CPrintOptionPropPage {
public:
    CPropPrintPosition();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    // The eight checks in the page's order (front X, Y shift and magnification, then the back side's); the
    // first refusal keeps the page (message, focus).
    int Validate() override;
    void Refresh() override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The page's own operations ----
    virtual void LoadAdjustFlag();
    virtual void LoadAdjustValues();
    virtual void LoadFrontShiftX();
    virtual void LoadFrontShiftY();
    virtual void LoadBackShiftX();
    virtual void LoadBackShiftY();
    virtual void LoadFrontMagnificationX();
    virtual void LoadFrontMagnificationY();
    virtual void LoadBackMagnificationX();
    virtual void LoadBackMagnificationY();
    virtual void FillBaseList();
    virtual int ValidateFrontShiftX();
    virtual int ValidateFrontShiftY();
    virtual int ValidateBackShiftX();
    virtual int ValidateBackShiftY();
    virtual int ValidateFrontMagnificationX();
    virtual int ValidateFrontMagnificationY();
    virtual int ValidateBackMagnificationX();
    virtual int ValidateBackMagnificationY();
    // The value when low <= value <= high, else the fallback.
    static double ClampToRange(double value, double low, double high, double fallback);
    // The base at a list position (the first, 1 "用紙基準", outside the list) and the position of a base
    // (0 when absent).
    static int ValueAt_OUT_PRPSB(int index);
    static int IndexOf_OUT_PRPSB(int value);
    virtual void LoadPositionImages();
    // The paper picture with the arrow and its caption for the paper base, else the document picture.
    virtual void UpdatePositionImages();

    // The magnification rows: the edit's text from the key (tenths of a percent) and the key from the text.
    static sheet::ControlValue LoadMagnification(sheet::ListSource& source, const ddb::CPrintOption& record,
                                                 OptionKey key);
    static void StoreMagnification(const sheet::ControlValue& value, ddb::CPrintOption& record,
                                   OptionKey key);
    // The magnification a text stands for, in tenths of a percent (rounded half away from zero); none when
    // the text is not a number within -10.0 .. 10.0 as it was typed.
    static std::optional<int> MagnificationFromText(std::string_view text);

protected:
    // A shift row's range label ("(-244.00～244.00mm)" in millimetres).
    void ShowShiftRange(int editId, int labelId);
    int ValidateShift(int editId);
    int ValidateMagnification(int editId, unsigned messageId);

    CPngStatic m_PaperPicture;
    CPngStatic m_DocumentPicture;
    CPngStatic m_Arrow;
};

// The print position page of the 1-bit TIFF modes (9, 10, 11): the front side's shifts are 0 to 244 mm, the
// base cannot be changed (its list stays disabled and still stores its selection), and the paper picture
// shows positive axes only.
class CProp1BitTiffPrintPosition : public CPropPrintPosition {
public:
    std::span<const sheet::PageBinding> GetBindings() const override;
    void Refresh() override;
    void LoadPositionImages() override;
};
