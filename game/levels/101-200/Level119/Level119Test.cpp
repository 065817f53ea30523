/*
 * Plays level 119 through real drags and checks drops, beam angles, the win rules and the end of
 * the level. Loader lays named pieces into slots on the plates and lets the beam come to rest
 * between them. Two tests follow a whole game, one won by a drop and one by a lift. Two tables of
 * cases then cover the tilt for given loads and which loads win. Expected angles rest on the
 * level's default tilt of 12 degrees over a range of 8, unless a case sets another range.
 */
#include "game/levels/101-200/Level119/Level119.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level119;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Side = Level119::Side;

constexpr int LEVEL_ID = 119;
constexpr const char* WHOOSH_SFX = "119_Whoosh";
constexpr const char* HIT_SFX = "119_Hit";
// Where pieces are let go over each plate, from the middle outward; the long line takes the outer
// slot, clear of the inner lip.
constexpr float SLOT_X[] = {0.9f, 1.5f, 2.15f};
constexpr float DROP_Y = 1.6f;
// Long enough for a piece to land and the beam to turn and settle.
constexpr double SETTLE_SECONDS = 0.9;

Level119& LevelOf() {
    return Plumwick::Testing::TheComponent<Level119>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Returns a reference into the level's own list, so later reads see the piece's current side. An
// unknown name throws, so a typo ends the test instead of yielding a wrong piece.
const Level119::Piece& PieceNamed(const std::string& name) {
    for (const Level119::Piece& piece : LevelOf().pieces) {
        if (piece.tr->GetSceneObject().Name() == name) {
            return piece;
        }
    }
    throw std::logic_error("no piece " + name);
}

// The beam's turn about z, in -180..180 degrees, positive counter-clockwise.
float BeamAngle() {
    float z = LevelOf().beam->EulerAngles().z;
    // An angle reported as 358.5, for example, becomes -1.5, which can be compared with what
    // DiffToAngle gives.
    while (z > 180.0f) {
        z -= 360.0f;
    }
    return z;
}

// Starts at the piece's present position, so it also works for a piece that already lies on a
// plate. The extra frames let the level handle the release.
void DragTo(LevelHarness& harness, const std::string& name, const glm::vec3& world) {
    harness.DragThrough({PositionOf(harness, name), world});
    harness.Frames(2);
}

// Puts pieces on the plates one after the other, each in a free slot; a fourth piece on a side is let
// go higher, onto the others.
struct Loader {
    LevelHarness& harness;
    // Index 0 is the left plate and 1 the right. Slots are never freed, so a piece lifted off
    // later still counts as occupying its slot.
    std::vector<bool> taken[2] = {std::vector<bool>(3, false), std::vector<bool>(3, false)};

    // Takes the first free slot from the middle outward, or the outer one for the line. With three
    // pieces already on a side the search stops at the last slot, finds it taken and drops the
    // piece higher. This only steers the drag: the level itself decides the side from where the
    // piece lands.
    void Put(const std::string& name, Side side) {
        const int s = side == Side::Left ? 0 : 1;
        int slot = 0;
        if (name.rfind("Line", 0) == 0) {
            slot = 2;
        } else {
            while (slot < 2 && taken[s][static_cast<size_t>(slot)]) {
                ++slot;
            }
        }
        // Read before the slot is marked, or every piece would count as lying on top.
        const bool onTop = taken[s][static_cast<size_t>(slot)];
        taken[s][static_cast<size_t>(slot)] = true;
        const float x = SLOT_X[slot] * (side == Side::Left ? -1.0f : 1.0f);
        DragTo(harness, name, {x, DROP_Y + (onTop ? 0.6f : 0.0f), 0.0f});
    }
    // Alternates left and right, left first, so the beam never carries one whole side alone while
    // the other waits. When the lists differ in length, the longer one simply goes on. The pause
    // after each piece lets the next one land on a beam at rest.
    void Load(const std::vector<std::string>& left, const std::vector<std::string>& right) {
        for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
            if (i < left.size()) {
                Put(left[i], Side::Left);
                harness.RunFor(SETTLE_SECONDS);
            }
            if (i < right.size()) {
                Put(right[i], Side::Right);
                harness.RunFor(SETTLE_SECONDS);
            }
        }
    }
};

class Level119Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level119Solve, SixLeftAndSixRightWithEveryPairSplitWinAndTheSpareCircleStaysOff) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const Level119& level = LevelOf();
    const Level119::Piece& square = PieceNamed("Square3");
    EXPECT_EQ(square.rb->BodyType(), Engine::RigidbodyType2D::Kinematic);
    EXPECT_TRUE(square.col->IsTrigger());

    // Let go below the scale it glides back, silently.
    Engine::Audio::Silent().ClearRecord();
    // This height is below the drop areas' lower edge at 0.2, so the piece belongs to neither
    // side.
    DragTo(harness, "Square3", {0.3f, -1.3f, 0.0f});
    EXPECT_EQ(square.side, Side::None);
    // Longer than the glide home, which takes 0.22 s.
    harness.RunFor(0.3);
    EXPECT_LT(glm::distance(PositionOf(harness, "Square3"), square.startPos), 0.01f);
    // The pick-up plays the whoosh; the glide back adds no sound.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), 1u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(HIT_SFX).empty());

    HapticsOn haptics;
    Loader loader{harness};
    loader.Put("Circle2", Side::Left);
    const Level119::Piece& circle = PieceNamed("Circle2");
    EXPECT_EQ(circle.side, Side::Left);
    EXPECT_EQ(circle.rb->BodyType(), Engine::RigidbodyType2D::Dynamic) << "the plate carries it from here";
    EXPECT_FALSE(circle.col->IsTrigger());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(HIT_SFX).size(), 1u);
    harness.RunFor(SETTLE_SECONDS);
    // Two against nothing is a difference of -2, and 2 / 8 of 12 degrees is 3, counter-clockwise.
    EXPECT_NEAR(BeamAngle(), 3.0f, 0.05f) << "two heavier on the left";
    EXPECT_GT(PositionOf(harness, "Circle2").y, 0.0f) << "it rests on the plate";

    // Leaves six on the left against three on the right, which tilts the beam by 3 / 8 of 12, or
    // 4.5 degrees. No square is on the scale yet either.
    loader.Load({"Triangle1", "Line3"}, {"Circle1", "Triangle2"});
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_NEAR(BeamAngle(), 4.5f, 0.05f);
    loader.Put("Square3", Side::Right);
    // The win is decided inside the drop itself, so no further time has to run before this check.
    EXPECT_TRUE(level.IsOver()) << "the last drop balances the scale";
    for (const Level119::Piece& piece : level.pieces) {
        EXPECT_FALSE(piece.dragger->isActive);
        EXPECT_FALSE(piece.dragger->Enabled());
        EXPECT_FALSE(piece.ringFx->GetSceneObject().ActiveSelf());
    }
    EXPECT_FALSE(level.leftArea->isActive);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level119Solve, ::testing::Values("en", "ar"));

TEST(Level119Test, APieceLetGoOverBothAreasLiesLeftAndLiftingTheSpareOffTheScaleWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Loader loader{harness};
    // Six against four, with the square still missing, so nothing is won yet.
    loader.Load({"Circle2", "Triangle1", "Line3"}, {"Circle1", "Triangle2", "Circle1b"});
    // Over the post both areas hold the point: the left one takes it, and the beam catches it.
    DragTo(harness, "Square3", {0.0f, DROP_Y, 0.0f});
    EXPECT_EQ(PieceNamed("Square3").side, Side::Left);
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_GT(PositionOf(harness, "Square3").y, 0.0f);
    // The square moves from one side to the other in a single drag: lifting it takes its weight
    // off the left before the drop adds it on the right.
    loader.Put("Square3", Side::Right);
    EXPECT_EQ(PieceNamed("Square3").side, Side::Right);
    harness.RunFor(SETTLE_SECONDS);
    // All seven pieces lie on the scale now. The difference of 1 turns the beam by 1 / 8 of 12
    // degrees, clockwise.
    EXPECT_NEAR(BeamAngle(), -1.5f, 0.05f) << "seven against six";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The press alone lifts the spare circle off: six against six, won, and it goes home.
    const Level119::Piece& spare = PieceNamed("Circle1b");
    // Taken before the press, because the piece starts to glide home as soon as it is lifted.
    const glm::vec2 grip = harness.ScreenPointOf(harness.Get("Circle1b"));
    harness.Press(grip);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(spare.side, Side::None);
    EXPECT_FALSE(spare.dragger->IsDragging());
    harness.RunFor(0.3);
    EXPECT_LT(glm::distance(PositionOf(harness, "Circle1b"), spare.startPos), 0.01f);
    // The finger is still down after the win; moving it must no longer pull the piece along.
    harness.MoveTo(grip + glm::vec2(0.0f, -80.0f));
    harness.Release(grip + glm::vec2(0.0f, -80.0f));
    EXPECT_LT(glm::distance(PositionOf(harness, "Circle1b"), spare.startPos), 0.01f) << "the drag is over";
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

// One load and the beam it should lead to. The angle is in degrees, and settles tells whether a
// wobble is expected after the turn. At least one list must hold a piece, since the test takes the
// last one off to watch it.
struct TiltCase {
    const char* what;
    std::vector<std::string> left;
    std::vector<std::string> right;
    int maxDiffForMaxAngle;
    float angle;
    bool settles;
};

// GoogleTest finds this overload by the argument's type and prints the case's words instead of its
// raw bytes.
void PrintTo(const TiltCase& c, std::ostream* os) {
    *os << c.what;
}

class Level119Tilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(Level119Tilt, TheBeamTiltsTowardTheHeavierSideByTheDifference) {
    const TiltCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level119& level = LevelOf();
    // The level reads the range anew for each turn, so setting it before the first drop is enough.
    level.maxDiffForMaxAngle = c.maxDiffForMaxAngle;
    Loader loader{harness};
    std::vector<std::string> left = c.left;
    std::vector<std::string> right = c.right;
    // The last piece alone is watched: the turn it starts and the wobble after it.
    const bool lastLeft = right.empty();
    // The last piece comes from the right list unless that is empty. For equal weights it is the
    // triangle of 1, which takes the difference from -1 to 0.
    const std::string last = lastLeft ? left.back() : right.back();
    (lastLeft ? left : right).pop_back();
    loader.Load(left, right);
    loader.Put(last, lastLeft ? Side::Left : Side::Right);
    const int diff = level.WeightOf(Side::Right) - level.WeightOf(Side::Left);
    // Waits just past the end of the turn, so that what is sampled next is the wobble and not the
    // turn itself.
    harness.RunFor(level.DiffToDuration(diff) + 0.02);
    float wobble = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        harness.Frames(1);
        // Keeps the largest distance from the expected angle over ten frames, because a single
        // frame could catch the wobble as it crosses the middle.
        wobble = std::max(wobble, std::abs(BeamAngle() - c.angle));
    }
    EXPECT_EQ(wobble > 0.05f, c.settles) << c.what << ": " << wobble;
    harness.RunFor(0.5);
    EXPECT_NEAR(BeamAngle(), c.angle, 0.02f) << c.what;
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// The wobble is expected for differences of 0 and 1, but not from 3 upward. Eight and ten give the
// same -12 degrees because the difference is clamped to the range, and a range of 0 gives no tilt
// at all. No case can win, as each one leaves out some shape.
INSTANTIATE_TEST_SUITE_P(
    Differences, Level119Tilt,
    ::testing::Values(
        TiltCase{"one heavier on the right", {}, {"Circle1"}, 8, -1.5f, true},
        TiltCase{"three heavier on the left", {"Line3"}, {}, 8, 4.5f, false},
        TiltCase{"equal weights", {"Circle2"}, {"Circle1", "Triangle1"}, 8, 0.0f, true},
        TiltCase{"eight heavier tilts all the way", {}, {"Square3", "Line3", "Circle2"}, 8, -12.0f, false},
        TiltCase{"ten heavier tilts no further",
                 {},
                 {"Square3", "Line3", "Circle2", "Triangle2"},
                 8,
                 -12.0f,
                 false},
        TiltCase{"four over a range of four", {"Square3", "Circle1"}, {}, 4, 12.0f, false},
        TiltCase{"no range keeps the beam level", {"Line3"}, {}, 0, 0.0f, false}));

// A full load in the order it is laid down, and whether it should end the level.
struct WinCase {
    const char* what;
    std::vector<std::string> left;
    std::vector<std::string> right;
    bool wins;
};

void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.what;
}

class Level119Rules : public ::testing::TestWithParam<WinCase> {};

TEST_P(Level119Rules, BalancedWithEveryShapeAndEveryPairSplitWins) {
    const WinCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Loader{harness}.Load(c.left, c.right);
    // The first check sees the decision right after the last piece; the next one confirms that the
    // level really finishes, or that five more seconds bring no late win.
    EXPECT_EQ(LevelOf().IsOver(), c.wins) << c.what;
    EXPECT_EQ(harness.RunUntilFinished(5.0).has_value(), c.wins) << c.what;
}

// The losing loads break one rule at a time where they can. Three against three lacks two shapes,
// and six against six with both circles on one side and both triangles on the other fails the
// split. Seven against five and seven against six have every shape and split pairs but no balance.
// None of the losing loads passes through a winning state while it is being laid down, which would
// end the level early.
INSTANTIATE_TEST_SUITE_P(Loads, Level119Rules,
                         ::testing::Values(WinCase{"every shape, each pair split",
                                                   {"Circle2", "Triangle1", "Line3"},
                                                   {"Circle1", "Triangle2", "Square3"},
                                                   true},
                                           WinCase{"the other split",
                                                   {"Circle1", "Triangle2", "Line3"},
                                                   {"Circle2", "Triangle1", "Square3"},
                                                   true},
                                           WinCase{"balanced with the line and the square missing",
                                                   {"Circle2", "Triangle1"},
                                                   {"Circle1", "Triangle2"},
                                                   false},
                                           WinCase{"balanced with each pair on one side",
                                                   {"Circle2", "Circle1", "Line3"},
                                                   {"Triangle1", "Triangle2", "Square3"},
                                                   false},
                                           WinCase{"every shape, pairs split, seven against five",
                                                   {"Circle2", "Triangle2", "Line3"},
                                                   {"Circle1", "Triangle1", "Square3"},
                                                   false},
                                           WinCase{"the spare circle on the scale too",
                                                   {"Circle1b", "Circle2", "Triangle1", "Line3"},
                                                   {"Circle1", "Triangle2", "Square3"},
                                                   false}));

}  // namespace
