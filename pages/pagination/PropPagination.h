#pragma once
// The pagination page (page type 14): page numbering on or off, one of 100 page-number setting files (named
// by the printer profile where it names them), a start number that overrides the setting file's, and the
// output range (all sheets, or the sheets of a page list).
//
// Every control is a row of the binding table (the two lists computed from the catalog): the start number is
// an integer edit (1 to 999999999), the page list is checked while the range is "用紙指定" (or while the
// sheet's no-check mode marks it). The page keeps the start number the load or the last validation took:
// while its edit cannot be used (numbering or the override off) that number is stored, not the edit's text.
#include "PaginationResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropPagination : public CPrintOptionPropPage {
public:
    CPropPagination();

    std::span<const sheet::PageBinding> GetBindings() const override;
    // Base load, then the start number the edit shows is the page's.
    void LoadFromRecord() override;
    // The start number first (an accepted one becomes the page's), then the rows and leave checks.
    int Validate() override;
    void StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) override;

    // The start number's check (an edit that cannot be used passes); an accepted number is the page's.
    int ValidateStartNumber();

private:
    int m_StartNumber = 1;
};
