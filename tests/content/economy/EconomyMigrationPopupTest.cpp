/*
 * Boots the game, opens the migration popup and checks what a claim does: the payout, the
 * particles, the delayed close, a double press, the back key and a claim that fails. SetUp leaves
 * the popup visible and on the navigation stack, and the tests start from that state. They claim
 * either through the button, as a player would, or by calling ClaimAsync, which hands them the
 * task to inspect.
 */
#include "game/shell/UI/Popups/EconomyMigrationPopupController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/SaveData/WalletSaveData.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/EconomyManager.h"
#include "tests/content/scenes/ContentStartUpFixture.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Plumwick::EconomyMigrationPopupController;

constexpr int FRAMES_PER_SECOND = 60;

// The game's migration popup after a real start-up; this game's wallet has no migration reward
// pending, so a claim grants nothing.
class EconomyMigrationPopupTest : public Plumwick::Testing::StartUp::ContentStartUpFixture {
protected:
    void SetUp() override {
        ContentStartUpFixture::SetUp();
        Start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use
        // _popup without a null check.
        ASSERT_TRUE(RunStartUp());
        Settle();
        _popup = Await(Services().UIManager()->EconomyMigrationPopupController());
        ASSERT_NE(_popup, nullptr);
        Await(_popup->ShowAsync());
        ASSERT_TRUE(_popup->IsVisible());
        ASSERT_TRUE(OnStack());
    }

    static Plumwick::GameServices& Services() { return *Plumwick::GameServices::Instance(); }

    bool OnStack() const {
        const auto stack = Services().UIManager()->NavigationStack();
        // Counting for exactly 1 also rejects a popup that was pushed twice.
        return std::count(stack.begin(), stack.end(), _popup) == 1;
    }

    EconomyMigrationPopupController* _popup = nullptr;
};

TEST_F(EconomyMigrationPopupTest, AClaimClosesAfterASecondWithParticlesOnlyWhenCoinsCame) {
    struct Case {
        const char* what;
        // A migration reward waits in the wallet (this game never sets one, old installs might).
        bool pending;
        int granted;
    };
    const Case cases[] = {
        {"nothing pending", false, 0},
        {"reward pending", true, Plumwick::Economy::EconomyManager::ECONOMY_MIGRATION_UPDATE_REWARD_AMOUNT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written on every pass, so neither case depends on what start-up left in the wallet.
        Services().SaveManagerService()->GetWalletSaveData()->DataContainer().IsEconomyMigrationPopupPending =
            c.pending;
        // SetUp left the popup open for the first case. That case's claim closes it, so the second
        // one has to show it again.
        if (!_popup->IsVisible()) {
            Await(_popup->ShowAsync());
        }
        const int before = Services().DataManager()->CoinCount();
        _popup->claimButton->onClick.Invoke();
        // The button goes dead inside the click itself, before any frame is stepped.
        EXPECT_FALSE(_popup->claimButton->Interactable());
        // The predicate is never true, so the whole budget runs: 60 / 2 = 30 frames, half a
        // second. The wait below then allows 60 more, which puts the close between 30 and 90
        // frames after the claim.
        StepUntil([] { return false; }, FRAMES_PER_SECOND / 2);
        EXPECT_TRUE(_popup->IsVisible()) << "half of the second after the claim";
        EXPECT_EQ(_popup->coinParticleEmitter->IsPlaying(), c.granted > 0);
        EXPECT_TRUE(StepUntil([this] { return !_popup->IsVisible(); }, FRAMES_PER_SECOND));
        Settle();
        EXPECT_FALSE(OnStack());
        EXPECT_EQ(Services().DataManager()->CoinCount(), before + c.granted);
        // Stopped by hand so that particles of one case cannot be taken for those of a later one,
        // whatever order the table has.
        _popup->coinParticleEmitter->Stop();
    }
}

TEST_F(EconomyMigrationPopupTest, ASecondQuickPressIsIgnoredUntilTheNextShow) {
    Engine::Task<> first = _popup->ClaimAsync();
    // The first claim is still running here, so this one returns an already completed task.
    Engine::Task<> second = _popup->ClaimAsync();
    EXPECT_TRUE(second.IsCompleted()) << "the second press starts nothing";
    EXPECT_FALSE(first.IsCompleted());
    int hides = 0;
    // The event is static and reports every controller, so the handler filters by address and
    // counts only changes to hidden. It holds a reference to the local counter and is removed
    // before the second showing, whose close would otherwise be counted too.
    const Engine::EventToken token = KerboStudio::Core::UI::UIControllerBase::VisibilityChanged.Subscribe(
        [&](KerboStudio::Core::UI::UIControllerBase& controller) {
            hides += &controller == _popup && !controller.IsVisible() ? 1 : 0;
        });
    Await(std::move(first));
    Settle();
    KerboStudio::Core::UI::UIControllerBase::VisibilityChanged.Unsubscribe(token);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(OnStack());

    // A new showing takes a new claim.
    Await(_popup->ShowAsync());
    // Showing resets both the flag and the button. With isClaiming still set, the next claim would
    // complete at once like the second press above.
    EXPECT_FALSE(_popup->isClaiming);
    EXPECT_TRUE(_popup->claimButton->Interactable());
    Engine::Task<> again = _popup->ClaimAsync();
    EXPECT_FALSE(again.IsCompleted());
    Await(std::move(again));
    EXPECT_FALSE(_popup->IsVisible());
}

TEST_F(EconomyMigrationPopupTest, TheBackKeyLeavesItOpen) {
    // The key stays down for one frame so that a frame can see it. The full second stepped
    // afterwards is as long as a claim needs to close the popup, so a close started by the key
    // would show.
    Engine::InputSource::KeyDown(Engine::KeyCode::Escape);
    StepUntil([] { return false; }, 1);
    Engine::InputSource::KeyUp(Engine::KeyCode::Escape);
    StepUntil([] { return false; }, FRAMES_PER_SECOND);
    EXPECT_TRUE(_popup->IsVisible());
    EXPECT_TRUE(OnStack());
    EXPECT_FALSE(_popup->isClaiming);
}

TEST_F(EconomyMigrationPopupTest, AFailedClaimIsLoggedAndStillCloses) {
    Plumwick::Testing::CapturingLogSink log;
    // Without its coin cache the economy cannot claim.
    Services().EconomyManager()->SetDataManager(nullptr);
    Await(_popup->ClaimAsync());
    Settle();
    EXPECT_FALSE(_popup->IsVisible());
    EXPECT_FALSE(OnStack());
    // The failure ends inside the claim and is logged once, while the popup is hidden and leaves
    // the stack as after a good claim.
    EXPECT_EQ(log.Count("EconomyMigrationPopupController --> OnClaimButtonClicked failed! --> "), 1u);
}

}  // namespace
