/*
 * Keeps one table row per choice member, pairing the member's value builder with its value-text
 * function, and serves every lookup by member id from that row. FillChoiceList runs the builder,
 * makes each value's text with the same arguments and appends the texts to the caller's list. The
 * member list is then read a second time with other macro definitions, to make one
 * FillChoiceList_<name> function per member whose parameters follow the member's form and are
 * packed into the ChoiceArgs that the member's lambdas receive.
 */
#include "catalog/ChoiceLists.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace catalog {

namespace {

using ValuesFn = void (*)(OptionValueList& l, const ChoiceArgs& a);
using TextFn = std::string (*)(std::int32_t v, const ChoiceArgs& a);

// A row of kChoiceMembers; values and text are captureless lambdas, so they convert to the plain
// function pointers ValuesFn and TextFn.
struct ChoiceMember {
    ChoiceMemberId id;
    std::string_view name;
    ValuesFn values; // the member's builder with the arguments it passes
    TextFn text;     // the member's value-text function with the arguments it passes
};

// One row per member of catalog/ChoiceMembers.def: the builder call and the text call, as the member makes
// them.
#define MORVEK_CHOICE_MEMBER(NAME, FORM, VALUES, TEXT)                                                       \
    ChoiceMember{                                                                                            \
        ChoiceMemberId::NAME, #NAME,                                                                         \
        [](OptionValueList& l, [[maybe_unused]] const ChoiceArgs& a) { VALUES; },                            \
        []([[maybe_unused]] std::int32_t v, [[maybe_unused]] const ChoiceArgs& a) { return TEXT; }},

// The first reading of the member list: each row expands to a ChoiceMember whose lambdas run the
// row's VALUES and TEXT expressions with l, v and a in scope.
constexpr std::array<ChoiceMember, static_cast<std::size_t>(ChoiceMemberId::Count)> kChoiceMembers{{
#include "catalog/ChoiceMembers.def"
}};

// Evaluated at compile time, this lets MemberOf index the table by the id directly instead of
// searching it.
consteval bool MembersAreInIdOrder() {
    for (std::size_t i = 0; i < kChoiceMembers.size(); ++i)
        if (static_cast<std::size_t>(kChoiceMembers[i].id) != i)
            return false;
    return true;
}
static_assert(MembersAreInIdOrder(), "row i of the member table is the member with id i");

// at() throws std::out_of_range for an id at or past Count, such as Count itself, rather than
// reading past the table.
const ChoiceMember& MemberOf(ChoiceMemberId member) {
    return kChoiceMembers.at(static_cast<std::size_t>(member));
}

} // namespace

std::string_view GetChoiceMemberName(ChoiceMemberId member) {
    return MemberOf(member).name;
}

void GetChoiceValues(ChoiceMemberId member, OptionValueList& values, const ChoiceArgs& args) {
    MemberOf(member).values(values, args);
}

std::string GetChoiceText(ChoiceMemberId member, std::int32_t value, const ChoiceArgs& args) {
    return MemberOf(member).text(value, args);
}

// Appends rather than replaces: entries already in list stay in front, so new text i belongs to
// value i only when counted from the list's old size.
void FillChoiceList(ChoiceMemberId member, StringList& list, const ChoiceArgs& args) {
    const ChoiceMember& row = MemberOf(member);
    OptionValueList values;
    row.values(values, args);
    // All texts are made before the list changes, and the room for them is reserved first: running out of
    // memory leaves the caller's list as it was, never with part of the entries (whose positions would then
    // no longer match the values).
    StringList texts;
    texts.reserve(values.size());
    for (const std::int32_t v : values)
        texts.push_back(row.text(v, args));
    list.reserve(list.size() + texts.size());
    list.insert(list.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
}

} // namespace catalog

namespace {
// A null list makes the generated functions do nothing.
void Fill(catalog::ChoiceMemberId member, catalog::StringList* list, const catalog::ChoiceArgs& args) {
    if (list != nullptr)
        catalog::FillChoiceList(member, *list, args);
}
} // namespace

// The second reading of the member list: each row now expands by its FORM to one of the
// MORVEK_CHOICE_MEMBER_<form> macros below.
#define MORVEK_CHOICE_MEMBER(name, form, values, text) MORVEK_CHOICE_MEMBER_##form(name)
// The trailing arguments become designated initialisers of ChoiceArgs, so they must name its
// fields in declaration order; fields left out keep their defaults.
#define MORVEK_CHOICE_MEMBER_DEFINE(name, parameters, ...)                                                   \
    void FillChoiceList_##name parameters {                                                                  \
        Fill(catalog::ChoiceMemberId::name, list, {__VA_ARGS__});                                            \
    }
#define MORVEK_CHOICE_MEMBER_Model(name)                                                                     \
    MORVEK_CHOICE_MEMBER_DEFINE(name, (catalog::StringList * list, PrinterModelT model), .model = model)
#define MORVEK_CHOICE_MEMBER_ModelFlag(name)                                                                 \
    MORVEK_CHOICE_MEMBER_DEFINE(name, (catalog::StringList * list, PrinterModelT model, int flag),           \
                                .model = model, .flag = flag)
// The bool parameter is stored in the int flag as 1 or 0.
#define MORVEK_CHOICE_MEMBER_ModelBoolFlag(name)                                                             \
    MORVEK_CHOICE_MEMBER_DEFINE(name, (catalog::StringList * list, PrinterModelT model, bool flag),          \
                                .model = model, .flag = flag ? 1 : 0)
#define MORVEK_CHOICE_MEMBER_FlagAB(name)                                                                    \
    MORVEK_CHOICE_MEMBER_DEFINE(name, (catalog::StringList * list, int flagA, int flagB), .flag = flagA,     \
                                .flagB = flagB)
#define MORVEK_CHOICE_MEMBER_Key(name)                                                                       \
    MORVEK_CHOICE_MEMBER_DEFINE(name, (catalog::StringList * list, const char* key, PrinterModelT model),    \
                                .model = model, .key = key)
#define MORVEK_CHOICE_MEMBER_ColourMode(name)                                                                \
    MORVEK_CHOICE_MEMBER_DEFINE(name, (catalog::StringList * list, int colourMode, PrinterModelT model),     \
                                .model = model, .colourMode = colourMode)
// Members of this form get no FillChoiceList_ function and are reached only through the id-based
// calls above.
#define MORVEK_CHOICE_MEMBER_LookupOnly(name)
#include "catalog/ChoiceMembers.def"
#undef MORVEK_CHOICE_MEMBER_DEFINE
