/*
 * Sets each status on one hint row and checks which views UpdateView switches on and whether the
 * button accepts presses. The same row goes through all statuses in a fixed order, because two of
 * them leave some marks untouched and the expected values depend on what came before.
 */
#include "game/levels/framework/HintCell.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A row with its views as bare objects, to read what each status shows.
class HintCellTest : public ::testing::Test {
protected:
    HintCellTest() {
        Engine::SceneObject& root = Engine::SceneObject::Create("Cell");
        // Has to be set before the first call of Child, which hangs each new object under the
        // cell's transform.
        cell = &root.AddComponent<HintCell>();
        cell->unlockHintButton = &root.AddComponent<Engine::Button>();
        cell->lockView = &Child("LockView");
        cell->purchasableView = &Child("PurchasableView");
        cell->unlockView = &Child("UnlockView");
        cell->freeMarked = &Child("FreeMarked");
        cell->coinIcon = &Child("CoinIcon");
        cell->requiredGemText = &Child("Price").AddComponent<Engine::UIText>();
    }

    Engine::SceneObject& Child(const std::string& name) {
        return Engine::RectTransform::Create(name, &cell->GetTransform()).GetSceneObject();
    }

    Plumwick::Testing::HeadlessEngine engine;
    HintCell* cell = nullptr;
};

TEST_F(HintCellTest, EachStatusShowsItsViewAndOnlyAnOpenableRowTakesPresses) {
    struct Case {
        HintStatus status;
        // Expected active state of each view after the update; the last value is whether the
        // button is interactable.
        bool lock, purchasable, unlock, free, coin, pressable;
    };
    // In this order the free and coin marks show that Locked and Unlocked leave them as they were.
    const Case cases[] = {
        {HintStatus::Purchasable, false, true, false, false, true, true},
        {HintStatus::Free, false, true, false, true, false, true},
        {HintStatus::Locked, true, false, false, true, false, false},
        {HintStatus::Unlocked, false, false, true, true, false, false},
    };
    // Traced for the marks: Purchasable shows the coin, Free swaps it for the free mark, and
    // Locked and Unlocked then still show free on and coin off. Moving a row changes what the
    // later ones must expect.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        cell->hintStatus = c.status;
        cell->UpdateView();
        EXPECT_EQ(cell->lockView->ActiveSelf(), c.lock);
        EXPECT_EQ(cell->purchasableView->ActiveSelf(), c.purchasable);
        EXPECT_EQ(cell->unlockView->ActiveSelf(), c.unlock);
        EXPECT_EQ(cell->freeMarked->ActiveSelf(), c.free);
        EXPECT_EQ(cell->coinIcon->ActiveSelf(), c.coin);
        EXPECT_EQ(cell->unlockHintButton->Interactable(), c.pressable);
    }
}

TEST_F(HintCellTest, AStatusOutsideTheEnumerationIsOutOfRange) {
    // The cast compiles for a value without an enumerator, so UpdateView has to reject it at run
    // time instead of leaving the views as they were.
    cell->hintStatus = static_cast<HintStatus>(4);
    EXPECT_THROW(cell->UpdateView(), std::out_of_range);
}

}  // namespace
