/*
 * Checks three shop texts against a local store with known prices: the struck-out old price, the
 * saving sentence, and the "more coins" percentage between two cells. Every test runs once in
 * English and once in German. SetUp writes the coin table, starts the game, switches the language
 * and then sets the prices. The tests build the components on an inactive object, fill their
 * fields, and activate it to start the calculation. Helpers build the expected texts for the same
 * language, so the number format is checked along with the arithmetic.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/CultureInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIText.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/RemoteConfig/IapRemoteConfigResolver.h"
#include "game/economy/IAPBundleEconomyComparer.h"
#include "game/economy/IAPCell.h"
#include "game/economy/IAPCellValueComparer.h"
#include "game/economy/IAPOldPriceCalculator.h"
#include "game/economy/IAPPackData.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IapController.h"
#include "game/purchase/LocalStore.h"
#include "tests/content/scenes/ContentStartUpFixture.h"

namespace {

using Kerbo::Purchase::Controller::IapController;
using Kerbo::Purchase::Core::LocalStore;
using Kerbo::Purchase::Core::ProductType;
using Plumwick::IAPBundleEconomyComparer;
using Plumwick::IAPOldPriceCalculator;
using OldType = IAPOldPriceCalculator::OldPriceCalculationType;
using BundleType = IAPBundleEconomyComparer::BundleComparisonType;

// A std::string, so that PREFIX + shortName joins the two texts.
const std::string PREFIX = "com.kerbostudio.plumwick.";
// Stands for a label that shows nothing, so that a hidden label and its text can be compared in
// one expectation.
constexpr const char* HIDDEN = "(hidden)";

LocalStore::Storefront Priced(const std::vector<std::pair<std::string, std::string>>& prices) {
    // The storefront is en-US in both language runs, so a decimal comma in a label has to come
    // from the game's language and not from the store.
    LocalStore::Storefront front{"en-US", "USD", "$", true, {}};
    for (const auto& [shortName, price] : prices) {
        // Prices come in as text and are parsed to decimals, which keeps 1.99 exact. Each text
        // must be a valid number because the parse result is dereferenced. An empty list gives a
        // store that knows no prices.
        front.listings.push_back(
            {PREFIX + shortName, ProductType::Consumable, *Engine::Decimal::Parse(price)});
    }
    return front;
}

// The packs of the examples: 2000 coins at 1.99, 8000 at 4.99, 5000 at 9.99, ads removed at 2.99,
// and a bundle of 8000 coins with the removal of ads at 4.99.
LocalStore::Storefront ExampleStorefront() {
    return Priced({{"pack2", "1.99"},
                   {"pack3", "4.99"},
                   {"fpo2", "9.99"},
                   {"removeads", "2.99"},
                   {"removeadsbundle", "4.99"}});
}

std::string Shown(const Engine::Ref<Engine::UIText>& label) {
    // A missing label and a switched-off one both count as hidden.
    return label.Get() != nullptr && label->GetSceneObject().ActiveSelf() ? label->Text() : HIDDEN;
}

// The game booted in a language, over the local store; the comparison texts are built on a fresh
// object as the shop's scene would set them.
class PriceComparisonTest : public Plumwick::Testing::StartUp::ContentStartUpFixture,
                            public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ContentStartUpFixture::SetUp();
        // The bundle of the examples holds 8000 coins.
        const nlohmann::json table = {
            {"packs", {{{"productId", PREFIX + "removeadsbundle"}, {"coinAmount", 8000}}}}};
        // The coin table is turned into text first and then stored as a string value inside the
        // outer object, so it is JSON within JSON. The file has to be there before Start.
        std::ofstream(DataFile(Plumwick::Analytics::FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME))
            << nlohmann::json{{"iap_coin_config_android", table.dump()}}.dump();
        Start();
        ASSERT_TRUE(RunStartUp());
        Await(Plumwick::LocalizationHelper::ChangeLanguageAsync(GetParam()));
        // Set after start-up, so these prices replace whatever the store held while the game was
        // booting.
        LocalStore::Instance().SetStorefront(ExampleStorefront());
        Settle();
    }
    void TearDown() override {
        // The game stops before the shared state is reset, so nothing running sees it change. The
        // resolver and the culture are static and would otherwise carry over into the next test,
        // such as a German culture into an English run.
        Stop();
        Plumwick::Economy::IapRemoteConfigResolver::ResetForTests();
        Engine::CultureInfo::SetCurrentCulture(nullptr);
        ContentStartUpFixture::TearDown();
    }

    // An inactive object with the pack data of every example product and a label.
    Engine::SceneObject& Host(Engine::Ref<Plumwick::IAPPackDataProvider>& packs,
                              Engine::Ref<Engine::UIText>& label) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Comparison");
        // Kept inactive so that components added later do not start with empty fields. The caller
        // activates the object when everything is set.
        object.SetActive(false);
        auto& prices = object.AddComponent<Plumwick::IAPPriceProvider>();
        auto& provider = object.AddComponent<Plumwick::IAPPackDataProvider>();
        provider.priceProviderBehaviour = &prices;
        // All five products are entered whatever the case compares, so one host serves every
        // pairing of base and bundle.
        for (const char* shortName : {"pack2", "pack3", "fpo2", "removeads", "removeadsbundle"}) {
            provider.entries.push_back(
                {PREFIX + shortName, IapController::Instance().FindCatalogItem(PREFIX + shortName)});
        }
        // The provider and the label go back to the caller through the two reference parameters,
        // which the helpers below then take.
        packs = &provider;
        Engine::SceneObject& text = Engine::SceneObject::Create("Label");
        text.GetTransform().SetParent(&object.GetTransform());
        label = &text.AddComponent<Engine::UIText>();
        return object;
    }

    // Adds the old price component to a host that is still inactive. The remove-ads product is set
    // for both types, but only CoinPlusRemoveAds adds its price: 7.96 without it, 7.96 + 2.99 =
    // 10.95 with it.
    IAPOldPriceCalculator& OldPrice(Engine::SceneObject& host,
                                    const Engine::Ref<Plumwick::IAPPackDataProvider>& packs,
                                    const Engine::Ref<Engine::UIText>& label, OldType type, const char* base,
                                    const char* bundle) {
        auto& calculator = host.AddComponent<IAPOldPriceCalculator>();
        calculator.dataProvider = packs;
        calculator.calculationType = type;
        calculator.coinBaseProductId = PREFIX + base;
        calculator.removeAdsProductId = PREFIX + "removeads";
        calculator.bundleProductId = PREFIX + bundle;
        calculator.oldPriceText = label;
        return calculator;
    }

    // This overload builds the component that writes the sentence. The other one of the same name
    // only composes the text the tests expect.
    IAPBundleEconomyComparer& Sentence(Engine::SceneObject& host,
                                       const Engine::Ref<Plumwick::IAPPackDataProvider>& packs,
                                       const Engine::Ref<Engine::UIText>& label, BundleType type,
                                       const char* base, const char* bundle) {
        auto& comparer = host.AddComponent<IAPBundleEconomyComparer>();
        comparer.dataProvider = packs;
        comparer.comparisonType = type;
        comparer.coinBaseProductId = PREFIX + base;
        comparer.removeAdsProductId = PREFIX + "removeads";
        comparer.bundleProductId = PREFIX + bundle;
        comparer.resultLocalizedText = Engine::LocalizedString("GeneralStringTable", "Shop_BundleSaving");
        comparer.resultLabel = label;
        return comparer;
    }

    bool Comma() const { return std::string(GetParam()) == "de"; }
    // "7.96" in English, "7,96" in German.
    std::string Money(std::string text) const {
        // The text must contain a decimal point, since replacing at a position that was not found
        // throws.
        if (Comma()) {
            text.replace(text.find('.'), 1, ",");
        }
        return text;
    }
    // The sentence of the string table, filled as the locale writes it.
    std::string Sentence(int packs, int percent, const char* adjective, const char* separate,
                         const char* bundle) const {
        const std::string p = std::to_string(packs);
        const std::string pct = std::to_string(percent);
        // The German sentence has a comma in its prices and a space before the percent sign, while
        // the English one has neither. The adjective goes in unchanged for both.
        if (Comma()) {
            return p + " Pakete kosten " + Money(separate) + ", dieses Bündel " + Money(bundle) + ": " + pct +
                   " % " + adjective;
        }
        return p + " packs cost " + separate + ", this bundle " + bundle + ": " + pct + "% " + adjective;
    }
};

TEST_P(PriceComparisonTest, OldPriceAndSavingSentenceFollowTheSeparatePacksInTheLanguagesCulture) {
    struct Case {
        const char* name;
        const char* base;
        const char* bundle;
        bool withRemoveAds;
        const char* oldPrice;
        const char* bundlePrice;
        int packs;
        int percent;
        const char* adjective;
    };
    // The percentage is the gap between the two prices divided by the price of the separate packs:
    // (7.96 - 4.99) / 7.96 is 37.31 and (9.99 - 5.97) / 5.97 is 67.34. The direction shows only in
    // the adjective, so the number is never negative. The pack count rounds up: 5000 / 2000 = 2.5
    // gives 3, and 2000 / 8000 = 0.25 gives 1.
    const Case cases[] = {
        // 8000 / 2000 = 4 packs at 1.99: 7.96 against 4.99, 37.31 % cheaper.
        {"coins only", "pack2", "pack3", false, "7.96", "4.99", 4, 37, "ucuz"},
        // The same with the removal of ads at 2.99: 10.95 against 4.99.
        {"coins and no ads", "pack2", "removeadsbundle", true, "10.95", "4.99", 4, 54, "ucuz"},
        // 5000 / 2000 rounds up to 3 packs: 5.97 against 9.99, 67.34 % dearer; the word is kept.
        {"dearer bundle", "pack2", "fpo2", false, "5.97", "9.99", 3, 67, "pahalı"},
        // A bundle smaller than the base pack stands for one pack.
        {"smaller bundle", "pack3", "pack2", false, "4.99", "1.99", 1, 60, "ucuz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Ref<Plumwick::IAPPackDataProvider> packs;
        Engine::Ref<Engine::UIText> oldLabel;
        Engine::SceneObject& host = Host(packs, oldLabel);
        OldPrice(host, packs, oldLabel, c.withRemoveAds ? OldType::CoinPlusRemoveAds : OldType::CoinOnly,
                 c.base, c.bundle);
        Engine::Ref<Engine::UIText> sentence;
        // The sentence needs a label of its own, since both components would otherwise write into
        // the same text.
        Engine::SceneObject& sentenceObject = Engine::SceneObject::Create("Sentence");
        sentenceObject.GetTransform().SetParent(&host.GetTransform());
        sentence = &sentenceObject.AddComponent<Engine::UIText>();
        Sentence(host, packs, sentence,
                 c.withRemoveAds ? BundleType::CoinPlusRemoveAds : BundleType::CoinOnly, c.base, c.bundle);
        // Activated only after both components have their fields, because this is what sets the
        // calculation going.
        host.SetActive(true);
        Settle();
        EXPECT_EQ(Shown(oldLabel), Money(c.oldPrice));
        // The old price serves as the separate price in the sentence, so the two texts have to
        // agree on it.
        EXPECT_EQ(Shown(sentence), Sentence(c.packs, c.percent, c.adjective, c.oldPrice, c.bundlePrice));
        // The labels are children of the host and go with it, so nothing from this case is left
        // when the next one is built.
        Engine::Destroy(host);
        Settle(1);
    }
}

TEST_P(PriceComparisonTest, BeforeThePricesArriveTheTextsShowPlaceholdersAndTheSentenceRetriesUntilTheyDo) {
    // Takes away the prices SetUp had put in, before the components exist, so their first
    // calculation finds none.
    LocalStore::Instance().SetStorefront(Priced({}));
    Settle();
    Engine::Ref<Plumwick::IAPPackDataProvider> packs;
    Engine::Ref<Engine::UIText> oldLabel;
    Engine::SceneObject& host = Host(packs, oldLabel);
    OldPrice(host, packs, oldLabel, OldType::CoinOnly, "pack2", "pack3");
    Engine::SceneObject& sentenceObject = Engine::SceneObject::Create("Sentence");
    sentenceObject.GetTransform().SetParent(&host.GetTransform());
    const Engine::Ref<Engine::UIText> sentence = &sentenceObject.AddComponent<Engine::UIText>();
    Sentence(host, packs, sentence, BundleType::CoinOnly, "pack2", "pack3");
    host.SetActive(true);
    Settle();

    // Every slot of the sentence becomes a question mark, while the words around the slots still
    // follow the language.
    const std::string unknown =
        Comma() ? "? Pakete kosten ?, dieses Bündel ?: ? % ?" : "? packs cost ?, this bundle ?: ?% ?";
    EXPECT_EQ(Shown(oldLabel), "-");
    EXPECT_EQ(Shown(sentence), unknown);

    // The store reports its prices: the next retry, half a second later at most, writes the sentence.
    LocalStore::Instance().SetStorefront(ExampleStorefront());
    // At 60 frames per second, 40 frames are two thirds of a second, enough for one retry that
    // comes after half a second at most.
    StepUntil([] { return false; }, 40);
    EXPECT_EQ(Shown(sentence), Sentence(4, 37, "ucuz", "7.96", "4.99"));
    // The old price is computed once per activation.
    EXPECT_EQ(Shown(oldLabel), "-");
    // Switching the object off and on gives the old price its second calculation, this time with
    // prices in the store.
    host.SetActive(false);
    host.SetActive(true);
    Settle();
    EXPECT_EQ(Shown(oldLabel), Money("7.96"));
}

TEST_P(PriceComparisonTest, ValuePercentageShowsOnlyWhenCellBGivesMoreCoinsPerUnitOfMoney) {
    struct Case {
        const char* a;
        const char* b;
        const char* percent;  // none: hidden
    };
    // Value here means coins per unit of money: 8000 / 4.99 is about 1603 and 2000 / 1.99 about
    // 1005, a ratio of 1.595. With the cells swapped the ratio falls below 1, and with equal cells
    // it is exactly 1, so both of those hide the label.
    const Case cases[] = {
        {"pack2", "pack3", "60"},     // 8000 at 4.99 against 2000 at 1.99: 59.5 % more, rounded
        {"pack2", "pack2", nullptr},  // the same value per coin
        {"pack3", "pack2", nullptr},  // B worse than A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " against " + c.b);
        Engine::SceneObject& host = Engine::SceneObject::Create("Cells");
        host.SetActive(false);
        // Builds a cell that learns its product from a button handler rather than from a pack data
        // provider. The handler has its catalog item before the cell is given the handler, and the
        // inactive host keeps both from starting early.
        const auto cell = [&](const char* shortName) {
            Engine::SceneObject& object = Engine::SceneObject::Create(shortName);
            object.GetTransform().SetParent(&host.GetTransform());
            auto& handler =
                object.AddComponent<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler>();
            handler._iapCatalogItemInfoAndroid =
                IapController::Instance().FindCatalogItem(PREFIX + shortName);
            auto& filled = object.AddComponent<Plumwick::IAPCell>();
            filled.iapButtonHandler = &handler;
            return Engine::Ref<Plumwick::IAPCell>(&filled);
        };
        auto& comparer = host.AddComponent<Plumwick::IAPCellValueComparer>();
        // The order matters: the label tells how much more B gives than A, so swapping the two
        // turns a shown percentage into a hidden label.
        comparer.cellA = cell(c.a);
        comparer.cellB = cell(c.b);
        comparer.moreLocalizedText = Engine::LocalizedString("GeneralStringTable", "Shop_MoreCoinsPerPrice");
        Engine::SceneObject& text = Engine::SceneObject::Create("Label");
        text.GetTransform().SetParent(&host.GetTransform());
        comparer.resultLabel = &text.AddComponent<Engine::UIText>();
        // The comparer becomes active before its cells are initialised, so it has to cope with
        // cells whose data comes afterwards. Settling then gives it time to write the label.
        host.SetActive(true);
        // As the shop's refresh does for every cell it holds.
        comparer.cellA->Initialize();
        comparer.cellB->Initialize();
        Settle();
        // Without a gain the label itself must be off; a visible "0%" would fail.
        const std::string expected = c.percent == nullptr
                                         ? HIDDEN
                                         : (Comma() ? std::string(c.percent) + " % mehr Münzen"
                                                    : std::string(c.percent) + "% more coins");
        EXPECT_EQ(Shown(comparer.resultLabel), expected);
        Engine::Destroy(host);
        Settle(1);
    }
}

// Comma treats every language except "de" as English. Another language here would also need its
// own separator and its own wording in the expected texts.
INSTANTIATE_TEST_SUITE_P(Cultures, PriceComparisonTest, ::testing::Values("en", "de"));

}  // namespace
