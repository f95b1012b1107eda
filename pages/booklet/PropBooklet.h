#pragma once
// The booklet page (page type 11): the layout page's booklet mode. Which edge is bound, catalog printing,
// the area the RIP lays out, the binding margin and the creep, automatic shrinking, division into
// sub-booklets with their sheet count and offset output, saddle stitching or folding, trimming to a finished
// size and square-back finishing; a picture beside them shows the booklet the choices make.
//
// Every control that shows an option is a row of the binding table. Beyond it the page adds the preview (a
// background layer and the picture of binding, division, saddle choice and catalog printing), the catalog
// symbol, the range labels, the sheet-count range that follows the saddle choice, the creep limit of half
// the binding margin, and the saddle choice checked against the output page's finishing (the shared
// CSaddleFinishingPage).
//
// Every refresh puts the sheet count back into the range of the saddle choice (the range's default for a
// count outside it), so a record whose count lies outside is shown, and stored, with the default.
// Every leave checks the count against that range while its edit is enabled.
#include "BookletResources.h"
#include "SaddleFinishingPage.h"

#include "controls/PngImages.h"
#include "controls/UserControls.h"

#include <map>
#include <span>
#include <string>

class CPropBooklet : public CSaddleFinishingPage {
public:
    CPropBooklet();

    // The preview's place and size (pixels); its left edge moves left where the page is narrower.
    static constexpr int PreviewLeft = 290;
    static constexpr int PreviewWidth = 280;
    static constexpr int PreviewHeight = 160;
    static constexpr int SheetsDefault = 16;

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The margin and creep, the sheet count, the finished size, the layout mode, then the saddle choice.
    int Validate() override;
    // Base refresh, the sheet-count range, then the preview.
    void Refresh() override;
    // Base store; in OK's store (WhatChanged) a changed creep shown at the limit of its last check stores
    // that limit exactly (the scratch and the restore write it as shown).
    void StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The binding radios: index 0 OUT_BKLB 1 (right/top), index 1 OUT_BKLB 2 ----
    static sheet::ControlValue LoadBindingDirectionRow(sheet::ListSource& source,
                                                       const ddb::CPrintOption& record);
    static void StoreBindingDirectionRow(sheet::ListSource& source, const sheet::ControlValue& value,
                                         ddb::CPrintOption& record);

    // ---- The page's own operations ----
    virtual void CreatePreview();
    virtual void BuildPreviewImageMap();
    virtual void UpdatePreview();
    // The picture of the key; -1 when the table has none (only the background shows).
    virtual int FindPreviewImage(int binding, int division, int saddle, int catalog);
    virtual void AddPreviewImage(int binding, int division, int saddle, int catalog, int imageId);
    virtual std::string MakePreviewKey(int binding, int division, int saddle, int catalog);
    virtual void ShowCatalogImage();
    // The range labels of the binding margin and the creep.
    virtual void LoadMarginAndCreep();
    // The sheet-count range of the saddle choice (and the sheet mode) in its label and up-down control; with
    // clamp (every refresh), a count outside it becomes the range's default.
    virtual void UpdateSubBookletRange(bool clamp = false);
    virtual int ValidateMarginAndCreep();
    virtual int ValidateSubBookletSheets();
    int ValidateFinishedSize() { return ValidateRowOf(IDC_BKL_FINISHED_SIZE); }
    // The creep's upper limit in the display unit: 25 mm without conflict checks, else half the margin shown.
    double CreepLimit();

    // The current sheet-count range and the count put in when a count lies outside it.
    int m_SheetsMin = 1;
    int m_SheetsMax = 30;
    int m_SheetsDefault = SheetsDefault;
    // The layers the preview shows now.
    const std::vector<int>& PreviewLayers() const { return m_PreviewLayers; }
    CUserPreViewCtrl& Preview() { return m_Preview; }

protected:
    CUserPreViewCtrl m_Preview;
    CPngStatic m_CatalogImage;
    std::map<std::string, int> m_PreviewImages;
    std::string m_SheetsRangeFormat;
    std::vector<int> m_PreviewLayers;
    bool m_DivisionChanged = false;
};
