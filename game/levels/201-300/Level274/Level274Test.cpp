/*
 * Checks the level in two layers: the static rules on plain values, then the built scene played
 * through taps and simulated time. The scene tests find shapes by the names the builder gives them
 * and read the component's items directly. Time moves on only when a test runs the harness, so
 * taps written one after another fall within the same morph, and a wait of MORPH_SECONDS lets it
 * end.
 */
#include "game/levels/201-300/Level274/Level274.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level274;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

// The harness opens the level by this number.
constexpr int LEVEL_ID = 274;
// Longer than one morph.
constexpr double MORPH_SECONDS = 0.4;

Level274& LevelOf() {
    return Plumwick::Testing::TheComponent<Level274>();
}

// Numbers start at 1 as in the object names, so shape 6 is _items[5].
void TapShape(LevelHarness& harness, int number) {
    harness.Tap("Shape" + std::to_string(number));
}

// Reads the goal shapes: during a morph this already gives what the shape is turning into.
std::vector<bool> Shapes() {
    std::vector<bool> shapes;
    for (const Level274::MorphItem& item : LevelOf()._items) {
        shapes.push_back(item.IsCircle);
    }
    return shapes;
}

// What the player sees of each shape once no morph runs: only its own picture, at its start size.
void ExpectPicturesMatchShapes() {
    for (size_t i = 0; i < LevelOf()._items.size(); ++i) {
        const Level274::MorphItem& item = LevelOf()._items[i];
        SCOPED_TRACE("shape " + std::to_string(i + 1));
        EXPECT_FALSE(item.IsAnimating);
        EXPECT_EQ(item.Circle->GetSceneObject().ActiveSelf(), item.IsCircle);
        EXPECT_EQ(item.Triangle->GetSceneObject().ActiveSelf(), !item.IsCircle);
        // Scales are compared exactly because ApplyState writes the recorded values back; the
        // angle below is derived from a rotation, so it gets a tolerance.
        EXPECT_EQ(item.Circle->GetTransform().LocalScale(), item.CircleStartScale);
        EXPECT_EQ(item.Triangle->GetTransform().LocalScale(), item.TriangleStartScale);
        EXPECT_NEAR(item.Triangle->GetTransform().LocalEulerAngles().z, item.TriangleStartZ, 0.01f);
    }
}

TEST(Level274Rules, TheStartingShapeFollowsWhichPictureIsShownThenTheirAlphas) {
    struct Case {
        bool circleActive;
        float circleAlpha;
        bool triangleActive;
        float triangleAlpha;
        bool isCircle;
    };
    // The first two cases set the alphas against the activity to show that activity wins, the next
    // two leave the alphas to decide, and the last two are ties that follow the circle's activity.
    for (const Case& c : {Case{true, 0.0f, false, 1.0f, true}, Case{false, 1.0f, true, 0.0f, false},
                          Case{true, 0.4f, true, 0.9f, false}, Case{false, 0.9f, false, 0.4f, true},
                          Case{true, 1.0f, true, 1.0f, true}, Case{false, 1.0f, false, 1.0f, false}}) {
        EXPECT_EQ(
            Level274::GetInitialIsCircle(c.circleActive, c.circleAlpha, c.triangleActive, c.triangleAlpha),
            c.isCircle)
            << c.circleActive << " " << c.circleAlpha << " " << c.triangleActive << " " << c.triangleAlpha;
    }
}

TEST(Level274Rules, OnlyTheFirstSixShapesMakeThePattern) {
    constexpr bool C = true;
    constexpr bool T = false;
    struct Case {
        std::vector<bool> shapes;
        bool wins;
    };
    // Covers exactly six, longer rows with any tail, a correct row of five that is too short,
    // single and multiple mistakes, and an empty row.
    for (const Case& c : {Case{{C, C, T, C, T, C}, true}, Case{{C, C, T, C, T, C, T}, true},
                          Case{{C, C, T, C, T, C, C, T}, true}, Case{{C, C, T, C, T}, false},
                          Case{{T, C, T, C, T, C, C}, false}, Case{{C, C, T, C, T, T, C}, false},
                          Case{{C, T, C, T, C, T, C}, false}, Case{{}, false}}) {
        EXPECT_EQ(Level274::IsWinningPattern(c.shapes), c.wins) << ::testing::PrintToString(c.shapes);
    }
}

TEST(Level274Test, MorphingTheFirstThirdFourthAndSixthShapesWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    ASSERT_EQ(LevelOf()._items.size(), 7u);
    // The builder's starting row; against the pattern, shapes 1, 3, 4 and 6 are wrong.
    EXPECT_EQ(Shapes(), (std::vector<bool>{false, true, true, false, false, false, true}));
    ExpectPicturesMatchShapes();

    // The spare seventh shape may be anything.
    TapShape(harness, 7);
    // After these three the row reads circle, circle, triangle, circle, triangle, triangle. Shape
    // 6 is still wrong, so no step here may finish the level.
    for (const int number : {1, 3, 4}) {
        TapShape(harness, number);
        harness.RunFor(MORPH_SECONDS);
        EXPECT_FALSE(harness.FinishStatus().has_value());
    }
    ExpectPicturesMatchShapes();
    // Shapes 7, 1, 3 and 4 have morphed once each: four morphs at two pulses make eight.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 8u) << "two per morph";

    TapShape(harness, 6);
    // IsCircle already matches the pattern here, so this pins down that the tap alone does not
    // win.
    EXPECT_TRUE(LevelOf()._items[5].IsAnimating);
    EXPECT_FALSE(LevelOf().IsLevelComplete()) << "the pattern is judged when a morph ends";
    harness.RunFor(MORPH_SECONDS);
    EXPECT_TRUE(LevelOf().IsLevelComplete());
    EXPECT_EQ(Shapes(), (std::vector<bool>{true, true, false, true, false, true, false}));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level274Test, AShapeTakesNoTapWhileItMorphsButOthersDo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // No time passes between these taps, so shape 2 is locked for its second one, while shape 5
    // has a lock of its own.
    TapShape(harness, 2);
    TapShape(harness, 2);
    TapShape(harness, 5);
    EXPECT_TRUE(LevelOf()._items[1].IsAnimating);
    EXPECT_TRUE(LevelOf()._items[4].IsAnimating);
    harness.RunFor(MORPH_SECONDS);
    // From the starting row just shapes 2 and 5 have flipped; had the second tap counted, shape 2
    // would be a circle again.
    EXPECT_EQ(Shapes(), (std::vector<bool>{false, false, true, false, true, false, true}))
        << "the second tap on shape 2 came during its morph";
    ExpectPicturesMatchShapes();

    // Once its morph is over the shape turns back.
    TapShape(harness, 2);
    harness.RunFor(MORPH_SECONDS);
    EXPECT_TRUE(LevelOf()._items[1].IsCircle);
    ExpectPicturesMatchShapes();
}

TEST(Level274Test, TapsAfterTheWinChangeNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // All four morphs overlap, and the first to end finds the whole pattern because the others'
    // goals count.
    for (const int number : {1, 3, 4, 6}) {
        TapShape(harness, number);
    }
    harness.RunFor(MORPH_SECONDS);
    ASSERT_TRUE(LevelOf().IsLevelComplete());
    // A copy, so later changes to the items would show up against it.
    const std::vector<bool> won = Shapes();
    // One shape that was morphed to win and one that was right from the start; either flip would
    // break the pattern.
    TapShape(harness, 1);
    TapShape(harness, 2);
    EXPECT_FALSE(LevelOf()._items[0].IsAnimating);
    EXPECT_EQ(Shapes(), won);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
