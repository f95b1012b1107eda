// The favorites entry and the favorites summary window, on real controls under Wine, driven by script.
#include "settingsui/FavoriteExports.h"
#include "settingsui/FavoriteSummaryDialog.h"
#include "settingsui/FavoriteSummaryIds.h"

#include "catalog/ValueTexts.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "favorites/FavoriteFile.h"
#include "optionmodel/OptionAccess.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "resources/StringIds.h"
#include "testsupport/Cp932.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using testsupport::Cp932;

std::string ExeFolder() {
    return testsupport::BesideProgram("");
}

CFavoriteSetting Favorite(const std::string& name, const std::string& numbr = "2") {
    CFavoriteSetting favorite;
    favorite.m_Name.AssignBytes(name);
    favorite.m_Comment.AssignBytes("comment of " + name);
    favorite.m_Folder.AssignBytes("C:\\fav");
    favorite.m_HeaderValue1 = 2;
    favorite.m_HeaderValue2 = 15;
    std::string value = numbr;
    SetPrintOptionByKey("PG_NUMBR", value, favorite.m_PrintOption, true);
    return favorite;
}

std::string Numbr(const ddb::CPrintOption& option) {
    return GetPrintOptionByKey("PG_NUMBR", option, true).value_or("");
}

class FavoriteSummary : public ::testing::Test {
protected:
    void SetUp() override {
        std::string value = "7";
        SetPrintOptionByKey("PG_NUMBR", value, current, true);
        value = "1";
        SetPrintOptionByKey("PG_NUMBR", value, defaults, true);
        folder = testsupport::TestTempDir();
    }
    void TearDown() override {
        settingsui::FreeFavoriteArrays(arrays);
        EXPECT_TRUE(services.AllAnswersUsed());
    }

    // Runs the entry over `input` with the steps given, answering the window's requests from `services`.
    int Run(std::vector<CFavoriteSetting>& input,
            std::vector<std::function<void(CFavoriteSummaryDialog&)>> steps, int* count = nullptr,
            int* deletedCount = nullptr) {
        ModalScript script;
        for (auto& step : steps)
            script.Then([step](CWnd& modal) {
                step(dynamic_cast<CFavoriteSummaryDialog&>(modal));
                // A step whose actions leave no message behind must not leave the modal loop waiting.
                ::PostMessageA(modal.m_hWnd, WM_NULL, 0, 0);
            });
        favoriteCount = static_cast<int>(input.size());
        const int result = settingsui::RunFavoriteSummary(
            Request(input.empty() ? nullptr : input.data(), count ? count : &favoriteCount,
                    deletedCount ? deletedCount : &deletedCountValue),
            arrays);
        EXPECT_TRUE(script.Finished()) << script.StepsRun() << " steps run";
        return result;
    }

    // A request over records with the fixture's settings, driver folder and favorites folder.
    settingsui::FavoriteSummaryRequest Request(const void* records, int* count, int* deleted) {
        settingsui::FavoriteSummaryRequest request;
        request.favorites = records;
        request.favoriteCount = count;
        request.current = &current;
        request.defaults = &defaults;
        request.driverDir = driverDir.c_str();
        request.favoriteDir = folder.c_str();
        request.deletedCount = deleted;
        return request;
    }

    // One language of a test that runs in both: the English module current while `english` holds it (the
    // Japanese module's texts otherwise), and the page-information store closed, so the window's tree opens
    // the set of that language as a fresh process meets it.
    static void UseLanguage(bool inEnglish, std::optional<testsupport::EnglishLibrary>& english) {
        CPageInfo::DeleteInstance();
        english.reset();
        if (inEnglish) {
            english.emplace();
            ASSERT_TRUE(english->Loaded());
        }
    }

    std::vector<std::string> Names(CFavoriteSetting* array, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.emplace_back(array[i].m_Name.View());
        return names;
    }

    ScriptedServices services;
    ddb::CPrintOption current;
    ddb::CPrintOption defaults;
    std::string driverDir = ExeFolder() + "driver\\";
    std::string folder;
    int favoriteCount = 0;
    int deletedCountValue = 0;
    settingsui::FavoriteArrays arrays;
};

void Select(CFavoriteSummaryDialog& dialog, int index) {
    SelectListIndex(dialog.m_hWnd, IDC_FAVORITE_LIST, index);
}

void ClickOk(CFavoriteSummaryDialog& dialog) {
    ClickButton(dialog.m_hWnd, IDOK);
}

TEST_F(FavoriteSummary, ListsCurrentStandardAndFavoritesAndShowsTheSelectedEntry) {
    std::vector<CFavoriteSetting> input = {Favorite("Office A"), Favorite("Night")};
    ASSERT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) {
                              ASSERT_EQ(d.m_List.GetCount(), 4);
                              EXPECT_EQ(d.m_List.GetText(0), Cp932("<現在の設定>"));
                              EXPECT_EQ(d.m_List.GetText(1), Cp932("標準"));
                              EXPECT_EQ(d.m_List.GetText(2), "Office A");
                              EXPECT_EQ(static_cast<INT_PTR>(d.m_List.GetItemData(0)), -2);
                              EXPECT_EQ(static_cast<INT_PTR>(d.m_List.GetItemData(1)), -1);
                              EXPECT_EQ(static_cast<INT_PTR>(d.m_List.GetItemData(3)), 1);
                              EXPECT_EQ(d.m_List.GetCurSel(), 0);
                              EXPECT_FALSE(d.m_NameEdit.IsWindowEnabled());
                              EXPECT_FALSE(d.m_SaveButton.IsWindowEnabled());
                              Select(d, 3);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              EXPECT_EQ(ItemText(d.m_hWnd, IDC_FAVORITE_NAME), "Night");
                              EXPECT_EQ(ItemText(d.m_hWnd, IDC_FAVORITE_COMMENT), "comment of Night");
                              EXPECT_TRUE(d.m_NameEdit.IsWindowEnabled());
                              EXPECT_TRUE(d.m_CommentEdit.IsWindowEnabled());
                              EXPECT_TRUE(d.m_DeleteButton.IsWindowEnabled());
                              EXPECT_TRUE(d.m_SaveButton.IsWindowEnabled());
                              Select(d, 1);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              EXPECT_EQ(ItemText(d.m_hWnd, IDC_FAVORITE_NAME), "");
                              EXPECT_FALSE(d.m_NameEdit.IsWindowEnabled());
                              EXPECT_FALSE(d.m_DeleteButton.IsWindowEnabled());
                              ClickOk(d);
                          }}),
              1);
    EXPECT_EQ(favoriteCount, 2);
    EXPECT_EQ(Names(arrays.list, 2), (std::vector<std::string>{"Office A", "Night"}));
    EXPECT_EQ(deletedCountValue, 0);
    ASSERT_NE(arrays.deleted, nullptr);
}

// The entry's key names the Japanese set of the driver folder; with the English module the window's tree
// shows the pages of the English set (the window adds the module's suffix once).
TEST_F(FavoriteSummary, TheEnglishModuleShowsThePagesOfTheEnglishSet) {
    std::vector<std::string> roots[2];
    for (const bool inEnglish : {false, true}) {
        std::optional<testsupport::EnglishLibrary> english;
        ASSERT_NO_FATAL_FAILURE(UseLanguage(inEnglish, english));
        std::vector<CFavoriteSetting> input = {Favorite("Office A")};
        std::vector<std::string>& shown = roots[inEnglish ? 1 : 0];
        EXPECT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) {
                          for (HTREEITEM item = d.m_Tree->GetRootItem(); item != nullptr;
                               item = d.m_Tree->GetNextSiblingItem(item))
                              shown.push_back(d.m_Tree->GetItemText(item));
                          ClickButton(d.m_hWnd, IDCANCEL);
                      }}),
                  0);
    }
    ASSERT_FALSE(roots[0].empty());
    EXPECT_EQ(roots[0].size(), roots[1].size());
    EXPECT_NE(std::find(roots[0].begin(), roots[0].end(), Cp932("基本")), roots[0].end());
    EXPECT_NE(std::find(roots[1].begin(), roots[1].end(), "Basic"), roots[1].end());
}

// What the settings tree shows under the root node of one page: the text of every item below it, depth first,
// without the change mark, and the item's data.
struct ShownNode {
    std::vector<std::string> texts;
    std::vector<INT_PTR> data;
};

void AppendItems(const CCommonPageTreeCtrl& tree, HTREEITEM parent, ShownNode& shown) {
    const std::string mark = platform::LoadResString(IDS_CHANGE_MARK);
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item)) {
        std::string text = tree.GetItemText(item);
        if (text.starts_with(mark))
            text.erase(0, mark.size());
        shown.texts.push_back(text);
        shown.data.push_back(static_cast<INT_PTR>(tree.GetItemData(item)));
        AppendItems(tree, item, shown);
    }
}

ShownNode ShownUnderPage(const CCommonPageTreeCtrl& tree, const std::string& page) {
    ShownNode shown;
    for (HTREEITEM root = tree.GetRootItem(); root != nullptr; root = tree.GetNextSiblingItem(root))
        if (tree.GetItemText(root) == page)
            AppendItems(tree, root, shown);
    return shown;
}

// The groups (data -1) of the whole tree that have no item under them.
int EmptyGroups(const CCommonPageTreeCtrl& tree, HTREEITEM parent) {
    int empty = 0;
    for (HTREEITEM item = parent == nullptr ? tree.GetRootItem() : tree.GetChildItem(parent); item != nullptr;
         item = tree.GetNextSiblingItem(item)) {
        if (tree.GetChildItem(item) != nullptr)
            empty += EmptyGroups(tree, item);
        else if (static_cast<INT_PTR>(tree.GetItemData(item)) == -1)
            ++empty;
    }
    return empty;
}

// The summary tells a booklet favorite from an imposition one and from a plain one: under the layout node
// stand the layout page's lines, the one of the favorite's layout mode on, and the lines of that mode's page
// only; no group stands empty. Over the delivered printer file, in Japanese and with the English module. All
// three once showed the same lines, without any mode line, and an empty group "レイアウト" at the end of the
// node.
TEST_F(FavoriteSummary, TheTreeShowsTheLayoutModeOfEachFavorite) {
    // Control ids of a line of the booklet page (binding) and of the imposition page (settings file).
    constexpr INT_PTR kBookletLine = 16636;
    constexpr INT_PTR kImpositionLine = 17013;
    const int modes[] = {LAYOUT_BOOKLET, LAYOUT_IMPOSITION, LAYOUT_NONE};
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Japanese");
        std::optional<testsupport::EnglishLibrary> english;
        ASSERT_NO_FATAL_FAILURE(UseLanguage(inEnglish, english));
        std::vector<CFavoriteSetting> input;
        for (const int mode : modes) {
            input.push_back(Favorite("Mode " + std::to_string(mode)));
            CLayoutMode::SetLayoutMode(mode, &input.back().m_PrintOption);
        }
        std::vector<ShownNode> layouts;
        auto read = [&](CFavoriteSummaryDialog& d) {
            layouts.push_back(ShownUnderPage(*d.m_Tree, platform::LoadResString(IDS_LAYOUT_TITLE)));
            EXPECT_EQ(EmptyGroups(*d.m_Tree, nullptr), 0) << "favorite " << layouts.size();
        };
        EXPECT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) { Select(d, 2); },
                              [&](CFavoriteSummaryDialog& d) {
                                  read(d);
                                  Select(d, 3);
                              },
                              [&](CFavoriteSummaryDialog& d) {
                                  read(d);
                                  Select(d, 4);
                              },
                              [&](CFavoriteSummaryDialog& d) {
                                  read(d);
                                  ClickButton(d.m_hWnd, IDCANCEL);
                              }}),
                  0);
        ASSERT_EQ(layouts.size(), 3u);
        const std::string separator = platform::LoadResString(IDS_ITEM_SEPARATOR);
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            SCOPED_TRACE(modes[i]);
            const ShownNode& shown = layouts[i];
            for (int mode = LAYOUT_IMPOSITION; mode <= LAYOUT_REPEAT; ++mode) {
                const std::string line = CLayoutMode::GetLayoutModeText(mode) + separator +
                                         GetValueText_OnOff(mode == modes[i] ? 1 : 0);
                EXPECT_EQ(std::count(shown.texts.begin(), shown.texts.end(), line), 1) << line;
            }
            EXPECT_EQ(std::count(shown.data.begin(), shown.data.end(), kBookletLine),
                      modes[i] == LAYOUT_BOOKLET ? 1 : 0);
            EXPECT_EQ(std::count(shown.data.begin(), shown.data.end(), kImpositionLine),
                      modes[i] == LAYOUT_IMPOSITION ? 1 : 0);
        }
        EXPECT_NE(layouts[0].texts, layouts[1].texts);
        EXPECT_NE(layouts[0].texts, layouts[2].texts);
        EXPECT_NE(layouts[1].texts, layouts[2].texts);
    }
}

TEST_F(FavoriteSummary, RenameRulesAndTheDeletedCopyUnderTheOldName) {
    std::vector<CFavoriteSetting> input = {Favorite("Office A"), Favorite("Night")};
    auto rename = [](const std::string& name) {
        return [name](CFavoriteSummaryDialog& d) {
            SetEditText(d.m_hWnd, IDC_FAVORITE_NAME, name);
            Select(d, 0);
        };
    };
    auto refused = [&](std::string text) {
        return [this, text](CFavoriteSummaryDialog& d) {
            ASSERT_FALSE(services.messageBoxes.empty());
            EXPECT_EQ(services.messageBoxes.back().text, text);
            EXPECT_EQ(services.messageBoxes.back().caption, platform::LoadResString(IDS_WARNING_CAPTION));
            EXPECT_EQ(services.messageBoxes.back().owner, d.m_hWnd);
            EXPECT_EQ(d.m_List.GetCurSel(), 2) << "the refused entry stays selected";
        };
    };
    const std::string standard = Cp932("標準");
    const std::string taken = platform::LoadResString(IDS_FAVORITE_NAME_TAKEN);
    for (int i = 0; i < 5; ++i)
        services.AnswerMessageBox(IDOK);
    ASSERT_EQ(
        Run(input,
            {[&](CFavoriteSummaryDialog& d) { Select(d, 2); }, rename(standard),
             refused(Cp932("[お気に入り]の登録名[標準]は、すでに存在します。他の名称へ変更してください。")),
             // The entries of the list are taken names, even one no favorite could carry.
             rename(Cp932("<現在の設定>")), refused(platform::FormatPrintf(taken, {Cp932("<現在の設定>")})),
             rename("NIGHT"), refused(platform::FormatPrintf(taken, {"NIGHT"})), rename(std::string(28, 'n')),
             refused(platform::LoadResString(IDS_FAVORITE_NAME_INVALID)), rename("   "),
             refused(platform::LoadResString(IDS_FAVORITE_NAME_INVALID)),
             [&](CFavoriteSummaryDialog& d) {
                 SetEditText(d.m_hWnd, IDC_FAVORITE_NAME, "Office B");
                 Select(d, 3);
             },
             [&](CFavoriteSummaryDialog& d) {
                 EXPECT_EQ(d.m_List.GetText(2), "Office B");
                 EXPECT_EQ(ItemText(d.m_hWnd, IDC_FAVORITE_NAME), "Night");
                 Select(d, 2);
             },
             [&](CFavoriteSummaryDialog& d) {
                 SetEditText(d.m_hWnd, IDC_FAVORITE_NAME, "Office C");
                 ClickOk(d);
             }}),
        1);
    EXPECT_EQ(Names(arrays.list, favoriteCount), (std::vector<std::string>{"Office C", "Night"}));
    // Every accepted rename keeps a copy under the name it replaced.
    EXPECT_EQ(Names(arrays.deleted, deletedCountValue), (std::vector<std::string>{"Office A", "Office B"}));
    EXPECT_EQ(Numbr(arrays.deleted[0].m_PrintOption), "2");
}

// The plug-in's page and this window may speak different languages (the page in Japanese, the window in
// English for a user whose interface language is English): in either language the window's rename, import
// and export take neither module's name of the standard entry, in any letter case, as a new name (before, the
// English window renamed a favorite to "標準" without a word, and the page then applied the standard settings
// for it). Each is tried with both names in both languages. A name the list shows (the window's own name of
// the standard entry) is refused as one that exists; the other module's name, which the list does not show,
// as the standard entry's, as the page's save dialog refuses it (before, the English window said that "標準"
// existed, with no such entry in its list). A favorite whose file bears such a name already stays reachable:
// it is listed once, apart from the standard entry, shows its own settings and is left without a word
// (before, "Standard" in English and "標準" in Japanese could not be left: the window found the standard
// entry under its name). One window a language.
TEST_F(FavoriteSummary, BothModulesStandardNamesInEitherLanguage) {
    const std::string japanese = Cp932("標準");
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Japanese");
        std::optional<testsupport::EnglishLibrary> english;
        ASSERT_NO_FATAL_FAILURE(UseLanguage(inEnglish, english));
        const std::string own = platform::LoadResString(IDS_FAVORITE_STANDARD);
        const std::string other = inEnglish ? japanese : "Standard";
        ASSERT_EQ(own, inEnglish ? "Standard" : japanese);
        // A name typed or chosen, and whether it is the window's own name of the standard entry (in other
        // letters too): the message that refuses it.
        struct Name {
            std::string text;
            bool own;
        };
        const auto refusal = [&](const Name& name) {
            return name.own
                       ? platform::FormatPrintf(platform::LoadResString(IDS_FAVORITE_NAME_TAKEN), {name.text})
                       : platform::FormatPrintf(platform::LoadResString(IDS_DOCPROP_FAVORITE_NAME_RESERVED),
                                                {other});
        };
        const Name japaneseName{japanese, !inEnglish};
        const Name typed[] = {{other, false}, {own, true}, {"STANDARD", inEnglish}, {"standard", inEnglish}};
        // The files of the imports, and the export of the favorite of the window's own name (one file in
        // English, as the file system does not tell letter case apart).
        const std::string ownExport = platform::JoinPath(folder, own + ".pfj");
        platform::RemoveFile(ownExport);
        const Name importedNames[] = {japaneseName, {"STANDARD", inEnglish}};
        const std::string fileText = "2\n15\n0\nComment=\nPG_NUMBR=3\t\t";
        std::vector<std::string> imported;
        for (const Name& name : importedNames) {
            imported.push_back(platform::JoinPath(folder, name.text + ".pfj"));
            ASSERT_TRUE(testsupport::WriteAll(imported.back(), fileText));
        }
        const Name exportedNames[] = {{"sTANDARD", inEnglish}, japaneseName};
        // The favorites: one under the window's own name of the standard entry, saved before the rule, and
        // one to rename.
        std::vector<CFavoriteSetting> input = {Favorite(own, "5"), Favorite("Office A")};
        for (std::size_t i = 0; i < std::size(typed) + std::size(importedNames) + std::size(exportedNames);
             ++i)
            services.AnswerMessageBox(IDOK);
        for (const std::string& path : imported)
            services.AnswerFileDialog(platform::ui::FileDialogAnswer{path, 1});
        services.AnswerFileDialog(std::nullopt);
        // The exports: "Office A" under the names of the standard entry (each refused, asked again; then
        // cancelled), then the favorite of the window's own name under that name, its own.
        for (const Name& name : exportedNames)
            services.AnswerFileDialog(
                platform::ui::FileDialogAnswer{platform::JoinPath(folder, name.text + ".pfj"), 1});
        services.AnswerFileDialog(std::nullopt);
        services.AnswerFileDialog(platform::ui::FileDialogAnswer{ownExport, 1});
        const std::size_t before = services.messageBoxes.size();
        // The messages shown since `from`, against the refusals of names.
        const auto expectRefusals = [&](std::size_t from, std::span<const Name> names) {
            ASSERT_EQ(services.messageBoxes.size(), from + names.size());
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_EQ(services.messageBoxes[from + i].text, refusal(names[i])) << names[i].text;
        };
        std::vector<std::function<void(CFavoriteSummaryDialog&)>> steps;
        steps.emplace_back([&](CFavoriteSummaryDialog& d) {
            ASSERT_EQ(d.m_List.GetCount(), 4);
            EXPECT_EQ(d.m_List.GetText(1), own);
            EXPECT_EQ(static_cast<INT_PTR>(d.m_List.GetItemData(1)), -1);
            EXPECT_EQ(d.m_List.GetText(2), own);
            EXPECT_EQ(static_cast<INT_PTR>(d.m_List.GetItemData(2)), 0) << "the favorite, apart";
            Select(d, 2);
        });
        // The favorite under the standard entry's own name shows its own settings and is left without a word.
        steps.emplace_back([&](CFavoriteSummaryDialog& d) {
            EXPECT_EQ(ItemText(d.m_hWnd, IDC_FAVORITE_NAME), own);
            EXPECT_TRUE(d.m_NameEdit.IsWindowEnabled());
            SetEditText(d.m_hWnd, IDC_FAVORITE_COMMENT, "kept");
            Select(d, 3);
        });
        steps.emplace_back([&](CFavoriteSummaryDialog& d) {
            EXPECT_EQ(services.messageBoxes.size(), before) << services.messageBoxes.back().text;
            EXPECT_EQ(d.m_List.GetCurSel(), 3);
            EXPECT_EQ(ItemText(d.m_hWnd, IDC_FAVORITE_NAME), "Office A");
        });
        // Renaming "Office A" to either module's name, in any letter case, is refused.
        for (const Name& name : typed) {
            steps.emplace_back([&, name](CFavoriteSummaryDialog& d) {
                SetEditText(d.m_hWnd, IDC_FAVORITE_NAME, name.text);
                Select(d, 0);
            });
            steps.emplace_back([&, name](CFavoriteSummaryDialog& d) {
                ASSERT_FALSE(services.messageBoxes.empty());
                EXPECT_EQ(services.messageBoxes.back().text, refusal(name));
                EXPECT_EQ(d.m_List.GetCurSel(), 3) << "the refused entry stays selected";
            });
        }
        steps.emplace_back([&](CFavoriteSummaryDialog& d) {
            SetEditText(d.m_hWnd, IDC_FAVORITE_NAME, "Office A");
            ClickButton(d.m_hWnd, IDC_FAVORITE_LOAD);
        });
        // The import of a file named so is refused; the file dialog comes again.
        steps.emplace_back([&](CFavoriteSummaryDialog& d) {
            expectRefusals(before + std::size(typed), importedNames);
            EXPECT_EQ(d.m_List.GetCount(), 4) << "nothing imported";
            ClickButton(d.m_hWnd, IDC_FAVORITE_SAVE);
        });
        // So is an export of "Office A" under such a name; the favorite of the window's own name is exported
        // under its own.
        steps.emplace_back([&](CFavoriteSummaryDialog& d) {
            expectRefusals(before + std::size(typed) + std::size(importedNames), exportedNames);
            for (const std::string& path : imported)
                EXPECT_EQ(testsupport::ReadAll(path), fileText) << "nothing exported over " << path;
            Select(d, 2);
        });
        steps.emplace_back([&](CFavoriteSummaryDialog& d) { ClickButton(d.m_hWnd, IDC_FAVORITE_SAVE); });
        steps.emplace_back([&](CFavoriteSummaryDialog& d) {
            EXPECT_NE(testsupport::ReadAll(ownExport).find("PG_NUMBR=5"), std::string::npos);
            ClickOk(d);
        });
        ASSERT_EQ(Run(input, steps), 1);
        EXPECT_EQ(services.messageBoxes.size(),
                  before + std::size(typed) + std::size(importedNames) + std::size(exportedNames));
        ASSERT_EQ(favoriteCount, 2);
        EXPECT_EQ(Names(arrays.list, favoriteCount), (std::vector<std::string>{own, "Office A"}));
        EXPECT_EQ(arrays.list[0].m_Comment.View(), "kept");
        EXPECT_EQ(Numbr(arrays.list[0].m_PrintOption), "5");
        EXPECT_EQ(deletedCountValue, 0) << "no favorite was renamed";
        for (const std::string& path : imported)
            platform::RemoveFile(path);
    }
}

TEST_F(FavoriteSummary, CommentOf255BytesIsKeptAnd256Refused) {
    std::vector<CFavoriteSetting> input = {Favorite("Office A")};
    services.AnswerMessageBox(IDOK);
    ASSERT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) { Select(d, 2); },
                          [&](CFavoriteSummaryDialog& d) {
                              SetEditText(d.m_hWnd, IDC_FAVORITE_COMMENT, std::string(256, 'c'));
                              ClickOk(d);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              ASSERT_EQ(services.messageBoxes.size(), 1u);
                              EXPECT_EQ(services.messageBoxes[0].text,
                                        platform::LoadResString(IDS_FAVORITE_COMMENT_INVALID));
                              EXPECT_TRUE(d.IsModalRunning());
                              SetEditText(d.m_hWnd, IDC_FAVORITE_COMMENT, std::string(255, 'c'));
                              ClickOk(d);
                          }}),
              1);
    EXPECT_EQ(arrays.list[0].m_Comment.View(), std::string(255, 'c'));
}

TEST(FavoriteNames, ByteLengthBlanksForbiddenCharactersAndNamesNoFileCanHold) {
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {std::string(27, 'a'), true},
        {std::string(28, 'a'), false},
        {Cp932("あいうえおかきくけこさしす"), true},    // 13 double-byte characters, 26 bytes
        {Cp932("あいうえおかきくけこさしすせ"), false}, // 28 bytes
        {"", false},
        {"   ", false},
        {Cp932("　"), false}, // a full-width space only
        {"a|b", false},
        {"a/b", false},
        {"a:b", false},
        {"a\"b", false},
        {Cp932("表"), true}, // trail byte 0x5C
        {Cp932("ポ"), true}, // trail byte 0x7C
        {"Office A", true},
        // The plug-in writes every favorite of the list back under its name and cannot write these: a
        // rename or an import under one of them lost the favorite.
        {"CON", false},
        {"lpt1", false},
        {"tab\there", false},
        // Dots are file-name characters; a name of dots alone is no file name.
        {"a..b", true},
        {"ver..2", true},
        {"..", false},
        {".", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFavoriteSummaryDialog::IsValidFavoriteName(c.name), c.valid) << c.name;
}

// A name with ".." in it is one file of the folder: the export writes "ver..2.pfj", and the rename and the
// import take the name as well.
TEST_F(FavoriteSummary, NamesWithDoubleDotsAreRenamedExportedAndImported) {
    const std::string exported = platform::JoinPath(folder, "ver..2.pfj");
    const std::string imported = platform::JoinPath(folder, "v..3.pfj");
    platform::RemoveFile(exported);
    ASSERT_TRUE(testsupport::WriteAll(imported, "2\n15\n0\nComment=three\nPG_NUMBR=3\t\t"));
    std::vector<CFavoriteSetting> input = {Favorite("Office A", "5")};
    services.AnswerFileDialog(platform::ui::FileDialogAnswer{exported, 1});
    services.AnswerFileDialog(platform::ui::FileDialogAnswer{imported, 1});
    ASSERT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) { Select(d, 2); },
                          [&](CFavoriteSummaryDialog& d) {
                              SetEditText(d.m_hWnd, IDC_FAVORITE_NAME, "ver..2");
                              Select(d, 1);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              EXPECT_TRUE(services.messageBoxes.empty())
                                  << services.messageBoxes.front().text;
                              EXPECT_EQ(d.m_List.GetText(2), "ver..2");
                              Select(d, 2);
                          },
                          [&](CFavoriteSummaryDialog& d) { ClickButton(d.m_hWnd, IDC_FAVORITE_SAVE); },
                          [&](CFavoriteSummaryDialog& d) {
                              ASSERT_EQ(services.fileDialogs.size(), 1u);
                              EXPECT_EQ(services.fileDialogs[0].fileName, "ver..2.pfj");
                              ClickButton(d.m_hWnd, IDC_FAVORITE_LOAD);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              EXPECT_TRUE(services.messageBoxes.empty())
                                  << services.messageBoxes.front().text;
                              ASSERT_EQ(d.m_List.GetCount(), 4);
                              EXPECT_EQ(d.m_List.GetText(3), "v..3");
                              ClickOk(d);
                          }}),
              1);
    EXPECT_EQ(Names(arrays.list, favoriteCount), (std::vector<std::string>{"ver..2", "v..3"}));
    EXPECT_EQ(Numbr(arrays.list[1].m_PrintOption), "3");
    CFavoriteSetting back;
    favorites::CFavoriteFile file;
    ASSERT_EQ(file.Open(exported), 1);
    ASSERT_EQ(file.Read(&back), 1);
    EXPECT_EQ(Numbr(back.m_PrintOption), "5");
}

TEST_F(FavoriteSummary, DeletingTheLastFavoriteLeavesNoEntrySelected) {
    std::vector<CFavoriteSetting> input = {Favorite("Office A"), Favorite("Night")};
    services.AnswerMessageBox(IDNO);
    services.AnswerMessageBox(IDYES);
    ASSERT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) { Select(d, 3); },
                          [&](CFavoriteSummaryDialog& d) { ClickButton(d.m_hWnd, IDC_FAVORITE_DELETE); },
                          [&](CFavoriteSummaryDialog& d) {
                              EXPECT_EQ(d.m_List.GetCount(), 4) << "No deletes nothing";
                              ClickButton(d.m_hWnd, IDC_FAVORITE_DELETE);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              ASSERT_EQ(services.messageBoxes.size(), 2u);
                              EXPECT_EQ(services.messageBoxes[1].style,
                                        static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
                              EXPECT_EQ(services.messageBoxes[1].caption,
                                        platform::LoadResString(IDS_FAVORITE_CONFIRM_CAPTION));
                              EXPECT_EQ(d.m_List.GetCount(), 3);
                              EXPECT_EQ(d.m_List.GetCurSel(), LB_ERR);
                              EXPECT_FALSE(d.m_NameEdit.IsWindowEnabled());
                              EXPECT_FALSE(d.m_DeleteButton.IsWindowEnabled());
                              ClickOk(d);
                          }}),
              1);
    EXPECT_EQ(Names(arrays.list, favoriteCount), (std::vector<std::string>{"Office A"}));
    EXPECT_EQ(Names(arrays.deleted, deletedCountValue), (std::vector<std::string>{"Night"}));
}

TEST_F(FavoriteSummary, ImportTakesAFavoriteFileOverTheDefaultsAndRefusesOthers) {
    const std::string good = platform::JoinPath(folder, "Imported.pfj");
    ASSERT_TRUE(testsupport::WriteAll(good, "2\n15\n4\nComment=from file\nUSR_COMT=x\t\tOT_USEICC=1\t\t"));
    const std::string wrong = platform::JoinPath(folder, "Old.pfj");
    ASSERT_TRUE(testsupport::WriteAll(wrong, "2\n14\nPG_NUMBR=9\t\t"));
    std::vector<CFavoriteSetting> input = {Favorite("Office A")};
    services.AnswerFileDialog(platform::ui::FileDialogAnswer{platform::JoinPath(folder, "office a.pfj"), 1});
    services.AnswerMessageBox(IDOK); // name taken: asked again
    services.AnswerFileDialog(std::nullopt);
    services.AnswerFileDialog(platform::ui::FileDialogAnswer{wrong, 1});
    services.AnswerMessageBox(IDOK); // import failed
    services.AnswerFileDialog(platform::ui::FileDialogAnswer{good, 1});
    ASSERT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) { ClickButton(d.m_hWnd, IDC_FAVORITE_LOAD); },
                          [&](CFavoriteSummaryDialog& d) {
                              ASSERT_EQ(services.fileDialogs.size(), 2u);
                              const auto& call = services.fileDialogs[0];
                              EXPECT_FALSE(call.save);
                              EXPECT_EQ(call.defaultExt, "pfj");
                              EXPECT_EQ(call.filter, "*.pfj|*.pfj|All files(*.*)|*.*|");
                              EXPECT_EQ(call.filterIndex, 1);
                              EXPECT_EQ(call.initialDir, folder);
                              EXPECT_EQ(call.flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                                                                       OFN_FILEMUSTEXIST));
                              EXPECT_EQ(services.messageBoxes.at(0).text,
                                        platform::FormatPrintf(
                                            platform::LoadResString(IDS_FAVORITE_NAME_TAKEN), {"office a"}));
                              EXPECT_EQ(d.m_List.GetCount(), 3);
                              ClickButton(d.m_hWnd, IDC_FAVORITE_LOAD);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              EXPECT_EQ(services.messageBoxes.at(1).text,
                                        platform::LoadResString(IDS_FAVORITE_IMPORT_FAILED));
                              EXPECT_EQ(services.messageBoxes.at(1).style, static_cast<UINT>(MB_ICONERROR));
                              EXPECT_EQ(services.beeps, (std::vector<UINT>{MB_ICONASTERISK}));
                              EXPECT_EQ(d.m_List.GetCount(), 3) << "a refused file adds nothing";
                              ClickButton(d.m_hWnd, IDC_FAVORITE_LOAD);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              ASSERT_EQ(d.m_List.GetCount(), 4);
                              EXPECT_EQ(d.m_List.GetText(3), "Imported");
                              ClickOk(d);
                          }}),
              1);
    ASSERT_EQ(favoriteCount, 2);
    const CFavoriteSetting& imported = arrays.list[1];
    EXPECT_EQ(imported.m_Folder.View(), folder);
    EXPECT_EQ(imported.m_Comment.View(), "from file");
    EXPECT_EQ(imported.m_HeaderValue3, 4);
    EXPECT_EQ(Numbr(imported.m_PrintOption), "1") << "options the file does not name come from the defaults";
    EXPECT_EQ(GetPrintOptionByKey("USR_COMT", imported.m_PrintOption, true), "x");
    EXPECT_EQ(GetPrintOptionByKey("OT_USEICC", imported.m_PrintOption, true),
              GetPrintOptionByKey("OT_USEICC", defaults, true))
        << "an imported file never switches authentication on";
}

TEST_F(FavoriteSummary, ExportWritesTheSelectedFavoriteUnderTheChosenNameAndTellsAFailure) {
    std::vector<CFavoriteSetting> input = {Favorite("Office A", "5")};
    const std::string target = platform::JoinPath(folder, "Elsewhere.pfj");
    platform::RemoveFile(target);
    services.AnswerFileDialog(platform::ui::FileDialogAnswer{target, 1});
    services.AnswerFileDialog(
        platform::ui::FileDialogAnswer{platform::JoinPath(folder, "missing\\Lost.pfj"), 1});
    services.AnswerMessageBox(IDOK);
    ASSERT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) { Select(d, 2); },
                          [&](CFavoriteSummaryDialog& d) { ClickButton(d.m_hWnd, IDC_FAVORITE_SAVE); },
                          [&](CFavoriteSummaryDialog& d) {
                              ASSERT_EQ(services.fileDialogs.size(), 1u);
                              EXPECT_TRUE(services.fileDialogs[0].save);
                              EXPECT_EQ(services.fileDialogs[0].fileName, "Office A.pfj");
                              EXPECT_EQ(services.fileDialogs[0].filterIndex, 0);
                              EXPECT_EQ(services.fileDialogs[0].flags,
                                        static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
                              EXPECT_TRUE(services.messageBoxes.empty()) << "a successful export is silent";
                              EXPECT_EQ(d.m_List.GetText(2), "Office A");
                              ClickButton(d.m_hWnd, IDC_FAVORITE_SAVE);
                          },
                          [&](CFavoriteSummaryDialog& d) {
                              ASSERT_EQ(services.messageBoxes.size(), 1u);
                              EXPECT_NE(services.messageBoxes[0].text.find("Lost.pfj"), std::string::npos);
                              EXPECT_EQ(services.messageBoxes[0].caption,
                                        platform::LoadResString(IDS_FAVORITE_ERROR_CAPTION));
                              ClickButton(d.m_hWnd, IDCANCEL);
                          }}),
              0);
    CFavoriteSetting back;
    favorites::CFavoriteFile file;
    ASSERT_EQ(file.Open(target), 1);
    ASSERT_EQ(file.Read(&back), 1);
    EXPECT_EQ(back.m_HeaderValue2, 15);
    EXPECT_EQ(back.m_Comment.View(), "comment of Office A");
    EXPECT_EQ(Numbr(back.m_PrintOption), "5");
}

// The notification window of the tests: answers the lines query with two lines and records what it was asked.
struct LinesReceiver {
    std::vector<std::pair<int, std::string>> asked; // kind, name
    FavoriteTreeLine lines[3] = {};

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<LinesReceiver*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (message == UM_QUERYFAVORITELINES && self != nullptr) {
            auto* query = reinterpret_cast<FavoriteLinesQuery*>(wParam);
            self->asked.emplace_back(query->kind, query->name ? query->name : "");
            EXPECT_EQ(query->count, 0);
            EXPECT_EQ(query->lines, nullptr);
            query->count = 3;
            query->lines = self->lines;
            return 0;
        }
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    }
};

TEST_F(FavoriteSummary, TheNotificationWindowIsAskedForExtraLines) {
    LinesReceiver receiver;
    std::strcpy(receiver.lines[0].text, "Extra");
    receiver.lines[1].level = 1;
    std::strcpy(receiver.lines[1].text, "changed");
    receiver.lines[1].mark = 1;
    receiver.lines[2].level = 5; // no parent at that level: left out
    std::strcpy(receiver.lines[2].text, "orphan");
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &LinesReceiver::Proc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "FavoriteLinesReceiver";
    ::RegisterClassA(&windowClass);
    HWND window = ::CreateWindowA("FavoriteLinesReceiver", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&receiver));

    std::vector<CFavoriteSetting> input = {Favorite("Office A")};
    ModalScript script;
    script.Then([&](CWnd& modal) {
        auto& d = dynamic_cast<CFavoriteSummaryDialog&>(modal);
        Select(d, 2);
        HTREEITEM extra = nullptr;
        for (HTREEITEM item = d.m_Tree->GetRootItem(); item != nullptr;
             item = d.m_Tree->GetNextSiblingItem(item)) {
            if (d.m_Tree->GetItemText(item) == "Extra")
                extra = item;
        }
        ASSERT_NE(extra, nullptr) << "the receiver's lines are shown";
        const HTREEITEM child = d.m_Tree->GetChildItem(extra);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(d.m_Tree->GetItemText(child), "*changed");
        EXPECT_EQ(d.m_Tree->GetNextSiblingItem(child), nullptr);
        ClickButton(modal.m_hWnd, IDCANCEL);
    });
    int count = 1;
    int deleted = 0;
    settingsui::FavoriteSummaryRequest request = Request(input.data(), &count, &deleted);
    request.notifyWnd = window;
    EXPECT_EQ(settingsui::RunFavoriteSummary(request, arrays), 0);
    ::DestroyWindow(window);
    ::UnregisterClassA("FavoriteLinesReceiver", windowClass.hInstance);
    EXPECT_EQ(receiver.asked, (std::vector<std::pair<int, std::string>>{{1, ""}, {2, "Office A"}}));
}

TEST_F(FavoriteSummary, NoFavoritesConfirmedGivesAnEmptyArray) {
    std::vector<CFavoriteSetting> none;
    ASSERT_EQ(Run(none, {[&](CFavoriteSummaryDialog& d) { ClickOk(d); }}), 1);
    EXPECT_NE(arrays.list, nullptr);
    EXPECT_EQ(favoriteCount, 0);
}

TEST_F(FavoriteSummary, CancelKeepsEarlierArraysAndCounts) {
    std::vector<CFavoriteSetting> input = {Favorite("Office A")};
    ASSERT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) { ClickOk(d); }}), 1);
    CFavoriteSetting* kept = arrays.list;
    int count = 1;
    ASSERT_EQ(Run(input, {[&](CFavoriteSummaryDialog& d) { ClickButton(d.m_hWnd, IDCANCEL); }}, &count), 0);
    EXPECT_EQ(arrays.list, kept);
    EXPECT_EQ(Names(arrays.list, 1), (std::vector<std::string>{"Office A"}));
    // A second confirmed call replaces the arrays of the first.
    std::vector<CFavoriteSetting> two = {Favorite("X"), Favorite("Y")};
    ASSERT_EQ(Run(two, {[&](CFavoriteSummaryDialog& d) { ClickOk(d); }}), 1);
    EXPECT_EQ(Names(arrays.list, favoriteCount), (std::vector<std::string>{"X", "Y"}));
}

TEST_F(FavoriteSummary, RefusesMissingPointersAndABadDriverFolderWithoutAWindow) {
    std::vector<CFavoriteSetting> input = {Favorite("Office A")};
    int count = 1;
    int deleted = 0;
    settingsui::FavoriteSummaryRequest request = Request(input.data(), nullptr, &deleted);
    EXPECT_EQ(settingsui::RunFavoriteSummary(request, arrays), 0) << "no favorite count";
    request.favoriteCount = &count;
    request.current = nullptr;
    EXPECT_EQ(settingsui::RunFavoriteSummary(request, arrays), 0) << "no current settings";
    request.current = &current;
    request.driverDir = nullptr;
    EXPECT_EQ(settingsui::RunFavoriteSummary(request, arrays), 0) << "no driver folder";
    EXPECT_EQ(arrays.list, nullptr);
    EXPECT_EQ(count, 1);
}

TEST_F(FavoriteSummary, ElementsAreThisLibrarysObjectsWithZeroReservedBytes) {
    std::vector<CFavoriteSetting> input = {Favorite("Office A")};
    // A caller's element with foreign class pointers and dirty reserved bytes.
    std::vector<unsigned char> raw(sizeof(CFavoriteSetting));
    std::memcpy(raw.data(), static_cast<const void*>(&input[0]), raw.size());
    std::memset(raw.data(), 0xAB, 16);
    raw[16541] = raw[16542] = raw[16543] = 0xCD;
    std::memset(raw.data() + 19900, 0xCD, 4);
    std::memset(raw.data() + 19108, 0xEF, 4);
    int count = 1;
    int deleted = 0;
    const settingsui::FavoriteSummaryRequest request = Request(raw.data(), &count, &deleted);
    ModalScript script;
    script.Then([](CWnd& modal) { ClickButton(modal.m_hWnd, IDOK); });
    ASSERT_EQ(settingsui::RunFavoriteSummary(request, arrays), 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&arrays.list[0]);
    const CFavoriteSetting fresh;
    EXPECT_EQ(std::memcmp(bytes, &fresh, 16), 0) << "class pointers of this library";
    EXPECT_EQ(bytes[16541] | bytes[16542] | bytes[16543], 0);
    EXPECT_EQ(bytes[19108] | bytes[19109] | bytes[19110] | bytes[19111], 0);
    EXPECT_EQ(bytes[19900] | bytes[19901] | bytes[19902] | bytes[19903], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes) + 19112), "Office A");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes) + 19372), "comment of Office A");
    std::int32_t header2 = 0;
    std::memcpy(&header2, bytes + 19628, 4);
    EXPECT_EQ(header2, 15);
}

TEST(FavoriteArguments, StringIdsAndTexts) {
    EXPECT_EQ(settingsui::TextOrStringId(nullptr), "");
    EXPECT_EQ(
        settingsui::TextOrStringId(reinterpret_cast<const char*>(std::uintptr_t{IDS_FAVORITE_EXTENSION})),
        ".pfj");
    EXPECT_EQ(settingsui::TextOrStringId("C:\\fav"), "C:\\fav");
}

TEST(FavoriteExports, TheLibraryExportsTheDecoratedNames) {
    HMODULE library = ::LoadLibraryA((ExeFolder() + "..\\MorvekUI.dll").c_str());
    if (library == nullptr)
        library = ::LoadLibraryA((ExeFolder() + "MorvekUI.dll").c_str());
    ASSERT_NE(library, nullptr);
    const auto list = reinterpret_cast<CFavoriteSetting**>(::GetProcAddress(library, "g_FavoriteList"));
    const auto deleted = reinterpret_cast<CFavoriteSetting**>(::GetProcAddress(library, "g_FavoriteDelList"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(*list, nullptr);
    EXPECT_EQ(*deleted, nullptr);
    EXPECT_NE(
        ::GetProcAddress(library, "_Z15FavoriteSummaryPvPiPN3ddb12CPrintOptionES3_PcS4_S_S0_S4_P6HWND__S6_"),
        nullptr);
    const auto deleteMember = reinterpret_cast<void (*)()>(::GetProcAddress(library, "_Z12DeleteMemberv"));
    ASSERT_NE(deleteMember, nullptr);
    deleteMember();
    deleteMember(); // harmless with nothing to free
    EXPECT_EQ(*list, nullptr);
    ::FreeLibrary(library);
}

// Confirms the library's own favorites summary (its window runs in the library's modal loop, out of reach of
// this program's scripts): a thread hook posts OK to the window "一覧表示" when it is activated.
class ConfirmSummaryWindow {
public:
    ConfirmSummaryWindow() : m_Hook(::SetWindowsHookExA(WH_CBT, &OnCbt, nullptr, ::GetCurrentThreadId())) {}
    ~ConfirmSummaryWindow() { ::UnhookWindowsHookEx(m_Hook); }
    ConfirmSummaryWindow(const ConfirmSummaryWindow&) = delete;
    ConfirmSummaryWindow& operator=(const ConfirmSummaryWindow&) = delete;

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE) {
            const auto window = reinterpret_cast<HWND>(wParam);
            char caption[64] = {};
            ::GetWindowTextA(window, caption, sizeof caption);
            if (caption == Cp932("一覧表示"))
                ::PostMessageA(window, WM_COMMAND, IDOK, 0);
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_Hook;
};

// The library's arrays live from a confirmed summary until DeleteMember, also for a caller that loads the
// library for each call and frees it right after (as the plug-in does): the first window the library shows on
// a thread keeps it loaded until that thread ends (its window layer's per-thread state, whose destructors the
// C++ runtime runs at the thread's end, holds the library for them), and the summary always shows its window.
// So the arrays are still there after the caller's FreeLibrary, and DeleteMember in the library loaded again
// frees them.
TEST(FavoriteExports, TheArraysLiveFromTheSummaryUntilDeleteMember) {
    std::string path = ExeFolder() + "..\\MorvekUI.dll";
    if (!platform::FileExists(path))
        path = ExeFolder() + "MorvekUI.dll";
    ASSERT_EQ(::GetModuleHandleA("MorvekUI.dll"), nullptr) << "loaded by nothing else";
    HMODULE library = ::LoadLibraryA(path.c_str());
    ASSERT_NE(library, nullptr);
    using SummaryFn = int (*)(void*, int*, ddb::CPrintOption*, ddb::CPrintOption*, char*, char*, void*, int*,
                              char*, HWND, HWND);
    const auto summary = reinterpret_cast<SummaryFn>(reinterpret_cast<void*>(::GetProcAddress(
        library, "_Z15FavoriteSummaryPvPiPN3ddb12CPrintOptionES3_PcS4_S_S0_S4_P6HWND__S6_")));
    const auto list = reinterpret_cast<CFavoriteSetting**>(::GetProcAddress(library, "g_FavoriteList"));
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(list, nullptr);
    std::vector<CFavoriteSetting> favorites = {Favorite("Office A")};
    int count = 1;
    int deletedCount = 0;
    ddb::CPrintOption current;
    ddb::CPrintOption defaults;
    std::string driverDir = ExeFolder() + "driver\\";
    std::string favoriteDir = testsupport::TestTempDir();
    std::string profileFile;
    {
        const ConfirmSummaryWindow confirm;
        ASSERT_EQ(summary(favorites.data(), &count, &current, &defaults, driverDir.data(), favoriteDir.data(),
                          nullptr, &deletedCount, profileFile.data(), nullptr, nullptr),
                  1);
    }
    ::FreeLibrary(library); // the caller's reference, as after each call of the plug-in
    ASSERT_EQ(::GetModuleHandleA("MorvekUI.dll"), library) << "unloaded, and its arrays with it";
    ASSERT_NE(*list, nullptr);
    EXPECT_EQ((*list)[0].m_Name.View(), "Office A");

    HMODULE again = ::LoadLibraryA(path.c_str());
    ASSERT_EQ(again, library);
    const auto deleteMember = reinterpret_cast<void (*)()>(::GetProcAddress(again, "_Z12DeleteMemberv"));
    ASSERT_NE(deleteMember, nullptr);
    deleteMember();
    EXPECT_EQ(*list, nullptr);
    ::FreeLibrary(again);
}

} // namespace
