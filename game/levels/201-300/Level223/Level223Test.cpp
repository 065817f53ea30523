/*
 * Plays level 223 through simulated drags and checks placement, outlines, sounds, haptics and the
 * win. The helpers find objects by the names the scene gives them, drag from wherever a circle is
 * now, and wait for the animations to settle before anything is compared. One test wins by filling
 * the boxes, one by taking a circle out of an overfilled box, and one checks which box takes a
 * circle after different paths.
 */
#include "game/levels/201-300/Level223/Level223.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level223;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 223;
constexpr const char* PLACE_SFX = "217_Chess_Piece_Place";
// Longer than a placed circle's bump.
constexpr double SETTLE_SECONDS = 0.35;

Level223& LevelOf() {
    return Plumwick::Testing::TheComponent<Level223>();
}

// Counts plays since the audio log began, so the tests compare running totals: one for each circle
// that took a slot.
size_t Places() {
    return Engine::Audio::Silent().PlaysOf(PLACE_SFX).size();
}

std::string Circle(int n) {
    return "Circle" + std::to_string(n);
}

// World position, so it can be used for a circle in a slot as well as for one in the pile.
glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Picked up where it rests, carried through the world points and let go at the last.
void DragThrough(LevelHarness& harness, const std::string& circle, std::vector<glm::vec3> points) {
    // The points are taken by value because the circle's present position is put in front of them.
    points.insert(points.begin(), At(harness, circle));
    harness.DragThrough(points);
    harness.RunFor(SETTLE_SECONDS);
}

void DropInto(LevelHarness& harness, const std::string& circle, const std::string& box) {
    DragThrough(harness, circle, {At(harness, box)});
}

bool OutlineShown(LevelHarness& harness, int n) {
    return harness.Get(Circle(n) + "Outline").ActiveSelf();
}

// The circle rests where it started, under the parent it started under.
void ExpectHome(LevelHarness& harness, int n, const glm::vec3& start) {
    // Circle names count from 1 and the vector from 0.
    const Level223::CircleData& circle = LevelOf()._circles[n - 1];
    const Engine::Transform& transform = harness.Get(Circle(n)).GetTransform();
    EXPECT_FALSE(circle.IsPlaced) << Circle(n);
    EXPECT_EQ(transform.Parent(), circle.InitialParent.Get()) << Circle(n);
    // Positions are compared with a tolerance and in x and y only, while the parent has to match
    // exactly.
    EXPECT_NEAR(transform.Position().x, start.x, 1e-4f) << Circle(n);
    EXPECT_NEAR(transform.Position().y, start.y, 1e-4f) << Circle(n);
    EXPECT_FALSE(OutlineShown(harness, n)) << Circle(n);
}

class Level223Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level223Solve, ThreeCirclesOnTopAndTwoBelowWinAndTheSixthVanishes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Created before the first drop so that all five placements are counted below.
    HapticsOn haptics;
    for (int n = 1; n <= 3; ++n) {
        DropInto(harness, Circle(n), "TopBox");
        // Circles go in by number into an empty box, so circle n is expected in slot n.
        EXPECT_EQ(harness.Get(Circle(n)).GetTransform().Parent(),
                  &harness.Get("TopBoxSlot" + std::to_string(n)).GetTransform())
            << "the first free slot";
        // Every circle placed so far is checked after each drop. With one or two in the box no
        // outline shows; the third turns on all three, including those placed earlier.
        for (int shown = 1; shown <= n; ++shown) {
            EXPECT_EQ(OutlineShown(harness, shown), n > Level223::OUTLINE_ABOVE)
                << n << " placed, circle " << shown;
        }
    }
    EXPECT_EQ(Level223::FilledSlots(LevelOf()._firstBox), 3);
    DropInto(harness, Circle(4), "BottomBox");
    // Three and one is not enough; the fifth circle makes it three and two.
    EXPECT_FALSE(LevelOf().IsOver());
    EXPECT_FALSE(OutlineShown(harness, 4)) << "one circle in its box";
    DropInto(harness, Circle(5), "BottomBox");
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(Places(), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 5u);
    for (const Level223::CircleData& circle : LevelOf()._circles) {
        EXPECT_FALSE(circle.Dragger->isActive);
    }
    // Checked soon after the win, while the burst can still be running.
    EXPECT_TRUE(harness.Get(Circle(6) + "Burst").GetComponent<Engine::ParticleSystem>()->IsAlive());
    // Past the end colours: the sixth stays invisible, the placed ones turn green.
    harness.RunFor(2.0);
    // The leftover circle must keep alpha 0 even after the end colours have been applied, which
    // would otherwise bring it back into view.
    EXPECT_EQ(harness.Get(Circle(6) + "Picture").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0f);
    EXPECT_EQ(harness.Get(Circle(1) + "Picture").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// The same solution has to work with each of the two language settings.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level223Solve, ::testing::Values("en", "ar"));

TEST(Level223Test, AFullBoxRefusesTooManyCirclesDoNotWinAndTakingOneOutDoes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 fifthStart = At(harness, Circle(5));
    for (int n = 1; n <= 4; ++n) {
        DropInto(harness, Circle(n), "TopBox");
    }
    EXPECT_EQ(Level223::FilledSlots(LevelOf()._firstBox), 4);
    DropInto(harness, Circle(5), "TopBox");
    ExpectHome(harness, 5, fifthStart);
    // Four plays for the four accepted circles; the refused fifth adds none.
    EXPECT_EQ(Places(), 4u) << "a refused circle goes home without the sound";

    DropInto(harness, Circle(5), "BottomBox");
    DropInto(harness, Circle(6), "BottomBox");
    EXPECT_EQ(Level223::FilledSlots(LevelOf()._secBox), 2);
    // The bottom box is right with two, but the top holds four against a target of three, so the
    // win has to wait for one to be removed.
    EXPECT_FALSE(LevelOf().IsOver()) << "four on top is one too many";
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // A touch on a placed circle sends it home; the finger moving on drags nothing.
    const glm::vec3 secondStart = LevelOf()._circles[1].InitialLocalPosition;
    // Read from the stored start values, because circle 2 is sitting in a slot by now. Comparing
    // the local start position with a world position works as long as its home parent adds no
    // offset.
    const glm::vec3 scale = LevelOf()._circles[1].InitialLocalScale;
    // The path goes on to the bottom box, which still has free slots. If the touch did not cancel
    // the drag, the circle could land there and make three.
    harness.DragThrough({At(harness, Circle(2)), At(harness, "BottomBox")});
    EXPECT_TRUE(LevelOf().IsOver()) << "three and two again";
    // The bump takes twice 0.15 seconds, so after 0.35 the scale must be back to exactly its
    // initial value.
    harness.RunFor(SETTLE_SECONDS);
    ExpectHome(harness, 2, secondStart);
    EXPECT_EQ(harness.Get(Circle(2)).GetTransform().LocalScale(), scale);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level223Test, TheBoxEnteredLastAndNotLeftTakesTheCircle) {
    // Over the gap between the boxes a circle touches both.
    enum class Over { Top, Gap, Bottom, Pile };
    // The counts are what the boxes hold after the drop. In the fourth case the gap records the
    // bottom box, and moving back up leaves it and clears the record. The top box was never left,
    // so it is not entered again, and the circle goes home. In the fifth case the bottom box stays
    // recorded when the top one is left.
    const struct {
        const char* path;
        std::vector<Over> points;
        int top;
        int bottom;
    } cases[] = {
        {"up through the bottom box into the top one", {Over::Top}, 1, 0},
        {"into the top box and down into the bottom one", {Over::Top, Over::Bottom}, 0, 1},
        {"into the bottom box and back out", {Over::Bottom, Over::Pile}, 0, 0},
        {"into the top box, over the gap and back up", {Over::Top, Over::Gap, Over::Top}, 0, 0},
        {"into the gap from the top box and on down", {Over::Top, Over::Gap, Over::Bottom}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh level for each path, so no placement or sound carries over from the case before.
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        const glm::vec3 start = At(harness, Circle(2));
        const glm::vec3 top = At(harness, "TopBox");
        const glm::vec3 bottom = At(harness, "BottomBox");
        std::vector<glm::vec3> points;
        for (const Over over : c.points) {
            // Midway between the box centres is y = 0, where the circle overlaps both boxes.
            points.push_back(over == Over::Top      ? top
                             : over == Over::Bottom ? bottom
                             : over == Over::Gap    ? (top + bottom) * 0.5f
                                                    : start);
        }
        DragThrough(harness, Circle(2), points);
        EXPECT_EQ(Level223::FilledSlots(LevelOf()._firstBox), c.top);
        EXPECT_EQ(Level223::FilledSlots(LevelOf()._secBox), c.bottom);
        if (c.top + c.bottom == 0) {
            ExpectHome(harness, 2, start);
            EXPECT_EQ(Places(), 0u);
        }
    }
}

}  // namespace
