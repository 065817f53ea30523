/*
 * Checks the alignment rule on plain bounds, then drags boxes about in the running level. The
 * play-throughs cover a full pile, a leaning tower in which only neighbours line up, and a pile
 * with a box missing from the list. Positions are read from the level's own box list, so the tests
 * do not repeat the scene's layout.
 */
#include "game/levels/201-300/Level246/Level246.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Engine::Bounds;
using Plumwick::Levels::Level246;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 246;
constexpr const char* WHOOSH_SFX = "147_Move_Whoosh_Short";

Level246& LevelOf() {
    return Plumwick::Testing::TheComponent<Level246>();
}

glm::vec3 At(int box) {
    return LevelOf()._boxes[static_cast<size_t>(box)].root->Position();
}

void DropAt(LevelHarness& harness, int box, const glm::vec3& point) {
    // The drag starts from where the box is now, so a box can be dropped several times in a row.
    // The extra frame lets the drop take effect before anything is checked.
    harness.DragThrough({At(box), point});
    harness.Frames(1);
}

// How bright the box's glow is: it flashes when the box is picked up and when it lands on another.
float Glow(int box) {
    // The glow is found as the first child of the box, so another child added ahead of it would
    // break this.
    const Engine::Transform& root = *LevelOf()._boxes[static_cast<size_t>(box)].root;
    return root.GetChild(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>()->GetColor().a;
}

TEST(Level246Rules, TwoBoxesLineUpWithinFivePercentOfTheSmallerSizeOnEachAxis) {
    // With 5 % of 1.0 and of 0.8, the limits are 0.05 along x and 0.04 along y. The cases sit
    // 0.001 to either side rather than on the limit, where float rounding could decide.
    const Bounds box({0.0f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.0f});
    const struct {
        const char* what;
        Bounds other;
        bool aligned;
    } cases[] = {
        {"on top", Bounds({0.0f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.0f}), true},
        {"just under 5 % along x", Bounds({0.049f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.0f}), true},
        {"just over 5 % along x", Bounds({0.051f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.0f}), false},
        {"just under 5 % along y", Bounds({0.0f, -0.039f, 0.0f}, {1.0f, 0.8f, 0.0f}), true},
        {"just over 5 % along y", Bounds({0.0f, -0.041f, 0.0f}, {1.0f, 0.8f, 0.0f}), false},
        {"both axes just under", Bounds({-0.049f, 0.039f, 0.0f}, {1.0f, 0.8f, 0.0f}), true},
        {"the smaller of two widths counts", Bounds({0.06f, 0.0f, 0.0f}, {3.0f, 0.8f, 0.0f}), false},
        {"within 5 % of the smaller height", Bounds({0.0f, 0.019f, 0.0f}, {1.0f, 0.4f, 0.0f}), true},
    };
    for (const auto& c : cases) {
        // Checked both ways round, as the smaller size must count whichever box comes first.
        EXPECT_EQ(Level246::AreAligned(box, c.other, 5.0f), c.aligned) << c.what;
        EXPECT_EQ(Level246::AreAligned(c.other, box, 5.0f), c.aligned) << c.what << ", the other way round";
    }
}

TEST(Level246Test, SixBoxesOnOnePileWinOnlyOnceTheSeventhLandsOnItToo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const glm::vec3 pile = At(0);
    for (int box = 1; box < 6; ++box) {
        DropAt(harness, box, pile);
        EXPECT_FALSE(LevelOf().IsWon()) << box;
    }
    // An offset of 0.3 is far beyond the margin, which is 0.055 for a box 1.1 wide.
    DropAt(harness, 6, pile + glm::vec3(0.3f, 0.0f, 0.0f));
    EXPECT_FALSE(LevelOf().IsWon()) << "the seventh beside the pile";
    DropAt(harness, 6, pile);
    EXPECT_TRUE(LevelOf().IsWon());
    // Five drops for boxes 1 to 5 and two for box 6 make seven.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), 7u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 14u) << "a pick-up and a drop each";

    const glm::vec3 before = At(3);
    harness.DragThrough({before, before + glm::vec3(0.0f, -2.0f, 0.0f)});
    EXPECT_NEAR(At(3).y, before.y, 1e-4f) << "the boxes are let go of";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level246Test, ATowerLeaningFourPercentPerBoxNodsAtEachDropButNeverWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 base = At(0);
    // Four percent keeps each box within the margin of 5 from the one before, while boxes two
    // apart differ by 8 and fail.
    const float lean = 0.04f * LevelOf()._boxes[0].spriteRenderer->GetBounds().Size().x;
    for (int box = 1; box < Level246::BOX_COUNT; ++box) {
        DropAt(harness, box, base + glm::vec3(lean * static_cast<float>(box), 0.0f, 0.0f));
        EXPECT_GT(Glow(box), 0.5f) << "lined up with the box below: " << box;
    }
    EXPECT_FALSE(LevelOf().IsWon());
    DropAt(harness, 2, base + glm::vec3(0.0f, -1.2f, 0.0f));
    // Picking the box up flashes the glow too, so a low value means that flash has faded and the
    // drop started no new one.
    EXPECT_LT(Glow(2), 0.05f) << "dropped on no box";
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level246Test, WithoutExactlySevenBoxesNoPileWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The six boxes left still end up in a perfect pile, so only the count can prevent the win.
    LevelOf()._boxes.pop_back();
    for (int box = 1; box < 6; ++box) {
        DropAt(harness, box, At(0));
    }
    EXPECT_FALSE(LevelOf().IsWon());
}

}  // namespace
