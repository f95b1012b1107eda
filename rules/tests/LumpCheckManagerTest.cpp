/*
 * Tests the key table held behind CLumpCheckManager's single instance. Init registers 508 fixed
 * keys, and SetChecked, SetValue and AddKey change only keys that are already registered. The
 * fixture releases and re-creates the instance around each test, so every test starts from a table
 * that GetInstance and Init built fresh. IsShownByGroup ties a key to its group key's stored value
 * and tick, and the tests drive that link through SetValue and SetChecked. The lifetime test shows
 * that GetInstance alone gives an empty table until Init is called.
 */
#include "rules/LumpCheckManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test starts from a freshly initialised table and leaves no table behind.
class LumpCheckManagerTest : public ::testing::Test {
protected:
    // Releasing first drops any table an earlier test left behind, so ticks and values never carry
    // over. Init must follow GetInstance because a fresh instance holds no keys, as the lifetime
    // test shows.
    void SetUp() override {
        CLumpCheckManager::ReleaseInstance();
        table = CLumpCheckManager::GetInstance();
        table->Init();
    }
    // Releasing after each test leaves no instance behind, so the fixture-less lifetime test,
    // which never calls Init at first, sees a count of 0.
    void TearDown() override { CLumpCheckManager::ReleaseInstance(); }
    CLumpCheckManager* table = nullptr;
};

// Some group heads start with '?' and are never registered themselves; the key spelled without the
// '?' is registered as a lone key with an empty group.
TEST_F(LumpCheckManagerTest, InitRegistersTheFixedKeysUntickedWithTheirGroups) {
    EXPECT_EQ(table->GetCount(), 508u);
    struct Case {
        const char* key;
        const char* group;
    };
    // First and last of the group rows, heads registered as members of another group, lone keys and the
    // lone spellings of the "?" heads.
    const Case cases[] = {
        {"OUT_OFSTUT", "?OUT_OFST"},
        {"OUT_IMPO", "BS_RIPMODE"},
        {"OUT_PAGI", "BS_RIPMODE"},
        {"BS_PRINT", "BS_RIPMODE"},
        {"OUT_PGSS", "OUT_PAGI"},
        {"OUT_SMXROT", "OUT_SMX"},
        {"BS_COMMENT", "BS_PRINT"},
        {"OUT_TRM", "?OUT_STPL"},
        {"OUT_TRMF", "OUT_TRM"},
        {"PG_MTWT", "PG_PTYPE"},
        {"BS_RIPMODE", ""},
        {"OUT_BOTH", ""},
        {"OUT_OFST", ""},
        {"SP_SPOPT", ""},
        {"OUT_STPL", ""},
        {"SP_SPTIF", ""},
        {"OUT_SMX", ""},
        {"PG_PTYPE", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(table->Contains(c.key));
        EXPECT_EQ(table->GetGroupKey(c.key), c.group);
        EXPECT_EQ(table->GetValue(c.key), 0);
        EXPECT_EQ(table->IsChecked(c.key), 0);
    }
    // The '?' heads exist only as group names, so Contains reports each of them absent.
    for (const char* head : {"?OUT_OFST", "?SP_SPOPT", "?OUT_STPL", "?SP_SPTIF"})
        EXPECT_FALSE(table->Contains(head)) << head;
}

// A key that differs only in case is treated as unregistered: it is not contained, it reads as
// unticked, and its group key is empty.
TEST_F(LumpCheckManagerTest, KeysAreCaseSensitive) {
    table->SetChecked("OUT_IMPO", 1);
    EXPECT_FALSE(table->Contains("out_impo"));
    EXPECT_EQ(table->IsChecked("out_impo"), 0);
    EXPECT_EQ(table->GetGroupKey("Out_Impo"), "");
}

// Writes to a key that is not in the table add nothing, so the reads still give 0 and the count
// stays at 508. This holds for the empty key and for a '?' group head too.
TEST_F(LumpCheckManagerTest, WritesToUnregisteredKeysAreDropped) {
    for (const char* key : {"NO_SUCH_KEY", "", "?OUT_OFST"}) {
        SCOPED_TRACE(key);
        table->SetChecked(key, 1);
        table->SetValue(key, 17189);
        EXPECT_FALSE(table->Contains(key));
        EXPECT_EQ(table->IsChecked(key), 0);
        EXPECT_EQ(table->GetValue(key), 0);
        EXPECT_EQ(table->GetGroupKey(key), "");
    }
    EXPECT_EQ(table->GetCount(), 508u);
}

// AddKey on a key that is already registered keeps its group, its value and its tick; the
// OUT_PBSTF group is ignored and the count does not grow.
TEST_F(LumpCheckManagerTest, FirstRegistrationWins) {
    table->SetValue("OUT_IMPO", 1234);
    table->SetChecked("OUT_IMPO", 1);
    table->AddKey("OUT_IMPO", "OUT_PBSTF");
    EXPECT_EQ(table->GetGroupKey("OUT_IMPO"), "BS_RIPMODE");
    EXPECT_EQ(table->GetValue("OUT_IMPO"), 1234);
    EXPECT_EQ(table->IsChecked("OUT_IMPO"), 1);
    EXPECT_EQ(table->GetCount(), 508u);
}

// A member is hidden only while its head holds a value of 0 or more and the head is unticked. For
// example, BS_RIPMODE holding 17000 while unticked hides all four members, ticking it shows them
// again, and a value of -1 shows them whatever the tick.
TEST_F(LumpCheckManagerTest, GroupRuleHidesMembersOfAnUntickedHeadWithAControlId) {
    const std::vector<std::string> members = {"BS_PRLRIP", "OUT_IMPO", "OUT_PAGI", "BS_PRINT"};
    // No control id stored for the head: the group imposes nothing.
    for (const auto& key : members)
        EXPECT_TRUE(table->IsShownByGroup(key)) << key;

    table->SetValue("BS_RIPMODE", 17000);
    for (const auto& key : members)
        EXPECT_FALSE(table->IsShownByGroup(key)) << key;
    EXPECT_TRUE(table->IsShownByGroup("BS_RIPMODE")); // a lone head follows its page alone

    table->SetChecked("BS_RIPMODE", 1);
    for (const auto& key : members)
        EXPECT_TRUE(table->IsShownByGroup(key)) << key;

    // One level deep: OUT_PAGI's own members follow OUT_PAGI's tick only.
    table->SetValue("OUT_PAGI", 17001);
    // OUT_PGSS is judged against OUT_PAGI alone. OUT_PAGI holds 17001 and is unticked, so OUT_PGSS
    // is hidden even though BS_RIPMODE is ticked at this point.
    EXPECT_FALSE(table->IsShownByGroup("OUT_PGSS"));
    table->SetChecked("OUT_PAGI", 1);
    // Unticking BS_RIPMODE shows OUT_PGSS but hides OUT_PAGI, which is itself a member of
    // BS_RIPMODE. The rule looks only at a key's direct head.
    table->SetChecked("BS_RIPMODE", 0);
    EXPECT_TRUE(table->IsShownByGroup("OUT_PGSS"));
    EXPECT_FALSE(table->IsShownByGroup("OUT_PAGI"));

    // A negative value imposes nothing either.
    table->SetValue("BS_RIPMODE", -1);
    EXPECT_TRUE(table->IsShownByGroup("OUT_IMPO"));
}

// For members whose head is a '?' key, SetValue on the head is dropped, so the head never holds a
// value and its members stay shown. A key with an empty group is shown as well.
TEST_F(LumpCheckManagerTest, UnregisteredHeadsNeverHideTheirMembers) {
    for (const char* key : {"OUT_OFSTUT", "SP_SPRIP", "OUT_TRM", "SP_TFDPI"}) {
        table->SetValue(table->GetGroupKey(key), 99); // dropped
        EXPECT_TRUE(table->IsShownByGroup(key)) << key;
    }
    EXPECT_TRUE(table->IsShownByGroup("NO_SUCH_KEY"));
}

// Init on a used table clears ticks and values while the count stays at 508, so initialising again
// adds no duplicate keys.
TEST_F(LumpCheckManagerTest, InitForgetsEveryTickAndValue) {
    table->CheckAll();
    table->SetValue("BS_RIPMODE", 5);
    table->Init();
    EXPECT_EQ(table->GetCount(), 508u);
    EXPECT_EQ(table->IsChecked("OUT_IMPO"), 0);
    EXPECT_EQ(table->IsChecked("OUT_SMX"), 0);
    EXPECT_EQ(table->GetValue("BS_RIPMODE"), 0);
}

// CheckAll also ticks members whose head is unticked and holds a value, so it does not go through
// IsShownByGroup. It does not register any '?' head.
TEST_F(LumpCheckManagerTest, CheckAllTicksEveryEntryIncludingHiddenMembers) {
    table->SetValue("BS_RIPMODE", 5);
    table->SetChecked("BS_RIPMODE", 0);
    table->CheckAll();
    for (const char* key : {"BS_RIPMODE", "OUT_IMPO", "OUT_OFSTUT", "OUT_SMX", "SP_TFDPI"})
        EXPECT_EQ(table->IsChecked(key), 1) << key;
    EXPECT_FALSE(table->Contains("?OUT_OFST"));
}

// This test has no fixture, so it releases the instance at both ends. GetInstance returns the same
// pointer until ReleaseInstance is called, and a table obtained after a release is empty and keeps
// no earlier tick.
TEST(LumpCheckManagerLifetime, ReleaseThenGetGivesAFreshEmptyTable) {
    CLumpCheckManager::ReleaseInstance();
    CLumpCheckManager::ReleaseInstance(); // nothing to release: no effect
    auto* first = CLumpCheckManager::GetInstance();
    EXPECT_EQ(CLumpCheckManager::GetInstance(), first);
    EXPECT_EQ(first->GetCount(), 0u);
    EXPECT_FALSE(first->Contains("OUT_IMPO"));
    first->Init();
    first->SetChecked("OUT_IMPO", 1);
    CLumpCheckManager::ReleaseInstance();
    auto* second = CLumpCheckManager::GetInstance();
    EXPECT_EQ(second->GetCount(), 0u);
    EXPECT_EQ(second->IsChecked("OUT_IMPO"), 0);
    CLumpCheckManager::ReleaseInstance();
}

} // namespace
