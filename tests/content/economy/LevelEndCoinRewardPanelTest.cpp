/*
 * Checks the panel that pays coins at the end of a level, first by itself and then through a
 * solved level. The fixture's tests call Init with an amount and then PlayRewardAsync, which shows
 * the panel, switches touch input off, pays, holds, and closes with input back on. Stepping frames
 * lets a test stop in the middle of that run and look at the panel. The flow test runs a whole
 * level in a harness instead and sees the panel only through the static visibility event and a
 * search of the scene.
 */
#include "game/shell/UI/Panels/LevelEndCoinRewardPanelController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/CoinPanel.h"
#include "game/economy/EconomyManager.h"
#include "game/levels/framework/LevelBase.h"
#include "tests/content/scenes/ContentStartUpFixture.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::LevelEndCoinRewardPanelController;

// Frames of the fixture's virtual clock in one second.
constexpr int FRAMES_PER_SECOND = 60;

// The game's own reward panel, fetched from the UI manager after a real start-up.
class LevelEndCoinRewardPanelTest : public Plumwick::Testing::StartUp::ContentStartUpFixture {
protected:
    void SetUp() override {
        ContentStartUpFixture::SetUp();
        Start();
        ASSERT_TRUE(RunStartUp());
        Settle();
        _panel = Await(Services().UIManager()->LevelEndCoinRewardPanelController());
        ASSERT_NE(_panel, nullptr);
        // A switched-off part of the panel, which must follow the input state all the same.
        Engine::SceneObject& hidden = Engine::SceneObject::Create("HiddenPart", _panel->GetTransform());
        // The hidden object gets one component of each kind the panel has to switch. A lookup that
        // skips inactive children would leave these two as they were, and the tests would notice.
        _hiddenGroup = &hidden.AddComponent<Engine::CanvasGroup>();
        _hiddenRaycaster = &hidden.AddComponent<Engine::GraphicRaycaster>();
        hidden.SetActive(false);
    }

    static Plumwick::GameServices& Services() { return *Plumwick::GameServices::Instance(); }
    // Reads the balance anew on each call, so it can serve inside a StepUntil condition.
    static int Coins() { return Services().DataManager()->CoinCount(); }

    // True when every touch handling of the panel is as `on` says. Once the panel is closed the
    // screen base owns its foreground blocker again, so that one is checked only while it plays.
    ::testing::AssertionResult InputIs(bool on, bool playing = true) const {
        // The image may be null and is then passed over. Otherwise it has to be enabled exactly
        // when input is on, just like the groups and raycasters below.
        if (const Engine::Image* foreground = _panel->ForegroundDisabler();
            foreground != nullptr && playing) {
            if (foreground->Enabled() != on) {
                return ::testing::AssertionFailure() << "foreground disabler";
            }
        }
        const Engine::SceneObject& root = _panel->GetSceneObject();
        // The argument true includes inactive children, which brings in the hidden part from
        // SetUp. The first component that disagrees ends the check and is named in the failure.
        for (const Engine::CanvasGroup* group : root.GetComponentsInChildren<Engine::CanvasGroup>(true)) {
            if (group->BlocksRaycasts() != on) {
                return ::testing::AssertionFailure() << "canvas group " << group->GetSceneObject().Name();
            }
        }
        for (const Engine::GraphicRaycaster* raycaster :
             root.GetComponentsInChildren<Engine::GraphicRaycaster>(true)) {
            if (raycaster->Enabled() != on) {
                return ::testing::AssertionFailure() << "raycaster " << raycaster->GetSceneObject().Name();
            }
        }
        // The loops do not pass for want of anything to look at, since SetUp adds at least one
        // canvas group and one raycaster.
        return ::testing::AssertionSuccess();
    }

    bool CounterShown() const { return _panel->coinPanel->GetSceneObject().ActiveSelf(); }

    LevelEndCoinRewardPanelController* _panel = nullptr;
    Engine::CanvasGroup* _hiddenGroup = nullptr;
    Engine::GraphicRaycaster* _hiddenRaycaster = nullptr;
};

TEST_F(LevelEndCoinRewardPanelTest, PaysTheRewardWithInputOffAndClosesAfterTheDelay) {
    const int before = Coins();
    _panel->Init(20);
    EXPECT_TRUE(CounterShown());
    Engine::Task<> play = _panel->PlayRewardAsync();
    // Stepping stops at the frame in which the balance has risen, so the checks below see the
    // panel between the payout and its close.
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + 20; }, FRAMES_PER_SECOND));

    EXPECT_TRUE(_panel->IsVisible());
    EXPECT_TRUE(_panel->coinParticleEmitter->IsPlaying());
    EXPECT_TRUE(InputIs(false));
    // The hidden part is also checked directly, so its coverage does not rest on the lookup inside
    // InputIs.
    EXPECT_FALSE(_hiddenGroup->BlocksRaycasts());
    EXPECT_FALSE(_hiddenRaycaster->Enabled());
    EXPECT_FALSE(play.IsCompleted()) << "it holds before closing";

    // Runs the rest of the hold and the close. The task is moved away here, so play must not be
    // used afterwards.
    Await(std::move(play));
    Settle();
    EXPECT_FALSE(_panel->IsVisible());
    // The second argument is false because the panel has closed, which leaves the foreground image
    // out of the check.
    EXPECT_TRUE(InputIs(true, false));
    EXPECT_TRUE(_hiddenGroup->BlocksRaycasts());
    EXPECT_TRUE(_hiddenRaycaster->Enabled());
    EXPECT_FALSE(_panel->coinParticleEmitter->IsPlaying());
    EXPECT_FALSE(CounterShown());
    // The flag and the amount are both cleared, so a later play depends on what the next Init
    // sets.
    EXPECT_FALSE(_panel->hasReward);
    EXPECT_EQ(_panel->rewardCoinAmount, 0);
    EXPECT_EQ(Coins(), before + 20) << "paid once";
}

TEST_F(LevelEndCoinRewardPanelTest, HoldsForTheCloseDelayAfterThePayout) {
    _panel->Init(20);
    Engine::Task<> play = _panel->PlayRewardAsync();
    // Read after the play has started but before any frame is stepped. The payout comes in a later
    // frame, so this is still the old balance.
    const int before = Coins();
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + 20; }, FRAMES_PER_SECOND));
    // The hold is 1.5 seconds, or 90 frames at 60 per second, counted from the payout. After these
    // 60 about 30 remain, well inside the 60 that the last wait allows.
    StepUntil([] { return false; }, FRAMES_PER_SECOND);
    EXPECT_FALSE(play.IsCompleted()) << "one second of the one and a half";
    EXPECT_TRUE(_panel->IsVisible());
    EXPECT_TRUE(StepUntil([&] { return play.IsCompleted(); }, FRAMES_PER_SECOND));
}

TEST_F(LevelEndCoinRewardPanelTest, ARewardOfZeroHidesTheCounterAndDoesNothing) {
    const int before = Coins();
    int visibilityChanges = 0;
    const Engine::EventToken token = KerboStudio::Core::UI::UIControllerBase::VisibilityChanged.Subscribe(
        [&](KerboStudio::Core::UI::UIControllerBase& controller) {
            // Counts shows and hides alike, but only those of this panel, so a total of 0 means it
            // was neither opened nor closed.
            visibilityChanges += &controller == _panel ? 1 : 0;
        });
    _panel->Init(0);
    EXPECT_FALSE(CounterShown());
    Engine::Task<> play = _panel->PlayRewardAsync();
    // With nothing to pay, the task is complete when the call returns, without a single frame.
    EXPECT_TRUE(play.IsCompleted());
    Settle();
    // Removed only after settling, so a showing that came late would still be counted. It must go
    // before the test ends, because the handler refers to a local variable.
    KerboStudio::Core::UI::UIControllerBase::VisibilityChanged.Unsubscribe(token);
    EXPECT_EQ(visibilityChanges, 0) << "never shown";
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(InputIs(true, false));
}

TEST_F(LevelEndCoinRewardPanelTest, AFailedPayoutStillGivesInputBackClosesAndLogs) {
    Plumwick::Testing::CapturingLogSink log;
    // The handler runs as coins are earned, so its exception strikes in the middle of the payout,
    // when input is already off.
    Services().EconomyManager()->SetCoinEarnedHandler(
        [](int32_t) { throw std::runtime_error("achievement rule broke"); });
    _panel->Init(20);
    Engine::Task<> play = _panel->PlayRewardAsync();
    Await(std::move(play));
    Settle();
    // The closing steps have to run on the failing path too. If they were skipped, the hidden
    // group and raycaster would stay off and the panel would remain open.
    EXPECT_FALSE(_panel->IsVisible());
    EXPECT_TRUE(InputIs(true, false));
    EXPECT_TRUE(_hiddenGroup->BlocksRaycasts());
    EXPECT_FALSE(_panel->hasReward);
    // The count of 1 rules out a second report of the same error, and the next check requires the
    // exception's own text in the log.
    EXPECT_EQ(log.Count("LevelEndCoinRewardPanelController"), 1u);
    EXPECT_TRUE(log.Contains("achievement rule broke"));
}

}  // namespace

namespace {

// The level flow's own success path: every few levels a solved level pays through the panel.
TEST(LevelEndCoinRewardFlowTest, ASolvedLevelPaysItsRewardThroughThePanelOnlyOnRewardLevels) {
    struct Case {
        int32_t levelId;
        int reward;
    };
    // The built-in reward: 20 coins from level 5 on, every third level.
    for (const Case& c : {Case{5, 20}, Case{6, 0}}) {
        SCOPED_TRACE(c.levelId);
        // Each pass has its own harness, so the services and the balance are fetched anew after it
        // is built.
        Plumwick::Testing::LevelHarness harness(Plumwick::Testing::LevelHarness::Level(c.levelId));
        ASSERT_TRUE(harness.LevelOpen());
        Plumwick::GameServices& services = *Plumwick::GameServices::Instance();
        const int before = services.DataManager()->CoinCount();
        int shown = 0;
        const Engine::EventToken token = KerboStudio::Core::UI::UIControllerBase::VisibilityChanged.Subscribe(
            [&](KerboStudio::Core::UI::UIControllerBase& controller) {
                // No pointer to the panel is at hand at this point, so it is recognised by its
                // type. Only changes to visible count, which makes one payout come to 1 and not 2
                // for the show and the hide.
                shown += dynamic_cast<LevelEndCoinRewardPanelController*>(&controller) != nullptr &&
                                 controller.IsVisible()
                             ? 1
                             : 0;
            });
        Engine::FindObjectOfType<Plumwick::Levels::LevelBase>()->TestWin();
        // Six seconds have to cover the win, the payout and the hold of one and a half seconds,
        // because the checks below expect a closed panel.
        harness.RunFor(6.0);
        KerboStudio::Core::UI::UIControllerBase::VisibilityChanged.Unsubscribe(token);
        EXPECT_EQ(services.DataManager()->CoinCount(), before + c.reward);
        EXPECT_EQ(shown, c.reward > 0 ? 1 : 0);
        if (c.reward > 0) {
            // The argument true lets the search find inactive objects as well, which matters
            // because the panel has already closed.
            const LevelEndCoinRewardPanelController* panel =
                Engine::FindObjectOfType<LevelEndCoinRewardPanelController>(true);
            ASSERT_NE(panel, nullptr);
            EXPECT_FALSE(panel->IsVisible()) << "closed again";
        }
    }
}

}  // namespace
