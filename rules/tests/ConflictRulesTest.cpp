// The pairwise conflict rules, the replacement values and the caption path joining.
#include "rules/ConflictRules.h"

#include "catalog/AllowedValues.h"
#include "optionmodel/OptionValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Assignments = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Builds a record by handing each key's text to SetOptionValue in list order. Tests can therefore
// give option values as the same texts the rules compare.
ddb::CPrintOption RecordByText(Assignments values) {
    ddb::CPrintOption record;
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    return record;
}

// One call of OptionConflictRules: the two keys and their texts, the other values the record must
// hold, the model type, and the result (1 for a conflict, 0 for none).
struct RuleCase {
    std::string_view first, second, firstValue, secondValue;
    Assignments record;
    PrinterModelT model;
    int expected;
};

TEST(OptionConflictRules, Table) {
    // The first rows show that rules are looked up by the first key only: OUT_BOTH 1 against
    // PG_PTYPE 3 gives 1, but the swapped pair gives 0. The bypass-tray rows depend on the model.
    // With front cover tray 20, models 1 and 9 give 1 and model 2 gives 0. With tray 5, model 3
    // gives 0. On model 5, BUILD_PBCS_TAG conflicts only when the reverse cover is the one set.
    const RuleCase cases[] = {
        // Directional: only the first key selects rules.
        {"OUT_BOTH", "PG_PTYPE", "1", "3", {}, 15, 1},
        {"PG_PTYPE", "OUT_BOTH", "3", "1", {}, 15, 0},
        {"OUT_BOTH", "PG_PTYPEB", "2", "286", {}, 15, 1},
        {"OUT_BOTH", "PG_PTYPE", "1", "10", {}, 15, 0},
        {"OUT_BOTH", "PG_PTYPE", "0", "3", {}, 15, 0},
        {"OUT_BOTH", "PG_PTYPE", "3", "3", {}, 15, 0},
        // Weight rows read the paper type from the record, not from the values passed.
        {"OUT_BOTH", "PG_MTWT", "2", "8", {{"PG_PTYPE", "0"}}, 15, 0},
        {"OUT_BOTH", "PG_MTWT", "2", "8", {{"PG_PTYPE", "270"}}, 15, 1},
        {"OUT_BOTH", "PG_MTWT", "2", "8", {{"PG_PTYPE", "43"}}, 15, 1},
        {"OUT_BOTH", "PG_MTWT", "1", "2", {{"PG_PTYPE", "34"}}, 15, 0},
        {"OUT_BOTH", "PG_MTWT", "1", "3", {{"PG_PTYPE", "34"}}, 15, 1},
        {"OUT_BOTH", "PG_MTWT", "1", "0", {{"PG_PTYPE", "30"}}, 15, 1},
        {"OUT_BOTH", "PG_MTWT", "1", "5", {{"PG_PTYPE", "12"}}, 15, 0},
        {"OUT_BOTH", "PG_MTWTB", "1", "3", {{"PG_PTYPE", "34"}}, 15, 0},
        {"OUT_BOTH", "PG_MTWTB", "1", "3", {{"PG_PTYPEB", "34"}}, 15, 1},
        {"PG_RECSPC", "PG_RANGE", "1", "0", {}, 15, 0},
        {"PG_RECSPC", "PG_RANGE", "1", "3", {}, 15, 1},
        {"PG_RECSPC", "OUT_IMSR", "2", "3", {}, 15, 0},
        {"PG_RECDV", "OUT_IMOF", "2", "1", {}, 15, 1},
        // Mixed-size positions against the mixed-size switch.
        {"OUT_STPL", "OUT_SMX", "36", "1", {}, 15, 0},
        {"OUT_STPL", "OUT_SMX", "36", "0", {}, 15, 1},
        {"OUT_STPL", "OUT_SMX", "5", "1", {}, 15, 1},
        {"OUT_STPL", "OUT_SMX", "0", "1", {}, 15, 0},
        {"OUT_STPL", "OUT_SMX", "0", "0", {}, 15, 0},
        {"OUT_STPL", "OUT_SMX", "5", "-1", {}, 15, 0},
        {"OUT_STPL", "OUT_BKLT", "18", "1", {}, 15, 0},
        {"OUT_STPL", "OUT_BKLT", "17", "2", {}, 15, 1},
        {"OUT_PNCH", "OUT_SMX", "13", "0", {}, 15, 1},
        {"OUT_FOLD", "OUT_IMFN", "11", "2", {}, 15, 1},
        {"OUT_FOLD", "OUT_SMX", "12", "1", {}, 15, 0},
        {"PG_PSIZE", "OUT_SMX", "3", "1", {}, 15, 1},
        {"PG_PSIZE", "OUT_SMX", "0", "1", {}, 15, 0},
        // "Any text but" entries are met by every other text, the unset "-1" and the empty text included.
        {"OUT_STPL", "OUT_SMX", "-1", "1", {}, 15, 1},
        {"OUT_PBSTF", "OUT_FOLD", "2", "-1", {}, 15, 1},
        {"OUT_PBSTF", "OUT_FOLD", "-1", "3", {}, 15, 1},
        {"OUT_PBSTF", "OUT_FOLD", "", "3", {}, 15, 1},
        {"OUT_PBSTF", "OUT_STPL", "2", "", {}, 15, 1},
        {"PG_PSIZE", "OUT_SMX", "-1", "1", {}, 15, 1},
        {"OUT_FOLD", "OUT_SMX", "", "1", {}, 15, 1},
        {"OUT_PBSTF", "OUT_FOLD", "0", "-1", {}, 15, 0},
        {"OUT_PBSTF", "OUT_FOLD", "2", "3", {}, 15, 1},
        {"OUT_PBSTF", "OUT_PNCH", "1", "0", {}, 15, 0},
        // Exact texts: a leading zero or blank matches nothing.
        {"OUT_BOTH", "PG_PTYPE", "01", "3", {}, 15, 0},
        {"OUT_BOTH", "PG_PTYPE", " 1", "3", {}, 15, 0},
        {"OUT_BOTH", "PG_PTYPE", "1", "03", {}, 15, 0},
        // Bypass tray and unprinted covers, by model type.
        {"PG_PTRAY",
         "BUILD_PFCS_TAG",
         "5",
         "0",
         {{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "20"}},
         1,
         1},
        {"PG_PTRAY",
         "BUILD_PFCS_TAG",
         "5",
         "0",
         {{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "20"}},
         9,
         1},
        {"PG_PTRAY",
         "BUILD_PFCS_TAG",
         "5",
         "0",
         {{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "20"}},
         2,
         0},
        {"PG_PTRAY",
         "BUILD_PFCS_TAG",
         "5",
         "0",
         {{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "5"}},
         3,
         0},
        {"PG_PTRAY",
         "BUILD_PBCS_TAG",
         "5",
         "0",
         {{"BUILD_COVER_REVERSE", "1"}, {"BUILD_COVER_TRAY_R", "20"}},
         5,
         1},
        {"PG_PTRAY",
         "BUILD_PBCS_TAG",
         "5",
         "0",
         {{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "20"}},
         5,
         0},
        {"BUILD_COVER_FRONT", "OUT_SMX", "1", "1", {}, 15, 1},
        {"BUILD_EXPG", "RPT_RPTP", "1", "1", {}, 15, 1},
        {"CL_SPOTM", "CL_SCNU", "0", "0", {}, 15, 1},
        {"OT_2CPSM", "OUT_UCT", "1", "1", {}, 15, 1},
        {"BUILD_NEW_SHEET", "OUT_BKLP", "1", "1", {}, 15, 1},
        // Keys no rule names.
        {"PG_NUMBR", "OUT_SMX", "1", "1", {}, 15, 0},
        {"", "", "", "", {}, 15, 0},
        {"out_both", "PG_PTYPE", "1", "3", {}, 15, 0},
        {"OUT_BOTH", "", "1", "3", {}, 15, 0},
    };
    // Each case builds a fresh record, so values set by one row never reach the next.
    for (const RuleCase& c : cases) {
        const ddb::CPrintOption record = RecordByText(c.record);
        // The texts are passed apart from the record, yet the weight rows show the paper type is
        // read from the record. For example, PG_MTWT 8 conflicts with PG_PTYPE 270 stored there
        // but not with 0.
        EXPECT_EQ(OptionConflictRules(&record, c.first, c.second, c.firstValue, c.secondValue, c.model),
                  c.expected)
            << c.first << "=" << c.firstValue << " / " << c.second << "=" << c.secondValue << " model "
            << c.model;
    }
}

TEST(ConflictReplacementValue, MixedSizeSwitchTakesItsOtherState) {
    ddb::CPrintOption record;
    // A record whose OUT_SMX was never set gives "0", the same as the stored -1 checked last in
    // the loop.
    EXPECT_EQ(GetConflictReplacementValue(&record, nullptr, "OUT_SMX", 15), "0"); // unset
    // Traced pairs: stored 0 gives "1", 1 gives "0", and 2 gives "3". The field number 3 only
    // marks the unset case.
    for (const auto& [field, expected] : {std::pair{0, "1"}, {1, "0"}, {2, "3"}, {3, "0"}}) {
        // Field 3 is stored as -1, so the last pair checks the unset value.
        record.m_Record.SetSmxField(ddb::SmxFieldT::OUT_SMX, field == 3 ? -1 : field);
        EXPECT_EQ(GetConflictReplacementValue(&record, nullptr, "OUT_SMX", 15), expected) << field;
    }
}

TEST(ConflictReplacementValue, PaperWeightIsTheDefaultOfThePaperType) {
    // Front paper type 270 and back type 30. PG_MTWT is replaced from the first and PG_MTWTB from
    // the second.
    ddb::CPrintOption record = RecordByText({{"PG_PTYPE", "270"}, {"PG_PTYPEB", "30"}});
    // Model types without weight choices give unset.
    EXPECT_EQ(GetConflictReplacementValue(&record, nullptr, "PG_MTWT", 15), "-1");
    // Models 15 and 2 give the unset "-1" whatever the paper type.
    EXPECT_EQ(GetConflictReplacementValue(&record, nullptr, "PG_MTWT", 2), "-1");
    // For each of these models, the replacement must be one of the weights
    // GetAllowedValues_PG_MTWT lists for that paper type.
    for (PrinterModelT model : {13, 14, 16, 20}) {
        OptionValueList front, back;
        GetAllowedValues_PG_MTWT(front, model, 270, nullptr);
        GetAllowedValues_PG_MTWT(back, model, 30, nullptr);
        const std::string weight = GetConflictReplacementValue(&record, nullptr, "PG_MTWT", model);
        const std::string weightB = GetConflictReplacementValue(&record, nullptr, "PG_MTWTB", model);
        // A replacement of "-1" parses, but fails here unless -1 is itself in the allowed list.
        EXPECT_NE(std::find(front.begin(), front.end(), std::stoi(weight)), front.end()) << model;
        EXPECT_NE(std::find(back.begin(), back.end(), std::stoi(weightB)), back.end()) << model;
        // Only the front weight is compared with GetDefaultPaperWeight; the back weight is checked
        // for membership alone.
        EXPECT_EQ(weight, std::to_string(GetDefaultPaperWeight(270, model)));
    }
    // A paper type without weights has no default weight even on a model type with weights.
    EXPECT_EQ(GetDefaultPaperWeight(3, 13), -1);
}

TEST(ConflictReplacementValue, OtherKeysTakeTheDefaultsValue) {
    const ddb::CPrintOption record = RecordByText({{"PG_PTYPE", "3"}, {"OUT_BOTH", "1"}});
    const ddb::CPrintOption defaults = RecordByText({{"PG_PTYPE", "10"}, {"OUT_BOTH", "0"}});
    // PG_PTYPE 3 in the record is replaced by 10 taken from the defaults record.
    EXPECT_EQ(GetConflictReplacementValue(&record, &defaults, "PG_PTYPE", 15), "10");
    EXPECT_EQ(GetConflictReplacementValue(&record, &defaults, "OUT_BOTH", 15), "0");
    // OUT_STPL is set in neither record, so the unset "-1" comes back.
    EXPECT_EQ(GetConflictReplacementValue(&record, &defaults, "OUT_STPL", 15), "-1");
    // Without a defaults record the result is the empty text, not "-1".
    EXPECT_EQ(GetConflictReplacementValue(&record, nullptr, "PG_PTYPE", 15), "");
}

// Trace of the first case: splitting "::A::::B::" leaves A and B among empty parts. Empty parts
// are dropped and each kept part is followed by "-", giving "A-B-". Text of separators only gives
// "". The last case shows that a single ':' also splits.
TEST(JoinCaptionPath, PartsEachFollowedByTheJoiner) {
    const std::pair<std::string, std::string> cases[] = {
        {"::A::::B::", "A-B-"}, {"A::B", "A-B-"}, {"A", "A-"}, {"", ""}, {"::::", ""}, {":A:B:", "A-B-"},
    };
    // text is a copy, because JoinCaptionPath rewrites its argument in place.
    for (auto [text, expected] : cases) {
        // Kept for the failure message, since text no longer holds the input after the call.
        const std::string original = text;
        JoinCaptionPath(text, "::", "-");
        EXPECT_EQ(text, expected) << original;
    }
}

// Bytes 95 5C 5C 41: the first 5C belongs to the two-byte character and only the second acts as
// separator, giving 95 5C, "-", A, "-".
TEST(JoinCaptionPath, NeverSplitsADoubleByteCharacter) {
    // 0x95 0x5C is one character whose trail byte is a backslash; as a separator it must not split it.
    std::string text = "\x95\x5c\x5c"
                       "A";
    // The literal above is split in two because "\x5cA" would be read as one hex escape.
    JoinCaptionPath(text, "\\", "-");
    EXPECT_EQ(text, "\x95\x5c-A-");
}

} // namespace
