/*
 * Checks string loading from the test program's own resources. Known ids come back as code page
 * 932 bytes, and an unknown id or a null module gives an empty string. SetResourceInstance
 * switches the module that the one-argument LoadResString reads, and AppendResourceModuleSuffix
 * builds the English module name.
 */
#include "platform/Strings.h"

#include <gtest/gtest.h>

namespace {

TEST(Strings, LoadsTheOwnTableAsCodePage932Bytes) {
    // "日本語の文字列" in CP932.
    EXPECT_EQ(platform::LoadResString(100), "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x95\xB6\x8E\x9A\x97\xF1");
    EXPECT_EQ(platform::LoadResString(101), "\x96\x96\x94\xF6\x82\xC9\x8B\xF3\x94\x92  "); // trailing blanks kept
    EXPECT_EQ(platform::LoadResString(102), "\x95\x5C\x81\x60\x8E\xA6"); // the wave dash needs CP932: 0x8160
    EXPECT_EQ(platform::LoadResString(103), "say \"hi\" \\ back");
}

TEST(Strings, MissingIdOrModuleGivesTheEmptyText) {
    EXPECT_EQ(platform::LoadResString(65000), "");
    EXPECT_EQ(platform::LoadResString(nullptr, 100), "");
}

TEST(Strings, SwitchingTheModuleChangesTheTexts) {
    const platform::ResourceModule own = platform::GetOwnResourceModule();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(platform::GetResourceInstance(), own);
    // With no resource instance every one-argument load is empty. The own module is set back
    // afterwards so that later tests still find their texts.
    platform::SetResourceInstance(nullptr);
    EXPECT_EQ(platform::LoadResString(100), "");
    platform::SetResourceInstance(own);
    EXPECT_FALSE(platform::LoadResString(100).empty());
}

TEST(Strings, EnglishModuleNameGetsTheSuffix) {
    EXPECT_EQ(platform::AppendResourceModuleSuffix("C:\\drv\\MorvekUI.dll"), "C:\\drv\\MorvekUIENU.dll");
    // Without an extension ".dll" is added, and the dot in the folder name is not taken for one.
    EXPECT_EQ(platform::AppendResourceModuleSuffix("C:\\a.b\\MorvekUI"), "C:\\a.b\\MorvekUIENU.dll");
    EXPECT_EQ(platform::AppendResourceModuleSuffix("/x/MorvekUI.dll"), "/x/MorvekUIENU.dll");
    // A name whose last character is "表" (0x95 0x5C) keeps its extension apart from its folder.
    EXPECT_EQ(platform::AppendResourceModuleSuffix("C:\\d\\Morvek.\x95\x5C"), "C:\\d\\MorvekENU.dll");
}

} // namespace
