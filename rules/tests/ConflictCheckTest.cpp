// The conflict check against a fake open sheet, a page-information file of its own and scripted message
// boxes: gates, both key orders, the three outcomes, the messages and what changes in the record.
#include "rules/ConflictCheck.h"
#include "rules/ConflictRules.h"
#include "rules/SheetContext.h"

#include "catalog/OptionDisplayText.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::Cp932;
using Assignments = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Stands in for the open sheet during the checks. Its public fields let each test choose the
// page-information path, the sheet mode, the no-check flag and the ticked options. It always
// returns no default option, layout check 0 and length unit 1.
class FakeSheet final : public ISheetContext {
public:
    std::string pageInfoName;
    int mode = SheetMode_Printer;
    int noCheck = 0;
    // std::less<> makes the set transparent, so contains below can look up a std::string_view key
    // without building a std::string.
    std::set<std::string, std::less<>> checked;

    std::string GetPageInfoName() const override { return pageInfoName; }
    int GetSheetMode() const override { return mode; }
    int GetNoConflictCheck() const override { return noCheck; }
    const ddb::CPrintOption* GetDefaultOption() const override { return nullptr; }
    int GetLayoutCheck() const override { return 0; }
    int GetLengthUnit() const override { return 1; }
    bool IsOptionChecked(std::string_view key) const override { return checked.contains(key); }
};

// One keyed item of a page-information row: page name, page type, item caption, group path, key, and the
// common-setting box that governs it.
struct ItemRow {
    std::string page;
    int pageType;
    std::string caption;
    std::string group;
    std::string key;
    // Stays 0 unless a row names a common-setting box. Only PG_PTYPE gets 1 in SetUp, and the
    // build-options test relies on that.
    int commonCheckRef = 0;
};

// Writes a page-information text: a leading comment line, then one CRLF-ended, tab-separated row
// per item with exactly PageInfoCellCount cells.
std::string PageInfoText(const std::vector<ItemRow>& items) {
    std::string text = "#\tconflict check test\r\n";
    // Each row gets its own control number, counting up from 16500, so no two items share one.
    int control = 16500;
    for (const ItemRow& item : items) {
        // Cells that are not assigned stay empty strings, so every row still has the full count of
        // fields.
        std::array<std::string, PageInfoCellCount> cells;
        cells[0] = "x";
        cells[1] = item.page;
        cells[2] = std::to_string(item.pageType);
        cells[4] = item.page;
        // Cell 5 holds the page type plus one: a page type of 3 writes 3 in cell 2 and 4 in cell
        // 5.
        cells[5] = std::to_string(item.pageType + 1);
        cells[6] = "1";
        cells[7] = std::to_string(control++);
        cells[8] = item.caption;
        cells[10] = item.group;
        cells[19] = "1";
        cells[21] = item.key;
        cells[22] = "1";
        cells[26] = std::to_string(item.commonCheckRef);
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i > 0 ? "\t" : "") + cells[i];
        text += "\r\n";
    }
    return text;
}

// The value texts the messages show: the display texts without record context.
std::string ValueText(std::string_view key, std::string_view value, PrinterModelT model = 15) {
    // Builds the text from the value and key alone: -1, nullptr and 1 are passed, and the model
    // defaults to 15, the model most checks use.
    return GetOptionDisplayText(value, key, model, -1, nullptr, 1);
}

// The question as the Japanese table words it.
std::string Question(const std::string& a, const std::string& av, const std::string& b, const std::string& bv,
                     const std::string& r) {
    // Rebuilds the expected question from the first caption and value, the partner's caption and
    // value, and the replacement. The partner caption b appears a second time before the
    // replacement, as %3 does twice in the resource text.
    return "\"" + a + "-" + av + Cp932("\"と\"") + b + "-" + bv + Cp932("\"は同時に指定できません。\"") + b +
           Cp932("\"を") + r + Cp932("に変更しますか？");
}

// Here the first caption a appears a second time instead, matching the two %1 in
// IDS_CONFLICT_MIXED_SIZE.
std::string MixedSizeWarning(const std::string& a, const std::string& av, const std::string& b,
                             const std::string& bv, const std::string& r) {
    return "\"" + a + "-" + av + Cp932("\"と\"") + b + "-" + bv +
           Cp932("\"は同時に指定できません。サイズ混在原稿に対して\"") + a + Cp932("\"を設定するときは") + r +
           Cp932("を設定してください。");
}

// Serialises the whole record, so a comparison catches a change to any field, not just the one a
// test reads.
std::vector<std::uint8_t> Bytes(const ddb::CPrintOption& record) {
    std::vector<std::uint8_t> bytes(record.GetSize());
    record.Store(bytes);
    return bytes;
}

// Questions offer OK and Cancel with the second button as the default; warnings offer OK alone.
constexpr unsigned kQuestionStyle =
    platform::MsgBox_IconWarning | platform::MsgBox_OkCancel | platform::MsgBox_DefButton2;
constexpr unsigned kWarningStyle =
    platform::MsgBox_IconWarning | platform::MsgBox_Ok | platform::MsgBox_DefButton2;

class ConflictCheck : public testing::Test {
protected:
    void SetUp() override {
        // The CPageInfo instance is deleted here and again in TearDown, so each test starts
        // without an instance left over from another test.
        CPageInfo::DeleteInstance();
        const std::string path = testsupport::TestTempDir() + "/ConflictPageInfo";
        // Only PG_PTYPE names a common-setting box, PG_PTYPEB carries the group path that feeds
        // the grouped caption, and the staple caption holds a literal %1 that the mixed-size test
        // expects to come out unchanged.
        ASSERT_TRUE(testsupport::WriteAll(path, PageInfoText({
                                                    {"Paper", 3, "Paper type", "", "PG_PTYPE", 1},
                                                    {"Paper", 3, "Weight", "", "PG_MTWT"},
                                                    {"Paper", 3, "Type", "Back::Tray", "PG_PTYPEB"},
                                                    {"Output", 8, "Duplex", "", "OUT_BOTH"},
                                                    {"Output", 8, "Staple 100%1", "", "OUT_STPL"},
                                                    {"Output", 8, "Fold", "", "OUT_FOLD"},
                                                    {"Mixed", 45, "Mixed sizes", "", "OUT_SMX"},
                                                    {"Build", 28, Cp932("表紙"), "", "BUILD_COVER_FRONT"},
                                                    {"Press", 21, "Simulation", "", "OT_2CPSM"},
                                                    {"Special toner", 42, "Use", "", "OUT_UCT"},
                                                })));
        sheet.pageInfoName = path;
        // The sheet is given by address, so it must outlive the checks; TearDown clears it before
        // the fixture is destroyed.
        rules::SetSheetContext(&sheet);
        // The defaults supply replacement values: PG_PTYPE 10 when PG_PTYPE is the partner, and
        // OUT_BOTH 0 when OUT_BOTH is.
        defaults = Record({{"PG_PTYPE", "10"}, {"OUT_BOTH", "0"}, {"OUT_STPL", "0"}, {"PG_MTWT", "2"}});
    }

    void TearDown() override {
        rules::SetSheetContext(nullptr);
        CPageInfo::DeleteInstance();
    }

    // Values go in through SetOptionValue, and its result is not checked.
    static ddb::CPrintOption Record(Assignments values) {
        ddb::CPrintOption record;
        for (const auto& [key, value] : values)
            SetOptionValue(&record, value, key);
        return record;
    }

    FakeSheet sheet;
    ddb::CPrintOption defaults;
    // Holds every request the handler receives, in order, so tests can check how many boxes
    // appeared and each box's text and style.
    std::vector<platform::MessageBoxRequest> shown;
    std::deque<int> answers; // a box beyond them is answered Cancel
    // Declared after shown and answers, so those members exist before the handler is installed,
    // and the handler is destroyed before them.
    const platform::ScopedMessageBoxHandler boxes{[this](const platform::MessageBoxRequest& request) {
        shown.push_back(request);
        int answer = platform::MsgBox_IdCancel;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer;
    }};
};

// Pins the resource texts that Question and MixedSizeWarning rebuild by hand, along with the "::"
// separator and the "-" joiner that grouped captions use.
TEST_F(ConflictCheck, MessageTextsOfTheJapaneseTable) {
    EXPECT_EQ(platform::LoadResString(IDS_CONFLICT_QUESTION),
              Cp932("\"%1-%2\"と\"%3-%4\"は同時に指定できません。\"%3\"を%5に変更しますか？"));
    EXPECT_EQ(
        platform::LoadResString(IDS_CONFLICT_MIXED_SIZE),
        Cp932("\"%1-%2\"と\"%3-%4\"は同時に指定できません。サイズ混在原稿に対して\"%1\"を設定するときは%5を"
              "設定してください。"));
    EXPECT_EQ(platform::LoadResString(IDS_CONFLICT_MIXED_ONLY),
              Cp932("選択した設定はサイズ混在原稿をプリントするが有効の場合のみ指定可能です。"));
    EXPECT_EQ(platform::LoadResString(IDS_CAPTION_SEPARATOR), "::");
    EXPECT_EQ(platform::LoadResString(IDS_CAPTION_JOINER), "-");
}

// Three pairs get no box: one whose values do not conflict, PG_NUMBR with OUT_SMX, and one whose
// second key is empty.
TEST_F(ConflictCheck, NoConflictAsksNothing) {
    ddb::CPrintOption record = Record({{"OUT_BOTH", "0"}, {"PG_PTYPE", "3"}});
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_NONE);
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "PG_NUMBR", "OUT_SMX", 15), CONFLICT_NONE);
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "", 15), CONFLICT_NONE);
    EXPECT_TRUE(shown.empty());
}

// After OK, the partner (the second key) takes the value held in defaults, 10, and the byte
// comparison shows nothing else changed.
TEST_F(ConflictCheck, QuestionOkSetsThePartnerToTheDefaultsValue) {
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
    ddb::CPrintOption expected = record;
    SetOptionValue(&expected, "10", "PG_PTYPE");
    answers = {platform::MsgBox_IdOk};
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_RESOLVED);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Question("Duplex", ValueText("OUT_BOTH", "1"), "Paper type",
                                      ValueText("PG_PTYPE", "3"), ValueText("PG_PTYPE", "10")));
    EXPECT_EQ(shown[0].style, kQuestionStyle);
    EXPECT_EQ(Bytes(record), Bytes(expected)); // only the partner changed
}

// Cancel gives CONFLICT_DECLINED and leaves every byte of the record as it was.
TEST_F(ConflictCheck, QuestionCancelLeavesTheRecord) {
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
    const auto before = Bytes(record);
    answers = {platform::MsgBox_IdCancel};
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_DECLINED);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Bytes(record), before);
}

// With the keys swapped, the same conflict is found; OUT_BOTH is now the partner and takes the
// defaults value 0, while PG_PTYPE keeps 3.
TEST_F(ConflictCheck, FoundInTheOtherOrderOffersTheDefaultsPartner) {
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
    answers = {platform::MsgBox_IdOk};
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "PG_PTYPE", "OUT_BOTH", 15), CONFLICT_RESOLVED);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Question("Paper type", ValueText("PG_PTYPE", "3"), "Duplex",
                                      ValueText("OUT_BOTH", "1"), ValueText("OUT_BOTH", "0")));
    EXPECT_EQ(GetOptionValue(&record, "OUT_BOTH"), "0");
    EXPECT_EQ(GetOptionValue(&record, "PG_PTYPE"), "3");
}

// For weight, the replacement is not the defaults' PG_MTWT of 2. It is GetDefaultPaperWeight for
// the record's paper type 270 and model 13.
TEST_F(ConflictCheck, WeightOffersTheDefaultWeightOfThePaperType) {
    constexpr PrinterModelT model = 13;
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_MTWT", "8"}, {"PG_PTYPE", "270"}});
    const std::string weight = std::to_string(GetDefaultPaperWeight(270, model));
    // Keeps the test meaningful: if the default weight were 8, OK would change nothing.
    ASSERT_NE(weight, "8");
    answers = {platform::MsgBox_IdOk};
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_MTWT", model), CONFLICT_RESOLVED);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Question("Duplex", ValueText("OUT_BOTH", "1", model), "Weight",
                                      ValueText("PG_MTWT", "8", model), ValueText("PG_MTWT", weight, model)));
    EXPECT_EQ(GetOptionValue(&record, "PG_MTWT"), weight);
}

// With OUT_SMX at 1, an OK-only warning names OUT_STPL value 36 as the setting to use. Even though
// OK is answered, the result is DECLINED and no byte changes.
TEST_F(ConflictCheck, MixedSizeOnWarnsWithTheMixedSizePosition) {
    ddb::CPrintOption record = Record({{"OUT_STPL", "5"}, {"OUT_SMX", "1"}});
    const auto before = Bytes(record);
    answers = {platform::MsgBox_IdOk};
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_STPL", "OUT_SMX", 15), CONFLICT_DECLINED);
    ASSERT_EQ(shown.size(), 1u);
    // The caption's "%1" is text of the page-information file: it comes out as it is.
    EXPECT_EQ(shown[0].text, MixedSizeWarning("Staple 100%1", ValueText("OUT_STPL", "5"), "Mixed sizes",
                                              ValueText("OUT_SMX", "1"), ValueText("OUT_STPL", "36")));
    EXPECT_EQ(shown[0].style, kWarningStyle);
    EXPECT_EQ(Bytes(record), before);
}

// With OUT_SMX at 0, the warning is the fixed resource text with nothing filled in.
TEST_F(ConflictCheck, MixedSizeOffWarnsWithTheTextAsLoaded) {
    ddb::CPrintOption record = Record({{"OUT_FOLD", "12"}, {"OUT_SMX", "0"}});
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_FOLD", "OUT_SMX", 15), CONFLICT_DECLINED);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, platform::LoadResString(IDS_CONFLICT_MIXED_ONLY));
    EXPECT_EQ(shown[0].style, kWarningStyle);
}

// When OUT_SMX is unset, it counts as neither on nor off, so there is no conflict and no box.
TEST_F(ConflictCheck, MixedSizeUnsetIsNoConflict) {
    ddb::CPrintOption record = Record({{"OUT_STPL", "5"}});
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_STPL", "OUT_SMX", 15), CONFLICT_NONE);
    EXPECT_TRUE(shown.empty());
}

// With OUT_SMX as the first key, the ordinary question appears instead of a warning, and OK sets
// OUT_STPL to its defaults value of 0.
TEST_F(ConflictCheck, MixedSizeTurnedOnAsksAboutTheFinishing) {
    ddb::CPrintOption record = Record({{"OUT_STPL", "5"}, {"OUT_SMX", "1"}});
    answers = {platform::MsgBox_IdOk};
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_SMX", "OUT_STPL", 15), CONFLICT_RESOLVED);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Question("Mixed sizes", ValueText("OUT_SMX", "1"), "Staple 100%1",
                                      ValueText("OUT_STPL", "5"), ValueText("OUT_STPL", "0")));
    EXPECT_EQ(GetOptionValue(&record, "OUT_STPL"), "0");
}

// OUT_PBSTF 0 makes the cover option available. The warning names OUT_SMX value 0, but the record
// keeps 1, because a warning changes nothing.
TEST_F(ConflictCheck, CoverAgainstMixedSizesNamesTheSwitchOff) {
    ddb::CPrintOption record = Record({{"OUT_PBSTF", "0"}, {"BUILD_COVER_FRONT", "1"}, {"OUT_SMX", "1"}});
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "BUILD_COVER_FRONT", "OUT_SMX", 15), CONFLICT_DECLINED);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              MixedSizeWarning(Cp932("表紙"), ValueText("BUILD_COVER_FRONT", "1"), "Mixed sizes",
                               ValueText("OUT_SMX", "1"), ValueText("OUT_SMX", "0")));
    EXPECT_EQ(GetOptionValue(&record, "OUT_SMX"), "1");
}

TEST_F(ConflictCheck, GroupedCaptionAndPageNameCaption) {
    // The group path "Back::Tray" is split on the separator and joined with "-" in front of the
    // caption. OUT_UCT gives its page name rather than its caption "Use", and a key not in the
    // file gives an empty string.
    EXPECT_EQ(GetOptionCaption("PG_PTYPEB"), "Back-Tray-Type");
    EXPECT_EQ(GetOptionCaption("PG_PTYPE"), "Paper type");
    EXPECT_EQ(GetOptionCaption("OUT_UCT"), "Special toner");
    EXPECT_EQ(GetOptionCaption("PG_NUMBR"), "");
    ddb::CPrintOption record = Record({{"OT_2CPSM", "1"}, {"OUT_UCT", "1"}});
    // Gives OUT_UCT a defaults value, so the question has a replacement to show.
    SetOptionValue(&defaults, "0", "OUT_UCT");
    answers = {platform::MsgBox_IdCancel};
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OT_2CPSM", "OUT_UCT", 15), CONFLICT_DECLINED);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Question("Simulation", ValueText("OT_2CPSM", "1"), "Special toner",
                                      ValueText("OUT_UCT", "1"), ValueText("OUT_UCT", "0")));
}

// In each of the three bulk-edit modes, a pair is checked only when both keys are ticked; with
// just one ticked there is no box and the result is NONE.
TEST_F(ConflictCheck, BulkEditChecksOnlyPairsTickedInTheCheckColumn) {
    for (int mode : {SheetMode_JobBulkEdit, SheetMode_BuildBulkEdit, SheetMode_OneBitBulkEdit}) {
        sheet.mode = mode;
        sheet.checked = {"OUT_BOTH"};
        ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
        EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_NONE) << mode;
        EXPECT_TRUE(shown.empty());
        sheet.checked = {"OUT_BOTH", "PG_PTYPE"};
        // No answer is queued, so the box is answered Cancel and the result is DECLINED.
        EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_DECLINED)
            << mode;
        EXPECT_EQ(shown.size(), 1u);
        // Cleared so that the next mode's empty-box check starts fresh.
        shown.clear();
    }
}

// In build-option mode, PG_PTYPE is skipped until SetOptionFlag with 2 is applied to it; after
// that the pair is checked and the question appears.
TEST_F(ConflictCheck, BuildOptionsSkipOptionsOutsideTheCommonSetting) {
    sheet.mode = SheetMode_BuildOpt;
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
    // PG_PTYPE is governed by a common-setting box that is off (its flag clear).
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_NONE);
    EXPECT_TRUE(shown.empty());
    SetOptionFlag(&record, "PG_PTYPE", 2);
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_DECLINED);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ConflictCheck, UnavailableOptionsAreNotChecked) {
    // Covers need OUT_PBSTF 0: unset, the cover option is not available.
    ddb::CPrintOption record = Record({{"BUILD_COVER_FRONT", "1"}, {"OUT_SMX", "1"}});
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "BUILD_COVER_FRONT", "OUT_SMX", 15), CONFLICT_NONE);
    // CanCheckOptionConflict gives 0 in both key orders when one option of the pair is
    // unavailable.
    EXPECT_EQ(CanCheckOptionConflict(&record, "BUILD_COVER_FRONT", "OUT_SMX", 15), 0);
    EXPECT_EQ(CanCheckOptionConflict(&record, "OUT_SMX", "BUILD_COVER_FRONT", 15), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ConflictCheck, NoCheckFlagSkipsEveryPair) {
    // A nonzero no-check flag makes every pair return NONE without a box.
    sheet.noCheck = 1;
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_NONE);
    EXPECT_TRUE(shown.empty());
}

// Mended: the conflict used to be reported as resolved although nothing was asked or changed.
TEST_F(ConflictCheck, WithoutDefaultsAConflictIsRefusedSilently) {
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
    const auto before = Bytes(record);
    // Without defaults there is no replacement to offer: a conflict gives DECLINED with no box and
    // no change, while a pair that does not conflict still gives NONE.
    EXPECT_EQ(CheckOptionConflict(&record, nullptr, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_DECLINED);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Bytes(record), before);
    ddb::CPrintOption calm = Record({{"OUT_BOTH", "0"}, {"PG_PTYPE", "3"}});
    EXPECT_EQ(CheckOptionConflict(&calm, nullptr, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_NONE);
}

// Mended: when the replacement is the partner's present value, OK resolved nothing but was reported as
// resolved, and the page accepted the conflicting pair.
TEST_F(ConflictCheck, AnOkThatChangesNothingRefusesTheChange) {
    // Makes the offered replacement equal the record's present OUT_BOTH of 1, so that OK would
    // change nothing; the result is DECLINED and the bytes stay the same.
    SetOptionValue(&defaults, "1", "OUT_BOTH");
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
    const auto before = Bytes(record);
    answers = {platform::MsgBox_IdOk};
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "PG_PTYPE", "OUT_BOTH", 15), CONFLICT_DECLINED);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Bytes(record), before);
}

// With no sheet and no page information, the name is empty and so are the captions, but the
// question still appears with its value texts; Cancel then gives DECLINED. A null record gives
// NONE.
TEST_F(ConflictCheck, WithoutAnOpenSheetTheCheckRunsWithEmptyCaptions) {
    rules::SetSheetContext(nullptr);
    CPageInfo::DeleteInstance();
    EXPECT_EQ(GetSheetPageInfoName(), "");
    ddb::CPrintOption record = Record({{"OUT_BOTH", "1"}, {"PG_PTYPE", "3"}});
    EXPECT_EQ(CheckOptionConflict(&record, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_DECLINED);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, Question("", ValueText("OUT_BOTH", "1"), "", ValueText("PG_PTYPE", "3"),
                                      ValueText("PG_PTYPE", "10")));
    EXPECT_EQ(CheckOptionConflict(nullptr, &defaults, "OUT_BOTH", "PG_PTYPE", 15), CONFLICT_NONE);
}

} // namespace
