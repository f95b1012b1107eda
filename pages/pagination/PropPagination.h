#pragma once
// The pagination page (page type 14): page numbering on or off, one of 100 page-number setting files (named
// by the printer profile where it names them), a start number that overrides the setting file's, and the
// output range (all sheets, or the sheets of a page list).
//
// Every control is a row of the binding table (the two lists computed from the catalog): the start number is
// an integer edit (1 to 999999999), the page list is checked while the range is "用紙指定" (or while the
// sheet's no-check mode marks it).
#include "PaginationResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropPagination : public CPrintOptionPropPage {
public:
    CPropPagination();

    std::span<const sheet::PageBinding> GetBindings() const override;

    // ---- The page's own operations (row suppliers) ----
    // The 100 setting files ("設定ファイル%d", the position is the value; the printer profile's names replace
    // them at their places) and the output ranges ("すべて", "用紙指定"). A value neither list has shows no
    // entry and is kept.
    static sheet::ValueList FillSettingFileList(sheet::ListSource& source);
    static sheet::ValueList FillRangeList(sheet::ListSource& source);
};
