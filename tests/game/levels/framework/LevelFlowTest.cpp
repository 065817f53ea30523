/*
 * Runs the whole booted game through winning, skipping, picking and restarting levels, and checks
 * what is saved, shown and announced. The fixture registers a three-level order, starts the game
 * and waits until level 1 is being played. The tests then act through the level manager, the
 * placeholder level or taps, let game time pass and compare the recorded announcements with the
 * open scene and the visible screens. Level numbers and level ids differ on purpose, so a mix-up
 * of the two shows in the scene name.
 */
#include "game/levels/framework/LevelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBus/EventBus.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Events/LevelSkippedEvent.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/TaskOverlayController.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/Layouts/LevelSuccesLayoutController.h"
#include "game/shell/UI/Panels/ComingSoonPanelController.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"
#include "tests/support/PlaceholderLevel.h"

namespace {

using KerboStudio::Core::Messaging::EventBus;
using Plumwick::GameServices;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Levels::LevelManager;
using Plumwick::Levels::LevelStatus;
using namespace Plumwick::GameEvents::Gameplay;

// What the flow announced, in order.
struct Announcements {
    std::vector<std::string> seen;
    void OnStarted(const LevelStartedEvent& e) { seen.push_back("started " + std::to_string(e.LevelNo)); }
    void OnUnloaded(const LevelUnloadedEvent&) { seen.push_back("unloaded"); }
    void OnCompleted(const LevelCompletedEvent& e) {
        // The suffix is added if the success screen flag is already set when the event arrives.
        // This turns the order of flag and announcement into plain text that a test can compare.
        seen.push_back("completed " + std::to_string(e.LevelNo) +
                       (LevelManager::IsSuccessScreenOpen() ? " after the success screen" : ""));
    }
    void OnSkipped(const LevelSkippedEvent& e) { seen.push_back("skipped " + std::to_string(e.LevelNo)); }
};

// The booted game with three placeholder levels in both orders; number 2 plays the level with id 3
// so numbers and ids differ.
class LevelFlowTest : public Plumwick::Testing::StartUp::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        Plumwick::Levels::LevelOrderTables::Table table;
        const std::vector<std::string> ids = Ids();
        // With the default ids this gives 1 -> "1", 2 -> "3", 3 -> "2", so starting number 2 must
        // open the scene "Level3".
        for (size_t i = 0; i < ids.size(); ++i) {
            table.levelOrderDict[static_cast<int32_t>(i + 1)] = ids[i];
        }
        table.useDictCountAsTotal = true;
        Plumwick::Levels::LevelOrderTables::Register(
            Plumwick::Levels::LevelOrderTables::LanguageGroup::English, table);
        Plumwick::Levels::LevelOrderTables::Register(
            Plumwick::Levels::LevelOrderTables::LanguageGroup::Global, table);
        // Scenes exist for ids 1 to 3 alone, whatever Ids() returns. An order that names another
        // id therefore leads to a level without a scene.
        for (int32_t id = 1; id <= 3; ++id) {
            Plumwick::Testing::RegisterPlaceholderLevel(id);
        }
        // Comes after the order and the levels are registered, because start-up goes straight into
        // level 1 and needs both.
        Start();
        ASSERT_TRUE(RunStartUp());
        EventBus::Subscribe(&announcements, &Announcements::OnStarted);
        EventBus::Subscribe(&announcements, &Announcements::OnUnloaded);
        EventBus::Subscribe(&announcements, &Announcements::OnCompleted);
        EventBus::Subscribe(&announcements, &Announcements::OnSkipped);
        // The new player was sent into level 1.
        ASSERT_TRUE(Settled([] { return Levels().IsCurrentLevelPlaying(); }));
        // Drops what start-up announced, so a test sees only the results of its own actions.
        announcements.seen.clear();
    }
    void TearDown() override {
        EventBus::Unsubscribe(&announcements, &Announcements::OnStarted);
        EventBus::Unsubscribe(&announcements, &Announcements::OnUnloaded);
        EventBus::Unsubscribe(&announcements, &Announcements::OnCompleted);
        EventBus::Unsubscribe(&announcements, &Announcements::OnSkipped);
        StartUpFixture::TearDown();
        // The tables are cleared after the base fixture has taken the game down, so it does not
        // lose its order while it is still running.
        Plumwick::Levels::LevelOrderTables::ResetForTests();
        Plumwick::Levels::LevelScenes::ResetForTests();
    }

    // The level id at each number.
    virtual std::vector<std::string> Ids() const { return {"1", "3", "2"}; }

    static LevelManager& Levels() { return *GameServices::Instance()->LevelManager(); }
    static Plumwick::UIManager& Ui() { return *GameServices::Instance()->UIManager(); }
    template <class T>
    static bool Shown() {
        // Asks only for a screen that already exists, so looking does not create one. A screen
        // that was never made counts as not shown.
        const T* screen = Ui().GetUIIfInstantiated<T>();
        return screen != nullptr && screen->IsVisible();
    }
    static Plumwick::Testing::PlaceholderLevel* OpenLevel() {
        return Engine::FindObjectOfType<Plumwick::Testing::PlaceholderLevel>();
    }
    static std::string OpenSceneName() {
        const Engine::Scene* scene = Plumwick::Levels::SceneTransitionManager::LevelScene();
        // An empty name stands for no open level scene, which tests use to check that a level was
        // unloaded.
        return scene != nullptr ? scene->Name() : "";
    }
    bool Settled(const std::function<bool()>& done) { return StepUntil(done, 600); }
    // A few seconds of game time for the flows' pauses and animations.
    void RunSeconds(double seconds) {
        // Counts 60 frames to a second, so 6.0 becomes 360 frames and 0.05 becomes 3. The
        // condition is never true, so the full number is stepped.
        const int frames = static_cast<int>(seconds * 60.0);
        StepUntil([] { return false; }, frames);
    }
    // Keeps the game running while it waits, since these flows need frames to finish, and gives up
    // after the 600 frames of Settled.
    template <class T>
    T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(Settled([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // A tap on a UI object of the overlay canvas (its world is the screen).
    void TapUi(const char* name) {
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const auto corners = object->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        const glm::vec2 at = glm::vec2(corners[0] + corners[2]) * 0.5f;
        Engine::InputSource::TouchDown(1, at);
        // Press and release are a few frames apart, so the UI sees two separate steps of one tap.
        RunSeconds(0.05);
        Engine::InputSource::TouchUp(1, at);
        RunSeconds(0.05);
    }

    Announcements announcements;
};

TEST_F(LevelFlowTest, AWinSavesTheLevelUnloadsItAndOpensTheSuccessScreenBeforeAnnouncingIt) {
    ASSERT_NE(OpenLevel(), nullptr);
    OpenLevel()->Solve();
    RunSeconds(6.0);

    // The list is compared as a whole, so an extra, missing or swapped announcement fails as well.
    // The level is unloaded before its completion is announced.
    EXPECT_EQ(announcements.seen,
              (std::vector<std::string>{"unloaded", "completed 1 after the success screen"}));
    EXPECT_EQ(OpenSceneName(), "");
    EXPECT_FALSE(Levels().IsCurrentLevelPlaying());
    EXPECT_TRUE(Shown<Plumwick::LevelSuccesLayoutController>());
    EXPECT_TRUE(LevelManager::IsSuccessScreenOpen());
    EXPECT_EQ(Await(Levels().CurrentLevelSupplier()->GetLevelStatusAsync(1)), LevelStatus::Completed);
    EXPECT_EQ(Await(Levels().GetReachedLevelNoAsync()), 2);
    EXPECT_FALSE(Shown<Plumwick::TaskOverlayController>()) << "the overlay is given back";

    // While the success screen shows, starts are refused; Next clears it and opens number 2 (id 3).
    EXPECT_FALSE(Await(Levels().StartLevelAsync(3)));
    LevelManager::SetSuccessScreenOpen(false);
    Await(Levels().StartNextLevelAsync());
    // Two members that differ only in the case of the last letter: CurrentLevelId is the number in
    // the order, here 2, and CurrentLevelID is the id at that number, here "3".
    EXPECT_EQ(Levels().CurrentLevelId(), 2);
    ASSERT_TRUE(Levels().CurrentLevelID().has_value());
    EXPECT_EQ(*Levels().CurrentLevelID(), "3");
    EXPECT_EQ(OpenSceneName(), "Level3");
    EXPECT_TRUE(Shown<Plumwick::GameplayLayoutController>());
    EXPECT_EQ(announcements.seen.back(), "started 2");
}

TEST_F(LevelFlowTest, NextOnTheSuccessScreenOpensTheNextLevel) {
    OpenLevel()->Solve();
    RunSeconds(6.0);
    ASSERT_TRUE(Shown<Plumwick::LevelSuccesLayoutController>());
    TapUi("NextLevelButton");
    RunSeconds(3.0);
    EXPECT_FALSE(LevelManager::IsSuccessScreenOpen());
    EXPECT_EQ(Levels().CurrentLevelId(), 2);
    EXPECT_EQ(OpenSceneName(), "Level3");
    EXPECT_TRUE(Shown<Plumwick::GameplayLayoutController>());
}

TEST_F(LevelFlowTest, TheLevelMenuStartsTheLevelPicked) {
    // A skip ends level 1 without setting the success screen flag, so the starts from the menu
    // below are not refused for that reason.
    Levels().FinishLevel(LevelFinishStatus::Skip);
    RunSeconds(5.0);
    Plumwick::LevelMenuPanelController* menu = Await(Ui().LevelMenuPanelController());
    ASSERT_NE(menu, nullptr);
    menu->Show();
    RunSeconds(2.0);
    // Level 1 was skipped and level 2 is the one reached; level 3 is still locked.
    TapUi("LevelButton_3");
    RunSeconds(2.0);
    EXPECT_EQ(OpenSceneName(), "") << "a locked level does not open";
    TapUi("LevelButton_2");
    RunSeconds(3.0);
    // Button names carry the level number, so "LevelButton_2" opens the level with id 3.
    EXPECT_EQ(Levels().CurrentLevelId(), 2);
    EXPECT_EQ(OpenSceneName(), "Level3");
    EXPECT_EQ(announcements.seen.back(), "started 2");
}

TEST_F(LevelFlowTest, ProgressSurvivesARestart) {
    OpenLevel()->Solve();
    RunSeconds(6.0);
    ASSERT_EQ(Await(Levels().GetReachedLevelNoAsync()), 2);
    // Takes the game down and boots it again, so the values read below must come from storage and
    // not from memory.
    Stop();
    log.Clear();
    Start();
    ASSERT_TRUE(RunStartUp());
    RunSeconds(2.0);
    EXPECT_EQ(Await(Levels().GetReachedLevelNoAsync()), 2);
    EXPECT_EQ(Await(Levels().CurrentLevelSupplier()->GetLevelStatusAsync(1)), LevelStatus::Completed);
    EXPECT_FALSE(Levels().IsCurrentLevelPlaying()) << "a returning player lands on the home screen";
}

TEST_F(LevelFlowTest, ASkipSavesTheSkipAndShowsTheSkipScreenWithoutBlockingStarts) {
    Levels().FinishLevel(LevelFinishStatus::Skip);
    RunSeconds(5.0);
    // A skip is announced before the level is unloaded, whereas a win is announced after it.
    EXPECT_EQ(announcements.seen, (std::vector<std::string>{"skipped 1", "unloaded"}));
    EXPECT_TRUE(Shown<Plumwick::LevelSuccesLayoutController>());
    EXPECT_FALSE(LevelManager::IsSuccessScreenOpen());
    EXPECT_EQ(Await(Levels().CurrentLevelSupplier()->GetLevelStatusAsync(1)), LevelStatus::Skipped);
    EXPECT_EQ(Await(Levels().GetReachedLevelNoAsync()), 2);
    EXPECT_FALSE(Shown<Plumwick::TaskOverlayController>());
    // Succeeds while the skip screen is still showing, because only the success screen flag blocks
    // a start.
    EXPECT_TRUE(Await(Levels().StartLevelAsync(3)));
    EXPECT_EQ(OpenSceneName(), "Level2");
}

TEST_F(LevelFlowTest, NumbersOutsideTheOrderAndFailStatusesAreRefused) {
    // The order holds numbers 1 to 3, so these are the nearest values outside it on both sides.
    for (const int32_t levelNo : {0, 4}) {
        EXPECT_FALSE(Await(Levels().StartLevelAsync(levelNo)));
        EXPECT_EQ(log.Count("Level no is invalid : " + std::to_string(levelNo)), 1u);
    }
    // An unsupported status throws at once in the caller instead of being logged like a wrong
    // number.
    EXPECT_THROW(Levels().FinishLevel(LevelFinishStatus::Fail), std::out_of_range);
    EXPECT_EQ(OpenSceneName(), "Level1") << "the level played is left alone";
    EXPECT_TRUE(announcements.seen.empty());
}

TEST_F(LevelFlowTest, OpeningAnotherLevelUnloadsTheOpenOneOnceAndAnnouncesTheStartLast) {
    EXPECT_TRUE(Await(Levels().StartLevelAsync(3)));
    // The old level is gone before the new one is announced, so a listener to the start event does
    // not find two levels open.
    EXPECT_EQ(announcements.seen, (std::vector<std::string>{"unloaded", "started 3"}));
    EXPECT_EQ(OpenSceneName(), "Level2");
}

// Number 2 names a level that has no scene.
class LevelFlowWithAMissingSceneTest : public LevelFlowTest {
protected:
    // Id "9" has no registered placeholder, while numbers 1 and 3 stay valid, so a test can still
    // start a good level after the refused one.
    std::vector<std::string> Ids() const override { return {"1", "9", "2"}; }
};

TEST_F(LevelFlowWithAMissingSceneTest, AnIdWithoutASceneIsRefusedBeforeTheOpenLevelIsUnloaded) {
    EXPECT_FALSE(Await(Levels().StartLevelAsync(2)));
    // The id is checked before anything is unloaded. If the old level went first, a refused start
    // would leave the player with no level at all.
    EXPECT_EQ(log.Count("No scene for levelID:'9'"), 1u);
    EXPECT_EQ(OpenSceneName(), "Level1") << "the player stays in the level they were in";
    EXPECT_TRUE(Levels().IsCurrentLevelPlaying());
    EXPECT_TRUE(announcements.seen.empty()) << "nothing unloaded, nothing announced";
    // The next start is not refused as if an open were still running.
    EXPECT_TRUE(Await(Levels().StartLevelAsync(3)));
}

TEST_F(LevelFlowTest, AfterTheLastLevelNextShowsTheComingSoonPanel) {
    // Number 3 is the last in the order, so asking for the next level finds none and the panel is
    // shown instead.
    EXPECT_TRUE(Await(Levels().StartLevelAsync(3)));
    announcements.seen.clear();
    Await(Levels().StartNextLevelAsync());
    RunSeconds(1.0);
    EXPECT_TRUE(Shown<Plumwick::ComingSoonPanelController>());
    // Neither an unload nor a start was announced, so running out of levels does not go through
    // the normal change of level.
    EXPECT_TRUE(announcements.seen.empty());
}

}  // namespace
