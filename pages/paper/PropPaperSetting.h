#pragma once
// The paper setting page (page type 38): the paper of the automatic tray (type, weight, colour, preprinted
// paper, punched holes, sheets per set) and of the bypass tray (type, weight, colour, manual duplex), and
// whether the automatic tray's settings apply to the bypass tray.
//
// Every control is a row of the binding table. The page adds the paper type lists with the printer
// profile's custom paper names, the weight lists (which follow the page record's paper type of their tray),
// the weight number's load rule, what a paper type choice does (it writes the type and its default weight
// into the record at once) and the duplex conflict checks of a paper change, and which of the controls that
// share a place are shown. The bulk-edit store writes the automatic tray's type, weight and colour, and
// nothing else, whatever the check column says.
#include "sheet/PrintOptionPropPage.h"

#include <map>
#include <span>
#include <string>

class CPropPaperSetting : public CPrintOptionPropPage {
public:
    CPropPaperSetting();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    int Validate() override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;

    // ---- The page's own operations ----
    // The model's paper types, custom types by the names the printer profile gave them (read when the page
    // is made and after a printer change).
    static sheet::ValueList PaperTypeList(sheet::ListSource& source);
    // The weights of the page record's paper type of the automatic tray (PG_PTYPE) and the bypass tray
    // (PG_PTYPEB).
    static sheet::ValueList AutomaticTrayWeights(sheet::ListSource& source);
    static sheet::ValueList BypassTrayWeights(sheet::ListSource& source);
    // The weight number (PG_MTWTV): below the range it shows the lowest weight, above it 90 g/m2.
    static sheet::ControlValue LoadWeightValue(sheet::ListSource& source, const ddb::CPrintOption& record);
    static void StoreWeightValue(sheet::ListSource& source, const sheet::ControlValue& value,
                                 ddb::CPrintOption& record);
    // Paper types 20 to 29 named by the printer profile's "CustomPaperName1" .. "CustomPaperName10"; a name
    // once read stays (names are added or replaced, never removed).
    virtual void LoadCustomPaperNames();
    // The weight number and the sheets per set within their ranges; 0 refuses (message, focus).
    virtual int ValidateNumbers();
    // The tray's paper type and then its weight against duplex (0 automatic, 1 bypass tray): 1 when both
    // stand (an adopted duplex is in the record); 0 when the user refused one, whose control is then
    // RefusedPaperControl().
    virtual int CheckPaperConflicts(int bypass);
    int RefusedPaperControl() const { return m_RefusedPaperControl; }

    std::map<int, std::string> m_CustomPaperNames; // paper type 20-29 -> the profile's name

protected:
    // A paper type chosen for the tray: the type and its default weight go into the record, the weight list
    // follows, and both are checked against duplex. 0 when the type was refused (the record takes back its
    // type and weight); a refused weight puts back the record's weight only.
    int ChoosePaperType(int bypass);
    // The tray's weight list filled for the record's paper type, showing the record's weight.
    void ShowWeights(int bypass);
    void ShowOverlappingControls();

    int m_RefusedPaperControl = 0;
};
