/*
 * Plays level 42 through a harness that drags objects by name, then reads positions, colours and
 * the finish status back from the scene. One scenario drops the box on the blue point and follows
 * it to blue, then green and a win, in two languages. The other drops it beside the point and
 * expects it back at its start. The checks depend on elapsed time, so the runs between them must
 * keep their order and length.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level42/Level42.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::LevelHarness;
namespace Palette = Plumwick::Levels::Kit::Palette;

constexpr int LEVEL_ID = 42;
constexpr int DRAG_STEPS = 30;

class Level42Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level42Test, ThePurpleBoxDraggedOntoTheBluePointTurnsBlueThenGreenAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& box = harness.Get("PurpleBox");
    const Engine::SpriteRenderer& face = *harness.Get("PurpleBoxFace").GetComponent<Engine::SpriteRenderer>();

    harness.Drag("PurpleBox", harness.ScreenPointOf(harness.Get("BluePoint")), DRAG_STEPS);
    // Checked right after the drop with no further run, so the lock may not wait for the colour
    // change.
    EXPECT_FALSE(box.GetComponent<Plumwick::Tools::Dragger>()->isActive) << "locked on the point";
    harness.RunFor(1.05);
    ExpectColorNear(face.GetColor(), Palette::BLUE, 0.02f, "blue after a second");
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // A second drag moves nothing and enters nothing.
    const glm::vec3 at = box.GetTransform().Position();
    // The target lies 300 screen units off the point, so a drag that still took hold would show up
    // in the distance check below.
    harness.Drag("PurpleBox", harness.ScreenPointOf(harness.Get("BluePoint")) + glm::vec2(0.0f, 300.0f),
                 DRAG_STEPS);
    EXPECT_LT(glm::distance(box.GetTransform().Position(), at), 1e-3f);

    // The end colours start half a second after the win is called, a second after the arrival.
    harness.RunFor(0.5 + 0.6);
    ExpectColorNear(face.GetColor(), Palette::GREEN, 0.02f, "green at the end");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level42Test, ::testing::Values("en", "ar"));

TEST(Level42Test, ABoxDroppedBesideThePointGlidesBackAndNothingHappens) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& box = harness.Get("PurpleBox");
    const glm::vec3 start = box.GetTransform().Position();
    const glm::vec2 point = harness.ScreenPointOf(harness.Get("BluePoint"));
    // The box's own x with the point's y: the drop reaches the height of the point but stays in
    // the box's column.
    const glm::vec2 beside{harness.ScreenPointOf(box).x, point.y};
    harness.Drag("PurpleBox", beside, DRAG_STEPS);
    // These two seconds also give the glide back time to end before the position is compared.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
    EXPECT_LT(glm::distance(box.GetTransform().Position(), start), 0.01f);
    EXPECT_TRUE(box.GetComponent<Plumwick::Tools::Dragger>()->isActive);
    ExpectColorNear(harness.Get("PurpleBoxFace").GetComponent<Engine::SpriteRenderer>()->GetColor(),
                    Palette::PURPLE, 0.02f, "still purple");
}

}  // namespace
