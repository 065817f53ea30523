/*
 * Runs the rate-us manager on completed levels and checks when the prompt appears, how many review
 * requests are recorded and what state is left behind. Walks over several levels go through
 * ExpectPrompts, which closes each prompt before the next level is completed. Tests that look at a
 * show in progress raise the completion alone and step the frames themselves. The tests reach the
 * save service, the UI manager and the remote list through the scene fixture and change them to
 * force the other outcomes.
 */
#include "game/shell/UI/RateUs/RateUsManager.h"

#include <gtest/gtest.h>

#include "tests/game/shell/UI/RateUs/RateUsScene.h"

namespace {

using Plumwick::Testing::RateUs::RateUsScene;

class RateUsManagerTest : public RateUsScene {
protected:
    // Closes a shown prompt with its close button.
    void Dismiss() {
        // A fatal assertion leaves only this helper, so the calling test goes on after a failure
        // here.
        ASSERT_TRUE(PopupShown());
        Tap(CentreOf(*Popup()->_closeButton));
        ASSERT_TRUE(StepUntil([this] { return !PopupShown(); }, 100));
    }

    // Each level in turn: whether the prompt came after it (then dismissed).
    void ExpectPrompts(const std::vector<std::pair<int, bool>>& levels) {
        for (const auto& [level, prompts] : levels) {
            SCOPED_TRACE("level " + std::to_string(level));
            // The recorded count runs on through the whole test, so the difference isolates one
            // level: with the built-in list, level 12 moves it from 1 to 2, which gives 1.
            const int requestsBefore = _recording->ReviewRequestCount();
            CompleteLevelAndSettle(level);
            EXPECT_EQ(PopupShown(), prompts);
            EXPECT_EQ(_recording->ReviewRequestCount() - requestsBefore, prompts ? 1 : 0);
            if (PopupShown()) {
                Dismiss();
            }
        }
    }
};

TEST_F(RateUsManagerTest, TheBuiltInListPromptsAfterLevelsFourAndTwelve) {
    ExpectPrompts(
        {{1, false}, {3, false}, {4, true}, {5, false}, {11, false}, {12, true}, {13, false}, {4, true}});
    EXPECT_FALSE(Monetization().RateUs.IsGameRated) << "closing stores nothing";
}

TEST_F(RateUsManagerTest, TheRemoteListDecidesAndAnEntryThatIsNoNumberCountsAsZero) {
    // The unreadable entry is taken as 0, so the list acts as 3 and 0: level 0 prompts, while 4
    // and 12 from the built-in list no longer do.
    SetRemoteRateUsLevels("3,soon");
    ExpectPrompts({{3, true}, {4, false}, {12, false}, {0, true}});
}

TEST_F(RateUsManagerTest, ARatedGameIsNeverAskedAgain) {
    Monetization().RateUs.IsGameRated = true;
    ExpectPrompts({{4, false}, {12, false}});
}

TEST_F(RateUsManagerTest, ALevelCompletedWhileTheShowIsInProgressIsIgnored) {
    CompleteLevel(4);
    // Makes sure the next two completions really fall inside the running show.
    ASSERT_TRUE(rateUs->IsShowingInProgress());
    CompleteLevel(12);
    CompleteLevel(4);
    StepUntil([this] { return !rateUs->IsShowingInProgress(); }, 200);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(_recording->ReviewRequestCount(), 1) << "one showing";
    EXPECT_FALSE(rateUs->HasShowRoutine());
}

TEST_F(RateUsManagerTest, WithoutAUIManagerForTwoSecondsThePromptIsDroppedUntilTheNextListedLevel) {
    services->_uiManager = nullptr;
    CompleteLevel(4);
    // By the message below 150 frames make 1.5 s, so the 70 that follow reach 2.2 s and pass the
    // two-second limit.
    Frames(150);
    EXPECT_TRUE(rateUs->IsShowingInProgress()) << "still waiting after 1.5 s";
    Frames(70);
    EXPECT_FALSE(rateUs->IsShowingInProgress());
    EXPECT_FALSE(rateUs->HasShowRoutine());
    EXPECT_EQ(_log.Count("[RateUsManager] UIManager is not ready. Rate Us popup could not be shown."), 1u);
    EXPECT_EQ(Popup(), nullptr);

    // The dropped prompt is not made up for once the UI manager is back: 5 stays quiet and 12
    // prompts.
    services->_uiManager = _ui->manager;
    ExpectPrompts({{5, false}, {12, true}});
}

TEST_F(RateUsManagerTest, AnUnreadableRecordAnswersNoWithAnErrorLine) {
    services->_saveManagerService = nullptr;
    const Engine::Task<bool> answer = rateUs->ShouldShowRateUsPopupAsync(4);
    // The answer is ready at once here, so it is read without stepping a frame.
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_FALSE(answer.Result());
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u);
    EXPECT_TRUE(_log.Contains("RateUsManager --> ShouldShowRateUsPopupAsync"));
    CompleteLevelAndSettle(4);
    EXPECT_FALSE(PopupShown());
}

TEST_F(RateUsManagerTest, ADisabledManagerStopsListeningAndItsShow) {
    rateUs->SetEnabled(false);
    ExpectPrompts({{4, false}});
    rateUs->SetEnabled(true);
    CompleteLevel(12);
    ASSERT_TRUE(rateUs->IsShowingInProgress());
    rateUs->SetEnabled(false);
    EXPECT_FALSE(rateUs->IsShowingInProgress());
    EXPECT_FALSE(rateUs->HasShowRoutine());
    // Gives a routine that had survived the stop time to open the popup and be noticed.
    Frames(60);
    EXPECT_EQ(_recording->ReviewRequestCount(), 0) << "the stopped show never opened the popup";
}

}  // namespace
