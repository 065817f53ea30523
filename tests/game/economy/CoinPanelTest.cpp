/*
 * Checks the header's coin counter and the coin burst by raising the economy's balance event
 * directly, with no wallet or economy component behind it. The fixture's counter starts at 100;
 * the tests then raise a balance, let engine time pass and read the number back from the label.
 * The event is static, so whatever is enabled and subscribed reacts to it.
 */
#include "game/economy/CoinPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time/Time.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/economy/CoinAnimation.h"
#include "game/economy/EconomyManager.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Plumwick::CoinPanel;
using Plumwick::Testing::WidgetTestScene;

// A header coin counter with its label, hearing the economy's balance changes.
class CoinPanelTest : public ::testing::Test {
protected:
    CoinPanelTest() {
        Engine::RectTransform& rect =
            scene.Box("CoinCounter", {330.0f, 120.0f}, {0.0f, 0.0f}, nullptr, false);
        // The object stays inactive until the label and the settings are in place, so the panel is
        // first enabled with its fields filled.
        rect.GetSceneObject().SetActive(false);
        label = &rect.GetSceneObject().AddComponent<Engine::UIText>();
        panel = &rect.GetSceneObject().AddComponent<CoinPanel>();
        panel->coinAmountText = label;
        panel->useSmoothCoinText = true;
        rect.GetSceneObject().SetActive(true);
        panel->SetCoinAmountInstant(100);
    }

    static void BalanceBecomes(int balance) {
        Plumwick::Economy::EconomyManager::OnCoinCountChanged().Invoke(balance);
    }
    // The label must hold plain digits, since std::stoi stops at the first other character.
    int Shown() const { return std::stoi(label->Text()); }
    void Seconds(double seconds) { scene.engine.RunFor(seconds); }

    WidgetTestScene scene;
    Engine::UIText* label = nullptr;
    CoinPanel* panel = nullptr;
};

TEST_F(CoinPanelTest, CountsInRealTimeAfterTheDelayAndEndsOnTheExactBalance) {
    // A paused game does not stop the count.
    Engine::Time::SetTimeScale(0.0f);
    BalanceBecomes(1000);
    Seconds(0.05);
    EXPECT_EQ(Shown(), 100) << "the count waits its delay";
    Seconds(0.5);
    // Halfway from 100 to 1000 is 550. The wide band leaves room for the start delay and the frame
    // steps.
    EXPECT_GT(Shown(), 350);
    EXPECT_LT(Shown(), 650);
    Seconds(0.6);
    EXPECT_EQ(Shown(), 1000);
    // The time scale is global and would otherwise stay at 0 for the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(CoinPanelTest, ASecondChangeMidCountRestartsFromTheShownNumber) {
    BalanceBecomes(1000);
    Seconds(0.1);
    // Stepping by frames stops the count near 550 without relying on the exact number a frame
    // shows.
    while (Shown() < 550) {
        scene.engine.Frame();
    }
    const int from = Shown();
    BalanceBecomes(1900);
    Seconds(0.07);
    EXPECT_EQ(Shown(), from) << "the new count starts where the old one stood";
    Seconds(0.1);
    EXPECT_GT(Shown(), from);
    // A count that began at the old target would already show 1000 or more, above this limit for a
    // start near 550.
    EXPECT_LT(Shown(), from + 400) << "counting from the shown number, not from the old target";
    Seconds(1.1);
    EXPECT_EQ(Shown(), 1900);
}

TEST_F(CoinPanelTest, JumpsWhenNotSmoothAndCountsDownOnASpend) {
    struct Case {
        bool smooth;
        float duration;
        int to;
        double after;
        int shown;
    };
    // A shown value of -1 marks the case that is still moving when it is checked: it must lie
    // strictly between 0 and 2900 first and reach 0 afterwards.
    const Case cases[] = {
        {false, 1.0f, 700, 0.0, 700},  // not smooth: at once
        {true, 0.0f, 800, 0.0, 800},   // no duration: at once
        {true, 1.0f, 0, 0.6, -1},      // a spend counts down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        panel->SetCoinAmountInstant(2900);
        panel->useSmoothCoinText = c.smooth;
        panel->smoothDuration = c.duration;
        BalanceBecomes(c.to);
        Seconds(c.after);
        if (c.shown >= 0) {
            EXPECT_EQ(Shown(), c.shown);
        } else {
            EXPECT_GT(Shown(), 0);
            EXPECT_LT(Shown(), 2900);
            Seconds(0.6);
            EXPECT_EQ(Shown(), 0);
        }
    }
}

TEST_F(CoinPanelTest, ADisabledCounterDropsItsCountAndHearsNoChanges) {
    BalanceBecomes(1000);
    Seconds(0.3);
    panel->GetSceneObject().SetActive(false);
    const int frozen = Shown();
    BalanceBecomes(5000);
    // This is longer than a whole count takes, so both a leftover count and the missed 5000 would
    // have shown.
    Seconds(1.5);
    EXPECT_EQ(Shown(), frozen);
}

TEST(CoinAnimation, PlaysABurstAtEveryChangeWhileEnabled) {
    WidgetTestScene scene;
    Engine::RectTransform& rect = scene.Box("CoinBurst", {96.0f, 96.0f}, {0.0f, 0.0f}, nullptr, false);
    Engine::UiParticleEmitter& emitter = rect.GetSceneObject().AddComponent<Engine::UiParticleEmitter>();
    emitter.Stop();
    Plumwick::CoinAnimation& burst = rect.GetSceneObject().AddComponent<Plumwick::CoinAnimation>();
    burst.coinAnimation = &emitter;
    scene.engine.Frame();
    EXPECT_FALSE(emitter.IsPlaying());
    // A balance of 0 is enough, as the burst answers the event and not a gain.
    Plumwick::Economy::EconomyManager::OnCoinCountChanged().Invoke(0);
    EXPECT_TRUE(emitter.IsPlaying());

    emitter.Stop();
    // Only the component is disabled. The emitter's object stays active, so the silence comes from
    // the burst no longer reacting.
    burst.SetEnabled(false);
    Plumwick::Economy::EconomyManager::OnCoinCountChanged().Invoke(10);
    EXPECT_FALSE(emitter.IsPlaying());
}

}  // namespace
