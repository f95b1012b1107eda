#include "controls/Combos.h"
#include "platform/Spans.h"

#include "controls/ControlResources.h"

#include <platform/ui/Resources.h>

#include <algorithm>
#include <utility>

namespace {

// The mark icons of the lists' image lists, in image order.
constexpr UINT kMarkIcons[] = {IDI_TRAY_MARK};

// A 16 x 16 image list with every mark icon that loads; the list stays empty when none does.
void BuildMarkImageList(CImageList& list) {
    list.DeleteImageList();
    if (!list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1))
        return;
    for (UINT id : kMarkIcons) {
        if (HICON icon = platform::ui::LoadIconResource(id, 16, 16, LR_SHARED))
            list.Add(icon);
    }
}

// An item with its image given even when it has none (-1): an item without an image index would show image
// 0, the mark, and so would -1 itself (I_IMAGECALLBACK, which asks the parent), so none is I_IMAGENONE.
int InsertImageItem(CComboBoxEx& combo, int index, const std::string& text, int image) {
    COMBOBOXEXITEMA item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    item.iItem = index;
    item.pszText = const_cast<char*>(text.c_str());
    item.iImage = image < 0 ? I_IMAGENONE : image;
    item.iSelectedImage = item.iImage;
    return combo.InsertItem(&item);
}

// The list box width of a combo; an extended combo keeps it in its inner combo box.
HWND DropDownOwner(const CComboBox& combo) {
    if (const auto* ex = dynamic_cast<const CComboBoxEx*>(&combo)) {
        if (HWND inner = ex->GetComboBoxCtrl())
            return inner;
    }
    return combo.m_hWnd;
}

// The text of item i of a plain or extended combo box (an extended one keeps its texts itself).
std::string ItemText(const CComboBox& combo, int index) {
    if (const auto* ex = dynamic_cast<const CComboBoxEx*>(&combo)) {
        char buffer[512] = {};
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_TEXT;
        item.iItem = index;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        return ex->GetItem(&item) ? std::string(buffer) : std::string();
    }
    return combo.GetLBText(index);
}

// Items (text, image: a mark or the entry's picture) at 0, 1, 2 ...; the image list is given to the combo
// only when an item shows an image. Answers whether one does. Drawing of the inner combo and its list is held
// while the items go in.
bool InsertMarkedItems(CComboBoxEx& combo, const std::vector<std::pair<std::string, int>>& items,
                       HIMAGELIST images) {
    MORVEK_SPAN("lists: extended combo fill");
    HWND inner = combo.GetComboBoxCtrl();
    const CRedrawLock held(inner, inner != nullptr);
    combo.ResetContent();
    combo.SetImageList(nullptr);
    bool anyImage = false;
    int index = 0;
    for (const auto& [text, image] : items) {
        anyImage = anyImage || image != -1;
        InsertImageItem(combo, index++, text, image);
    }
    if (anyImage)
        combo.SetImageList(images);
    return anyImage;
}

// The image list of a set of icons at one size, made once per process for a resource module and shared by
// every list that shows them (loading and adding an icon takes about a millisecond under Wine, and a list is
// set up at every first show of its page). The lists live until the process ends, as the page icons' do (not
// destroyed at exit, when the common controls may be gone already). An icon that cannot be loaded is left
// out, and the later ones move up.
HIMAGELIST EntryImageList(std::span<const UINT> icons, int size) {
    struct Made {
        HINSTANCE module;
        std::vector<UINT> icons;
        int size;
        HIMAGELIST list;
    };
    static std::vector<Made> made;
    const HINSTANCE module = platform::ui::ResourceHandle();
    for (const Made& list : made)
        if (list.module == module && list.size == size && std::ranges::equal(list.icons, icons))
            return list.list;
    CImageList list;
    if (!list.Create(size, size, ILC_COLOR32 | ILC_MASK, 0, static_cast<int>(icons.size())))
        return nullptr;
    for (UINT id : icons)
        if (HICON icon = platform::ui::LoadIconResource(id, size, size, LR_SHARED))
            list.Add(icon);
    made.push_back({module, {icons.begin(), icons.end()}, size, list.Detach()});
    return made.back().list;
}

void AddItem(CComboBox& combo, const std::string& text) {
    if (auto* ex = dynamic_cast<CComboBoxEx*>(&combo))
        ex->InsertItem(-1, text);
    else
        combo.AddString(text);
}

} // namespace

// --- base

UI_MESSAGE_MAP(CPrintOptionPropComboBoxEx, CComboBoxEx, CtlColor<&CPrintOptionPropComboBoxEx::OnCtlColor>())

CPrintOptionPropComboBoxEx::CPrintOptionPropComboBoxEx() {
    windowBrush.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    faceBrush.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

HBRUSH CPrintOptionPropComboBoxEx::OnCtlColor(HDC dc, HWND, UINT) {
    Default(); // the control's own colours first; its brush is replaced below
    if (IsWindowEnabled()) {
        ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
        return windowBrush.Handle();
    }
    ::SetBkMode(dc, TRANSPARENT);
    return faceBrush.Handle();
}

void CPrintOptionPropComboBoxEx::FitDroppedWidth(int withImage, int width) {
    RECT rect{};
    GetWindowRect(&rect);
    const int limit = 2 * (rect.right - rect.left);
    HWND dropDown = DropDownOwner(*this);
    if (width != 0) {
        ::SendMessageA(dropDown, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::min(width, limit)), 0);
        return;
    }
    HDC dc = ::GetDC(m_hWnd);
    if (dc == nullptr)
        return;
    HFONT font = GetFont();
    if (font == nullptr) {
        ::ReleaseDC(m_hWnd, dc);
        return;
    }
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    int widest = 0;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        const std::string text = ItemText(*this, i);
        SIZE extent{};
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        widest = std::max(widest, static_cast<int>(metrics.tmAveCharWidth + extent.cx));
    }
    widest += 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL);
    if (withImage != 0)
        widest += ::GetSystemMetrics(SM_CXVSCROLL);
    ::SendMessageA(dropDown, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::min(widest, limit)), 0);
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(m_hWnd, dc);
}

// --- tray list

void CTrayComboBox::Setup(CDeviceList* deviceList, int printer, const std::vector<int>& codes,
                          const std::vector<int>& installed, int, int bypass, int special, int unit,
                          int autoCode, int sameAsCover, CDevice::TrayPredicate, void*, int stock,
                          int jobSame) {
    MORVEK_SPAN("trays: list setup");
    devices = deviceList;
    printerIndex = printer;
    allowBypass = bypass;
    allowSpecial = special;
    lengthUnit = unit;
    allowAuto = autoCode;
    addSameAsCover = sameAsCover;
    addStock = stock;
    addJobSame = jobSame;
    shownCodes = controls::BuildShownTrayCodes(&codes, ShownTrayFlags());
    installedCodes = installed;

    std::vector<std::pair<std::string, int>> items;
    for (int code : shownCodes)
        items.emplace_back(GetTrayName(code), GetTrayImage(code));
    // The same entries put in again would only drop the selection and redraw the control (the pages set the
    // selection after every setup anyway): kept while the control still holds what the last setup put in.
    if (items == insertedItems && GetCount() == static_cast<int>(items.size()))
        return;
    BuildImageList();
    const bool anyImage = InsertMarkedItems(*this, items, imageList);
    FitDroppedWidth(anyImage ? 1 : 0, 0);
    insertedItems = std::move(items);
}

controls::TrayListFlags CTrayComboBox::ShownTrayFlags() const {
    controls::TrayListFlags flags;
    flags.allowBypass = allowBypass;
    flags.allowSpecial = allowSpecial;
    flags.allowAuto = allowAuto;
    flags.addSameAsCover = addSameAsCover;
    flags.addStock = addStock;
    flags.addJobSame = addJobSame;
    flags.coverBeforeStock = allowSpecial != 0 && specialPutsCoverBeforeStock ? 1 : 0;
    return flags;
}

void CTrayComboBox::SetTrayCodes(const std::vector<int>* codes) {
    shownCodes = controls::BuildShownTrayCodes(codes, ShownTrayFlags());
    insertedItems.clear();
    ResetContent();
}

void CTrayComboBox::Refill(int autoKind, CDevice::TrayPredicate predicate, void* userData) {
    if (devices == nullptr)
        return;
    insertedItems.clear();
    FillTrayCombo(devices, printerIndex, this, &installedCodes, autoKind, allowBypass, allowSpecial,
                  lengthUnit, predicate, userData, addSameAsCover, addStock, addJobSame);
}

void CTrayComboBox::BuildImageList() {
    imageList.DeleteImageList();
    if (!installedCodes.empty())
        BuildMarkImageList(imageList);
}

int CTrayComboBox::GetTrayImage(int code) {
    return controls::GetTrayMarkImage(installedCodes, code);
}

std::string CTrayComboBox::GetTrayName(int code) {
    return controls::GetTrayDisplayName(devices, printerIndex, code, lengthUnit);
}

// --- named entries

void CIOTIconComboBox::Setup(const std::vector<std::string>& entries,
                             const std::vector<std::string>& marked) {
    MORVEK_SPAN("pictures: icon list combo setup");
    markedNames = marked;
    BuildImageList();
    std::vector<std::pair<std::string, int>> items;
    for (const auto& entry : entries)
        items.emplace_back(entry, GetEntryImage(entry));
    InsertMarkedItems(*this, items, imageList);
}

void CIOTIconComboBox::BuildImageList() {
    imageList.DeleteImageList();
    if (!markedNames.empty())
        BuildMarkImageList(imageList);
}

int CIOTIconComboBox::GetEntryImage(const std::string& text) {
    return controls::GetNameMarkImage(markedNames, text);
}

// --- entries with images of their own

void CEntryImageComboBox::Setup(std::span<const UINT> icons, int size,
                                const std::vector<std::pair<std::string, int>>& items) {
    MORVEK_SPAN("pictures: entry image combo setup");
    InsertMarkedItems(*this, items, EntryImageList(icons, size));
}

// --- helpers

void FillTrayCombo(CDeviceList* devices, int printerIndex, CComboBox* combo, std::vector<int>* codes,
                   int autoKind, int allowBypass, int allowSpecial, int lengthUnit,
                   CDevice::TrayPredicate predicate, void* userData, int addSameAsCover, int addStock,
                   int addJobSame) {
    if (combo == nullptr)
        return;
    combo->ResetContent();
    if (codes != nullptr)
        codes->clear();
    controls::TrayComboRequest request;
    request.autoKind = autoKind;
    request.allowBypass = allowBypass;
    request.allowSpecial = allowSpecial;
    request.lengthUnit = lengthUnit;
    request.predicate = predicate;
    request.userData = userData;
    request.addSameAsCover = addSameAsCover;
    request.addStock = addStock;
    request.addJobSame = addJobSame;
    for (const auto& item : controls::BuildTrayComboItems(devices, printerIndex, request)) {
        AddItem(*combo, item.text);
        if (codes != nullptr)
            codes->push_back(item.code);
    }
}

void FillOptionValueCombo(CComboBox* combo, std::vector<int>& values, PrinterModelT model, int leadingZero,
                          int, int, int nameFormat, int skipAlternate, int skipLarge) {
    if (combo != nullptr)
        combo->ResetContent();
    const auto names =
        controls::BuildPaperSizeNames(values, model, leadingZero, nameFormat, skipAlternate, skipLarge);
    if (combo == nullptr)
        return;
    int index = 0;
    for (const auto& name : names)
        combo->InsertString(index++, name);
}
