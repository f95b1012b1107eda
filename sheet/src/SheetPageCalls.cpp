#include "SheetPageCalls.h"

// Until the option-page base is part of the build, every page object is a plain property page: the sheet
// builds, navigates and stores with any page, and the option-page questions answer as for a page that has no
// such control, box or mark.
namespace sheetpages {

CPrintOptionPropPage* AsOptionPage(CPropertyPage*) {
    return nullptr;
}
void SetPageInfo(CPropertyPage*, const PageInfoPage&) {}
PageInfoPage GetPageInfo(CPropertyPage*) {
    return {};
}
void ApplyPageTitle(CPropertyPage*) {}
void CreateGroupCaptionLabels(CPropertyPage*, int, int) {}
int IsControlEnabled(CPropertyPage*, int) {
    return 0;
}
int HasLumpCheckButtons(CPropertyPage*) {
    return 0;
}
int IsFirstLumpButtonChecked(CPropertyPage*) {
    return 0;
}
int IsControlLumpChecked(CPropertyPage*, int) {
    return 0;
}
int HasForceWriteCheckBoxes(CPropertyPage*) {
    return 0;
}
int IsControlForceWriteChecked(CPropertyPage*, int) {
    return 1;
}
int IsOptionFlagNotClear(CPropertyPage*, std::string_view) {
    return 1;
}
int HasEditedMark(CPropertyPage*) {
    return 0;
}
void SetOverviewDirty(CPropertyPage*, int) {}
void SetBuildCommonFlag(CPropertyPage*, int) {}
int GetPendingFocus(CPropertyPage*) {
    return 0;
}
void ClearPendingFocus(CPropertyPage*) {}
void FocusOptionControl(CPropertyPage*, int) {}
void ResetModelOptions(CPropertyPage*) {}
void SetPrinterModelChanged(CPropertyPage*, int) {}
void StoreToOwnRecord(CPropertyPage*) {}
std::string GetItemCaption(CPropertyPage*, int) {
    return {};
}
bool IsLumpChecked(std::string_view) {
    return false;
}
void InitLumpCheckState() {}
void ReleaseLumpCheckState() {}

} // namespace sheetpages
