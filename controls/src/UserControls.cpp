#include "controls/UserControls.h"

#include "controls/ControlMessages.h"
#include "controls/ControlResources.h"

#include <platform/Format.h>
#include <platform/Strings.h>
#include <platform/ui/DataExchange.h>
#include <platform/ui/Resources.h>

#include <vector>

namespace {

// The window rectangle of a child in its parent's client coordinates.
RECT ChildRect(const CWnd& parent, const CWnd& child) {
    RECT rect{};
    child.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

RECT ClientRectOf(const CWnd& wnd) {
    RECT rect{};
    wnd.GetClientRect(&rect);
    return rect;
}

} // namespace

// --- base

UI_MESSAGE_MAP(CCommonUserCtrl, CDialog, Message<&CCommonUserCtrl::OnEnable>(WM_ENABLE))

void CCommonUserCtrl::Place(int top, int left) {
    PlaceWithWidth(top, left, ClientRectOf(*this).right);
}

void CCommonUserCtrl::PlaceWithWidth(int top, int left, int width) {
    PlaceWithSize(top, left, width, ClientRectOf(*this).bottom);
}

void CCommonUserCtrl::PlaceWithSize(int top, int left, int width, int height) {
    const RECT client = ClientRectOf(*this);
    widthGrowth = width - client.right;
    heightGrowth = height - client.bottom;
    MoveWindow(left, top, width, height, true);
}

void CCommonUserCtrl::CreateWithSize(int top, int left, int width, int height, CWnd* parent,
                                     UINT templateId) {
    CreateChild(parent, templateId);
    PlaceWithSize(top, left, width, height);
}

void CCommonUserCtrl::CreateWithWidth(int top, int left, int width, CWnd* parent, UINT templateId) {
    CreateChild(parent, templateId);
    PlaceWithWidth(top, left, width);
}

void CCommonUserCtrl::CreateAt(int top, int left, CWnd* parent, UINT templateId) {
    CreateChild(parent, templateId);
    Place(top, left);
}

void CCommonUserCtrl::CreateChild(CWnd* parent, UINT templateId) {
    Create(templateId, parent);
    ShowWindow(SW_SHOW);
}

LRESULT CCommonUserCtrl::OnEnable(WPARAM wParam, LPARAM) {
    const LRESULT result = Default();
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        ::EnableWindow(child, wParam != 0 ? TRUE : FALSE);
    return result;
}

// --- slider

UI_MESSAGE_MAP(CUserSliderCtrl, CCommonUserCtrl, Message<&CUserSliderCtrl::OnHScroll>(WM_HSCROLL),
               Message<&CUserSliderCtrl::OnSetFocusMessage>(WM_SETFOCUS))

void CUserSliderCtrl::DoDataExchange(CDataExchange* dx) {
    CCommonUserCtrl::DoDataExchange(dx);
    DDX_Control(dx, IDC_USERSLIDER_PICTURE, picture);
    DDX_Control(dx, IDC_USERSLIDER_TRACKBAR, trackbar);
    DDX_Control(dx, IDC_USERSLIDER_MAX_LABEL, maxLabel);
    DDX_Control(dx, IDC_USERSLIDER_MIN_LABEL, minLabel);
    DDX_Control(dx, IDC_USERSLIDER_CAPTION, caption);
    DDX_Control(dx, IDC_USERSLIDER_LEFT_ICON, leftIcon);
    DDX_Control(dx, IDC_USERSLIDER_RIGHT_ICON, rightIcon);
    DDX_Control(dx, IDC_USERSLIDER_LEFT_CAPTION, leftCaption);
    DDX_Text(dx, IDC_USERSLIDER_LEFT_CAPTION, leftCaptionText);
    DDX_Control(dx, IDC_USERSLIDER_RIGHT_CAPTION, rightCaption);
    DDX_Text(dx, IDC_USERSLIDER_RIGHT_CAPTION, rightCaptionText);
}

BOOL CUserSliderCtrl::OnInitDialog() {
    CCommonUserCtrl::OnInitDialog();
    ShowPicture();
    leftIcon.ShowWindow(SW_HIDE);
    rightIcon.ShowWindow(SW_HIDE);
    return TRUE;
}

void CUserSliderCtrl::ShowPicture() {
    if (pictureId < 0) {
        picture.ShowWindow(SW_HIDE);
        // Still being created: only the height matters, the page places the control afterwards.
        const RECT client = ClientRectOf(*this);
        const RECT pictureClient = ClientRectOf(picture);
        MoveWindow(0, 0, client.right, client.bottom - pictureClient.bottom, true);
        return;
    }
    picture.SetImage(static_cast<UINT>(pictureId));
    if (fitPicture != 0)
        picture.FitToImage();
}

void CUserSliderCtrl::SetRange(int minimum, int maximum, int pos) {
    rangeMin = minimum;
    rangeMax = maximum;
    position = pos;
    ApplyRange();
    UpdateLabels();
}

void CUserSliderCtrl::ApplyRange() {
    trackbar.SetRangeMin(rangeMin, true);
    trackbar.SetRangeMax(rangeMax, true);
    // A new range does not move the thumb, and setting the position it already has does not either: step
    // through another position so the thumb is placed for the new range.
    trackbar.SetPos(position == rangeMin ? rangeMax : rangeMin);
    trackbar.SetPos(position);
    trackbar.SetPageSize(1);
    PlaceZeroMark();
}

void CUserSliderCtrl::PlaceZeroMark() {
    CWnd* mark = GetDlgItem(IDC_USERSLIDER_ZERO_MARK);
    if (mark == nullptr)
        return;
    RECT markRect = ChildRect(*this, *mark);
    const RECT trackRect = ChildRect(*this, trackbar);
    markRect.left = trackRect.left + ZeroPixel() - 2;
    mark->MoveWindow(markRect, true);
}

int CUserSliderCtrl::ZeroPixel() {
    // 0 at an end of the range (or outside it) has no inner tick: -1, which puts the mark just left of the
    // trackbar.
    if (rangeMin >= 0 || rangeMax <= 0)
        return -1;
    // The centre of the thumb standing at 0, asked of the trackbar itself. Its tick positions are no help:
    // which tick an index names differs between trackbar implementations once the range holds negative
    // values, and one of them answers with the tick of -1. The thumb is put at 0 and back before anything is
    // painted (a trackbar may place its thumb only when told to redraw it); no notification is sent.
    const int shown = trackbar.GetPos();
    if (shown != 0)
        trackbar.SetPos(0);
    const RECT thumb = trackbar.GetThumbRect();
    if (shown != 0)
        trackbar.SetPos(shown);
    return (thumb.left + thumb.right) / 2;
}

void CUserSliderCtrl::UpdateLabels() {
    const char* maxSign = rangeMax > 0 ? "+" : "";
    const char* minSign = rangeMin > 0 ? "+" : "";
    maxLabel.SetWindowText(platform::FormatPrintf("%s%d", {maxSign, rangeMax}));
    minLabel.SetWindowText(platform::FormatPrintf("%s%d", {minSign, rangeMin}));
    caption.SetWindowText(platform::FormatPrintf(labelFormat, {minSign, rangeMin, maxSign, rangeMax}));
}

void CUserSliderCtrl::SetLabelFormat(const std::string& format) {
    labelFormat = format;
    UpdateLabels();
}

void CUserSliderCtrl::SetIcon(CPngStatic& icon, UINT iconId) {
    HICON handle = platform::ui::LoadIconResource(iconId, 24, 24, LR_SHARED);
    if (handle == nullptr)
        return;
    icon.SetIcon(handle);
    icon.ShowWindow(SW_SHOW);
}

void CUserSliderCtrl::SetLeftIcon(UINT iconId) {
    SetIcon(leftIcon, iconId);
}

void CUserSliderCtrl::SetRightIcon(UINT iconId) {
    SetIcon(rightIcon, iconId);
}

void CUserSliderCtrl::SetCaptions(UINT leftTextId, UINT rightTextId) {
    if (std::string text = platform::LoadResString(leftTextId); !text.empty())
        leftCaptionText = std::move(text);
    if (std::string text = platform::LoadResString(rightTextId); !text.empty())
        rightCaptionText = std::move(text);
    UpdateData(false);
}

void CUserSliderCtrl::SetPos(int pos) {
    if (pos >= trackbar.GetRangeMin() && pos <= trackbar.GetRangeMax())
        trackbar.SetPos(pos);
}

int CUserSliderCtrl::GetPos() const {
    return trackbar.GetPos();
}

LRESULT CUserSliderCtrl::OnHScroll(WPARAM, LPARAM lParam) {
    const LRESULT result = Default();
    if (reinterpret_cast<HWND>(lParam) == trackbar.m_hWnd && trackbar.m_hWnd != nullptr) {
        if (HWND parent = ::GetParent(m_hWnd))
            ::SendMessageA(parent, UM_USERSLIDERCHANGED, static_cast<WPARAM>(GetDlgCtrlID()),
                           static_cast<LPARAM>(GetPos()));
    }
    return result;
}

LRESULT CUserSliderCtrl::OnSetFocusMessage(WPARAM, LPARAM) {
    const LRESULT result = Default();
    if (trackbar.m_hWnd != nullptr)
        trackbar.SetFocus();
    return result;
}

void CUserSliderCtrl::PlaceWithWidth(int top, int left, int width) {
    CCommonUserCtrl::PlaceWithWidth(top, left, width);
    // Moved right: the maximum, the right word and the right icon (kept where the template has it, a
    // narrower control than the template would cut it off). Widened: the trackbar, the picture and the
    // caption.
    for (CWnd* moved :
         {static_cast<CWnd*>(&maxLabel), static_cast<CWnd*>(&rightCaption), static_cast<CWnd*>(&rightIcon)}) {
        RECT rect = ChildRect(*this, *moved);
        ::OffsetRect(&rect, widthGrowth, 0);
        moved->MoveWindow(rect, true);
    }
    for (CWnd* widened :
         {static_cast<CWnd*>(&trackbar), static_cast<CWnd*>(&picture), static_cast<CWnd*>(&caption)}) {
        RECT rect = ChildRect(*this, *widened);
        rect.right += widthGrowth;
        widened->MoveWindow(rect, true);
    }
}

// --- preview

void CUserPreViewCtrl::DoDataExchange(CDataExchange* dx) {
    CCommonUserCtrl::DoDataExchange(dx);
    DDX_Control(dx, IDC_USERPREVIEW_IMAGE, image);
    DDX_Control(dx, IDC_USERPREVIEW_BACKGROUND, background);
}

BOOL CUserPreViewCtrl::OnInitDialog() {
    CCommonUserCtrl::OnInitDialog();
    // The picture lies on the background: each time the background paints, the picture is drawn again over
    // it.
    static const std::vector<int> kOnTop = {IDC_USERPREVIEW_IMAGE};
    background.siblingIds = &kOnTop;
    background.redrawSiblings = 1;
    if (frameShown != 0)
        background.ShowBlackFrame();
    else
        background.ShowWindow(SW_HIDE);
    return TRUE;
}

void CUserPreViewCtrl::PlaceWithSize(int top, int left, int width, int height) {
    CCommonUserCtrl::PlaceWithSize(top, left, width, height);
    for (CWnd* grown : {static_cast<CWnd*>(&image), static_cast<CWnd*>(&background)}) {
        RECT rect = ChildRect(*this, *grown);
        rect.right += widthGrowth;
        rect.bottom += heightGrowth;
        grown->MoveWindow(rect, true);
    }
}
