/*
 * Checks GetResourceModuleFileName: empty for a null module, the own module path for the own
 * resource module, and the path set by a ScopedOwnModulePath while that object exists.
 */
#include "platform/Process.h"
#include "platform/Strings.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceModule, FileNameOfTheOwnModuleIsTheOwnModulePath) {
    EXPECT_EQ(platform::GetResourceModuleFileName(nullptr), "");
    const platform::ResourceModule own = platform::GetOwnResourceModule();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(platform::GetResourceModuleFileName(own), platform::GetOwnModulePath());
    const platform::ScopedOwnModulePath library("C:\\drv\\MorvekUI.dll");
    EXPECT_EQ(platform::GetResourceModuleFileName(own), "C:\\drv\\MorvekUI.dll");
}

} // namespace
