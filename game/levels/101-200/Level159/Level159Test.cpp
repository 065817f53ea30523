/*
 * Drives Level159 through simulated drags and frames, and checks what a drop does to the slots,
 * the outlines and the end of the level. All tests but the last open the level in a LevelHarness;
 * the drop tests then move objects with DragTo and read the slot holders from the component's own
 * fields through HolderOf and PartIndex. Both helpers speak in indices into the level's part list,
 * so their results can be compared directly. The last test opens no level and calls the static
 * drop rule with slots made by hand.
 */
#include "game/levels/101-200/Level159/Level159.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level159;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using PartType = Level159::CarPartType;

constexpr int LEVEL_ID = 159;
constexpr const char* IGNITION_SFX = "159_Car_Ignition_Accelerate";
// The slots in the world while the car body stands where it starts.
constexpr glm::vec3 BACK_WHEEL_SLOT{-0.95f, -1.45f, 0.0f};
// The wheel slots are 1.9 apart, more than twice the half-unit reach of a drop, so no point lies
// within reach of both.
constexpr glm::vec3 FRONT_WHEEL_SLOT{0.95f, -1.45f, 0.0f};
constexpr glm::vec3 CABIN_SLOT{-0.1f, -0.3f, 0.0f};
// BACK, FRONT and CABIN index the level's _bodies, so their values must follow the order of that
// list.
constexpr int BACK = 0;
constexpr int FRONT = 1;
constexpr int CABIN = 2;
// Marks both a slot that holds nothing and a part that no slot takes. It is no valid index, so it
// can't be mistaken for a real part.
constexpr int EMPTY = -1;

Level159& LevelOf() {
    return Plumwick::Testing::TheComponent<Level159>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Looks a part up by the name of its scene object, so the tests don't depend on the order in which
// the level lists its parts.
int PartIndex(const std::string& name) {
    const std::vector<Level159::CarPart>& parts = LevelOf()._parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].Transform && parts[i].Transform->GetSceneObject().Name() == name) {
            return static_cast<int>(i);
        }
    }
    // ADD_FAILURE marks the test as failed but lets it run on. Without it a misspelt name would
    // just give EMPTY, and a comparison with an empty slot would pass.
    ADD_FAILURE() << "no part " << name;
    return EMPTY;
}

int HolderOf(int slot) {
    return LevelOf()._bodies[static_cast<size_t>(slot)].SetCarPart;
}

// Drags an object from where it stands to `to` (its middle there), a little at a time.
void DragTo(LevelHarness& harness, const std::string& name, glm::vec3 to, float step = 0.1f) {
    // The drag starts from the object's present position, so a second drag of the same object
    // needs no bookkeeping. The two frames after it give the level time to handle the drop before
    // a test reads its state.
    harness.DragThrough({PositionOf(harness, name), to}, step);
    harness.Frames(2);
}

class Level159Solve : public ::testing::TestWithParam<const char*> {};

// Wheel1 and the cabin are let go about 0.36 and 0.22 units off their slots, so the solve also
// shows that near drops count and are then pulled onto their points.
TEST_P(Level159Solve, TheWheelsAndCabinOnTheirSlotsStartTheCarWhichDrivesOffAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // A quicker drive, so it ends while the level is still open.
    LevelOf()._moveOutSpeed = 0.5f;
    // Clears what was played while the level opened and starts counting haptics, so the totals
    // below belong to the solve alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    const float carX = PositionOf(harness, "CarBody").x;
    DragTo(harness, "Wheel1", BACK_WHEEL_SLOT + glm::vec3(0.3f, 0.2f, 0.0f));
    DragTo(harness, "Wheel2", FRONT_WHEEL_SLOT);
    EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "the cabin is still missing";
    DragTo(harness, "Cabin", CABIN_SLOT + glm::vec3(-0.2f, 0.1f, 0.0f));
    // Completion is expected at the last drop, before the settling time has passed.
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_EQ(HolderOf(BACK), PartIndex("Wheel1"));
    EXPECT_EQ(HolderOf(FRONT), PartIndex("Wheel2"));
    EXPECT_EQ(HolderOf(CABIN), PartIndex("Cabin"));

    // The parts click onto their points, join the car, and the odd parts burst and fade.
    harness.RunFor(Level159::SETTLE_SECONDS + 0.1);
    // Exactly one play and one success pulse: a completion handled twice would show up here as
    // two.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(IGNITION_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    for (const char* part : {"Wheel1", "Wheel2", "Cabin"}) {
        // Being children of the body is what makes the parts ride along when only the car is
        // moved.
        EXPECT_EQ(harness.Get(part).GetTransform().Parent(), &harness.Get("CarBody").GetTransform()) << part;
    }
    const glm::vec3 wheel = PositionOf(harness, "Wheel1");
    EXPECT_NEAR(wheel.x, BACK_WHEEL_SLOT.x, 0.02f) << "on its point";
    EXPECT_NEAR(wheel.y, BACK_WHEEL_SLOT.y, 0.02f);
    // Turning a wheel leaves its own position unchanged, so the test watches the height of the hub
    // object instead, over eight frames.
    const float spinFrom = harness.Get("Wheel1Hub").GetTransform().Position().y;
    harness.Frames(8);
    EXPECT_GT(std::fabs(harness.Get("Wheel1Hub").GetTransform().Position().y - spinFrom), 0.02f)
        << "the wheels spin";
    for (const char* odd : {"Star", "Heart"}) {
        EXPECT_LT(harness.Get(odd).GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.05f) << odd;
    }

    // Back on its start, a pause, seven motor pulses, then off to the right.
    harness.RunFor(Level159::RETURN_SECONDS + Level159::PAUSE_BEFORE_DRIVE + Level159::MOTOR_HAPTIC_SECONDS +
                   0.2);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 7u);
    // The distance counts from carX, taken before the first drag, so this holds only if the car
    // was back on its start when it drove off.
    EXPECT_NEAR(PositionOf(harness, "CarBody").x, carX + Level159::DRIVE_DISTANCE, 0.01f);
    EXPECT_NEAR(PositionOf(harness, "Wheel1").x, BACK_WHEEL_SLOT.x + Level159::DRIVE_DISTANCE, 0.02f)
        << "the parts ride along";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level159Solve, ::testing::Values("en", "ar"));

struct DropCase {
    const char* what;
    const char* part;
    glm::vec3 at;
    int slot;  // the slot that takes the part, or EMPTY when none does
};

class Level159Drop : public ::testing::TestWithParam<DropCase> {};

// Each case opens a fresh level with empty slots. All three slots are checked, not just the
// expected one, so a part that lands in a wrong slot fails too; with EMPTY as the expected slot,
// every slot must stay empty.
TEST_P(Level159Drop, APartTakesTheNearestFreeSlotOfItsTypeWithinHalfAUnit) {
    const DropCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DragTo(harness, c.part, c.at);
    for (int slot : {BACK, FRONT, CABIN}) {
        EXPECT_EQ(HolderOf(slot), slot == c.slot ? PartIndex(c.part) : EMPTY) << c.what << ", slot " << slot;
    }
    EXPECT_FALSE(LevelOf().IsLevelCompleted());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, Level159Drop,
    ::testing::Values(
        DropCase{"a wheel on its slot", "Wheel1", BACK_WHEEL_SLOT, BACK},
        DropCase{"a wheel 0.45 off", "Wheel1", BACK_WHEEL_SLOT + glm::vec3(0.0f, -0.45f, 0.0f), BACK},
        DropCase{"a wheel 0.6 off", "Wheel1", BACK_WHEEL_SLOT + glm::vec3(0.0f, -0.6f, 0.0f), EMPTY},
        DropCase{"a wheel nearer the front slot", "Wheel1", FRONT_WHEEL_SLOT + glm::vec3(-0.3f, 0.0f, 0.0f),
                 FRONT},
        DropCase{"a cabin on a wheel slot", "Cabin", FRONT_WHEEL_SLOT, EMPTY},
        DropCase{"a useless part on a wheel slot", "Star", BACK_WHEEL_SLOT, EMPTY},
        DropCase{"a useless part on the cabin slot", "Heart", CABIN_SLOT, EMPTY}));

TEST(Level159Test, APartInASlotStaysWhenDroppedNearItAndLeavesWhenCarriedAway) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const int wheel = PartIndex("Wheel1");
    DragTo(harness, "Wheel1", BACK_WHEEL_SLOT);
    ASSERT_EQ(HolderOf(BACK), wheel);
    // About 0.22 units off, within reach: a part's own slot must not count as taken when that same
    // part is dropped again.
    DragTo(harness, "Wheel1", BACK_WHEEL_SLOT + glm::vec3(0.2f, 0.1f, 0.0f));
    EXPECT_EQ(HolderOf(BACK), wheel) << "dropped again near its own slot";
    // This point is about 2.5 units from the back slot and farther still from the front one, so no
    // wheel slot can take the part.
    DragTo(harness, "Wheel1", {-1.8f, 0.9f, 0.0f});
    EXPECT_EQ(HolderOf(BACK), EMPTY) << "carried away";
    EXPECT_EQ(HolderOf(FRONT), EMPTY);
}

// The slots ride on the body: a drop of the body empties the slots it left and fills those it
// brought to a loose part of their type.
TEST(Level159Test, DraggingTheBodyEmptiesTheSlotsItLeavesAndFillsTheSlotsItBringsToParts) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 move{0.0f, -1.6f, 0.0f};
    DragTo(harness, "Wheel1", BACK_WHEEL_SLOT);
    ASSERT_EQ(HolderOf(BACK), PartIndex("Wheel1"));
    // Wheel2 lands 1.3 units below the front slot, out of reach. Once the body has moved down by
    // 1.6, the slot is only 0.3 away from it.
    DragTo(harness, "Wheel2", FRONT_WHEEL_SLOT + move + glm::vec3(0.0f, 0.3f, 0.0f));
    ASSERT_EQ(HolderOf(FRONT), EMPTY) << "too far from the slot where the body stands now";

    // Wheel1 stays where it was, so the moved back slot is now 1.6 units from it.
    DragTo(harness, "CarBody", PositionOf(harness, "CarBody") + move);
    EXPECT_EQ(HolderOf(BACK), EMPTY) << "the body left Wheel1 behind";
    EXPECT_EQ(HolderOf(FRONT), PartIndex("Wheel2")) << "the body came to Wheel2";
    EXPECT_EQ(HolderOf(CABIN), EMPTY);
    EXPECT_FALSE(LevelOf().IsLevelCompleted());
}

struct KnockCase {
    const char* what;
    float lastLegStep;  // world units a frame over the last leg, into the cabin
    bool flashes;
};

class Level159Knock : public ::testing::TestWithParam<KnockCase> {};

// A wheel driven into the cabin: a hard knock flashes both outlines, a gentle one neither.
TEST_P(Level159Knock, OnlyAKnockOfThreeUnitsASecondOrMoreFlashesTheOutlines) {
    const KnockCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 from = PositionOf(harness, "Wheel1");
    // The first leg runs at a fixed 0.1 a step up to x 0; only the last 0.35 units, into the
    // cabin, go at the speed of the case.
    const glm::vec3 near{0.0f, from.y, 0.0f};
    const glm::vec3 into{0.35f, from.y, 0.0f};
    harness.Press(harness.ScreenPointOfWorld(from));
    for (float x = from.x; x < near.x; x += 0.1f) {
        harness.MoveTo(harness.ScreenPointOfWorld({x, from.y, 0.0f}));
    }
    // Rounding up keeps each step no longer than asked: 0.35 / 0.15 gives 3 steps of about 0.117,
    // and 0.35 / 0.01 gives 35. The last step lands exactly on `into`.
    const int steps = static_cast<int>(std::ceil((into.x - near.x) / c.lastLegStep));
    for (int i = 1; i <= steps; ++i) {
        harness.MoveTo(harness.ScreenPointOfWorld(near + (into - near) * (static_cast<float>(i) / steps)));
    }
    harness.Release(harness.ScreenPointOfWorld(into));
    harness.Frames(2);
    for (const char* outline : {"CabinOutline", "Wheel1Outline"}) {
        // The outlines are read two frames after the release, and an alpha above 0.2 counts as a
        // flash.
        const float alpha = harness.Get(outline).GetComponent<Engine::SpriteRenderer>()->GetColor().a;
        EXPECT_EQ(alpha > 0.2f, c.flashes) << c.what << ", " << outline << " at alpha " << alpha;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, Level159Knock,
                         ::testing::Values(KnockCase{"a hard knock", 0.15f, true},
                                           KnockCase{"a gentle push", 0.01f, false}));

// The rule gets everything it needs as arguments, so ties and exact distances can be set up
// without a scene.
TEST(Level159Rules, TheNearestFitThatIsFreeOrAlreadyHeldWinsAndTheEarlierSlotOnATie) {
    // Each entry is a slot's type, its position and the index of the part it holds. Slot 2 already
    // belongs to part 7.
    const std::vector<Level159::SlotView> slots = {{PartType::Wheel, {0.0f, 0.0f}, EMPTY},
                                                   {PartType::Wheel, {1.0f, 0.0f}, EMPTY},
                                                   {PartType::Wheel, {0.0f, 1.0f}, 7},
                                                   {PartType::Upper, {0.5f, 0.5f}, EMPTY}};
    const struct {
        int part;
        PartType type;
        glm::vec2 at;
        int slot;
    } cases[] = {
        {1, PartType::Wheel, {0.5f, 0.0f}, 0},      // a tie between the first two: the earlier
        {1, PartType::Wheel, {0.6f, 0.0f}, 1},      // nearer the second
        {1, PartType::Wheel, {0.0f, 0.9f}, EMPTY},  // the near slot holds another part
        {7, PartType::Wheel, {0.0f, 0.9f}, 2},      // ...but keeps its own
        {1, PartType::Upper, {0.5f, 0.4f}, 3},      // only slots of the part's type
        {1, PartType::Useless, {0.0f, 0.0f}, EMPTY},
        {1, PartType::Wheel, {0.0f, -0.5f}, 0},  // exactly the threshold away
    };
    for (const auto& c : cases) {
        // With a reach of 0.5, part 1 at (0, 0.9) gets nothing: slot 2 is 0.1 away but held, and
        // slot 0 is free but 0.9 away.
        EXPECT_EQ(Level159::SlotForDrop(c.part, c.type, c.at, slots, 0.5f), c.slot)
            << "part " << c.part << " at " << c.at.x << ", " << c.at.y;
    }
}

}  // namespace
