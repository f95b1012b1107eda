#pragma once
// The questions and requests the sheet addresses to its page objects, in one place. A page object that is
// not an option page (a plain property page, as the framework's sample pages in tests) answers every
// question with 0 and ignores every request.
#include "device/PageInfo.h"
#include "optionmodel/OptionKeys.h"

#include <string_view>

class CPropertyPage;
class CPrintOptionPropPage;
namespace ddb {
class CPrintOption;
}

namespace sheetpages {

// The option page behind a page object, or null.
CPrintOptionPropPage* AsOptionPage(CPropertyPage* page);

void SetPageInfo(CPropertyPage* page, const PageInfoPage& info);
// The page's description; a default one (page type -1) for a page that is not an option page.
PageInfoPage GetPageInfo(CPropertyPage* page);
void ApplyPageTitle(CPropertyPage* page);
void CreateGroupCaptionLabels(CPropertyPage* page, int first, int second);
int IsControlEnabled(CPropertyPage* page, int controlId);
int HasLumpCheckButtons(CPropertyPage* page);
int IsFirstLumpButtonChecked(CPropertyPage* page);
int IsControlLumpChecked(CPropertyPage* page, int controlId);
int HasForceWriteCheckBoxes(CPropertyPage* page);
int IsControlForceWriteChecked(CPropertyPage* page, int controlId);
int IsOptionFlagNotClear(CPropertyPage* page, OptionKey key);
int HasEditedMark(CPropertyPage* page);
void SetOverviewDirty(CPropertyPage* page, int value);
// The page's value lists read again from the printer profile (the settings overview's).
void ReloadValueLists(CPropertyPage* page);
void SetBuildCommonFlag(CPropertyPage* page, int value);
int GetPendingFocus(CPropertyPage* page);
void ClearPendingFocus(CPropertyPage* page);
void FocusOptionControl(CPropertyPage* page, int controlId);
void ResetModelOptions(CPropertyPage* page);
void SetPrinterModelChanged(CPropertyPage* page, int value);
// OK's store of the page into its own record (sheet::StoreT::WhatChanged).
void StoreToOwnRecord(CPropertyPage* page);
// Whether the page leaves the copy count to the application (its copies box shown and unticked).
int IsCopiesUnspecified(CPropertyPage* page);
// The page's state set once for the record it shows starts anew (the sheet was handed a record).
void OnRecordHandedOver(CPropertyPage* page);
// The values the page sets whatever it shows, written into the result.
void ApplyForcedValues(CPropertyPage* page, ddb::CPrintOption& result);
// The page's restore-defaults button, placed by the page list, made where it is still missing (the page the
// window opens on is shown before the page list exists).
void CreateRestoreDefaultsButton(CPropertyPage* page);
// A multi-mode page selects the pane that fits the sheet's state (its SelectPane answer); 0 for any other
// page.
int SelectFittingPane(CPropertyPage* page);
// The caption of the page's item of a control, or empty.
std::string GetItemCaption(CPropertyPage* page, int controlId);
// Whether the open check-column state has the key ticked.
bool IsLumpChecked(std::string_view key);
// Fills the process-wide check-column state (the sheet window's initialisation).
void InitLumpCheckState();
// Ends the process-wide check-column state (the sheet's destructor).
void ReleaseLumpCheckState();

} // namespace sheetpages
