#pragma once
// The preflight page (page type 18, "プリフライト"): saving the rasterised job as TIFF files with a
// resolution (1-1200 dpi), a PostScript or PDF preflight with its processing and, for PDF, one of 100
// preflight profiles (named by the printer profile), and the PDF export into a folder or to a registered save
// destination.
//
// Every control is a row. The export folder goes to the print server as data: the page checks its syntax
// (a drive-letter path of valid folder names that fits its 260-byte field: a longer path is refused, never
// cut into another folder) and never uses it as a local path; the folder browser preselects it only when its
// syntax is valid. The page adds the three checks, the export controls disabled where the sheet allows no
// export, the PDF preflight lists following their radio button, and the folder browser.
#include "PreflightResources.h"

#include "controls/Edits.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string>

class CPropSoftProof : public CPrintOptionPropPage {
public:
    CPropSoftProof();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // Resolution, export folder, save destination, in that order, on every leave, whatever the page shows.
    int Validate() override;
    // Base store, then SP_SAVEFT from SP_SPTIF (ApplyForcedValues); with the host's second value set, the
    // export keys are left as the record has them.
    void StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) override;
    // SP_SAVEFT follows the TIFF box (SP_SPTIF): 1 for saving as TIFF, else 0, whatever kind the record held.
    void ApplyForcedValues(ddb::CPrintOption& result) override;
    // Base refresh, then the export controls, the work path and the PDF preflight lists.
    void Refresh() override;
    // Base load; a save destination the list lacks keeps the selection the list had.
    void LoadFromRecord() override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The lists and rows the page computes ----
    // PR_PDFP: its three processings in the sheet modes 0, 1, 3 and 11, else only the first (the catalog
    // list's flag).
    int CatalogFlag(const sheet::PageBinding& row) const override;
    // The export folder as the record has it; stored as typed, but never cut (a path too long for the field
    // writes nothing and is refused by the validation).
    static sheet::ControlValue LoadExportFolder(sheet::ListSource& source, const ddb::CPrintOption& record);
    static void StoreExportFolder(sheet::ListSource& source, const sheet::ControlValue& value,
                                  ddb::CPrintOption& record);
    // The save destination: the first of the sheet's destinations that begins with PR_PDFXS (letter case
    // ignored); when none does, the selection the list had at the load stays (none at the first load).
    // Stored as the chosen entry's name, cut to the field.
    static sheet::ControlValue LoadSaveDestination(sheet::ListSource& source,
                                                   const ddb::CPrintOption& record);
    static void StoreSaveDestination(sheet::ListSource& source, const sheet::ControlValue& value,
                                     ddb::CPrintOption& record);
    // The saved-file kind radios show the SP_SAVEFT of the record the page loads and never write it (the
    // store writes it from the TIFF box; the box does not move them).
    static sheet::ControlValue LoadSaveFileKind(sheet::ListSource& source, const ddb::CPrintOption& record);

    // ---- The page's own operations ----
    void FillSaveDestinationList();
    virtual void UpdateExportControls();
    virtual void ShowWorkPath();
    virtual void UpdatePdfPreflightControls();
    int ValidateResolution();
    virtual int ValidateExportFolder();
    virtual int ValidateSaveDestination();
    // The folder browser ("フォルダ選択"); the chosen folder becomes the folder text.
    void OnBrowseFolder();

    UI_DECLARE_MESSAGE_MAP()

protected:
    CPrintOptionPropEdit m_FolderEdit;
    // The save-destination selection a load keeps for a destination the list lacks: the one the list had
    // when the load began, then the one it left (what an untouched list stands for).
    int m_KeptDestination = -1;
};
