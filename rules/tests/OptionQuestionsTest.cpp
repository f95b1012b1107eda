// The option questions: which questions a change raises on which record, in which order, with which inserts,
// and what agreeing to all of them changes.
#include "rules/OptionQuestions.h"

#include "optionmodel/OptionValues.h"
#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::pair<const char*, const char*>>;

ddb::CPrintOption RecordWith(const Values& values) {
    ddb::CPrintOption record;
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    return record;
}

int ValueOf(const ddb::CPrintOption& record, const char* key) {
    return std::stoi(GetOptionValue(&record, key));
}

TEST(OptionQuestionsTest, QuestionsOfOneChange) {
    struct Case {
        const char* name;
        Values record;
        const char* key;
        int value;
        std::vector<unsigned> messages;
        Values after; // the record once every question was agreed to
    };
    const Case cases[] = {
        // One question each: the RIP kind gives way.
        {"ColourModeFourWithApPE",
         {{"BS_RIPMODE", "1"}},
         "CL_CMODE",
         4,
         {IDS_APPE_VS_COLOUR_MODE},
         {{"BS_RIPMODE", "0"}}},
        {"ColourModeFourWithCpsi", {{"BS_RIPMODE", "0"}}, "CL_CMODE", 4, {}, {{"BS_RIPMODE", "0"}}},
        {"OtherColourModeWithApPE", {{"BS_RIPMODE", "1"}}, "CL_CMODE", 3, {}, {{"BS_RIPMODE", "1"}}},
        {"PrinterModeFour",
         {{"BS_RIPMODE", "1"}},
         "CL_PMODE",
         4,
         {IDS_APPE_VS_PRINTER_MODE},
         {{"BS_RIPMODE", "0"}}},
        {"PrinterModeFive",
         {{"BS_RIPMODE", "1"}},
         "CL_PMODE",
         5,
         {IDS_APPE_VS_PRINTER_MODE},
         {{"BS_RIPMODE", "0"}}},
        {"PrinterModeThree", {{"BS_RIPMODE", "1"}}, "CL_PMODE", 3, {}, {{"BS_RIPMODE", "1"}}},
        {"RgbTwo", {{"BS_RIPMODE", "1"}}, "CL_RGBMD", 2, {IDS_APPE_VS_RGB}, {{"BS_RIPMODE", "0"}}},
        {"NoisePhotosOnly", {{"BS_RIPMODE", "1"}}, "OUT_INR", 2, {IDS_NOISE_VS_APPE}, {{"BS_RIPMODE", "0"}}},
        {"NoiseWithUnsetRip", {}, "OUT_INR", 2, {}, {}},
        // Form registration and authentication exclude each other; an unset authentication counts as on.
        {"FormWithAuthentication",
         {{"OT_USEICC", "1"}},
         "SP_VARIA",
         2,
         {IDS_FORM_VS_AUTHENTICATION},
         {{"OT_USEICC", "0"}}},
        {"FormWithUnsetAuthentication",
         {},
         "SP_VARIA",
         2,
         {IDS_FORM_VS_AUTHENTICATION},
         {{"OT_USEICC", "0"}}},
        {"FormWithoutAuthentication", {{"OT_USEICC", "0"}}, "SP_VARIA", 2, {}, {{"OT_USEICC", "0"}}},
        {"AuthenticationWithForm",
         {{"SP_VARIA", "2"}},
         "OT_USEICC",
         1,
         {IDS_AUTHENTICATION_VS_FORM},
         {{"SP_VARIA", "0"}}},
        {"AuthenticationOff", {{"SP_VARIA", "2"}}, "OT_USEICC", 0, {}, {{"SP_VARIA", "2"}}},
        // Choosing APPE: colour and printer mode in one question when both stand against it.
        {"ApPEBothAtOnce",
         {{"CL_CMODE", "4"}, {"CL_PMODE", "5"}},
         "BS_RIPMODE",
         1,
         {IDS_APPE_COLOUR_AND_PRINTER},
         {{"CL_CMODE", "1"}, {"CL_PMODE", "3"}}},
        {"ApPEColourOnly",
         {{"CL_CMODE", "4"}, {"CL_PMODE", "3"}},
         "BS_RIPMODE",
         1,
         {IDS_APPE_COLOUR_TO_FULL2},
         {{"CL_CMODE", "3"}}},
        {"ApPEPrinterFour",
         {{"CL_CMODE", "1"}, {"CL_PMODE", "4"}},
         "BS_RIPMODE",
         1,
         {IDS_APPE_PRINTER_TO_STANDARD},
         {{"CL_PMODE", "3"}}},
        {"ApPEPrinterFive",
         {{"CL_CMODE", "0"}, {"CL_PMODE", "5"}},
         "BS_RIPMODE",
         1,
         {IDS_APPE_PRINTER_TO_STANDARD},
         {{"CL_PMODE", "3"}}},
        {"ApPECompatible", {{"CL_CMODE", "1"}, {"CL_PMODE", "3"}}, "BS_RIPMODE", 1, {}, {{"CL_CMODE", "1"}}},
        {"ApPEEverything",
         {{"CL_CMODE", "4"}, {"CL_PMODE", "3"}, {"CL_RGBMD", "2"}, {"OUT_INR", "2"}},
         "BS_RIPMODE",
         1,
         {IDS_APPE_COLOUR_TO_FULL2, IDS_APPE_RGB_TO_SRGB, IDS_APPE_NOISE_TO_OFF},
         {{"CL_CMODE", "3"}, {"CL_RGBMD", "1"}, {"OUT_INR", "0"}}},
        // An unset colour mode is not one that stands with APPE.
        {"ApPEUnsetColourMode",
         {{"CL_PMODE", "3"}},
         "BS_RIPMODE",
         1,
         {IDS_APPE_COLOUR_TO_FULL2},
         {{"CL_CMODE", "3"}}},
        {"CpsiAsksNothing", {{"CL_CMODE", "4"}, {"CL_PMODE", "5"}}, "BS_RIPMODE", 0, {}, {{"CL_CMODE", "4"}}},
    };
    for (const Case& c : cases) {
        const ddb::CPrintOption record = RecordWith(c.record);
        const std::vector<rules::OptionQuestion> questions =
            rules::OptionQuestionsFor(c.key, c.value, record);
        std::vector<unsigned> messages;
        for (const rules::OptionQuestion& question : questions)
            messages.push_back(question.messageId);
        EXPECT_EQ(messages, c.messages) << c.name;
        ddb::CPrintOption after = record;
        rules::ApplyOptionQuestions(after, questions);
        for (const auto& [key, value] : c.after)
            EXPECT_EQ(ValueOf(after, key), std::stoi(value)) << c.name << " " << key;
        EXPECT_EQ(ValueOf(after, c.key), ValueOf(record, c.key))
            << c.name << ": the change itself is the caller's";
    }
}

// The inserts show the values the record holds with the change made and before any question changed it: the
// colour mode of the combined question is the one the user had, not the one the question proposes.
TEST(OptionQuestionsTest, InsertsShowTheValuesBeforeTheQuestions) {
    const ddb::CPrintOption record = RecordWith({{"CL_CMODE", "4"}, {"CL_PMODE", "5"}});
    const auto both = rules::OptionQuestionsFor("BS_RIPMODE", 1, record);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].inserts[0], "CL_CMODE");
    EXPECT_EQ(both[0].insertValues[0], 4);
    EXPECT_EQ(both[0].inserts[1], "CL_PMODE");
    EXPECT_EQ(both[0].insertValues[1], 5);

    const auto colour =
        rules::OptionQuestionsFor("CL_CMODE", 4, RecordWith({{"CL_CMODE", "1"}, {"BS_RIPMODE", "1"}}));
    ASSERT_EQ(colour.size(), 1u);
    EXPECT_EQ(colour[0].insertValues[0], 4) << "the colour mode being chosen";
}

} // namespace
