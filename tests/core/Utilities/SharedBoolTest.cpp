/*
 * Checks a boolean shared by several callers in which one value is protected. Setting the
 * protected value records the caller's key as a holder, and the flag leaves that value once the
 * last holder has set the other one. Optional actions run on reads and on state calls that take
 * effect.
 */
#include "core/Utilities/SharedBool.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using KerboStudio::Core::Utilities::SharedBool;

struct CallerKey {
    int id = 0;
    bool operator==(const CallerKey&) const = default;
};
struct CallerKeyHash {
    size_t operator()(const CallerKey& key) const { return std::hash<int>()(key.id); }
};

TEST(SharedBool, ProtectedStateIsHeldUntilTheLastHolderLetsGo) {
    std::vector<std::pair<bool, int>> setCalls;
    SharedBool<CallerKey, CallerKeyHash> flag(
        false, true, {}, [&](bool state, const CallerKey& key) { setCalls.emplace_back(state, key.id); });
    const CallerKey a{1};
    const CallerKey b{2};

    flag.SetState(true, a);
    EXPECT_TRUE(flag.GetState());
    flag.SetState(true, b);
    flag.SetState(false, a);
    EXPECT_TRUE(flag.GetState());
    flag.SetState(false, b);
    EXPECT_FALSE(flag.GetState());
    flag.SetState(false, b);

    // The first release, by key 1, is missing because key 2 still held the flag. The final release
    // by key 2 is reported even though the flag was already false.
    const std::vector<std::pair<bool, int>> expected{{true, 1}, {true, 2}, {false, 2}, {false, 2}};
    EXPECT_EQ(setCalls, expected);
}

TEST(SharedBool, HolderSettingTheProtectedStateAgainChangesNothing) {
    int setCalls = 0;
    SharedBool<int> flag(false, true, {}, [&](bool, const int&) { ++setCalls; });
    flag.SetState(true, 7);
    flag.SetState(true, 7);
    EXPECT_EQ(setCalls, 1);
    // One release is enough: the caller set holds each key once.
    flag.SetState(false, 7);
    EXPECT_FALSE(flag);
    EXPECT_EQ(setCalls, 2);
}

TEST(SharedBool, ProtectingFalseWorksTheOtherWayRound) {
    SharedBool<std::string> flag(true, false);
    flag.SetState(false, "a");
    flag.SetState(false, "b");
    flag.SetState(true, "a");
    EXPECT_FALSE(flag.GetState());
    flag.SetState(true, "b");
    EXPECT_TRUE(flag.GetState());
}

TEST(SharedBool, GetActionRunsBeforeEveryReadAndToStringShowsTheValue) {
    int reads = 0;
    SharedBool<int> flag(true, true, [&] { ++reads; });
    EXPECT_TRUE(flag.GetState());
    EXPECT_TRUE(static_cast<bool>(flag));
    // GetState and the conversion to bool each ran the action once.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(flag.ToString(), "True");
    // Nobody holds the protected value, so a key that never set it can still clear the flag at
    // once.
    flag.SetState(false, 1);
    EXPECT_EQ(flag.ToString(), "False");
}

}  // namespace
