#pragma once
// The cover page (page type 27): the front and back cover of a built job: whether each is added, whether the
// cover is printed on, whether nothing is printed on its inside, and the tray the cover sheet comes from.
//
// Every control is a row; the enable rules are the item rules of the framework. The print setting and the
// inside box stand for bytes of the record that no option key names, so they are rows of their own load and
// store. A print-setting list without a selection stores nothing, and a tray list of a printer that offers
// no tray leaves the tray as stored.
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropCover : public CPrintOptionPropPage {
public:
    CPropCover();

    std::span<const sheet::PageBinding> GetBindings() const override;

    // ---- The page's own operations (the rows' fills and loads, by name) ----
    virtual void FillPrintSettingList(int listId);
    virtual void FillCoverTrayList(int listId);
    virtual void LoadFrontCover();
    virtual void LoadBackCover();
    virtual void LoadFrontNoInside();
    virtual void LoadBackNoInside();

    // "表紙への印刷はしない" (0) and "表紙へ印刷する" (1): the entries of both print-setting lists.
    static sheet::ValueList PrintSettingList(sheet::ListSource& source);
    // The cover sides' bytes: the list position or box state the byte shows (a byte other than 0 and 1
    // shows no entry, an unticked box), and the byte from it (nothing without a selection).
    static sheet::ControlValue LoadFrontPrintSetting(sheet::ListSource&, const ddb::CPrintOption& record);
    static sheet::ControlValue LoadBackPrintSetting(sheet::ListSource&, const ddb::CPrintOption& record);
    static void StoreFrontPrintSetting(sheet::ListSource&, const sheet::ControlValue& value,
                                       ddb::CPrintOption& record);
    static void StoreBackPrintSetting(sheet::ListSource&, const sheet::ControlValue& value,
                                      ddb::CPrintOption& record);
    static sheet::ControlValue LoadFrontNoInside(sheet::ListSource&, const ddb::CPrintOption& record);
    static sheet::ControlValue LoadBackNoInside(sheet::ListSource&, const ddb::CPrintOption& record);
    static void StoreFrontNoInside(sheet::ListSource&, const sheet::ControlValue& value,
                                   ddb::CPrintOption& record);
    static void StoreBackNoInside(sheet::ListSource&, const sheet::ControlValue& value,
                                  ddb::CPrintOption& record);

private:
    void ReloadRow(int controlId);
};
