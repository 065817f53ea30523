/*
 * Plays the rating prompt from its opening after a completed level to its close, with a recording
 * device layer in place of the real review and browser calls. Tapping a star sets the choice, and
 * the rate button then acts on it: up to three stars only closes the prompt, while four or five
 * stores the rating and launches the review, or opens the store page when no review information is
 * at hand. The checks read the popup, the save data in memory and on disk, and the recorded
 * launches and addresses.
 */
#include "game/shell/UI/Popups/RateUsPopupController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/device/ReviewFlow.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/shell/UI/RateUs/RateUsStar.h"
#include "game/shell/UI/RateUs/RateUsSubmitButton.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/shell/UI/RateUs/RateUsScene.h"

namespace {

using Plumwick::RateUsPopupController;
using Plumwick::RateUsStar;
using Plumwick::Testing::RateUs::RateUsScene;

// The address expected under the default package id; the id at its end is the part that follows
// the setting.
constexpr const char* STORE_PAGE = "https://example.com/store?id=com.example.plumwick";

class RateUsPopupControllerTest : public RateUsScene {
protected:
    // The prompt after level 4, its entrance finished.
    RateUsPopupController& ShowPrompt() {
        CompleteLevelAndSettle(4);
        EXPECT_TRUE(PopupShown());
        return *Popup();
    }

    // Stars count from 1 and the list from 0, so star 5 is entry 4.
    void TapStar(int number) { Tap(CentreOf(*Popup()->_rateUsStars.at(static_cast<size_t>(number - 1)))); }
    void TapRate() { Tap(CentreOf(*Popup()->_rateUsButton)); }

    // One flag per star in list order, so a choice of 2 reads as true, true and then three times
    // false.
    std::vector<bool> Filled() const {
        std::vector<bool> filled;
        for (const auto& star : Popup()->_rateUsStars) {
            filled.push_back(star->IsFilled());
        }
        return filled;
    }

    // Waits for the popup to go (a high rating is saved on a worker first); false when it stays.
    bool Closes() {
        return StepUntil([this] { return !PopupShown(); });
    }

    // A new save manager reading the same files, as the next start would.
    bool RatedOnDisk() {
        // A second service has to load the files itself; the running one would answer from memory
        // and hide a rating that was never written.
        Plumwick::SaveManagerService& next =
            Engine::SceneObject::Create("NextStart").AddComponent<Plumwick::SaveManagerService>();
        EXPECT_TRUE(StepUntil(next.InitAsync(std::make_shared<const Plumwick::Levels::LevelSceneSet>(
            std::vector<Plumwick::Levels::LevelSceneSet::LevelMetadata>(3)))));
        return next.GetMonetizationSaveData()->DataContainer().RateUs.IsGameRated;
    }
};

TEST_F(RateUsPopupControllerTest, ThePromptOpensEmptyWithItsRateButtonHiddenAndOff) {
    RateUsPopupController& popup = ShowPrompt();
    ASSERT_EQ(popup._rateUsStars.size(), 5u);
    // The numbers must run from 1 to 5 in list order, since a tapped star passes on its own number
    // as the rating.
    for (size_t i = 0; i < popup._rateUsStars.size(); ++i) {
        EXPECT_EQ(popup._rateUsStars[i]->staramount, static_cast<int>(i + 1));
    }
    EXPECT_EQ(Filled(), std::vector<bool>(5, false));
    EXPECT_EQ(popup.ChoosenStar(), 0);
    EXPECT_FALSE(popup._rateUsButton->Interactable());
    EXPECT_FLOAT_EQ(popup._rateUsSubmitButton->buttonViewGroup->Alpha(), 0.0f);
    EXPECT_TRUE(popup.IsReviewReadyToLunch()) << "the review was prepared while the popup opened";

    // The tap goes to where the invisible button lies, so the button itself has to refuse it.
    TapRate();
    Frames(30);
    EXPECT_TRUE(PopupShown()) << "the rate button does nothing before a star is chosen";
    EXPECT_TRUE(_recording->ReviewLaunches().empty());
}

TEST_F(RateUsPopupControllerTest, ChoosingStarsFillsUpToTheChoiceAndColoursTheButton) {
    RateUsPopupController& popup = ShowPrompt();
    // The steps go up and down and choose star 4 twice, which must leave the choice in place
    // instead of toggling it off. The button is green from 4 stars upwards, the same limit that
    // separates a high rating from a low one.
    const struct {
        int star;
        std::vector<bool> filled;
        bool green;
    } steps[] = {
        {5, {true, true, true, true, true}, true},      {2, {true, true, false, false, false}, false},
        {4, {true, true, true, true, false}, true},     {4, {true, true, true, true, false}, true},
        {1, {true, false, false, false, false}, false}, {3, {true, true, true, false, false}, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE("star " + std::to_string(step.star));
        TapStar(step.star);
        // The fill and the button fade over several frames; waiting them out lets the alpha values
        // be compared with exact ends.
        Frames(70);
        EXPECT_EQ(popup.ChoosenStar(), step.star);
        EXPECT_EQ(Filled(), step.filled);
        for (size_t i = 0; i < step.filled.size(); ++i) {
            EXPECT_FLOAT_EQ(popup._rateUsStars[i]->fillingStarImage->GetColor().a,
                            step.filled[i] ? 1.0f : 0.0f);
        }
        EXPECT_TRUE(popup._rateUsButton->Interactable());
        EXPECT_FLOAT_EQ(popup._rateUsSubmitButton->buttonViewGroup->Alpha(), 1.0f);
        EXPECT_EQ(popup._rateUsSubmitButton->IsButtonGreen(), step.green);
        EXPECT_EQ(popup._rateUsSubmitButton->buttonEffects.at(0)->ActiveSelf(), step.green);
    }
}

TEST_F(RateUsPopupControllerTest, ALowRatingOnlyClosesThePrompt) {
    ShowPrompt();
    // Three is the highest rating that still counts as low.
    TapStar(3);
    TapRate();
    ASSERT_TRUE(Closes());
    EXPECT_FALSE(Monetization().RateUs.IsGameRated);
    EXPECT_TRUE(_recording->ReviewLaunches().empty());
    EXPECT_TRUE(_recording->OpenedUrls().empty());
    // The flag stayed false, so the next listed level asks again, and the prompt must not remember
    // the old three stars.
    CompleteLevelAndSettle(12);
    EXPECT_TRUE(PopupShown()) << "asked again at the next listed level";
    EXPECT_EQ(Popup()->ChoosenStar(), 0);
    EXPECT_EQ(Filled(), std::vector<bool>(5, false));
}

TEST_F(RateUsPopupControllerTest, AHighRatingIsStoredAndLaunchesTheReviewWithThePreparedInformation) {
    ShowPrompt();
    TapStar(5);
    TapRate();
    ASSERT_TRUE(Closes());
    EXPECT_TRUE(Monetization().RateUs.IsGameRated);
    ASSERT_EQ(_recording->ReviewLaunches().size(), 1u);
    // The token shows that the launch used the information requested while the prompt opened and
    // not a new request.
    EXPECT_EQ(_recording->ReviewLaunches()[0].token, "review-1");
    EXPECT_TRUE(_log.Contains("launchFlowOperationRoutine"));
    EXPECT_TRUE(_log.Contains("finished"));
    EXPECT_TRUE(_recording->OpenedUrls().empty());
    EXPECT_TRUE(RatedOnDisk());
    // Level 12 brings the prompt back after a low rating, so its absence here comes from the
    // stored flag.
    CompleteLevelAndSettle(12);
    EXPECT_FALSE(PopupShown()) << "never asked again";
}

TEST_F(RateUsPopupControllerTest, WithoutReviewInformationAHighRatingOpensTheStorePage) {
    // Set before the prompt opens, because the information is requested during the opening and not
    // when the button is pressed.
    _recording->requestError = Engine::ReviewErrorCode::ErrorRequestingFlow;
    ShowPrompt();
    EXPECT_TRUE(_log.Contains("PrepareReviewObject has error ErrorRequestingFlow"));
    EXPECT_FALSE(Popup()->IsReviewReadyToLunch());
    TapStar(4);
    TapRate();
    ASSERT_TRUE(Closes());
    EXPECT_TRUE(Monetization().RateUs.IsGameRated);
    EXPECT_TRUE(_recording->ReviewLaunches().empty());
    EXPECT_EQ(_recording->OpenedUrls(), std::vector<std::string>{STORE_PAGE});
}

TEST_F(RateUsPopupControllerTest, TheStorePageFollowsThePackageIdSetting) {
    Engine::Application::RegisterSettings();
    // Changed before the prompt is shown; only the id at the end of the address may differ from
    // the default page.
    Engine::Settings::Override(Engine::Application::IDENTIFIER_SETTING, "com.publisher.plumwick");
    _recording->requestError = Engine::ReviewErrorCode::PlayStoreNotFound;
    ShowPrompt();
    EXPECT_TRUE(_log.Contains("PrepareReviewObject has error PlayStoreNotFound"));
    TapStar(5);
    TapRate();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(_recording->OpenedUrls(),
              std::vector<std::string>{"https://example.com/store?id=com.publisher.plumwick"});
}

TEST_F(RateUsPopupControllerTest, AFailedLaunchKeepsThePromptOpenAndTheRatingStored) {
    _recording->launchResult = Engine::ReviewErrorCode::ErrorLaunchingFlow;
    RateUsPopupController& popup = ShowPrompt();
    TapStar(5);
    TapRate();
    Frames(60);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(_log.Contains("review launch error: ErrorLaunchingFlow"));
    EXPECT_FALSE(_log.Contains("finished"));
    // The rating is stored before the launch, so a failed launch does not take it back.
    EXPECT_TRUE(Monetization().RateUs.IsGameRated);
    // The button is off again after the attempt, and choosing a star once more is what switches it
    // on.
    EXPECT_FALSE(popup._rateUsButton->Interactable());

    // The information served its one launch: a second try goes to the store page.
    TapStar(4);
    TapRate();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(_recording->ReviewLaunches().size(), 1u);
    EXPECT_EQ(_recording->OpenedUrls(), std::vector<std::string>{STORE_PAGE});
}

TEST_F(RateUsPopupControllerTest, TheCloseButtonStoresNothing) {
    ShowPrompt();
    // Five stars are chosen but not submitted; the choice alone must reach neither memory nor
    // disk.
    TapStar(5);
    Tap(CentreOf(*Popup()->_closeButton));
    ASSERT_TRUE(Closes());
    EXPECT_FALSE(Monetization().RateUs.IsGameRated);
    EXPECT_TRUE(_recording->ReviewLaunches().empty());
    EXPECT_FALSE(RatedOnDisk());
}

TEST_F(RateUsPopupControllerTest, ASubmitThatCannotStoreIsLoggedAndCloses) {
    ShowPrompt();
    TapStar(5);
    // Removed only after the prompt is up and a star is chosen, so the failure falls in the submit
    // itself. Storing comes before the launch, and therefore no review may start.
    services->_saveManagerService = nullptr;
    TapRate();
    ASSERT_TRUE(Closes());
    EXPECT_TRUE(_log.Contains("RateUsPopupController --> OnRateUsButtonPressed() --> "));
    EXPECT_TRUE(_recording->ReviewLaunches().empty());
}

TEST_F(RateUsPopupControllerTest, InARightToLeftLanguageTheFirstStarLeadsOnTheRight) {
    ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(_ui->engine));
    const struct {
        const char* locale;
        bool firstOnTheRight;
    } cases[] = {{"ar", true}, {"en", false}, {"ja", false}};
    // Levels 4 and 12 take turns, giving 4 for ar, 12 for en and 4 for ja, so each locale gets a
    // prompt of its own.
    int level = 4;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.locale);
        Engine::Localization::SetSelectedLocale(*Engine::Locale::Find(entry.locale));
        CompleteLevelAndSettle(level);
        level = level == 4 ? 12 : 4;
        ASSERT_TRUE(PopupShown());
        // The list order stays the same in each language; only the places on screen may swap,
        // which the two x values show.
        const float first = CentreOf(*Popup()->_rateUsStars.front()).x;
        const float last = CentreOf(*Popup()->_rateUsStars.back()).x;
        EXPECT_EQ(first > last, entry.firstOnTheRight);
        // The star at the leading edge is the first whichever way the language reads.
        Tap({entry.firstOnTheRight ? std::max(first, last) : std::min(first, last),
             CentreOf(*Popup()->_rateUsStars.front()).y});
        EXPECT_EQ(Popup()->ChoosenStar(), 1);
        // Closing without a rating leaves the flag unset, so the next locale's level can open the
        // prompt again.
        Tap(CentreOf(*Popup()->_closeButton));
        ASSERT_TRUE(Closes());
    }
}

}  // namespace
