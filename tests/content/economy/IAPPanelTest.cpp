/*
 * Assembles the shop panel by hand beside a rewarded-ad panel and checks which coin cells are
 * switched on with and without a flash pack. Boot has to run before Build, because the remote
 * config override must be in place when the game starts and the panel takes its layout from the
 * running game. The tests then act through button clicks, a refresh or a granted purchase, let the
 * game settle, and read the active state of the cells.
 */
#include "game/economy/IAPPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/economy/IAPCell.h"
#include "game/economy/RewardedAdPanel.h"
#include "game/economy/RewardedAdPanelController.h"
#include "game/purchase/IapController.h"
#include "tests/content/scenes/ContentStartUpFixture.h"
#include "tests/game/shell/UI/ShellScreensScene.h"

namespace {

using Plumwick::IAPCell;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::Testing::GameUI::EventCounter;

// The inner config is itself JSON held as a string value, so its quotes are escaped. The raw
// literal keeps those backslashes as they are.
constexpr const char* FLASH_PACK_ON =
    R"({"flashpack_config_android": "{\"enabled\":true,\"variationIndex\":0,\"startLevel\":1,\"durationHours\":10,\"cooldownHours\":72}"})";

// The older shop as a scene that carries it would build it, beside the older rewarded-ad panel.
class IAPPanelTest : public Plumwick::Testing::StartUp::ContentStartUpFixture {
protected:
    void Boot(const std::string& remoteConfig) {
        // An empty text writes no file at all, which leaves the game on its own defaults. The
        // temporary stream closes at the end of its statement, so the file is complete before
        // Start.
        if (!remoteConfig.empty()) {
            std::ofstream(DataFile(Plumwick::Analytics::FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME))
                << remoteConfig;
        }
        Start();
        ASSERT_TRUE(RunStartUp());
        Settle();
    }

    void Build() {
        Engine::SceneObject& root = Engine::SceneObject::Create("IAPPanel");
        // The root stays inactive while the fields are filled, so the panel is not activated with
        // half of its references missing. It is switched on only once every cell and button is
        // set.
        root.SetActive(false);
        _shop = &root.AddComponent<IAPPanel>();
        _shop->closeButton = &Child<Engine::Button>(root, "CloseButton");
        _shop->miniShopCloseButton = &Child<Engine::Button>(root, "MiniShopCloseButton");
        _shop->moreOffersButton = &Child<Engine::Button>(root, "MoreOffersButton");
        _shop->pack2_100TokensCell = &Child<IAPCell>(root, "Pack2");
        _shop->pack2_100TokensCell2 = &Child<IAPCell>(root, "Pack2Second");
        _shop->flashPackFpoCell = &Child<IAPCell>(root, "FlashPack");
        _shop->pack_2500TokensCell_1 = &Child<IAPCell>(root, "Pack2500First");
        _shop->pack_2500TokensCell_2 = &Child<IAPCell>(root, "Pack2500Second");
        _shop->fullShopRoot = &Engine::SceneObject::Create("FullShopRoot", root.GetTransform());

        Engine::SceneObject& rewardedRoot = Engine::SceneObject::Create("RewardedAdPanel");
        rewardedRoot.SetActive(false);
        _rewarded = &rewardedRoot.AddComponent<RewardedAdPanel>();
        // The controller is handed the inactive panel that the closing test later expects to find
        // switched on.
        Engine::SceneObject::Create("RewardedAdPanelController")
            .AddComponent<RewardedAdPanelController>()
            .rewardedAdPanel = _rewarded;

        root.SetActive(true);
        // After this call the panel stands in its mini layout, which the tests take as their
        // starting point.
        _shop->Initialize(false);
        Settle();
    }

    // Creates a named object below the root with a single component and returns that component,
    // ready to be assigned to a field of the panel.
    template <class T>
    static T& Child(Engine::SceneObject& root, const char* name) {
        return Engine::SceneObject::Create(name, root.GetTransform()).AddComponent<T>();
    }
    static bool Shown(const Engine::Component* component) { return component->GetSceneObject().ActiveSelf(); }

    IAPPanel* _shop = nullptr;
    RewardedAdPanel* _rewarded = nullptr;
};

TEST_F(IAPPanelTest, TheFlashPackDecidesWhichCoinCellsShowInEachLayout) {
    struct Case {
        const char* remoteConfig;
        bool flash;
    };
    // With the flash pack, its own cell and the first 2500 cell show. Without it, both pack2 cells
    // and the second 2500 cell show instead, so each expectation below is either c.flash or its
    // opposite.
    for (const Case& c : {Case{"", false}, Case{FLASH_PACK_ON, true}}) {
        SCOPED_TRACE(c.flash ? "flash pack on offer" : "no flash pack");
        // A fresh install each time: the flash pack's cycle is stored.
        Stop();
        // The game is stopped first, so that nothing still running uses the folder. It is created
        // again at once because an output stream makes no missing directories and the overrides
        // file has to be written before the start.
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        Boot(c.remoteConfig);
        Build();
        EXPECT_FALSE(_shop->IsOnFullShop());
        EXPECT_EQ(Shown(_shop->flashPackFpoCell.Get()), c.flash);
        EXPECT_EQ(Shown(_shop->pack_2500TokensCell_1.Get()), c.flash);
        EXPECT_EQ(Shown(_shop->pack2_100TokensCell.Get()), !c.flash);
        EXPECT_EQ(Shown(_shop->pack_2500TokensCell_2.Get()), !c.flash);
        EXPECT_EQ(Shown(_shop->pack2_100TokensCell2.Get()), !c.flash) << "mini shop";
        EXPECT_FALSE(_shop->fullShopRoot->ActiveSelf());
        EXPECT_TRUE(Shown(_shop->moreOffersButton.Get()));

        _shop->moreOffersButton->onClick.Invoke();
        Settle();
        EXPECT_TRUE(_shop->IsOnFullShop());
        EXPECT_TRUE(_shop->fullShopRoot->ActiveSelf());
        EXPECT_TRUE(Shown(_shop->closeButton.Get()));
        EXPECT_FALSE(Shown(_shop->miniShopCloseButton.Get()));
        // The second pack2 cell belongs to the mini shop, so in the full shop it is hidden in both
        // cases.
        EXPECT_FALSE(Shown(_shop->pack2_100TokensCell2.Get())) << "full shop";
        // A refresh works out the cells again and must do so for the layout now open, not fall
        // back to the mini shop's.
        _shop->Refresh();
        Settle();
        EXPECT_FALSE(Shown(_shop->pack2_100TokensCell2.Get())) << "a refresh keeps the full shop's cells";
        EXPECT_EQ(Shown(_shop->flashPackFpoCell.Get()), c.flash);
    }
}

// The panel hears the flash pack end from the purchase's grant, with no refresh of its own.
TEST_F(IAPPanelTest, APurchaseThatEndsTheFlashPackPutsTheRegularCellsBack) {
    Boot(FLASH_PACK_ON);
    Build();
    ASSERT_TRUE(Shown(_shop->flashPackFpoCell.Get()));

    Kerbo::Purchase::Core::Order order;
    // The order is made by hand and passed straight to the grant, without starting a purchase.
    // Awaiting true proves the grant went through before the cells are checked.
    order.transactionId = "T-1";
    order.cart.push_back({Kerbo::Purchase::Core::Product{{"com.kerbostudio.plumwick.pack2"}, {}}, 1});
    ASSERT_TRUE(Await(Kerbo::Purchase::Controller::IapController::Instance().UpdateWalletGetter(order)));
    Settle();
    // The cells end up as in the mini layout without a flash pack, though neither Refresh nor
    // Initialize was called again.
    EXPECT_FALSE(Shown(_shop->flashPackFpoCell.Get()));
    EXPECT_FALSE(Shown(_shop->pack_2500TokensCell_1.Get()));
    EXPECT_TRUE(Shown(_shop->pack2_100TokensCell.Get()));
    EXPECT_TRUE(Shown(_shop->pack_2500TokensCell_2.Get()));
    EXPECT_TRUE(Shown(_shop->pack2_100TokensCell2.Get())) << "mini shop";
}

TEST_F(IAPPanelTest, ClosingItOpensTheOlderRewardedAdPanel) {
    Boot("");
    Build();
    // Created after Build, so click events raised while the panel was being set up are not
    // counted.
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;
    // The test closes from the mini layout, so it presses that layout's close button. One press
    // must raise exactly one click event.
    _shop->miniShopCloseButton->onClick.Invoke();
    Settle();
    EXPECT_FALSE(_shop->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(_rewarded->GetSceneObject().ActiveSelf());
    EXPECT_EQ(clicks.count, 1);
}

}  // namespace
