/*
 * Checks SetDefaultSettings against a table of per-model values, the fallback of unknown types to
 * type 3, fixed field values, which text fields it empties, and exactly which record bytes it
 * leaves alone. Each test builds a fresh CPrintOption and sets the code-page flag before the call,
 * because several defaults depend on it. The byte-level tests read the record through Bytes(),
 * with memcmp or a marker count, so padding and reserved words are checked too.
 */
#include "optionmodel/Defaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The flag must be set before SetDefaultSettings runs: model 1 gets CL_GAMMA 3 and CL_SIMLT 141
// without code page 932, but 2 and 11 with it.
std::unique_ptr<ddb::CPrintOption> DefaultsOf(PrinterModelT model, bool codePage932) {
    auto option = std::make_unique<ddb::CPrintOption>();
    option->m_CodePage932 = codePage932 ? 1 : 0;
    SetDefaultSettings(*option, model);
    return option;
}

// Values by model type, written from the defaults table (a / b cells: code page other than 932 / 932).
struct ModelCase {
    PrinterModelT model;
    bool codePage932;
    std::int32_t PG_FITTN, PG_PTYPE, PG_PTYPEB, PG_ATSB, CL_PMODE, CL_GAMMA, CL_RCO2, CL_SIMLT, OUT_TRAY,
        OUT_BKLB, OUT_BKLF, SP_TFDPI, PR_PDFP, OT_ITYPE, GR_DEPTH;
};
// Model 9 and model 1 share their code-page-932 row, and model 18 has the same values with either
// code page.
constexpr ModelCase kModelCases[] = {
    // model cp932 FITTN PTYPE PTYPEB ATSB PMODE GAMMA RCO2 SIMLT TRAY BKLB BKLF TFDPI PDFP ITYPE DEPTH
    {1, false, 0, 0, 0, 1, 0, 3, 1, 141, 0, 2, 1, 600, 1, 0, 600},
    {1, true, 0, 0, 0, 1, 0, 2, 1, 11, 0, 1, 1, 600, 1, 0, 600},
    {9, true, 0, 0, 0, 1, 0, 2, 1, 11, 0, 1, 1, 600, 1, 0, 600},
    {2, false, 2, 0, 0, 1, 1, 3, 1, 20, 0, 2, 1, 360, 1, 0, 720},
    {3, true, 0, 0, 0, 1, 0, 2, 1, 0, 0, 1, 1, 600, 1, 0, 600},
    {4, true, 0, 0, 0, 1, 0, 2, 1, 9, 0, 1, 0, 600, 1, 0, 600},
    {6, false, 0, 0, 0, 1, 3, 3, 1, 12, 2, 2, 0, 600, 1, 0, 600},
    {7, false, 0, 0, 0, 1, 0, 3, 1, 12, 2, 2, 0, 600, 1, 9, 600},
    {12, true, 0, 251, 251, 1, 3, 2, 1, 11, 5, 1, 0, 600, 1, 0, 600},
    {14, false, 0, 270, 270, 1, 3, 3, 1, 4, 2, 2, 0, 600, 1, 0, 600},
    {15, false, 0, 280, 0, 1, 3, 3, 1, 4, 2, 2, 1, 600, 1, 0, 600},
    {15, true, 0, 280, 0, 1, 3, 2, 1, 180, 2, 2, 1, 600, 1, 0, 600},
    {16, false, 0, 270, 270, 1, 3, 2, 0, 174, 2, 2, 1, 600, 1, 0, 600},
    {17, true, 0, 331, 331, 0, 3, 2, 1, 162, 2, 2, 1, 600, -1, 0, 600},
    {18, false, 0, 270, 270, 1, 3, 2, 0, 162, 2, 2, 0, 600, 1, 0, 600},
    {18, true, 0, 270, 270, 1, 3, 2, 0, 162, 2, 2, 0, 600, 1, 0, 600},
};

TEST(Defaults, ValuesThatDependOnTheModelType) {
    for (const ModelCase& c : kModelCases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " cp932 " << c.codePage932);
        const auto option = DefaultsOf(c.model, c.codePage932);
        const ddb::PrintOptionRecord& r = option->m_Record;
        EXPECT_EQ(r.PG_FITTN, c.PG_FITTN);
        EXPECT_EQ(r.PG_PTYPE, c.PG_PTYPE);
        EXPECT_EQ(r.PG_PTYPEB, c.PG_PTYPEB);
        EXPECT_EQ(r.PG_ATSB, c.PG_ATSB);
        // CL_CMODE is not in the table: it is 2 for model 2 and 1 for every other row.
        EXPECT_EQ(r.CL_CMODE, c.model == 2 ? 2 : 1);
        EXPECT_EQ(r.CL_PMODE, c.CL_PMODE);
        EXPECT_EQ(r.CL_GAMMA, c.CL_GAMMA);
        EXPECT_EQ(r.CL_RCO2, c.CL_RCO2);
        EXPECT_EQ(r.CL_SIMLT, c.CL_SIMLT);
        EXPECT_EQ(r.OUT_TRAY, c.OUT_TRAY);
        EXPECT_EQ(r.OUT_BKLB, c.OUT_BKLB);
        EXPECT_EQ(r.OUT_BKLF, c.OUT_BKLF);
        EXPECT_EQ(r.SP_TFDPI, c.SP_TFDPI);
        EXPECT_EQ(r.PR_PDFP, c.PR_PDFP);
        EXPECT_EQ(r.OT_ITYPE, c.OT_ITYPE);
        EXPECT_EQ(r.GR_DEPTH, c.GR_DEPTH);
        // The reserved word stores the model type that was passed in.
        EXPECT_EQ(r.m_Reserved16324, c.model);
    }
}

// After the stored type is reset to 3, an out-of-table type must give a record identical byte for
// byte to type 3's, under both code pages. So the stored type is the only difference.
TEST(Defaults, TypesOutsideTheTableTakeTheValuesOfType3) {
    for (const bool codePage932 : {false, true}) {
        const auto type3 = DefaultsOf(3, codePage932);
        for (const PrinterModelT model : {0, 19, 20, -1, 1000}) {
            SCOPED_TRACE(model);
            auto option = DefaultsOf(model, codePage932);
            EXPECT_EQ(option->m_Record.m_Reserved16324, model);
            option->m_Record.m_Reserved16324 = 3;
            EXPECT_EQ(std::memcmp(option->m_Record.Bytes(), type3->m_Record.Bytes(),
                                  sizeof(ddb::PrintOptionRecord)),
                      0);
        }
    }
    // These match the type-3 row for code page 932, where CL_SIMLT and PG_PTYPE are both 0.
    const auto type19 = DefaultsOf(19, true);
    EXPECT_EQ(type19->m_Record.CL_SIMLT, 0);
    EXPECT_EQ(type19->m_Record.PG_PTYPE, 0);
}

TEST(Defaults, FixedValuesAndPairs) {
    const auto option = DefaultsOf(15, true);
    const ddb::PrintOptionRecord& r = option->m_Record;
    EXPECT_EQ(r.PG_NUMBR, 1);
    EXPECT_EQ(r.PG_RANGE, 0);
    EXPECT_EQ(r.PG_PPSIZE, 2);
    EXPECT_EQ(r.PG_PPSIZEX, 29700u);
    EXPECT_EQ(r.PG_PPSIZEY, 21000u);
    EXPECT_EQ(r.PG_CSIZX, 29700u);
    EXPECT_EQ(r.PG_CSIZY, 21000u);
    EXPECT_EQ(r.OUT_BKLX, 29700u);
    EXPECT_EQ(r.OUT_BKLY, 42000u);
    EXPECT_EQ(r.RPT_OPSX, 29700u);
    EXPECT_EQ(r.OUT_IMPSIZEY, 42000u);
    EXPECT_EQ(r.GR_SIZEX, 2970);
    EXPECT_EQ(r.GR_SIZEY, 2100);
    EXPECT_EQ(r.PG_MAGNI, 100);
    EXPECT_EQ(r.OUT_BKLN, 16);
    EXPECT_EQ(r.OUT_IDXTRY, 5);
    EXPECT_EQ(r.OT_BRIGT, 5);
    EXPECT_EQ(r.OUT_CPPL, 4);
    EXPECT_EQ(r.OBT_DGAINLV, 3);
    EXPECT_EQ(r.PG_MTWTV, 90);
    EXPECT_EQ(r.OT_HRLNW, 90);
    EXPECT_EQ(r.OT_QRTHRES, 128);
    EXPECT_EQ(r.OT_IMGC, 201);
    EXPECT_EQ(r.OT_INKTA, 300);
    EXPECT_EQ(r.OUT_TRMF, 20200);
    EXPECT_EQ(r.OUT_BTRMF, 20200);
    EXPECT_EQ(r.BUILD_COVER_TRAY_F, 20);
    EXPECT_EQ(r.BUILD_COVER_TRAY_R, 20);
    EXPECT_EQ(r.NR_CFCONT, 2);
    EXPECT_EQ(r.NR_CFKJP, 1);
    // Set to 0 by the defaults although their unset value is -1 or INT_MIN.
    EXPECT_EQ(r.SP_SPTIF, 0);
    EXPECT_EQ(r.SP_SAVEFT, 0);
    EXPECT_EQ(r.CL_ADUSR, 0);
    EXPECT_EQ(r.OT_MNJE, 0);
    EXPECT_EQ(r.OUT_PPSW, 0);
    EXPECT_EQ(r.BS_RIPMODE, 0);
    EXPECT_EQ(r.OUT_A4A3SMX, 0);
    EXPECT_EQ(r.m_Reserved1936, 0);
    EXPECT_EQ(r.m_Reserved3060, 0);
    EXPECT_EQ(r.BUILD_COVER_FRONT, 0);
    // The packed word: OUT_SMX 0, OUT_SMXFSZ 2, OUT_SMXFOR 1, OUT_SMXMOR 1, OUT_SMXROT 0.
    EXPECT_EQ(r.m_SmxWord, 133128u);
    EXPECT_EQ(r.Get_OUT_SMX(), 0);
    EXPECT_EQ(r.Get_OUT_SMXFSZ(), 2);
    EXPECT_EQ(r.Get_OUT_SMXFOR(), 1);
    EXPECT_EQ(r.Get_OUT_SMXMOR(), 1);
    EXPECT_EQ(r.Get_OUT_SMXROT(), 0);
    // Every paper-stock group, the first (unaligned) one included.
    EXPECT_EQ(r.ST_.PPSIZE, 3);
    EXPECT_EQ(r.ST_.PPSIZEX, 21000u);
    EXPECT_EQ(r.ST_.PPSIZEY, 29700u);
    EXPECT_EQ(r.ST_.PPCLR, 1);
    EXPECT_EQ(r.ST_.PPTYP, 1);
    EXPECT_EQ(r.ST_.WIGHT, 90);
    EXPECT_EQ(r.ST_.TRAY, 0);
    EXPECT_EQ(r.ST_IOS.PPSIZEX, 21000u);
    EXPECT_EQ(r.ST_IOS.WIGHT, 90);
    EXPECT_EQ(r.ST_IOS.CTTYP, 0);
    EXPECT_EQ(r.ST_BLOS.COAT, 0);
}

// Every text is filled first and one changed flag is cleared. The defaults may then empty and mark
// texts, but must leave the others, and their flags, untouched.
TEST(Defaults, TextsAreEmptiedAndMarkedExceptTheOnesLeftAlone) {
    ddb::CPrintOption option;
    for (std::size_t i = 0; i < ddb::TextFieldCount; ++i)
        option.m_Record.SetText(static_cast<ddb::TextFieldT>(i), "text");
    option.m_Record.m_Changed[ddb::TextIndex(ddb::TextFieldT::ST_BLOSCPPTYP)] = 0;
    SetDefaultSettings(option, 15);
    const ddb::PrintOptionRecord& r = option.m_Record;
    int emptied = 0;
    for (std::size_t i = 0; i < ddb::TextFieldCount; ++i) {
        const auto field = static_cast<ddb::TextFieldT>(i);
        if (r.GetText(field).empty()) {
            ++emptied;
            EXPECT_TRUE(r.IsTextChanged(field)) << i;
        } else {
            EXPECT_EQ(r.GetText(field), "text") << i;
        }
    }
    // The 45 emptied texts each end up marked changed. ST_BLOSCPPTYP keeps both its text and its
    // cleared flag, so the defaults do not mark a text they leave alone.
    EXPECT_EQ(emptied, 45);
    EXPECT_EQ(r.GetText(ddb::TextFieldT::PG_RTEXT), "");
    EXPECT_EQ(r.GetText(ddb::TextFieldT::USR_COMT), "text");
    EXPECT_EQ(r.GetText(ddb::TextFieldT::ST_PPCCLR), "text");
    EXPECT_EQ(r.GetText(ddb::TextFieldT::ST_IOSCPPTYP), "text");
    EXPECT_FALSE(r.IsTextChanged(ddb::TextFieldT::ST_BLOSCPPTYP));
    EXPECT_EQ(r.GetText(ddb::TextFieldT::ST_NAME), "");
}

// Every byte the defaults leave alone keeps a marker; every other byte is written. No default value holds
// the marker byte, so counting markers finds a field that was forgotten or written by mistake.
TEST(Defaults, OnlyTheFieldsLeftAloneKeepTheirBytes) {
    // Two marker values: a default that happens to equal one marker would make that run's count
    // fail, so each field is checked against two different fills.
    for (const unsigned char marker : {0xA5, 0xC3}) {
        ddb::CPrintOption option;
        std::memset(option.m_Record.Bytes(), marker, sizeof(ddb::PrintOptionRecord));
        std::memset(static_cast<void*>(&option.m_Extension), marker, sizeof option.m_Extension);
        // The code-page flag is set to 1, not the marker, because the defaults read it; the check
        // below shows it is never written.
        option.m_CodePage932 = 1;
        SetDefaultSettings(option, 15);
        const unsigned char* bytes = option.m_Record.Bytes();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < sizeof(ddb::PrintOptionRecord); ++i)
            kept += bytes[i] == marker ? 1 : 0;
        // Padding 102 (26 between record fields, 6 in the first stock group, 7 in each of the other ten), six
        // BUILD_ bytes, the flag words 96, six reserved words 24, USR_COMT 256 and 22 stock texts of 61, and
        // their 23 changed bytes.
        EXPECT_EQ(kept, 26 + 6 + 70 + 6 + 96 + 24 + 256 + 22 * 61 + 23u);
        // Spot checks on single kept bytes: a record padding byte, a stock-group padding byte and
        // a BUILD_ byte. A flag word reads as the marker in all four bytes, 0xA5A5A5A5 for 0xA5.
        EXPECT_EQ(bytes[offsetof(ddb::PrintOptionRecord, m_Pad5158) + 1], marker);
        EXPECT_EQ(bytes[offsetof(ddb::PrintOptionRecord, ST_IOS.m_Pad921) + 2], marker);
        EXPECT_EQ(option.m_Record.BUILD_NEW_SHEET_BACK, marker);
        EXPECT_EQ(option.m_Record.OptionFlagArray[23], marker * 0x01010101u);
        EXPECT_EQ(option.m_CodePage932, 1);
        // The extension block is filled with the marker too, and OBT_USEK keeps it, so the
        // defaults do not write that field.
        EXPECT_EQ(option.m_Extension.OBT_USEK, marker);
    }
}

} // namespace
