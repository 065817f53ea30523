/*
 * Feeds a table of id strings to the static level id parser and checks the number, the type and
 * the error line for each.
 */
#include "game/levels/framework/LevelManager.h"

#include <gtest/gtest.h>

#include "tests/support/CapturingLogSink.h"

namespace {

using Plumwick::Levels::LevelManager;

TEST(LevelManagerTest, ParsesADecimalLevelIdAndRejectsAnythingElseWithItsErrorLine) {
    const struct {
        const char* id;
        int32_t number;
        bool valid;
    } cases[] = {{"1", 1, true},  {"42", 42, true},  {"300", 300, true},
                 {"", 0, false},  {"abc", 0, false}, {"12x", 0, false},
                 {" 7", 7, true}, {"+57", 57, true}, {"99999999999", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Plumwick::Testing::CapturingLogSink log;
        const Plumwick::Levels::LevelInfo info = LevelManager::ParseLevelTypeAndIDNo(c.id);
        EXPECT_EQ(info.Type, Plumwick::LevelType::Main);
        EXPECT_EQ(info.IDNo, c.number);
        // Number and type give no sign of failure by themselves: a rejected id gives 0 and Main,
        // so the log line is checked as well.
        EXPECT_EQ(log.Count("ParseLevelTypeAndIDNo --> levelID format is wrong!"), c.valid ? 0u : 1u);
    }
}

}  // namespace
