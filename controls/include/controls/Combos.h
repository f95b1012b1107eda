#pragma once
// The choice lists of the option pages (windows build): extended combo boxes (ComboBoxEx) with the page
// colours and a drop-down as wide as their longest item, and the helpers that fill plain combo boxes with a
// device's trays or a model's paper sizes. Item i of a list always pairs with element i of a vector of
// values.
//
//   CTrayComboBox     tray codes; trays the printer profile does not list as installed carry the mark icon
//   CStockComboBox    the paper-stock names (as the base)
//   CIOTIconComboBox  named entries; the chosen names carry the mark icon
//   CEntryImageComboBox  named entries, each with an image of its own from icon resources
//
// The brushes and the image list are owned by the combo; the device list is borrowed from the sheet.
#include "controls/ComboRules.h"

#include <platform/ui/Controls.h>
#include <platform/ui/Gdi.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

class CPrintOptionPropComboBoxEx : public CComboBoxEx {
public:
    CPrintOptionPropComboBoxEx();

    // Sets the drop-down width: `width` when nonzero, else the longest item's text (and room for an item
    // image when withImage is nonzero); never more than twice the combo's own width.
    virtual void FitDroppedWidth(int withImage, int width);

    HBRUSH OnCtlColor(HDC dc, HWND control, UINT kind);

    UI_DECLARE_MESSAGE_MAP()

protected:
    CBrush windowBrush; // COLOR_WINDOW at construction
    CBrush faceBrush;   // COLOR_BTNFACE at construction
};

class CTrayComboBox : public CPrintOptionPropComboBoxEx {
public:
    // Fills the list with the codes (see controls::BuildShownTrayCodes), each named by GetTrayName and marked
    // by GetTrayImage; a list that holds those entries already is left as it is (its selection too).
    // autoKind, predicate and userData are not used here.
    virtual void Setup(CDeviceList* devices, int printerIndex, const std::vector<int>& codes,
                       const std::vector<int>& installed, int autoKind, int allowBypass, int allowSpecial,
                       int lengthUnit, int allowAuto, int addSameAsCover, CDevice::TrayPredicate predicate,
                       void* userData, int addStock, int addJobSame);
    // Rebuilds shownCodes from the codes and empties the list (no items are added).
    virtual void SetTrayCodes(const std::vector<int>* codes);
    // Fills the list from the device's trays (FillTrayCombo); the filled codes replace installedCodes.
    virtual void Refill(int autoKind, CDevice::TrayPredicate predicate, void* userData);
    virtual void BuildImageList();
    virtual int GetTrayImage(int code);
    virtual std::string GetTrayName(int code);
    controls::TrayListFlags ShownTrayFlags() const;

    std::vector<int> shownCodes;
    // What the last Setup put in (name and image per entry); emptied by anything else that fills the list.
    std::vector<std::pair<std::string, int>> insertedItems;
    std::vector<int> installedCodes;
    CDeviceList* devices = nullptr;
    CImageList imageList;
    int printerIndex = 0;
    int allowBypass = 0;
    int allowSpecial = 0;
    int allowAuto = 0;
    int addSameAsCover = 0;
    int addStock = 0;
    int addJobSame = 0;
    int lengthUnit = 1;
    // Whether keeping the special tray (allowSpecial) also puts 8 just before a 25, as Setup does; a list
    // filled in the order of the page base's plain fill (CPrintOptionPropPage::FillTrayComboBox), which puts
    // no 8 there, turns it off before its Setup.
    bool specialPutsCoverBeforeStock = true;
};

class CStockComboBox : public CPrintOptionPropComboBoxEx {};

class CIOTIconComboBox : public CPrintOptionPropComboBoxEx {
public:
    // One item per entry, in order; entries equal to a marked name carry the mark.
    virtual void Setup(const std::vector<std::string>& entries, const std::vector<std::string>& marked);
    virtual void BuildImageList();
    virtual int GetEntryImage(const std::string& text);

    std::vector<std::string> markedNames;
    CImageList imageList;
};

class CEntryImageComboBox : public CPrintOptionPropComboBoxEx {
public:
    // The image list of the icons, in order, each size x size pixels (32-bit with a mask; an icon that
    // cannot be loaded is left out, so the later images move up; made once per process and shared by the
    // lists of the same icons, not owned by the combo); then one item per entry, in order, with its image
    // (-1: none). Without any image the list has no image list.
    virtual void Setup(std::span<const UINT> icons, int size,
                       const std::vector<std::pair<std::string, int>>& items);
};

// Fills a plain combo with the trays of device `printerIndex` (see controls::BuildTrayComboItems); `codes`
// (may be null) receives the code of every item. Without a combo nothing happens.
void FillTrayCombo(CDeviceList* devices, int printerIndex, CComboBox* combo, std::vector<int>* codes,
                   int autoKind, int allowBypass, int allowSpecial, int lengthUnit,
                   CDevice::TrayPredicate predicate, void* userData, int addSameAsCover, int addStock,
                   int addJobSame);
// Fills a combo (may be null) with the paper sizes of the model; `values` gets the codes of the items.
void FillOptionValueCombo(CComboBox* combo, std::vector<int>& values, PrinterModelT model, int leadingZero,
                          int unused1, int unused2, int nameFormat, int skipAlternate, int skipLarge);
