#pragma once
// The common property sheet's side of DocumentPropertySheets (Windows binaries only): the information block
// the driver's user-interface module hands to its plug-in, the header it asks for, the set-result record,
// the plug-in parameter block that comes with it and the functions of the sheet's callback this system uses.
#include <windows.h>

// The sheet's callback: (sheet, function, first and second parameter) -> the function's answer.
using PFNCOMPROPSHEET = LONG_PTR(CALLBACK*)(HANDLE hComPropSheet, UINT Function, LPARAM lParam1, LPARAM lParam2);

struct PROPSHEETUI_INFO {
    WORD cbSize;
    WORD Version; // PROPSHEETUI_INFO_VERSION
    WORD Flags;
    WORD Reason; // PROPSHEETUI_REASON_...
    HANDLE hComPropSheet;
    PFNCOMPROPSHEET pfnComPropSheet;
    LPARAM lParamInit; // the plug-in's OEMUIPSPARAM
    ULONG_PTR UserData;
    ULONG_PTR Result;
};

struct PROPSHEETUI_INFO_HEADER {
    WORD cbSize;
    WORD Flags;
    LPCWSTR pTitle;
    HWND hWndParent;
    HINSTANCE hInst;
    ULONG_PTR IconID;
};

struct SETRESULT_INFO {
    WORD cbSize;
    WORD wReserved;
    HANDLE hSetResult;
    LRESULT Result;
};

// What DocumentPropertySheets' initial parameter points to.
struct OEMUIPSPARAM {
    DWORD cbSize;
    void* poemuiobj; // the driver's user-interface object
    HANDLE hPrinter;
    PWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    DEVMODEW* pPublicDM;
    PVOID pOEMDM;
    PVOID pOEMUserData;
    DWORD dwFlags;
    PVOID pOemEntry;
};

inline constexpr WORD PROPSHEETUI_INFO_VERSION = 0x0100;
inline constexpr WORD PROPSHEETUI_REASON_INIT = 0;
inline constexpr WORD PROPSHEETUI_REASON_GET_INFO_HEADER = 1;
inline constexpr WORD PROPSHEETUI_REASON_DESTROY = 2;
inline constexpr WORD PROPSHEETUI_REASON_SET_RESULT = 3;

inline constexpr UINT CPSFUNC_SET_RESULT = 9;
inline constexpr UINT CPSFUNC_ADD_PROPSHEETPAGEA = 15;
inline constexpr LONG_PTR CPSUI_CANCEL = 0;
inline constexpr LONG_PTR CPSUI_OK = 1;
