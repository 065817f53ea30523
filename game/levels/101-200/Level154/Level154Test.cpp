/*
 * Checks the mood rules alone through a table of cases, then plays the built level through a
 * harness that drags and taps the balls. The helpers look up the live level and read its faces by
 * index, so a test creates the harness and checks that the level is open before using them. A drop
 * is followed by a few frames, after which moods, sprites, sounds and haptics are compared. Where
 * sounds are counted after an action, the record is cleared once the level has opened, so the
 * counts begin with the first drag.
 */
#include "game/levels/101-200/Level154/Level154.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level154;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Mood = Level154::FaceType;

constexpr int LEVEL_ID = 154;
constexpr const char* HAPPY_SFX = "154_Laugh_Male";
constexpr const char* SAD_SFX = "63_Crying";

// The scene's balls, in the level's order.
constexpr size_t RED = 0;
constexpr size_t PURPLE = 1;
constexpr size_t BLUE1 = 2;
constexpr size_t BLUE2 = 3;
constexpr size_t BLUE3 = 4;

// The arguments of one WorkOutMoods call and the expected answer. The field blues is how many blue
// balls exist, bluesIn how many are inside. ballsIn counts balls of every colour, the purple one
// included, so purple alone gives 1.
struct MoodCase {
    const char* what;
    bool redIn;
    bool purpleIn;
    size_t bluesIn;
    size_t blues;
    size_t ballsIn;
    Mood red;
    Mood purple;
    bool solved;
};

class Level154Moods : public ::testing::TestWithParam<MoodCase> {};

// The cases agree on three rules: red is happy when it is outside and bluesIn equals blues, purple
// is happy when it is inside with ballsIn above 1, and the level is solved when both are happy.
TEST_P(Level154Moods, TheAreaDecidesBothMoodsAndTheWin) {
    const MoodCase& c = GetParam();
    const Level154::Moods moods = Level154::WorkOutMoods(c.redIn, c.purpleIn, c.bluesIn, c.blues, c.ballsIn);
    EXPECT_EQ(moods.red, c.red) << c.what;
    EXPECT_EQ(moods.purple, c.purple) << c.what;
    EXPECT_EQ(moods.solved, c.solved) << c.what;
}

// The rows without blue balls pin the empty case: 0 of 0 counts as all in, so red is happy as soon
// as it is outside.
INSTANTIATE_TEST_SUITE_P(
    Areas, Level154Moods,
    ::testing::Values(
        MoodCase{"purple alone in the area is sad", false, true, 0, 3, 1, Mood::Sad, Mood::Sad, false},
        MoodCase{"purple with a blue ball smiles", false, true, 1, 3, 2, Mood::Sad, Mood::Happy, false},
        MoodCase{"purple with the red ball smiles", true, true, 0, 3, 2, Mood::Sad, Mood::Happy, false},
        MoodCase{"purple outside is sad", false, false, 3, 3, 3, Mood::Happy, Mood::Sad, false},
        MoodCase{"red outside with a blue ball left out is sad", false, true, 2, 3, 3, Mood::Sad, Mood::Happy,
                 false},
        MoodCase{"red inside is sad even with every blue ball", true, true, 3, 3, 5, Mood::Sad, Mood::Happy,
                 false},
        MoodCase{"red outside with every blue ball in, purple in company: solved", false, true, 3, 3, 4,
                 Mood::Happy, Mood::Happy, true},
        MoodCase{"no blue balls: red needs only to be outside", false, false, 0, 0, 0, Mood::Happy, Mood::Sad,
                 false},
        MoodCase{"no blue balls and purple alone: not solved", false, true, 0, 0, 1, Mood::Happy, Mood::Sad,
                 false},
        MoodCase{"no blue balls, red and purple together in the area", true, true, 0, 0, 2, Mood::Sad,
                 Mood::Happy, false}));

// Looked up on each call instead of being kept, since each play test opens a level of its own.
Level154& LevelOf() {
    return Plumwick::Testing::TheComponent<Level154>();
}

// The index is not checked; pass one of the constants above or a value below the size of _faces.
Level154::Face& FaceOf(size_t ball) {
    return LevelOf()._faces[ball];
}

Engine::Transform& Ball(size_t ball) {
    return FaceOf(ball).Object()->GetTransform();
}

// Starts from where the ball is now, so drops can be chained. The extra frames give the level time
// to act on the release.
void DropAt(LevelHarness& harness, size_t ball, const glm::vec3& point) {
    harness.DragThrough({Ball(ball).Position(), point});
    harness.Frames(3);
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Which mood sprite the face shows.
std::optional<Mood> Shown(size_t ball) {
    const Level154::Face& face = FaceOf(ball);
    std::optional<Mood> shown;
    int count = 0;
    for (const auto& [mood, sprite] :
         {std::pair{Mood::Happy, face.HappyFaceRenderer}, std::pair{Mood::Sad, face.SadFaceRenderer},
          std::pair{Mood::Neutral, face.NeutralFaceRenderer}}) {
        // A renderer always exists for each mood; being shown is a matter of its object being
        // active.
        if (sprite->GetSceneObject().ActiveInHierarchy()) {
            shown = mood;
            ++count;
        }
    }
    // No active sprite, or several, gives nullopt, which equals no mood and so fails a comparison
    // with any of them.
    return count == 1 ? shown : std::nullopt;
}

// The outline rests at this scale and swells when its face changes mood.
constexpr float OUTLINE_REST = 1.18f;

// The scale is local to the ball, so the ball's own 0.95 does not enter into it.
float OutlineScale(size_t ball) {
    return FaceOf(ball).OutlineTrigger->GetSceneObject().GetTransform().LocalScale().x;
}

// The stored mood and the visible sprite are compared separately, as one could change without the
// other. The blue balls must be neutral, so this does not fit the solved level, where all five
// smile.
void ExpectMoods(Mood red, Mood purple, const char* when) {
    EXPECT_EQ(FaceOf(RED).CurrentFaceType(), red) << when;
    EXPECT_EQ(Shown(RED), red) << when;
    EXPECT_EQ(FaceOf(PURPLE).CurrentFaceType(), purple) << when;
    EXPECT_EQ(Shown(PURPLE), purple) << when;
    for (const size_t blue : {BLUE1, BLUE2, BLUE3}) {
        EXPECT_EQ(Shown(blue), Mood::Neutral) << when;
    }
}

// The area spans -2.2 to 2.2 in x and -2.0 to 1.2 in y. With a ball radius of 0.475 these three
// points place a ball fully inside: the lowest one reaches down to -1.875.
const glm::vec3 IN_TOP_MIDDLE{0.0f, 0.5f, 0.0f};
const glm::vec3 IN_TOP_RIGHT{1.2f, 0.5f, 0.0f};
const glm::vec3 IN_BOTTOM_LEFT{-1.4f, -1.4f, 0.0f};
// Both points are clear of the area: a ball here reaches up to -2.725, and one at the next point
// reaches down to 1.525. This one is the purple ball's starting place, free once purple has moved.
const glm::vec3 OUT_BOTTOM_LEFT{-1.5f, -3.2f, 0.0f};
const glm::vec3 OUT_TOP_LEFT{-1.5f, 2.0f, 0.0f};

class Level154Solve : public ::testing::TestWithParam<const char*> {};

// Red is taken out while one blue ball is still outside, so its mood has to stay sad; the last
// blue ball alone then completes the win.
TEST_P(Level154Solve, RedOutWithEveryBlueInAndPurpleInCompanyWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(LevelOf().FacesInArea(), (std::set<size_t>{RED, BLUE1})) << "the start overlap";
    ExpectMoods(Mood::Sad, Mood::Sad, "at the start");
    EXPECT_EQ(Plays(SAD_SFX), 0u) << "the start is silent";
    HapticsOn haptics;
    Engine::Audio::Silent().ClearRecord();

    DropAt(harness, BLUE2, IN_TOP_MIDDLE);
    ExpectMoods(Mood::Sad, Mood::Sad, "a second blue ball in");
    DropAt(harness, PURPLE, IN_BOTTOM_LEFT);
    ExpectMoods(Mood::Sad, Mood::Happy, "purple in company");
    EXPECT_EQ(Plays(HAPPY_SFX), 1u);
    DropAt(harness, RED, OUT_BOTTOM_LEFT);
    ExpectMoods(Mood::Sad, Mood::Happy, "red out, one blue ball still out");
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(Plays(SAD_SFX), 0u) << "no change, no sound";

    // Now red is out, 3 of 3 blue balls are in and purple is one of 4 balls inside, so red turns
    // happy and the laugh plays again.
    DropAt(harness, BLUE3, IN_TOP_RIGHT);
    EXPECT_EQ(Plays(HAPPY_SFX), 2u);
    // One success came with purple's smile, the other with the win.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 0u);
    // On the win the blue faces smile too, and both the dragger and the collider of each ball are
    // off, so the solved layout stays put.
    for (size_t ball = 0; ball < LevelOf()._faces.size(); ++ball) {
        EXPECT_EQ(Shown(ball), Mood::Happy) << ball;
        EXPECT_FALSE(FaceOf(ball).dragger->isActive);
        EXPECT_FALSE(FaceOf(ball).FaceCollider->Enabled());
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level154Solve, ::testing::Values("en", "ar"));

// Holds the pointer down between checks, which DropAt cannot do, to separate the area's count from
// the mood.
TEST(Level154Test, TheAreaChangesAtOnceButAFaceOnlyWhenItsDragEnds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (size_t ball = 0; ball < LevelOf()._faces.size(); ++ball) {
        EXPECT_FLOAT_EQ(OutlineScale(ball), OUTLINE_REST) << "the first mood never flashes, ball " << ball;
    }
    HapticsOn haptics;
    Engine::Audio::Silent().ClearRecord();
    const glm::vec3 from = Ball(PURPLE).Position();
    harness.Press(harness.ScreenPointOfWorld(from));
    // The way is about 1.8 units, so each move is some 0.06 and the ball crosses the border
    // gradually.
    for (int step = 1; step <= 30; ++step) {
        harness.MoveTo(
            harness.ScreenPointOfWorld(glm::mix(from, IN_BOTTOM_LEFT, static_cast<float>(step) / 30.0f)));
    }
    harness.Frames(3);
    EXPECT_EQ(LevelOf().FacesInArea().count(PURPLE), 1u) << "in the area while held";
    ExpectMoods(Mood::Sad, Mood::Sad, "still held");
    harness.Release(harness.ScreenPointOfWorld(IN_BOTTOM_LEFT));
    // Kept short so that the outline is still swollen when its scale is read below.
    harness.Frames(2);
    ExpectMoods(Mood::Sad, Mood::Happy, "let go");
    EXPECT_EQ(Plays(HAPPY_SFX), 1u);
    EXPECT_GT(OutlineScale(PURPLE), OUTLINE_REST) << "a new mood flashes the outline";
    EXPECT_FLOAT_EQ(OutlineScale(RED), OUTLINE_REST) << "an unchanged mood does not";
    harness.RunFor(0.5);

    // Taken out again it turns sad and cries, once; another drop outside keeps it sad and silent.
    DropAt(harness, PURPLE, OUT_TOP_LEFT);
    ExpectMoods(Mood::Sad, Mood::Sad, "out again");
    EXPECT_EQ(Plays(SAD_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    // Turning sad flashed the outline as well; without this wait the next check could catch the
    // end of that flash.
    harness.RunFor(0.5);
    DropAt(harness, PURPLE, OUT_BOTTOM_LEFT);
    EXPECT_FLOAT_EQ(OutlineScale(PURPLE), OUTLINE_REST) << "still sad: no flash";
    EXPECT_EQ(Plays(SAD_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

TEST(Level154Test, APickedUpFaceIsDrawnInFrontAndTheOrdersArePackedDownPastTheLimit) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const auto orderOf = [](size_t ball) { return FaceOf(ball).faceBackground->SortingOrder(); };
    // A tap without any drag is enough to bring a ball to the front.
    harness.Tap(harness.ScreenPointOfWorld(Ball(RED).Position()));
    harness.Frames(2);
    // The balls are built with order 4; the picked one goes to 12 with its mood sprites one above.
    // The z of -0.012 matches -0.001 per order step.
    EXPECT_EQ(orderOf(RED), 12);
    EXPECT_EQ(FaceOf(RED).SadFaceRenderer->SortingOrder(), 13);
    EXPECT_EQ(FaceOf(RED).HappyFaceRenderer->SortingOrder(), 13);
    EXPECT_NEAR(Ball(RED).Position().z, -0.012f, 1e-5f);

    // Putting the counter just past the limit saves the many taps needed to reach it; the next
    // pick-up then has to pack.
    LevelOf()._globalSortingOrder = Level154::MAX_SORTING_ORDER + 1;
    harness.Tap(harness.ScreenPointOfWorld(Ball(BLUE1).Position()));
    harness.Frames(2);
    // Packed by order, the earlier ball first among equals: purple, blue 1, 2, 3, then red; then blue 1
    // comes to the front.
    const std::vector<int> orders = {orderOf(RED), orderOf(PURPLE), orderOf(BLUE1), orderOf(BLUE2),
                                     orderOf(BLUE3)};
    // Packing gives purple 2, blue 1 4, blue 2 6, blue 3 8 and red 10. The tapped blue 1 then
    // moves from 4 to 12. Steps of two leave room for the mood sprites above each ball.
    EXPECT_EQ(orders, (std::vector<int>{10, 2, 12, 6, 8}));
    EXPECT_EQ(LevelOf()._globalSortingOrder, 12);
}

}  // namespace
