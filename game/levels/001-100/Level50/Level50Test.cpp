/*
 * Plays the built level through simulated drags and checks area colours, fill visibility, pot
 * locks, log lines and the finish status. Paint is the full step: it waits for unlocked pots,
 * drops one through DropOn and lets the reveal finish. Tests that look at the locks right after a
 * drop call DropOn themselves. The last test needs no drags and writes colours straight into the
 * areas to try the clash rule alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level50/Level50.h"
#include "game/levels/001-100/Level50/Level50_PaintingArea.h"
#include "game/levels/001-100/Level50/Level50_PaintingUnit.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"

namespace {

using Plumwick::Levels::Level50;
using Plumwick::Levels::Level50_PaintingArea;
using Plumwick::Levels::Level50PaintingColor;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;

constexpr int LEVEL_ID = 50;
// The drawing's seven parts start fading in 0.2 s apart; the pots move once the last has started.
constexpr double INTRO_SECONDS = 1.0;
// The mask's reveal and a little.
constexpr double REVEAL_SECONDS = 0.8;

// These must match the object names in the scene's own table, because areas are looked up by name.
const char* const AREAS[] = {"Heart", "PetalTop", "PetalRight", "PetalBottom", "PetalLeft", "Stem", "Leaf"};

// The component is dereferenced unchecked, so `name` has to be one of AREAS.
Level50_PaintingArea& Area(LevelHarness& harness, const std::string& name) {
    return *harness.Get(name).GetComponent<Level50_PaintingArea>();
}

// True only when all three pots can be dragged; a single locked pot makes it false.
bool PotsActive(LevelHarness& harness) {
    for (const char* pot : {"YellowPot", "PurplePot", "BluePot"}) {
        if (!harness.Get(pot).GetComponent<Plumwick::Tools::Dragger>()->isActive) {
            return false;
        }
    }
    return true;
}

// Drags a pot across and then straight up onto an area: a path that leaves any other area before
// it enters this one, since leaving the area entered last forgets it.
void DropOn(LevelHarness& harness, const std::string& pot, const std::string& area) {
    const glm::vec2 from = harness.ScreenPointOf(harness.Get(pot));
    const glm::vec2 to = harness.ScreenPointOf(harness.Get(area));
    // The corner of the path: the target's x at the height of the pot's row. On the way to
    // PetalTop the pot then rises past the stem, the bottom petal and the heart before it arrives.
    const glm::vec2 below(to.x, from.y);
    harness.Press(from);
    // Moving in small steps lets the triggers see the pot enter and leave areas along the way,
    // which a single jump would skip.
    for (int i = 1; i <= 6; ++i) {
        harness.MoveTo(from + (below - from) * (static_cast<float>(i) / 6.0f));
    }
    for (int i = 1; i <= 12; ++i) {
        harness.MoveTo(below + (to - below) * (static_cast<float>(i) / 12.0f));
    }
    harness.Release(to);
}

// Drops a pot on an area once the pots are free, and waits for the reveal.
void Paint(LevelHarness& harness, const std::string& pot, const std::string& area) {
    // A failed ASSERT here returns from Paint only, and the calling test carries on. The 5 s limit
    // leaves room for what remains of the intro or for a whole clearing.
    ASSERT_TRUE(RunUntil(
        harness, [&] { return PotsActive(harness); }, 5.0))
        << pot << " stays locked";
    DropOn(harness, pot, area);
    // The mask grows for 0.5 s, so after 0.8 s Check has already judged the paint.
    harness.RunFor(REVEAL_SECONDS);
}

class Level50Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level50Test, AThreeColouringByDragsWinsOnTheLastPaint) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(INTRO_SECONDS);
    // A valid colouring: the petals alternate purple and blue around a yellow heart, the yellow
    // stem touches only the purple bottom petal and the purple leaf, and no border joins equal
    // colours.
    const std::pair<const char*, const char*> paints[] = {
        {"YellowPot", "Heart"},       {"PurplePot", "PetalTop"}, {"BluePot", "PetalRight"},
        {"PurplePot", "PetalBottom"}, {"BluePot", "PetalLeft"},  {"YellowPot", "Stem"},
        {"PurplePot", "Leaf"},
    };
    // Matched to `paints` by index, so both lists have to change together.
    const Level50PaintingColor expected[] = {Level50PaintingColor::Yellow, Level50PaintingColor::Purple,
                                             Level50PaintingColor::Blue,   Level50PaintingColor::Purple,
                                             Level50PaintingColor::Blue,   Level50PaintingColor::Yellow,
                                             Level50PaintingColor::Purple};
    for (size_t i = 0; i < std::size(paints); ++i) {
        SCOPED_TRACE(paints[i].second);
        // Checked before each paint, including the seventh, so a win with any area still blank
        // would fail here.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "won before the last paint";
        Paint(harness, paints[i].first, paints[i].second);
        EXPECT_EQ(Area(harness, paints[i].second).PaintingColor, expected[i]) << paints[i].second;
        EXPECT_TRUE(Area(harness, paints[i].second).FillingPart->GetSceneObject().ActiveSelf());
    }
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

// Runs the full solution once per language, passed to the harness through GetParam.
INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level50Test, ::testing::Values("en", "ja"));

TEST(Level50Test, AClashClearsEveryOtherAreaAndLocksThePotsUntilTheClearingEnds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(INTRO_SECONDS);
    Paint(harness, "YellowPot", "Heart");
    Paint(harness, "PurplePot", "PetalTop");
    Paint(harness, "BluePot", "Leaf");
    // Created after the three harmless paints, so that the count below covers only the clash.
    Plumwick::Testing::CapturingLogSink log;

    ASSERT_TRUE(RunUntil(
        harness, [&] { return PotsActive(harness); }, 5.0));
    // PetalRight borders the yellow heart, so yellow clashes there. DropOn is used instead of
    // Paint because Paint would run past the reveal, and the lock is checked straight after the
    // release.
    DropOn(harness, "YellowPot", "PetalRight");
    // The reveal locks the pots; the clash keeps them locked through the clearing.
    EXPECT_FALSE(PotsActive(harness));
    ASSERT_TRUE(RunUntil(
        harness, [&] { return log.Contains("Reset"); }, 2.0));
    EXPECT_EQ(log.Count("Reset"), 1u);
    // Past the last fill's drop, before the second the pots stay locked after it.
    harness.RunFor(0.8);
    // The clearing waits 0.1 s, spends a frame on each of six areas and then waits 1 s more. At
    // 0.8 s the 0.4 s drops are over but the final wait is not.
    EXPECT_FALSE(PotsActive(harness)) << "still clearing";

    // Includes areas that were never painted: they too must end up blank with their fills hidden.
    for (const char* name : AREAS) {
        const Level50_PaintingArea& area = Area(harness, name);
        if (std::string(name) == "PetalRight") {
            EXPECT_EQ(area.PaintingColor, Level50PaintingColor::Yellow)
                << "the area just painted keeps its paint";
            EXPECT_TRUE(area.FillingPart->GetSceneObject().ActiveSelf());
        } else {
            EXPECT_EQ(area.PaintingColor, Level50PaintingColor::None) << name;
            EXPECT_FALSE(area.FillingPart->GetSceneObject().ActiveSelf()) << name << "'s fill dropped away";
        }
    }
    ASSERT_TRUE(RunUntil(
        harness, [&] { return PotsActive(harness); }, 1.0))
        << "unlocked a second after clearing";
    // A clash neither wins nor loses the level; play goes on with one painted area.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level50Test, ADropOutsideEveryAreaOrOnItsOwnColourPaintsNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(INTRO_SECONDS);
    ASSERT_TRUE(PotsActive(harness));

    const glm::vec2 pot = harness.ScreenPointOf(harness.Get("BluePot"));
    // A short upward drag that lets go before reaching the drawing, so no area is current at the
    // drop.
    harness.Drag("BluePot", pot + glm::vec2(0.0f, 40.0f));
    harness.RunFor(REVEAL_SECONDS);
    for (const char* name : AREAS) {
        EXPECT_EQ(Area(harness, name).PaintingColor, Level50PaintingColor::None) << name;
    }
    EXPECT_TRUE(PotsActive(harness)) << "no reveal ran";

    Paint(harness, "BluePot", "PetalTop");
    Plumwick::Testing::CapturingLogSink log;
    DropOn(harness, "BluePot", "PetalTop");
    // OnDropped returns before Reveal when the colour is unchanged, so the pots never lock. DropOn
    // makes this visible, as there is no wait between the release and the check.
    EXPECT_TRUE(PotsActive(harness)) << "the same colour again starts no reveal";
    harness.RunFor(REVEAL_SECONDS);
    EXPECT_FALSE(log.Contains("Reset"));
    EXPECT_EQ(Area(harness, "PetalTop").PaintingColor, Level50PaintingColor::Blue);
}

// Exercises the static rule from the heart's side only. PetalTop is one of its neighbours, while
// the leaf borders just the stem.
TEST(Level50Rules, OnlyAPaintedNeighbourOfTheSameColourClashes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level50_PaintingArea& heart = Area(harness, "Heart");
    Level50_PaintingArea& top = Area(harness, "PetalTop");
    Level50_PaintingArea& leaf = Area(harness, "Leaf");
    struct Case {
        Level50PaintingColor heart;
        Level50PaintingColor top;
        Level50PaintingColor leaf;
        bool clashes;
    };
    const Case cases[] = {
        {Level50PaintingColor::None, Level50PaintingColor::None, Level50PaintingColor::None, false},
        {Level50PaintingColor::Yellow, Level50PaintingColor::Yellow, Level50PaintingColor::None, true},
        {Level50PaintingColor::Yellow, Level50PaintingColor::Blue, Level50PaintingColor::None, false},
        // The leaf does not touch the heart.
        {Level50PaintingColor::Yellow, Level50PaintingColor::Blue, Level50PaintingColor::Yellow, false},
    };
    // All three colours are written for each case, so nothing carries over from the one before. On
    // failure they print as numbers: the clashing case reads 1 1 0, for Yellow, Yellow and None.
    for (const Case& c : cases) {
        heart.PaintingColor = c.heart;
        top.PaintingColor = c.top;
        leaf.PaintingColor = c.leaf;
        EXPECT_EQ(Level50::ClashingNeighbour(heart) != nullptr, c.clashes)
            << static_cast<int>(c.heart) << " " << static_cast<int>(c.top) << " " << static_cast<int>(c.leaf);
    }
}

}  // namespace
