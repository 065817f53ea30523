/*
 * Plays the skip panel inside a booted game and checks what a skip press and a payment do to the
 * coins, the stored progress and the running level. A press goes by the stored free skip and the
 * level's status: it either ends the level at once or opens the panel, and coins are taken by the
 * panel's pay button, not by the press. Tests prepare coins, status or a free skip through the
 * game's services, press, step frames, then compare the balance with the endings heard on the
 * event bus. The services are reachable only after the boot in SetUp.
 */
#include "game/levels/framework/SkipLevelPanelController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventBus/EventBus.h"
#include "engine/app/Runtime.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Events/LevelSkippedEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/LevelStatus.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/EconomyManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/offers/FailOfferRewardService.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FindBelow.h"
#include "tests/support/FramePicture.h"
#include "tests/support/PlaceholderLevel.h"

namespace {

using KerboStudio::Core::Messaging::EventBus;
using Plumwick::GameServices;
using Plumwick::Levels::LevelManager;
using Plumwick::Levels::LevelStatus;
using Plumwick::Offers::FailOfferRewardService;
using Plumwick::Testing::FindBelow;
using namespace Plumwick::GameEvents::Gameplay;

// The price the tests expect for a paid skip. The press test also spells it out as "x2900", so the
// two have to change together.
constexpr int32_t DEFAULT_PRICE = 2900;

// How the level ended, as the flows announce it.
struct Endings {
    // One entry for each ending event, in order of arrival. A level skipped twice by mistake shows
    // up as a second "skipped 1", so comparing the whole list also proves that nothing extra was
    // raised.
    std::vector<std::string> seen;
    void OnCompleted(const LevelCompletedEvent& e) {
        seen.push_back("completed " + std::to_string(e.LevelNo));
    }
    void OnSkipped(const LevelSkippedEvent& e) { seen.push_back("skipped " + std::to_string(e.LevelNo)); }
    void OnClick(const SoundEventContainer::UIButtonClickedEvent&) { ++clickCues; }
    // Counts button click sounds apart from the endings, so a click never disturbs the comparison
    // of seen.
    int clickCues = 0;
};

// The booted game playing placeholder level 1 (a new player is sent into it), with the gameplay
// layout's skip panel.
class SkipLevelPanelControllerTest : public Plumwick::Testing::StartUp::StartUpFixture {
protected:
    // The order tables and placeholder levels have to be in place before the boot, because the
    // boot already enters level 1. The ASSERTs stop the setup early, since the tests use the panel
    // without checking it for null.
    void SetUp() override {
        StartUpFixture::SetUp();
        Plumwick::Levels::LevelOrderTables::Table table;
        for (int32_t id = 1; id <= 3; ++id) {
            table.levelOrderDict[id] = std::to_string(id);
            Plumwick::Testing::RegisterPlaceholderLevel(id);
        }
        table.useDictCountAsTotal = true;
        // Both language groups get the same table, so the level order is the same whichever of the
        // two is looked up.
        Plumwick::Levels::LevelOrderTables::Register(
            Plumwick::Levels::LevelOrderTables::LanguageGroup::English, table);
        Plumwick::Levels::LevelOrderTables::Register(
            Plumwick::Levels::LevelOrderTables::LanguageGroup::Global, table);
        Start();
        ASSERT_TRUE(RunStartUp());
        ASSERT_TRUE(Settled([] { return Levels().IsCurrentLevelPlaying(); }));
        ASSERT_NE(SkipLevelPanelController::Instance(), nullptr);
        // Listening starts once level 1 is playing, so events raised during the boot are not in
        // the lists the tests compare.
        EventBus::Subscribe(&endings, &Endings::OnCompleted);
        EventBus::Subscribe(&endings, &Endings::OnSkipped);
        EventBus::Subscribe(&endings, &Endings::OnClick);
    }
    void TearDown() override {
        // The bus was given the address of a member of this fixture, so each handler has to be
        // removed before the fixture is destroyed.
        EventBus::Unsubscribe(&endings, &Endings::OnCompleted);
        EventBus::Unsubscribe(&endings, &Endings::OnSkipped);
        EventBus::Unsubscribe(&endings, &Endings::OnClick);
        // The game is taken down while the level tables and scenes are still registered; they are
        // reset last, so the next test registers its own from scratch.
        StartUpFixture::TearDown();
        Plumwick::Levels::LevelOrderTables::ResetForTests();
        Plumwick::Levels::LevelScenes::ResetForTests();
    }

    // This and the two accessors below look the object up anew on every call and dereference it
    // unchecked. They work only after the boot, and Levels() and Progression() not while a test
    // has set their service to null.
    static LevelManager& Levels() { return *GameServices::Instance()->LevelManager(); }
    static SkipLevelPanelController& Panel() { return *SkipLevelPanelController::Instance(); }
    static ProgressionSaveData& Progression() {
        return *GameServices::Instance()->SaveManagerService()->GetProgressionSaveData();
    }
    // Waits for a condition for at most 600 steps, which is ten seconds by the 60 steps a second
    // that RunSeconds counts with.
    bool Settled(const std::function<bool()>& done) { return StepUntil(done, 600); }
    void RunSeconds(double seconds) {
        // The condition never holds, so the full number of steps is run: 5.0 seconds make 300
        // steps, 0.1 seconds make 6.
        StepUntil([] { return false; }, static_cast<int>(seconds * 60.0));
    }
    template <class T>
    T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(Settled([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    void AwaitDone(const Engine::Task<>& task) {
        EXPECT_TRUE(Settled([&] { return task.IsCompleted(); }));
    }

    // Reading the balance is a task too, so this call may step frames and let running flows move
    // on.
    int32_t Coins() { return Await(GameServices::Instance()->DataManager()->GetCoinCountAsync()); }
    void SetCoins(int32_t coins) {
        AwaitDone(GameServices::Instance()->DataManager()->SetCoinCountAsync(coins));
    }
    // Writes the status of level 1, whichever level is being played.
    void SetStatus(LevelStatus status) {
        AwaitDone(Levels().CurrentLevelSupplier()->SetLevelStatusAsync(1, status));
    }
    // Stores an unused free skip for level 1 and fails the test if the save does not report
    // success.
    void GrantFreeSkip() {
        EXPECT_TRUE(Await(Progression().SaveAsync([](ProgressionSaveData::ProgressionSaveDataContainer& c) {
            c.LevelInfos[1].HasFreeSkip = true;
        })));
    }
    // The task's end is not the end of the skip flow, so five more seconds are run to let a level
    // ending or an opening panel take effect. It does not check the outcome, since a press may do
    // either.
    void PressSkip() {
        AwaitDone(Panel().SkipLevelButtonPressedAsync());
        RunSeconds(5.0);
    }
    // A finger on one of the panel's objects (the overlay canvas's world is the screen); one frame
    // down, one frame up.
    void TapPanel(const char* path) {
        const Engine::Transform* target = Panel().GetTransform().Find(path);
        ASSERT_NE(target, nullptr) << path;
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre of the rect.
        // For corners (100, 40) and (300, 100) the tap lands on (200, 70).
        const auto corners =
            target->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        const glm::vec2 at = glm::vec2(corners[0] + corners[2]) * 0.5f;
        // Down and up each get a frame of their own, so the UI sees a press and then a release
        // rather than both in one frame.
        Engine::InputSource::TouchDown(1, at);
        Engine::Runtime::Frame();
        Engine::InputSource::TouchUp(1, at);
        Engine::Runtime::Frame();
    }
    // Matches part of a line, so a prefix or other text around the message does not matter.
    static bool Logged(const Plumwick::Testing::CapturingLogSink& log, const std::string& text) {
        const std::vector<std::string> lines = log.Texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    Endings endings;
};

TEST_F(SkipLevelPanelControllerTest, TheLevelOpensWithThePanelHidden) {
    EXPECT_FALSE(Panel().IsOpen());
}

// The price reads on the light card, and the coin icon after it says what the amount is in.
TEST_F(SkipLevelPanelControllerTest, ThePriceIsDarkOnTheCardWithTheCoinIconAfterIt) {
    // Opens the panel directly, without a skip press, because only its look matters here. The
    // frame after it runs before any rect is measured.
    Panel().EnableSkipLevelPanel();
    Engine::Runtime::Frame();
    const Engine::Transform* price = FindBelow(Panel().GetTransform(), "SkipRequiredCoinAmountText");
    ASSERT_NE(price, nullptr);
    const Engine::Transform* card = price->Parent();
    ASSERT_NE(card, nullptr);
    const auto* text = price->GetSceneObject().GetComponent<Engine::UIText>();
    const auto* cardImage = card->GetSceneObject().GetComponent<Engine::Image>();
    ASSERT_TRUE(text != nullptr && cardImage != nullptr);
    EXPECT_EQ(text->Text(), "x" + std::to_string(DEFAULT_PRICE));
    EXPECT_GE(Plumwick::Testing::ContrastRatio(text->GetColor(), cardImage->GetColor()), 4.5f);

    const Engine::Transform* coin = card->Find("CoinIcon");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->GetSceneObject().ActiveInHierarchy());
    const auto priceCorners =
        price->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
    const auto coinCorners = coin->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
    const auto cardCorners = card->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
    // The amount's rect is as wide as its text; the coin comes after it, level with it, and the two
    // are centred on the card together.
    EXPECT_NEAR(priceCorners[2].x - priceCorners[0].x, text->PreferredWidth(), 1.0f);
    // Corner 2 holds the right edge and corner 0 the left, so this says the coin starts beyond the
    // end of the amount.
    EXPECT_GT(coinCorners[0].x, priceCorners[2].x);
    EXPECT_NEAR((coinCorners[0].y + coinCorners[2].y) / 2.0f, (priceCorners[0].y + priceCorners[2].y) / 2.0f,
                1.0f);
    // Amount and coin are measured as one group, from the left edge of the text to the right edge
    // of the icon. Its middle has to match the card's within one unit, so centring the text alone
    // would fail.
    EXPECT_NEAR((priceCorners[0].x + coinCorners[2].x) / 2.0f, (cardCorners[0].x + cardCorners[2].x) / 2.0f,
                1.0f);
}

// The skip press by what is stored for the level; nothing here costs coins.
struct PressCase {
    const char* name;
    bool freeSkip;
    LevelStatus status;
    // The endings expected after the press, in order; empty means the level must not end.
    std::vector<std::string> endings;
    // True only where neither a free skip nor an earlier finish lets the player leave without
    // paying.
    bool opensPanel;
};

// Joins the booted game with the case table, so each case gets a boot and a save setup of its own.
class SkipPressTest : public SkipLevelPanelControllerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SkipPressTest, FinishesOrOpensThePanelByTheStoredProgress) {
    const PressCase& c = GetParam();
    SetStatus(c.status);
    if (c.freeSkip) {
        GrantFreeSkip();
    }
    // More than the price of 2900, so a press that charged by mistake would leave 2100 and be
    // noticed.
    SetCoins(5000);
    PressSkip();

    EXPECT_EQ(endings.seen, c.endings);
    EXPECT_EQ(Panel().IsOpen(), c.opensPanel);
    EXPECT_EQ(Coins(), 5000) << "the press itself never pays";
    // Holds for the cases without a grant as well, where there was no free skip to begin with.
    EXPECT_FALSE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(1))) << "a free skip is used up";
    if (c.opensPanel) {
        EXPECT_EQ(Panel().RequiredCoinAmount(), DEFAULT_PRICE);
        EXPECT_EQ(Panel().PriceText(), "x2900");
        EXPECT_TRUE(Levels().IsCurrentLevelPlaying());
    }
}

// The case names become part of the test names. A free skip is tried with status Current, which
// would otherwise open the panel, so that row proves that the free skip decides.
INSTANTIATE_TEST_SUITE_P(
    Progress, SkipPressTest,
    ::testing::Values(PressCase{"FreeSkip", true, LevelStatus::Current, {"skipped 1"}, false},
                      PressCase{"CompletedBefore", false, LevelStatus::Completed, {"completed 1"}, false},
                      PressCase{"SkippedBefore", false, LevelStatus::Skipped, {"skipped 1"}, false},
                      PressCase{"Current", false, LevelStatus::Current, {}, true}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(SkipLevelPanelControllerTest, AFreeSkipIsUsedOnceAndTheNextPressGoesByTheStatus) {
    GrantFreeSkip();
    // Confirms that the grant can be read back; without this, a grant that never arrived could not
    // be told from one already used.
    EXPECT_TRUE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(1)));
    PressSkip();
    ASSERT_EQ(endings.seen, (std::vector<std::string>{"skipped 1"}));

    // Back in level 1: it is stored as skipped now, so the press leaves again without the panel.
    ASSERT_TRUE(Await(Levels().StartLevelAsync(1)));
    ASSERT_TRUE(Settled([] { return Levels().IsCurrentLevelPlaying(); }));
    PressSkip();
    EXPECT_EQ(endings.seen, (std::vector<std::string>{"skipped 1", "skipped 1"}));
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(SkipLevelPanelControllerTest, APaidSkipWithEnoughCoinsPaysThePriceAndSkips) {
    SetCoins(3000);
    PressSkip();
    ASSERT_TRUE(Panel().IsOpen());

    // The click returns no task to wait for, so the payment and the skip flow are given five
    // seconds of frames.
    Panel().SkipLevelButtonClicked();
    RunSeconds(5.0);
    // 3000 - 2900 leaves 100 coins.
    EXPECT_EQ(Coins(), 3000 - DEFAULT_PRICE);
    EXPECT_EQ(endings.seen, (std::vector<std::string>{"skipped 1"}));
    EXPECT_EQ(Await(Levels().CurrentLevelSupplier()->GetLevelStatusAsync(1)), LevelStatus::Skipped);
}

TEST_F(SkipLevelPanelControllerTest, TooFewCoinsKeepTheLevelAndThePanelAndAskTheShop) {
    Plumwick::Testing::CapturingLogSink log;
    // 2899 coins, one short of the price, to test the limit from below.
    SetCoins(DEFAULT_PRICE - 1);
    PressSkip();
    ASSERT_TRUE(Panel().IsOpen());

    Panel().SkipLevelButtonClicked();
    RunSeconds(2.0);
    EXPECT_EQ(Coins(), DEFAULT_PRICE - 1);
    EXPECT_TRUE(endings.seen.empty());
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_TRUE(Levels().IsCurrentLevelPlaying());
    EXPECT_TRUE(Logged(log, SkipLevelPanelController::NOT_ENOUGH_COINS_LINE));
    // The shop opens in its mini layout.
    const Plumwick::IAPPanelController* shop =
        GameServices::Instance()->UIManager()->GetUIIfInstantiated<Plumwick::IAPPanelController>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_FALSE(shop->IsOnFullShop());

    // A failed payment does not block the next try.
    SetCoins(DEFAULT_PRICE);
    Panel().SkipLevelButtonClicked();
    RunSeconds(5.0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(endings.seen, (std::vector<std::string>{"skipped 1"}));
}

TEST_F(SkipLevelPanelControllerTest, ADoublePressPaysAndSkipsOnce) {
    // 8700 coins pay for three skips, so a second charge would go through and show up as 2900
    // instead of 5800.
    SetCoins(3 * DEFAULT_PRICE);
    PressSkip();
    ASSERT_TRUE(Panel().IsOpen());

    // Two clicks with no frame between them: the second arrives before the first one's flow has
    // had a frame to go on.
    Panel().SkipLevelButtonClicked();
    Panel().SkipLevelButtonClicked();
    // Six steps are meant to land in the middle of the skip flow, after the payment began and
    // before the level is left.
    RunSeconds(0.1);
    // The panel stays up while the skip flow runs; a press then must not pay again either.
    Panel().SkipLevelButtonClicked();
    RunSeconds(5.0);
    EXPECT_EQ(Coins(), 2 * DEFAULT_PRICE);
    EXPECT_EQ(endings.seen, (std::vector<std::string>{"skipped 1"}));

    // The next level's panel takes payment again.
    ASSERT_TRUE(Await(Levels().StartLevelAsync(2)));
    ASSERT_TRUE(Settled([] { return Levels().IsCurrentLevelPlaying(); }));
    // The guard against paying twice must not last beyond the level it was set in, and neither may
    // the open panel.
    EXPECT_FALSE(Panel().IsOpen());
    PressSkip();
    Panel().SkipLevelButtonClicked();
    RunSeconds(5.0);
    // The second payment takes 5800 down to 2900.
    EXPECT_EQ(Coins(), DEFAULT_PRICE);
    EXPECT_EQ(endings.seen, (std::vector<std::string>{"skipped 1", "skipped 2"}));
}

// The same rule through real touch input. Each tap runs two frames, so here the first click has
// had time to start its flow, unlike two direct calls in a row.
TEST_F(SkipLevelPanelControllerTest, TwoQuickTapsOnThePayButtonPayOnce) {
    SetCoins(3 * DEFAULT_PRICE);
    PressSkip();
    ASSERT_TRUE(Panel().IsOpen());
    TapPanel("Panel/Card/SkipLevelButton");
    TapPanel("Panel/Card/SkipLevelButton");
    RunSeconds(5.0);
    EXPECT_EQ(Coins(), 2 * DEFAULT_PRICE);
    EXPECT_EQ(endings.seen, (std::vector<std::string>{"skipped 1"}));
}

TEST_F(SkipLevelPanelControllerTest, TheCloseButtonHidesThePanelWithItsClickCue) {
    SetCoins(5000);
    PressSkip();
    ASSERT_TRUE(Panel().IsOpen());
    // Counting starts here, so cues heard before the tap do not matter.
    endings.clickCues = 0;
    TapPanel("Panel/Card/Header/CloseButton");
    RunSeconds(0.5);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(endings.clickCues, 1);
    EXPECT_TRUE(endings.seen.empty());
}

TEST_F(SkipLevelPanelControllerTest, ClosingThePanelLeavesTheLevelRunning) {
    SetCoins(5000);
    PressSkip();
    ASSERT_TRUE(Panel().IsOpen());
    // Calls the handler directly, without a touch, to look at what closing does to the level and
    // the coins.
    Panel().CloseButtonClicked();
    RunSeconds(1.0);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_TRUE(Levels().IsCurrentLevelPlaying());
    EXPECT_EQ(Coins(), 5000);
    EXPECT_TRUE(endings.seen.empty());
}

TEST_F(SkipLevelPanelControllerTest, AnUnreadableFreeSkipCountsAsNoneAndThePressGoesByTheStatus) {
    // The granted skip would end the level if it could be read, so an open panel proves that the
    // failed read counted as no free skip.
    GrantFreeSkip();
    Plumwick::Testing::CapturingLogSink log;
    GameServices& services = *GameServices::Instance();
    // Holds on to the service so that it can be put back. It stays out for the whole press,
    // including the five seconds PressSkip runs, and nothing in between may call Progression().
    const Engine::Ref<Plumwick::SaveManagerService> saves = services._saveManagerService;
    services._saveManagerService = nullptr;
    PressSkip();
    services._saveManagerService = saves;

    EXPECT_TRUE(log.Contains("FailOfferRewardService --> HasFreeSkipForLevelAsync() --> "));
    EXPECT_TRUE(Panel().IsOpen()) << "a current level without a readable free skip asks for the price";
    EXPECT_TRUE(endings.seen.empty());
}

TEST_F(SkipLevelPanelControllerTest, FailuresOfThePressAndOfThePaymentAreLoggedAndChangeNothing) {
    SetCoins(5000);
    PressSkip();
    ASSERT_TRUE(Panel().IsOpen());
    // Created after the press that opened the panel, so the lines it holds come from the two
    // failures below.
    Plumwick::Testing::CapturingLogSink log;
    GameServices& services = *GameServices::Instance();

    const Engine::Ref<Plumwick::Economy::EconomyManager> economy = services._economyManager;
    // Takes away the economy so that the payment fails, and puts it back before the balance is
    // read.
    services._economyManager = nullptr;
    Panel().SkipLevelButtonClicked();
    RunSeconds(1.0);
    services._economyManager = economy;
    EXPECT_TRUE(log.Contains("SkipLevelPanel --> SkipLevelButtonClicked() --> "));

    const Engine::Ref<LevelManager> levels = services._levelManager;
    services._levelManager = nullptr;
    // Waits for the task alone rather than through PressSkip, so the game is not run for five more
    // seconds while it has no level manager.
    AwaitDone(Panel().SkipLevelButtonPressedAsync());
    services._levelManager = levels;
    EXPECT_TRUE(log.Contains("HintPanel --> SkipLevelButtonPressed() --> "));

    EXPECT_EQ(Coins(), 5000);
    EXPECT_TRUE(endings.seen.empty());
    // The failed payment left the pay button usable.
    Panel().SkipLevelButtonClicked();
    RunSeconds(5.0);
    EXPECT_EQ(Coins(), 5000 - DEFAULT_PRICE);
    EXPECT_EQ(endings.seen, (std::vector<std::string>{"skipped 1"}));
}

TEST_F(SkipLevelPanelControllerTest, ALevelWithoutAnEntryHasNoFreeSkipAndConsumingItAddsNone) {
    // Level 250 is outside the three levels registered in SetUp and has no stored entry.
    EXPECT_FALSE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(250)));
    AwaitDone(FailOfferRewardService::ConsumeFreeSkipForLevelAsync(250));
    const ProgressionSaveData::ProgressionSaveDataContainer* data =
        Await(Progression().GetDataContainerAsync());
    // Looks with count() because indexing a map would itself add the entry this test says must be
    // absent.
    EXPECT_EQ(data->LevelInfos.count(250), 0u);
}

}  // namespace
