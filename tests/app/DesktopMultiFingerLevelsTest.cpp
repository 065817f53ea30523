// The levels whose tests put several fingers on the glass at once, won with a desktop's mouse and keys as
// the window hands them on: right clicks pin fingers that stay, Shift lands pinned fingers together,
// the left button is the finger that moves, F5 shakes the phone.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/app/DesktopLevelPlays.h"
#include "tests/app/DesktopPlayer.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using namespace Plumwick::Testing;

struct Case {
    int levelId;
    std::function<void(DesktopPlayer&)> play;
    double secondsToFinish;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.levelId;
}

class DesktopMultiFingerLevels : public ::testing::TestWithParam<Case> {};

TEST_P(DesktopMultiFingerLevels, AreWonWithTheMouseAndKeys) {
    DesktopPlayer player(LevelHarness::Level(GetParam().levelId));
    ASSERT_TRUE(player.Harness().LevelOpen());
    GetParam().play(player);
    EXPECT_EQ(player.Harness().RunUntilFinished(GetParam().secondsToFinish), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Levels, DesktopMultiFingerLevels,
                         ::testing::Values(Case{11, PlayLevel11, 10.0}, Case{47, PlayLevel47, 5.0},
                                           Case{61, PlayLevel61, 5.0}, Case{62, PlayLevel62, 10.0},
                                           Case{66, PlayLevel66, 5.0}, Case{74, PlayLevel74, 5.0},
                                           Case{99, PlayLevel99, 5.0}, Case{113, PlayLevel113, 6.0},
                                           Case{117, PlayLevel117, 6.0}, Case{151, PlayLevel151, 5.0},
                                           Case{202, PlayLevel202, 8.0}, Case{253, PlayLevel253, 6.0},
                                           Case{263, PlayLevel263, 5.0}, Case{295, PlayLevel295, 8.0}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Level" + std::to_string(info.param.levelId);
                         });

}  // namespace
