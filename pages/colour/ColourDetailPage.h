#pragma once
// What the colour detail pages (colour detail, RGB and CMYK colour detail) share on top of the multi-mode
// page: the activation body and the mode label ("選択されているカラーモード：" and the name of the sheet's
// colour mode). Their rows load, store and refill through the page base; a row of one pane carries it
// (OnPane), so the options of the other panes keep their record values.
#include "sheet/PropMultiModePage.h"

#include <string>

class CColourDetailPage : public CPropMultiModePage {
public:
    // labelId: the mode label of every pane.
    explicit CColourDetailPage(int labelId) : m_LabelId(labelId) {}

    BOOL OnSetActive() override;
    void UpdateModeLabel() override;

    // The pane of the colour detail pages with three panes: full colour 2 (3) and full colour 3 (4) have
    // panes 1 and 2; every other mode, unset included, pane 0.
    int FullColourPaneIndex();
    const std::string& GetModeLabelText() const { return m_ModeLabel; }
    // The source groups of the RGB and CMYK panes carry their check box at the full caption width.
    int MeasuresCaptionExactly(int controlId) override;

protected:
    int m_LabelId;
    std::string m_ModeLabel;
};
