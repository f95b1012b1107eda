// The pre-RIP and normalizer pages on real controls under Wine, each case table in one sheet: what a record
// shows, what the controls store, values the pages cannot show kept on a visit, and the normalizer settings
// files named by the printer profile keeping their position.
#include "../PropPreRIP.h"
#include "../../normalizer/PropNormalizer.h"
#include "sheet/pagetest/PageSheet.h"

#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// Runs each store case on a page of the given type in printer mode, starting from an empty record.
// Stored values are compared as numbers, not text. No case may raise a message box. The sheet is
// closed with Cancel.
template <typename Page> void RunStoreTable(int pageType, const std::vector<StoreCase>& cases) {
    // Collects the message boxes the page raises, which the callback expects to stay empty.
    ScriptedServices services;
    PageSheet<Page> sheet(SheetMode_Printer, pageType, WithValues({}));
    sheet.Run(
        [&](Page&, HWND page) {
            // Each case loads its starting record, performs its action on the live page and checks
            // the stored keys against the expected values.
            RunStoreCases(sheet, page, cases, StoredAsT::Number);
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

TEST(PreRipPage, RecordShowsInTheControls) {
    ScriptedServices services;
    PageSheet<CPropPreRIP> sheet(SheetMode_Printer, PageType_PreRIP, WithValues({}));
    sheet.Run(
        [&](CPropPreRIP&, HWND page) {
            // The Latin list holds exactly two entries, so 0 and 1 are the only positions it can
            // show.
            EXPECT_EQ(ComboCount(page, IDC_PRERIP_LATIN), 2);
            // A stored "1" checks its box and "0" unchecks it. The Latin key is a raw list
            // position, so "1" selects the second entry.
            sheet.Reload(WithValues({{key::PP_MKUPF, "1"},
                                     {key::PP_MFROMN, "1"},
                                     {key::PP_MFREM, "1"},
                                     {key::PP_MFCWF, "0"},
                                     {key::PP_PRERP, "1"},
                                     {key::PP_REVPO, "1"}}));
            EXPECT_EQ(Checked(page, IDC_PRERIP_EMBED), BST_CHECKED);
            EXPECT_EQ(ComboSel(page, IDC_PRERIP_LATIN), 1);
            // The second entry's text is compared in its Cp932 encoding, the same encoding the
            // control holds.
            EXPECT_EQ(Text(page, IDC_PRERIP_LATIN), testsupport::Cp932("フルセット"));
            EXPECT_EQ(Checked(page, IDC_PRERIP_REEMBED), BST_CHECKED);
            EXPECT_EQ(Checked(page, IDC_PRERIP_STOP_ON_FAILURE), BST_UNCHECKED);
            EXPECT_EQ(Checked(page, IDC_PRERIP_ON), BST_CHECKED);
            EXPECT_EQ(Checked(page, IDC_PRERIP_REVERSE), BST_CHECKED);
            // The unset value -1 leaves the list with no selection and the embedding box
            // unchecked.
            sheet.Reload(WithValues({{key::PP_MFROMN, "-1"}, {key::PP_MKUPF, "-1"}}));
            EXPECT_EQ(ComboSel(page, IDC_PRERIP_LATIN), -1);
            EXPECT_EQ(Checked(page, IDC_PRERIP_EMBED), BST_UNCHECKED);
            // Position 2 lies past the two entries. It is shown as no selection rather than moved
            // to the last entry.
            sheet.Reload(WithValues({{key::PP_MFROMN, "2"}}));
            EXPECT_EQ(ComboSel(page, IDC_PRERIP_LATIN), -1);
        },
        PSBTN_CANCEL);
}

// Each case gives a name, a starting record, an action on the page and the values expected
// afterwards. The three font-detail cases start with embedding on (PP_MKUPF 1). The
// stop-on-failure case starts checked, so its click tests storing 0.
TEST(PreRipPage, ControlsStoreAndUntouchedValuesStay) {
    RunStoreTable<CPropPreRIP>(PageType_PreRIP,
                               {
                                   {"embed",
                                    {{key::PP_MKUPF, "0"}},
                                    [](HWND p) { ClickButton(p, IDC_PRERIP_EMBED); },
                                    {{key::PP_MKUPF, "1"}}},
                                   {"full set",
                                    {{key::PP_MKUPF, "1"}, {key::PP_MFROMN, "0"}},
                                    [](HWND p) { SelectComboIndex(p, IDC_PRERIP_LATIN, 1); },
                                    {{key::PP_MFROMN, "1"}}},
                                   {"re-embed",
                                    {{key::PP_MKUPF, "1"}, {key::PP_MFREM, "0"}},
                                    [](HWND p) { ClickButton(p, IDC_PRERIP_REEMBED); },
                                    {{key::PP_MFREM, "1"}}},
                                   {"stop on failure",
                                    {{key::PP_MKUPF, "1"}, {key::PP_MFCWF, "1"}},
                                    [](HWND p) { ClickButton(p, IDC_PRERIP_STOP_ON_FAILURE); },
                                    {{key::PP_MFCWF, "0"}}},
                                   {"pre-RIP",
                                    {{key::PP_PRERP, "0"}},
                                    [](HWND p) { ClickButton(p, IDC_PRERIP_ON); },
                                    {{key::PP_PRERP, "1"}}},
                                   {"reverse",
                                    {{key::PP_REVPO, "0"}},
                                    [](HWND p) { ClickButton(p, IDC_PRERIP_REVERSE); },
                                    {{key::PP_REVPO, "1"}}},
                                   {"untouched unset values",
                                    {{key::PP_MFROMN, "-1"}, {key::PP_MKUPF, "-1"}, {key::PP_REVPO, "5"}},
                                    [](HWND) {},
                                    {{key::PP_MFROMN, "-1"}, {key::PP_MKUPF, "-1"}, {key::PP_REVPO, "5"}}},
                               });
}

// The colour and mono lists hold five entries each (positions 0 to 4), and the settings-file list
// holds 100 (positions 0 to 99).
TEST(NormalizerPage, RecordShowsInTheControls) {
    ScriptedServices services;
    PageSheet<CPropNormalizer> sheet(SheetMode_Printer, PageType_Normalizer, WithValues({}));
    sheet.Run(
        [&](CPropNormalizer&, HWND page) {
            EXPECT_EQ(ComboCount(page, IDC_NORM_COLOUR), 5);
            EXPECT_EQ(ComboCount(page, IDC_NORM_MONO), 5);
            EXPECT_EQ(ComboCount(page, IDC_NORM_FILE), 100);
            sheet.Reload(
                WithValues({{key::NR_CFCONT, "4"}, {key::NR_CFBINA, "2"}, {key::NR_CFKJP, "1"}, {key::NR_TEMPL, "99"}}));
            EXPECT_EQ(ComboSel(page, IDC_NORM_COLOUR), 4);
            EXPECT_EQ(Text(page, IDC_NORM_COLOUR), testsupport::Cp932("JPEG-標準画質"));
            EXPECT_EQ(ComboSel(page, IDC_NORM_MONO), 2);
            EXPECT_EQ(Text(page, IDC_NORM_MONO), "CCITT Group3 FAX");
            EXPECT_EQ(Checked(page, IDC_NORM_KEEP_JPEG), BST_CHECKED);
            EXPECT_EQ(ComboSel(page, IDC_NORM_FILE), 99);
            // The values -1, 5 and 100 each fall outside their list (5 is one past the last mono
            // position 4, 100 one past position 99). Each list therefore shows no selection.
            sheet.Reload(WithValues({{key::NR_CFCONT, "-1"}, {key::NR_CFBINA, "5"}, {key::NR_TEMPL, "100"}}));
            EXPECT_EQ(ComboSel(page, IDC_NORM_COLOUR), -1);
            EXPECT_EQ(ComboSel(page, IDC_NORM_MONO), -1);
            EXPECT_EQ(ComboSel(page, IDC_NORM_FILE), -1);
        },
        PSBTN_CANCEL);
}

TEST(NormalizerPage, ControlsStoreAndUntouchedValuesStay) {
    // Selecting a list position stores that same number: mono position 4 stores 4, and settings
    // file 42 (counting from 1) is position 41. The last case keeps out-of-range values that the
    // page never touched.
    RunStoreTable<CPropNormalizer>(PageType_Normalizer,
                                   {
                                       {"zip",
                                        {{key::NR_CFCONT, "0"}},
                                        [](HWND p) { SelectComboIndex(p, IDC_NORM_COLOUR, 1); },
                                        {{key::NR_CFCONT, "1"}}},
                                       {"run length",
                                        {{key::NR_CFBINA, "0"}},
                                        [](HWND p) { SelectComboIndex(p, IDC_NORM_MONO, 4); },
                                        {{key::NR_CFBINA, "4"}}},
                                       {"keep JPEG",
                                        {{key::NR_CFKJP, "0"}},
                                        [](HWND p) { ClickButton(p, IDC_NORM_KEEP_JPEG); },
                                        {{key::NR_CFKJP, "1"}}},
                                       {"settings file 42",
                                        {{key::NR_TEMPL, "0"}},
                                        [](HWND p) { SelectComboIndex(p, IDC_NORM_FILE, 41); },
                                        {{key::NR_TEMPL, "41"}}},
                                       {"untouched unset values",
                                        {{key::NR_CFCONT, "-1"}, {key::NR_CFBINA, "7"}, {key::NR_TEMPL, "100"}},
                                        [](HWND) {},
                                        {{key::NR_CFCONT, "-1"}, {key::NR_CFBINA, "7"}, {key::NR_TEMPL, "100"}}},
                                   });
}

// A settings file chosen by position keeps its position when the profile names the files.
TEST(NormalizerPage, ProfileNamesKeepThePosition) {
    // The record starts with settings-file position 4, before the profile file exists.
    ScriptedServices services;
    PageSheet<CPropNormalizer> sheet(SheetMode_Printer, PageType_Normalizer, WithValues({{key::NR_TEMPL, "4"}}));
    const std::string folder = testsupport::TestTempDir() + "\\normalizerprofiles";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    // The profile file names only profiles 5 and 2, written out of order as CRLF-separated
    // key=value lines.
    testsupport::WriteAll(folder + "\\Norm.cps", "NormalizerProfile5=Press\r\nNormalizerProfile2=Web\r\n");
    sheet.Run([&](CPropNormalizer& normalizer, HWND page) {
        // The profile folder, name and enabled flag must be set on the sheet before RefillLists so
        // that the lists are rebuilt from that file.
        sheet.Sheet().m_ProfileFolder = folder;
        sheet.Sheet().m_ProfileName = "Norm";
        sheet.Sheet().m_ProfileEnabled = 1;
        normalizer.RefillLists();
        // Position 4 (counting from 0) is profile number 5, so it shows the number joined to its
        // name: "5-Press".
        EXPECT_EQ(ComboSel(page, IDC_NORM_FILE), 4);
        EXPECT_EQ(Text(page, IDC_NORM_FILE), "5-Press");
    });
    // After the sheet closes, the record still holds 4: rebuilding the lists with named entries
    // does not move the stored position.
    EXPECT_EQ(Value(sheet.Record(), key::NR_TEMPL), 4);
}

} // namespace
