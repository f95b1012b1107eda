/*
 * Each public function builds its option's list through a catalog call wrapped by Built, then
 * applies one of the two shared rules, ValueAtIndex or IndexOfValue, to it. Nothing is cached, so
 * a value lookup and an index lookup for the same combo each build the list separately and see
 * whatever the catalog gives at that moment. A few functions change the value before the lookup or
 * swap in a second list. The PaperSetting variants reuse the plain lists; only the found report or
 * the caller's choice of paper type sets them apart.
 */
#include "pages/ChoiceIndex.h"

#include "catalog/AllowedValues.h"
#include "controls/ComboRules.h"

#include <cstdint>

namespace pages {

// Example with the list {5, 7, 9}: index 2 gives 9, index 3 gives 5, and index -1 gives 5 through
// the unsigned check below.
int ValueAtIndex(const OptionValueList& list, int index) {
    // The empty case returns first, so the fallback to position 0 further down always reads an
    // existing entry.
    if (list.empty())
        return -1;
    // Taken as unsigned, so -1 and every negative index fall outside the list.
    std::uint32_t position = static_cast<std::uint32_t>(index);
    if (position >= list.size())
        position = 0;
    return list[position];
}

// A linear scan in which the first match wins, so a list holding a value twice always answers the
// earlier position. With {5, 7, 9}, the value 9 gives 2 with found 1, and 8 gives 0 with found 0.
int IndexOfValue(const OptionValueList& list, int value, int* found) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == value) {
            if (found != nullptr)
                *found = 1;
            return static_cast<int>(i);
        }
    }
    // The result is 0 both for a miss and for a match at position 0, so only found tells them
    // apart; an empty list also lands here.
    if (found != nullptr)
        *found = 0;
    return 0;
}

namespace {

// One list builder per member; each call builds the list anew.
template <typename Build> OptionValueList Built(Build build) {
    // The builder gets a freshly made list, so whatever it adds is the whole result, and no
    // earlier call's entries carry over.
    OptionValueList list;
    build(list);
    return list;
}

OptionValueList PaperTypes(PrinterModelT model) {
    // The lambda runs inside Built, before this function returns, so its by-reference capture of
    // model is still live when it is used.
    return Built([&](OptionValueList& l) { GetAllowedValues_PG_PTYPE(l, model); });
}
OptionValueList Directions() {
    return Built([](OptionValueList& l) { GetAllowedValues_GR_DIRCT(l); });
}
OptionValueList Weights(PrinterModelT model, int paperType) {
    return Built([&](OptionValueList& l) { GetPaperWeightChoices(l, model, paperType); });
}
OptionValueList PaperColours(PrinterModelT model, int paperType) {
    return Built([&](OptionValueList& l) { GetAllowedValues_PG_PPCL(l, model, paperType); });
}
OptionValueList Fittings() {
    return Built([](OptionValueList& l) { GetAllowedValues_PG_FITTN(l); });
}
OptionValueList PrinterModes(PrinterModelT model) {
    return Built([&](OptionValueList& l) { GetAllowedValues_CL_PMODE(l, model); });
}
OptionValueList Percent(PrinterModelT model) {
    return Built([&](OptionValueList& l) { GetAllowedValues_Range0To100(l, model); });
}
OptionValueList Toto(PrinterModelT model) {
    return Built([&](OptionValueList& l) { GetAllowedValues_CL_TOTO(l, model); });
}
OptionValueList RgbModes(PrinterModelT model) {
    // The catalog's third argument is always 0 here, so every RGB-mode lookup in this file uses
    // the same variant of the list.
    return Built([&](OptionValueList& l) { GetAllowedValues_CL_RGBMD(l, model, 0); });
}
OptionValueList PhotoCorrections() {
    return Built([](OptionValueList& l) { GetAllowedValues_CL_RGBMD_PhotoCorrection(l); });
}
OptionValueList Gammas() {
    return Built([](OptionValueList& l) { GetAllowedValues_CL_GAMMA(l); });
}
OptionValueList RgbInputs(const char* key) {
    return Built([&](OptionValueList& l) { GetAllowedValues_CL_RICR(l, key); });
}
OptionValueList Simulations(PrinterModelT model) {
    // The simulation list is likewise always built with 0 as its extra argument.
    return Built([&](OptionValueList& l) { GetAllowedValues_CL_SIMLT(l, model, 0); });
}
OptionValueList CmykInputs(const char* key) {
    return Built([&](OptionValueList& l) { GetAllowedValues_CL_CICR(l, key); });
}
OptionValueList Folds(PrinterModelT model) {
    return Built([&](OptionValueList& l) { GetAllowedValues_OUT_FOLD(l, model); });
}
OptionValueList Punches(PrinterModelT model, int flag) {
    return Built([&](OptionValueList& l) { GetAllowedValues_OUT_PNCH(l, model, flag); });
}
OptionValueList Staples(PrinterModelT model, int flag) {
    return Built([&](OptionValueList& l) { GetAllowedValues_OUT_STPL(l, model, flag); });
}
OptionValueList Inserts() {
    return Built([](OptionValueList& l) { GetAllowedValues_OUT_DFAS(l); });
}
OptionValueList ImpositionSorts() {
    return Built([](OptionValueList& l) { GetAllowedValues_OUT_IMSR(l); });
}
OptionValueList ManualSides(PrinterModelT model) {
    return Built([&](OptionValueList& l) { GetAllowedValues_OUT_BKLF(l, model); });
}

} // namespace

int ValueAt_PG_PTYPE(PrinterModelT model, int index) {
    return ValueAtIndex(PaperTypes(model), index);
}
int IndexOf_PG_PTYPE(PrinterModelT model, int value) {
    return IndexOfValue(PaperTypes(model), value);
}
// This is the same list and lookup as IndexOf_PG_PTYPE, and it also reports through found whether
// the value was listed.
int IndexOf_PG_PTYPE_PaperSetting(PrinterModelT model, int value, int* found) {
    return IndexOfValue(PaperTypes(model), value, found);
}
int ValueAt_GR_DIRCT(int index) {
    return ValueAtIndex(Directions(), index);
}
int IndexOf_GR_DIRCT(int value) {
    return IndexOfValue(Directions(), value);
}
int ValueAt_PG_MTWT(PrinterModelT model, int paperType, int index) {
    return ValueAtIndex(Weights(model, paperType), index);
}
int IndexOf_PG_MTWT(PrinterModelT model, int paperType, int value) {
    return IndexOfValue(Weights(model, paperType), value);
}
// This forwards to ValueAt_PG_MTWT unchanged, so picking the bypass tray's paper type is left
// wholly to the caller.
int ValueAt_PG_MTWT_PaperSetting(PrinterModelT model, int paperType, int index) {
    return ValueAt_PG_MTWT(model, paperType, index);
}
int IndexOf_PG_MTWT_PaperSetting(PrinterModelT model, int paperType, int value) {
    return IndexOf_PG_MTWT(model, paperType, value);
}
int ValueAt_PG_PPCL(PrinterModelT model, int paperType, int index) {
    return ValueAtIndex(PaperColours(model, paperType), index);
}
int IndexOf_PG_PPCL(PrinterModelT model, int paperType, int value) {
    return IndexOfValue(PaperColours(model, paperType), value);
}
int ValueAt_PG_FITTN(int index) {
    return ValueAtIndex(Fittings(), index);
}
int IndexOf_PG_FITTN(int value) {
    return IndexOfValue(Fittings(), value);
}
int ValueAt_CL_PMODE(PrinterModelT model, int index) {
    return ValueAtIndex(PrinterModes(model), index);
}
int IndexOf_CL_PMODE(PrinterModelT model, int value, int* found) {
    return IndexOfValue(PrinterModes(model), value, found);
}
int ValueAt_Range0To100(PrinterModelT model, int index) {
    return ValueAtIndex(Percent(model), index);
}
int IndexOf_Range0To100(PrinterModelT model, int value) {
    return IndexOfValue(Percent(model), value);
}
int ValueAt_CL_TOTO(PrinterModelT model, int index) {
    return ValueAtIndex(Toto(model), index);
}
int IndexOf_CL_TOTO(PrinterModelT model, int value) {
    // The one type whose tone list lacks 1 and 3 shows them as their neighbours.
    constexpr ModelSet kTotoNeighbours{13};
    // Example on model type 13: a stored 3 becomes 4, and the index returned is the one of 4's
    // entry. Other model types look the value up unchanged.
    if (kTotoNeighbours.Has(model) && value == 1)
        value = 0;
    else if (kTotoNeighbours.Has(model) && value == 3)
        value = 4;
    return IndexOfValue(Toto(model), value);
}
// This list is built inline because no index function shares it; the same holds for Range0To3 and
// OUT_TRAY below.
int ValueAt_Range0To99(PrinterModelT model, int index) {
    return ValueAtIndex(Built([&](OptionValueList& l) { GetAllowedValues_Range0To99(l, model); }), index);
}
int ValueAt_Range0To3(PrinterModelT model, int index) {
    return ValueAtIndex(Built([&](OptionValueList& l) { GetAllowedValues_Range0To3(l, model); }), index);
}
int ValueAt_CL_RGBMD(PrinterModelT model, int index) {
    return ValueAtIndex(RgbModes(model), index);
}
int ValueAt_CL_RGBMD_PhotoCorrection(PrinterModelT model, int index, int photoIndex, int usePhoto) {
    // The RGB list decides first. Only an entry whose value is 1 defers to the photo list, where
    // photoIndex follows the same out-of-range rule, and an empty photo list returns -1.
    const int value = ValueAt_CL_RGBMD(model, index);
    if (value == 1 && usePhoto != 0)
        return ValueAtIndex(PhotoCorrections(), photoIndex);
    return value;
}
int IndexOf_CL_RGBMD(PrinterModelT model, int value, int photoShown, int* found) {
    // A stored 4 to 7 selects the entry whose value is 1, the entry
    // ValueAt_CL_RGBMD_PhotoCorrection replaces with a photo-correction value. With the photo
    // control hidden, those values are looked up as they are.
    if (photoShown != 0 && value >= 4 && value <= 7)
        value = 1;
    return IndexOfValue(RgbModes(model), value, found);
}
int ValueAt_CL_GAMMA(int index) {
    return ValueAtIndex(Gammas(), index);
}
int IndexOf_CL_GAMMA(int value) {
    return IndexOfValue(Gammas(), value);
}
// The key selector goes to the catalog untouched; this file never reads the string itself.
int ValueAt_CL_RICR(const char* keySelector, int index) {
    return ValueAtIndex(RgbInputs(keySelector), index);
}
int IndexOf_CL_RICR(const char* keySelector, int value) {
    return IndexOfValue(RgbInputs(keySelector), value);
}
int ValueAt_CL_SIMLT(PrinterModelT model, int index) {
    return ValueAtIndex(Simulations(model), index);
}
int IndexOf_CL_SIMLT(PrinterModelT model, int value, int* found) {
    return IndexOfValue(Simulations(model), value, found);
}
int ValueAt_CL_CICR(const char* keySelector, int index) {
    return ValueAtIndex(CmykInputs(keySelector), index);
}
int IndexOf_CL_CICR(const char* keySelector, int value) {
    return IndexOfValue(CmykInputs(keySelector), value);
}
int ValueAt_OUT_TRAY(PrinterModelT model, int index) {
    return ValueAtIndex(Built([&](OptionValueList& l) { GetAllowedValues_OUT_TRAY(l, model); }), index);
}
int ValueAt_OUT_DFAS(int index) {
    return ValueAtIndex(Inserts(), index);
}
int IndexOf_OUT_DFAS(int value) {
    return IndexOfValue(Inserts(), value);
}
int ValueAt_OUT_FOLD(PrinterModelT model, int index) {
    return ValueAtIndex(Folds(model), index);
}
int IndexOf_OUT_FOLD(PrinterModelT model, int value) {
    return IndexOfValue(Folds(model), value);
}
// The flag is passed on as the catalog's extra argument, so one model type can give different
// punch lists for different flags; both directions must get the same flag.
int ValueAt_OUT_PNCH(PrinterModelT model, int flag, int index) {
    return ValueAtIndex(Punches(model, flag), index);
}
int IndexOf_OUT_PNCH(PrinterModelT model, int flag, int value) {
    return IndexOfValue(Punches(model, flag), value);
}
// As with punching, the staple list depends on the flag, and an index read under one flag is only
// valid for a value written under the same flag.
int ValueAt_OUT_STPL(PrinterModelT model, int flag, int index) {
    return ValueAtIndex(Staples(model, flag), index);
}
int IndexOf_OUT_STPL(PrinterModelT model, int flag, int value) {
    return IndexOfValue(Staples(model, flag), value);
}
int ValueAt_OUT_IMSR(int index) {
    return ValueAtIndex(ImpositionSorts(), index);
}
int IndexOf_OUT_IMSR(int value) {
    return IndexOfValue(ImpositionSorts(), value);
}
// Which sides are offered depends on the model type, so a page must rebuild both directions
// whenever the model type changes.
int ValueAt_OUT_BKLF(PrinterModelT model, int index) {
    return ValueAtIndex(ManualSides(model), index);
}
int IndexOf_OUT_BKLF(PrinterModelT model, int value) {
    return IndexOfValue(ManualSides(model), value);
}

} // namespace pages
