#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/RequestBus/RequestBus.h"
#include "engine/async/Task.h"
#include "engine/content/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/offers/FailOfferConfig.h"
#include "game/offers/FailOfferService.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/LevelEndOfferConfig.h"
#include "game/offers/LevelEndOfferService.h"
#include "game/offers/MilestoneOfferConfig.h"
#include "game/offers/MilestoneOfferService.h"
#include "game/purchase/IapController.h"
#include "game/purchase/LocalStore.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelTextTables.h"
#include "tests/support/PlaceholderLevel.h"
#include "tests/support/TemporaryFolder.h"

namespace Plumwick::Testing::Offers {

// Level 1 of the order is a level with three hints, level 2 one without any.
constexpr int32_t HINT_LEVEL_ID = 250;
constexpr int32_t NO_HINT_LEVEL_ID = 252;
// The level without hints registers its own average duration; the hint level keeps the default.
constexpr float NO_HINT_LEVEL_AVERAGE_SECONDS = 80.0f;
// Whole seconds, so rules that compare UTC seconds meet their edges exactly.
constexpr int64_t START_UTC_SECONDS = 1'800'000'000;

// The offers' state of a new process, for the next test in this one.
inline void ResetOffers() {
    Plumwick::Offers::FailOfferService::ResetForTests();
    Plumwick::Offers::FlashPackOfferService::ResetForTests();
    Plumwick::Offers::LevelEndOfferService::ResetForTests();
    Plumwick::Offers::MilestoneOfferService::ResetForTests();
    Analytics::FirebaseRemoteConfigManager::ResetForTests();
}

// Each provider asked once before remote configuration is ready, so every later readiness (each
// fetch a test activates) empties its cache; a provider first asked once ready would keep its
// text for the run.
inline void SubscribeProviders() {
    static_cast<void>(Plumwick::Offers::FailOfferConfigProvider::GetConfig());
    static_cast<void>(Plumwick::Offers::FlashPackConfigProvider::GetConfig());
    static_cast<void>(Plumwick::Offers::LevelEndOfferConfigProvider::GetConfig());
    static_cast<void>(Plumwick::Offers::MilestoneOfferConfigProvider::GetConfig());
}

// A booted game playing the hint level, its records in a data folder that outlives a restart; the
// rules are asked directly and their tasks run on the virtual clock.
class OfferGame : public ::testing::Test {
protected:
    void SetUp() override {
        ResetOffers();
        UseLevelTexts(_tables.Path(), {HINT_LEVEL_ID, NO_HINT_LEVEL_ID}, "OfferGame",
                      {{"hint_250_1", "Up"}, {"hint_250_2", "Down"}, {"hint_250_3", "Left"}});
        Boot();
    }

    void TearDown() override {
        // The harness forgets the run state of each layer as it ends.
        _harness.reset();
        Engine::Settings::ClearOverrides();
        Levels::LevelScenes::ResetForTests();
        Levels::LevelOrderTables::ResetForTests();
    }

    // A new launch over the same data folder: memory state is forgotten, records are read back.
    void Restart() {
        // The run state goes with the process, the purchases' and offers' with it; the store's kept
        // orders stay.
        _harness.reset();
        Levels::LevelScenes::ResetForTests();
        Levels::LevelOrderTables::ResetForTests();
        Boot();
    }

    // The remote values activated by a fetch (and so a readiness), over the boot's own; a restart
    // starts with them.
    void Activate(const nlohmann::json& values) {
        const std::filesystem::path file =
            Engine::DataFolder::Path() / Analytics::FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME;
        nlohmann::json merged = nlohmann::json::parse(std::ifstream(file), nullptr, false);
        if (!merged.is_object()) {
            merged = nlohmann::json::object();
        }
        merged.update(values);
        _remote.update(values);
        std::ofstream(file) << merged.dump();
        Await(Analytics::FirebaseRemoteConfigManager::FetchDataAsync());
        ASSERT_TRUE(Analytics::FirebaseRemoteConfigManager::IsInitialized());
        Settle();
    }

    template <class T>
    T Await(Engine::Task<T> task) {
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
            _harness->Frames(1);
        }
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }
    void Await(Engine::Task<> task) {
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
            _harness->Frames(1);
        }
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
    // Lets work that runs on by itself (saves, fire-and-forget steps) finish.
    void Settle() { _harness->Frames(10); }

    // The device clock reads exactly this many seconds after the start.
    static void SetNow(int64_t secondsAfterStart) {
        Engine::Clock::SetVirtualNow((START_UTC_SECONDS + secondsAfterStart) * 1000);
    }

    static GameServices& Services() { return *GameServices::Instance(); }
    static Levels::LevelManager& Levels() { return *Services().LevelManager(); }
    static Economy::MonetizationSaveDataContainer& Monetization() {
        return Services().SaveManagerService()->GetMonetizationSaveData()->DataContainer();
    }
    void SetCoins(int32_t coins) { Await(Services().DataManager()->SetCoinCountAsync(coins)); }
    void SetAdsRemoved(bool removed) {
        Await(Kerbo::Purchase::Controller::IapController::SetAreAdsRemovedAsync(removed));
    }

    CapturingLogSink _log;
    std::unique_ptr<LevelHarness> _harness;

private:
    void Boot() {
        SubscribeProviders();
        LevelHarness::Options options;
        options.levelId = HINT_LEVEL_ID;
        options.startUtcMilliseconds = START_UTC_SECONDS * 1000;
        options.dataDir = _data.Path();
        options.remoteConfigJson = _remote.dump();
        options.beforeBoot = [] {
            Levels::LevelOrderTables::Table table;
            table.levelOrderDict[1] = std::to_string(HINT_LEVEL_ID);
            table.levelOrderDict[2] = std::to_string(NO_HINT_LEVEL_ID);
            // Every lower id stands registered too: the suppliers read an average duration only for
            // ids up to the count of registered levels.
            for (int32_t id = 1; id <= HINT_LEVEL_ID; ++id) {
                RegisterPlaceholderLevel(id);
            }
            Levels::LevelScenes::RegisterOrReplaceForTests(
                NO_HINT_LEVEL_ID,
                [](Engine::Scene&) {
                    Engine::SceneObject::Create("PlaceholderLevel").AddComponent<PlaceholderLevel>();
                },
                NO_HINT_LEVEL_AVERAGE_SECONDS);
            table.useDictCountAsTotal = true;
            Levels::LevelOrderTables::Register(Levels::LevelOrderTables::LanguageGroup::English, table);
            Levels::LevelOrderTables::Register(Levels::LevelOrderTables::LanguageGroup::Global, table);
        };
        _harness = std::make_unique<LevelHarness>(options);
        Settle();
    }

    // The offers as the built-in configuration has them, over the fixture's offers-off.
    static nlohmann::json BuiltInOffers() {
        nlohmann::json offers = nlohmann::json::object();
        for (const auto* parameter :
             {&Shell::FRCController::FailOfferConfigJson(), &Shell::FRCController::FlashPackConfigJson(),
              &Shell::FRCController::LevelEndOfferConfigJson(),
              &Shell::FRCController::MilestoneOfferConfigJson()}) {
            offers[parameter->Key()] = parameter->DefaultValue();
        }
        return offers;
    }

    TemporaryFolder _tables;
    TemporaryFolder _data;
    nlohmann::json _remote = BuiltInOffers();
};

}  // namespace Plumwick::Testing::Offers
