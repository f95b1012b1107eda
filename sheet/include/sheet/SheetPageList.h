#pragma once
// What the settings sheet asks of its page list (the list that replaces the tab row). The sheet owns the
// list object; its window is a child of the sheet with the id IDC_SHEET_PAGELIST. Each row's item data names
// the list item; a page key is the position of the page's tab in the sheet.
#include <windows.h>

#include <string>

class CWnd;
class CTabCtrl;

class ISheetPageList {
public:
    virtual ~ISheetPageList() = default;

    // Creates the list window (class "SysListView32", name "PageList", the given styles) in the sheet.
    virtual bool CreateListWindow(DWORD exStyle, DWORD style, const RECT& rect, CWnd* sheet, UINT id) = 0;
    // Fills the rows from the sheet's tab control; listMode -1, 0 or 1. Nonzero on success.
    virtual int Rebuild(CTabCtrl* tabs, int listMode) = 0;
    // The page key of the item behind a row's item data; false when there is none.
    virtual bool GetPageKeyOfItem(LPARAM itemData, int* pageKey) const = 0;
    // Selects the row of a page key (opening its group); the list notifies the sheet as for a click.
    virtual void SelectPage(int pageKey) = 0;
    // The page key of the row after the one of pageKey, wrapping to the first.
    virtual int GetNextPageKey(int pageKey) const = 0;
    virtual void ExpandAllGroups(int expand) = 0;
    // The row showing a page key, or -1.
    virtual int FindRowOfPage(int pageKey) const = 0;
    virtual HWND GetListWindow() const = 0;
};
