#pragma once
// Small child dialogs that the pages use as controls (windows build), created from a template inside a page
// and placed in the page's pixel coordinates (the vertical coordinate first):
//
//   CUserSliderCtrl   template 16054: a trackbar with a caption built from a format, the minimum and maximum
//                     as labels, a mark under the value 0, optional 24 x 24 icons and words at both ends and
//                     an optional picture. Every WM_HSCROLL of the trackbar is sent (synchronously) to the
//                     page as UM_USERSLIDERCHANGED (wParam: the control's id, lParam: the position).
//   CUserPreViewCtrl  template 16055: a stack of PNG layers over a background with a black frame; a layer is
//                     recoloured with slider steps (COverlapPngImage::CorrectLayer).
//
// Enabling or disabling the control does the same to all of its children.
#include "controls/PngImages.h"

#include <platform/ui/Controls.h>
#include <platform/ui/Dialog.h>

#include <string>

class CCommonUserCtrl : public CDialog {
public:
    virtual void Place(int top, int left);
    virtual void PlaceWithWidth(int top, int left, int width);
    // Moves and sizes the control; widthGrowth and heightGrowth become how much larger than its client area
    // it was made.
    virtual void PlaceWithSize(int top, int left, int width, int height);
    virtual void CreateWithSize(int top, int left, int width, int height, CWnd* parent, UINT templateId);
    virtual void CreateWithWidth(int top, int left, int width, CWnd* parent, UINT templateId);
    virtual void CreateAt(int top, int left, CWnd* parent, UINT templateId);
    // The modeless child dialog from the template, shown.
    virtual void CreateChild(CWnd* parent, UINT templateId);

    int GetWidthGrowth() const { return widthGrowth; }
    int GetHeightGrowth() const { return heightGrowth; }

    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    UI_DECLARE_MESSAGE_MAP()

protected:
    int widthGrowth = 0;
    int heightGrowth = 0;
};

class CUserSliderCtrl : public CCommonUserCtrl {
public:
    CUserSliderCtrl() = default;

    BOOL OnInitDialog() override;
    void PlaceWithWidth(int top, int left, int width) override;

    // Range and position of the trackbar, then the mark of 0 and the labels.
    void SetRange(int minimum, int maximum, int position);
    // printf format of the caption with (minimum sign, minimum, maximum sign, maximum), e.g. "[%s%d～%s%d]".
    void SetLabelFormat(const std::string& format);
    void SetLeftIcon(UINT iconId);
    void SetRightIcon(UINT iconId);
    // The words at both ends from the string table; a text that does not load leaves the word as it was.
    void SetCaptions(UINT leftTextId, UINT rightTextId);
    // Ignored outside the trackbar's range; the page is not told.
    void SetPos(int position);
    int GetPos() const;

    // Before creation: a PNG resource shown under the trackbar (-1: none, the control is made lower).
    int pictureId = -1;
    int fitPicture = 0;

    CSliderCtrl& GetTrackbar() { return trackbar; }

    LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocusMessage(WPARAM wParam, LPARAM lParam);
    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void ApplyRange();
    // Puts the mark of 0 under the thumb's place at 0.
    void PlaceZeroMark();
    // x of the thumb's centre at the value 0 in the trackbar's client pixels; -1 when 0 is not strictly
    // inside the range.
    int ZeroPixel();
    void UpdateLabels();
    void ShowPicture();
    void SetIcon(CPngStatic& icon, UINT iconId);

    CPngStatic picture;
    CSliderCtrl trackbar;
    CStatic caption;
    CStatic maxLabel;
    CStatic minLabel;
    CStatic leftCaption;
    CStatic rightCaption;
    std::string leftCaptionText;
    std::string rightCaptionText;
    CPngStatic leftIcon;
    CPngStatic rightIcon;
    int rangeMax = 0;
    int rangeMin = 0;
    int position = 0;
    std::string labelFormat;
};

class CUserPreViewCtrl : public CCommonUserCtrl {
public:
    // Before creation: no frame, the background hidden.
    void HideFrame() { frameShown = 0; }
    BOOL OnInitDialog() override;
    void PlaceWithSize(int top, int left, int width, int height) override;

    void ClearImages() { image.ClearLayers(); }
    void AddImage(int pngId) { image.AddLayer(pngId); }
    int LoadImages() { return image.LoadLayers(); }
    // Recolours the layer with the slider steps (see COverlapPngImage::CorrectLayer).
    void CorrectImage(int layerId, int a, int b, int c) { image.CorrectLayer(layerId, a, b, c); }

    COverlapPngImage& GetImage() { return image; }
    CColorBackStatic& GetBackground() { return background; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

    COverlapPngImage image;
    CColorBackStatic background;
    int frameShown = 1;
};
