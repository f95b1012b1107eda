#pragma once
// Paper sizes offered per printer model type, and the texts the settings window shows for paper: size names,
// custom sizes in the user's length unit, numbers with a unit, a job's paper-size change, tray names,
// paper-type and media descriptions. Texts are process code-page bytes; an empty text means the value has no
// text.
#include "catalog/JobTexts.h"
#include "catalog/ModelTypes.h"

#include "optionmodel/PaperGeometry.h"

#include <cstdint>
#include <string>

namespace catalog {

// The paper geometry's types: LengthUnitT (1 millimetre, 2 point, 3 inch, 4 quarter millimetre) and
// PaperSizePair (width, then height; the unit is stated where a pair is taken).
using ::LengthUnitT;
using ::PaperSizePair;

constexpr std::int32_t kCustomPaperSizeCode = CustomPaperSizeCode;

} // namespace catalog

// The paper-size codes of the model type in display order: 0 first when leadingZero is set; then the model
// type's row, without the custom size 20 unless allowCustom, and without the large sizes (30, 38, 54, 55, 66,
// 91) unless allowLarge (never offered on type 2). Type 15 puts 20 first when the paper-size order setting is
// 1. Types 10, 11 and types outside 1-20 have no row.
void GetAllowedPaperSizes(OptionValueList& list, int leadingZero, int allowCustom, int allowLarge,
                          PrinterModelT model);
void GetAllowedValues_PG_PSIZE(OptionValueList& list, int leadingZero, int allowCustom, int allowLarge,
                               PrinterModelT model);
// PAPER_SIZE_ORDER_SETTING of section CHANGE_PAPER_SIZE_ORDER in "RE_RuzaveVodiruv.ini" in the folder of the
// host program's executable; -1 when the file, section or key is missing. Read at every call.
int GetPaperSizeOrderSetting();

// Name of a paper-size code. Code 0 by variant: 0 "変更しない", 1 "イメージサイズに合わせる", 2 "自動", any
// other variant empty. Codes 1-101 by the name table (90 and 92-95 have none); other codes empty.
std::string GetPaperSizeName(std::int32_t code, int variant);
std::string GetValueText_PG_PSIZE(std::int32_t code, int flag); // variant 1 when flag != 0, else 0

// A code's name, or for 20 the custom size (pair in 1/100 mm) in `unit`; with the name "カスタム" and
// parentheses unless plain == 1. Codes below 1 give the empty text.
std::string GetPaperSizeText(std::int32_t code, catalog::PaperSizePair size, catalog::LengthUnitT unit,
                             int plain, int integer);
// A custom size (1/100 mm) as text in `unit`: "WxH<unit>", one side alone when the other is 0, empty when
// both are 0 or a side is -1. standardName: a size that the device finds as a standard size is named by that
// size.
std::string FormatCustomPaperSize(catalog::PaperSizePair size, catalog::LengthUnitT unit, int integer,
                                  int parentheses, int standardName);
// A tray's size (1/10 mm) as text in `unit`, named by its standard size when there is one.
std::string FormatCustomPaperSizeFromTenthsMm(catalog::PaperSizePair size, catalog::LengthUnitT unit);
// A length in millimetres converted to `unit`, then FormatValueWithUnit.
std::string FormatLengthValue(double millimetres, catalog::LengthUnitT unit, int withUnit, int integer);
// x (already in `unit`) with 3 decimals for inch and 2 for every other unit, or cut toward zero to an
// integer; the unit's name follows directly when withUnit is set.
std::string FormatValueWithUnit(double x, catalog::LengthUnitT unit, int withUnit, int integer);
// Same code, and for the custom size also the same width and height.
bool IsSamePaperSize(std::int32_t codeA, catalog::PaperSizePair sizeA, std::int32_t codeB,
                     catalog::PaperSizePair sizeB);
// The paper-size change of a job: "before → after", or one size alone.
std::string FormatPaperSizeChange(const catalog::JobRecordView& job, catalog::LengthUnitT unit);

// A tray in one of four forms: kind 0 its name, 1 its short label, 2 the name followed by " (%s)" (for trays
// 1-4, 6-10, 25 and 26), 3 the label followed by " (%%s)". Kinds 2 and 3 are format patterns that the caller
// formats once (kind 2) or twice (kind 3) with a further text; a '%' inside a name is doubled for each pass
// so that it comes out as written. flag selects the name of tray 20.
std::string GetValueText_PG_PTRAY(std::int32_t value, int kind, int flag);

// The short paper-type name, then "," and the weight's name when weight is not -1 and the type offers
// weights.
std::string GetPaperTypeAndWeightText(std::int32_t paperType, std::int32_t weight, PrinterModelT model);
// One line for a tray: the paper type, then ","-separated the weight (g/m2; 0xFFFF none), the colour, the
// pre-printed and punched marks and the sheets per set, each only where the value is given and it applies.
std::string GetMediaDescription(std::int32_t paperType, std::uint16_t weight, std::int32_t colour,
                                std::int32_t preprinted, std::int32_t punched, std::int32_t sheetsPerSet,
                                PrinterModelT model);
// "%ug/m2" of the weight; empty for 0xFFFF.
std::string FormatPaperWeightGsm(std::uint16_t weight);
