/*
 * Plays level 45 by simulated drags and checks both the path to a win and the drops that must not
 * count. The main test runs in three languages: it drops one word on the other, follows the
 * staggered throws, then fills the places. A layout test checks in each listed language that the
 * words start apart, and a last test covers a missed drop and an occupied place. The waits are
 * tied to the level's timings, so a change to those can require longer waits here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level45/Level45.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level45;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 45;
constexpr int DRAG_STEPS = 30;
// The question's texts load and the words are laid over it.
constexpr double SETTLE_SECONDS = 1.0;

// Dereferences the component without a check, so call it only after LevelOpen has been asserted.
Level45& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level45").GetComponent<Level45>();
}

bool Draggable(LevelHarness& harness, const std::string& box) {
    return harness.Get(box).GetComponent<Plumwick::Tools::Dragger>()->isActive;
}

// The target's screen point is read once, before the drag begins, so the target should be at rest.
void DragTo(LevelHarness& harness, const std::string& what, const std::string& where) {
    harness.Drag(what, harness.ScreenPointOf(harness.Get(where)), DRAG_STEPS);
}

struct Words {
    const char* locale;
    const char* boxes;
    const char* more;
};

class Level45Test : public ::testing::TestWithParam<Words> {};

TEST_P(Level45Test, DroppingMoreOnBoxesThrowsTheBoxesOutAndEveryPlaceFilledWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam().locale));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(SETTLE_SECONDS);
    // Drops the sounds recorded during loading, so the counts below start from the player's first
    // action.
    Engine::Audio::Silent().ClearRecord();
    ASSERT_TRUE(harness.Get("MoreWord").ActiveSelf()) << "laid over the question's word";
    EXPECT_EQ(harness.Get("BoxesWord").GetComponent<Engine::TextRenderer>()->Text(), GetParam().boxes);
    EXPECT_EQ(harness.Get("MoreWord").GetComponent<Engine::TextRenderer>()->Text(), GetParam().more);
    EXPECT_FALSE(harness.Get("Box1Parent").ActiveSelf());

    // The finger goes toward the other word until the drop.
    const glm::vec2 from = harness.ScreenPointOf(harness.Get("MoreWord"));
    const glm::vec2 to = harness.ScreenPointOf(harness.Get("BoxesWord"));
    harness.Press(from);
    // The word follows at its top speed: the finger waits for it at the end.
    for (int step = 1; step <= 2 * DRAG_STEPS && Engine::Audio::Silent().PlaysOf("45_Poof").empty(); ++step) {
        // The finger arrives at step 30 and then holds: at step 45, min(1, 45 / 30) is 1. The loop
        // ends as soon as the poof is heard, so the checks below see the moment of the drop,
        // before the second throw.
        harness.MoveTo(from + (to - from) * std::min(1.0f, static_cast<float>(step) / DRAG_STEPS));
    }
    ASSERT_EQ(Engine::Audio::Silent().PlaysOf("45_Poof").size(), 1u) << "dropped on the word";
    EXPECT_TRUE(harness.Get("Box1Parent").ActiveSelf());
    EXPECT_FALSE(harness.Get("Box2Parent").ActiveSelf()) << "0.2 s apart";
    EXPECT_FALSE(Draggable(harness, "Box1")) << "not while it flies";
    harness.Release(to);
    harness.RunFor(0.5);
    // The third throw starts 0.4 s after the first, so half a second is enough to see it begin.
    EXPECT_TRUE(harness.Get("Box3Parent").ActiveSelf());
    // The last box lands at about 0.4 + 0.45 = 0.85 s, within the 1.1 s that the two waits add up
    // to.
    harness.RunFor(0.6);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Draggable(harness, "Box" + std::to_string(i))) << "landed";
    }

    // Boxes go to places with other numbers on purpose: any box may fill any place.
    DragTo(harness, "Box1", "Place3");
    DragTo(harness, "Box2", "Place1");
    // Two of three places are filled, so the level must still be running.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
    DragTo(harness, "Box3", "Place2");
    EXPECT_EQ(LevelOf(harness).PlacedBoxIndexes(), 3);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("45_Chime").size(), 3u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Languages, Level45Test,
                         ::testing::Values(Words{"en", "boxes", "more"}, Words{"ja", "箱", "もっと"},
                                           Words{"de", "Kisten", "mehr"}),
                         [](const ::testing::TestParamInfo<Words>& info) {
                             return std::string(info.param.locale);
                         });

// The drop is only heard once the level listens: the two words must not touch where the question
// lays them, in any language.
class Level45LayoutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(Level45LayoutTest, BothWordsAreLaidOutApart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(SETTLE_SECONDS);
    const Engine::Bounds boxes = harness.Get("BoxesWordSpot").GetComponent<Engine::Collider2D>()->GetBounds();
    const Engine::Bounds more = harness.Get("MoreWord").GetComponent<Engine::Collider2D>()->GetBounds();
    // A collider collapsed to nothing could pass the gap checks below without proving anything, so
    // its width is checked first.
    EXPECT_GT(more.extents.x, 0.05f);
    // A gap on one axis is enough: words on different lines may share an x range, and words on one
    // line share a y range.
    const bool apartX = boxes.Max().x < more.Min().x || more.Max().x < boxes.Min().x;
    const bool apartY = boxes.Max().y < more.Min().y || more.Max().y < boxes.Min().y;
    EXPECT_TRUE(apartX || apartY);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Level45LayoutTest,
                         ::testing::Values("ar", "cs", "de", "en", "es", "fr", "hu", "id", "it", "ja", "ko",
                                           "pl", "pt", "ro", "ru", "th", "tr", "vi", "zh-TW", "zh"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so zh-TW becomes zh_TW.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(Level45Test, APlaceTakesOneBoxAndTheWordMustHitTheOtherWord) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(SETTLE_SECONDS);
    // Dropped elsewhere, the word goes back and nothing comes out.
    harness.Drag("MoreWord", harness.ScreenPointOf(harness.Get("Place2")), DRAG_STEPS);
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.Get("Box1Parent").ActiveSelf());

    DragTo(harness, "MoreWord", "BoxesWord");
    // Long enough for the last box to land, so the position recorded for Box2 below is its resting
    // place.
    harness.RunFor(1.2);
    DragTo(harness, "Box1", "Place1");
    // Lets Box1 finish its 0.4 s glide, so Place1 is visibly occupied before the second box is
    // tried.
    harness.RunFor(0.5);
    Engine::SceneObject& box2 = harness.Get("Box2");
    const glm::vec3 landed = box2.GetTransform().Position();
    DragTo(harness, "Box2", "Place1");
    harness.RunFor(1.0);
    EXPECT_EQ(LevelOf(harness).PlacedBoxIndexes(), 1);
    EXPECT_LT(glm::distance(box2.GetTransform().Position(), landed), 0.01f) << "back where it landed";
    EXPECT_TRUE(Draggable(harness, "Box2"));
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
