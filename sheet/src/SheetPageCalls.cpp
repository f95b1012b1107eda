/*
 * Forwards the sheet's requests and questions to a page object only when it is a
 * CPrintOptionPropPage, found through dynamic_cast. For any other page, or a null one, a request
 * does nothing and a question returns a fixed fallback: mostly 0, an empty caption or a
 * value-initialised PageInfoPage. Two questions fall back to 1 instead, and pane selection tests
 * for CPropMultiModePage. The last three functions take no page; they fill, read and end the
 * process-wide CLumpCheckManager state, so Init is to come before any IsLumpChecked and Release
 * after the last.
 */
#include "SheetPageCalls.h"

#include "rules/LumpCheckManager.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PropMultiModePage.h"

// Every question goes to the option page behind the page object; a plain property page answers as a page
// that has no such control, box or mark.
namespace sheetpages {

// dynamic_cast gives null both for a page of another class and for a null page, so every caller
// below needs only this one null test.
CPrintOptionPropPage* AsOptionPage(CPropertyPage* page) {
    return dynamic_cast<CPrintOptionPropPage*>(page);
}
void SetPageInfo(CPropertyPage* page, const PageInfoPage& info) {
    if (auto* option = AsOptionPage(page))
        option->SetPageInfo(info);
}
PageInfoPage GetPageInfo(CPropertyPage* page) {
    auto* option = AsOptionPage(page);
    // Without an option page the answer is a value-initialised PageInfoPage.
    return option != nullptr ? option->GetPageInfo() : PageInfoPage{};
}
void ApplyPageTitle(CPropertyPage* page) {
    if (auto* option = AsOptionPage(page))
        option->ApplyPageTitle();
}
void CreateGroupCaptionLabels(CPropertyPage* page, int first, int second) {
    if (auto* option = AsOptionPage(page))
        option->CreateGroupCaptionLabels(first, second);
}
int IsControlEnabled(CPropertyPage* page, int controlId) {
    auto* option = AsOptionPage(page);
    // The option page's answer is passed on unchanged, so any nonzero value, not only 1, may come
    // back.
    return option != nullptr ? option->IsControlEnabled(controlId) : 0;
}
int HasLumpCheckButtons(CPropertyPage* page) {
    auto* option = AsOptionPage(page);
    return option != nullptr ? option->HasLumpCheckButtons() : 0;
}
int IsFirstLumpButtonChecked(CPropertyPage* page) {
    auto* option = AsOptionPage(page);
    return option != nullptr ? option->IsFirstLumpButtonChecked() : 0;
}
int IsControlLumpChecked(CPropertyPage* page, int controlId) {
    auto* option = AsOptionPage(page);
    return option != nullptr ? option->IsControlLumpChecked(controlId) : 0;
}
int HasForceWriteCheckBoxes(CPropertyPage* page) {
    auto* option = AsOptionPage(page);
    return option != nullptr ? option->HasForceWriteCheckBoxes() : 0;
}
int IsControlForceWriteChecked(CPropertyPage* page, int controlId) {
    auto* option = AsOptionPage(page);
    // Unlike most questions, a page that is not an option page counts its control as ticked: the
    // fallback here is 1.
    return option != nullptr ? option->IsControlForceWriteChecked(controlId) : 1;
}
int IsOptionFlagNotClear(CPropertyPage* page, OptionKey key) {
    auto* option = AsOptionPage(page);
    // The fallback is 1 here as well: without an option page the flag is reported as not clear.
    return option != nullptr ? option->IsOptionFlagNotClear(key) : 1;
}
int HasEditedMark(CPropertyPage* page) {
    auto* option = AsOptionPage(page);
    return option != nullptr ? option->HasEditedMark() : 0;
}
void SetOverviewDirty(CPropertyPage* page, int value) {
    if (auto* option = AsOptionPage(page))
        option->SetOverviewDirty(value);
}
void ReloadValueLists(CPropertyPage* page) {
    if (auto* option = AsOptionPage(page))
        option->ReloadValueLists();
}
void SetBuildCommonFlag(CPropertyPage* page, int value) {
    if (auto* option = AsOptionPage(page))
        option->SetBuildCommonFlag(value);
}
int GetPendingFocus(CPropertyPage* page) {
    auto* option = AsOptionPage(page);
    return option != nullptr ? option->GetPendingFocus() : 0;
}
void ClearPendingFocus(CPropertyPage* page) {
    if (auto* option = AsOptionPage(page))
        option->ClearPendingFocus();
}
void FocusOptionControl(CPropertyPage* page, int controlId) {
    if (auto* option = AsOptionPage(page))
        option->FocusOptionControl(controlId);
}
void ResetModelOptions(CPropertyPage* page) {
    if (auto* option = AsOptionPage(page))
        option->ResetModelOptions();
}
void SetPrinterModelChanged(CPropertyPage* page, int value) {
    if (auto* option = AsOptionPage(page))
        option->SetPrinterModelChanged(value);
}
int SelectFittingPane(CPropertyPage* page) {
    auto* multiMode = dynamic_cast<CPropMultiModePage*>(page);
    // The page is first asked for its own pane index and then to select that pane; the return is
    // SelectPane's answer, or 0 when the page is not a CPropMultiModePage.
    return multiMode != nullptr ? multiMode->SelectPane(multiMode->GetPaneIndex()) : 0;
}
void StoreToOwnRecord(CPropertyPage* page) {
    // The store kind is fixed to sheet::StoreT::WhatChanged; callers cannot choose another.
    if (auto* option = AsOptionPage(page))
        option->StoreToOwnRecord(sheet::StoreT::WhatChanged);
}
int IsCopiesUnspecified(CPropertyPage* page) {
    auto* option = AsOptionPage(page);
    return option != nullptr ? option->IsCopiesUnspecified() : 0;
}
void OnRecordHandedOver(CPropertyPage* page) {
    if (auto* option = AsOptionPage(page))
        option->OnRecordHandedOver();
}
void ApplyForcedValues(CPropertyPage* page, ddb::CPrintOption& result) {
    if (auto* option = AsOptionPage(page))
        option->ApplyForcedValues(result);
}
void CreateRestoreDefaultsButton(CPropertyPage* page) {
    if (auto* option = AsOptionPage(page))
        option->CreateRestoreDefaultsButton();
}
std::string GetItemCaption(CPropertyPage* page, int controlId) {
    auto* option = AsOptionPage(page);
    return option != nullptr ? option->GetItemCaption(controlId) : std::string();
}
bool IsLumpChecked(std::string_view key) {
    // The view is copied into a std::string for the lookup, and any nonzero answer of the manager
    // reads as true.
    return CLumpCheckManager::GetInstance()->IsChecked(std::string(key)) != 0;
}
void InitLumpCheckState() {
    CLumpCheckManager::GetInstance()->Init();
}
void ReleaseLumpCheckState() {
    CLumpCheckManager::ReleaseInstance();
}

} // namespace sheetpages
