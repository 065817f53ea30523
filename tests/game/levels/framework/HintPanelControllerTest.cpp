/*
 * Drives the hint panel through a booted game and checks row states, coins, stored hint counts,
 * bus events and the skip button. A test starts with Open, which installs the texts and the level
 * order, boots the harness and then subscribes the recorder. Presses go through taps or direct
 * calls followed by frames, and the results are read from the panel, the services and Heard.
 * TearDown clears the process-wide registrations, because scenes, request handlers and order
 * tables outlive a single test. HintButtonVisibility reuses the fixture for a table of level
 * numbers and ids.
 */
#include "game/levels/framework/HintPanelController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventBus/EventBus.h"
#include "core/RequestBus/RequestBus.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayRequests.h"
#include "game/common/Events/HintPanelCloseRequest.h"
#include "game/common/Events/HintPanelOpenedEvent.h"
#include "game/common/Events/HintUnlockedEvent.h"
#include "game/common/Events/OnHintPanelClosed.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/LevelStatus.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/EconomyManager.h"
#include "game/levels/framework/HintButtonController.h"
#include "game/levels/framework/HintCell.h"
#include "game/levels/framework/HintPanel.h"
#include "game/levels/framework/LevelBase.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/levels/framework/SkipLevelPanelController.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelTextTables.h"
#include "tests/support/PlaceholderLevel.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using KerboStudio::Core::Messaging::EventBus;
using Plumwick::GameEvents::Gameplay::HintPanelOpenedEvent;
using Plumwick::GameEvents::Gameplay::HintUnlockedEvent;
using Plumwick::GameEvents::Gameplay::OnHintPanelClosed;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::GameRequests::GameplayRequests;
using Plumwick::GameRequests::Gameplay::HintPanelCloseRequest;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UseLevelTexts;

// The id is also part of the string keys "hint_250_1" to "hint_250_3" in Open, so changing it here
// means changing the keys there.
constexpr int32_t HINT_LEVEL_ID = 250;
constexpr int32_t NO_HINT_LEVEL_ID = 252;
const std::vector<std::string> HINTS = {"Look under the sun", "Count the stars", "Tap the moon twice"};

// Level numbers 1..n of both orders open the given level ids.
void RegisterOrder(const std::vector<int32_t>& ids) {
    Plumwick::Levels::LevelOrderTables::Table table;
    // Numbers start at 1 while the vector starts at 0: {1, 241, 242} becomes 1 -> "1", 2 -> "241",
    // 3 -> "242". An id may stand at several numbers, and its placeholder is then registered once
    // for each of them.
    for (size_t i = 0; i < ids.size(); ++i) {
        table.levelOrderDict[static_cast<int32_t>(i + 1)] = std::to_string(ids[i]);
        Plumwick::Testing::RegisterPlaceholderLevel(ids[i]);
    }
    table.useDictCountAsTotal = true;
    // Both groups get the same table, so the order does not depend on which of the two the running
    // game reads.
    Plumwick::Levels::LevelOrderTables::Register(Plumwick::Levels::LevelOrderTables::LanguageGroup::English,
                                                 table);
    Plumwick::Levels::LevelOrderTables::Register(Plumwick::Levels::LevelOrderTables::LanguageGroup::Global,
                                                 table);
}

// What the panel tells the rest of the game, heard on the bus.
struct Heard final {
    // A list instead of a count, so a test can check which hints were announced and in what order.
    // Hint numbers start at 1, so hint 1 belongs to cell index 0.
    std::vector<int32_t> unlocked;
    int opened = 0;
    int closed = 0;
    int panelClosedSounds = 0;
    int hintOpenedSounds = 0;
    void OnUnlocked(const HintUnlockedEvent& event) { unlocked.push_back(event.HintNo); }
    void OnOpened(const HintPanelOpenedEvent&) { ++opened; }
    void OnClosed(const OnHintPanelClosed&) { ++closed; }
    void OnPanelClosed(const SoundEventContainer::PanelClosedEvent&) { ++panelClosedSounds; }
    void OnHintOpened(const SoundEventContainer::HintOpenedEvent&) { ++hintOpenedSounds; }
};

// A booted game with one level open whose string table holds three hints; the level tables are a
// copy of the game's with the test's hints added.
class HintPanelTest : public ::testing::Test {
protected:
    // Has to run before the other helpers, which reach into the harness and the services it boots.
    // levelNo counts from 1 and picks the id to load from the order, so 1 reads index 0; a number
    // outside the order makes at() throw.
    void Open(const std::vector<int32_t>& order, int32_t levelNo = 1) {
        // Both ids get level texts, but hint strings are added for 250 alone. That is what makes
        // 252 the level without hints.
        UseLevelTexts(_tables.Path(), {HINT_LEVEL_ID, NO_HINT_LEVEL_ID}, "HintPanelTest",
                      {{"hint_250_1", HINTS[0]}, {"hint_250_2", HINTS[1]}, {"hint_250_3", HINTS[2]}});

        LevelHarness::Options options;
        options.levelId = order.at(static_cast<size_t>(levelNo - 1));
        // The order is captured by value, so the callback keeps its own copy. Registration is left
        // to this callback because the tables have to be filled before the game starts to read
        // them.
        options.beforeBoot = [order] { RegisterOrder(order); };
        _harness = std::make_unique<LevelHarness>(options);

        // Subscribing after the boot keeps anything announced while booting out of the counters,
        // so opened == 1 stands for the press in the test. The bus is given the address of a
        // fixture member, so each of these five lines needs its Unsubscribe in TearDown.
        EventBus::Subscribe(&_heard, &Heard::OnUnlocked);
        EventBus::Subscribe(&_heard, &Heard::OnOpened);
        EventBus::Subscribe(&_heard, &Heard::OnClosed);
        EventBus::Subscribe(&_heard, &Heard::OnPanelClosed);
        EventBus::Subscribe(&_heard, &Heard::OnHintOpened);
        // Counts the requests for the shop instead of showing one. The completed task lets a
        // caller that waits for the shop carry on at once.
        Economy()->SetShopOpener([this] {
            ++_shopOpenings;
            return Engine::Task<>::CompletedTask();
        });
    }

    // The order matters: the recorder leaves the bus first, so it hears nothing of the shutdown,
    // and the harness goes before the static tables are cleared, so the game is taken down while
    // its registrations still exist.
    void TearDown() override {
        EventBus::Unsubscribe(&_heard, &Heard::OnUnlocked);
        EventBus::Unsubscribe(&_heard, &Heard::OnOpened);
        EventBus::Unsubscribe(&_heard, &Heard::OnClosed);
        EventBus::Unsubscribe(&_heard, &Heard::OnPanelClosed);
        EventBus::Unsubscribe(&_heard, &Heard::OnHintOpened);
        _harness.reset();
        Engine::Settings::ClearOverrides();
        // The next test in this process registers its own scenes, level scenes and orders.
        Engine::SceneManager::ForgetScenes();
        KerboStudio::Core::Messaging::RequestBus::Reset();
        Plumwick::Levels::LevelScenes::ResetForTests();
        Plumwick::Levels::LevelOrderTables::ResetForTests();
    }

    static Plumwick::GameServices& Services() { return *Plumwick::GameServices::Instance(); }
    static Plumwick::Economy::EconomyManager* Economy() { return Services().EconomyManager(); }

    // Steps the game until the task is done, since its work may need frames to proceed. A finished
    // task costs no frame, and the limit of 600 turns a task that never ends into a failed
    // expectation instead of an endless loop.
    template <class T>
    T Await(Engine::Task<T> task) {
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
            _harness->Frames(1);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void Await(Engine::Task<> task) {
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
            _harness->Frames(1);
        }
        EXPECT_TRUE(task.IsCompleted());
    }

    void SetCoins(int32_t coins) { Await(Services().DataManager()->SetCoinCountAsync(coins)); }
    int32_t Coins() { return Await(Services().DataManager()->GetCoinCountAsync()); }
    // Asks the level manager and not the panel, so a test can tell what was stored from what the
    // rows happen to show.
    int32_t StoredHints() { return Await(Services().LevelManager()->GetUnlockedHintCountAsync()); }

    // These accessors look the object up on each call and dereference it unchecked, so they need
    // an open level that contains the panel.
    HintPanelController& Controller() { return *HintPanelController::Instance(); }
    HintPanel& Panel() { return *Controller().hintPanel.Get(); }
    HintCell& Cell(int index) { return *Controller().hintCells.at(static_cast<size_t>(index)).Get(); }
    // Collects the status of the visible rows in cell order. Empty references and inactive cells
    // are left out, so the length of the result is the number of hints on show, and a level
    // without hints gives an empty list.
    std::vector<HintStatus> Statuses() {
        std::vector<HintStatus> statuses;
        for (const auto& cell : Controller().hintCells) {
            if (cell.Get() != nullptr && cell->GetSceneObject().ActiveSelf()) {
                statuses.push_back(cell->hintStatus);
            }
        }
        return statuses;
    }

    // The ten frames give the refresh that a press starts time to fill the rows before a test
    // looks at them.
    void PressHintButton() {
        _harness->Tap("HintButton");
        _harness->Frames(10);
    }
    // Takes the same index from 0 as Cell, while the scene objects are named from 1: PressCell(0)
    // taps "HintCell1".
    void PressCell(int index) {
        _harness->Tap("HintCell" + std::to_string(index + 1));
        _harness->Frames(10);
    }

    // Declared before the harness, so it is destroyed after it and the folder with the string
    // tables outlasts the game that was given them.
    Plumwick::Testing::TemporaryFolder _tables;
    std::unique_ptr<LevelHarness> _harness;
    Heard _heard;
    int _shopOpenings = 0;
};

TEST_F(HintPanelTest, OpensWithTheFirstHintForSaleAndTheRestLocked) {
    Open({HINT_LEVEL_ID});
    ASSERT_NE(HintPanelController::Instance(), nullptr);
    EXPECT_FALSE(Controller().IsHintPanelOpen()) << "the level opens with the panel hidden";

    PressHintButton();

    EXPECT_TRUE(Controller().IsHintPanelOpen());
    EXPECT_EQ(_heard.opened, 1);
    EXPECT_EQ(Statuses(),
              (std::vector<HintStatus>{HintStatus::Purchasable, HintStatus::Locked, HintStatus::Locked}));
    // One string serves for both the label and the number, so the price shown and the price
    // charged cannot drift apart. Locked rows carry their price already, each 1000 above the row
    // before.
    const std::vector<std::string> prices = {"900", "1900", "2900"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cell(i).requiredGemText->Text(), prices[static_cast<size_t>(i)]) << "cell " << i;
        EXPECT_EQ(Cell(i).RequiredGemAmount(), std::stoi(prices[static_cast<size_t>(i)]));
    }
    EXPECT_TRUE(Cell(0).coinIcon->ActiveSelf());
    EXPECT_FALSE(Cell(0).freeMarked->ActiveSelf());
    EXPECT_TRUE(Cell(1).lockView->ActiveSelf());
}

TEST_F(HintPanelTest, BuyingWithEnoughCoinsPaysOnceStoresTheHintAndOffersTheNext) {
    Open({HINT_LEVEL_ID});
    SetCoins(5000);
    PressHintButton();

    PressCell(0);

    // The expected balance is written as a sum to show each payment: 5000 - 900 = 4100 after the
    // first hint, and 4100 - 1900 = 2200 after the second.
    EXPECT_EQ(Coins(), 5000 - 900);
    EXPECT_EQ(StoredHints(), 1);
    EXPECT_EQ(_heard.unlocked, (std::vector<int32_t>{1}));
    EXPECT_EQ(_heard.hintOpenedSounds, 1);
    EXPECT_EQ(Statuses(),
              (std::vector<HintStatus>{HintStatus::Unlocked, HintStatus::Purchasable, HintStatus::Locked}));
    EXPECT_TRUE(Cell(0).unlockView->ActiveSelf());
    EXPECT_EQ(Cell(0).hintText->Text(), HINTS[0]);

    PressCell(1);
    EXPECT_EQ(Coins(), 5000 - 900 - 1900);
    EXPECT_EQ(StoredHints(), 2);
    EXPECT_EQ(_heard.unlocked, (std::vector<int32_t>{1, 2}));

    // Closed and opened again, the rows are read back from what was stored.
    Panel().CloseHintPanel();
    _harness->Frames(30);
    // Stops the test here if the panel is still open, because the next press would then not be a
    // reopening and the rows would prove nothing about stored data.
    ASSERT_FALSE(Controller().IsHintPanelOpen());
    PressHintButton();
    EXPECT_EQ(Statuses(),
              (std::vector<HintStatus>{HintStatus::Unlocked, HintStatus::Unlocked, HintStatus::Purchasable}));
    EXPECT_EQ(Cell(1).hintText->Text(), HINTS[1]);
}

TEST_F(HintPanelTest, TooFewCoinsStoreNothingAndAskTheShop) {
    Open({HINT_LEVEL_ID});
    // One coin below the first price of 900, the closest balance that must still be refused.
    SetCoins(899);
    PressHintButton();

    PressCell(0);

    EXPECT_EQ(Coins(), 899);
    EXPECT_EQ(StoredHints(), 0);
    EXPECT_TRUE(_heard.unlocked.empty());
    EXPECT_EQ(_shopOpenings, 1);
    EXPECT_EQ(Statuses(),
              (std::vector<HintStatus>{HintStatus::Purchasable, HintStatus::Locked, HintStatus::Locked}));
    EXPECT_FALSE(Cell(0).IsPurchasing()) << "a refused payment lets the row be pressed again";
    EXPECT_TRUE(Controller().IsHintPanelOpen());
}

TEST_F(HintPanelTest, ADoublePressOnABuyableHintPaysOnce) {
    Open({HINT_LEVEL_ID});
    SetCoins(5000);
    PressHintButton();

    // Both presses land before the payment answers.
    Cell(0).unlockHintButton->onClick.Invoke();
    // Invoking the button directly leaves no frame between the presses. PressCell would run ten
    // frames after the first one, and the payment could be over before the second arrived.
    Cell(0).unlockHintButton->onClick.Invoke();
    _harness->Frames(30);

    EXPECT_EQ(Coins(), 5000 - 900);
    EXPECT_EQ(StoredHints(), 1);
    EXPECT_EQ(_heard.unlocked, (std::vector<int32_t>{1}));
    EXPECT_EQ(Statuses(),
              (std::vector<HintStatus>{HintStatus::Unlocked, HintStatus::Purchasable, HintStatus::Locked}));
}

TEST_F(HintPanelTest, AFreeFirstHintOpensWithoutCoinsAndTheNextIsForSale) {
    Open({HINT_LEVEL_ID});
    SetCoins(100);
    // Set before the panel is opened, because the rows get their status when opening refreshes
    // them.
    Controller().freeHintLevelList = {HINT_LEVEL_ID};
    PressHintButton();

    EXPECT_EQ(Statuses(),
              (std::vector<HintStatus>{HintStatus::Free, HintStatus::Locked, HintStatus::Locked}));
    EXPECT_EQ(Cell(0).requiredGemText->Text(), "");
    EXPECT_FALSE(Cell(0).coinIcon->ActiveSelf());
    EXPECT_TRUE(Cell(0).freeMarked->ActiveSelf());

    PressCell(0);

    // 100 coins could not pay the normal 900, so an unchanged balance together with an unopened
    // shop shows that no price was asked.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(StoredHints(), 1);
    EXPECT_EQ(_shopOpenings, 0);
    EXPECT_EQ(Statuses(),
              (std::vector<HintStatus>{HintStatus::Unlocked, HintStatus::Purchasable, HintStatus::Locked}));
    EXPECT_EQ(Cell(1).requiredGemText->Text(), "1900") << "the next hint keeps its own price";

    // Once a hint is stored the free list no longer matters.
    Panel().CloseHintPanel();
    _harness->Frames(30);
    PressHintButton();
    // The level is still in the free list here. With one hint stored, the first row reads Unlocked
    // and the second is for sale, so the list counts only while nothing has been stored.
    EXPECT_EQ(Statuses(),
              (std::vector<HintStatus>{HintStatus::Unlocked, HintStatus::Purchasable, HintStatus::Locked}));
}

TEST_F(HintPanelTest, TheCloseRequestClosesTheOpenPanelAndFailsWhileItIsClosed) {
    Open({HINT_LEVEL_ID});
    // The request has a handler only while the panel is open. Sending it earlier throws instead of
    // being ignored, so a sender has to know the state of the panel.
    EXPECT_THROW(GameplayRequests::Request(HintPanelCloseRequest{}), std::logic_error);

    PressHintButton();
    ASSERT_TRUE(Controller().IsHintPanelOpen());
    GameplayRequests::Request(HintPanelCloseRequest{});
    // The close is announced within the request itself, before any frame has run. IsHintPanelOpen
    // is checked after 30 more frames, which leave time for the closing to finish.
    EXPECT_EQ(_heard.closed, 1);
    EXPECT_EQ(_heard.panelClosedSounds, 1);
    _harness->Frames(30);
    EXPECT_FALSE(Controller().IsHintPanelOpen());
    EXPECT_THROW(GameplayRequests::Request(HintPanelCloseRequest{}), std::logic_error)
        << "the handler went with the panel";
}

TEST_F(HintPanelTest, ClosingTwiceQuicklyAnnouncesTwiceAndClosesOnce) {
    Open({HINT_LEVEL_ID});
    PressHintButton();

    Panel().CloseButtonPressed();
    // No frame runs between the two calls, so the second one meets a panel that is already
    // closing. It still announces, but must not start a second close.
    Panel().CloseButtonPressed();
    EXPECT_EQ(_heard.closed, 2);
    EXPECT_TRUE(Panel().IsClosing());
    _harness->Frames(30);
    EXPECT_FALSE(Controller().IsHintPanelOpen());

    PressHintButton();
    EXPECT_TRUE(Controller().IsHintPanelOpen()) << "a panel closed once opens again";
    // The closing flag has to be cleared by the time the panel is open again, or the reopened
    // panel would still count as closing.
    EXPECT_FALSE(Panel().IsClosing());
}

TEST_F(HintPanelTest, ALevelWithoutHintsOpensAnEmptyPanelAtThePlaceForNoHints) {
    Open({NO_HINT_LEVEL_ID});
    PressHintButton();

    EXPECT_TRUE(Controller().IsHintPanelOpen());
    EXPECT_TRUE(Statuses().empty());
    const HintPanelPositionFeature& none = Controller().hintPanelPopupPoints.at(0);
    // Makes sure that the first entry is the one for zero hints; otherwise the position compared
    // below would belong to another count.
    ASSERT_EQ(none.hintCount, 0);
    EXPECT_EQ(Controller().hintPanelPopup->Position(), none.targetTransform->Position());
}

TEST_F(HintPanelTest, APopupWithoutAPlaceForItsHintCountStaysWhereItIs) {
    Open({HINT_LEVEL_ID});
    // Guards the assumption of the test: if a place for three hints is ever added to the scene,
    // this fails with a clear message instead of a puzzling position mismatch.
    for (const HintPanelPositionFeature& point : Controller().hintPanelPopupPoints) {
        ASSERT_NE(point.hintCount, 3) << "the test needs a count without a place";
    }
    const glm::vec3 before = Controller().hintPanelPopup->Position();

    PressHintButton();

    EXPECT_EQ(Controller().hintPanelPopup->Position(), before);
}

TEST_F(HintPanelTest, WithoutALevelInTheSceneTheRefreshIsLoggedAndThePanelStaysClosed) {
    Open({HINT_LEVEL_ID});
    Engine::Destroy(*Engine::FindObjectOfType<Plumwick::Levels::LevelBase>());
    // Gives the destroyed level time to leave the scene before the press. The log sink is created
    // after that, so a matching line comes from the press and not from the removal.
    _harness->Frames(2);
    Plumwick::Testing::CapturingLogSink log;

    PressHintButton();

    EXPECT_FALSE(Controller().IsHintPanelOpen());
    EXPECT_EQ(_heard.opened, 0);
    bool logged = false;
    for (const std::string& line : log.Texts()) {
        // Only the fixed beginning of the line is matched, which leaves the error text after the
        // arrow free to change.
        logged =
            logged || line.find("HintPanelController --> RefreshHintCellsAsync() --> ") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// Which level shows the hint button, its ring and the skip button.
struct ButtonCase {
    const char* name;
    std::vector<int32_t> order;
    int32_t levelNo;
    bool button;
    bool ring;
    // Read only when button is true, because the test returns before opening the panel otherwise.
    // The value in the first row is therefore not checked.
    bool skip;
};

class HintButtonVisibility : public HintPanelTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HintButtonVisibility, FollowsTheLevelNumberAndId) {
    const ButtonCase& c = GetParam();
    Open(c.order, c.levelNo);
    const HintButtonController* controller = Engine::FindObjectOfType<HintButtonController>(true);
    ASSERT_NE(controller, nullptr);
    Engine::SceneObject* button = &controller->hintButton->GetSceneObject();
    Engine::SceneObject* ring = controller->hintButtonRing.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(button->ActiveSelf(), c.button);
    EXPECT_EQ(ring->ActiveSelf(), c.ring);
    // A hidden button cannot be pressed, so the checks on the opened panel do not apply.
    if (!c.button) {
        return;
    }

    PressHintButton();
    EXPECT_FALSE(ring->ActiveSelf()) << "a press takes the ring away";
    EXPECT_EQ(Panel().skipLevelButton->GetSceneObject().ActiveSelf(), c.skip);
    EXPECT_TRUE(Panel().skipButtonSkipTextParent->ActiveSelf())
        << "a level being played is skipped, not continued";
    EXPECT_FALSE(Panel().skipButtonContinueTextParent->ActiveSelf());
}

// The rows keep number and id apart. Ids 1, 2, 3 and 7 all stand at number 1 with different
// results, so the number alone does not decide: 1 hides the button, 2 adds the ring and 7 drops
// the skip button. Id 1 is expected to show its button at number 5.
INSTANTIATE_TEST_SUITE_P(
    Levels, HintButtonVisibility,
    ::testing::Values(ButtonCase{"FirstLevelHidden", {1}, 1, false, false, true},
                      ButtonCase{"IntroducingLevelRinged", {2}, 1, true, true, true},
                      ButtonCase{"LaterIdPlain", {3}, 1, true, false, true},
                      ButtonCase{"EarlyIdFromNumberFive", {1, 241, 242, 243, 1}, 5, true, false, true},
                      ButtonCase{"NoSkipOnLevelSeven", {7}, 1, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(HintPanelTest, TheSkipButtonOfALevelBeingPlayedLeadsToThePaidSkipPanel) {
    Open({HINT_LEVEL_ID});
    PressHintButton();
    // The tap below needs a visible button, so the test stops here if the level offers no skip.
    ASSERT_TRUE(Panel().skipLevelButton->GetSceneObject().ActiveSelf());

    _harness->Tap("SkipLevelButton");
    _harness->Frames(10);

    ASSERT_NE(SkipLevelPanelController::Instance(), nullptr);
    EXPECT_TRUE(SkipLevelPanelController::Instance()->IsOpen());
    EXPECT_EQ(_harness->FinishStatus(), std::nullopt) << "nothing is skipped before the price is paid";
}

TEST_F(HintPanelTest, ALevelCompletedBeforeOffersToContinue) {
    Open({HINT_LEVEL_ID});
    Plumwick::Levels::LevelManager& levels = *Services().LevelManager();
    // Stored under the current level number before the panel opens, because the choice between the
    // skip and continue labels is expected to follow the saved status.
    Await(levels.CurrentLevelSupplier()->SetLevelStatusAsync(levels.CurrentLevelId(),
                                                             Plumwick::Levels::LevelStatus::Completed));
    PressHintButton();

    EXPECT_TRUE(Panel().skipButtonContinueTextParent->ActiveSelf());
    EXPECT_FALSE(Panel().skipButtonSkipTextParent->ActiveSelf());
}

}  // namespace
