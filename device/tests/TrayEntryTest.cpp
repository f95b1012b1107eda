/*
 * Tests how a device builds, filters, looks up and formats its list of tray entries. The fixture
 * installs fake catalog services before each test and removes them after it. Each fake returns
 * text built from its own arguments, so an expected string shows what the device passed in. Each
 * test makes a FakeHostDevice for one model number and sets slots through Tray(slot, value); the
 * device maps that value to a tray code per model. The test then calls BuildTrayEntries,
 * GetTrayEntries, FindTrayEntry, GetTrayText or GetTrayCodes and checks the codes and fields that
 * result. The fakes can also record whether the device lock was held during each call.
 */
#include "device/TrayEntry.h"

#include "FakeHostDevice.h"
#include "device/CatalogServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using devicetest::FakeHostDevice;

// Collects the Code of every entry in list order, so one EXPECT_EQ can check both which trays are
// in the list and how they are sorted.
std::vector<std::int32_t> Codes(const std::vector<TrayEntry>& list) {
    std::vector<std::int32_t> codes;
    for (const TrayEntry& e : list)
        codes.push_back(e.Code);
    return codes;
}

// Catalog texts that show their arguments, and A4 (3) as the only standard size; every call notes whether the
// device lock of `m_Watched` was held.
class TrayEntries : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceCatalogServices s;
        // Form 2 is the parenthesised form, with a %s for the details; codes 5 and 20 have no such
        // form and get an empty string, which FormatText then returns as "". Any other form gives
        // "TrayN", with a "?" added unless form and flag are both 0, so a "?" in an expected
        // string shows the device passed a non-zero form or flag.
        s.TrayText = [this](int code, int form, int flag) -> std::string {
            Note();
            if (form == 2)
                return (code == 5 || code == 20) ? std::string() : "Tray" + std::to_string(code) + " (%s)";
            return "Tray" + std::to_string(code) + (form == 0 && flag == 0 ? "" : "?");
        };
        // Size code -1 gives no name, and a non-zero variant adds "?".
        s.PaperSizeName = [this](int code, int variant) {
            Note();
            return code == -1 ? std::string() : "Size" + std::to_string(code) + (variant ? "?" : "");
        };
        s.PaperTypeName = [this](int type, int) {
            Note();
            return "Type" + std::to_string(type);
        };
        s.CustomPaperSizeText = [this](int w, int h, int unit) {
            Note();
            return std::to_string(w) + "x" + std::to_string(h) + "u" + std::to_string(unit);
        };
        s.MediaDescription = [this](int type, std::uint16_t weight, int color, int pre, int punch, int sheets,
                                    int model) -> std::string {
            Note();
            // Only this all-unknown combination gives an empty description. In any other case the
            // parts are joined so that pre, punch and sheets run together: pre -1, punch -1 and
            // sheets 0 read "-1-10", as in "Media30/65535/-1/-1-10/m1".
            if (type == -1 && weight == 0xFFFF && color == -1)
                return {};
            return "Media" + std::to_string(type) + "/" + std::to_string(weight) + "/" +
                   std::to_string(color) + "/" + std::to_string(pre) + std::to_string(punch) +
                   std::to_string(sheets) + "/m" + std::to_string(model);
        };
        s.PaperTypeAndWeightText = [this](int type, int weight, int model) {
            Note();
            return "TW" + std::to_string(type) + "/" + std::to_string(weight) + "/m" + std::to_string(model);
        };
        // Records the tolerance and model for SizesAndIndexPaper. A zero width or height gives -1.
        // Within tolerance of 2100x2970 the result is 3, else 20: with tolerance 18, 2118x2988
        // gives 3 and 2120x2970 gives 20.
        s.FindPaperSizeIndex = [this](int w, int h, int tolerance, int model) {
            Note();
            m_LastSearch = {tolerance, model};
            if (w == 0 || h == 0)
                return -1;
            return (std::abs(w - 2100) <= tolerance && std::abs(h - 2970) <= tolerance) ? 3 : 20;
        };
        SetDeviceCatalogServices(std::move(s));
    }
    // The services capture this, so they are reset before the fixture goes away; otherwise a later
    // test could call into a destroyed fixture.
    void TearDown() override { ResetDeviceCatalogServices(); }

    // Does nothing while m_Watched is null, so lock depths are collected only in the test that
    // sets it.
    void Note() {
        if (m_Watched)
            m_LockDepths.push_back(m_Watched->m_Lock.HeldDepth());
    }

    // Must be null or point to a device that outlives the service calls, because Note reads its
    // lock.
    const CDevice* m_Watched = nullptr;
    std::vector<int> m_LockDepths;
    // Holds the (tolerance, model) of the last FindPaperSizeIndex call.
    std::pair<int, int> m_LastSearch{0, 0};
};

// Entries are sorted by code with the bypass tray (code 5) last, and excludeBypass drops it. On
// model 15, code 10 sorts before 7 because its sort key is 5 (see SortKeys).
TEST_F(TrayEntries, SlotsAreSortedWithTheBypassTrayLast) {
    FakeHostDevice d(1);
    d.Tray(0, 3);
    d.Tray(1, 1);
    d.Tray(2, 5);
    d.Tray(3, 2);
    // Starts with three default entries, so any leftover entry would show up if BuildTrayEntries
    // appended instead of replacing the list.
    std::vector<TrayEntry> list(3); // emptied first
    d.device.BuildTrayEntries(list, false, false);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{1, 2, 3, 5}));
    d.device.BuildTrayEntries(list, true, false);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{1, 2, 3}));

    FakeHostDevice m15(15);
    m15.Tray(0, 5);
    m15.Tray(1, 1);
    m15.Tray(2, 4);
    m15.Tray(3, 6);
    m15.Tray(4, 10); // perfect-binding cover tray: never an entry
    m15.device.BuildTrayEntries(list, false, false);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{1, 4, 10, 7}));
}

// Levels tag the slots: equal codes must keep slot order (slots 1 and 3, then 0 and 2), so the
// sort has to be stable.
TEST_F(TrayEntries, EqualSortKeysKeepTheirSlotOrder) {
    FakeHostDevice d(1);
    d.Tray(0, 2).Level = 1;
    d.Tray(1, 1).Level = 2;
    d.Tray(2, 2).Level = 3;
    d.Tray(3, 1).Level = 4;
    std::vector<TrayEntry> list;
    d.device.BuildTrayEntries(list, false, false);
    ASSERT_EQ(Codes(list), (std::vector<std::int32_t>{1, 1, 2, 2}));
    EXPECT_EQ(list[0].Level, 2);
    EXPECT_EQ(list[1].Level, 4);
    EXPECT_EQ(list[2].Level, 1);
    EXPECT_EQ(list[3].Level, 3);
}

// On model 13 the third argument drops only code 9 and keeps the bypass tray. On model 1, code 6
// is listed only once m_HasLargeCapacityTray is set.
TEST_F(TrayEntries, Exclusions) {
    FakeHostDevice d(13);
    d.Tray(0, 15); // code 9, the special tray
    d.Tray(1, 0);  // code 5, bypass
    d.Tray(2, 1);
    std::vector<TrayEntry> list;
    d.device.BuildTrayEntries(list, false, false);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{1, 9, 5}));
    d.device.BuildTrayEntries(list, false, true);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{1, 5}));

    FakeHostDevice m1(1);
    m1.Tray(0, 6); // code 6: only with the large-capacity tray fitted
    m1.Tray(1, 1);
    m1.device.BuildTrayEntries(list, false, false);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{1}));
    m1.device.m_Info.m_HasLargeCapacityTray = 1;
    m1.device.BuildTrayEntries(list, false, false);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{1, 6}));
}

// With no slots configured, the list comes from m_TrayCount, the large-capacity flag and the
// model. A count of zero leaves only the bypass tray, a negative count gives nothing, and a huge
// count gives at most 16 codes.
TEST_F(TrayEntries, DefaultListsWithoutConfiguredSlots) {
    const struct {
        int model, trayCount;
        bool largeCapacity, excludeBypass;
        std::vector<std::int32_t> codes;
    } cases[] = {
        {1, 4, true, false, {1, 2, 3, 6, 5}},
        {1, 4, false, true, {1, 2, 3, 4}},
        {6, 3, true, false, {1, 2, 7, 5}},
        {15, 4, true, false, {1, 2}},
        {13, 4, true, false, {}},
        {20, 2, false, false, {}},
        {2, 0, false, false, {5}},
        {3, -7, false, true, {}},
        // A tray count from the host is held to the 16 slots of a configuration (code 10 sorts as 5).
        {5, 1000000, false, true, {1, 2, 3, 4, 10, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 5}},
    };
    // Each case uses a fresh device, and the model number is streamed into the failure message to
    // name the failing case.
    for (const auto& c : cases) {
        FakeHostDevice d(c.model);
        d.device.m_Info.m_TrayCount = c.trayCount;
        d.device.m_Info.m_HasLargeCapacityTray = c.largeCapacity ? 1 : 0;
        std::vector<TrayEntry> list;
        d.device.BuildTrayEntries(list, c.excludeBypass, false);
        const std::vector<std::int32_t>& expected = c.codes;
        EXPECT_EQ(Codes(list), expected) << c.model;
    }

    // When m_TrayPaperTypeValid is set, default entries take their paper type from m_TrayPaperType
    // by slot index, with both exclusions on.
    FakeHostDevice m4(4);
    m4.device.m_Info.m_TrayCount = 2;
    m4.device.m_TrayPaperTypeValid = 1;
    m4.device.m_TrayPaperType[0] = 30;
    m4.device.m_TrayPaperType[1] = 31;
    std::vector<TrayEntry> list;
    m4.device.BuildTrayEntries(list, true, true);
    ASSERT_EQ(Codes(list), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(list[0].PaperType, 30);
    EXPECT_EQ(list[1].PaperType, 31);
}

// A cleared holder flag, a cleared info flag or a null config holder each give an empty list. With
// no config holder, GetTrayText gives "".
TEST_F(TrayEntries, NoDeviceDataGivesNoEntries) {
    FakeHostDevice d(1);
    d.device.m_Info.m_TrayCount = 3;
    std::vector<TrayEntry> list;
    d.holder.m_Valid = 0;
    d.device.BuildTrayEntries(list, false, false);
    EXPECT_TRUE(list.empty());
    d.holder.m_Valid = 1;
    d.device.m_InfoValid = 0;
    d.device.BuildTrayEntries(list, false, false);
    EXPECT_TRUE(list.empty());
    d.device.m_InfoValid = 1;
    d.device.m_ConfigHolder = nullptr;
    d.device.BuildTrayEntries(list, false, false);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(d.device.GetTrayText(1, 1), "");
}

// Whatever the size, the search receives tolerance 18 and model value 15 here, although the device
// is model 1.
TEST_F(TrayEntries, SizesAndIndexPaper) {
    const struct {
        int width, height, size;
    } cases[] = {{2100, 2970, 3}, {2118, 2988, 3}, {2120, 2970, 20}, {0, 2970, -1}};
    for (const auto& c : cases) {
        FakeHostDevice d(1);
        TrayDetail& t = d.Tray(0, 1);
        t.Width = static_cast<std::uint16_t>(c.width);
        t.Height = static_cast<std::uint16_t>(c.height);
        std::vector<TrayEntry> list;
        d.device.BuildTrayEntries(list, true, true);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].PaperSize, c.size) << c.width << "x" << c.height;
        EXPECT_EQ(m_LastSearch, (std::pair<int, int>{18, 15}));
    }

    FakeHostDevice d(13);
    TrayDetail& t = d.Tray(0, 1);
    t.PaperCode = 211; // index paper, PG_PTYPE 41
    t.Width = 2100;
    t.Height = 2970;
    std::vector<TrayEntry> list;
    d.device.BuildTrayEntries(list, true, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].PaperType, 41);
    EXPECT_EQ(list[0].Height, 2970); // no valid status: no reduction
    d.Status().IndexTabAllowance = 12;
    d.device.BuildTrayEntries(list, true, true);
    // The allowance of 12 takes 120 off the height: 2970 - 120 = 2850.
    EXPECT_EQ(list[0].Height, 2850);
    t.Height = 100; // an allowance beyond the height leaves nothing usable, not a negative height
    d.device.BuildTrayEntries(list, true, true);
    EXPECT_EQ(list[0].Height, 0);
    // A height clamped to 0 makes the fake search return -1, so no size is set.
    EXPECT_EQ(list[0].PaperSize, -1);
}

// Level and paper-type fields are derived per model. On model 4 the three levels map to 10, 0 and
// 100 in code order, and only code 2 takes the type stored at index 1.
TEST_F(TrayEntries, PaperFieldsByModel) {
    FakeHostDevice m2(2);
    m2.Tray(0, 1).Level = 99;
    m2.Tray(1, 2).Level = 100;
    std::vector<TrayEntry> list;
    m2.device.BuildTrayEntries(list, true, true);
    EXPECT_EQ(list[0].Level, 0);
    EXPECT_EQ(list[1].Level, 100);

    FakeHostDevice m4(4);
    m4.Tray(0, 4).Level = 240;
    m4.Tray(1, 2).Level = 241;
    m4.Tray(2, 3).Level = 242;
    m4.device.m_TrayPaperTypeValid = 1;
    m4.device.m_TrayPaperType[1] = 9;
    m4.device.BuildTrayEntries(list, true, true);
    ASSERT_EQ(Codes(list), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(list[0].Level, 10);
    EXPECT_EQ(list[0].PaperType, 9);
    EXPECT_EQ(list[1].Level, 0);
    EXPECT_EQ(list[1].PaperType, -1);
    EXPECT_EQ(list[2].Level, 100);
    EXPECT_EQ(list[2].PaperType, -1); // tray 4 has no paper type of its own

    FakeHostDevice m8(8);
    m8.Tray(0, 1).PaperCode = 0x27; // custom paper 21 on base paper low half 7 -> 3
    m8.Tray(1, 2).PaperCode = 0x07;
    m8.device.BuildTrayEntries(list, true, true);
    EXPECT_EQ(list[0].PaperType, 21);
    EXPECT_EQ(list[0].BasePaperType, 3);
    EXPECT_EQ(list[0].PaperText, "Type3");
    EXPECT_EQ(list[1].PaperType, 3);
    EXPECT_EQ(list[1].BasePaperType, -1);
    EXPECT_EQ(list[1].PaperText, "");

    FakeHostDevice m13(13);
    TrayDetail& bypass = m13.Tray(0, 0);
    bypass.PaperCode = 195;
    bypass.ColorCode = 4;
    TrayDetail& special = m13.Tray(1, 15);
    special.PaperCode = 195;
    TrayDetail& custom = m13.Tray(2, 1);
    custom.PaperCode = 229; // custom paper 20
    custom.ColorCode = 2;
    // The bypass, special and custom-paper slots of model 13 each fill type, weight class, color
    // and text differently; the expectations below pin each one.
    m13.device.BuildTrayEntries(list, false, false);
    ASSERT_EQ(Codes(list), (std::vector<std::int32_t>{1, 9, 5}));
    EXPECT_EQ(list[0].PaperType, 20);
    EXPECT_EQ(list[0].Color, 2);
    EXPECT_EQ(list[0].BasePaperType, -1); // the custom-paper base of these models is none
    EXPECT_EQ(list[0].WeightClass, -1);
    EXPECT_EQ(list[0].PaperText, "TW-1/-1/m13");
    EXPECT_EQ(list[1].PaperType, -1);
    EXPECT_EQ(list[1].WeightClass, -1);
    EXPECT_EQ(list[1].Color, -1);
    EXPECT_EQ(list[2].PaperType, 270);
    EXPECT_EQ(list[2].WeightClass, 3);
    EXPECT_EQ(list[2].Color, -1);
    EXPECT_EQ(list[2].PaperText, "");
    EXPECT_EQ(list[2].Weight, 0xFFFF);

    FakeHostDevice m7(7);
    m7.Tray(0, 1).Level = 50;
    m7.device.BuildTrayEntries(list, true, true);
    EXPECT_EQ(list[0].Level, 0);
    EXPECT_EQ(list[0].PaperType, -1);
}

// When a code names custom paper, GetCustomPaperBase returns 1 and writes both outputs (-1 for
// none); otherwise it returns 0 and leaves them as they were. Null output pointers are accepted.
TEST_F(TrayEntries, CustomPaperBase) {
    FakeHostDevice m18(18);
    std::int32_t base = 5, weight = 5;
    EXPECT_EQ(m18.device.GetCustomPaperBase(19, &base, &weight), 0);
    EXPECT_EQ(base, 5);
    EXPECT_EQ(m18.device.GetCustomPaperBase(20, &base, &weight), 1);
    EXPECT_EQ(base, -1);
    EXPECT_EQ(weight, -1);
    EXPECT_EQ(m18.device.GetCustomPaperBase(333, nullptr, nullptr), 0);
    // The model-18 variant decides on its own: 333 is 0 for the generic call but 1 here.
    EXPECT_EQ(m18.device.GetCustomPaperBaseModel18(333, nullptr, nullptr), 1);
    EXPECT_EQ(m18.device.GetCustomPaperBaseModel18(343, &base, nullptr), 0);
    FakeHostDevice m1(1);
    EXPECT_EQ(m1.device.GetCustomPaperBase(29, &base, &weight), 1);
    EXPECT_EQ(base, -1); // code 0xFF names no paper on any model but 7
    FakeHostDevice m7(7);
    EXPECT_EQ(m7.device.GetCustomPaperBase(29, &base, &weight), 1);
    EXPECT_EQ(base, 0);
}

// On model 15 the paper fields are copied from the slot. Preprinted and punched come out one lower
// (2 to 1, 3 to 2), AuxOverride 2 becomes AuxCode 10, and the media name is looked up in
// m_MediaNames by MediaId.
TEST_F(TrayEntries, Model15MediaAndSpecialTray) {
    FakeHostDevice d(15);
    d.device.m_MediaNames = {{7, "Gloss"}};
    TrayDetail& t = d.Tray(0, 1);
    t.PaperCode = 26;
    t.Weight = 128;
    t.ColorCode = 5;
    t.PreprintedCode = 2;
    t.PunchedCode = 3;
    t.SheetsPerSet = 4;
    t.MediaId = 7;
    t.ExtraAttribute = 9;
    t.AuxOverride = 2;
    TrayDetail& special = d.Tray(1, 7); // code 8
    special.PaperCode = 26;
    special.MediaId = 8;
    std::vector<TrayEntry> list;
    d.device.BuildTrayEntries(list, false, false);
    ASSERT_EQ(Codes(list), (std::vector<std::int32_t>{1, 8}));
    EXPECT_EQ(list[0].PaperType, 3);
    EXPECT_EQ(list[0].Weight, 128);
    EXPECT_EQ(list[0].Color, 5);
    EXPECT_EQ(list[0].Preprinted, 1);
    EXPECT_EQ(list[0].Punched, 2);
    EXPECT_EQ(list[0].SheetsPerSet, 4);
    EXPECT_EQ(list[0].MediaName, "Gloss");
    EXPECT_EQ(list[0].GetMediaName(), "Gloss");
    EXPECT_EQ(list[0].ExtraAttribute, 9);
    EXPECT_EQ(list[0].AuxCode, 10);
    EXPECT_EQ(list[1].PaperType, -1);
    EXPECT_EQ(list[1].Weight, 0);
    EXPECT_EQ(list[1].MediaId, 8);
    EXPECT_EQ(list[1].MediaName, ""); // no such media id
}

// The first FormatText argument reaches CustomPaperSizeText as the unit ("u2"). A custom size text
// is used only for PaperSize 0 with a non-zero width. On model 15 the media name comes first,
// joined to the other details by "-".
TEST_F(TrayEntries, DisplayText) {
    TrayEntry e;
    e.Code = 3;
    EXPECT_EQ(e.FormatText(1, 1), "Tray3"); // nothing known about the paper: the plain name
    e.PaperType = 30;
    EXPECT_EQ(e.FormatText(1, 1), "Tray3 (Media30/65535/-1/-1-10/m1)");
    e.PaperSize = 3;
    EXPECT_EQ(e.FormatText(1, 1), "Tray3 (Size3,Media30/65535/-1/-1-10/m1)");
    e.PaperType = -1;
    EXPECT_EQ(e.FormatText(1, 1), "Tray3 (Size3)");
    e.PaperSize = 0;
    e.Width = 1000;
    e.Height = 1480;
    EXPECT_EQ(e.FormatText(2, 1), "Tray3 (1000x1480u2)");
    e.Width = 0;
    EXPECT_EQ(e.FormatText(2, 1), "Tray3");
    e.MediaName = "Gloss";
    EXPECT_EQ(e.FormatText(2, 15), "Tray3 (Gloss)");
    e.PaperSize = 3;
    e.Weight = 0x10080; // only the low 16 bits count
    e.PaperType = 1;
    EXPECT_EQ(e.FormatText(2, 15), "Tray3 (Gloss-Size3,Media1/128/-1/-1-10/m15)");
    e.Code = 8; // the special tray of model type 15 shows no media
    EXPECT_EQ(e.FormatText(2, 15), "Tray8 (Size3)");
    e.Code = 5; // no parenthesised form
    EXPECT_EQ(e.FormatText(2, 15), "");
    e.MediaName = "100%s";
    e.Code = 2;
    e.PaperSize = 0;
    e.PaperType = -1;
    e.Weight = 0xFFFF;
    EXPECT_EQ(e.FormatText(2, 15), "Tray2 (100%s)"); // the details are inserted, not read as a format
}

// FindTrayEntry(5) fails and leaves its output untouched, and GetTrayText(5, 1) is "", even though
// a slot holds code 5. GetTrayCodes appends to the vector it is given: the 42 stays, and each call
// adds its codes after it.
TEST_F(TrayEntries, LookUps) {
    FakeHostDevice d(1);
    d.Tray(0, 1).PaperCode = 1;
    d.Tray(1, 5);
    d.Tray(2, 2);
    d.Status().StatusFlagsB = 1;
    TrayEntry found;
    found.Level = 77;
    EXPECT_FALSE(d.device.FindTrayEntry(5, found));
    EXPECT_EQ(found.Level, 77); // untouched
    EXPECT_EQ(d.device.GetTrayText(5, 1), "");
    EXPECT_TRUE(d.device.FindTrayEntry(1, found));
    EXPECT_EQ(found.PaperType, 0);
    EXPECT_EQ(d.device.GetTrayText(1, 1), "Tray1 (Media0/65535/-1/-1-10/m1)");

    std::vector<std::int32_t> codes{42};
    d.device.GetTrayCodes(codes, false, false);
    EXPECT_EQ(codes, (std::vector<std::int32_t>{42, 1, 2, 5}));
    d.device.GetTrayCodes(codes, true, true);
    EXPECT_EQ(codes, (std::vector<std::int32_t>{42, 1, 2, 5, 1, 2}));
}

// GetTrayEntries calls the predicate once for each built entry, in list order, while the lock is
// not held, and passes user through. It keeps only the entries for which the predicate returns
// true; a null predicate keeps them all.
TEST_F(TrayEntries, PredicateFiltersWithoutTheLock) {
    FakeHostDevice d(1);
    for (int slot = 0; slot < 5; ++slot)
        d.Tray(slot, slot + 1); // codes 1-6 less the large-capacity tray, 5 excluded
    std::vector<TrayEntry> list;
    d.device.GetTrayEntries(list, nullptr, nullptr);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{1, 2, 3, 4}));

    struct Seen {
        std::vector<std::int32_t> codes;
        std::vector<int> depths;
    } seen;
    auto keepEven = [](const CDevice& device, const TrayEntry& entry, void* user) {
        auto* s = static_cast<Seen*>(user);
        s->codes.push_back(entry.Code);
        s->depths.push_back(device.m_Lock.HeldDepth());
        return entry.Code % 2 == 0;
    };
    d.device.GetTrayEntries(list, keepEven, &seen);
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(seen.codes, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(seen.depths, (std::vector<int>{0, 0, 0, 0}));
}

// Model 13 with paper code 229 makes the build call the size search and the paper texts. All of
// these must run with the lock held, while the final format in GetTrayText must run after the lock
// is released.
TEST_F(TrayEntries, BuildingHoldsTheLockAndTextsAreMadeOutsideIt) {
    FakeHostDevice d(13);
    d.Tray(0, 1).PaperCode = 229;
    m_Watched = &d.device;
    std::vector<TrayEntry> list;
    d.device.BuildTrayEntries(list, true, true);
    ASSERT_FALSE(m_LockDepths.empty());
    for (int depth : m_LockDepths)
        EXPECT_GE(depth, 1); // the size search and paper texts run while the list is built
    m_LockDepths.clear();
    d.device.GetTrayText(1, 1);
    ASSERT_FALSE(m_LockDepths.empty());
    EXPECT_EQ(m_LockDepths.back(), 0); // the display text is formatted after the lock is released
    EXPECT_EQ(d.device.m_Lock.HeldDepth(), 0);
}

// Code 5 sorts after every other code (key 256), and code 10 sorts between 4 and 6 (key 5).
// CompareTrayEntryOrder orders entries by these keys, so 10 comes before 6.
TEST_F(TrayEntries, SortKeys) {
    EXPECT_EQ(TrayEntrySortKey(5), 256);
    EXPECT_EQ(TrayEntrySortKey(10), 5);
    EXPECT_EQ(TrayEntrySortKey(4), 4);
    TrayEntry a, b;
    a.Code = 10;
    b.Code = 6;
    EXPECT_TRUE(CompareTrayEntryOrder(a, b));
    EXPECT_FALSE(CompareTrayEntryOrder(b, a));
}

} // namespace
