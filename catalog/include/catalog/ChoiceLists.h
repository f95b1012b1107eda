#pragma once
// Choice lists: what a combo box, a line of the settings lists or an exported label list shows for one
// enumerated option: the display text of every value that the option allows, in the order of its allowed
// values. Entry i of a list that was empty on entry is the text of element i of the OptionValueList that the
// member's builder gives for the same arguments, so a combo-box index is an index into that list; pages turn
// a selection back into a value by building the same list again (GetChoiceValues).
//
// The FillChoiceList_<MEMBER> functions append one entry per allowed value at the tail of the caller's list:
// they never empty it, never sort it and skip no value, also when its text is empty. A null list is left
// alone. Every member is one row of a single table (ChoiceLists.cpp) that joins a builder with a value-text
// function.
#include "catalog/ModelTypes.h"
#include "catalog/StringList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace catalog {

// The members of the table (the rows of catalog/ChoiceMembers.def), one per FillChoiceList_<MEMBER>, then the
// lists that only the lookup by option key builds (CL_TOTO2: the values 0-5 with their own texts).
enum class ChoiceMemberId : std::uint8_t {
#define MORVEK_CHOICE_MEMBER(name, form, values, text) name,
#include "catalog/ChoiceMembers.def"
    Count
};
// The number of FillChoiceList_<MEMBER> functions.
inline constexpr std::size_t kChoiceListMemberCount = 0
#define MORVEK_CHOICE_MEMBER(name, form, values, text) +(std::string_view(#form) != "LookupOnly" ? 1 : 0)
#include "catalog/ChoiceMembers.def"
    ;

// The arguments of a member: the model type, the member's flag (flag A of OUT_BOTH), flag B of OUT_BOTH, the
// option key of CL_RICR and CL_CICR (may be null) and the colour mode of CL_SCCPRF (a CL_CMODE value or -1).
struct ChoiceArgs {
    PrinterModelT model = 0;
    int flag = 0;
    int flagB = 0;
    const char* key = nullptr;
    int colourMode = -1;
};

// "PG_PTYPE" for the member FillChoiceList_PG_PTYPE.
std::string_view GetChoiceMemberName(ChoiceMemberId member);
// Appends the member's allowed values for the arguments (the OptionValueList behind its choice list).
void GetChoiceValues(ChoiceMemberId member, OptionValueList& values, const ChoiceArgs& args);
// The member's text of one value (what its choice list shows for it).
std::string GetChoiceText(ChoiceMemberId member, std::int32_t value, const ChoiceArgs& args);
// Appends the member's choice list to `list`: one entry per value of GetChoiceValues, in order.
void FillChoiceList(ChoiceMemberId member, StringList& list, const ChoiceArgs& args);

} // namespace catalog

// The members. "model" is the printer model type; members whose texts and values do not depend on it take it
// all the same, because the pages call every member with the list and the model type. Flags: see each member.
#define MORVEK_CHOICE_MEMBER(name, form, values, text) MORVEK_CHOICE_MEMBER_##form(name)
#define MORVEK_CHOICE_MEMBER_Model(name)                                                                     \
    void FillChoiceList_##name(catalog::StringList* list, PrinterModelT model);
#define MORVEK_CHOICE_MEMBER_ModelFlag(name)                                                                 \
    void FillChoiceList_##name(catalog::StringList* list, PrinterModelT model, int flag);
#define MORVEK_CHOICE_MEMBER_ModelBoolFlag(name)                                                             \
    void FillChoiceList_##name(catalog::StringList* list, PrinterModelT model, bool flag);
#define MORVEK_CHOICE_MEMBER_FlagAB(name)                                                                    \
    void FillChoiceList_##name(catalog::StringList* list, int flagA, int flagB);
#define MORVEK_CHOICE_MEMBER_Key(name)                                                                       \
    void FillChoiceList_##name(catalog::StringList* list, const char* key, PrinterModelT model);
#define MORVEK_CHOICE_MEMBER_ColourMode(name)                                                                \
    void FillChoiceList_##name(catalog::StringList* list, int colourMode, PrinterModelT model);
#define MORVEK_CHOICE_MEMBER_LookupOnly(name)
#include "catalog/ChoiceMembers.def"
