/*
 * Plays the built level through a harness that taps objects by name and advances time, then checks
 * the lit state, touchers, sounds, haptics and finish status. The tests address circles by their
 * place in the hidden order, never by their position in the list, so the table in the scene can be
 * rearranged without touching them. The wrong-tap tests depend on timing: they look at moments
 * before and after the 0.7 second landing and the 1 second restart.
 */
#include "game/levels/001-100/Level9/Level9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level9;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

// Both names must match the ones registered in Level9Scene.cpp. With a stale name the checks that
// a sound was not played would pass without testing anything.
constexpr const char* STATIC_SFX = "09_Static_Noise";
constexpr const char* BUBBLE_SFX = "09_Bubble_Pop";

using Plumwick::Testing::HapticsOn;

class Level9Test : public ::testing::Test {
protected:
    void Open(const char* locale) {
        harness.emplace(LevelHarness::Level(9, locale));
        ASSERT_TRUE(harness->LevelOpen());
        level = Engine::FindObjectOfType<Level9>();
        ASSERT_NE(level, nullptr);
        // Forgets whatever played while the level opened, so the play counts below start from
        // zero.
        Engine::Audio::Silent().ClearRecord();
    }

    // The circle's object name at each place of the hidden order, read from the scene.
    std::vector<std::string> NamesInOrder() const {
        // Sorts pointers and leaves level->circles alone, because the level's tap listeners and
        // clickedCircles refer to circles by position.
        std::vector<const Level9::Circle*> sorted;
        for (const Level9::Circle& circle : level->circles) {
            sorted.push_back(&circle);
        }
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto* a, const auto* b) { return a->CorrectClickIndex < b->CorrectClickIndex; });
        std::vector<std::string> names;
        for (const Level9::Circle* circle : sorted) {
            names.push_back(circle->CircleToucher->GetSceneObject().Name());
        }
        return names;
    }

    // Looks up by CorrectClickIndex, so At(0) is the first circle to be lit and not the first in
    // the list.
    const Level9::Circle& At(int order) const {
        for (const Level9::Circle& circle : level->circles) {
            if (circle.CorrectClickIndex == order) {
                return circle;
            }
        }
        throw std::runtime_error("no circle of that order");
    }

    // Reads the glow's own active flag, which the level switches on when lighting a circle and off
    // when it lands.
    static bool Lit(const Level9::Circle& circle) { return circle.CircleEffectParent->ActiveSelf(); }
    static bool Tappable(const Level9::Circle& circle) { return circle.CircleToucher->isActive; }

    // Both ends are included: 1 to 3 makes three taps and takes 0.6 seconds. Callers start at 1,
    // because order 0 is already lit and takes no tap.
    void TapInOrder(int from, int to) {
        const std::vector<std::string> names = NamesInOrder();
        for (int order = from; order <= to; ++order) {
            harness->Tap(names[order]);
            harness->RunFor(0.2);
        }
    }

    // Optional because the harness needs a locale, which a test supplies when it calls Open.
    std::optional<LevelHarness> harness;
    Level9* level = nullptr;
};

// The scene's hidden order is smallest to biggest, and the smallest starts lit.
TEST_F(Level9Test, TheSmallestCircleStartsLitAndTheOrderGoesBySize) {
    Open("en");
    ASSERT_EQ(level->circles.size(), 5u);
    EXPECT_TRUE(Lit(At(0)));
    EXPECT_FALSE(Tappable(At(0))) << "a lit circle takes no tap";
    float previous = 0.0f;
    for (int order = 0; order < 5; ++order) {
        // Order 0 is exempt, being the one circle that should be lit.
        EXPECT_FALSE(order > 0 && Lit(At(order)));
        const float size =
            At(order).CircleToucher->GetSceneObject().GetComponent<Engine::CircleCollider2D>()->Radius();
        // Strictly greater, so two circles of equal size would fail too. The radii in order are
        // 0.35, 0.475, 0.6, 0.725 and 0.85.
        EXPECT_GT(size, previous) << "order " << order;
        previous = size;
    }
}

class Level9SolveTest : public Level9Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level9SolveTest, TappingTheCirclesInTheirOrderLightsThemAllAndWins) {
    Open(GetParam());
    TapInOrder(1, 3);
    // With one circle still unlit the level must not finish, however long the player waits; two
    // seconds stand in for that.
    EXPECT_EQ(harness->RunUntilFinished(2.0), std::nullopt);
    for (int order = 0; order <= 3; ++order) {
        EXPECT_TRUE(Lit(At(order)));
    }
    TapInOrder(4, 4);
    EXPECT_EQ(harness->RunUntilFinished(), LevelFinishStatus::Success);
    // Five circles but four pops, since the first is lit by the level itself without a sound.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BUBBLE_SFX).size(), 4u)
        << "every correct tap pops, the last too";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(STATIC_SFX).empty());
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, Level9SolveTest, ::testing::Values("en", "de"));

// A wrong tap drops what is lit with a static noise; the fallen circles come back tappable when
// they land, the others only when the level starts over one second later with the first lit.
TEST_F(Level9Test, AWrongTapDropsTheLitCirclesAndStartsOverAfterASecond) {
    Open("en");
    TapInOrder(1, 2);
    // After taps 1 and 2 the level expects order 3, so order 4 is wrong.
    const std::string wrong = NamesInOrder()[4];
    const glm::vec3 restingBody = At(1).FallingAnimationTrigger->GetTransform().LocalPosition();

    // Created after the two correct taps, which play haptics of their own, so that the single
    // recorded call is the one for the mistake.
    HapticsOn haptics;
    harness->Tap(wrong);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(STATIC_SFX).size(), 1u);
    ASSERT_EQ(haptics.calls.Calls().size(), 1u);
    EXPECT_EQ(haptics.calls.Calls().front().preset, Engine::HapticPreset::Failure);
    for (int order = 0; order < 5; ++order) {
        EXPECT_FALSE(Tappable(At(order))) << "order " << order;
    }
    // At 0.6 seconds the 0.7 second fall is still under way.
    harness->RunFor(0.6);
    EXPECT_LT(At(1).FallingAnimationTrigger->GetTransform().LocalPosition().y, restingBody.y - 0.5f)
        << "falling";

    // Now 0.8 seconds after the tap: the fall is over, but the restart at 1.0 has not come.
    harness->RunFor(0.2);
    for (int order = 0; order <= 2; ++order) {
        EXPECT_FALSE(Lit(At(order))) << "order " << order;
        EXPECT_TRUE(Tappable(At(order))) << "landed circles are tappable again, order " << order;
        EXPECT_EQ(At(order).FallingAnimationTrigger->GetTransform().LocalPosition(), restingBody);
    }
    // These two were never lit, so they did not fall and no landing turned their touchers back on.
    // They wait for LightFirstCircle.
    EXPECT_FALSE(Tappable(At(3)));
    EXPECT_FALSE(Tappable(At(4)));
    EXPECT_GT(Engine::Audio::ActiveCount(STATIC_SFX), 0);

    // At 1.1 seconds the restart has run: it stopped the noise, lit order 0 and made the rest
    // tappable.
    harness->RunFor(0.3);
    EXPECT_EQ(Engine::Audio::ActiveCount(STATIC_SFX), 0) << "the noise stops at the start-over";
    EXPECT_TRUE(Lit(At(0)));
    EXPECT_FALSE(Tappable(At(0)));
    for (int order = 1; order < 5; ++order) {
        EXPECT_FALSE(Lit(At(order)));
        EXPECT_TRUE(Tappable(At(order))) << "order " << order;
    }
    EXPECT_EQ(level->currentCircleIndex, 1);
    EXPECT_EQ(harness->FinishStatus(), std::nullopt);

    TapInOrder(1, 4);
    EXPECT_EQ(harness->RunUntilFinished(), LevelFinishStatus::Success)
        << "the order still wins after a start-over";
}

// Whichever circle but the second is tapped first, only the first circle (the one lit) falls; the
// tapped one never lights, and a second later the level is back at its start.
TEST_F(Level9Test, AWrongFirstTapDropsOnlyTheFirstCircleAndStartsOver) {
    Open("en");
    const std::vector<std::string> names = NamesInOrder();
    // Order 1 is left out because it is the correct next tap. Each pass ends with the level
    // restarted, so the next one begins from the same state.
    for (int wrong = 2; wrong < 5; ++wrong) {
        SCOPED_TRACE("first tap on order " + std::to_string(wrong));
        const glm::vec3 resting = At(0).FallingAnimationTrigger->GetTransform().LocalPosition();
        harness->Tap(names[wrong]);
        // The fall first winds up (an in-back ease), so look late in it.
        harness->RunFor(0.6);
        EXPECT_LT(At(0).FallingAnimationTrigger->GetTransform().LocalPosition().y, resting.y - 0.5f)
            << "the lit circle falls";
        for (int order = 1; order < 5; ++order) {
            // Comparing with order 0's resting place works because each Body rests at the same
            // local position; the root holds the circle's place on screen.
            EXPECT_EQ(At(order).FallingAnimationTrigger->GetTransform().LocalPosition(), resting) << order;
            EXPECT_FALSE(Lit(At(order))) << order;
        }
        // Brings the pass to 1.1 seconds, just beyond the restart.
        harness->RunFor(0.5);
        EXPECT_TRUE(Lit(At(0))) << "lit again at the start-over";
        EXPECT_EQ(At(0).FallingAnimationTrigger->GetTransform().LocalPosition(), resting);
        EXPECT_EQ(level->currentCircleIndex, 1);
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(STATIC_SFX).size(), 3u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(BUBBLE_SFX).empty());
    EXPECT_EQ(harness->FinishStatus(), std::nullopt);
}

// Tapping the circle that is already lit is no move at all, right or wrong.
TEST_F(Level9Test, TappingTheLitFirstCircleDoesNothing) {
    Open("en");
    // The lit circle's toucher is off, so no click reaches the level. If one did, order 0 would
    // differ from the expected 1 and count as a wrong tap.
    harness->Tap(NamesInOrder()[0]);
    harness->RunFor(0.5);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(STATIC_SFX).empty());
    EXPECT_TRUE(Lit(At(0)));
    EXPECT_EQ(level->currentCircleIndex, 1);
}

}  // namespace
