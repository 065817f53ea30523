/*
 * Plays level 55 through a simulated camera colour and reads the result from the ticks' alpha, the
 * count of bells and the finish status. Show is the player's move: a colour for a moment, then
 * grey again. The run starts on grey and waits out the reader's warm-up before the first colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level55/Level55.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level55;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 55;
// The reader counts samples only a few seconds after it starts.
constexpr double READER_WARM_UP = 3.0;

const Engine::Color RED{0.9f, 0.1f, 0.1f, 1.0f};
const Engine::Color BLUE{0.1f, 0.25f, 0.9f, 1.0f};
const Engine::Color YELLOW{0.95f, 0.85f, 0.1f, 1.0f};
const Engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

// The 0.3 s of colour and 0.5 s of grey together outlast the tick's 0.4 s fade, so a caller can
// expect full alpha afterwards.
void Show(LevelHarness& harness, const Engine::Color& color) {
    harness.Device().cameraColor = color;
    harness.RunFor(0.3);
    harness.Device().cameraColor = GREY;
    harness.RunFor(0.5);
}

float Tick(LevelHarness& harness, const std::string& box) {
    return harness.Get(box + "Tick").GetComponent<Engine::SpriteRenderer>()->GetColor().a;
}

// Level55::Mark plays one bell per call, so this count shows a repeated mark that the tick's alpha
// would hide.
size_t Bells() {
    return Engine::Audio::Silent().PlaysOf("55_Bell").size();
}

class Level55Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level55Test, ThreeColoursInAnyOrderTickTheirBoxesAndWin) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, GetParam());
    // Grey from boot keeps the detector from meeting one of the three colours during the warm-up.
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.cameraColor = GREY; };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(READER_WARM_UP);
    EXPECT_EQ(Tick(harness, "YellowBox"), 0.0f);

    Show(harness, YELLOW);
    EXPECT_NEAR(Tick(harness, "YellowBox"), 1.0f, 1e-3f);
    EXPECT_EQ(Tick(harness, "RedBox"), 0.0f);
    Show(harness, BLUE);
    EXPECT_NEAR(Tick(harness, "BlueBox"), 1.0f, 1e-3f);
    Show(harness, YELLOW);
    EXPECT_EQ(Bells(), 2u) << "the same colour again ticks nothing";
    // Two boxes out of three must not finish the level.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    Show(harness, RED);
    EXPECT_NEAR(Tick(harness, "RedBox"), 1.0f, 1e-3f);
    EXPECT_EQ(Bells(), 3u);
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndThai, Level55Test, ::testing::Values("en", "th"));

}  // namespace
