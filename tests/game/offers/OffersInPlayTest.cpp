#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/IAPCell.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "game/offers/Popups/FlashPackOfferPopupController.h"
#include "game/offers/Popups/LevelEndOfferPopupController.h"
#include "game/offers/Popups/OfferViewBase.h"
#include "tests/game/offers/OfferGame.h"
#include "tests/support/FindBelow.h"
#include "tests/support/FramePicture.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Levels::LevelManager;
using Plumwick::Testing::FramePicture;
using Plumwick::Testing::LevelHarness;

// A small picture of the portrait screen.
constexpr int WIDTH = 216;
constexpr int HEIGHT = 384;
constexpr float COLOR_TOLERANCE = 0.04f;

template <class T>
T* Screen() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    Plumwick::UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
    return ui != nullptr ? ui->GetUIIfInstantiated<T>() : nullptr;
}

template <class T>
bool Shown() {
    const T* screen = Screen<T>();
    return screen != nullptr && screen->IsVisible();
}

// The share of the offer card's header band (left of its close button) drawn in the header's
// colour: the centred cards' headers lie a quarter of the way down the screen.
float HeaderShare() {
    return FramePicture::LastFrame(WIDTH, HEIGHT)
        .ShareNear(Plumwick::ShellUi::Colors::CARD_HEADER, COLOR_TOLERANCE, WIDTH / 4, HEIGHT * 26 / 100,
                   WIDTH / 2, HEIGHT * 5 / 100);
}

// The offers' state of a new process, as each case has it when it runs alone.
class OffersInPlay : public ::testing::Test {
protected:
    void SetUp() override { Plumwick::Testing::Offers::ResetOffers(); }
    void TearDown() override { Plumwick::Testing::Offers::ResetOffers(); }
};

// Level 1 solved as a player solves it: the triangle dragged into the circle, then play.
void SolveLevel1(LevelHarness& harness) {
    harness.Drag("Triangle", harness.ScreenPointOf(harness.Get("Circle")));
    harness.RunFor(0.5);
    harness.Tap("PlayButton");
}

// The level-end offer due at every level end for a player short of coins (a new player holds the
// initial grant, below the threshold), in the centred layout.
LevelHarness::Options LevelEndOfferDue() {
    LevelHarness::Options options = LevelHarness::Level(1);
    options.remoteConfigJson =
        nlohmann::json{
            {LevelHarness::OfferConfigKeys()[2],
             R"({"enabled":true,"startLevel":1,"endLevel":300,"coinThreshold":3000,"uiType":1,"interval":1})"}}
            .dump();
    return options;
}

TEST_F(OffersInPlay, WinningALevelWhereTheLevelEndOfferIsDueShowsItOverTheSuccessScreen) {
    LevelHarness harness(LevelEndOfferDue());
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_LT(HeaderShare(), 0.2f) << "no card over the level in play";

    SolveLevel1(harness);
    ASSERT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    ASSERT_TRUE(Plumwick::Testing::RunUntil(
        harness,
        [] { return Shown<Plumwick::LevelEndOfferPopupController>() && LevelManager::IsSuccessScreenOpen(); },
        10.0));
    harness.RunFor(1.0);
    EXPECT_TRUE(Shown<Plumwick::LevelEndOfferPopupController>()) << "the success screen leaves it open";
    EXPECT_GT(HeaderShare(), 0.5f) << "the offer's card is drawn over the success screen";

    // The card's close button, pressed as a player presses it.
    Plumwick::LevelEndOfferPopupController& popup = *Screen<Plumwick::LevelEndOfferPopupController>();
    ASSERT_NE(popup.ActiveView(), nullptr);
    harness.Tap(harness.ScreenPointOf(popup.ActiveView()->closeButton->GetSceneObject()));
    harness.RunFor(1.0);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(LevelManager::IsSuccessScreenOpen());
}

// The flash pack as the built-in configuration has it: from level 6 on.
constexpr const char* FLASH_PACK_FROM_LEVEL_6 =
    R"({"enabled":true,"variationIndex":0,"startLevel":6,"durationHours":10,"cooldownHours":72})";

// A level past the flash pack's start level, opened directly (the player has reached no further
// than level 1): its window opens and its popup stays on screen over the level until closed.
TEST_F(OffersInPlay, TheFlashPackPopupOpenedWithALevelStaysOnScreenUntilClosed) {
    LevelHarness::Options options = LevelHarness::Level(10);
    options.remoteConfigJson =
        nlohmann::json{{LevelHarness::OfferConfigKeys()[1], FLASH_PACK_FROM_LEVEL_6}}.dump();
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(Plumwick::Testing::RunUntil(
        harness, [] { return Screen<Plumwick::FlashPackOfferPopupController>() != nullptr; }, 5.0));
    harness.RunFor(3.0);

    Plumwick::FlashPackOfferPopupController& popup = *Screen<Plumwick::FlashPackOfferPopupController>();
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_GT(HeaderShare(), 0.5f) << "the card is drawn over the level";
    const Plumwick::IAPCell* cell = popup._activeIapCell.Get();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->CancelButton(), nullptr);

    harness.Tap(harness.ScreenPointOf(cell->CancelButton()->GetSceneObject()));
    harness.RunFor(1.0);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_LT(HeaderShare(), 0.2f);
}

}  // namespace

namespace {

// Where the items a component drew stand in the last frame's draw order.
std::vector<size_t> DrawIndicesOf(const Engine::DrawList& list, const Engine::Component& source) {
    std::vector<size_t> indices;
    for (size_t i = 0; i < list.Items().size(); ++i) {
        if (list.ItemSource(i).Get() == &source) {
            indices.push_back(i);
        }
    }
    return indices;
}

TEST_F(OffersInPlay, AnOfferPopupsBackdropCoversTheLevelsQuestion) {
    LevelHarness::Options options = LevelHarness::Level(10);
    options.remoteConfigJson =
        nlohmann::json{{LevelHarness::OfferConfigKeys()[1], FLASH_PACK_FROM_LEVEL_6}}.dump();
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(Plumwick::Testing::RunUntil(
        harness, [] { return Shown<Plumwick::FlashPackOfferPopupController>(); }, 5.0));
    harness.RunFor(1.0);

    const Engine::SceneObject* question = Engine::SceneObject::Find("QuestionText");
    ASSERT_NE(question, nullptr);
    const Engine::UIText* questionText = question->GetComponent<Engine::UIText>();
    const Engine::Transform* backdrop = Plumwick::Testing::FindBelow(
        Screen<Plumwick::FlashPackOfferPopupController>()->GetTransform(), "Backdrop");
    ASSERT_NE(questionText, nullptr);
    ASSERT_NE(backdrop, nullptr);
    const Engine::DrawList& frame = Engine::Rendering::LastFrame();
    const std::vector<size_t> questionItems = DrawIndicesOf(frame, *questionText);
    const std::vector<size_t> backdropItems =
        DrawIndicesOf(frame, *backdrop->GetSceneObject().GetComponent<Engine::Image>());
    ASSERT_FALSE(questionItems.empty());
    ASSERT_FALSE(backdropItems.empty());
    EXPECT_LT(questionItems.back(), backdropItems.front()) << "the question is drawn over the backdrop";
}

}  // namespace
