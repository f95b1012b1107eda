#pragma once
// What the rules ask of the open settings sheet. The property sheet implements ISheetContext and registers
// itself with SetSheetContext while it exists (and unregisters before it goes); tests register a fake.
// Without a registered sheet the rules answer as for a sheet in printer mode with nothing set: no
// page-information name, no defaults record, no check column, checks not switched off.
#include <string>
#include <string_view>

namespace ddb {
class CPrintOption;
}

// The sheet's mode: which page-information file, notes and check column it shows.
enum SheetModeT : int {
    SheetMode_Sendwell = 0,
    SheetMode_Printer = 1, // the exported settings function
    SheetMode_JobEdit = 2,
    SheetMode_TempEdit = 3,
    SheetMode_BuildOpt = 4,
    SheetMode_BuildEdit = 5,
    SheetMode_MailPrint = 6,
    SheetMode_JobBulkEdit = 7,
    SheetMode_BuildBulkEdit = 8,
    SheetMode_OneBit = 9,
    SheetMode_OneBitBulkEdit = 10,
    SheetMode_OneBitTemp = 11,
};

class ISheetContext {
public:
    // The sheet's page-information name: the one it was made with, or the one chosen for its mode.
    virtual std::string GetPageInfoName() const = 0;
    virtual int GetSheetMode() const = 0; // a SheetModeT value
    // Nonzero while the conflict check is to be skipped.
    virtual int GetNoConflictCheck() const = 0;
    // The record of default values (the one the restore-defaults button loads); may be null.
    virtual const ddb::CPrintOption* GetDefaultOption() const = 0;
    virtual int GetLayoutCheck() const = 0;
    virtual int GetLengthUnit() const = 0; // 1 mm, 2 pt, 3 inch, 4 quarter millimetre
    // Whether the key's box in the check column is ticked; false for a key the column does not hold.
    virtual bool IsOptionChecked(std::string_view key) const = 0;

protected:
    ~ISheetContext() = default;
};

namespace rules {

// Registers the open sheet (null unregisters). The sheet, not the rules, owns the object.
void SetSheetContext(const ISheetContext* sheet) noexcept;
// The open sheet, or null.
const ISheetContext* GetSheetContext() noexcept;

} // namespace rules

// A copy of the open sheet's page-information name; empty without an open sheet.
std::string GetSheetPageInfoName();
