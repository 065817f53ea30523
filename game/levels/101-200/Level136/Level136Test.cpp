/*
 * Checks level 136 by leading a circle with a simulated finger and then stepping time past each
 * stage of the ending. LeadThrough does the dragging for both the solving test and the bump tests
 * and tells whether the circles merged on the way. Sounds are counted from the silent audio
 * backend and haptics through HapticsOn. The last test sets the level's fields by hand to reach
 * the distance merge and the empty wall list.
 */
#include "game/levels/101-200/Level136/Level136.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level136;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 136;
// These repeat names kept in the scene file's unnamed namespace, so a rename has to be made in
// both places.
constexpr const char* MERGE_SFX = "136_Merge";
constexpr const char* BUMP_SFX = "136_Bump";

Level136& LevelOf() {
    return Plumwick::Testing::TheComponent<Level136>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

float CircleDistance(LevelHarness& harness) {
    return glm::distance(PositionOf(harness, "Circle1"), PositionOf(harness, "Circle2"));
}

// The finger leads the circle it presses through the points, about 0.1 a frame, and lets go at the
// last or as soon as the circles merge; the centres' distance in the frame they merged, if they did.
std::optional<float> LeadThrough(LevelHarness& harness, const std::vector<glm::vec3>& points) {
    harness.Press(harness.ScreenPointOfWorld(points.front()));
    std::optional<float> merged;
    glm::vec3 at = points.front();
    for (size_t i = 1; i < points.size() && !merged; ++i) {
        // A leg of 2.25 gives 22.5, rounded up to 23 steps of just under 0.1. At least one step is
        // kept, so two equal points do not lead to a division by zero.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(glm::distance(points[i - 1], points[i]) / 0.1f)));
        for (int step = 1; step <= steps && !merged; ++step) {
            at = points[i - 1] + (points[i] - points[i - 1]) * (static_cast<float>(step) / steps);
            harness.MoveTo(harness.ScreenPointOfWorld(at));
            if (LevelOf().CirclesMerged()) {
                // Read in the very frame of the merge, because the merge tween goes on to draw the
                // circles together.
                merged = CircleDistance(harness);
            }
        }
    }
    // Lets go where the finger last was, which after an early merge is not the final point.
    harness.Release(harness.ScreenPointOfWorld(at));
    return merged;
}

// The red circle round the ends of both bars to the pink one.
const std::vector<glm::vec3> ZIG_ZAG = {{-1.4f, 1.4f, 0.0f},   {2.0f, 1.4f, 0.0f},   {2.0f, -0.85f, 0.0f},
                                        {-2.0f, -0.85f, 0.0f}, {-2.0f, -3.6f, 0.0f}, {1.4f, -3.6f, 0.0f}};

// The parameter is the language code the level is opened with.
class Level136Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level136Solve, TheCirclesBroughtTogetherMakeAHeartThatBreaksTheWalls) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Frames have to pass first, since it is the level's Start that hides the heart and the walls.
    harness.Frames(2);
    Level136& level = LevelOf();
    EXPECT_FALSE(level.heartObject->ActiveSelf());
    for (const Engine::Ref<Engine::SpriteRenderer>& wall : level.wallLines) {
        EXPECT_EQ(wall->GetColor().a, 0.0f) << "the walls start hidden";
    }

    // Cleared before the drag, so that the counts below hold nothing from the opening of the
    // level.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    const std::optional<float> merged = LeadThrough(harness, ZIG_ZAG);
    ASSERT_TRUE(merged.has_value()) << "the circles never met";
    // The circles touch about 0.9 apart and the distance rule needs 0.5, so a larger value shows
    // that the collision did the merging.
    EXPECT_GT(*merged, level.mergeDistance) << "touching merges before the centres are close";
    EXPECT_FALSE(level.circle1->IsActive());
    EXPECT_FALSE(level.circle2->IsActive());
    EXPECT_FALSE(level.circle1->IsDragging());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(MERGE_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::MediumImpact), 1u);
    // Worked out here just after the level fixed its own point, which is why the heart's place is
    // compared loosely.
    const glm::vec3 meeting = 0.5f * (PositionOf(harness, "Circle1") + PositionOf(harness, "Circle2"));
    // The drag may have bumped a bar or the frame on its way, so the number is noted and must
    // simply not grow.
    const size_t bumps = Engine::Audio::Silent().PlaysOf(BUMP_SFX).size();

    // Just past the 0.4 s merge, when the heart has been switched on but is still growing.
    harness.RunFor(0.45);
    EXPECT_LT(CircleDistance(harness), 0.05f) << "both circles fly to where they met";
    EXPECT_LT(level.circle1Renderer->GetColor().a, 0.01f);
    EXPECT_TRUE(level.heartObject->ActiveSelf());
    EXPECT_LT(glm::distance(level.heartTransform->Position(), meeting), 0.3f);
    // Now 1.0 s after the merge. The heart was full at 0.9 s, and the walls do not break before
    // 1.7 s.
    harness.RunFor(0.55);
    EXPECT_NEAR(level.heartTransform->LocalScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(level.wallLines.front()->GetColor().a, 1.0f, 0.01f) << "the walls faded in with the heart";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 0u);

    // The pulses wait 0.5 s, the walls break 0.3 s into them, the win comes 0.8 s after the break.
    harness.RunFor(0.9);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u) << "the walls shatter";
    const Engine::Transform& wall = level.wallLines.front()->GetTransform();
    // Taken 1.9 s after the merge, about 0.2 s into the fall. With the InQuad ease a ninth of the
    // way is done by then, so at least 8/9 of 2, or 1.78, remains and the drop of 1 below is
    // certain to show.
    const float wallY = wall.Position().y;
    EXPECT_FALSE(level.IsOver());
    // Reaches 2.6 s, past the end of the fall at 2.3 s and the win at 2.5 s.
    harness.RunFor(0.7);
    EXPECT_LT(wall.Position().y, wallY - 1.0f) << "the walls fall away";
    EXPECT_LT(level.wallLines.front()->GetColor().a, 0.01f);
    EXPECT_TRUE(level.IsOver());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BUMP_SFX).size(), bumps) << "no bumps once merged";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level136Solve, ::testing::Values("en", "ar"));

// One drag into an obstacle: which circle, the point the finger heads for, and whether a haptic is
// expected.
struct BumpCase {
    const char* what;
    const char* circle;
    glm::vec3 into;
    bool felt;
};

// GoogleTest calls this to print the parameter, so a failing case shows its description and not
// raw bytes.
void PrintTo(const BumpCase& c, std::ostream* os) {
    *os << c.what;
}

class Level136Bumps : public ::testing::TestWithParam<BumpCase> {};

TEST_P(Level136Bumps, ACircleBumpingAnObstacleOrTheFrameRingsAndOnlyTheFirstIsFelt) {
    const BumpCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    // The drag must end without a merge, or the sounds and haptics would not come from bumps
    // alone.
    EXPECT_EQ(LeadThrough(harness, {PositionOf(harness, c.circle), c.into}), std::nullopt);
    harness.RunFor(0.3);
    // At least one, because a circle pressed against an obstacle may bounce and strike it again.
    EXPECT_GE(Engine::Audio::Silent().PlaysOf(BUMP_SFX).size(), 1u) << c.what;
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact) > 0, c.felt) << c.what;
    EXPECT_FALSE(LevelOf().CirclesMerged());
}

// Each point lies beyond the obstacle's near face, so the circle is pushed against it. The red
// circle, for one, is led to y -0.3 while the upper bar at 0.3 stops its centre near 0.875.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, Level136Bumps,
    ::testing::Values(
        BumpCase{"the red circle into the tagged upper bar", "Circle1", {-1.4f, -0.3f, 0.0f}, true},
        BumpCase{"the red circle into the frame", "Circle1", {-3.5f, 1.4f, 0.0f}, true},
        BumpCase{"the pink circle into the tagged lower bar", "Circle2", {1.4f, -1.4f, 0.0f}, false},
        BumpCase{"the pink circle into the frame", "Circle2", {1.4f, -5.5f, 0.0f}, false}));

// With a merge distance wider than the field the circles merge untouched, and with no walls the level
// still ends after the fall's time. A rule test: the built circles touch long before their centres
// come within the merge distance and the scene always has walls, so both are set by hand.
TEST(Level136Rules, SetByHandCentresWithinTheMergeDistanceMergeAndAnEmptyWallListStillWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level136& level = LevelOf();
    level.wallLines.clear();
    // The circles start 2.8 and 5 apart along the axes, about 5.73 in all, so the limit becomes
    // 5.83 and the next Update merges them.
    const float apart = CircleDistance(harness);
    level.mergeDistance = apart + 0.1f;
    harness.Frames(1);
    EXPECT_TRUE(level.CirclesMerged());
    // Far more than the 0.9 of touching circles, so contact cannot have caused this merge.
    EXPECT_GT(apart, 2.0f);
    // 1.8 s after the merge the walls' moment at 1.7 s has passed, but the win is due at 2.5 s.
    // The further 0.9 s reaches 2.7 s.
    harness.RunFor(1.0 + 0.5 + 0.3);
    EXPECT_FALSE(level.IsOver());
    harness.RunFor(0.9);
    EXPECT_TRUE(level.IsOver());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
