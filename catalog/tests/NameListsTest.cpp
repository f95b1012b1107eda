/*
 * Tests the name lists that come from a printer info file. CPrinterInfoFile parses key=value
 * lines, and the Apply functions put the file's names in place of numbered placeholders, in a list
 * and optionally in a combo box, and return a count. FakeComboBox and FakeTree implement
 * CNameListComboBox and CServerNameListTarget, so tests can inspect the items, the selection, and
 * the order in which LoadInfoFileNameLists hands each list over. Other tests check numbered-name
 * formatting within kMaxNumberedNameBytes and collecting raw values by key.
 */
#include "catalog/NameLists.h"

#include "LookupTestSupport.h"

#include "optionmodel/PrinterInfoFile.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using catalog::StringList;
using catalog::test::Sjis;

// A combo box that holds its items; FindStringExact compares exactly.
class FakeComboBox : public catalog::CNameListComboBox {
public:
    // A selection of -1 means no item is selected.
    explicit FakeComboBox(StringList items, int selection = -1)
        : m_Items(std::move(items)), m_Selection(selection) {}
    int GetCurSel() const override { return m_Selection; }
    void SetCurSel(int index) override { m_Selection = index; }
    // Returns the first index whose item equals text exactly, case included, or -1 when there is
    // none.
    int FindStringExact(std::string_view text) const override {
        for (std::size_t i = 0; i < m_Items.size(); ++i)
            if (m_Items[i] == text)
                return static_cast<int>(i);
        return -1;
    }
    // Replacing a placeholder means deleting it and inserting at the same index. Because deletion
    // clears the selection, the code under test must restore the selection itself.
    void DeleteString(int index) override {
        m_Items.erase(m_Items.begin() + index);
        m_Selection = -1; // as a combo box does when its selected item goes
    }
    void InsertString(int index, std::string_view text) override {
        m_Items.insert(m_Items.begin() + index, std::string(text));
    }

    // Both fields are public, so tests check the items and the selection directly.
    StringList m_Items;
    int m_Selection;
};

// A settings tree that records the lists handed to it, in order.
class FakeTree : public catalog::CServerNameListTarget {
public:
    // The order in which SetValueList_ calls arrive, one name per call; a list handed over twice
    // would appear twice.
    std::vector<std::string> m_Order;
    std::map<std::string, StringList> m_Lists;

// Each override records its name and a copy of the list. A null list is stored as one "(null)"
// entry, so a test can tell it apart from an empty list.
#define FAKE_TREE_SET(NAME)                                                                                  \
    void SetValueList_##NAME(const StringList* names) override {                                             \
        m_Order.push_back(#NAME);                                                                            \
        m_Lists[#NAME] = names != nullptr ? *names : StringList{"(null)"};                                   \
    }
    // Declaring them in this order means nothing; m_Order records the order the calls actually
    // arrive in.
    FAKE_TREE_SET(CL_SIMLT)
    FAKE_TREE_SET(CL_ADUSRI)
    FAKE_TREE_SET(CL_TCFI)
    FAKE_TREE_SET(CL_RGBMD)
    FAKE_TREE_SET(CL_OUTPF)
    FAKE_TREE_SET(SP_FMNUM)
    FAKE_TREE_SET(OUT_WTNO)
    FAKE_TREE_SET(OT_IMGC)
    FAKE_TREE_SET(CL_RIPR)
    FAKE_TREE_SET(CL_CIPR)
    FAKE_TREE_SET(CL_PRPR)
    FAKE_TREE_SET(NR_TEMPL)
    FAKE_TREE_SET(OT_ATRPRS)
    FAKE_TREE_SET(OUT_IMTE)
    FAKE_TREE_SET(OUT_IMPGS)
    FAKE_TREE_SET(PR_PPRF)
    FAKE_TREE_SET(OUT_PGST)
    FAKE_TREE_SET(OUT_IDXSTF)
    FAKE_TREE_SET(CL_RPCL)
    FAKE_TREE_SET(CL_SCCPRF1)
    FAKE_TREE_SET(CL_SCCPRF3)
#undef FAKE_TREE_SET
};

// LoadBytes gives 1 on success. EXPECT lets the test go on, so a failed load shows up again as
// wrong lists.
CPrinterInfoFile ReaderOf(std::string_view content) {
    CPrinterInfoFile reader;
    EXPECT_EQ(reader.LoadBytes(content), 1);
    return reader;
}

// The placeholder text that stands for value n until the file names it.
std::string Profile(int n) {
    return Sjis("プロファイル") + std::to_string(n);
}

TEST(NameLists, EntriesAreNumberedByTheirOwnNumber) {
    CPrinterInfoFile reader = ReaderOf("Profile3=Coated\r\nProfile1=Matte\r\nUser1=Mine\r\n");
    StringList list{"dropped? no: appended after"};
    // The list starts empty, so only what the call adds is compared.
    list.clear();
    // Two file entries apply: Profile3 and Profile1. The User1 line has another key and is ignored
    // for CL_SIMLT. The list reaches number 3, the highest number given.
    EXPECT_EQ(ApplyInfoFileNamesToComboNumbered(&reader, nullptr, "CL_SIMLT", &list, true), 2);
    // Position k - 1 names the value numbered k; a number the file does not give keeps its placeholder.
    EXPECT_EQ(list, (StringList{"1-Matte", Profile(2), "3-Coated"}));

    list.clear();
    EXPECT_EQ(ApplyInfoFileNamesToComboNumbered(&reader, nullptr, "CL_SIMLT", &list, false), 2);
    EXPECT_EQ(list, (StringList{"Matte (1)", Profile(2), "Coated (3)"}));

    list.clear();
    // The plain variant places the bare names, with no number added.
    EXPECT_EQ(ApplyInfoFileNamesToCombo(&reader, nullptr, "CL_SIMLT", &list), 2);
    EXPECT_EQ(list, (StringList{"Matte", Profile(2), "Coated"}));
}

TEST(NameLists, ComboPlaceholdersAreReplacedInPlaceAndTheSelectionKept) {
    // Profile9 has no placeholder in the box, and the second Profile1 line does not replace the
    // first, so only 2 entries apply.
    CPrinterInfoFile reader =
        ReaderOf("Profile3=Coated\nProfile9=Elsewhere\nProfile1=Matte\nProfile1=Again\n");
    // Item 0 is not a placeholder and stays. Selection 2 must still be 2 afterwards, even though
    // each DeleteString resets it to -1.
    FakeComboBox combo({Sjis("なし"), Profile(1), Profile(2), Profile(3)}, 2);
    StringList list;
    EXPECT_EQ(ApplyInfoFileNamesToComboNumbered(&reader, &combo, "CL_SIMLT", &list, true), 2);
    EXPECT_EQ(combo.m_Items, (StringList{Sjis("なし"), "1-Matte", Profile(2), "3-Coated"}));
    EXPECT_EQ(combo.m_Selection, 2);
    // Only what was applied to the combo box is named in the list; Profile9 had no placeholder there.
    EXPECT_EQ(list, (StringList{"1-Matte", Profile(2), "3-Coated"}));

    // A box with nothing selected keeps -1, and a null list is allowed.
    FakeComboBox plain({Profile(1), Profile(2), Profile(3)}, -1);
    EXPECT_EQ(ApplyInfoFileNamesToCombo(&reader, &plain, "CL_SIMLT", nullptr), 2);
    EXPECT_EQ(plain.m_Items, (StringList{"Matte", Profile(2), "Coated"}));
    EXPECT_EQ(plain.m_Selection, -1);
}

TEST(NameLists, NothingAppliedIsReported) {
    CPrinterInfoFile reader = ReaderOf("Watermark1=Draft\n");
    StringList list{"kept"};
    FakeComboBox combo({Profile(1)}, 0);
    EXPECT_EQ(ApplyInfoFileNamesToComboNumbered(&reader, &combo, "CL_SIMLT", &list, true), 0);
    // The file does name watermark 1, but the box holds no watermark placeholder, so nothing
    // applies and the list keeps its entry.
    EXPECT_EQ(ApplyInfoFileNamesToCombo(&reader, &combo, "OUT_WTNO", &list), 0); // no placeholder in the box
    EXPECT_EQ(list, StringList{"kept"});
    EXPECT_EQ(combo.m_Items, StringList{Profile(1)});
    // A null reader, or a null box together with a null list, applies nothing.
    EXPECT_EQ(ApplyInfoFileNamesToComboNumbered(nullptr, &combo, "OUT_WTNO", &list, true), 0);
    EXPECT_EQ(ApplyInfoFileNamesToComboNumbered(&reader, nullptr, "OUT_WTNO", nullptr, true), 0);
    EXPECT_EQ(ApplyInfoFileNamesToCombo(&reader, nullptr, "OUT_WTNO", nullptr), 0);
}

TEST(NameLists, NumbersOutsideTheValueRangeAreNotPlaced) {
    // Without a combo box, all four entries count toward the result. Only number 2 is placed; 0,
    // the negative number and 501 are dropped, and number 1 keeps its placeholder.
    CPrinterInfoFile reader = ReaderOf("Profile0=Zero\nProfile-2=Negative\nProfile501=Far\nProfile2=Two\n");
    StringList list;
    EXPECT_EQ(ApplyInfoFileNamesToComboNumbered(&reader, nullptr, "CL_SIMLT", &list, true), 4);
    EXPECT_EQ(list, (StringList{Profile(1), "2-Two"}));
}

TEST(NameLists, NumberedNamesStayWithinTheirLimitWithoutSplittingACharacter) {
    // Being two bytes, the character shows whether trimming ever keeps a lead byte without its
    // trail.
    const std::string jp = Sjis("表"); // two bytes, trail byte 0x5C
    std::string longName = "x";
    // Starting from 1 byte and adding 2 each time, the name stops at 1 + 2 × 516 = 1,033 bytes,
    // since one more character would make 1,035.
    while (longName.size() + jp.size() <= 1034)
        longName += jp; // the longest value a name list reads: 1,034 bytes less one
    // The ten digits of the largest int, which make the longest number part: "2147483647-" is 11
    // bytes and " (2147483647)" is 13.
    const std::string number = "2147483647";
    for (bool prefix : {true, false}) {
        const std::string name = catalog::FormatNumberedServerName(longName, 2147483647, prefix);
        // Dropping half a character can cost one byte, so the name may end one byte short of the
        // limit.
        EXPECT_LE(name.size(), catalog::kMaxNumberedNameBytes);
        EXPECT_GE(name.size(), catalog::kMaxNumberedNameBytes - 1);
        // Removes the number part from the formatted name. What is left must be a leading part of
        // longName with an odd length: "x" plus whole two-byte characters.
        const std::string kept = prefix ? name.substr(number.size() + 1) : name.substr(0, name.size() - 13);
        EXPECT_EQ(longName.substr(0, kept.size()), kept);
        EXPECT_EQ((kept.size() - 1) % 2, 0u); // "x" then whole double-byte characters
        EXPECT_EQ(prefix ? name.substr(0, 11) : name.substr(name.size() - 13),
                  prefix ? number + "-" : " (" + number + ")");
    }
    // Short names are kept whole: the prefix form puts "1-" in front, and the suffix form adds "
    // (12)".
    EXPECT_EQ(catalog::FormatNumberedServerName("Draft", 1, true), "1-Draft");
    EXPECT_EQ(catalog::FormatNumberedServerName("Draft", 12, false), "Draft (12)");
}

TEST(NameLists, CollectedValuesInFileOrder) {
    CPrinterInfoFile reader =
        ReaderOf("HasOption_InputSlot2=Tray 2\nHasOption_QVStaple=true\n"
                 "HasOption_InputSlot1=Tray 1\nHasOption_OutputTray_StackerTopTray=true\n"
                 "HasOption_OutputTray_StackerTray2=false\nName=A\nName=B\n");
    StringList list{"kept"};
    // For PG_PTRAY the two InputSlot values are appended in file order (slot 2 before slot 1),
    // after the existing entry.
    EXPECT_EQ(CollectInfoFileValuesByKeyPair(&reader, "PG_PTRAY", "", &list), 2);
    EXPECT_EQ(list, (StringList{"kept", "Tray 2", "Tray 1"}));
    list.clear();
    // The second key narrows OUT_TRAY to a single entry.
    EXPECT_EQ(CollectInfoFileValuesByKeyPair(&reader, "OUT_TRAY", "HCS", &list), 1);
    EXPECT_EQ(list, StringList{"true"});
    list.clear();
    // OUT_PNCH has no entry in this file, so it gives 0 and adds nothing.
    EXPECT_EQ(CollectInfoFileValuesByKeyPair(&reader, "OUT_PNCH", "", &list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(CollectInfoFileValuesByKeyPair(&reader, "OUT_STPL", "", nullptr), 0);
    EXPECT_EQ(CollectInfoFileValuesByKeyPair(nullptr, "OUT_STPL", "", &list), 0);

    // Keys match exactly and case-sensitively, and the result is a bool. Every matching line is
    // collected in file order. A failed lookup leaves the list as it was.
    EXPECT_TRUE(CollectInfoFileValues(&reader, "Name", &list));
    EXPECT_EQ(list, (StringList{"A", "B"}));
    EXPECT_FALSE(CollectInfoFileValues(&reader, "Nam", &list));
    EXPECT_FALSE(CollectInfoFileValues(&reader, "name", &list));
    EXPECT_EQ(list, (StringList{"A", "B"}));
    EXPECT_FALSE(CollectInfoFileValues(nullptr, "Name", &list));
    EXPECT_FALSE(CollectInfoFileValues(&reader, "Name", nullptr));
}

// Returns the path even if the write failed; EXPECT records the failure and lets the test go on.
std::string WriteProfile(const std::string& name, const std::string& content) {
    const std::string path = testsupport::TestTempDir() + "/" + name;
    EXPECT_TRUE(testsupport::WriteAll(path, content));
    return path;
}

TEST(NameLists, TreeGetsEveryListInItsOrder) {
    const std::string path = WriteProfile("full.cps", "Watermark1=Draft\r\nWatermark2=Copy\r\n"
                                                      "Nombre2=Bottom\r\nSpotColor1=Spot\r\n"
                                                      "FFPrinterProfile1=Press\r\n");
    FakeTree tree;
    // The tree gets all 21 lists in a fixed order, even those the file gives no names for.
    LoadInfoFileNameLists(&tree, path);
    EXPECT_EQ(tree.m_Order, (std::vector<std::string>{
                                "CL_SIMLT",  "CL_ADUSRI",  "CL_TCFI",   "CL_RGBMD", "CL_OUTPF", "SP_FMNUM",
                                "OUT_WTNO",  "OT_IMGC",    "CL_RIPR",   "CL_CIPR",  "CL_PRPR",  "NR_TEMPL",
                                "OT_ATRPRS", "OUT_IMTE",   "OUT_IMPGS", "PR_PPRF",  "OUT_PGST", "OUT_IDXSTF",
                                "CL_RPCL",   "CL_SCCPRF1", "CL_SCCPRF3"}));
    // Each list reaches only the highest number in the file, so the watermark list has 2 entries,
    // not the 100 placeholders a missing file gives.
    EXPECT_EQ(tree.m_Lists["OUT_WTNO"], (StringList{"1-Draft", "2-Copy"}));
    // The Nombre entries fill OUT_IMPGS: number 1 keeps its placeholder and number 2 is named.
    // OUT_PGST gets the same list.
    EXPECT_EQ(tree.m_Lists["OUT_IMPGS"], (StringList{Sjis("設定ファイル1"), "2-Bottom"}));
    EXPECT_EQ(tree.m_Lists["OUT_PGST"], tree.m_Lists["OUT_IMPGS"]);
    EXPECT_EQ(tree.m_Lists["CL_SCCPRF1"], StringList{"1-Spot"});
    // The FFPrinterProfile entry feeds both CL_SCCPRF3 and CL_PRPR.
    EXPECT_EQ(tree.m_Lists["CL_SCCPRF3"], StringList{"1-Press"});
    EXPECT_EQ(tree.m_Lists["CL_PRPR"], StringList{"1-Press"});
    // No Profile line in the file means an empty CL_SIMLT list, not a list of placeholders.
    EXPECT_TRUE(tree.m_Lists["CL_SIMLT"].empty());
}

TEST(NameLists, MissingFileGivesOnlyTheWatermarkAndFormPlaceholders) {
    FakeTree tree;
    LoadInfoFileNameLists(&tree, testsupport::TestTempDir() + "/missing.cps");
    // Without a file only two lists are handed over, and watermarks come before forms, the reverse
    // of their order when the file loads.
    EXPECT_EQ(tree.m_Order, (std::vector<std::string>{"OUT_WTNO", "SP_FMNUM"}));
    const StringList& watermarks = tree.m_Lists["OUT_WTNO"];
    // The watermark list is full, numbered 1 to 100.
    ASSERT_EQ(watermarks.size(), 100u);
    EXPECT_EQ(watermarks.front(), Sjis("登録済みウォーターマーク1"));
    EXPECT_EQ(watermarks.back(), Sjis("登録済みウォーターマーク100"));
    const StringList& forms = tree.m_Lists["SP_FMNUM"];
    // The form list is full, numbered 1 to 500.
    ASSERT_EQ(forms.size(), 500u);
    EXPECT_EQ(forms.front(), Sjis("フォーム1"));
    EXPECT_EQ(forms.back(), Sjis("フォーム500"));

    LoadInfoFileNameLists(nullptr, testsupport::TestTempDir() + "/missing.cps"); // no target: nothing
}

} // namespace
