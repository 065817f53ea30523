#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/BackendRunState.h"
#include "backend/api/KerboApi.h"
#include "core/CoreRunState.h"
#include "core/RequestBus/RequestBus.h"
#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/FirebaseManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/offers/FailOfferService.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/LevelEndOfferService.h"
#include "game/offers/MilestoneOfferService.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/purchase/IapController.h"
#include "game/purchase/LocalStore.h"
#include "game/shell/Services/GameRunState.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "game/shell/StartUp/SplashSceneController.h"
#include "game/shell/StartUp/StartUpScenes.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace Plumwick::Testing::StartUp {

// The game's start-up as the app runs it: a splash scene built by StartUpScenes, booted headless in
// a data folder that can be kept for a second start.
class StartUpFixture : public ::testing::Test {
protected:
    static constexpr const char* SPLASH_NAME = "Splash";

    void SetUp() override { _dataDir = MakeTempFolder(); }

    void TearDown() override {
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }

    // Boots and loads the splash; `beforeStart` runs on the initializer once the home scene is
    // built, before the start-up begins.
    void Start(std::function<void(GameInitializer&)> beforeStart = {}) {
        HeadlessEngine::Options options;
        options.dataDir = _dataDir;
        _engine = std::make_unique<HeadlessEngine>(options);
        if (!Engine::SceneManager::IsRegistered(SPLASH_NAME)) {
            Engine::SceneManager::RegisterScene(0, SPLASH_NAME,
                                                [this](Engine::Scene& splash) { BuildSplash(splash); });
        }
        if (beforeStart) {
            Engine::SceneManager::AddSceneLoadedListener([beforeStart](Engine::Scene& scene) {
                if (scene.Name() == SplashSceneController::HOME_SCENE_NAME) {
                    beforeStart(*Engine::FindObjectOfType<GameInitializer>());
                }
            });
        }
        Engine::SceneManager::LoadScene(SPLASH_NAME);
        _splash = Engine::FindObjectOfType<SplashSceneController>();
        ASSERT_NE(_splash, nullptr);
    }

    // How the app's first scene gets the start-up.
    virtual void BuildSplash(Engine::Scene& splash) {
        StartUpScenes::Options options;
        options.attributionAppToken = "abcdef123456";
        options.backendGameId = "00000000-0000-0000-0000-000000000000";
        // A one-product catalogue, so the purchase layer starts as in the app.
        auto pack = std::make_shared<Kerbo::Purchase::Core::IAPCatalogItemInfo>();
        pack->_productCatalogItem.id = "com.kerbostudio.plumwick.pack2";
        options.androidCatalogItems =
            std::make_shared<const KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems>(
                std::vector<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems::ItemPtr>{pack});
        StartUpScenes::Build(splash, options);
    }

    // A quit; the layers' run state is forgotten as a new process would.
    void Stop() {
        if (_engine) {
            _engine.reset();
        }
        Plumwick::ResetRunState();
        Kerbo::Api::ResetRunState();
        KerboStudio::Core::ResetRunState();
        Engine::Settings::ClearOverrides();
    }

    // Frames until done (bounded by frames and real time; waits for file jobs between frames).
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        using std::chrono::steady_clock;
        const auto deadline = steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < maxFrames && !done() && steady_clock::now() < deadline; ++i) {
            // The virtual clock stands still while a save job runs on its worker, however slow the
            // machine is, so virtual waits measure the game and not the load.
            Engine::Runtime::FrameAfterPendingJobs(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now()));
        }
        return done();
    }

public:
    static bool StepUntilDone(const std::function<bool()>& done) { return StepUntil(done); }

protected:
    bool SplashDone() const { return _splash->Routine() && _splash->Routine()->IsCompleted(); }

    GameInitializer* Initializer() const { return Engine::FindObjectOfType<GameInitializer>(); }

    // Runs the start-up to its end; false when it did not end.
    bool RunStartUp() {
        if (!StepUntil([this] { return Initializer() != nullptr; })) {
            return false;
        }
        Engine::Ref<GameInitializer> initializer(Initializer());
        const auto done = [&] {
            return initializer.Get() != nullptr && initializer->InitTask() &&
                   initializer->InitTask()->IsCompleted();
        };
        StepUntil(done);
        return done();
    }

    // Index of the first line containing the fragment; -1 when none.
    int IndexOf(const std::string& fragment) const {
        const std::vector<std::string> texts = log.Texts();
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].find(fragment) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::filesystem::path DataFile(const std::string& name) const { return _dataDir / name; }

    CapturingLogSink log;
    std::filesystem::path _dataDir;
    std::unique_ptr<HeadlessEngine> _engine;
    SplashSceneController* _splash = nullptr;
};

}  // namespace Plumwick::Testing::StartUp
