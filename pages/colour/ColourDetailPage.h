#pragma once
// What the colour detail pages (colour detail, CMYK colour detail) share on top of the multi-mode page: the
// activation and refresh bodies, the mode label ("選択されているカラーモード：" and the name of the sheet's
// colour mode), and a store that touches only the controls of the current pane, so the options of the other
// panes keep their record values.
//
// A detail page may keep a few values outside its binding table (OwnChoice: a list whose index maps to the
// value by a rule of its own). Such a value is written only when the shown index differs from what the
// target record shows, as the bindings do.
#include "sheet/PropMultiModePage.h"

#include <span>
#include <utility>
#include <vector>
#include <string_view>

// Empties the combo and adds the texts of the key's choice list for the model.
void FillChoiceTexts(CWnd& combo, std::string_view key, PrinterModelT model);

// Refills a list of the key from the catalog keeping its selection, then lets the sheet put the printer
// profile's names for the key in place of the numbered entries (nothing without a ready sheet or profile).
void RefillWithProfileNames(CWnd* combo, std::string_view key, PrinterModelT model);
// Whether the sheet reads its lists from a printer profile (the window was opened with one).
bool SheetReadsProfile();

class CColourDetailPage : public CPropMultiModePage {
public:
    // labelId: the mode label of every pane.
    explicit CColourDetailPage(int labelId) : m_LabelId(labelId) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Refresh() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void StoreCheckedToRecord(ddb::CPrintOption* record) override;
    void UpdateModeLabel() override;
    void FillPane(int paneIndex) override;
    void LoadFromRecord() override;
    // The lists of the current pane that a printer profile names: (control, key) pairs by pane.
    void RefillLists() override;
    virtual std::vector<std::pair<int, std::string_view>> GetProfileLists(int) const { return {}; }

    // The pane of the colour detail pages with three panes: full colour 2 (3) and full colour 3 (4) have
    // panes 1 and 2; every other mode, unset included, pane 0.
    int FullColourPaneIndex();
    // The values that other pages or the restore-defaults button may have changed since the pane was loaded.
    virtual void LoadPaneValues() {}
    const std::string& GetModeLabelText() const { return m_ModeLabel; }

    // A list the page keeps itself: the index it shows for a value and the value of an index.
    struct OwnChoice {
        int controlId;
        std::string_view key;
        int (*indexOf)(PrinterModelT model, int value);
        int (*valueAt)(PrinterModelT model, int index);
        void (*fill)(CWnd& combo, PrinterModelT model);
    };

protected:
    virtual std::span<const OwnChoice> GetOwnChoices() const { return {}; }
    // Whether a binding row stands for its control on the current pane (a pane may hold a control of the
    // same id that is bound to no option).
    virtual bool IsBoundOnPane(int) const { return true; }
    // The values the page keeps itself, stored after the binding rows of the current pane.
    virtual void StorePaneExtras(ddb::CPrintOption* record, bool checkedOnly) {
        StoreOwnChoices(record, checkedOnly);
    }
    // Fills, loads and shows the own lists of the current pane.
    void FillOwnChoices();
    void LoadOwnChoices();
    void StoreOwnChoices(ddb::CPrintOption* record, bool checkedOnly);
    void StorePane(ddb::CPrintOption* record, bool checkedOnly);

    int m_LabelId;
    std::string m_ModeLabel;
};
