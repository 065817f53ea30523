/*
 * Tests level 43 by dragging hearts onto places in a harness and reading recorded sounds, haptics,
 * clip values and component state. The scenarios cover the rhythm of a burst, a winning
 * arrangement, a wrong one that resets and can then be solved, and a drop on an occupied place.
 * Hearts and places are numbered from 1, as in their object names. Many checks sit just before or
 * after a delay of the level, so changing a delay there means revisiting the run times here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level43/Level43.h"
#include "game/levels/001-100/Level43/Level43_BeatingHearth.h"
#include "game/levels/001-100/Level43/Level43_HearthPlace.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level43;
using Plumwick::Levels::Level43_BeatingHearth;
using Plumwick::Levels::Level43_HearthPlace;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 43;
constexpr int DRAG_STEPS = 30;
// The hearts fade in one by one; the first burst comes three seconds after the last fade began.
constexpr double FIRST_BURST = Level43::INTRO_DELAY + 3 * Level43::FADE_GAP + Level43::FIRST_BURST_DELAY;
// Tolerance in seconds for beats that belong to one moment, far below the 0.6 s between moments.
constexpr double SAME_TIME = 0.02;

// The number is also the heart's beat count, as the scene gives the hearts 1, 2 and 3 beats from
// left to right. For places it is just the position: place 1 asks for 3.
Level43_BeatingHearth& Heart(LevelHarness& harness, int number) {
    return *harness.Get("Heart" + std::to_string(number)).GetComponent<Level43_BeatingHearth>();
}

Level43_HearthPlace& Place(LevelHarness& harness, int number) {
    return *harness.Get("Place" + std::to_string(number)).GetComponent<Level43_HearthPlace>();
}

void DragHeartTo(LevelHarness& harness, int heart, int place) {
    harness.Drag("Heart" + std::to_string(heart),
                 harness.ScreenPointOf(harness.Get("Place" + std::to_string(place))), DRAG_STEPS);
}

// Counts from the last ClearRecord, so tests clear the record before the part they measure.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// 1 means the small heart is still empty, 0 that it is completely filled.
float Clip(LevelHarness& harness, const std::string& fill) {
    return harness.Get(fill).GetComponent<Engine::SpriteRenderer>()->GetMaterial().GetFloat(
        Engine::Material::CLIP_UV_RIGHT);
}

TEST(Level43Rules, BeatsOfABurstComeEverySixTenthsOfASecond) {
    const struct {
        int beat;
        float seconds;
    } cases[] = {{0, 0.0f}, {1, 0.6f}, {2, 1.2f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Level43_BeatingHearth::BeatTime(c.beat), c.seconds) << "beat " << c.beat;
    }
}

// The hearts beat once, twice and three times a burst, all starting together: every beat sounds,
// but hearts beating at the same moment share one haptic.
TEST(Level43Test, ABurstSoundsEveryBeatAndGivesOneHapticPerMoment) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    Engine::Audio::Silent().ClearRecord();
    // Steps frame by frame to stop right at the first beat. If none comes within 600 frames the
    // loop gives up and the size check below fails.
    for (int frame = 0; frame < 600 && Plays("43_Heart_Beat") == 0; ++frame) {
        harness.Frames(1);
    }
    // Long enough for the last beat at 1.2 s, yet well short of the next burst, which starts 4.4 s
    // after this one.
    harness.RunFor(1.5);

    const auto plays = Engine::Audio::Silent().PlaysOf("43_Heart_Beat");
    ASSERT_EQ(plays.size(), 6u) << "1 + 2 + 3 beats";
    const double first = plays.front().startedAt;
    // All three hearts sound at 0 s, hearts 2 and 3 at 0.6 s, and heart 3 alone at 1.2 s, which
    // adds up to the 6 plays.
    const struct {
        double at;
        size_t sounds;
    } moments[] = {{0.0, 3}, {0.6, 2}, {1.2, 1}};
    for (const auto& moment : moments) {
        const auto count = std::count_if(plays.begin(), plays.end(), [&](const auto& play) {
            return std::abs(play.startedAt - first - moment.at) < SAME_TIME;
        });
        EXPECT_EQ(static_cast<size_t>(count), moment.sounds) << "at " << moment.at;
    }
    size_t successes = 0;
    for (const auto& call : haptics.calls.Calls()) {
        successes += call.preset == Engine::HapticPreset::Success ? 1 : 0;
    }
    EXPECT_EQ(successes, 3u) << "one per moment";
    // The last haptic comes at 1.2 s and its guard ends at about 1.3 s, before this point near 1.5
    // s.
    EXPECT_FALSE(Level43_BeatingHearth::PlayedHaptic()) << "the guard is cleared after 0.1 s";
}

class Level43Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level43Test, EveryHeartInThePlaceOfItsCountWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    // Places ask for 3, 1 and 2 beats; the hearts beat 1, 2 and 3 times.
    DragHeartTo(harness, 1, 2);
    // The place holds the heart from the moment of the drop, while the heart itself is still
    // gliding.
    EXPECT_EQ(Place(harness, 2).HoldingHearth.Get(), &Heart(harness, 1));
    DragHeartTo(harness, 2, 3);
    DragHeartTo(harness, 3, 1);
    EXPECT_EQ(Plays("43_Heart_Rate"), 3u);
    // Between the 0.4 s glide and the verdict at 0.5 s, so the last heart has arrived but the
    // level has not yet reacted.
    harness.RunFor(0.45);
    EXPECT_LT(glm::distance(Heart(harness, 3).GetTransform().Position(),
                            Place(harness, 1).GetTransform().Position()),
              1e-3f)
        << "snapped into the place";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_EQ(Plays("43_Flat_Line"), 0u);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndKorean, Level43Test, ::testing::Values("en", "ko"));

TEST(Level43Test, AWrongArrangementFlatLinesAfterHalfASecondAndPutsEverythingBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    for (int i = 1; i <= 3; ++i) {
        // Heart i on place i is wrong in every column: 1 beat against 3, 2 against 1 and 3 against
        // 2.
        DragHeartTo(harness, i, i);
    }
    EXPECT_EQ(harness.Get("Level43").GetComponent<Level43>()->SnappedHearthsCount(), 3);
    harness.RunFor(0.4);
    EXPECT_EQ(Plays("43_Flat_Line"), 0u) << "not before half a second";
    // Brings the time since the last drop to 0.55 s, just past the verdict delay of 0.5 s.
    harness.RunFor(0.15);
    EXPECT_EQ(Plays("43_Flat_Line"), 1u);
    // Waits for the whole glide back, because the draggers and colliders are switched on again
    // when it ends. The second attempt below depends on that.
    harness.RunFor(Level43_BeatingHearth::RESET_SECONDS + 0.1);

    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        Level43_BeatingHearth& heart = Heart(harness, i);
        EXPECT_LT(glm::distance(heart.GetTransform().Position(), heart.InitialPosition()), 1e-3f);
        EXPECT_FALSE(heart.IsDragged);
        EXPECT_EQ(Place(harness, i).HoldingHearth.Get(), nullptr);
    }
    EXPECT_FLOAT_EQ(Clip(harness, "Place1Pip3Fill"), 1.0f) << "the filling is cleared";
    EXPECT_EQ(harness.Get("Level43").GetComponent<Level43>()->SnappedHearthsCount(), 0);
    // No placement is pending after the reset, so waiting must not bring a second verdict.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    // Draggable again: the right arrangement now wins.
    DragHeartTo(harness, 1, 2);
    DragHeartTo(harness, 2, 3);
    DragHeartTo(harness, 3, 1);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level43Test, AHeartDroppedOnAnOccupiedPlaceIsNotPlacedAndStopsBeating) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DragHeartTo(harness, 3, 1);
    // The place fills its three small hearts one after another, 0.3 s each.
    harness.RunFor(0.45);
    // At about 0.45 s the first small heart is full, the second is halfway and the third has not
    // begun. The second is checked as a range because the exact value depends on frame times.
    EXPECT_FLOAT_EQ(Clip(harness, "Place1Pip1Fill"), 0.0f);
    EXPECT_GT(Clip(harness, "Place1Pip2Fill"), 0.0f);
    EXPECT_LT(Clip(harness, "Place1Pip2Fill"), 1.0f);
    EXPECT_FLOAT_EQ(Clip(harness, "Place1Pip3Fill"), 1.0f);

    // Place 1 already holds heart 3, so the level refuses heart 1 before touching its dragger, the
    // sound or the count.
    DragHeartTo(harness, 1, 1);
    EXPECT_EQ(Place(harness, 1).HoldingHearth.Get(), &Heart(harness, 3));
    EXPECT_EQ(harness.Get("Level43").GetComponent<Level43>()->SnappedHearthsCount(), 1);
    harness.RunFor(1.0);
    EXPECT_TRUE(Heart(harness, 1).hearthDragger->isActive)
        << "left lying where it was dropped, still draggable";
    // Dropped outside a free place it keeps its drag flag and skips the bursts until a reset.
    EXPECT_TRUE(Heart(harness, 1).IsDragged);
    Engine::Audio::Silent().ClearRecord();
    // Covers one whole burst. Heart 2 is the one left untouched, and its count of 2 gives the
    // expected plays.
    harness.RunFor(FIRST_BURST + 1.5);
    // A placed heart was dragged too: only the heart never touched beats, twice.
    EXPECT_EQ(Plays("43_Heart_Beat"), 2u);
}

}  // namespace
