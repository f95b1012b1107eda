// The binding kinds of the option pages: load from the record, validation, store, the untouched-record rule,
// the choice map and the unit helpers.
#include "sheet/PageBindings.h"

#include "catalog/ValueTextByKey.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using sheet::BindingKindT;
using sheet::CheckLoadT;
using sheet::CheckStoreT;
using sheet::ChoiceMap;
using sheet::ControlValue;
using sheet::PageBinding;

constexpr PrinterModelT kModel = 15;

ddb::CPrintOption RecordWith(std::string_view key, std::string value) {
    ddb::CPrintOption record;
    if (!key.empty()) {
        EXPECT_TRUE(SetPrintOptionByKey(key, value, record, false)) << key;
    }
    return record;
}

bool SameBytes(const ddb::CPrintOption& a, const ddb::CPrintOption& b) {
    return std::memcmp(&a.m_Record, &b.m_Record, sizeof a.m_Record) == 0 &&
           std::memcmp(&a.m_Extension, &b.m_Extension, sizeof a.m_Extension) == 0;
}

sheet::BindingEnv Env(int unit = 1) {
    return sheet::BindingEnvOf(kModel, -1, unit);
}

TEST(PageBindingsTest, Rounding) {
    struct Case {
        double x, expected;
    };
    const Case halfAway[] = {{-2.5, -3}, {2.5, 3}, {-0.4, 0}, {0.49, 0}, {1.5, 2}, {-1.49, -1}};
    for (const Case& c : halfAway) {
        EXPECT_EQ(sheet::RoundHalfAway(c.x), c.expected) << c.x;
        EXPECT_FALSE(std::signbit(sheet::RoundHalfAway(c.x)) && c.expected == 0)
            << "negative zero for " << c.x;
    }
    EXPECT_DOUBLE_EQ(sheet::RoundToUnit(0.005, 1), 0.01);
    EXPECT_DOUBLE_EQ(sheet::RoundToUnit(0.0005, 3), 0.001);
    EXPECT_DOUBLE_EQ(sheet::RoundToUnit(0.0005, 2), 0.0);
    EXPECT_EQ(sheet::RoundToUnit(0, 3), 0);
    EXPECT_NEAR(sheet::MillimetreToUnit(25.4, 3), 1.0, 1e-12);
    EXPECT_NEAR(sheet::UnitToMillimetre(72, 2), 25.4, 1e-9);
}

TEST(PageBindingsTest, ChoiceMapOutOfRangeRules) {
    const ChoiceMap map(key::CL_CMODE, kModel);
    ASSERT_GT(map.Count(), 1);
    EXPECT_EQ(static_cast<int>(map.Texts().size()), map.Count()) << "one text per value";
    EXPECT_EQ(map.ValueAt(map.Count()), -1) << "an index beyond the list has no value";
    EXPECT_EQ(map.ValueAt(-1), -1);
    EXPECT_EQ(map.ValueAt(map.Count(), ChoiceMap::OutOfRangeT::FirstValue), map.ValueAt(0));
    bool found = true;
    EXPECT_EQ(map.IndexOf(12345, &found), 0);
    EXPECT_FALSE(found);
    for (int i = 0; i < map.Count(); ++i) {
        EXPECT_EQ(map.IndexOf(map.ValueAt(i), &found), i);
        EXPECT_TRUE(found);
    }
    const ChoiceMap none(OptionKey{}, kModel);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.ValueAt(0, ChoiceMap::OutOfRangeT::FirstValue), -1);
}

TEST(PageBindingsTest, CheckPolicies) {
    struct Case {
        CheckLoadT load;
        CheckStoreT store;
        const char* stored;
        int state;   // loaded
        int clicked; // the other state
        int written; // stored after the click
    };
    const Case cases[] = {
        {CheckLoadT::EqualsOne, CheckStoreT::ZeroOne, "1", 1, 0, 0},
        {CheckLoadT::EqualsOne, CheckStoreT::ZeroOne, "2", 0, 1, 1},
        {CheckLoadT::NotZero, CheckStoreT::ZeroOne, "2", 1, 0, 0},
        {CheckLoadT::NotZero, CheckStoreT::ZeroOne, "0", 0, 1, 1},
        // A 2 as the two-state box shows it (checked, read back as 1); outside 0..2 unchecked.
        {CheckLoadT::Raw, CheckStoreT::State, "2", 1, 0, 0},
        {CheckLoadT::Raw, CheckStoreT::State, "1", 1, 0, 0},
        {CheckLoadT::Raw, CheckStoreT::State, "7", 0, 1, 1},
        {CheckLoadT::Raw, CheckStoreT::State, "-1", 0, 1, 1},
        {CheckLoadT::EqualsZero, CheckStoreT::Inverted, "0", 1, 0, 1},
        {CheckLoadT::EqualsZero, CheckStoreT::Inverted, "1", 0, 1, 0},
        {CheckLoadT::NotOne, CheckStoreT::Inverted, "1", 0, 1, 0},
        {CheckLoadT::NotOne, CheckStoreT::Inverted, "0", 1, 0, 1},
        {CheckLoadT::NotOne, CheckStoreT::Inverted, "2", 1, 0, 1},
        {CheckLoadT::NotOne, CheckStoreT::Inverted, "-1", 1, 0, 1},
    };
    for (const Case& c : cases) {
        const PageBinding binding = sheet::CheckBinding(16600, key::OUT_COLT, c.load, c.store);
        ddb::CPrintOption record = RecordWith(key::OUT_COLT, c.stored);
        EXPECT_EQ(sheet::LoadBinding(binding, record, Env()).number, c.state) << c.stored;
        sheet::StoreBinding(binding, ControlValue{c.clicked, {}}, record, Env());
        EXPECT_EQ(GetOptionValue(&record, key::OUT_COLT), std::to_string(c.written)) << c.stored;
    }
    // What the box reads back of a stored 2 is what the row shows of it: an untouched box writes nothing.
    const PageBinding raw = sheet::StateCheckBinding(16600, key::OUT_COLT);
    ddb::CPrintOption record = RecordWith(key::OUT_COLT, "2");
    sheet::StoreBinding(raw, ControlValue{1, {}}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::OUT_COLT), "2");
}

TEST(PageBindingsTest, ChoicePolicies) {
    const ChoiceMap map(key::CL_CMODE, kModel);
    const PageBinding byValue = sheet::ChoiceBinding(16600, key::CL_CMODE);
    ddb::CPrintOption record = RecordWith(key::CL_CMODE, std::to_string(map.ValueAt(1)));
    EXPECT_EQ(sheet::LoadBinding(byValue, record, Env()).number, 1);
    sheet::StoreBinding(byValue, ControlValue{0, {}}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::CL_CMODE), std::to_string(map.ValueAt(0)));
    sheet::StoreBinding(byValue, ControlValue{map.Count() + 3, {}}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::CL_CMODE), std::to_string(map.ValueAt(0)))
        << "no value: nothing written";

    const PageBinding raw = sheet::ChoiceBinding(16600, key::CL_CMODE, sheet::ChoicePolicyT::RawIndex);
    record = RecordWith(key::CL_CMODE, "1");
    EXPECT_EQ(sheet::LoadBinding(raw, record, Env()).number, 1);
    sheet::StoreBinding(raw, ControlValue{0, {}}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::CL_CMODE), "0");

    const PageBinding preflight = sheet::ChoiceBinding(16600, key::CL_CMODE, sheet::ChoicePolicyT::Preflight);
    record = RecordWith(key::CL_CMODE, "-5");
    EXPECT_EQ(sheet::LoadBinding(preflight, record, Env()).number, 0);
    sheet::StoreBinding(preflight, ControlValue{map.Count(), {}}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::CL_CMODE), std::to_string(map.ValueAt(0)))
        << "an index outside the list stores the first value";
}

// A key without a catalog list (OUT_BKLFT, a tray) shows no entry under every policy: a list row over it,
// left as it was shown, keeps the record's value.
TEST(PageBindingsTest, EmptyChoiceListShowsNoEntryAndKeepsTheValue) {
    ASSERT_EQ(sheet::CatalogChoices(sheet::ChoiceBinding(16600, key::OUT_BKLFT), Env()).Count(), 0);
    using sheet::ChoicePolicyT;
    for (ChoicePolicyT policy :
         {ChoicePolicyT::IndexValue, ChoicePolicyT::RawIndex, ChoicePolicyT::Preflight}) {
        for (const char* stored : {"1", "0", "-1"}) {
            const PageBinding binding = sheet::ChoiceBinding(16600, key::OUT_BKLFT, policy);
            ddb::CPrintOption record = RecordWith(key::OUT_BKLFT, stored);
            const ddb::CPrintOption original = record;
            EXPECT_EQ(sheet::LoadBinding(binding, record, Env()).number, -1) << stored;
            sheet::StoreBinding(binding, ControlValue{-1, {}}, record, Env()); // what the empty combo reads
            EXPECT_TRUE(SameBytes(record, original)) << stored;
        }
    }
}

// The catalog-list rows: the values and texts of the row's key for the model (with the row's flag and, where
// it asks, the sheet's colour mode), the entry a stored value shows (a value the list lacks as the row's
// absent rule says), what a click stores, and the entries the profile marks when it lacks the hardware.
TEST(PageBindingsTest, CatalogListRows) {
    using sheet::AbsentT;
    const PageBinding fits = sheet::CatalogListBinding(16600, key::PG_FITTN);
    const PageBinding imageTypes =
        sheet::ByColourMode(sheet::CatalogListBinding(16600, key::OT_IMGS, AbsentT::First));
    const PageBinding staples =
        sheet::MarkedWhenProfileLacks(sheet::CatalogListBinding(16600, key::OUT_STPL, AbsentT::First));
    const PageBinding saddle = sheet::MarkedWhenProfileLacks(
        sheet::CatalogListBinding(16600, key::OUT_BKLT, AbsentT::First), key::OUT_FOLD);
    struct Case {
        PageBinding row;
        PrinterModelT model;
        int colourMode;
        std::vector<int> values;
        const char* stored;
        int shown;   // the entry the stored value shows
        int clicked; // the entry then chosen
        const char* written;
    };
    const std::vector<int> staplesPlain = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  30,
                                           31, 10, 11, 12, 13, 14, 15, 16, 17, 36, 37};
    std::vector<int> staplesFurther = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 31};
    for (int v = 10; v <= 37; ++v)
        if (v != 30 && v != 31)
            staplesFurther.push_back(v);
    const Case cases[] = {
        {fits, 15, -1, {0, 1, 4}, "4", 2, 1, "1"},
        {fits, 15, -1, {0, 1, 4}, "3", -1, -1, "3"}, // not listed: no entry, and nothing written
        // Shown as the first entry; left as shown, the record keeps its value.
        {sheet::CatalogListBinding(16600, key::PG_FITTN, AbsentT::First), 15, -1, {0, 1, 4}, "3", 0, 0, "3"},
        {sheet::CatalogListBinding(16600, key::OUT_BKLF, AbsentT::First), 15, -1, {1, 2}, "0", 0, 1, "2"},
        {sheet::CatalogListBinding(16600, key::OUT_BKLF, AbsentT::First), 13, -1, {0, 1, 2}, "0", 0, 2, "2"},
        {imageTypes, 16, 0, {0, 1, 2, 3, 7, 5}, "5", 5, 4, "7"},
        {imageTypes, 16, 5, {0, 1, 2, 3, 7}, "5", 0, 1, "1"}, // the mode's list lacks 5: the first entry
        {sheet::CatalogListBinding(16600, key::OT_IMGS), 16, 5, {0, 1, 2, 3, 7, 5}, "5", 5, 5, "5"},
        {staples, 15, -1, staplesPlain, "20", 0, 1, "1"},
        {sheet::WithCatalogFlag(staples, 1), 15, -1, staplesFurther, "20", 22, 21, "19"},
        {saddle, 15, -1, {0, 1, 2}, "2", 2, 0, "0"},
    };
    for (const Case& c : cases) {
        sheet::BindingEnv env = Env();
        env.printerModel = c.model;
        env.colourMode = c.colourMode;
        const std::string key(c.row.key);
        SCOPED_TRACE(key + " model " + std::to_string(c.model) + " colour mode " +
                     std::to_string(c.colourMode) + " stored " + c.stored);
        const sheet::ValueList list = sheet::CatalogChoices(c.row, env);
        EXPECT_EQ(list.values, c.values);
        ASSERT_EQ(list.texts.size(), list.values.size());
        for (std::size_t i = 0; i < list.values.size(); ++i)
            EXPECT_EQ(list.texts[i],
                      GetOptionValueText(key, std::to_string(list.values[i]), c.model, c.colourMode, 1));
        ddb::CPrintOption record = RecordWith(key, c.stored);
        EXPECT_EQ(sheet::LoadBinding(c.row, record, env).number, c.shown);
        EXPECT_EQ(sheet::LoadBinding(c.row, record, env, &list).number, c.shown);
        sheet::StoreBinding(c.row, ControlValue{c.clicked, {}}, record, env, &list);
        EXPECT_EQ(GetOptionValue(&record, key), c.written);

        // The marks: none while the hardware is there; every entry but "しない" (value 0) when it is missing.
        EXPECT_TRUE(sheet::CatalogMarks(c.row, list, false).empty());
        const std::vector<std::string> marked = sheet::CatalogMarks(c.row, list, true);
        if (c.row.choice.marks == sheet::MarksT::None) {
            EXPECT_TRUE(marked.empty());
            continue;
        }
        std::vector<std::string> expected(list.texts.begin() + 1, list.texts.end());
        EXPECT_EQ(list.values.front(), 0);
        EXPECT_EQ(marked, expected);
    }
    EXPECT_EQ(sheet::MarkedHardwareKey(staples), key::OUT_STPL);
    EXPECT_EQ(sheet::MarkedHardwareKey(saddle), key::OUT_FOLD);
}

// A list that offers its flag's further values while the record holds one of them: the duplex modes 3 and 4
// are offered for a record holding 3 or 4, not for one holding 0 to 2 or an unlisted value, nor without a
// record; a fixed flag is the row's whatever the record holds.
TEST(PageBindingsTest, CatalogFlagWhileTheRecordHoldsAFurtherValue) {
    const PageBinding duplex = sheet::WithFurtherValuesWhileHeld(
        sheet::ChoiceBinding(16600, key::OUT_BOTH, sheet::ChoicePolicyT::RawIndex));
    const struct {
        const char* stored;
        int flag;
    } cases[] = {{"3", 1}, {"4", 1}, {"2", 0}, {"0", 0}, {"7", 0}, {"-1", 0}};
    for (const auto& c : cases) {
        const ddb::CPrintOption record = RecordWith("OUT_BOTH", c.stored);
        EXPECT_EQ(sheet::CatalogFlagFor(duplex, Env(), &record), c.flag) << c.stored;
        PageBinding asked = duplex;
        asked.choice.catalogFlag = static_cast<std::int8_t>(c.flag);
        EXPECT_EQ(sheet::CatalogChoices(asked, Env()).Count(), c.flag != 0 ? 5 : 3) << c.stored;
        EXPECT_EQ(sheet::CatalogFlagFor(sheet::WithCatalogFlag(duplex, 1), Env(), &record), 1) << c.stored;
    }
    EXPECT_EQ(sheet::CatalogFlagFor(duplex, Env(), nullptr), 0);
    EXPECT_EQ(sheet::CatalogChoices(duplex, Env()).Count(), 3) << "no record: the plain list";
}

// The choice rows are catalog lists too: a key with a choice list shows that list (ChoiceMap's), in the same
// order, for every model.
TEST(PageBindingsTest, ChoiceRowsShowTheKeysChoiceList) {
    for (OptionKey key : {key::CL_CMODE, key::OUT_TRAY, key::CL_SCCPRF, key::OUT_PNCH})
        for (PrinterModelT model = 1; model <= 20; ++model) {
            sheet::BindingEnv env = Env();
            env.printerModel = model;
            env.colourMode = 3;
            const ChoiceMap map(key, model, env.colourMode);
            const sheet::ValueList list = sheet::CatalogChoices(sheet::ChoiceBinding(16600, key), env);
            ASSERT_EQ(list.Count(), map.Count()) << key << " model " << model;
            EXPECT_EQ(list.texts, map.Texts()) << key << " model " << model;
            for (int i = 0; i < map.Count(); ++i)
                EXPECT_EQ(list.values[static_cast<std::size_t>(i)], map.ValueAt(i))
                    << key << " model " << model;
        }
}

TEST(PageBindingsTest, IntegerEdit) {
    constexpr unsigned kMessage = IDS_RANGE_FORMAT;
    const PageBinding binding = sheet::IntEditBinding(16600, key::OUT_COLT, 1, 999, 5, kMessage);
    ddb::CPrintOption record;
    EXPECT_EQ(sheet::LoadBinding(binding, record, Env()).text, "5") << "unset loads the fallback";
    record = RecordWith(key::OUT_COLT, "1000");
    EXPECT_EQ(sheet::LoadBinding(binding, record, Env()).text, "5") << "out of range loads the fallback";
    record = RecordWith(key::OUT_COLT, "12");
    EXPECT_EQ(sheet::LoadBinding(binding, record, Env()).text, "12");

    const std::string message = platform::FormatPrintf(platform::LoadResString(kMessage), {1, 999});
    for (const char* bad : {"", "0", "1000", "1a", "--1", " ", "99999999999"})
        EXPECT_EQ(sheet::ValidateBinding(binding, ControlValue{0, bad}, Env()), message) << bad;
    for (const char* good : {"1", "999", " 42 ", "+7"})
        EXPECT_EQ(sheet::ValidateBinding(binding, ControlValue{0, good}, Env()), std::nullopt) << good;

    sheet::StoreBinding(binding, ControlValue{0, " 42 "}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::OUT_COLT), "42");
    sheet::StoreBinding(binding, ControlValue{0, "abc"}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::OUT_COLT), "42") << "an invalid text writes nothing";
}

// What an int edit shows for a record value outside its bounds, by its rule; a value shown as it is is
// refused by the row's check, and a store of what the edit shows writes nothing.
TEST(PageBindingsTest, IntegerEditShowsAValueOutsideAsItsRuleSays) {
    using sheet::EditOutsideT;
    struct Case {
        EditOutsideT rule;
        int stored; // the record's value (-1: unset)
        const char* shown;
    };
    const Case cases[] = {
        {EditOutsideT::Fallback, 12, "12"},
        {EditOutsideT::Fallback, 1000, "5"},
        {EditOutsideT::Fallback, 0, "5"},
        {EditOutsideT::Fallback, -1, "5"},
        {EditOutsideT::Shown, 12, "12"},
        {EditOutsideT::Shown, 1000, "1000"},
        {EditOutsideT::Shown, 0, "0"},
        {EditOutsideT::Shown, -1, "-1"},
        {EditOutsideT::Shown, -7, "-7"},
        {EditOutsideT::ShownAboveZero, 12, "12"},
        {EditOutsideT::ShownAboveZero, 12345, "12345"},
        {EditOutsideT::ShownAboveZero, 0, "5"},
        {EditOutsideT::ShownAboveZero, -1, "5"},
        {EditOutsideT::ShownAboveZero, -7, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rule " + std::to_string(static_cast<int>(c.rule)) + ", stored " +
                     std::to_string(c.stored));
        const PageBinding binding = sheet::ShowingOutside(
            sheet::IntEditBinding(16600, key::OUT_COLT, 1, 999, 5, IDS_RANGE_FORMAT), c.rule);
        ddb::CPrintOption record;
        record.m_Record.OUT_COLT = c.stored;
        const ControlValue shown = sheet::LoadBinding(binding, record, Env());
        EXPECT_EQ(shown.text, c.shown);
        const bool inRange = c.stored >= 1 && c.stored <= 999;
        EXPECT_EQ(sheet::ValidateBinding(binding, shown, Env()).has_value(),
                  !inRange && c.shown != std::string("5"))
            << "a value shown as it is is refused; the fallback passes";
        const ddb::CPrintOption before = record;
        EXPECT_TRUE(sheet::StoreBinding(binding, shown, record, Env()));
        EXPECT_EQ(std::memcmp(&record.m_Record, &before.m_Record, sizeof record.m_Record), 0)
            << "storing what the edit shows writes nothing";
    }
}

TEST(PageBindingsTest, LengthEditInEveryUnit) {
    // 0 to 25 mm, fallback 10 mm, held in hundredths.
    const PageBinding binding =
        sheet::LengthEditBinding(16600, key::OUT_BKLM, 0, 2500, 1000, IDS_RANGE_FORMAT);
    struct Case {
        int unit;
        const char* stored; // millimetres, option text form
        const char* shown;
        const char* typed;
        const char* written; // millimetres after the typed text is stored
    };
    const Case cases[] = {
        {1, "12.50", "12.50", "3.33", "3.33"},   {1, "-0.01", "10.00", "25", "25.00"}, // unset: the fallback
        {1, "30.00", "25.00", "0.004", "0.0"},   // clamped on load; 0.004 shows as 0.00, the lower bound
        {3, "25.00", "0.984", "0.984", "25.00"}, // the shown upper bound is the exact bound
        {3, "12.70", "0.500", "0.5", "12.70"},   {2, "12.70", "36.00", "36", "12.70"},
        {2, "12.70", "36.00", "70.87", "25.00"},
    };
    for (const Case& c : cases) {
        ddb::CPrintOption record = RecordWith(key::OUT_BKLM, c.stored);
        EXPECT_EQ(sheet::LoadBinding(binding, record, Env(c.unit)).text, c.shown) << c.stored;
        EXPECT_EQ(sheet::ValidateBinding(binding, ControlValue{0, c.typed}, Env(c.unit)), std::nullopt)
            << c.typed;
        sheet::StoreBinding(binding, ControlValue{0, c.typed}, record, Env(c.unit));
        EXPECT_EQ(GetPrintOptionByKey(key::OUT_BKLM, record, false), c.written) << c.unit << " " << c.typed;
    }
    const std::string message = sheet::FormatLengthText(IDS_RANGE_FORMAT, 0.0, 25.0, 1);
    EXPECT_FALSE(message.empty());
    // Read as the decimal edit reads it: a zero written from no '0' (".0", "-0", "+0") is no number.
    for (const char* bad : {"25.01", "-1", "", "1.2.3", "1e3", "abc", ".0", "-0", "+0", "-0.0", " .0 "})
        EXPECT_EQ(sheet::ValidateBinding(binding, ControlValue{0, bad}, Env()), message) << bad;
}

// A typed length is judged as it was typed against the bounds the edit shows (rounded to the unit): one
// beyond a bound is refused, though it would round to the bound; a number equal to a shown bound stands for
// the exact limit, and one within is stored rounded to hundredths of a millimetre.
TEST(PageBindingsTest, TypedLengthIsRefusedOutsideTheShownBoundsBeforeRounding) {
    const PageBinding shift = sheet::WithFallbackOutside(
        sheet::LengthEditBinding(16679, key::OUT_PPSW, -24400, 24400, 0, IDS_RANGE_FORMAT, 7));
    struct Case {
        int unit;
        const char* typed;
        const char* written; // millimetres; nullptr: refused
    };
    const Case cases[] = {
        {1, "244.004", nullptr},  {1, "244.001", nullptr}, {1, "-244.004", nullptr}, {1, "244.00", "244.00"},
        {1, "243.996", "244.00"}, {1, "-244", "-244.00"},  {3, "9.6064", nullptr},   {3, "9.606", "244.00"},
        {3, "-9.606", "-244.00"}, {3, "9.6055", "243.98"}, {2, "691.66", nullptr},   {2, "691.65", "244.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + c.typed);
        ddb::CPrintOption record = RecordWith(key::OUT_PPSW, "1.00");
        const std::optional<std::string> refusal =
            sheet::ValidateBinding(shift, ControlValue{0, c.typed}, Env(c.unit));
        EXPECT_EQ(refusal.has_value(), c.written == nullptr);
        sheet::StoreBinding(shift, ControlValue{0, c.typed}, record, Env(c.unit));
        EXPECT_EQ(GetPrintOptionByKey(key::OUT_PPSW, record, false),
                  c.written != nullptr ? c.written : "1.00");
    }
}

// Each edit row's control class: the kind's, or the row's own; digits only for an int edit of a range without
// negative numbers; a decimal edit's shown and exact bounds.
TEST(PageBindingsTest, EditRowsBringTheirClass) {
    using sheet::EditClassT;
    const PageBinding custom =
        sheet::CustomBinding(16600, key::USR_MLAD, BindingKindT::Text, nullptr, nullptr);
    struct Case {
        PageBinding row;
        EditClassT editClass;
        bool digitsOnly;
    };
    const Case cases[] = {
        {sheet::IntEditBinding(16579, key::PG_NUMBR, 1, 9999, 1, IDS_RANGE_FORMAT, 4), EditClassT::Option,
         true},
        {sheet::IntEditBinding(16579, key::PG_NUMBR, -5, 5, 1, IDS_RANGE_FORMAT, 4), EditClassT::Option,
         false},
        {sheet::LengthEditBinding(16647, key::OUT_BKLW, 0, 5000, 0, IDS_RANGE_FORMAT, 7), EditClassT::Decimal,
         false},
        {sheet::TextBinding(16672, key::MEMO_CMT, 64), EditClassT::Option, false},
        {sheet::PageListBinding(16588, key::PG_RTEXT, 255, 17097, 3), EditClassT::PageList, false},
        {sheet::JobNameBinding(17133, 255), EditClassT::Option, false},
        {sheet::StockBinding(17401, 17400, 17183, stock::ST_), EditClassT::Option, false},
        {custom, EditClassT::Plain, false},
        {sheet::TypedAs(custom, EditClassT::Option), EditClassT::Option, false},
        {sheet::DigitsOnly(sheet::TypedAs(custom, EditClassT::Option)), EditClassT::Option, true},
        {sheet::AsDecimalEdit(custom, -10.0, 10.0), EditClassT::Decimal, false},
        {sheet::CheckBinding(16581, key::OUT_COLT), EditClassT::ByKind, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.controlId);
        EXPECT_EQ(sheet::EditClassOf(c.row), c.editClass);
        EXPECT_EQ(sheet::TypesDigitsOnly(c.row), c.digitsOnly);
    }
    const PageBinding length =
        sheet::LengthEditBinding(16647, key::OUT_BKLW, 0, 2500, 0, IDS_RANGE_FORMAT, 7);
    const sheet::DecimalBounds inches = sheet::DecimalBoundsOf(length, Env(3));
    EXPECT_DOUBLE_EQ(inches.lower, 0.0);
    EXPECT_DOUBLE_EQ(inches.upper, 0.984);
    EXPECT_DOUBLE_EQ(inches.upperExact, 25.0 / 25.4);
    const sheet::DecimalBounds percent =
        sheet::DecimalBoundsOf(sheet::AsDecimalEdit(custom, -10.0, 10.0), Env());
    EXPECT_DOUBLE_EQ(percent.lower, -10.0);
    EXPECT_DOUBLE_EQ(percent.upperExact, 10.0);
    EXPECT_EQ(sheet::DecimalFromText(sheet::AsDecimalEdit(custom, -10.0, 10.0), "10.04", Env()),
              std::nullopt);
    EXPECT_EQ(sheet::DecimalFromText(sheet::AsDecimalEdit(custom, -10.0, 10.0), "-9.95", Env()), -9.95);
}

// With the fallback rule a value outside the bounds shows as the fallback, not as the nearer bound; the
// untouched-record rule holds for it as for the clamp.
TEST(PageBindingsTest, LengthEditFallbackOutsideTheBounds) {
    const PageBinding binding = sheet::WithFallbackOutside(
        sheet::LengthEditBinding(17021, key::OUT_IMPSIZEX, 10000, 30000, 29700, IDS_RANGE_FORMAT));
    struct Case {
        const char* stored;
        const char* shown;
    };
    for (const Case& c : {Case{"0.00", "297.00"}, Case{"300.01", "297.00"}, Case{"99.99", "297.00"},
                          Case{"100.00", "100.00"}, Case{"300.00", "300.00"}, Case{"150.00", "150.00"}}) {
        ddb::CPrintOption record = RecordWith(key::OUT_IMPSIZEX, c.stored);
        const ddb::CPrintOption original = record;
        const ControlValue shown = sheet::LoadBinding(binding, record, Env());
        EXPECT_EQ(shown.text, c.shown) << c.stored;
        sheet::StoreBinding(binding, shown, record, Env());
        EXPECT_TRUE(SameBytes(record, original)) << c.stored;
    }
}

namespace {

// The imposition page's custom width and length rows (A3 when a size is outside the printer's range).
struct CustomSizeRows {
    PageBinding width, length;
};
CustomSizeRows ImpositionCustomSizeRows() {
    return {sheet::CustomSizeBinding(17021, key::OUT_IMPSIZEX, sheet::EditBoundsT::CustomWidth, 29700,
                                     IDS_CUSTOM_WIDTH_RANGE, 7),
            sheet::CustomSizeBinding(17022, key::OUT_IMPSIZEY, sheet::EditBoundsT::CustomLength, 42000,
                                     IDS_CUSTOM_LENGTH_RANGE, 7)};
}

} // namespace

// Outside the bounds is judged as the edit shows it, in the sheet's unit: a size a little above the model's
// limit that rounds to the limit shows the limit (model 15: 330.2 x 488.0 mm, 13.000 x 19.213 inches), not
// the fallback; one that rounds beyond it shows the fallback. A visit keeps the stored size.
TEST(PageBindingsTest, CustomSizeJustAboveTheLimitShowsTheRoundedLimit) {
    const auto [width, length] = ImpositionCustomSizeRows();
    struct Case {
        const PageBinding* row;
        int unit;
        const char* stored; // millimetres
        const char* shown;
    };
    const Case cases[] = {
        {&width, 3, "330.21", "13.000"},  {&length, 3, "488.01", "19.213"},
        {&width, 3, "330.20", "13.000"},  {&width, 3, "330.24", "11.693"}, // 13.0016 shows 13.002: A3
        {&length, 3, "488.03", "16.535"}, {&width, 1, "330.21", "297.00"},
        {&width, 2, "330.21", "841.89"}, // 936.03 points beyond 936.00: A3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row->key) + " unit " + std::to_string(c.unit) + " " + c.stored);
        const sheet::BindingEnv env = sheet::BindingEnvOf(15, -1, c.unit);
        ddb::CPrintOption record = RecordWith(c.row->key, c.stored);
        const ddb::CPrintOption original = record;
        const ControlValue shown = sheet::LoadBinding(*c.row, record, env);
        EXPECT_EQ(shown.text, c.shown);
        sheet::StoreBinding(*c.row, shown, record, env);
        EXPECT_TRUE(SameBytes(record, original));
    }
}

// A custom size row's bounds are the environment's printer's custom size range, at load, check and store:
// the same row takes a size on a printer with a larger range that it refuses on one with a smaller range.
TEST(PageBindingsTest, CustomSizeBoundsFollowThePrinter) {
    constexpr PrinterModelT kSmall = 13; // custom sizes up to 330 x 488 mm
    constexpr PrinterModelT kLarge = 7;  // up to 364 x 521 mm
    const auto [width, length] = ImpositionCustomSizeRows();
    struct Case {
        const PageBinding* row;
        PrinterModelT model;
        const char* stored; // millimetres
        const char* shown;  // the stored size, or the fallback for one outside the printer's range
        const char* typed;
        bool taken;
    };
    const Case cases[] = {
        {&width, kSmall, "350.00", "297.00", "350", false},
        {&width, kLarge, "350.00", "350.00", "350", true},
        {&width, kLarge, "370.00", "297.00", "370", false},
        {&length, kSmall, "500.00", "420.00", "500", false},
        {&length, kLarge, "500.00", "500.00", "500", true},
        {&length, kSmall, "488.00", "488.00", "10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row->key) + " model " + std::to_string(c.model) + " " + c.typed);
        const sheet::BindingEnv env = sheet::BindingEnvOf(c.model);
        PaperSizePair minimum{};
        PaperSizePair maximum{};
        GetCustomPaperSizeRange(&minimum, &maximum, c.model, false);
        const bool isWidth = c.row == &width;
        const sheet::EditRange range = sheet::EditBounds(*c.row, env);
        EXPECT_EQ(range.minimum, (isWidth ? minimum.width : minimum.height) * 10);
        EXPECT_EQ(range.maximum, (isWidth ? maximum.width : maximum.height) * 10);
        ddb::CPrintOption record = RecordWith(c.row->key, c.stored);
        EXPECT_EQ(sheet::LoadBinding(*c.row, record, env).text, c.shown);
        const std::optional<std::string> refusal =
            sheet::ValidateBinding(*c.row, ControlValue{0, c.typed}, env);
        EXPECT_EQ(refusal, c.taken ? std::nullopt
                                   : std::optional(sheet::FormatLengthText(
                                         isWidth ? IDS_CUSTOM_WIDTH_RANGE : IDS_CUSTOM_LENGTH_RANGE,
                                         range.minimum / 100.0, range.maximum / 100.0, 1)));
        sheet::StoreBinding(*c.row, ControlValue{0, c.typed}, record, env);
        EXPECT_EQ(optionmodel::ParseOptionNumber(GetPrintOptionByKey(c.row->key, record, false).value_or("")),
                  c.taken ? std::stod(c.typed) : std::stod(c.stored));
    }
}

TEST(PageBindingsTest, TextIsCutAtCharacterBoundaries) {
    const PageBinding binding = sheet::TextBinding(16600, key::USR_MLAD, 5);
    ddb::CPrintOption record = RecordWith(key::USR_MLAD, "ab\x82\xa0\x82\xa2"); // "abあい"
    EXPECT_EQ(sheet::LoadBinding(binding, record, Env()).text, "ab\x82\xa0");
    sheet::StoreBinding(binding, ControlValue{0, "xyz\x82\xa0"}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::USR_MLAD), "xyz\x82\xa0");
    sheet::StoreBinding(binding, ControlValue{0, "wxyz\x82\xa0"}, record, Env());
    EXPECT_EQ(GetOptionValue(&record, key::USR_MLAD), "wxyz");
}

// A write the record refuses is reported: a row keyed by a name the rules know but no option text names (its
// page stores it with a load and store of its own), or by no key at all, writes nothing and says so; a
// write the record takes, or no write at all, is a success.
TEST(PageBindingsTest, StoreReportsARefusedWrite) {
    struct Case {
        const char* name;
        PageBinding row;
        ControlValue shown;
        bool taken;
    };
    const Case cases[] = {
        {"an option", sheet::CheckBinding(16600, key::OUT_COLT), {1, {}}, true},
        {"nothing to write", sheet::CheckBinding(16600, key::OUT_COLT), {0, {}}, true},
        {"no option text", sheet::CheckBinding(16600, itemkey::BUILD_NEW_SHEET_BACK), {1, {}}, false},
        {"no key", sheet::TextBinding(16600, OptionKey{}, 10), {0, "text"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ddb::CPrintOption record = RecordWith(key::OUT_COLT, "0");
        const ddb::CPrintOption original = record;
        EXPECT_EQ(sheet::StoreBinding(c.row, c.shown, record, Env()), c.taken);
        if (!c.taken) {
            EXPECT_TRUE(SameBytes(record, original));
        }
    }
}

// Loading every kind and storing what was loaded changes no byte, whatever substitutes loading made.
TEST(PageBindingsTest, UntouchedRecordKeepsEveryByte) {
    const PageBinding bindings[] = {
        sheet::ChoiceBinding(1, key::CL_CMODE),
        sheet::ChoiceBinding(2, key::CL_PMODE, sheet::ChoicePolicyT::Preflight),
        sheet::ChoiceBinding(3, key::OUT_WTOR, sheet::ChoicePolicyT::RawIndex),
        sheet::CheckBinding(4, key::OUT_COLT, CheckLoadT::NotZero),
        sheet::CheckBinding(5, key::OT_COMPO, CheckLoadT::EqualsZero, CheckStoreT::Inverted),
        sheet::RadioBinding(6, key::PG_NUMBR, 3),
        sheet::IntEditBinding(7, key::OUT_IMPO, 1, 9, 3, IDS_RANGE_FORMAT),
        sheet::LengthEditBinding(8, key::OUT_BKLM, 100, 2500, 1000, IDS_RANGE_FORMAT),
        sheet::TextBinding(9, key::USR_MLAD, 3),
    };
    ddb::CPrintOption unset;
    ddb::CPrintOption odd = RecordWith(key::CL_CMODE, "77");
    std::string text = "1";
    SetPrintOptionByKey(key::OUT_WTOR, text, odd, false);
    text = "99.99";
    SetPrintOptionByKey(key::OUT_BKLM, text, odd, false);
    text = "abcdef";
    SetPrintOptionByKey(key::USR_MLAD, text, odd, false);
    for (int unit = 1; unit <= 4; ++unit) {
        for (const ddb::CPrintOption* original : {&unset, &odd}) {
            ddb::CPrintOption record = *original;
            for (const PageBinding& binding : bindings)
                sheet::StoreBinding(binding, sheet::LoadBinding(binding, record, Env(unit)), record,
                                    Env(unit));
            EXPECT_TRUE(SameBytes(record, *original)) << "unit " << unit;
        }
    }
}

// The restore-defaults store (WriteBinding) writes what the control stands for also where the record shows
// the same already: a value that merely shows like it (a substitute the load made) is replaced, where the
// ordinary store keeps it; a text the row does not take is still not written.
TEST(PageBindingsTest, WriteReplacesAValueThatOnlyShowsTheSame) {
    struct Case {
        const char* name;
        PageBinding row;
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {"a box over an odd value", sheet::CheckBinding(4, key::OUT_COLT, CheckLoadT::NotZero), "7", "1"},
        {"an int edit's fallback", sheet::IntEditBinding(7, key::OUT_IMPO, 1, 9, 3, IDS_RANGE_FORMAT), "0", "3"},
        {"a length's fallback",
         sheet::WithFallbackOutside(
             sheet::LengthEditBinding(8, key::OUT_IMPSIZEX, 10000, 30000, 29700, IDS_RANGE_FORMAT)),
         "0.00", "297.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ddb::CPrintOption original = RecordWith(c.row.key, c.stored);
        const ControlValue shown = sheet::LoadBinding(c.row, original, Env());
        ddb::CPrintOption stored = original;
        EXPECT_TRUE(sheet::StoreBinding(c.row, shown, stored, Env()));
        EXPECT_TRUE(SameBytes(stored, original)) << "the ordinary store keeps it";
        ddb::CPrintOption written = original;
        EXPECT_TRUE(sheet::WriteBinding(c.row, shown, written, Env()));
        EXPECT_TRUE(SameBytes(written, RecordWith(c.row.key, c.written)));
    }
    const PageBinding count = sheet::IntEditBinding(7, key::OUT_IMPO, 1, 9, 3, IDS_RANGE_FORMAT);
    ddb::CPrintOption record = RecordWith(key::OUT_IMPO, "5");
    sheet::WriteBinding(count, ControlValue{0, "abc"}, record, Env());
    EXPECT_TRUE(SameBytes(record, RecordWith(key::OUT_IMPO, "5"))) << "a text the row does not take";
}

// A value list whose stored values fold into another entry (one by one, or every value from some number
// down): the value shows that entry, an untouched store keeps the value, a chosen entry stores its own value;
// without an alias the absent rule applies.
TEST(PageBindingsTest, ValueListAliasesShowAnotherEntry) {
    const PageBinding row = sheet::ListBinding(1, key::CL_TOTO, nullptr, sheet::AbsentT::First);
    sheet::ValueList list;
    list.values = {0, 2, 4};
    list.texts = {"a", "b", "c"};
    list.aliases = {{1, 0}, {3, 4}};
    list.aliasAtOrBelow = std::pair{-5, 4};
    EXPECT_EQ(list.ShownValue(3), 4);
    EXPECT_EQ(list.ShownValue(2), 2);
    struct Case {
        const char* stored;
        int shown; // the entry the record shows
    };
    for (const Case& c : {Case{"1", 0}, Case{"3", 2}, Case{"2", 1}, Case{"9", 0}, Case{"-1", 0},
                          Case{"-5", 2}, Case{"-100", 2}}) {
        const ddb::CPrintOption original = RecordWith(key::CL_TOTO, c.stored);
        const ControlValue loaded = sheet::LoadBinding(row, original, Env(), &list);
        EXPECT_EQ(loaded.number, c.shown) << c.stored;
        ddb::CPrintOption record = original;
        sheet::StoreBinding(row, loaded, record, Env(), &list);
        EXPECT_TRUE(SameBytes(record, original)) << c.stored;
    }
    ddb::CPrintOption record = RecordWith(key::CL_TOTO, "3");
    sheet::StoreBinding(row, ControlValue{1, {}}, record, Env(), &list);
    EXPECT_EQ(sheet::RecordInt(record, key::CL_TOTO), 2);
    record = RecordWith(key::CL_TOTO, "-7");
    sheet::StoreBinding(row, ControlValue{1, {}}, record, Env(), &list);
    EXPECT_EQ(sheet::RecordInt(record, key::CL_TOTO), 2);
    sheet::StoreBinding(row, ControlValue{2, {}}, record, Env(), &list);
    EXPECT_EQ(sheet::RecordInt(record, key::CL_TOTO), 4);
    EXPECT_EQ(sheet::ListValueAt(row, ControlValue{0, {}}, Env(), &list), 0);
}

// Stock sizes are cut down to whole tenths of a millimetre; a size that is not set stays unset through a load
// and a write (cut down as an unsigned number, -1 would come back as -6).
TEST(PageBindingsTest, StockSizesKeepTheUnsetValue) {
    struct Case {
        const char* stored; // millimetres, the text form
        int raw;            // hundredths of a millimetre, as stored
        int width;          // as loaded, and as the block reads after the write
    };
    for (const Case& c : {Case{"297.05", 29705, 29700}, Case{"210", 21000, 21000}, Case{"0", 0, 0},
                          Case{"42949672.95", -1, -1}}) {
        SCOPED_TRACE(c.stored);
        ddb::CPrintOption record = RecordWith(key::ST_SPPSIZEX, c.stored);
        EXPECT_EQ(sheet::RecordInt(record, key::ST_SPPSIZEX), c.raw);
        const ddb::StockEditRecord stock = sheet::LoadStockRecord(record, stock::ST_S);
        EXPECT_EQ(static_cast<int>(stock.m_Width), c.width);
        sheet::WriteStockRecord(record, stock, stock::ST_S);
        EXPECT_EQ(sheet::RecordInt(record, key::ST_SPPSIZEX), c.width);
    }
    const ddb::CPrintOption reset;
    ddb::CPrintOption record = reset;
    sheet::WriteStockRecord(record, sheet::LoadStockRecord(record, stock::ST_BF), stock::ST_BF);
    EXPECT_EQ(sheet::RecordInt(record, key::ST_BFPPSIZEX), sheet::RecordInt(reset, key::ST_BFPPSIZEX));
    EXPECT_EQ(sheet::RecordInt(record, key::ST_BFPPSIZEY), sheet::RecordInt(reset, key::ST_BFPPSIZEY));
}

// A list that keeps 0 for "nothing chosen" stores 0 when it shows no entry; an unlisted value it shows as
// no entry stays as it is.
TEST(PageBindingsTest, ValueListStoresItsBlankValue) {
    const PageBinding row = sheet::StoresWhenBlank(sheet::ListBinding(1, key::OUT_WTNO, nullptr), 0);
    sheet::ValueList list;
    list.values = {1, 2, 3};
    list.texts = {"a", "b", "c"};
    list.aliases = {{0, 1}, {-1, 1}};
    ddb::CPrintOption record = RecordWith(key::OUT_WTNO, "2");
    sheet::StoreBinding(row, ControlValue{-1, {}}, record, Env(), &list);
    EXPECT_EQ(sheet::RecordInt(record, key::OUT_WTNO), 0);
    for (const char* stored : {"0", "-1", "150"}) {
        const ddb::CPrintOption original = RecordWith(key::OUT_WTNO, stored);
        ddb::CPrintOption kept = original;
        sheet::StoreBinding(row, sheet::LoadBinding(row, original, Env(), &list), kept, Env(), &list);
        EXPECT_TRUE(SameBytes(kept, original)) << stored;
    }
    EXPECT_EQ(sheet::LoadBinding(row, RecordWith(key::OUT_WTNO, "150"), Env(), &list).number, -1);
    const PageBinding plain = sheet::ListBinding(1, key::OUT_WTNO, nullptr);
    record = RecordWith(key::OUT_WTNO, "2");
    sheet::StoreBinding(plain, ControlValue{-1, {}}, record, Env(), &list);
    EXPECT_EQ(sheet::RecordInt(record, key::OUT_WTNO), -1);
}

// A list that reads a value it lacks as none: a value outside the list, the unset value included, shows the
// entry of none and the store writes none over it, untouched or not (so does a store of no entry); listed
// values stay as they are.
TEST(PageBindingsTest, ValueListReadsAnUnlistedValueAsNone) {
    const PageBinding row = sheet::UnlistedReadsAsNone(sheet::ListBinding(1, key::OUT_PBSTF, nullptr), 0);
    sheet::ValueList list;
    list.values = {0, 1, 2};
    list.texts = {"none", "a", "b"};
    struct Case {
        const char* stored;
        int shown;
        int out; // after a store of what the record shows
    };
    for (const Case& c : {Case{"2", 2, 2}, Case{"0", 0, 0}, Case{"-1", 0, 0}, Case{"7", 0, 0},
                          Case{"150", 0, 0}, Case{"-3", 0, 0}}) {
        ddb::CPrintOption record = RecordWith(key::OUT_PBSTF, c.stored);
        const ControlValue loaded = sheet::LoadBinding(row, record, Env(), &list);
        EXPECT_EQ(loaded.number, c.shown) << c.stored;
        sheet::StoreBinding(row, loaded, record, Env(), &list);
        EXPECT_EQ(sheet::RecordInt(record, key::OUT_PBSTF), c.out) << c.stored;
        record = RecordWith(key::OUT_PBSTF, c.stored);
        sheet::StoreBinding(row, ControlValue{-1, {}}, record, Env(), &list);
        EXPECT_EQ(sheet::RecordInt(record, key::OUT_PBSTF), 0) << c.stored << ": no entry";
    }
    const PageBinding plain = sheet::StoresWhenBlank(sheet::ListBinding(1, key::OUT_PBSTF, nullptr), 0);
    ddb::CPrintOption record = RecordWith(key::OUT_PBSTF, "7");
    sheet::StoreBinding(plain, ControlValue{-1, {}}, record, Env(), &list);
    EXPECT_EQ(sheet::RecordInt(record, key::OUT_PBSTF), 7) << "another list keeps it";
}

// A radio group shows a value outside its buttons as its rule says: none checked, the first button, or the
// first for the unset value alone; an untouched store keeps the value either way.
TEST(PageBindingsTest, RadioRowsShowAValueOutsideAsTheirRuleSays) {
    const PageBinding none = sheet::RadioBinding(1, key::OUT_BKLE, 2);
    const PageBinding first = sheet::FirstWhenOutside(none);
    const PageBinding unsetFirst = sheet::FirstWhenUnset(none);
    struct Case {
        const char* stored;
        int none, first, unsetFirst; // the checked button
    };
    for (const Case& c : {Case{"0", 0, 0, 0}, Case{"1", 1, 1, 1}, Case{"-1", -1, 0, 0}, Case{"2", -1, 0, -1},
                          Case{"-3", -1, 0, -1}}) {
        const ddb::CPrintOption original = RecordWith(key::OUT_BKLE, c.stored);
        for (const auto& [row, shown] :
             {std::pair{none, c.none}, std::pair{first, c.first}, std::pair{unsetFirst, c.unsetFirst}}) {
            const ControlValue loaded = sheet::LoadBinding(row, original, Env());
            EXPECT_EQ(loaded.number, shown) << c.stored;
            ddb::CPrintOption record = original;
            sheet::StoreBinding(row, loaded, record, Env());
            EXPECT_TRUE(SameBytes(record, original)) << c.stored;
        }
    }
}

// A page-list row checks its ranges only when asked to (the page base then hands the edit the range check).
TEST(PageBindingsTest, PageListRangesCheckedOnlyWhenAsked) {
    constexpr PageBinding plain = sheet::PageListBinding(1, key::OUT_PGSS, 255, 2, 1);
    constexpr PageBinding ranges = sheet::WithRangesChecked(plain);
    static_assert(!plain.pageList.checkRanges && ranges.pageList.checkRanges);
    EXPECT_EQ(ranges.pageList.governorId, 2);
    EXPECT_EQ(ranges.kind, BindingKindT::PageList);
}

// A slider over a list whose values do not follow its positions: each position stores its entry; an unset
// value shows the neutral entry's position, a value the list lacks the first; an untouched slider keeps
// every byte of either.
TEST(PageBindingsTest, SliderOverAListOfValues) {
    sheet::ValueList list;
    list.values = {0, 1, 2, 3, 7, 4, 8, 5, 9, 6};
    const PageBinding row = sheet::SliderListBinding(
        1, key::OT_SHRPN, -3, 6, [](sheet::ListSource&) { return sheet::ValueList{}; }, 3);
    struct Case {
        const char* stored;
        int position;
    };
    for (const Case& c :
         {Case{"-1", 0}, Case{"3", 0}, Case{"0", -3}, Case{"7", 1}, Case{"6", 6}, Case{"42", -3}}) {
        const ddb::CPrintOption original = RecordWith(key::OT_SHRPN, c.stored);
        const ControlValue loaded = sheet::LoadBinding(row, original, Env(), &list);
        EXPECT_EQ(loaded.number, c.position) << c.stored;
        ddb::CPrintOption record = original;
        sheet::StoreBinding(row, loaded, record, Env(), &list);
        EXPECT_TRUE(SameBytes(record, original)) << c.stored;
    }
    for (int position = -3; position <= 6; ++position) {
        ddb::CPrintOption record = RecordWith(key::OT_SHRPN, position == 0 ? "0" : "-1"); // shown elsewhere
        sheet::StoreBinding(row, ControlValue{position, {}}, record, Env(), &list);
        EXPECT_EQ(sheet::RecordInt(record, key::OT_SHRPN),
                  list.values[static_cast<std::size_t>(position + 3)])
            << position;
    }
    ddb::CPrintOption record = RecordWith(key::OT_SHRPN, "5");
    sheet::StoreBinding(row, ControlValue{7, {}}, record, Env(), &list);
    EXPECT_EQ(sheet::RecordInt(record, key::OT_SHRPN), 5) << "a position past the list stores nothing";
    EXPECT_EQ(sheet::ListValueAt(row, ControlValue{-4, {}}, Env(), &list), -1);
}

TEST(PageBindingsTest, UnitTexts) {
    EXPECT_EQ(sheet::UnitDecimals(3), 3);
    EXPECT_EQ(sheet::UnitDecimals(1), 2);
    EXPECT_EQ(sheet::FormatNumberWithUnit(1.5, 1, false), "1.50");
    EXPECT_EQ(sheet::FormatNumberWithUnit(1.5, 3, false), "1.500");
    const std::string range = sheet::FormatRangeText(0, 25.4, 3, true);
    EXPECT_EQ(range.substr(0, 7), "(0.000\x81");
    EXPECT_NE(range.find("1.000"), std::string::npos);
    EXPECT_EQ(sheet::FindBinding({}, 5), nullptr);
}

// A stock block's sizes are cut down to whole tenths of a millimetre; a size that is not set stays not set
// through a load and a write (as an unsigned number -1 became -6).
TEST(PageBindingsTest, StockSizesAreCutToTenthsButUnsetSizesKept) {
    struct Case {
        const char* width;
        const char* length;
        std::string widthOut;
        std::string lengthOut;
    };
    const Case cases[] = {
        {"210.57", "297.09", "21050", "29700"},
        {"-0.01", "-0.01", "-1", "-1"},
        {"-1.55", "0", "-155", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ddb::CPrintOption record = RecordWith(key::ST_IFSPPSIZEX, c.width);
        SetOptionValue(&record, c.length, key::ST_IFSPPSIZEY);
        const ddb::StockEditRecord stock = sheet::LoadStockRecord(record, stock::ST_IFS);
        ddb::CPrintOption out;
        sheet::WriteStockRecord(out, stock, stock::ST_IFS);
        EXPECT_EQ(GetOptionValue(&out, key::ST_IFSPPSIZEX), c.widthOut);
        EXPECT_EQ(GetOptionValue(&out, key::ST_IFSPPSIZEY), c.lengthOut);
    }
}

// The stock-name text the user leaves in a stock block: a new name is a new stock (tray 0, every attribute
// reset); "#属性指定" keeps the attributes and the tray without a name; the stock's own name, or a name the
// job modes' stock list holds, keeps the stock as it is.
TEST(PageBindingsTest, StockTextMakesANewStockOnlyForANewName) {
    ddb::StockEditRecord old;
    old.m_Name.AssignBytes("Old");
    old.m_Tray = 3;
    old.m_Color = 2;
    old.m_Width = 21000;
    const std::string attributesOnly = platform::LoadResString(IDS_STOCK_ATTRIBUTES);
    struct Case {
        std::string text;
        bool listed;
        std::string name;
        int tray;
        int colour;
        unsigned width;
    };
    const Case cases[] = {
        {"New", false, "New", 0, -1, 0},
        {"Old", false, "Old", 3, 2, 21000},
        {"Listed", true, "Old", 3, 2, 21000},
        {attributesOnly, false, "", 3, 2, 21000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ddb::StockEditRecord stock = old;
        sheet::ApplyStockText(stock, c.text, c.listed);
        EXPECT_EQ(stock.m_Name.View(), c.name);
        EXPECT_EQ(stock.m_Tray, c.tray);
        EXPECT_EQ(stock.m_Color, c.colour);
        EXPECT_EQ(stock.m_Width, c.width);
        ddb::CPrintOption record;
        sheet::WriteStockRecord(record, stock, stock::ST_FC);
        EXPECT_EQ(sheet::RecordInt(record, key::ST_FCTRAY), c.tray);
    }
}

} // namespace
