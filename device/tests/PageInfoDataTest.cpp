// Checks of the page-information files the system installs for the printer sheet mode: every row of both
// language sets is well formed and names known page types, control identifiers and option keys, the layout
// pages stand together, the options that messages name have their keyed items, and the English set has the
// structure of the Japanese one; every file delivered, the driver folder's too, reads the same as an editor
// saves it.
#include "device/LayoutMode.h"
#include "device/PageInfo.h"

#include "optionmodel/CsvReader.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/TextUtilities.h"
#include "platform/CodePage.h"
#include "platform/TextFile.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A file under the test data's pageinfo folder; english marks the set whose titles need the
// English resource module.
struct DataFile {
    const char* name;
    bool english;
};
// The structure test reads the Japanese set as kFiles[0] and the English one as kFiles[1], so this
// order must hold.
constexpr DataFile kFiles[] = {{"POptUI_PageInfo_Printer", false}, {"POptUI_PageInfo_PrinterENU", true}};
// Every page-information file delivered: the printer's two above (the settings window's own) and the eight of
// the driver folder, which the settings window opened from the plug-in's page reads (made from those two).
constexpr DataFile kDeliveredFiles[] = {
    kFiles[0],
    kFiles[1],
    {"POptUI_PageInfo_Printer_Morvek", false},
    {"POptUI_PageInfo_Printer_Morvek_W8", false},
    {"POptUI_PageInfo_Printer_Morvek_disable", false},
    {"POptUI_PageInfo_Printer_Morvek_W8_disable", false},
    {"POptUI_PageInfo_Printer_MorvekENU", true},
    {"POptUI_PageInfo_Printer_Morvek_W8ENU", true},
    {"POptUI_PageInfo_Printer_Morvek_disableENU", true},
    {"POptUI_PageInfo_Printer_Morvek_W8_disableENU", true},
};

std::string Bytes(const DataFile& file) {
    return testsupport::ReadAll(testsupport::TestDataPath(std::string("pageinfo/") + file.name));
}

// Drops only rows whose first cell is exactly "#". Empty rows are kept, so a blank line fails the
// cell-count check, and row numbers in messages count data rows only.
std::vector<CCSVReader::Row> DataRows(const std::string& bytes) {
    platform::MemoryLineReader lines(bytes);
    CCSVReader reader(lines);
    std::vector<CCSVReader::Row> rows;
    for (const CCSVReader::Row& row : reader.GetRows()) {
        if (row.empty() || row[0] != "#")
            rows.push_back(row);
    }
    return rows;
}

// Needs an optional leading minus and then at least one digit: "-12" passes, while "", "-", "+1"
// and " 1" fail. The size of the value is not checked.
bool IsDecimal(const std::string& cell) {
    std::size_t i = (!cell.empty() && cell[0] == '-') ? 1 : 0;
    if (i == cell.size())
        return false;
    for (; i < cell.size(); ++i) {
        if (cell[i] < '0' || cell[i] > '9')
            return false;
    }
    return true;
}

bool IsKnownKey(const std::string& key) {
    return optionmodel::FindOptionKey(key) != nullptr;
}

// "::"-separated entries of a list cell, each a decimal number accepted by the predicate.
template <typename Accept> bool IsNumberList(std::string text, Accept accept) {
    // SplitEscapedToken removes each entry from the front of text, so the loop ends when the cell
    // is used up; an empty cell is an empty list and passes.
    while (!text.empty()) {
        const std::string entry = SplitEscapedToken(text, "::");
        if (!IsDecimal(entry) || !accept(ParsePageInfoInt(entry)))
            return false;
    }
    return true;
}

// Each file must be CP932 text with CR LF line ends: no UTF-8 byte-order mark, CR LF after the
// last line, and no bare LF or lone CR. Each lead byte needs a trail byte in 0x40 to 0xFC other
// than 0x7F. Every other byte must be printable ASCII, a tab, or a single-byte katakana in 0xA1 to
// 0xDF.
TEST(PageInfoData, FilesAreWindowsTextInCodePage932) {
    for (const DataFile& file : kFiles) {
        const std::string bytes = Bytes(file);
        ASSERT_FALSE(bytes.empty()) << file.name;
        EXPECT_NE(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0) << file.name << ": byte-order mark";
        // Keeps substr(size - 2) from running on a one-byte file, where the start would wrap and
        // throw.
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << file.name;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c == '\n')
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << file.name << ": bare line feed at " << i;
            else if (c == '\r')
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n')
                    << file.name << ": lone CR at " << i;
            else if (platform::IsLeadByte932(c)) {
                // A lead byte at the very end of the file has no trail byte and fails here.
                ASSERT_LT(i + 1, bytes.size());
                // Advancing i consumes the trail byte, so the next pass never takes it for a lead
                // or ASCII byte.
                const auto trail = static_cast<unsigned char>(bytes[++i]);
                ASSERT_TRUE(trail >= 0x40 && trail <= 0xFC && trail != 0x7F)
                    << file.name << ": bad trail byte at " << i;
            } else {
                ASSERT_TRUE(c >= 0x20 || c == '\t') << file.name << ": control byte at " << i;
                ASSERT_TRUE(c < 0x80 || (c >= 0xA1 && c <= 0xDF)) << file.name << ": stray byte at " << i;
            }
        }
    }
}

TEST(PageInfoData, EveryRowIsWellFormed) {
    const std::set<std::size_t> integerCells = {2,  3,  5,  6,  7,  9,  12, 13, 14, 15,
                                                16, 17, 19, 22, 24, 25, 26, 27, 28};
    for (const DataFile& file : kFiles) {
        const std::vector<CCSVReader::Row> rows = DataRows(Bytes(file));
        // More than 300 data rows shows that the whole file was read.
        ASSERT_GT(rows.size(), 300u) << file.name;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const CCSVReader::Row& row = rows[r];
            const std::string where = std::string(file.name) + " data row " + std::to_string(r + 1);
            // The assertion ends the test at the first row of the wrong size, before any cell of
            // it is indexed.
            ASSERT_EQ(row.size(), PageInfoCellCount) << where;
            for (const std::size_t cell : integerCells)
                EXPECT_TRUE(IsDecimal(row[cell])) << where << " cell " << cell << " '" << row[cell] << "'";
            EXPECT_TRUE(CPageInfo::IsValidPageType(ParsePageInfoInt(row[2]))) << where;
            EXPECT_FALSE(row[4].empty()) << where << ": tab title";
            const int controlId = ParsePageInfoInt(row[7]);
            EXPECT_GE(controlId, PageInfoFirstControlId) << where;
            EXPECT_LE(controlId, PageInfoLastControlId) << where;
            EXPECT_FALSE(row[8].empty()) << where << ": caption";
            EXPECT_TRUE(row[10].empty() || row[10].ends_with("::")) << where << ": group caption";
            const std::string& key = row[21];
            EXPECT_TRUE(key.empty() || IsKnownKey(key)) << where << ": key " << key;
            // The flag in cell 22 may be 1 only on a row that names an option key.
            EXPECT_TRUE(row[22] == "0" || (row[22] == "1" && !key.empty())) << where;
            // Empty lists pass; cell 23 holds values 1 to 5, cell 31 page types and cell 32 values
            // 1 to 20.
            EXPECT_TRUE(IsNumberList(row[23], [](int entry) { return entry >= 1 && entry <= 5; })) << where;
            EXPECT_TRUE(IsNumberList(row[31], CPageInfo::IsValidPageType)) << where;
            EXPECT_TRUE(IsNumberList(row[32], [](int model) { return model >= 1 && model <= 20; })) << where;
            // Splits a copy of cell 29 at ";;". Each condition starts with a key before "::",
            // which must be a known option or the layout-mode key.
            std::string conditions = row[29];
            while (!conditions.empty()) {
                std::string condition = SplitEscapedToken(conditions, ";;");
                const std::string conditionKey = SplitEscapedToken(condition, "::");
                EXPECT_TRUE(conditionKey == LayoutModeConditionKey || IsKnownKey(conditionKey))
                    << where << ": condition on " << conditionKey;
            }
            // A rule has the form a?b:c with three decimals, such as "1?0:2". It is cut at the
            // first '?' and the first ':', which must come after it.
            const std::string& rule = row[30];
            if (!rule.empty()) {
                const std::size_t question = rule.find('?');
                const std::size_t colon = rule.find(':');
                ASSERT_TRUE(question != std::string::npos && colon != std::string::npos && question < colon)
                    << where << ": rule " << rule;
                EXPECT_TRUE(IsDecimal(rule.substr(0, question)) &&
                            IsDecimal(rule.substr(question + 1, colon - question - 1)) &&
                            IsDecimal(rule.substr(colon + 1)))
                    << where << ": rule " << rule;
                // row[29] is still whole here because the loop above split a copy.
                EXPECT_FALSE(row[29].empty()) << where << ": rule without condition";
            }
        }
    }
}

// Once a page type's rows end, that type must not appear again, and a control identifier may
// appear only once per type. For the types 5, 5, 7, 5, the last row fails because 5 was closed on
// leaving it.
TEST(PageInfoData, PagesStandTogetherWithTheirOwnControls) {
    for (const DataFile& file : kFiles) {
        const std::vector<CCSVReader::Row> rows = DataRows(Bytes(file));
        std::set<int> closed;
        std::map<int, std::set<int>> controls;
        int current = -1;
        for (const CCSVReader::Row& row : rows) {
            const int type = ParsePageInfoInt(row[2]);
            if (type != current) {
                EXPECT_TRUE(closed.insert(type).second)
                    << file.name << ": rows of page type " << type << " apart";
                current = type;
            }
            EXPECT_TRUE(controls[type].insert(ParsePageInfoInt(row[7])).second)
                << file.name << ": control " << row[7] << " twice on page type " << type;
        }
    }
}

// Reads the rows straight into a store of its own, apart from the singleton, so several stores can
// be compared at once.
CPageInfo StoreOfBytes(const std::string& bytes) {
    CPageInfo store;
    platform::MemoryLineReader lines(bytes);
    store.ReadRows(lines);
    return store;
}

class PrinterPageInfo : public ::testing::TestWithParam<DataFile> {
protected:
    CPageInfo Read() const { return StoreOfBytes(Bytes(GetParam())); }
};

// The file name becomes the test name, so delivered names must stay letters, digits and
// underscores.
std::string FileName(const ::testing::TestParamInfo<DataFile>& info) {
    return info.param.name;
}

class DeliveredPageInfo : public ::testing::TestWithParam<DataFile> {};

// Each delivered file as ordinary editors save it reads as the file itself: converted to CR LF a second time
// (CR CR LF), with the tabs at the ends of the lines trimmed, with LF line ends and the last line ended by a
// lone CR. The same pages with the same items, and every option key finds the same item.
TEST_P(DeliveredPageInfo, ReadsTheSameAsAnEditorSavesIt) {
    const std::string bytes = Bytes(GetParam());
    std::vector<std::string> lines;
    {
        platform::MemoryLineReader reader(bytes);
        for (std::string line; reader.ReadString(line);)
            lines.push_back(line);
    }
    // Puts lineEnd between lines and last after the final line. A line of only tabs gives npos,
    // and npos + 1 wraps to 0, so the whole line is erased.
    const auto join = [&](const char* lineEnd, bool trimTabs, const char* last) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines[i];
            if (trimTabs)
                line.erase(line.find_last_not_of('\t') + 1);
            text += line + (i + 1 < lines.size() ? lineEnd : last);
        }
        return text;
    };
    // The file as delivered gives the reference store that each saved variant must match.
    const CPageInfo expected = StoreOfBytes(bytes);
    // A missing file would make every comparison trivially equal, so an empty reference fails
    // here.
    ASSERT_GT(expected.GetPageCount(), 0) << GetParam().name << " is missing or gives no page";
    struct Saved {
        const char* how;
        std::string bytes;
    };
    const Saved saved[] = {
        {"CR CR LF", join("\r\r\n", false, "\r\r\n")},
        {"trailing tabs trimmed", join("\r\n", true, "\r\n")},
        {"LF, the last line ended by CR", join("\n", false, "\r")},
        {"all of them", join("\r\r\n", true, "\r")},
    };
    for (const Saved& file : saved) {
        SCOPED_TRACE(std::string(GetParam().name) + ", " + file.how);
        const CPageInfo store = StoreOfBytes(file.bytes);
        // Checks pages with their items, then the keyed-item count, then each reference key's
        // item. A reader that attached an item to another page or key fails.
        ASSERT_EQ(store.GetPageCount(), expected.GetPageCount());
        for (int i = 0; i < store.GetPageCount(); ++i)
            EXPECT_EQ(store.GetPage(i), expected.GetPage(i)) << store.GetPageName(i);
        EXPECT_EQ(store.GetKeyedItemCount(), expected.GetKeyedItemCount());
        for (int i = 0; i < expected.GetPageCount(); ++i)
            for (const PageInfoItem& item : expected.GetPage(i).Items)
                EXPECT_EQ(store.FindItemByKey(item.OptionKey), expected.FindItemByKey(item.OptionKey))
                    << item.OptionKey;
    }
}

TEST_P(PrinterPageInfo, ReadsWithoutMalformedRows) {
    const CPageInfo store = Read();
    EXPECT_EQ(store.GetMalformedRowCount(), 0);
    EXPECT_GE(store.GetPageCount(), 35);
    EXPECT_EQ(store.GetPageType(0), PageType_SettingStates);
    for (int type : {PageType_Info, PageType_InfoTemp, PageType_1BitTiffBasic})
        EXPECT_EQ(store.FindPageByType(type), -1) << "job page " << type << " in the printer sheet";
    for (int i = 0; i < store.GetPageCount(); ++i)
        EXPECT_FALSE(store.GetPage(i).Items.empty()) << store.GetPageName(i);
}

TEST_P(PrinterPageInfo, LayoutPagesStandTogetherInTheirOrder) {
    // The English module must stay loaded until the captions are compared, since titles and mode
    // texts come from the loaded resources.
    std::optional<testsupport::EnglishLibrary> english;
    if (GetParam().english) {
        english.emplace();
        ASSERT_TRUE(english->Loaded());
    }
    const CPageInfo store = Read();
    const int first = store.FindPageByType(PageType_Layout);
    // Stops the test before first + mode could index from -1.
    ASSERT_GE(first, 0);
    const int layoutTypes[] = {PageType_Layout, PageType_Imposition, PageType_Booklet, PageType_RepeatPrint};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(store.GetPageType(first + mode), layoutTypes[mode]);
        std::string caption = store.GetPageCaptionPath(first + mode);
        std::string last;
        // Keeps only the last "::" part of the caption path, the page's own title.
        while (!caption.empty())
            last = SplitEscapedToken(caption, "::");
        // Mode 0's page is titled from IDS_LAYOUT_TITLE, because the text of mode 0 is the
        // no-layout text.
        const std::string expected =
            mode == 0 ? platform::LoadResString(IDS_LAYOUT_TITLE) : CLayoutMode::GetLayoutModeText(mode);
        EXPECT_EQ(last, expected) << "layout page " << layoutTypes[mode];
        EXPECT_TRUE(CLayoutMode::IsLayoutTitle(last));
    }
    // Outside the block of four, no page may carry a layout page type.
    for (int i = 0; i < store.GetPageCount(); ++i) {
        if (i < first || i >= first + 4) {
            EXPECT_FALSE(CLayoutMode::IsLayoutPage(store.GetPageType(i))) << store.GetPageName(i);
        }
    }
}

TEST_P(PrinterPageInfo, OptionsNamedByMessagesHaveKeyedItems) {
    const CPageInfo store = Read();
    const char* keys[] = {
        "BS_RIPMODE", "PG_RECDV",        "PG_RECSPC", "PG_RANGE", "OUT_IMSR",          "OUT_BOTH",
        "PG_PTYPE",   "PG_PTYPEB",       "PG_MTWT",   "PG_MTWTB", "BUILD_COVER_FRONT", "BUILD_COVER_REVERSE",
        "BUILD_EXPG", "BUILD_NEW_SHEET", "OUT_BKLP",  "RPT_RPTP", "OUT_IMPO",          "OUT_IMOF",
        "OUT_SMX",    "CL_SPOTM",        "CL_SCNU",   "PG_PTRAY", "OT_2CPSM",          "OUT_UCT",
        "OUT_STPL",   "OUT_PNCH",        "OUT_FOLD",  "OUT_BKLT", "OUT_IMFN",          "OUT_PBSTF",
        "PG_PSIZE",   "CL_CMODE",
    };
    for (const char* key : keys) {
        // Comparing OptionKey catches a lookup that returned an item for some other key, or none.
        const PageInfoItem item = store.FindItemByKey(key);
        EXPECT_EQ(item.OptionKey, key);
        EXPECT_FALSE(item.Caption.empty()) << key;
    }
    EXPECT_FALSE(store.GetPageNameOfKey("OUT_UCT").empty());
    // These items must sit under a group caption.
    for (const char* key : {"PG_PTYPEB", "PG_MTWTB", "OUT_IMOF", "OUT_BKLT", "OUT_IMFN"})
        EXPECT_FALSE(store.FindItemByKey(key).GroupCaption.empty()) << key;
}

// Names the two instances English and Japanese from each file's flag.
INSTANTIATE_TEST_SUITE_P(BothLanguages, PrinterPageInfo, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return info.param.english ? "English" : "Japanese"; });
// Runs every delivered file, the driver folder's eight too, through the editor-save test.
INSTANTIATE_TEST_SUITE_P(EveryFile, DeliveredPageInfo, ::testing::ValuesIn(kDeliveredFiles), FileName);

// Row r of each set must agree in cell count and in every cell except the text cells 1, 4, 8 and
// 10. Comment rows are dropped first, so they may differ.
TEST(PageInfoData, TheEnglishSetHasTheStructureOfTheJapaneseOne) {
    const std::vector<CCSVReader::Row> japanese = DataRows(Bytes(kFiles[0]));
    const std::vector<CCSVReader::Row> english = DataRows(Bytes(kFiles[1]));
    ASSERT_EQ(japanese.size(), english.size());
    const std::set<std::size_t> texts = {1, 4, 8, 10};
    for (std::size_t r = 0; r < japanese.size(); ++r) {
        ASSERT_EQ(japanese[r].size(), english[r].size());
        for (std::size_t cell = 0; cell < japanese[r].size(); ++cell) {
            if (texts.count(cell) == 0) {
                EXPECT_EQ(japanese[r][cell], english[r][cell]) << "row " << r + 1 << " cell " << cell;
            }
        }
    }
}

} // namespace
