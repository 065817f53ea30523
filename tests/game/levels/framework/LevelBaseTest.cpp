/*
 * Checks how a level ends: a win blocks input with the overlay, changes the colours after one
 * delay and finishes after another, each of them once. A recording manager stands in for the real
 * one and notes when FinishLevel was called, and Counts does the same for the bus events. The
 * tests call Solve, run game time forward and compare the recorded times with the moment of the
 * win. A derived fixture leaves out the UI manager to make taking the overlay fail.
 */
#include "game/levels/framework/LevelBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/EventBus/EventBus.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/common/Events/LevelWinEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/TaskOverlayController.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/MainLevelBase.h"
#include "tests/game/shell/UI/GameUITestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using KerboStudio::Core::Messaging::EventBus;
using Plumwick::GameEvents::Gameplay::LevelWinEvent;
using Plumwick::Levels::LevelFinishStatus;
using EndColorsEvent = Plumwick::GameEvents::Gameplay::SoundEventContainer::EndLevelColorsChangedEvent;

// Records when the success flow was asked for, in game time.
class RecordingLevelManager final : public Plumwick::Levels::LevelManager {
public:
    // Does not call the base version, so no success flow runs and the level stays in place for
    // further checks. Every call is kept in the list, while finishedAt holds the latest one.
    void FinishLevel(LevelFinishStatus status) override {
        finishes.push_back(status);
        finishedAt = Engine::Time::TimeSinceStart();
    }
    std::vector<LevelFinishStatus> finishes;
    double finishedAt = -1.0;
};

// Win is reached through Solve, which gives the tests a public way to end the level with delays of
// their choice.
class TestLevel final : public Plumwick::Levels::MainLevelBase {
public:
    using LevelBase::changingColorItemsOnSuccess;
    void Solve(float delayForColorChange, float delay) { Win(delayForColorChange, delay); }
};

struct Counts {
    int wins = 0;
    int endColors = 0;
    double endColorsAt = -1.0;
    void OnWin(const LevelWinEvent& event) {
        ++wins;
        // No level is started through the manager in these tests, so the event carries level
        // number 0.
        EXPECT_EQ(event.LevelNo, 0);
    }
    void OnEndColors(const EndColorsEvent&) {
        ++endColors;
        endColorsAt = Engine::Time::TimeSinceStart();
    }
};

class LevelBaseTest : public ::testing::Test {
protected:
    // The level is created after the services have received their managers. With withUi false, the
    // scene still has a UI manager but the services are not told of it.
    explicit LevelBaseTest(bool withUi = true) {
        Engine::SceneObject& servicesObject = Engine::SceneObject::Create("GameServices");
        services = &servicesObject.AddComponent<Plumwick::GameServices>();
        manager = &servicesObject.AddComponent<RecordingLevelManager>();
        services->_levelManager = manager;
        if (withUi) {
            services->_uiManager = scene.manager;
        }
        level = &Engine::SceneObject::Create("Level").AddComponent<TestLevel>();
        EventBus::Subscribe(&counts, &Counts::OnWin);
        EventBus::Subscribe(&counts, &Counts::OnEndColors);
    }
    // Counts is a member, so its address must leave the bus before the fixture is gone.
    ~LevelBaseTest() override {
        EventBus::Unsubscribe(&counts, &Counts::OnWin);
        EventBus::Unsubscribe(&counts, &Counts::OnEndColors);
    }

    Plumwick::Tools::AutoColorTween& ColorItem(const char* name) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Plumwick::Tools::AutoColorTween>();
    }
    bool OverlayShown() {
        Plumwick::TaskOverlayController* overlay = scene.Await(scene.manager->TaskOverlayController());
        return overlay != nullptr && overlay->IsVisible();
    }
    void RunFor(double seconds) { scene.engine.RunFor(seconds); }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::GameUI::GameUITestScene scene;
    Plumwick::GameServices* services = nullptr;
    RecordingLevelManager* manager = nullptr;
    TestLevel* level = nullptr;
    Counts counts;
};

TEST_F(LevelBaseTest, AWinBlocksInputChangesTheColoursAndFinishesOnceAfterItsDelay) {
    Plumwick::Tools::AutoColorTween& first = ColorItem("First");
    Plumwick::Tools::AutoColorTween& second = ColorItem("Second");
    level->AddColorItemOnSuccess(&first);
    level->AddColorItemOnSuccess(&second);
    // Adding the same item again must not lengthen the list: three calls leave two entries.
    level->AddColorItemOnSuccess(&first);
    EXPECT_EQ(level->ChangingColorItemsOnSuccess().size(), 2u);
    scene.engine.Frame();

    // Both delays are measured from here. About 0.2 s later nothing but the win has happened, at
    // about 1.7 s the colours have changed (due at 0.5) but the level has not finished, and at
    // about 2.7 s it has (due at 2.0).
    const double wonAt = Engine::Time::TimeSinceStart();
    level->Solve(0.5f, 2.0f);
    // Repeats the win at once. The counts of one below for wins, colour changes and finishes show
    // that it is ignored.
    level->Solve(0.5f, 2.0f);
    EXPECT_TRUE(level->IsOver());
    RunFor(0.2);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(counts.wins, 1);
    EXPECT_EQ(counts.endColors, 0);

    RunFor(1.5);
    EXPECT_EQ(counts.endColors, 1);
    EXPECT_NEAR(counts.endColorsAt - wonAt, 0.5, 0.05);
    EXPECT_TRUE(manager->finishes.empty());

    RunFor(1.0);
    ASSERT_EQ(manager->finishes, std::vector<LevelFinishStatus>{LevelFinishStatus::Success});
    EXPECT_NEAR(manager->finishedAt - wonAt, 2.0, 0.05);
    EXPECT_EQ(counts.wins, 1);
    EXPECT_TRUE(OverlayShown()) << "the overlay stays until the level closes";

    level->OnLevelClosed();
    RunFor(0.2);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LevelBaseTest, TheColourSwitchesDecideWhetherColoursChangeAndAnEmptyListIsLogged) {
    struct Case {
        bool useChanger;
        bool autoTrigger;
        int endColorEvents;
        size_t errors;
    };
    // An empty list with the automatic change on is the designer's mistake; the level still ends.
    for (const Case& c : {Case{true, true, 0, 1}, Case{false, true, 0, 0}, Case{true, false, 0, 0}}) {
        // Each case needs its own level, since a level that is over does not win again.
        TestLevel& fresh = Engine::SceneObject::Create("Fresh").AddComponent<TestLevel>();
        fresh.useLevelEndColorChanger = c.useChanger;
        fresh.autoTriggerLevelEndColorChangerOnSuccess = c.autoTrigger;
        // Assigning a fresh value resets the counters but keeps the address, so the subscriptions
        // made in the constructor stay valid.
        counts = {};
        manager->finishes.clear();
        log.Clear();
        fresh.Solve(0.0f, 1.5f);
        RunFor(2.0);
        EXPECT_EQ(counts.endColors, c.endColorEvents) << c.useChanger << c.autoTrigger;
        // Only the case with both switches on reaches the empty list and logs it. No case raises a
        // colour event, because there is nothing to change or the change is switched off.
        EXPECT_EQ(log.Count("There is no changing color items on success"), c.errors);
        EXPECT_EQ(manager->finishes.size(), 1u);
        // Closing gives back the overlay taken by this win, so the next case does not start with
        // it still shown.
        fresh.OnLevelClosed();
        RunFor(0.1);
    }
}

TEST_F(LevelBaseTest, ASkipBeforeAnyWinClosesTheLevelWithoutTouchingTheOverlay) {
    level->OnLevelClosed();
    RunFor(0.2);
    EXPECT_TRUE(level->IsOver());
    EXPECT_FALSE(OverlayShown());
    // Closing must not try to give back an overlay that was never taken, and this message would
    // betray such an attempt.
    EXPECT_EQ(log.Count("callerId doesn't exist"), 0u);
    // A closed level no longer wins.
    level->Solve(0.0f, 0.5f);
    RunFor(1.0);
    EXPECT_EQ(counts.wins, 0);
    EXPECT_TRUE(manager->finishes.empty());
}

TEST_F(LevelBaseTest, TheLevelsTextColourIsWhiteUnlessTheDesignerSetsIt) {
    EXPECT_EQ(level->LevelTextColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    level->SetLevelTextColor({0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(level->LevelTextColor(), (Engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
}

// Without a UI manager the overlay cannot be taken: the failure is logged and the level still
// finishes, once, so the player is not left in a won level that never ends.
class LevelBaseWithoutOverlayTest : public LevelBaseTest {
protected:
    LevelBaseWithoutOverlayTest() : LevelBaseTest(false) {}
};

TEST_F(LevelBaseWithoutOverlayTest, AFailingOverlayStillEndsTheLevelOnce) {
    level->Solve(0.5f, 2.0f);
    // Runs past the 2.0 s delay, so a finish from the normal path and a second one caused by the
    // failure would both be in the list by now.
    RunFor(3.0);
    EXPECT_EQ(log.Count("LevelBase --> Win()"), 1u);
    EXPECT_EQ(manager->finishes, std::vector<LevelFinishStatus>{LevelFinishStatus::Success});
    EXPECT_TRUE(level->IsOver());
    level->OnLevelClosed();
    RunFor(0.2);
    // Closing after the failed overlay must not add another finish.
    EXPECT_EQ(manager->finishes.size(), 1u);
}

}  // namespace
