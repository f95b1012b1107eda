// The stand-in's driver items for the sample printer description, and the user-interface plug-in's session
// over them: every keyword from the driver items into an option record and back, the updates the driver
// receives, and driver items with missing or out-of-range selections.
#include "catalog/ChoiceListsByKey.h"
#include "driverui/FavoriteSetting.h"
#include "driverui/OemDevModeFields.h"
#include "driverui/OemDevModeHandler.h"
#include "favorites/FavoriteFile.h"
#include "host/DriverItems.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValues.h"
#include "rules/ConflictRules.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<PpdFeature> SampleFeatures() {
    return ReadPpdFeatures(testsupport::ReadAll(testsupport::TestDataPath("host/sample_printer.ppd")));
}

// The plug-in's session over the stand-in's items, registered for the settings objects.
struct SessionOverItems {
    explicit SessionOverItems(CDriverItems& items) : Items(items) { TakeOver(); }
    ~SessionOverItems() { CSessionAccessor::DeleteInstance(); }
    void TakeOver() {
        Record = std::make_unique<SessionRecord>();
        Record->pOemDriverUI = &Items;
        Record->pfnUpdateUISetting = &CDriverItems::UpdateUISettingOf;
        const OEMCUIPPARAM params = Items.Params(&DevMode);
        CSession::HidePrinterSetting(&params, Record.get(), CStandInPrinterAccess());
        CSessionAccessor::GetInstance()->SetSession(Record.get());
    }
    CDriverItems& Items;
    COEMDevMode DevMode = [] {
        COEMDevMode part{};
        part.SetDefaults(kOemDevModeSize);
        return part;
    }();
    std::unique_ptr<SessionRecord> Record;
};

std::int32_t RecordValue(const ddb::CPrintOption& option, const KeywordExchangeRow& row) {
    const auto* field = optionmodel::FindOptionKey(row.OptionKey);
    if (row.Conversion == KeywordConversionT::Packed)
        return option.m_Record.GetSmxField(static_cast<ddb::SmxFieldT>(field->aux));
    std::int32_t value;
    std::memcpy(&value, option.m_Record.Bytes() + field->offset, sizeof value);
    return value;
}
void SetRecordValue(ddb::CPrintOption& option, const KeywordExchangeRow& row, std::int32_t value) {
    const auto* field = optionmodel::FindOptionKey(row.OptionKey);
    if (row.Conversion == KeywordConversionT::Packed)
        option.m_Record.SetSmxField(static_cast<ddb::SmxFieldT>(field->aux), value);
    else
        std::memcpy(option.m_Record.Bytes() + field->offset, &value, sizeof value);
}

// A value of every keyword's option other than the driver's default: the last of its list, and for the
// keywords without a list the value of choice 1.
std::int32_t ChosenValue(const KeywordExchangeRow& row) {
    switch (row.Conversion) {
        case KeywordConversionT::List:
        case KeywordConversionT::Packed:
            return KeywordValueTable(row.Keyword).back();
        case KeywordConversionT::Direct:
            return 1;
        case KeywordConversionT::DirectPlusOne:
            return 2;
    }
    return 0;
}

TEST(SamplePrinterDescription, HasAFeatureForEveryKeywordOfTheDriverItems) {
    const std::vector<PpdFeature> features = SampleFeatures();
    ASSERT_EQ(features.size(), 257u); // 0..256; 257..264 are the driver's own options
    for (std::size_t i = 0; i < features.size(); ++i) {
        EXPECT_EQ(features[i].Keyword, PPDKeywordTable[i]);
        const KeywordExchangeRow* row = FindKeywordExchange(static_cast<int>(i));
        if (row &&
            (row->Conversion == KeywordConversionT::List || row->Conversion == KeywordConversionT::Packed)) {
            EXPECT_EQ(features[i].Options.size(), KeywordValueTable(static_cast<int>(i)).size())
                << features[i].Keyword;
        }
    }
    EXPECT_EQ(features[256].Options[features[256].Default].Name, "A4");
    EXPECT_EQ(features[18].Default, 0u); // QVSpoolOption: the standard settings' "保存しない"
}

// A keyword whose choice index is the option's value (less one for the fold sheets) has an option for every
// value the option takes, unless a server resource carries its value (its item always shows the first
// option): a value past the item's options could not be held and came back as the default option's.
TEST(SamplePrinterDescription, KeywordsOfTheirValuesHaveAnOptionForEveryValue) {
    const std::vector<PpdFeature> features = SampleFeatures();
    int checked = 0;
    for (const KeywordExchangeRow& row : KeywordExchangeTable) {
        if ((row.Conversion != KeywordConversionT::Direct &&
             row.Conversion != KeywordConversionT::DirectPlusOne) ||
            IsResourceKeyword(row.Keyword))
            continue;
        OptionValueList values;
        if (!catalog::GetOptionChoiceValues(row.OptionKey, values, 15, -1)) {
            if (row.OptionKey == "OUT_FLDN") // the fold sheets' edit: 1 to 15
                for (std::int32_t sheets = 1; sheets <= 15; ++sheets)
                    values.push_back(sheets);
        }
        ASSERT_FALSE(values.empty()) << row.OptionKey;
        for (const std::int32_t value : values) {
            const std::int32_t index =
                row.Conversion == KeywordConversionT::DirectPlusOne ? value - 1 : value;
            EXPECT_LT(static_cast<std::size_t>(index), features[row.Keyword].Options.size())
                << row.OptionKey << " " << value;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 12);
}

TEST(SamplePrinterDescription, OutsideInputIsBounded) {
    std::string text = "*OpenUI *Big: PickOne\n*DefaultBig: O5\n";
    for (int i = 0; i < 1200; ++i)
        text += "*Big O" + std::to_string(i) + "/Option: \"\"\n";
    text += "*Big " + std::string(2000, 'x') + ": \"\"\n*CloseUI: *Big\n";
    text += "*OpenUI *Empty: PickOne\n*CloseUI: *Empty\n";
    text += "*OpenUI *Unclosed: PickOne\n*Unclosed A: \"\"\n";
    const std::vector<PpdFeature> features = ReadPpdFeatures(text);
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(features[0].Options.size(), kPpdMaxOptions);
    EXPECT_EQ(features[0].Default, 5u);
    EXPECT_TRUE(ReadPpdFeatures("").empty());
}

// Invocations over several lines, query statements passed over, order dependencies before and after their
// feature, and the feature code by section and order.
constexpr char kOrderedDescription[] = "*OpenUI *Late/Late: PickOne\n"
                                       "*OrderDependency: 50 AnySetup *Late\n"
                                       "*DefaultLate: B\n"
                                       "*Late A/A: \"(a) pop\"\n"
                                       "*Late B/Bee: \"1 dict begin\r\n"
                                       "  /x 1 def\r\n"
                                       "end\"\r\n"
                                       "*End\n"
                                       "*?Late: \"\n"
                                       "*Late Q/Query: (not an option)\n"
                                       "\"\n"
                                       "*End\n"
                                       "*CloseUI: *Late\n"
                                       "*OpenUI *Early: Boolean\n"
                                       "*DefaultEarly: False\n"
                                       "*Early True: \"true pop\"\n"
                                       "*Early False: \"false pop\"\n"
                                       "*CloseUI: *Early\n"
                                       "*OrderDependency: 5 DocumentSetup *Early\n"
                                       "*OpenUI *PerPage: PickOne\n"
                                       "*OrderDependency: 20 PageSetup *PerPage\n"
                                       "*PerPage X: \"(x) pop\"\n"
                                       "*CloseUI: *PerPage\n"
                                       "*OpenUI *Pro: PickOne\n"
                                       "*OrderDependency: 1 Prolog *Pro\n"
                                       "*Pro X: \"(p) pop\"\n"
                                       "*CloseUI: *Pro\n"
                                       "*OpenUI *Jcl: PickOne\n"
                                       "*OrderDependency: 10 JCLSetup *Jcl\n"
                                       "*Jcl On: \"@PJL SET X=ON\"\n"
                                       "*CloseUI: *Jcl\n"
                                       "*OpenUI *NoOrder: PickOne\n"
                                       "*NoOrder Only: \"\"\n"
                                       "*CloseUI: *NoOrder\n";

std::string Block(const std::string& keyword, const std::string& option, const std::string& code) {
    return "featurebegin{\n%%BeginFeature: *" + keyword + " " + option + "\n" + code +
           "%%EndFeature\n}featurecleanup\n";
}

TEST(PrinterDescriptionCode, InvocationsAndOrderDependencies) {
    const std::vector<PpdFeature> features = ReadPpdFeatures(kOrderedDescription);
    ASSERT_EQ(features.size(), 6u);
    const PpdFeature& late = features[0];
    ASSERT_EQ(late.Options.size(), 2u);
    EXPECT_EQ(late.Options[0].Code, "(a) pop");
    EXPECT_EQ(late.Options[1].Code, "1 dict begin\n  /x 1 def\nend");
    EXPECT_EQ(late.Options[1].Text, "Bee");
    EXPECT_EQ(late.Default, 1u);
    EXPECT_EQ(late.Order, 50);
    EXPECT_EQ(features[1].Order, 5); // given after its block
    EXPECT_EQ(features[1].Section, PpdSectionT::DocumentSetup);
    EXPECT_EQ(features[4].Section, PpdSectionT::JclSetup);
    EXPECT_EQ(features[5].Section, PpdSectionT::AnySetup);

    // The driver's default DEVMODE holds no choices: every feature has its default.
    StandInDriverDevMode part{};
    PsDriverFeatureCode code = WriteFeatureCode(features, part);
    EXPECT_EQ(code.Setup, Block("Early", "False", "false pop\n") +
                              Block("Late", "B", "1 dict begin\n  /x 1 def\nend\n") +
                              Block("NoOrder", "Only", ""));
    EXPECT_EQ(code.PageSetup, Block("PerPage", "X", "(x) pop\n"));
    EXPECT_EQ(code.Prolog, Block("Pro", "X", "(p) pop\n"));

    // Choices for these features; one outside its feature's options gives the default.
    part.FeatureCount = 6;
    part.Choice[0] = 0;
    part.Choice[1] = 7;
    code = WriteFeatureCode(features, part);
    EXPECT_EQ(code.Setup, Block("Early", "False", "false pop\n") + Block("Late", "A", "(a) pop\n") +
                              Block("NoOrder", "Only", ""));
    EXPECT_EQ(ChosenOption(features, 1, part), 1u);
    part.Choice[1] = 0;
    EXPECT_EQ(ChosenOption(features, 1, part), 0u);
    // Choices of another description are not these features' choices.
    part.FeatureCount = 7;
    EXPECT_EQ(ChosenOption(features, 0, part), 1u);
}

TEST(PrinterDescriptionCode, AnOverlongInvocationIsPassedOver) {
    std::string text = "*OpenUI *Big: PickOne\n*Big Long: \"" + std::string(kPpdMaxCode / 2, 'x') + "\n" +
                       std::string(kPpdMaxCode / 2, 'y') + "\"\n*Big Short: \"(s) pop\"\n*CloseUI: *Big\n";
    std::vector<PpdFeature> features = ReadPpdFeatures(text);
    ASSERT_EQ(features.size(), 1u);
    ASSERT_EQ(features[0].Options.size(), 1u);
    EXPECT_EQ(features[0].Options[0].Name, "Short");
    // A quote that never closes swallows the rest: the block has no end and is no feature.
    features = ReadPpdFeatures("*OpenUI *Open: PickOne\n*Open A: \"(a\n*CloseUI: *Open\n");
    EXPECT_TRUE(features.empty());
}

std::size_t FeatureIndex(const std::vector<PpdFeature>& features, std::string_view keyword) {
    for (std::size_t i = 0; i < features.size(); ++i)
        if (features[i].Keyword == keyword)
            return i;
    ADD_FAILURE() << keyword;
    return 0;
}

// The driver keeps its items' selections in its DEVMODE part and builds its items from them again; a standard
// item carries the choice of the feature it stands for.
TEST(DriverItemsChoices, TheItemsSelectionsTravelThroughTheDriversPart) {
    const std::vector<PpdFeature> features = SampleFeatures();
    CDriverItems items(features);
    items.FeatureItem("ColorModel")->Sel = 2;
    items.FeatureItem("QVRGBGamma")->Sel = 99; // past its options: the default
    items.FeatureItem("Scale")->Sel = 2;
    items.StandardItem(DMPUB_FORMNAME)->Sel = 1;
    items.StandardItem(DMPUB_COPIES_COLLATE)->Sel = 3;
    items.StandardItem(DMPUB_COPIES_COLLATE)->Flags |= OPTIF_ECB_CHECKED;
    items.StandardItem(DMPUB_SCALE)->Sel = 77; // no option is named 77: the feature keeps its item's choice
    StandInDriverDevMode part{};
    items.StoreChoices(part);
    EXPECT_EQ(part.FeatureCount, features.size());
    EXPECT_EQ(part.Choice[FeatureIndex(features, "ColorModel")], 2u);
    EXPECT_EQ(part.Choice[FeatureIndex(features, "QVRGBGamma")], features[0].Default);
    EXPECT_EQ(part.Choice[FeatureIndex(features, "PageSize")], 1u);
    EXPECT_EQ(part.Choice[FeatureIndex(features, "Copies")], 2u);  // the option named 3
    EXPECT_EQ(part.Choice[FeatureIndex(features, "Collate")], 1u); // True
    EXPECT_EQ(part.Choice[FeatureIndex(features, "Scale")], 2u);
    const std::string setup = WriteFeatureCode(features, part).Setup;
    for (const char* chosen : {"*ColorModel V4\n", "*PageSize A3\n", "*Copies 3\n", "*Collate True\n",
                               "*Scale 200\n", "*QVRGBGamma V3\n"})
        EXPECT_NE(setup.find(std::string("%%BeginFeature: ") + chosen), std::string::npos) << chosen;

    CDriverItems again(features);
    again.LoadChoices(part);
    EXPECT_EQ(again.FeatureItem("ColorModel")->Sel, 2);
    EXPECT_EQ(again.StandardItem(DMPUB_FORMNAME)->Sel, 1);
    EXPECT_EQ(again.StandardItem(DMPUB_COPIES_COLLATE)->Sel, 3);
    EXPECT_TRUE(again.StandardItem(DMPUB_COPIES_COLLATE)->Flags & OPTIF_ECB_CHECKED);
    EXPECT_EQ(again.StandardItem(DMPUB_SCALE)->Sel, 200);

    // A part of another description leaves the items at the description's defaults.
    part.FeatureCount = 3;
    CDriverItems other(features);
    other.LoadChoices(part);
    EXPECT_EQ(other.FeatureItem("ColorModel")->Sel, 0);
    EXPECT_EQ(other.StandardItem(DMPUB_COPIES_COLLATE)->Sel, 1);
}

TEST(DriverItemsSession, TakesOverEveryFeatureAndStandardItem) {
    CDriverItems items(SampleFeatures());
    SessionOverItems session(items);
    const SessionRecord& r = *session.Record;
    for (int keyword = 0; keyword <= 256; ++keyword)
        EXPECT_NE(r.item[keyword], nullptr) << keyword;
    EXPECT_EQ(r.item[14], items.FeatureItem("QVStaple"));
    EXPECT_EQ(items.FeatureItem("QVStaple")->DMPubID, 114);
    EXPECT_EQ(r.item[256], items.StandardItem(DMPUB_FORMNAME)); // the standard item wins
    EXPECT_EQ(r.item[kCollateKeyword], items.StandardItem(DMPUB_COPIES_COLLATE));
    EXPECT_EQ(r.Keywords[247].Current, 1);
    EXPECT_EQ(r.Keywords[18].Default, 0);
    EXPECT_EQ(r.Keywords[259].Current, 3); // the driver's private part
    EXPECT_EQ(CSession(session.Record.get()).DRVGetKeywordNumOptions(151), 500);
}

// Every keyword with an option key: a record value into the session, the driver items and the DEVMODE parts,
// then taken over again from them into a new record.
TEST(DriverItemsSession, EveryKeywordTravelsFromTheRecordToTheDriverAndBack) {
    CDriverItems items(SampleFeatures());
    SessionOverItems session(items);
    CCurrentSetting settings;
    for (const KeywordExchangeRow& row : KeywordExchangeTable)
        SetRecordValue(settings.m_PrintOption, row, ChosenValue(row));
    ASSERT_EQ(settings.WriteToSession(), 1);
    CSession(session.Record.get()).UpdateDevMode();
    for (const UiUpdate& update : items.Updates)
        EXPECT_TRUE(update.Accepted) << update.Keyword << " " << update.Selection;
    EXPECT_GE(items.Updates.size(), 190u); // every keyword whose chosen value is not its default
    // A resource keyword's item shows its first option; its value travels in the DEVMODE part.
    EXPECT_EQ(items.FeatureItem("QVImpositionTemplateFile")->Sel, 0);
    EXPECT_EQ(session.DevMode.Resources.ImpositionTemplateFile, 499u);
    EXPECT_EQ(items.FeatureItem("QVStaple")->Sel, 21);
    EXPECT_TRUE(items.FeatureItem("QVStaple")->Flags & OPTIF_CHANGED);

    // Back: the driver's items and the DEVMODE parts into a new session and a new record.
    for (const KeywordExchangeRow& row : KeywordExchangeTable)
        ASSERT_NE(row.Keyword, 264);
    session.TakeOver();
    CCurrentSetting back;
    for (const KeywordExchangeRow& row : KeywordExchangeTable)
        EXPECT_EQ(RecordValue(back.m_PrintOption, row), ChosenValue(row)) << row.OptionKey;
}

TEST(DriverItemsSession, TheDriverGetsOnlyChangedItemsWithTheirPreviousSelection) {
    CDriverItems items(SampleFeatures());
    SessionOverItems session(items);
    CSession sessionOps(session.Record.get());
    sessionOps.UpdateDevMode();
    EXPECT_TRUE(items.Updates.empty()); // nothing changed since the take-over
    session.Record->Keywords[5].Current = 2;
    session.Record->Keywords[kCollateKeyword].Current = 1;
    sessionOps.UpdateDevMode();
    ASSERT_EQ(items.Updates.size(), 2u);
    EXPECT_EQ(items.Updates[0].Keyword, "ColorModel");
    EXPECT_EQ(items.Updates[0].Selection, 2);
    EXPECT_EQ(items.Updates[0].Previous, 0u);
    EXPECT_EQ(items.Updates[0].Mode, OEMCUIP_DOCPROP);
    EXPECT_EQ(items.Updates[1].DMPubID, DMPUB_COPIES_COLLATE);
    EXPECT_TRUE(items.Updates[1].Checked);
    EXPECT_EQ(items.Updates[1].Selection, 1); // the copy count stays
}

TEST(DriverItemsSession, MissingAndOutOfRangeSelectionsAreBounded) {
    CDriverItems items(SampleFeatures());
    items.FeatureItem("QVRGBGamma")->Sel = 99;        // past its six options
    items.FeatureItem("QVFold")->UserData = 0;        // an item without item data
    items.FeatureItem("QVPunch")->pOptType = nullptr; // an item without options
    SessionOverItems session(items);
    EXPECT_EQ(session.Record->item[169], nullptr);
    EXPECT_EQ(CSession(session.Record.get()).DRVGetKeywordNumOptions(63), 0);
    CCurrentSetting settings;
    EXPECT_EQ(settings.m_PrintOption.m_Record.CL_GAMMA, 0); // no value for choice 99: left as cleared

    // A record value no choice stands for reaches the driver as a selection it refuses.
    settings.m_PrintOption.m_Record.CL_ILCL = -1;
    settings.WriteToSession();
    EXPECT_EQ(session.Record->Keywords[72].Current, 65535);
    EXPECT_EQ(CSession(session.Record.get()).DRVSetDWord(72, 65535), 0);
    ASSERT_FALSE(items.Updates.empty());
    EXPECT_FALSE(items.Updates.back().Accepted);
    EXPECT_EQ(items.Updates.back().Keyword, "QVIllustrationClassification");
}

// The record that the document-properties page hands to the settings window for the sample printer and job
// (the driver's default choices of the printer description, the job's private part) is one the conflict rules
// allow: no two of its values are a forbidden pair, so a page shown and left untouched asks no question. The
// description defaulted both spot-colour options to off (composite spot correction, the CMYK adjustment of
// spot colours), a pair the rules forbid; the printer's defaults file has both on, and so has the
// description.
TEST(SamplePrinterDescription, ItsDefaultsGiveARecordTheConflictRulesAllow) {
    constexpr PrinterModelT kModel = 15; // the one model of the settings window
    CDriverItems items(SampleFeatures());
    SessionOverItems session(items);
    ASSERT_EQ(ApplyOemFieldsText(session.DevMode,
                                 testsupport::ReadAll(testsupport::TestDataPath("host/sample_job.txt"))),
              0u);
    session.TakeOver();
    const CCurrentSetting current;
    const ddb::CPrintOption* record = &current.m_PrintOption;
    std::vector<std::pair<std::string_view, std::string>> values;
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable())
        values.emplace_back(info.key, GetOptionValue(record, info.key, kModel));
    std::string forbidden;
    for (const auto& [first, firstValue] : values)
        for (const auto& [second, secondValue] : values)
            if (OptionConflictRules(record, first, second, firstValue, secondValue, kModel) != 0)
                forbidden += std::string(first) + "=" + firstValue + " " + std::string(second) + "=" +
                             secondValue + "\n";
    EXPECT_EQ(forbidden, "");
    EXPECT_EQ(record->m_Record.CL_SPOTM, 1);
    EXPECT_EQ(record->m_Record.CL_SCNU, 1);
}

// The sample printer stands for an installation whose defaults file (the "標準" preset) describes its
// printer: a document with the printer's default settings (the description's default options, the driver's
// defaulted and merged private part) holds, for every option the plug-in carries, the value of the defaults
// file. So the page opens on such a document without "<変更>". Before, the description offered
// QVKSubstitutionForChar, a keyword whose choice index is the value, only as False and True: the standard
// CL_RTKS 2 could not be held by the driver's item and came back 0; and the session took the registered
// clear-toner pattern's number for its list position, so the standard pattern 1 came back as 2.
TEST(SamplePrinterDescription, ItsDefaultsAreTheStandardSettings) {
    CDriverItems items(SampleFeatures());
    SessionOverItems session(items);
    COEMDevMode merged{};
    merged.SetDefaults(kOemDevModeSize);
    merged.Convert(&session.DevMode);
    merged.Merge(&session.DevMode);
    session.DevMode = merged;
    session.TakeOver();
    const CCurrentSetting current;

    const std::string text = testsupport::ReadAll(testsupport::TestDataPath("host/Morvek_def"));
    favorites::CFavoriteFile file;
    file.Attach(text);
    ::CFavoriteSetting standard;
    ASSERT_EQ(file.Read(&standard), 1);
    std::string differing;
    int compared = 0;
    // The entries follow the three number lines and the comment line.
    std::size_t line = 0;
    for (int newlines = 0; newlines < 4 && line != std::string::npos; ++newlines)
        line = text.find('\n', line) + 1;
    for (std::size_t at = line; at < text.size();) {
        const std::size_t equals = text.find('=', at);
        const std::size_t end = text.find("\t\t", at);
        if (equals == std::string::npos || end == std::string::npos)
            break;
        const std::string key = text.substr(at, equals - at);
        at = end + 2;
        if (!IsCarriedOptionKey(key) || favorites::IsPasswordKey(key))
            continue;
        ++compared;
        const std::string shown = GetPrintOptionByKey(key, current.m_PrintOption, true).value_or("<none>");
        const std::string wanted = GetPrintOptionByKey(key, standard.m_PrintOption, true).value_or("<none>");
        if (shown != wanted)
            differing += key + "=" + shown + " (standard " + wanted + ")\n";
    }
    EXPECT_GT(compared, 200);
    EXPECT_EQ(differing, "");
}

} // namespace
