// What the choice lists show: tray codes and marks, a device's tray items, a model's paper sizes, and the
// index-to-value helpers.
#include "controls/ComboRules.h"

#include "FakeHostDevice.h"

#include <catalog/PaperTexts.h>
#include <platform/Strings.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace controls;
using Codes = std::vector<int>;

// Each expectation pins the exact sequence BuildShownTrayCodes gives for one flag set, so any
// change to what is prepended, copied or appended shows up as a different vector.
TEST(TrayLists, ShownCodesFollowTheFlags) {
    const Codes codes = {0, 1, 5, 9, 25};
    TrayListFlags stockOnly;
    stockOnly.addStock = 1;
    // With only addStock set, 0, 5 and 9 drop out while 1 and 25 stay in input order, and one more
    // 25 is appended after them.
    EXPECT_EQ(BuildShownTrayCodes(&codes, stockOnly), (Codes{1, 25, 25}));

    // The positional initializer sets flags by the field order of TrayListFlags; the two flags set
    // by name below each change the result, so neither is on here.
    TrayListFlags all{1, 1, 1, 1, 0, 1};
    // The plain fill puts 20 and 24 ahead of the five input codes, which are copied whole and in
    // order.
    EXPECT_EQ(BuildShownTrayCodes(&codes, all), (Codes{20, 24, 0, 1, 5, 9, 25})) << "the plain fill";
    all.coverBeforeStock = 1;
    // coverBeforeStock inserts 8 between the copied codes and the trailing 25.
    EXPECT_EQ(BuildShownTrayCodes(&codes, all), (Codes{20, 24, 0, 1, 5, 9, 8, 25}));
    all.addStock = 1;
    // addStock on top appends a second 25 at the end, as in the stock-only case.
    EXPECT_EQ(BuildShownTrayCodes(&codes, all), (Codes{20, 24, 0, 1, 5, 9, 8, 25, 25}));
    const Codes repeated = {20, 24};
    // Input codes equal to the prepended ones are kept, so 20 and 24 each appear twice.
    EXPECT_EQ(BuildShownTrayCodes(&repeated, all), (Codes{20, 24, 20, 24, 25})) << "no de-duplication";
    // A null code vector yields an empty list even with every flag on: nothing is prepended or
    // appended without input.
    EXPECT_TRUE(BuildShownTrayCodes(nullptr, all).empty());
}

TEST(TrayLists, MarksOnlyTraysNotListedAsInstalled) {
    const Codes installed = {1, 2};
    struct Case {
        int code, image;
    } cases[] = {{1, -1}, {2, -1}, {3, 0}, {5, 0}, {0, -1}, {20, -1}, {21, -1}, {24, -1}, {25, -1}, {26, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetTrayMarkImage(installed, c.code), c.image) << c.code;
    // An empty installed list turns off every mark, even for codes that are marked above.
    for (int code : {0, 3, 9, 26})
        EXPECT_EQ(GetTrayMarkImage({}, code), -1) << code;

    // Names follow the same rule: image 0 for a name found in the list, -1 otherwise.
    EXPECT_EQ(GetNameMarkImage({"A"}, "A"), 0);
    EXPECT_EQ(GetNameMarkImage({"A"}, "B"), -1);
    EXPECT_EQ(GetNameMarkImage({"A"}, "a"), -1) << "names compare case-sensitively";
    EXPECT_EQ(GetNameMarkImage({}, "A"), -1);
}

// A device list holding the fake printers.
struct Printers {
    // m_Count is kept apart from the vector and must be set to its size by hand; the list holds
    // raw pointers to the fakes, which must outlive it.
    explicit Printers(std::vector<CDevice*> devices) {
        list.m_Devices = std::move(devices);
        list.m_Count = static_cast<std::int32_t>(list.m_Devices.size());
    }
    CDeviceList list;
};

// Reduces items to their codes so whole lists compare in one expectation.
std::vector<int> CodesOf(const std::vector<ComboItem>& items) {
    std::vector<int> codes;
    for (const auto& item : items)
        codes.push_back(item.code);
    return codes;
}

// With autoKind 3, the automatic entry (code 0) is listed only for a device with more than one
// tray.
TEST(TrayLists, DeviceItemsNeedTwoTraysForTheAutomaticEntry) {
    devicetest::FakeHostDevice one(1);
    one.Tray(0, 1);
    devicetest::FakeHostDevice two(1, 2);
    two.Tray(0, 1);
    two.Tray(1, 2);
    two.Tray(2, 0); // bypass: never listed as a tray entry here
    Printers printers({&one.device, &two.device});

    TrayComboRequest request;
    request.autoKind = 3;
    // Device 0 has a single tray, so only its code 1 appears and no automatic entry.
    EXPECT_EQ(CodesOf(BuildTrayComboItems(&printers.list, 0, request)), (Codes{1}));
    const auto items = BuildTrayComboItems(&printers.list, 1, request);
    EXPECT_EQ(CodesOf(items), (Codes{0, 1, 2}));
    // The automatic entry takes the catalog text for code 0, not a device text.
    EXPECT_EQ(items[0].text, GetValueText_PG_PTRAY(0, 0, 0));

    request.autoKind = 1;
    request.addJobSame = 1;
    request.addSameAsCover = 1;
    request.allowBypass = 1;
    request.addStock = 1;
    const auto full = BuildTrayComboItems(&printers.list, 1, request);
    // The added flags prepend 20 and 24, list 20 again before the device's trays, and append 5 and
    // 25.
    EXPECT_EQ(CodesOf(full), (Codes{20, 24, 20, 1, 2, 5, 25}));
    // The third argument of GetValueText_PG_PTRAY picks the wording: the first 20 uses 1, the
    // repeated one 0, so the two entries read differently.
    EXPECT_EQ(full[0].text, GetValueText_PG_PTRAY(20, 0, 1)) << "job-setting wording first";
    EXPECT_EQ(full[2].text, GetValueText_PG_PTRAY(20, 0, 0));
    EXPECT_NE(full[0].text, full[2].text);
    EXPECT_EQ(full[5].text, GetValueText_PG_PTRAY(5, 0, 0)); // "手差しトレイ"
    // Every entry must carry text, including those with no device tray behind them.
    for (const auto& item : full)
        EXPECT_FALSE(item.text.empty()) << item.code;

    // An index past the list's count gives no items.
    EXPECT_TRUE(BuildTrayComboItems(&printers.list, 2, request).empty()) << "no device at the index";
    EXPECT_TRUE(BuildTrayComboItems(nullptr, 0, request).empty());
}

TEST(TrayLists, TrayNamesFallBackToTheCodesText) {
    // Without a device list the catalog text is used; for 20 the wording flag is passed through,
    // for 3 it is replaced by 0.
    EXPECT_EQ(GetTrayDisplayName(nullptr, 0, 20, 1), GetValueText_PG_PTRAY(20, 0, 1));
    EXPECT_EQ(GetTrayDisplayName(nullptr, 0, 3, 1), GetValueText_PG_PTRAY(3, 0, 0));
    devicetest::FakeHostDevice printer(1);
    printer.Tray(0, 1);
    Printers printers({&printer.device});
    // With a device list, the device's own GetTrayText for the code is used.
    EXPECT_EQ(GetTrayDisplayName(&printers.list, 0, 1, 1), printer.device.GetTrayText(1, 1));
}

// For each model, with both skip flags off and then on, the names and the values that
// BuildPaperSizeNames writes must pair one to one, starting at code 0.
TEST(PaperSizeLists, ValuesHoldExactlyTheCodesOfTheNames) {
    for (PrinterModelT model : {1, 2, 13, 15}) {
        for (int skip : {0, 1}) {
            // The preloaded 999 shows the call replaces the list rather than appending to it.
            OptionValueList values = {999};
            const auto names = BuildPaperSizeNames(values, model, 1, 0, skip, skip);
            ASSERT_EQ(names.size(), values.size()) << model;
            ASSERT_FALSE(values.empty()) << model;
            EXPECT_EQ(values[0], 0) << "the leading zero";
            for (std::size_t i = 0; i < values.size(); ++i) {
                EXPECT_EQ(names[i], GetPaperSizeName(values[i], 0));
                if (skip != 0) {
                    EXPECT_FALSE(IsAlternatePaperSizeIndex(values[i])) << values[i];
                    EXPECT_FALSE(IsLargePaperSizeIndex(values[i])) << values[i];
                }
            }
        }
    }
    // Leaving the last flag off keeps the large sizes, so that list is strictly longer.
    OptionValueList all, withoutLarge;
    BuildPaperSizeNames(all, 1, 0, 0, 0, 0);
    BuildPaperSizeNames(withoutLarge, 1, 0, 0, 0, 1);
    EXPECT_LT(withoutLarge.size(), all.size());
    EXPECT_TRUE(IsLargePaperSizeIndex(30));
    EXPECT_TRUE(IsAlternatePaperSizeIndex(49));
    EXPECT_FALSE(IsAlternatePaperSizeIndex(1));
}

TEST(PaperWeights, ChoicesFallBackToTheListOfNoPaperType) {
    // The preloaded 7 is dropped: the list is overwritten.
    OptionValueList values = {7};
    // For model 13 and type 30 the call returns 4 and writes four weights. For type 0 it returns 0
    // yet writes the nine weights of the type -1 list. Model 15 writes none.
    EXPECT_EQ(GetPaperWeightChoices(values, 13, 30), 4);
    EXPECT_EQ(values, (OptionValueList{3, 4, 5, 6}));
    EXPECT_EQ(GetPaperWeightChoices(values, 13, 0), 0);
    EXPECT_EQ(values.size(), 9u) << "the list of paper type -1";
    EXPECT_EQ(GetPaperWeightChoices(values, 15, 30), 0);
    EXPECT_TRUE(values.empty());
    // The default weight exists only where model 13 has a list of its own for the type; otherwise
    // it is -1.
    EXPECT_EQ(GetDefaultPaperWeight(30, 13), 3);
    EXPECT_EQ(GetDefaultPaperWeight(0, 13), -1);
    EXPECT_EQ(GetDefaultPaperWeight(30, 15), -1);
}

// FindIntKey returns the index of the first match and writes it through the pointer. A miss
// returns 0 and writes 0, so a miss looks like a match at index 0.
TEST(IntVectors, IndexAndValueLookups) {
    const std::vector<int> values = {10, 20, 30, 20};
    int found = -1;
    // 20 sits at indices 1 and 3; the first one wins.
    EXPECT_EQ(FindIntKey(values, 20, &found), 1);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(FindIntKey(values, 99, &found), 0);
    EXPECT_EQ(found, 0);
    // A null out pointer is allowed; only the result is given.
    EXPECT_EQ(FindIntKey(values, 30, nullptr), 2);
    EXPECT_EQ(IndexOfIntKey(values, 99), 0);
    EXPECT_EQ(IndexOfIntKey({}, 1), 0);
    EXPECT_EQ(GetIntVectorValue(values, 2), 30);
    // An index out of range on either side gives the first element, and an empty vector gives 0.
    EXPECT_EQ(GetIntVectorValue(values, 5), 10);
    EXPECT_EQ(GetIntVectorValue(values, -1), 10);
    EXPECT_EQ(GetIntVectorValue({}, 0), 0);
}

} // namespace
