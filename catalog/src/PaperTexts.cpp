// Texts of paper: size names, custom sizes, numbers with units, paper-size changes, trays and media.
#include "catalog/PaperAttributes.h"
#include "catalog/PaperTexts.h"
#include "catalog/ValueTexts.h"

#include "CatalogDeps.h"
#include "ValueTextTable.h"

#include "ResourceFormat.h"
#include "resources/StringIds.h"

#include <cstdio>

#include <cmath>
#include <limits>

namespace catalog::detail {

namespace {

// clang-format off
constexpr TextEntry kPaperSizeNames[] = {{1, 13181}, {2, 13182}, {3, 13183}, {4, 13184}, {5, 13185}, {6, 13186}, {7, 13187}, {8, 13188}, {9, 13189}, {10, 13190}, {11, 13201}, {12, 13202}, {13, 13203}, {14, 13204}, {15, 13205}, {16, 13206}, {17, 13207}, {18, 13208}, {19, 13209}, {20, 13210}, {21, 13221}, {22, 13222}, {23, 13223}, {24, 13224}, {25, 13248}, {26, 13226}, {27, 13225}, {28, 13228}, {29, 13227}, {30, 13230}, {31, 13229}, {32, 13231}, {33, 13232}, {34, 13234}, {35, 13233}, {36, 13236}, {37, 13235}, {38, 13238}, {39, 13237}, {40, 13240}, {41, 13241}, {42, 13243}, {43, 13242}, {44, 13245}, {45, 13244}, {46, 13247}, {47, 13246}, {48, 13249}, {49, 13306}, {50, 13307}, {51, 13308}, {52, 13309}, {53, 13310}, {54, 13311}, {55, 13312}, {56, 13313}, {57, 13314}, {58, 13315}, {59, 13316}, {60, 13317}, {61, 13318}, {62, 13720}, {63, 13721}, {64, 13722}, {65, 13723}, {66, 13724}, {67, 13725}, {68, 13726}, {69, 13727}, {70, 13728}, {71, 13729}, {72, 13730}, {73, 13731}, {74, 13831}, {75, 13832}, {76, 14263}, {77, 14264}, {78, 14872}, {79, 14864}, {80, 13390}, {81, 13391}, {82, 15115}, {83, 15116}, {84, 15117}, {85, 10110}, {86, 10156}, {87, 10157}, {88, 15319}, {89, 15320}, {91, 15360}, {96, 10186}, {97, 10181}, {98, 10182}, {99, 10183}, {100, 10184}, {101, 10185}};
// clang-format on

constexpr std::uint16_t kPaperSizeCode0Ids[] = {IDS_PAPER_NO_CHANGE, IDS_PAPER_FIT_TO_IMAGE,
                                                IDS_AUTO}; // "変更しない", "イメージサイズに合わせる", "自動"
constexpr std::uint16_t kUnknownSizeId = IDS_UNKNOWN_SIZE;           // "<不明>"
constexpr std::uint16_t kChangeFormatId = IDS_PAPER_CHANGE_FORMAT;   // "%s → %s"
constexpr std::uint16_t kPreprintedFormatId = IDS_PREPRINTED_FORMAT; // "プレプリント紙%s"
constexpr std::uint16_t kPunchedFormatId = IDS_PUNCHED_FORMAT;       // "パンチ穴%s"

// Trays: the full name (kind 0) and the short label (kind 1), each a string id or a fixed label.
struct TrayText {
    std::int32_t value;
    std::uint16_t nameId;
    std::uint16_t labelId;  // 0: the fixed label below, or no label
    const char* fixedLabel; // labels that are not resources
    bool inKind2;           // kind 2 gives the name with " (%s)"
};
// Tray 20 is named by the flag (see TrayName).
constexpr TrayText kTrayTexts[] = {
    {0, 13251, 13251, nullptr, false}, {1, 13101, 0, "1", true},          {2, 13102, 0, "2", true},
    {3, 13091, 0, "A1-1", true},       {4, 13092, 0, "A1-2", true},       {5, 13256, 0, "M", false},
    {6, 13105, 0, "H", true},          {7, 13094, 0, "A2-2", true},       {8, 13095, 13096, nullptr, true},
    {9, 13106, 0, "8", true},          {10, 13093, 0, "A2-1", true},      {21, 13259, 13259, nullptr, false},
    {22, 12220, 0, nullptr, false},    {23, 12218, 0, nullptr, false},    {24, 13372, 13372, nullptr, false},
    {25, 13107, 0, "S", true},         {26, 15209, 15209, nullptr, true},
};
// Tray 20 has no entry in kTrayTexts; its name comes from the flag.
constexpr std::int32_t kJobTray = 20;
constexpr std::uint16_t kSameAsJobId = IDS_SAME_AS_JOB;         // "ジョブと同じ"
constexpr std::uint16_t kUseJobSettingId = IDS_USE_JOB_SETTING; // "ジョブ設定を使用"

// Linear search; a value with no entry gives nullptr, which callers turn into empty text.
const TrayText* FindTray(std::int32_t value) {
    for (const TrayText& tray : kTrayTexts)
        if (tray.value == value)
            return &tray;
    return nullptr;
}

// For tray 20 a nonzero flag picks the "use job setting" text and zero picks "same as job";
// unknown trays give empty text.
std::string TrayName(std::int32_t value, int flag) {
    if (value == kJobTray)
        return LoadText(flag != 0 ? kUseJobSettingId : kSameAsJobId);
    const TrayText* tray = FindTray(value);
    return tray != nullptr ? LoadText(tray->nameId) : std::string{};
}

// The label prefers a resource id, then the fixed label; a tray with neither, such as 22 or 23,
// gives empty text, while tray 20 falls back to its full name.
std::string TrayLabel(std::int32_t value, int flag) {
    if (value == kJobTray)
        return TrayName(value, flag);
    const TrayText* tray = FindTray(value);
    if (tray == nullptr)
        return {};
    if (tray->labelId != 0)
        return LoadText(tray->labelId);
    return tray->fixedLabel != nullptr ? std::string(tray->fixedLabel) : std::string{};
}

// Doubles every '%' of text once per formatting pass, so that formatting the result that many times gives
// text back.
std::string EscapePercent(const std::string& text, int passes) {
    // For example "10%" with 2 passes becomes "10%%" and then "10%%%%", which two formatting
    // passes turn back into "10%".
    std::string result = text;
    for (int pass = 0; pass < passes; ++pass) {
        std::string escaped;
        for (char c : result) {
            escaped += c;
            if (c == '%')
                escaped += '%';
        }
        result = std::move(escaped);
    }
    return result;
}

// A size of the job record (1/10 mm) in 1/100 mm, saturated at the 32-bit range.
std::int32_t TenthsToHundredths(std::int32_t tenths) {
    // Widened to 64 bits before multiplying so that the factor of 10 cannot overflow; for example
    // 2100 tenths gives 21000 hundredths.
    const std::int64_t hundredths = std::int64_t{tenths} * 10;
    if (hundredths > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (hundredths < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(hundredths);
}

// x cut toward zero into the 32-bit range (NaN gives 0).
std::int32_t TruncateToInt(double x) {
    // The cast alone would be undefined for NaN or out-of-range values, hence the explicit cases;
    // -2.7 gives -2 and 3e10 gives the int32 maximum.
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

} // namespace

} // namespace catalog::detail

using catalog::detail::LoadText;

std::string GetPaperSizeName(std::int32_t code, int variant) {
    using namespace catalog::detail;
    // Code 0 has three texts picked by variant 0 to 2; any other variant gives empty text.
    if (code == 0)
        return (variant >= 0 && variant <= 2) ? LoadText(kPaperSizeCode0Ids[variant]) : std::string{};
    return LoadText(FindTextId(kPaperSizeNames, code));
}

std::string GetValueText_PG_PSIZE(std::int32_t code, int flag) {
    // Only code 0 reacts to the flag: a nonzero flag selects its second text.
    return GetPaperSizeName(code, flag != 0 ? 1 : 0);
}

std::string FormatValueWithUnit(double x, catalog::LengthUnitT unit, int withUnit, int integer) {
    const std::string suffix = withUnit != 0 ? GetValueText_LengthUnit(unit) : std::string{};
    // The integer form cuts toward zero, so 209.9 shows as 209.
    if (integer != 0)
        return std::to_string(catalog::detail::TruncateToInt(x)) + suffix;
    // Three decimals for inch, two for every other unit; the classic "C" number form.
    char number[400];
    // %.2f of the largest double is about 314 characters, so the 400-byte buffer holds any finite
    // value.
    std::snprintf(number, sizeof number, unit == 3 ? "%.3f" : "%.2f", x);
    return number + suffix;
}

std::string FormatLengthValue(double millimetres, catalog::LengthUnitT unit, int withUnit, int integer) {
    // The value is converted from unit 1 into the target unit before formatting.
    return FormatValueWithUnit(catalog::detail::ConvertLengthUnits(millimetres, 1, unit), unit, withUnit,
                               integer);
}

std::string FormatCustomPaperSize(catalog::PaperSizePair size, catalog::LengthUnitT unit, int integer,
                                  int parentheses, int standardName) {
    // Sizes are in 1/100 mm; both dimensions zero, or either one -1, means no size and gives empty
    // text.
    if (size.width == 0 && size.height == 0)
        return {};
    if (size.width == -1 || size.height == -1)
        return {};
    if (standardName != 0 && size.height != 0) {
        // Dividing by 10 gives 1/10 mm for the device size lookup; a match on a standard code
        // shows that size's name instead of the numbers.
        const int code = catalog::detail::FindDevicePaperSize(size.width / 10, size.height / 10);
        if (code != -1 && code != catalog::kCustomPaperSizeCode)
            return GetValueText_PG_PSIZE(code, 0);
    }
    std::string text;
    // The brackets wrap the numbers in the custom size's own name, such as the custom name
    // followed by "(210.00x297.00…)".
    if (parentheses != 0)
        text = GetPaperSizeName(catalog::kCustomPaperSizeCode, 0) + "(";
    // With only one dimension set, that dimension alone is shown with its unit; with both, the
    // unit follows only the height, as in 210.00x297.00 plus the unit suffix for a 21000 by 29700
    // size in millimetres.
    if (size.height == 0)
        text += FormatLengthValue(size.width / 100.0, unit, 1, integer);
    else if (size.width == 0)
        text += FormatLengthValue(size.height / 100.0, unit, 1, integer);
    else
        text += FormatLengthValue(size.width / 100.0, unit, 0, integer) + "x" +
                FormatLengthValue(size.height / 100.0, unit, 1, integer);
    if (parentheses != 0)
        text += ")";
    return text;
}

std::string FormatCustomPaperSizeFromTenthsMm(catalog::PaperSizePair size, catalog::LengthUnitT unit) {
    using catalog::detail::TenthsToHundredths;
    // Job sizes come in 1/10 mm; they are scaled, shown with decimals and without brackets, and a
    // standard size is shown by name.
    return FormatCustomPaperSize({TenthsToHundredths(size.width), TenthsToHundredths(size.height)}, unit, 0,
                                 0, 1);
}

std::string GetPaperSizeText(std::int32_t code, catalog::PaperSizePair size, catalog::LengthUnitT unit,
                             int plain, int integer) {
    // Codes below 1, including the 0 and -1 sentinels, give empty text; a plain value other than 1
    // puts the custom size in brackets.
    if (code < 1)
        return {};
    if (code == catalog::kCustomPaperSizeCode)
        return FormatCustomPaperSize(size, unit, integer, plain != 1 ? 1 : 0, 0);
    return GetValueText_PG_PSIZE(code, 0);
}

bool IsSamePaperSize(std::int32_t codeA, catalog::PaperSizePair sizeA, std::int32_t codeB,
                     catalog::PaperSizePair sizeB) {
    if (codeA != codeB)
        return false;
    // Standard codes are equal by code alone; only custom sizes also compare width and height.
    if (codeA != catalog::kCustomPaperSizeCode)
        return true;
    return sizeA.width == sizeB.width && sizeA.height == sizeB.height;
}

std::string FormatPaperSizeChange(const catalog::JobRecordView& job, catalog::LengthUnitT unit) {
    using namespace catalog::detail;
    using View = catalog::JobRecordView;
    // Width is read at kPaperSize and height 4 bytes after it, both in 1/10 mm and scaled to 1/100
    // mm to match FormatCustomPaperSize.
    const std::int32_t jobCode = job.ReadInt(View::kPaperSizeCode, -1);
    const catalog::PaperSizePair jobSize{TenthsToHundredths(job.ReadInt(View::kPaperSize, 0)),
                                         TenthsToHundredths(job.ReadInt(View::kPaperSize + 4, 0))};
    const std::int32_t format = job.ReadInt(View::kDocumentFormat, 0);
    const auto joined = [](const std::string& before, const std::string& after) {
        const std::string pattern = LoadText(kChangeFormatId);
        // An empty change pattern in the resources gives empty text rather than formatting
        // nothing.
        return pattern.empty() ? std::string{} : FormatResource(pattern, {before, after});
    };
    if (format == 3 || format == 4 || format == 7) { // EPS, TIFF, JPEG: the document has no paper size
        const std::string before = LoadText(kUnknownSizeId);
        const std::string after = GetPaperSizeText(jobCode, jobSize, unit, 1, 0);
        // The unknown-size text stands alone when the job size is empty or reads the same.
        return (!after.empty() && after != before) ? joined(before, after) : before;
    }
    std::int32_t docCode = -1;
    catalog::PaperSizePair docSize{0, 0};
    // With no option record the document code stays -1, so the text before the change is empty and
    // the result is the pattern joined with an empty first part.
    if (job.option != nullptr) {
        const ddb::PrintOptionRecord& record = job.option->m_Record;
        docCode = record.PG_PPSIZE;
        docSize = {static_cast<std::int32_t>(record.PG_PPSIZEX),
                   static_cast<std::int32_t>(record.PG_PPSIZEY)};
    }
    const std::string before = GetPaperSizeText(docCode, docSize, unit, 1, 0);
    const std::string after = IsSamePaperSize(docCode, docSize, jobCode, jobSize)
                                  ? std::string{}
                                  : GetPaperSizeText(jobCode, jobSize, unit, 1, 0);
    // When document and job sizes match, after is empty and only the document size is returned.
    return after.empty() ? before : joined(before, after);
}

std::string GetValueText_PG_PTRAY(std::int32_t value, int kind, int flag) {
    using namespace catalog::detail;
    // Kind 2 escapes the name once and appends " (%s)" for one formatting pass, and only for trays
    // marked inKind2; kind 3 escapes the label twice and appends " (%%s)", which survives one pass
    // as " (%s)" and is filled on the second.
    switch (kind) {
        case 0:
            return TrayName(value, flag);
        case 1:
            return TrayLabel(value, flag);
        case 2: {
            const TrayText* tray = FindTray(value);
            if (tray == nullptr || !tray->inKind2)
                return {};
            return EscapePercent(TrayName(value, flag), 1) + " (%s)";
        }
        case 3:
            return EscapePercent(TrayLabel(value, flag), 2) + " (%%s)";
        default:
            return {};
    }
}

std::string FormatPaperWeightGsm(std::uint16_t weight) {
    // 0xFFFF means no weight and gives empty text; 80 gives "80g/m2".
    if (weight == 0xFFFF)
        return {};
    return std::to_string(weight) + "g/m2";
}

std::string GetPaperTypeAndWeightText(std::int32_t paperType, std::int32_t weight, PrinterModelT model) {
    std::string text = GetValueText_PG_PTYPE(paperType, 1);
    // A weight of -1 means none; the weight is also left out when the type offers no weight
    // choices on this model.
    if (weight != -1 && HasPaperWeightChoices(paperType, model)) {
        // Appended in two steps: GCC 12's -Wrestrict misreads "," + temporary at -O2.
        text += ',';
        text += GetValueText_PG_MTWT(weight);
    }
    return text;
}

std::string GetMediaDescription(std::int32_t paperType, std::uint16_t weight, std::int32_t colour,
                                std::int32_t preprinted, std::int32_t punched, std::int32_t sheetsPerSet,
                                PrinterModelT model) {
    using namespace catalog::detail;
    // Parts follow the type in a fixed order, weight, colour, preprinted, punched, sheets per set,
    // each comma-separated and each left out when its value is the "none" value or the model and
    // type do not offer it.
    std::string text = GetValueText_PG_PTYPE(paperType, 0);
    const auto add = [&text](const std::string& part) { text += "," + part; };
    if (weight != 0xFFFF && HasPaperWeightChoices(paperType, model)) {
        // An empty weight text adds nothing, so no empty field appears between commas.
        if (std::string gsm = FormatPaperWeightGsm(weight); !gsm.empty())
            add(gsm);
    }
    if (colour != -1 && HasPaperColorChoices(paperType, model))
        add(GetValueText_PG_PPCL(colour));
    if (preprinted != -1 && HasPreprintedPaperAttribute(paperType, model))
        add(FormatResource(LoadText(kPreprintedFormatId), {GetValueText_PG_MTPRT(preprinted, model)}));
    if (punched != -1 && HasPunchedPaperAttribute(paperType, model))
        add(FormatResource(LoadText(kPunchedFormatId), {GetValueText_PG_MTDP(punched, model)}));
    // Sheets per set are shown only for these two ranges of paper types and only for more than one
    // sheet.
    const bool setPaper = (paperType >= 290 && paperType <= 295) || (paperType >= 302 && paperType <= 307);
    if (sheetsPerSet > 1 && setPaper)
        add(FormatSheetsPerSet(sheetsPerSet, model));
    return text;
}
