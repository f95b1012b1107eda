/*
 * Tests IsOptionValueAllowed, which checks a record's value for one of five keys against the model
 * type and a colour mode argument, and the HasPaper* predicates, which say for a paper type and
 * model type whether weight, colour, pre-printed and punched choices apply. Every check here
 * expects 1 or 0. A key the function does not judge, a null option or a null or empty key counts
 * as allowed.
 */
#include "catalog/PaperAttributes.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionValueAllowed, OnlyFiveKeysAreJudged) {
    ddb::CPrintOption option;
    option.m_Record.CL_PMODE = 2; // not offered on type 15
    // Missing input and keys that do not match exactly give 1, even when the value itself would be
    // refused.
    EXPECT_EQ(IsOptionValueAllowed(nullptr, "CL_PMODE", 15, 1), 1);
    EXPECT_EQ(IsOptionValueAllowed(&option, "", 15, 1), 1);
    EXPECT_EQ(IsOptionValueAllowed(&option, nullptr, 15, 1), 1);
    EXPECT_EQ(IsOptionValueAllowed(&option, "cl_pmode", 15, 1), 1);
    // The same value is refused on type 15 and allowed on type 2.
    EXPECT_EQ(IsOptionValueAllowed(&option, "CL_PMODE", 15, 1), 0);
    EXPECT_EQ(IsOptionValueAllowed(&option, "CL_PMODE", 2, 1), 1);
    option.m_Record.OUT_TRAY = 99;
    // OUT_TRAY is not one of the five keys, so even 99 passes.
    EXPECT_EQ(IsOptionValueAllowed(&option, "OUT_TRAY", 15, 1), 1);
}

TEST(OptionValueAllowed, UnsetValuesAreInNoList) {
    ddb::CPrintOption option;
    for (const char* key : {"CL_PMODE", "CL_RGBMD", "CL_SIMLT", "PG_PTYPE", "OT_IMGS"}) {
        // All five fields are reset for each key, so -1 is refused for every judged key on all 22
        // model types, 0 to 21.
        option.m_Record.CL_PMODE = option.m_Record.CL_RGBMD = option.m_Record.CL_SIMLT = -1;
        option.m_Record.PG_PTYPE = option.m_Record.OT_IMGS = -1;
        for (PrinterModelT model = 0; model <= 21; ++model)
            EXPECT_EQ(IsOptionValueAllowed(&option, key, model, 1), 0) << key << " " << model;
    }
}

TEST(OptionValueAllowed, ScreensDependOnTheColourMode) {
    ddb::CPrintOption option;
    option.m_Record.OT_IMGS = 5;
    // On type 12 the colour mode argument decides. Screen 5 passes with mode 1 but not with mode
    // 3. Screen 0 fails with mode 0 and passes with -1.
    EXPECT_EQ(IsOptionValueAllowed(&option, "OT_IMGS", 12, 1), 1);
    EXPECT_EQ(IsOptionValueAllowed(&option, "OT_IMGS", 12, 3), 0);
    option.m_Record.OT_IMGS = 0;
    EXPECT_EQ(IsOptionValueAllowed(&option, "OT_IMGS", 12, 0), 0);
    EXPECT_EQ(IsOptionValueAllowed(&option, "OT_IMGS", 12, -1), 1);
    option.m_Record.PG_PTYPE = 290;
    EXPECT_EQ(IsOptionValueAllowed(&option, "PG_PTYPE", 15, 1), 1);
    // The same simulation value passes on type 16 and fails on type 15.
    option.m_Record.CL_SIMLT = 179;
    EXPECT_EQ(IsOptionValueAllowed(&option, "CL_SIMLT", 16, 1), 1);
    EXPECT_EQ(IsOptionValueAllowed(&option, "CL_SIMLT", 15, 1), 0);
    option.m_Record.CL_RGBMD = 110;
    EXPECT_EQ(IsOptionValueAllowed(&option, "CL_RGBMD", 3, 1), 1);
}

TEST(PaperAttributes, Weights) {
    // On type 15, paper types 286 and 3 have no weight choices, while 287 and -1 do.
    EXPECT_EQ(HasPaperWeightChoices(286, 15), 0);
    EXPECT_EQ(HasPaperWeightChoices(3, 15), 0);
    EXPECT_EQ(HasPaperWeightChoices(287, 15), 1);
    EXPECT_EQ(HasPaperWeightChoices(-1, 15), 1);
    // Types 17 and 20 give no weight choices for any of these paper types.
    for (int paperType : {-1, 0, 30, 270, 310})
        for (PrinterModelT model : {17, 20})
            EXPECT_EQ(HasPaperWeightChoices(paperType, model), 0) << paperType;
    // Types 13 and 19 have weight choices for some paper types, but type 13 has none for type 0.
    EXPECT_EQ(HasPaperWeightChoices(30, 13), 1);
    EXPECT_EQ(HasPaperWeightChoices(0, 13), 0);
    EXPECT_EQ(HasPaperWeightChoices(272, 19), 1);
    // Types 1 to 12 never give weight choices here, not even for -1.
    for (PrinterModelT model = 1; model <= 12; ++model)
        for (int paperType : {-1, 30, 43, 270})
            EXPECT_EQ(HasPaperWeightChoices(paperType, model), 0) << model;
}

TEST(PaperAttributes, ColoursPrePrintedAndPunched) {
    EXPECT_EQ(HasPaperColorChoices(3, 15), 1);
    EXPECT_EQ(HasPaperColorChoices(0, 12), 0);
    // Types 13 to 20 give colour choices even for a paper type of -5.
    for (PrinterModelT model = 13; model <= 20; ++model)
        EXPECT_EQ(HasPaperColorChoices(-5, model), 1);
    // On type 15, paper types 287 to 289 are pre-printed but not punched, and 3, 4, 5 and 286 are
    // neither.
    for (int paperType : {287, 288, 289}) {
        EXPECT_EQ(HasPunchedPaperAttribute(paperType, 15), 0);
        EXPECT_EQ(HasPreprintedPaperAttribute(paperType, 15), 1);
    }
    for (int paperType : {3, 4, 5, 286}) {
        EXPECT_EQ(HasPunchedPaperAttribute(paperType, 15), 0);
        EXPECT_EQ(HasPreprintedPaperAttribute(paperType, 15), 0);
    }
    // Paper type 280, and -1, are punched on type 15.
    EXPECT_EQ(HasPunchedPaperAttribute(280, 15), 1);
    EXPECT_EQ(HasPunchedPaperAttribute(-1, 15), 1);
    // On these model types paper 280 is neither punched nor pre-printed.
    for (PrinterModelT model : {0, 13, 14, 16, 21}) {
        EXPECT_EQ(HasPunchedPaperAttribute(280, model), 0);
        EXPECT_EQ(HasPreprintedPaperAttribute(280, model), 0);
    }
}

} // namespace
