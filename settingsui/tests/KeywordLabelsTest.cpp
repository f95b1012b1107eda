// Keyword captions and choice lists for the driver plug-in: the tables, the bounded copies into the caller's
// buffer, count and fetch modes and the number ids.
#include "settingsui/KeywordLabels.h"

#include "catalog/DisplayNames.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "testsupport/EnglishModule.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Caption(int id, unsigned long size = 256) {
    std::vector<char> buffer(size, 'x');
    return RunGetPrintOptionString(&id, buffer.data(), size) == 1 ? std::string(buffer.data()) : "<none>";
}

std::string Choice(int id, int position, unsigned long size = 256) {
    std::vector<char> buffer(size, 'x');
    return RunGetPrintOptionStringList(&id, buffer.data(), size, &position) == 1 ? std::string(buffer.data())
                                                                                 : "<none>";
}

int Count(int id) {
    int count = -1;
    return RunGetPrintOptionStringList(&id, nullptr, 0, &count) == 1 ? count : -1;
}

TEST(KeywordLabels, Captions) {
    const struct {
        int id;
        std::string caption;
    } cases[] = {
        {5, GetPrintOptionDisplayName("CL_CMODE") + "(&M)"},
        {172, GetPrintOptionDisplayName("OUT_BKLI")},
        {126, platform::LoadResString(4188)},
        {189, platform::LoadResString(4170) + "(&S)"},
        {348, "Quillon RS"},
        {360, platform::LoadResString(5009) + "(&C)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Caption(c.id), c.caption) << c.id;
    }
    EXPECT_FALSE(Caption(5).empty());
    for (const auto& [a, b] : {std::pair{180, 190}, std::pair{181, 191}, std::pair{182, 192}}) {
        EXPECT_EQ(Caption(a), Caption(b));
    }
    // An id without a caption: 0 and the whole buffer zeroed.
    std::array<char, 64> buffer;
    buffer.fill('x');
    int id = 7;
    EXPECT_EQ(RunGetPrintOptionString(&id, buffer.data(), buffer.size()), 0);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == 0; }));
}

// The English module words each control label with its accelerator inside a word, as the plug-in's page and
// the driver's pages label their other controls; the Japanese captions take the accelerator in brackets.
TEST(KeywordLabels, EnglishLabelsCarryTheirAcceleratorInsideAWord) {
    testsupport::EnglishModule english;
    ASSERT_TRUE(english.Loaded());
    const struct {
        int id;
        std::string caption;
    } cases[] = {
        {357, "&Favorites"},    {5, "Color &mode"},     {15, "&Printer mode"},      {18, "Spool &option"},
        {181, "Paper &weight"}, {191, "Paper &weight"}, {172, "Booklet - Bi-Fold"}, {126, "Insert Watermark"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Caption(c.id), c.caption) << c.id;
    EXPECT_EQ(Choice(248, 0), "&Portrait");
    EXPECT_EQ(Choice(355, 1), "&Enter a job name");
    for (int id = 0; id <= 360; ++id) {
        const std::string caption = Caption(id);
        EXPECT_EQ(caption.find("(&"), std::string::npos) << id << ": " << caption;
    }
}

TEST(KeywordLabels, TextsAreCutAtACharacterBoundaryAndTerminated) {
    const std::string full = platform::LoadResString(4188); // double-byte text
    ASSERT_GE(full.size(), 6u);
    // 4 bytes: one double-byte character and the terminator; never half a character.
    EXPECT_EQ(Caption(126, 4), full.substr(0, 2));
    EXPECT_EQ(Caption(126, 1), "");
    EXPECT_EQ(Choice(251, 6, 3), platform::LoadResString(4196).substr(0, 2));
    int id = 126;
    EXPECT_EQ(RunGetPrintOptionString(&id, nullptr, 16), 0);
}

TEST(KeywordLabels, ChoiceLists) {
    EXPECT_EQ(Count(251), 7);
    EXPECT_EQ(Choice(251, 6), platform::LoadResString(4196));
    EXPECT_EQ(Choice(251, 4), platform::LoadResString(4197));
    EXPECT_EQ(Count(127), 100);
    EXPECT_EQ(Choice(127, 99), platform::FormatPrintf(platform::LoadResString(4144), {100}));
    EXPECT_EQ(Choice(248, 2), platform::LoadResString(4120) + "(&T)");
    EXPECT_EQ(Count(9), 2);
    EXPECT_EQ(Choice(9, 2), "<none>") << "a position outside the list";
    EXPECT_EQ(Choice(9, -1), "<none>");
    EXPECT_EQ(Count(256), -1) << "a caption without a list";
    EXPECT_EQ(Choice(256, 0), "<none>");
    EXPECT_EQ(Count(181), 0) << "no paper weights for the model";
    EXPECT_EQ(Count(191), Count(181));
    EXPECT_EQ(Count(192), Count(182));
    EXPECT_GT(Count(5), 0);
    EXPECT_GT(Count(238), 0);
    // The buffer is left as it was for a position outside the list.
    char buffer[8] = "keep";
    int id = 9, position = 5;
    EXPECT_EQ(RunGetPrintOptionStringList(&id, buffer, sizeof(buffer), &position), 0);
    EXPECT_STREQ(buffer, "keep");
}

TEST(KeywordLabels, NumberIds) {
    EXPECT_EQ(Choice(249, 150), "150%");
    EXPECT_EQ(Choice(249, -5), "-5%");
    EXPECT_EQ(Choice(247, 3), "3");
    EXPECT_EQ(Choice(259, 2), "2");
    EXPECT_EQ(Choice(249, 12345, 4), "123");
    int id = 247, value = 3;
    EXPECT_EQ(RunGetPrintOptionStringList(&id, nullptr, 0, &value), 0) << "a number id needs a buffer";
    EXPECT_EQ(value, 3);
}

} // namespace
