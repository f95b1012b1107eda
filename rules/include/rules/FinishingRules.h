#pragma once
// Compatibility of the finishing options of the output page: staple (OUT_STPL), punch (OUT_PNCH), fold
// (OUT_FOLD) and perfect binding (OUT_PBSTF). Not every combination can be produced by the finisher; these
// rules say which can, and the resolver turns a forbidden combination into the one the user is offered.
//
// Values are option values (not list positions). Value 0 of every option means "none" and is compatible with
// everything. A negative value (a position the page's list could not show, or the empty fold list of a
// model without a folder) counts as none as well: no table is consulted for it.
// Punch values 9 to 12 (left, right, top, bottom punched in portrait) follow the rules of 1 to 4.
#include <array>
#include <functional>
#include <string>

namespace rules {

// The four finishing options, in the order the resolver inspects them.
enum class FinishingOptionT { Staple, Punch, Fold, PerfectBinding };

struct FinishingValues {
    int staple = 0;
    int punch = 0;
    int fold = 0;
    int perfectBinding = 0; // the perfect-binding setting number of the printer profile; 0 none

    int& operator[](FinishingOptionT option);
    int operator[](FinishingOptionT option) const;
    friend bool operator==(const FinishingValues&, const FinishingValues&) = default;
};

// The pair checks; true when the two values may be combined.
bool IsStapleFoldAllowed(int staple, int fold);
bool IsStaplePunchAllowed(int staple, int punch);
bool IsPunchFoldAllowed(int punch, int fold);
// False when a perfect-binding setting is chosen together with a staple, punch or fold.
bool IsPerfectBindingAllowed(const FinishingValues& values);
// All four checks at once: false when the combination is in conflict.
bool AreFinishingValuesCompatible(const FinishingValues& values);

// One option and its value as a conflict message names it.
struct FinishingMention {
    FinishingOptionT option = FinishingOptionT::Staple;
    int value = 0;
};

// The outcome of resolving a change of one finishing option.
//   conflict   false: the combination stands as it is; the other members are meaningless.
//   values     the combination after the resets (the changed option always keeps its value).
//   a, b       the last pair found in conflict, with the values they had when it was found;
//   c          the option the message proposes to reset, with its value then;
//   lastReset  the option reset last: its "none" text is the message's new value.
struct FinishingResolution {
    bool conflict = false;
    FinishingValues values;
    FinishingMention a, b, c;
    FinishingOptionT lastReset = FinishingOptionT::Staple;
};

// Resets the options that collide with the changed one: punch against fold, then staple against fold, then
// staple against punch, each on the values the step before left; then perfect binding against the other
// three.
FinishingResolution ResolveFinishingConflicts(const FinishingValues& current, FinishingOptionT changed);

// The string ids of the option labels of the conflict message ("ホチキス", "パンチ", "紙折り", "くるみ製本").
unsigned FinishingLabelId(FinishingOptionT option);

// The seven inserts of the finishing conflict message: label A, value A, label B, value B, label C, value C
// and the new value. valueText gives the display text of an option's value (value 0 included).
using FinishingValueTextFn = std::function<std::string(FinishingOptionT option, int value)>;
std::array<std::string, 7> FinishingConflictInserts(const FinishingResolution& resolution,
                                                    const FinishingValueTextFn& valueText);
// The conflict message with its inserts filled in (the message text from the current resource module).
std::string FormatFinishingConflictMessage(const FinishingResolution& resolution,
                                           const FinishingValueTextFn& valueText);

} // namespace rules
