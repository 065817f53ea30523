/*
 * Plays the level through simulated fingers and checks the orbit, the hits and the pinch sound.
 * The helpers build on each other: Pinch moves two fingers, PinchTo repeats it until the circle
 * has a wanted scale, and WaitForHit steps frames until the hit count is reached. Each test opens
 * its own harness, and state is read from named scene objects and from the level component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level113/Level113.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level113;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 113;
constexpr int64_t SECOND_FINGER = 2;

float CircleScale(LevelHarness& harness) {
    return harness.Get("Circle").GetTransform().LocalScale().x;
}

float OrbitRadius(LevelHarness& harness) {
    return glm::length(harness.Get("OrbitingCircle").GetTransform().Position() -
                       harness.Get("Circle").GetTransform().Position());
}

// One finger on the circle, a second below it, moved to `factor` times its distance; both let go.
void Pinch(LevelHarness& harness, float factor, bool release = true) {
    // Both points are in screen units, and the second finger starts 150 away from the first. With
    // a factor of 1.5 the twelve steps take it evenly from 150 to 225, passing 187.5 at step 6.
    const glm::vec2 centre = harness.ScreenPointOf(harness.Get("Circle"));
    const glm::vec2 second = centre + glm::vec2(0.0f, -150.0f);
    harness.Press(centre);
    harness.Press(second, SECOND_FINGER);
    glm::vec2 last = second;
    for (int step = 1; step <= 12; ++step) {
        last = centre + (second - centre) * (1.0f + (factor - 1.0f) * static_cast<float>(step) / 12.0f);
        harness.MoveTo(last, SECOND_FINGER);
    }
    if (release) {
        harness.Release(last, SECOND_FINGER);
        harness.Release(centre);
    }
}

void PinchTo(LevelHarness& harness, float scale) {
    // Each attempt asks for the ratio still missing, so a pinch that lands a little off is
    // corrected by the next. Going from scale 1.0 to 0.611 starts with a factor of 0.611.
    for (int attempt = 0; attempt < 4 && std::abs(CircleScale(harness) - scale) > 0.02f; ++attempt) {
        Pinch(harness, scale / CircleScale(harness));
    }
    ASSERT_NEAR(CircleScale(harness), scale, 0.02f);
}

bool WaitForHit(LevelHarness& harness, int count) {
    // At 30 degrees a second a full turn takes 12 seconds. The limit allows 14 seconds of sixty
    // frames each, so the small circle passes every angle at least once.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        if (TheComponent<Level113>().Count() >= count) {
            return true;
        }
        harness.Frames(1);
    }
    return TheComponent<Level113>().Count() >= count;
}

TEST(Level113Test, EachPinchedSizeSendsTheSmallCircleOverItsStar) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Longer than the 12 seconds of one turn, so the whole starting orbit has been swept.
    harness.RunFor(13.0);
    EXPECT_EQ(TheComponent<Level113>().Count(), 0) << "the starting orbit passes no star";

    // The stars stand 0.55, 1.45, 1.85 and 2.25 from the centre; the orbit is 0.9 times the scale.
    const float scales[] = {0.55f / 0.9f, 1.45f / 0.9f, 1.85f / 0.9f, 2.25f / 0.9f};
    for (int i = 0; i < 4; ++i) {
        PinchTo(harness, scales[i]);
        ASSERT_TRUE(WaitForHit(harness, i + 1)) << "star " << i + 1;
        // The count alone would not tell which star burst, so the star that belongs to this scale
        // is checked by name.
        EXPECT_FALSE(harness.Get("Target" + std::to_string(i + 1)).ActiveSelf());
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level113Test, ThePinchWidensTheOrbitButTheSmallCircleKeepsItsSize) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const float radius = OrbitRadius(harness);
    const float size = harness.Get("OrbitingCircle").GetTransform().LossyScale().x;
    PinchTo(harness, 2.0f * CircleScale(harness));
    // The small circle's scale is corrected in the level's Update, so a frame has to pass after
    // the pinch before its size is read.
    harness.Frames(1);
    EXPECT_NEAR(OrbitRadius(harness), 2.0f * radius, 0.05f);
    EXPECT_NEAR(harness.Get("OrbitingCircle").GetTransform().LossyScale().x, size, 1e-3f);
}

TEST(Level113Test, ThePinchSoundStartsOnceAndStopsOnRelease) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Pinch(harness, 1.5f, false);
    harness.RunFor(0.5);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("11_Hold_Sub_Bass").size(), 1u) << "every pinch frame reports";
    EXPECT_TRUE(TheComponent<Level113>().PinchSoundPlaying());
    const glm::vec2 centre = harness.ScreenPointOf(harness.Get("Circle"));
    // The second finger ended at 150 * 1.5 = 225 below the centre, and it is lifted there.
    harness.Release(centre + glm::vec2(0.0f, -225.0f), SECOND_FINGER);
    harness.Release(centre);
    EXPECT_FALSE(TheComponent<Level113>().PinchSoundPlaying());
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying("11_Hold_Sub_Bass"));
}

}  // namespace
