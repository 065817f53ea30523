/*
 * Plays the level through simulated drags and checks slot bookkeeping, tile positions, sounds and
 * the win. The helpers look the level up afresh on each call and read tiles through their slots,
 * so they follow the tiles as these trade places. One test solves the picture from start to end in
 * each language, the other makes drops that must not swap.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level147/Level147.h"
#include "game/levels/101-200/Level147/Level147_Item.h"
#include "game/levels/101-200/Level147/Level147_Slot.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level147;
using Plumwick::Levels::Level147_Item;
using Plumwick::Levels::Level147_PatternType;
using Plumwick::Levels::Level147_Slot;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 147;
constexpr const char* WHOOSH_SFX = "147_Move_Whoosh_Short";

Level147& LevelOf() {
    return Plumwick::Testing::TheComponent<Level147>();
}

Level147_Slot& Slot(size_t index) {
    return *LevelOf().slots[index].Get();
}

// The slot that holds the tile of `part`.
size_t SlotOf(int part) {
    // Searches the slots' own records, not positions, so the answer is right even while tiles
    // glide.
    for (size_t i = 0; i < LevelOf().slots.size(); ++i) {
        if (static_cast<int>(Slot(i).CurrentItem()->PatternType()) == part) {
            return i;
        }
    }
    throw std::logic_error("no tile of part " + std::to_string(part));
}

// The drag starts where the tile is now and ends on the centre of the target slot, well inside its
// trigger.
void DragTile(LevelHarness& harness, size_t from, size_t to) {
    harness.DragThrough(
        {Slot(from).CurrentItem()->GetTransform().Position(), Slot(to).GetTransform().Position()});
}

// Checks the link in both directions, slot to tile and tile to slot, and that the tile lies within
// 0.001 of the slot's centre.
bool InPlace(size_t slot) {
    const Level147_Item* item = Slot(slot).CurrentItem();
    return item != nullptr && item->CurrentSlot() == &Slot(slot) &&
           glm::length(item->GetTransform().Position() - Slot(slot).GetTransform().Position()) < 1e-3f;
}

class Level147Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level147Solve, SwappingEachPartIntoItsSlotCompletesThePictureAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_FALSE(Slot(i).IsCorrect()) << "slot " << i << " starts wrong";
    }
    int swaps = 0;
    // Parts are settled in order, and a swap never disturbs a slot settled earlier. With the
    // scene's shuffle, part 0 goes from slot 4 to slot 0, which also sends part 4 home. Parts 1,
    // 2, 3, 5 and 6 need a swap each, and 4, 7 and 8 are then already in place, so six swaps solve
    // it.
    for (int part = 0; part < 9; ++part) {
        const size_t from = SlotOf(part);
        const size_t to = static_cast<size_t>(part);
        if (from == to) {
            continue;
        }
        // Both tiles are noted before the drag, because afterwards the two slots answer with each
        // other's tile.
        Level147_Item* moving = Slot(from).CurrentItem();
        Level147_Item* displaced = Slot(to).CurrentItem();
        DragTile(harness, from, to);
        ++swaps;
        // The bookkeeping is at once; the tiles glide and cannot be dragged meanwhile.
        EXPECT_EQ(Slot(to).CurrentItem(), moving);
        EXPECT_EQ(Slot(from).CurrentItem(), displaced);
        EXPECT_FALSE(moving->Dragger()->isActive);
        // Checked on the first swap only, since later ones find the earlier whooshes in the count.
        if (swaps == 1) {
            EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), 0u)
                << "the whoosh comes on arrival";
        }
        // Runs 0.1 s past the glide, so its completion callback has surely run.
        harness.RunFor(Level147_Slot::SWAP_SECONDS + 0.1);
        EXPECT_TRUE(InPlace(to));
        EXPECT_TRUE(InPlace(from));
        // The last swap locks the tiles, so only the earlier ones give the dragger back.
        if (!LevelOf().IsFinished()) {
            EXPECT_TRUE(moving->Dragger()->isActive);
        }
    }
    // Two tiles move in a swap, but only the displaced one carries the sound, hence one whoosh per
    // swap.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), static_cast<size_t>(swaps));
    EXPECT_TRUE(LevelOf().IsFinished());
    for (const auto& item : LevelOf().items) {
        EXPECT_FALSE(item->Dragger()->isActive) << "the finished picture stays";
    }
    // The outline needs 0.4 s to grow to full scale.
    harness.RunFor(0.5);
    EXPECT_NEAR(LevelOf()._outlineAnimation->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level147Solve, ::testing::Values("en", "ar"));

TEST(Level147Test, ATileDroppedOnItsOwnSlotOrOffThePictureSlidesBackWithoutASwap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Held by pointer, so the later check proves that the very same tile is still there.
    Level147_Item* tile = Slot(0).CurrentItem();
    const glm::vec3 home = Slot(0).GetTransform().Position();
    // Nudged within its own slot.
    harness.DragThrough({home, home + glm::vec3(0.2f, -0.2f, 0.0f)});
    harness.RunFor(0.7);
    EXPECT_EQ(Slot(0).CurrentItem(), tile);
    EXPECT_LT(glm::length(tile->GetTransform().Position() - home), 1e-3f);

    // Let go below the picture, over no slot.
    Level147_Item* low = Slot(6).CurrentItem();
    const glm::vec3 lowHome = Slot(6).GetTransform().Position();
    // 1.8 down is beyond the 1.015 at which the tile stops touching slot 6, and no slot lies below
    // the bottom row.
    harness.DragThrough({lowHome, lowHome + glm::vec3(0.0f, -1.8f, 0.0f)});
    // Read before the slide back, because over slot 6 again the tile gets that slot as its target.
    EXPECT_EQ(low->TargetSlot(), nullptr);
    harness.RunFor(0.7);
    EXPECT_EQ(Slot(6).CurrentItem(), low);
    EXPECT_LT(glm::length(low->GetTransform().Position() - lowHome), 1e-3f);
    // The slide back never goes through SwapItems, so it brings neither a whoosh nor a win check.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), 0u);
    EXPECT_FALSE(LevelOf().IsFinished());
}

}  // namespace
