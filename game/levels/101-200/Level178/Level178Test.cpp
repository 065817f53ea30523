#include "game/levels/101-200/Level178/Level178.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FramePicture.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level178;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 178;
constexpr int LID = 0;
constexpr int FLOOR = 1;
// Boxes by their group: the small one closes first, wherever it stands.
const char* const BOX_OF_GROUP[] = {"Small", "Middle", "Big"};

Level178& LevelOf() {
    return Plumwick::Testing::TheComponent<Level178>();
}

Level178::Line& LineOf(const std::string& piece) {
    for (Level178::Line& line : LevelOf().lines) {
        if (line.dragger->GetSceneObject().Name() == piece) {
            return line;
        }
    }
    throw std::logic_error("no piece " + piece);
}

Level178::FrameVisuals& FrameOf(const std::string& box) {
    for (Level178::OrderGroup& group : LevelOf().orderGroups) {
        if (BOX_OF_GROUP[group.orderIndex] == box) {
            return group.frames.front();
        }
    }
    throw std::logic_error("no box " + box);
}

glm::vec3 At(const std::string& piece) {
    return LineOf(piece).dragger->GetTransform().Position();
}

glm::vec3 TargetOf(const std::string& piece, int which) {
    return glm::vec3(LineOf(piece).TargetPositions[static_cast<size_t>(which)], 0.0f);
}

// The finger takes the piece at its middle and lets go at the point.
void DropAt(LevelHarness& harness, const std::string& piece, const glm::vec3& point) {
    harness.DragThrough({At(piece), point});
    harness.Frames(1);
}

void Drop(LevelHarness& harness, const std::string& piece, int which) {
    DropAt(harness, piece, TargetOf(piece, which));
}

bool Filled(const std::string& box) {
    const Level178::FrameVisuals& frame = FrameOf(box);
    return frame.FillSprite->GetSceneObject().ActiveSelf() &&
           frame.FillSprite->MaskInteraction() == Engine::SpriteMaskInteraction::None &&
           !frame.FillMask->GetSceneObject().ActiveSelf();
}

float BodyAlpha(const std::string& box) {
    return FrameOf(box).Body.front()->GetColor().a;
}

// The share of the middle of a box drawn in the fill's green in the last frame.
float GreenShare(const std::string& box) {
    constexpr int WIDTH = 216;
    constexpr int HEIGHT = 384;
    const Engine::Camera& camera = *Engine::Camera::Main();
    const glm::vec3 middle = FrameOf(box).FillSprite->GetTransform().Position();
    const glm::vec3 low = camera.WorldToViewportPoint(middle - glm::vec3(0.25f, 0.5f, 0.0f));
    const glm::vec3 high = camera.WorldToViewportPoint(middle + glm::vec3(0.25f, 0.5f, 0.0f));
    const int left = static_cast<int>(low.x * WIDTH);
    const int top = static_cast<int>((1.0f - high.y) * HEIGHT);
    const int width = static_cast<int>((high.x - low.x) * WIDTH);
    const int height = static_cast<int>((high.y - low.y) * HEIGHT);
    return Plumwick::Testing::FramePicture::LastFrame(WIDTH, HEIGHT)
        .ShareNear(Plumwick::Levels::Kit::Palette::GREEN, 0.05f, left, top, width, height);
}

size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Closes both bars of a box and waits for the snap and the fill.
void CloseBox(LevelHarness& harness, const std::string& box) {
    Drop(harness, box + "Piece1", LID);
    Drop(harness, box + "Piece2", FLOOR);
    harness.RunFor(Level178::SNAP_SECONDS + Level178::FILL_SECONDS + 0.1);
}

TEST(Level178Test, BoxesClosedFromTheSmallestToTheBiggestSnapFillAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (const char* box : BOX_OF_GROUP) {
        EXPECT_FALSE(FrameOf(box).FillSprite->GetSceneObject().ActiveSelf()) << box;
        EXPECT_FALSE(FrameOf(box).FillMask->GetSceneObject().ActiveSelf()) << box;
    }
    EXPECT_LT(GreenShare("Small"), 0.01f);
    HapticsOn haptics;
    Engine::Audio::Silent().ClearRecord();

    // One bar of a box is placed where it lands; the box waits for its other bar.
    const glm::vec3 nearLid = TargetOf("SmallPiece1", LID) + glm::vec3(0.3f, 0.2f, 0.0f);
    DropAt(harness, "SmallPiece1", nearLid);
    EXPECT_TRUE(LineOf("SmallPiece1").isCompleted);
    EXPECT_FALSE(LevelOf().isAnimating);
    EXPECT_LT(glm::distance(At("SmallPiece1"), nearLid), 0.05f) << "no snap before the group is whole";
    // The taken lid takes nothing more: the second bar dropped there stays loose.
    Drop(harness, "SmallPiece2", LID);
    EXPECT_FALSE(LineOf("SmallPiece2").isCompleted);
    EXPECT_EQ(Plays(LevelOf().connectSFX), 0u);

    Drop(harness, "SmallPiece2", FLOOR);
    EXPECT_TRUE(LevelOf().isAnimating);
    EXPECT_EQ(Plays(LevelOf().connectSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    harness.RunFor(Level178::SNAP_SECONDS + 0.05);
    EXPECT_LT(glm::distance(At("SmallPiece1"), TargetOf("SmallPiece1", LID)), 1e-3f);
    EXPECT_LT(glm::distance(At("SmallPiece2"), TargetOf("SmallPiece2", FLOOR)), 1e-3f);
    EXPECT_TRUE(FrameOf("Small").FillMask->GetSceneObject().ActiveSelf()) << "the fill grows in its mask";
    EXPECT_EQ(FrameOf("Small").FillSprite->MaskInteraction(),
              Engine::SpriteMaskInteraction::VisibleInsideMask);
    harness.RunFor(0.1);
    const float growing = GreenShare("Small");
    EXPECT_GT(growing, 0.1f) << "the green shows inside the growing mask";
    EXPECT_LT(growing, 0.9f);
    harness.RunFor(Level178::FILL_SECONDS - 0.05);
    EXPECT_TRUE(Filled("Small"));
    EXPECT_GT(GreenShare("Small"), 0.95f);
    EXPECT_LT(GreenShare("Middle"), 0.01f);
    EXPECT_FALSE(LevelOf().isAnimating);
    EXPECT_FALSE(LineOf("SmallPiece1").dragger->isActive) << "a closed box keeps its bars";

    CloseBox(harness, "Middle");
    EXPECT_TRUE(Filled("Middle"));
    EXPECT_FALSE(LevelOf().IsOver());
    Drop(harness, "BigPiece2", LID);
    Drop(harness, "BigPiece1", FLOOR);
    harness.RunFor(Level178::SNAP_SECONDS + 0.05);
    EXPECT_FALSE(LevelOf().IsOver()) << "the win waits for the last fill";
    harness.RunFor(Level178::FILL_SECONDS + 0.05);
    EXPECT_TRUE(Filled("Big"));
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(Plays(LevelOf().connectSFX), 3u);
    EXPECT_EQ(Plays(LevelOf().resetSFX), 0u);
    for (const Level178::Line& line : LevelOf().lines) {
        EXPECT_FALSE(line.dragger->isActive);
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// A bar lifted off its target frees it, and it counts again once it is back on a free target.
TEST(Level178Test, LiftingAPlacedBarFreesItsTarget) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Drop(harness, "SmallPiece1", LID);
    ASSERT_TRUE(LineOf("SmallPiece1").isCompleted);
    DropAt(harness, "SmallPiece1", {0.0f, -4.0f, 0.0f});
    EXPECT_FALSE(LineOf("SmallPiece1").isCompleted) << "dropped away from every target";
    Drop(harness, "SmallPiece2", LID);
    EXPECT_TRUE(LineOf("SmallPiece2").isCompleted) << "the lid is free again";
    EXPECT_FALSE(LevelOf().isAnimating);
    Drop(harness, "SmallPiece1", FLOOR);
    EXPECT_TRUE(LevelOf().isAnimating) << "the box is whole";
    harness.RunFor(Level178::SNAP_SECONDS + Level178::FILL_SECONDS + 0.1);
    EXPECT_TRUE(Filled("Small"));
    EXPECT_EQ(Plays(LevelOf().resetSFX), 0u);
}

struct DropCase {
    const char* name;
    // The small box's lid taken by its first bar before the drop.
    bool lidTaken;
    float tolerance;
    // Where the second bar is let go, from the lid towards the floor.
    float belowLid;
    // The target it takes (LID, FLOOR), or -1 for none.
    int taken;
};

void PrintTo(const DropCase& drop, std::ostream* out) {
    *out << drop.name;
}

class Level178Drop : public ::testing::TestWithParam<DropCase> {};

// Targets are tried in order; a taken one passes the drop on to the next, and a drop near no free
// target is no move.
TEST_P(Level178Drop, TakesTheFirstFreeTargetWithinTheTolerance) {
    const DropCase& drop = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    if (drop.lidTaken) {
        Drop(harness, "SmallPiece1", LID);
        ASSERT_TRUE(LineOf("SmallPiece1").isCompleted);
    }
    Level178::Line& line = LineOf("SmallPiece2");
    line.Tolerans = drop.tolerance;
    DropAt(harness, "SmallPiece2", TargetOf("SmallPiece2", LID) - glm::vec3(0.0f, drop.belowLid, 0.0f));
    EXPECT_EQ(line.isCompleted, drop.taken >= 0);
    if (drop.taken >= 0) {
        EXPECT_EQ(line.occupiedTargetPos, line.TargetPositions[static_cast<size_t>(drop.taken)]);
    }
    EXPECT_FALSE(LevelOf().isResetting);
}

// The lid and the floor of a box stand 1.4 apart.
INSTANTIATE_TEST_SUITE_P(Cases, Level178Drop,
                         ::testing::Values(DropCase{"JustInside", false, 0.5f, 0.45f, LID},
                                           DropCase{"JustOutside", false, 0.5f, 0.55f, -1},
                                           DropCase{"OnATakenTargetWithNoOtherNear", true, 0.5f, 0.0f, -1},
                                           DropCase{"OnATakenTargetPassesToTheNextNearOne", true, 2.0f, 0.0f,
                                                    FLOOR},
                                           DropCase{"BothNearTheFirstWins", false, 2.0f, 0.7f, LID}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

struct WrongOrderCase {
    const char* name;
    // Boxes closed whole before the wrong drop, and single bars placed.
    std::vector<const char*> closed;
    std::vector<const char*> placed;
    const char* wrongPiece;
    // The boxes that break: the wrong bar's own and the last frame of the group before it.
    std::vector<const char*> broken;
    // Game time runs at this scale; the lock is on real time.
    float timeScale;
};

void PrintTo(const WrongOrderCase& wrong, std::ostream* out) {
    *out << wrong.name;
}

class Level178WrongOrder : public ::testing::TestWithParam<WrongOrderCase> {};

TEST_P(Level178WrongOrder, SendsEveryBarHomeEmptiesTheBoxesBreaksTheFramesAndLocksDropsForAWhile) {
    const WrongOrderCase& wrong = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    std::vector<glm::vec3> starts;
    for (const Level178::Line& line : LevelOf().lines) {
        starts.push_back(line.startPos);
    }
    for (const char* box : wrong.closed) {
        CloseBox(harness, box);
        ASSERT_TRUE(Filled(box));
    }
    for (const char* piece : wrong.placed) {
        Drop(harness, piece, LID);
        ASSERT_TRUE(LineOf(piece).isCompleted);
    }
    HapticsOn haptics;
    CapturingLogSink log;
    Engine::Audio::Silent().ClearRecord();
    Engine::Time::SetTimeScale(wrong.timeScale);

    Drop(harness, wrong.wrongPiece, LID);
    EXPECT_TRUE(LevelOf().isResetting);
    EXPECT_EQ(Plays(LevelOf().resetSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_TRUE(log.Contains(std::string("Sıra Hatası! ") + wrong.wrongPiece + " sırası gelmedi."));
    EXPECT_TRUE(log.Contains("FAIL! Resetleniyor..."));
    for (const Level178::Line& line : LevelOf().lines) {
        EXPECT_FALSE(line.isCompleted);
        EXPECT_TRUE(line.dragger->isActive);
    }

    harness.RunFor(0.3);
    for (const char* box : BOX_OF_GROUP) {
        const bool breaks = std::find_if(wrong.broken.begin(), wrong.broken.end(), [&](const char* b) {
                                return std::string(b) == box;
                            }) != wrong.broken.end();
        EXPECT_EQ(BodyAlpha(box) < 1.0f, breaks) << box;
    }
    // A second wrong drop during the reset is no move at all: once the bars are home, a quick one.
    harness.RunFor(0.45);
    harness.DragThrough({At(wrong.wrongPiece), TargetOf(wrong.wrongPiece, LID)}, 0.4f);
    harness.Frames(1);
    EXPECT_TRUE(LevelOf().isResetting);
    EXPECT_FALSE(LineOf(wrong.wrongPiece).isCompleted);
    EXPECT_EQ(Plays(LevelOf().resetSFX), 1u);

    // Real time: past the lock, however slowly the game's clock runs.
    harness.RunFor(Level178::RESET_LOCK_SECONDS);
    EXPECT_FALSE(LevelOf().isResetting);
    Engine::Time::SetTimeScale(1.0f);
    harness.RunFor(2.5);
    for (size_t i = 0; i < starts.size(); ++i) {
        if (LevelOf().lines[i].dragger->GetSceneObject().Name() == wrong.wrongPiece) {
            continue;  // moved again during the reset
        }
        EXPECT_LT(glm::distance(LevelOf().lines[i].dragger->GetTransform().Position(), starts[i]), 1e-3f)
            << "piece " << i;
    }
    for (const char* box : BOX_OF_GROUP) {
        EXPECT_FALSE(FrameOf(box).FillSprite->GetSceneObject().ActiveSelf()) << box << " is empty again";
        EXPECT_FLOAT_EQ(BodyAlpha(box), 1.0f) << box;
        EXPECT_EQ(FrameOf(box).Body.front()->GetTransform().LocalScale(), glm::vec3(1.0f)) << box;
    }
    for (const Level178::OrderGroup& group : LevelOf().orderGroups) {
        EXPECT_FALSE(group.isVisualActive);
    }

    // Progress is lost, and the boxes close again from the smallest.
    for (const char* box : BOX_OF_GROUP) {
        CloseBox(harness, box);
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Level178WrongOrder,
    ::testing::Values(
        WrongOrderCase{"MiddleBeforeSmall", {}, {}, "MiddlePiece1", {"Middle", "Small"}, 1.0f},
        WrongOrderCase{
            "BigWhileSmallIsHalfPlaced", {}, {"SmallPiece2"}, "BigPiece1", {"Big", "Middle"}, 1.0f},
        WrongOrderCase{
            "BigAfterTheClosedSmallBoxOnSlowTime", {"Small"}, {}, "BigPiece2", {"Big", "Middle"}, 0.25f}),
    [](const ::testing::TestParamInfo<WrongOrderCase>& info) { return info.param.name; });

}  // namespace
