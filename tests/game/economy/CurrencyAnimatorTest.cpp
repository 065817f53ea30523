/*
 * Runs three flights of four coins one after another and checks that the same four objects serve
 * them all. Each round looks at the children of the parent twice, in mid-flight when they are
 * active and after landing when they are switched off at the target.
 */
#include "game/economy/CurrencyAnimator.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Plumwick::CurrencyAnimator;
using Plumwick::Testing::WidgetTestScene;

TEST(CurrencyAnimator, FliesPooledCoinsToTheTargetAndReusesThemOnTheNextFlight) {
    WidgetTestScene scene;
    Engine::RectTransform& coin = scene.Box("Coin", {40.0f, 40.0f});
    coin.GetSceneObject().SetActive(false);
    Engine::RectTransform& parent = scene.Box("Flights", {10.0f, 10.0f}, {0.0f, 0.0f}, nullptr, false);
    const glm::vec2 target{300.0f, 900.0f};
    int started = 0;
    int completed = 0;
    for (int flight = 0; flight < 3; ++flight) {
        CurrencyAnimator::Animate(
            coin, {100.0f, 100.0f}, target, glm::vec2(0.5f, 0.5f), &parent.GetTransform(), 0.5f, 4,
            Engine::Ease::Linear, [&] { ++started; }, [&] { ++completed; });
        scene.engine.Frames(2);
        // Without reuse the second flight would raise this count to 8 and the third to 12.
        ASSERT_EQ(parent.GetTransform().ChildCount(), 4) << "flight " << flight;
        int flying = 0;
        for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
            flying += parent.GetTransform().GetChild(i).GetSceneObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(flying, 4);
        // Slightly longer than the 0.5 second flight, so every coin has landed.
        scene.engine.RunFor(0.6);
        for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
            const Engine::Transform& flown = parent.GetTransform().GetChild(i);
            EXPECT_FALSE(flown.GetSceneObject().ActiveSelf()) << "returned to the pool as its path ended";
            EXPECT_LT(glm::distance(glm::vec2(flown.Position()), target), 0.5f);
        }
    }
    EXPECT_EQ(started, 3);
    EXPECT_EQ(completed, 3);
    // The pool outlives a single flight, so it is emptied before the scene that holds its coins
    // goes away.
    CurrencyAnimator::ResetForTests();
}

}  // namespace
