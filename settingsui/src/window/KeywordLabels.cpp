/*
 * Answers C-style queries about print option ids: the caption of an option and its list of choice
 * texts, each copied into a caller's char buffer. Captions come from kCaptions, either the display
 * name of an option key or a string resource, optionally worded with an accelerator format.
 * Choices come from kChoices, whose rows hold functions that fill a vector from catalog fill
 * functions, from allowed-value codes turned into text, or from fixed string resources. Some ids
 * borrow another id's list through ListSource. Three ids are numbers rather than lists: their text
 * is the asked position itself.
 */
#include "settingsui/KeywordLabels.h"

#include "catalog/AllowedValues.h"
#include "catalog/ChoiceLists.h"
#include "catalog/DisplayNames.h"
#include "catalog/PaperTexts.h"
#include "catalog/ValueTexts.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// The printer model handed to each catalog call in the choice table, so every list is built for
// this one model.
constexpr PrinterModelT kModel = 15;

// One caption: from the display name of an option key, or from a string; a control label is then worded with
// its accelerator by a format of the string table ("%s(&M)": the caption and its accelerator; an English
// module words the whole label there, the accelerator inside a word).
struct CaptionRow {
    // The option id asked about; the lookup takes the first row that carries it.
    int id;
    std::string_view key; // empty: the string
    // Read only when key is empty.
    unsigned stringId;
    unsigned accelerated; // the format, 0: the caption as it is
};

// Searched linearly by id. Rows 180-182 and 190-192 carry the same keys and formats, so both
// ranges show the same captions. Ids that have choices but no row here, such as 196, 264 and 355,
// make GetKeywordCaption return false.
constexpr CaptionRow kCaptions[] = {
    {5, "CL_CMODE", 0, IDS_KW_CAPTION_COLORMODEL},
    {6, "OUT_BOTH", 0, IDS_KW_CAPTION_DUPLEX},
    {8, "PG_DUPBF", 0, IDS_KW_CAPTION_MANUALFEEDDUPLEX},
    {9, "OUT_COLT", 0, IDS_KW_CAPTION_COLLATE},
    {11, "OUT_OFST", 0, IDS_KW_CAPTION_JOG},
    {14, "OUT_STPL", 0, IDS_KW_CAPTION_STAPLE},
    {15, "CL_PMODE", 0, IDS_KW_CAPTION_PRINTERMODE},
    {18, "SP_SPOPT", 0, IDS_KW_CAPTION_SPOOLOPTION},
    {63, "OUT_PNCH", 0, IDS_KW_CAPTION_PUNCH},
    {109, "OUT_TRAY", 0, IDS_KW_CAPTION_OUTPUTTRAY},
    {126, {}, IDS_KW_WATERMARK, {}},
    {127, {}, IDS_KW_WMSELECTION, {}},
    {128, {}, IDS_KW_WMORDER, {}},
    {129, {}, IDS_KW_WMPOSITION, {}},
    {172, "OUT_BKLI", 0, {}},
    {180, "PG_PTYPE", 0, IDS_KW_CAPTION_MEDIATYPE},
    {190, "PG_PTYPE", 0, IDS_KW_CAPTION_MEDIATYPE},
    {181, "PG_MTWT", 0, IDS_KW_CAPTION_MEDIATYPEWEIGHT},
    {191, "PG_MTWT", 0, IDS_KW_CAPTION_MEDIATYPEWEIGHT},
    {182, "PG_PPCL", 0, IDS_KW_CAPTION_PAPERCOLOR},
    {192, "PG_PPCL", 0, IDS_KW_CAPTION_PAPERCOLOR},
    {189, {}, IDS_KW_AUTOTRAY_TO_BYPASS, IDS_KW_CAPTION_AUTOTRAY_TO_BYPASS},
    {238, {}, IDS_KW_OUTPUTPAPERSIZE, IDS_KW_CAPTION_OUTPUTPAPERSIZE},
    {239, {}, IDS_KW_ONCENTER, IDS_KW_CAPTION_ONCENTER},
    {240, "PG_FITTN", 0, IDS_KW_CAPTION_FITSIZE},
    {241, {}, IDS_KW_RESOLUTION, {}},
    {247, {}, IDS_KW_COPIES, IDS_KW_CAPTION_COPIES},
    {248, "DOCOR_TAG", 0, {}},
    {249, {}, IDS_KW_SCALE, {}},
    {250, {}, IDS_KW_NUP, IDS_KW_CAPTION_NUP},
    {251, "PG_PTRAY", 0, IDS_KW_CAPTION_SOURCE},
    {252, {}, IDS_KW_ICMINTENT, {}},
    {253, {}, IDS_KW_ICMMETHOD, {}},
    {254, {}, IDS_KW_TTOPTION, {}},
    {255, {}, IDS_KW_PAGEORDER, {}},
    {256, {}, IDS_KW_PAGESIZE, IDS_KW_CAPTION_PAGESIZE},
    {257, {}, IDS_KW_PS_OUTPUT, {}},
    {258, {}, IDS_KW_PS_TTDOWNLOAD, {}},
    {259, {}, IDS_KW_PS_LANGLEVEL, {}},
    {260, {}, IDS_KW_PS_ERRORHANDLER, {}},
    {261, {}, IDS_KW_PS_MIRROR, {}},
    {338, {}, IDS_KW_LABEL_STANDARD, {}},
    {339, {}, IDS_KW_LABEL_TRAY, {}},
    {340, {}, IDS_KW_LABEL_MANUALFEED, {}},
    {341, {}, IDS_KW_LABEL_AUTOTRAY, {}},
    {342, {}, IDS_KW_LABEL_WATERMARK, {}},
    {343, {}, IDS_KW_WM_TOP, {}},
    {344, {}, IDS_KW_WM_BOTTOM, {}},
    {345, {}, IDS_KW_WM_RIGHT, {}},
    {346, {}, IDS_KW_WM_LEFT, {}},
    {347, {}, IDS_KW_LABEL_SETTING, {}},
    {348, {}, IDS_KW_LABEL_COMMON, {}},
    {349, {}, IDS_KW_LABEL_GRAPHICS, {}},
    {350, {}, IDS_KW_LABEL_IMAGECOLOR, {}},
    {351, {}, IDS_KW_LABEL_DOCUMENT, {}},
    {352, {}, IDS_KW_LABEL_PS, {}},
    {353, {}, IDS_KW_JOBNAME, IDS_KW_CAPTION_JOBNAME},
    {354, {}, IDS_KW_JOBNAME_TITLE, {}},
    {356, {}, IDS_KW_BYPASS, {}},
    {357, {}, IDS_KW_LABEL_PRESET, IDS_KW_CAPTION_PRESET},
    {358, {}, IDS_KW_LABEL_MEDIATYPE, IDS_KW_CAPTION_LABEL_MEDIATYPE},
    {359, {}, IDS_KW_LABEL_MEDIAWEIGHT, IDS_KW_CAPTION_LABEL_MEDIAWEIGHT},
    {360, {}, IDS_KW_LABEL_PAPERCOLOR, IDS_KW_CAPTION_LABEL_PAPERCOLOR},
};
// Adding or removing a row fails the build until this count is changed to match.
static_assert(std::size(kCaptions) == 63, "one row per caption id (180-182 and 190-192 each have one)");

// One string choice: its string and, for a radio button, the format that words it with its accelerator.
struct StringChoice {
    unsigned stringId;
    // 0 leaves the loaded string as it is.
    unsigned accelerated;
};

// The text worded with its accelerator by the format (0: as it is).
std::string WithAccelerator(std::string text, unsigned format) {
    // Example: the format "%s(&M)" and the text "Color Mode" give "Color Mode(&M)".
    return format == 0 ? text : platform::FormatPrintf(platform::LoadResString(format), {text});
}

using Choices = std::vector<std::string>;
using ChoiceFill = void (*)(Choices& out);

// Codes of an allowed-values function, each turned into text.
template <auto Codes, auto Text> void CodesWithTexts(Choices& out) {
    // Each code becomes one choice at the same index, in the order the allowed-values function
    // gives them, so a position passed in by a caller indexes that order.
    OptionValueList codes;
    Codes(codes);
    for (std::int32_t code : codes) {
        out.push_back(Text(code));
    }
}

// One choice per row, in row order; a nonzero accelerated wraps the loaded string in that format.
template <std::size_t N> void StringChoices(Choices& out, const std::array<StringChoice, N>& rows) {
    for (const StringChoice& row : rows) {
        out.push_back(WithAccelerator(platform::LoadResString(row.stringId), row.accelerated));
    }
}

// Builds a captureless lambda, which converts to ChoiceFill; std::to_array deduces N from the rows
// given, so each list can have its own length.
#define STRING_CHOICES(...)                                                                                  \
    [](Choices& out) { StringChoices(out, std::to_array<StringChoice>({__VA_ARGS__})); }

struct ChoiceRow {
    int id;
    // Appends to the vector; GetKeywordChoices clears it first.
    ChoiceFill fill;
};

// Searched linearly by the id that ListSource gives, so the first matching row wins. 191 and 192
// have no rows and use 181's and 182's. The ids 247, 249 and 259 have no rows because
// RunGetPrintOptionStringList answers them as numbers.
const ChoiceRow kChoices[] = {
    {5, [](Choices& out) { FillChoiceList_CL_CMODE(&out, kModel, true); }},
    {6, [](Choices& out) { FillChoiceList_OUT_BOTH(&out, 0, 0); }},
    {8, CodesWithTexts<&GetAllowedValues_PG_DUPBF, [](std::int32_t v) { return GetValueText_PG_DUPBF(v); }>},
    {9, STRING_CHOICES({IDS_KW_OFF, {}}, {IDS_KW_ON, {}})},
    {126, STRING_CHOICES({IDS_KW_OFF, {}}, {IDS_KW_ON, {}})},
    {189, STRING_CHOICES({IDS_KW_OFF, {}}, {IDS_KW_ON, {}})},
    {239, STRING_CHOICES({IDS_KW_OFF, {}}, {IDS_KW_ON, {}})},
    {11, [](Choices& out) { FillChoiceList_OUT_OFST(&out, kModel); }},
    {14, [](Choices& out) { FillChoiceList_OUT_STPL(&out, kModel, 0); }},
    {15, [](Choices& out) { FillChoiceList_CL_PMODE(&out, kModel); }},
    {18, [](Choices& out) { FillChoiceList_SP_SPOPT(&out, 0); }},
    {63, [](Choices& out) { FillChoiceList_OUT_PNCH(&out, kModel, 0); }},
    {109, [](Choices& out) { FillChoiceList_OUT_TRAY(&out, kModel); }},
    {127,
     [](Choices& out) {
         // One hundred entries, numbered 1 to 100 by the loaded format, so position 0 is number 1.
         // Each entry is passed through TruncateText with 255.
         const std::string format = platform::LoadResString(IDS_KW_WMSELECTION_NAME);
         for (int i = 1; i <= 100; ++i) {
             out.push_back(platform::TruncateText(platform::FormatPrintf(format, {i}), 255));
         }
     }},
    {128, [](Choices& out) { FillChoiceList_OUT_WTOR(&out, kModel); }},
    {129, [](Choices& out) { FillChoiceList_OUT_WTPO(&out, kModel); }},
    {172, [](Choices& out) { FillChoiceList_OUT_BKLT(&out, kModel); }},
    {180, [](Choices& out) { FillChoiceList_PG_PTYPE(&out, kModel); }},
    {190, [](Choices& out) { FillChoiceList_PG_PTYPE(&out, kModel); }},
    {181, CodesWithTexts<[](OptionValueList& codes) { GetAllowedValues_PG_MTWT(codes, kModel, -1, nullptr); },
                         [](std::int32_t v) { return GetValueText_PG_MTWT(v); }>},
    {182, CodesWithTexts<[](OptionValueList& codes) { GetAllowedValues_PG_PPCL(codes, kModel); },
                         [](std::int32_t v) { return GetValueText_PG_PPCL(v); }>},
    {196, [](Choices& out) { FillChoiceList_OUT_PNCHL(&out, kModel); }},
    {238, CodesWithTexts<[](OptionValueList& codes) { GetAllowedValues_PG_PSIZE(codes, 1, 0, 1, kModel); },
                         [](std::int32_t v) { return GetValueText_PG_PSIZE(v, 0); }>},
    {240,
     CodesWithTexts<&GetAllowedValues_PG_FITTN, [](std::int32_t v) { return GetValueText_PG_FITTN(v); }>},
    {241, STRING_CHOICES({IDS_KW_RESOLUTION_600, {}}, {IDS_KW_RESOLUTION_1200, {}})},
    {248,
     STRING_CHOICES({IDS_KW_PORTRAIT, IDS_KW_CHOICE_PORTRAIT}, {IDS_KW_LANDSCAPE, IDS_KW_CHOICE_LANDSCAPE},
                    {IDS_KW_ROTATED, IDS_KW_CHOICE_ROTATED})},
    {250, STRING_CHOICES({IDS_KW_NUP_1, {}}, {IDS_KW_NUP_2, {}}, {IDS_KW_NUP_4, {}}, {IDS_KW_NUP_6, {}},
                         {IDS_KW_NUP_9, {}}, {IDS_KW_NUP_16, {}})},
    {251, STRING_CHOICES({IDS_KW_SOURCE_AUTO, {}}, {IDS_KW_SOURCE_TRAY1, {}}, {IDS_KW_SOURCE_TRAY2, {}},
                         {IDS_KW_SOURCE_TRAY3, {}}, {IDS_KW_SOURCE_TRAY6, {}}, {IDS_KW_SOURCE_TRAY7, {}},
                         {IDS_KW_SOURCE_MANUAL, {}})},
    {252, STRING_CHOICES({IDS_KW_ICM_GRAPHICS, {}}, {IDS_KW_ICM_PICTURES, {}}, {IDS_KW_ICM_PROOF, {}},
                         {IDS_KW_ICM_MATCH, {}})},
    {253, STRING_CHOICES({IDS_KW_ICM_OFF, {}}, {IDS_KW_ICM_HOST, {}}, {IDS_KW_ICM_PRINTER, {}},
                         {IDS_KW_ICM_CALIBRATION, {}})},
    {254, STRING_CHOICES({IDS_KW_TT_SUBSTITUTE, {}}, {IDS_KW_TT_DOWNLOAD, {}})},
    {255, STRING_CHOICES({IDS_KW_PAGEORDER_FRONT, IDS_KW_CHOICE_PAGEORDER_FRONT},
                         {IDS_KW_PAGEORDER_BACK, IDS_KW_CHOICE_PAGEORDER_BACK})},
    {257, STRING_CHOICES({IDS_KW_PSOUT_SPEED, {}}, {IDS_KW_PSOUT_PORTABLE, {}}, {IDS_KW_PSOUT_EPS, {}},
                         {IDS_KW_PSOUT_ARCHIVE, {}})},
    {258, STRING_CHOICES({IDS_KW_TTDL_AUTO, {}}, {IDS_KW_TTDL_OUTLINE, {}}, {IDS_KW_TTDL_BITMAP, {}},
                         {IDS_KW_TTDL_NATIVE, {}})},
    {260, STRING_CHOICES({IDS_KW_NO, {}}, {IDS_KW_YES, {}})},
    {261, STRING_CHOICES({IDS_KW_NO, {}}, {IDS_KW_YES, {}})},
    {264, STRING_CHOICES({IDS_KW_FEED_LONG, {}}, {IDS_KW_FEED_SHORT, {}}, {IDS_KW_FEED_LONG_BOUND, {}},
                         {IDS_KW_FEED_SHORT_BOUND, {}})},
    {355, STRING_CHOICES({IDS_KW_JOBNAME_AUTO, IDS_KW_CHOICE_JOBNAME_AUTO},
                         {IDS_KW_JOBNAME_ENTER, IDS_KW_CHOICE_JOBNAME_ENTER})},
};

// Ids that share another id's list.
int ListSource(int id) {
    // Only 191 and 192 are redirected. 190 has a row of its own, with the same fill as 180.
    switch (id) {
        case 191:
            return 181;
        case 192:
            return 182;
        default:
            return id;
    }
}

// Copies text into the caller's buffer, cut at a character boundary and terminated.
void CopyBounded(const std::string& text, char* buffer, unsigned long size) {
    // Nothing is written when there is no room even for the terminator.
    if (buffer == nullptr || size == 0) {
        return;
    }
    // At most size-1 bytes, backed off by FitBytes so that a multibyte character is not split.
    // Example: size 5 and the text "abcdef" copy "abcd" and then a zero.
    const std::size_t length = platform::FitBytes(text, static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

// Returns whether id has a caption. caption may be null when the caller only tests for one. A row
// with a key takes the option's display name, otherwise the string resource, and either is then
// worded with the row's format.
bool GetKeywordCaption(int id, std::string* caption) {
    const auto row = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                  [id](const CaptionRow& r) { return r.id == id; });
    if (row == std::end(kCaptions)) {
        return false;
    }
    std::string text = WithAccelerator(row->key.empty() ? platform::LoadResString(row->stringId)
                                                        : GetPrintOptionDisplayName(row->key),
                                       row->accelerated);
    if (caption != nullptr) {
        *caption = std::move(text);
    }
    return true;
}

// These ids have no choice list: the caller's position is itself the value shown.
bool IsNumberKeyword(int id) {
    return id == 247 || id == 249 || id == 259;
}

// Looks up the row of ListSource(id), so 191 answers with 181's list. choices may be null to test
// only for existence. Otherwise the vector is cleared and the list is built anew on every call,
// with its strings reloaded.
bool GetKeywordChoices(int id, std::vector<std::string>* choices) {
    const int source = ListSource(id);
    const auto row = std::find_if(std::begin(kChoices), std::end(kChoices),
                                  [source](const ChoiceRow& r) { return r.id == source; });
    if (row == std::end(kChoices)) {
        return false;
    }
    if (choices != nullptr) {
        choices->clear();
        row->fill(*choices);
    }
    return true;
}

// Returns 1 only when a caption was copied. When id is null or has no caption, all size bytes of a
// non-null buffer are zeroed. A known id with a null or zero-size buffer returns 0 and writes
// nothing.
int RunGetPrintOptionString(const int* id, char* buffer, unsigned long size) {
    std::string caption;
    if (id == nullptr || !GetKeywordCaption(*id, &caption)) {
        if (buffer != nullptr) {
            std::memset(buffer, 0, size);
        }
        return 0;
    }
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    CopyBounded(caption, buffer, size);
    return 1;
}

// A list is read in two calls. With a null buffer, the choice count is stored in *position and 1
// is returned. With a buffer, the choice at index *position is copied. Number ids skip the list
// entirely: their text is *position itself, and id 249 adds a percent sign, so position 150 gives
// "150%".
int RunGetPrintOptionStringList(const int* id, char* buffer, unsigned long size, int* position) {
    if (id == nullptr || position == nullptr) {
        return 0;
    }
    if (IsNumberKeyword(*id)) {
        if (buffer == nullptr || size == 0) {
            return 0;
        }
        CopyBounded(std::to_string(*position) + (*id == 249 ? "%" : ""), buffer, size);
        return 1;
    }
    std::vector<std::string> choices;
    if (!GetKeywordChoices(*id, &choices)) {
        return 0;
    }
    if (buffer == nullptr) {
        *position = static_cast<int>(choices.size());
        return 1;
    }
    // An index out of range or an empty buffer returns 0 and leaves the buffer untouched.
    if (*position < 0 || static_cast<std::size_t>(*position) >= choices.size() || size == 0) {
        return 0;
    }
    CopyBounded(choices[static_cast<std::size_t>(*position)], buffer, size);
    return 1;
}
