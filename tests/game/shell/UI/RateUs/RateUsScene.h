/*
 * Builds the surroundings the rate-us tests share and gives them helpers to step frames, complete
 * levels and inspect the popup. SetUp replaces the platform services, brings up the UI and the
 * saves, and creates the rate-us manager last. A test then raises a level completion, steps frames
 * until the manager has settled, and reads the popup, the recorded platform calls or the
 * monetization record. TearDown puts the shared static state back, so one test's overrides do not
 * reach the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "core/RequestBus/RequestBus.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "engine/app/Runtime.h"
#include "engine/content/DataFolder.h"
#include "engine/device/PlatformServices.h"
#include "engine/device/RecordingServicesBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Levels/LevelSceneSet.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/shell/UI/Popups/RateUsPopupController.h"
#include "game/shell/UI/RateUs/RateUsManager.h"
#include "game/shell/UI/RateUs/RateUsStar.h"
#include "tests/core/SaveSystem/TestSaveRecord.h"
#include "tests/game/shell/UI/GameUITestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace Plumwick::Testing::RateUs {

// The game UI manager and the save records behind a service locator, over the recording
// platform services, with the rate-us manager listening.
class RateUsScene : public ::testing::Test {
protected:
    using RequestBus = KerboStudio::Core::Messaging::RequestBus;
    using AdapterRequest = KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;

    void SetUp() override {
        _recording = &Engine::PlatformServices::UseRecordingBackend();
        Analytics::FirebaseRemoteConfigManager::ResetForTests();
        _ui.emplace();
        // Drops a handler that may still be registered, so that requests are answered by the one
        // below.
        RequestBus::Unregister<AdapterRequest>();
        RequestBus::Register<AdapterRequest, AdapterRequest::Response>(
            [](AdapterRequest) { return NewAdapter(); });

        Engine::SceneObject& servicesObject = Engine::SceneObject::Create("GameServices");
        services = &servicesObject.AddComponent<GameServices>();
        saves = &servicesObject.AddComponent<SaveManagerService>();
        // The saves are loaded, for three levels with default metadata, before anything reads
        // them. If this fails, googletest skips the test body, which would otherwise meet a null
        // rateUs.
        ASSERT_TRUE(StepUntil(saves->InitAsync(std::make_shared<const Levels::LevelSceneSet>(
            std::vector<Levels::LevelSceneSet::LevelMetadata>(3)))));
        services->_uiManager = _ui->manager;
        services->_saveManagerService = saves;
        // Comes last, when the UI manager and the saves can already be found through the services.
        rateUs = &Engine::SceneObject::Create("RateUsManager").AddComponent<RateUsManager>();
    }

    // Gives each request an adapter of its own, which combines AES-256 encryption under the test
    // key with GZip compression.
    static std::shared_ptr<KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> NewAdapter() {
        using namespace KerboStudio::Core::Utilities;
        return std::make_shared<Serialization::JsonSerializerAdapter>(
            std::make_shared<Encryption::CryptoProviderAES256>(
                Encryption::EncryptionKeyProviderAES256(TestAesKey())),
            std::make_shared<Compression::GZip>());
    }

    void TearDown() override {
        // The UI goes first, while the request handler, the remote config and the recording
        // backend it may use are still in place.
        _ui.reset();
        RequestBus::Unregister<AdapterRequest>();
        Analytics::FirebaseRemoteConfigManager::ResetForTests();
        Engine::PlatformServices::UseDefaultBackend();
        Engine::Settings::ClearOverrides();
    }

    // Steps frames until the task ends; false when it did not. Each frame first waits for the file jobs
    // in flight, so the frame limits hold however slow the machine is.
    bool StepUntil(const Engine::Task<>& task, int maxFrames = 600) {
        // A failed task ends the wait early but still gives false, because completion and success
        // are checked separately. The task is held by reference, which suits a temporary: it lives
        // until the call has returned.
        return StepUntil([&] { return task.IsCompleted(); }, maxFrames) && task.IsCompletedSuccessfully();
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // The frame count is the real limit and the wall clock a backstop against a hang. The
        // condition is tested before each frame, so one that already holds costs no frame, and
        // again at the end, so one met by the last frame counts.
        const auto deadline = std::chrono::steady_clock::now() + WALL_LIMIT;
        for (int i = 0; i < maxFrames && !done() && std::chrono::steady_clock::now() < deadline; ++i) {
            Engine::Runtime::FrameAfterPendingJobs(JOB_WAIT);
        }
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Runtime::FrameAfterPendingJobs(JOB_WAIT);
        }
    }

    // The remote list of prompting levels, as a fetch would activate it.
    void SetRemoteRateUsLevels(const std::string& list) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the fetch reads it. The list "3,soon" is written as one string value, not as an
        // array.
        std::ofstream(Engine::DataFolder::Path() /
                      Analytics::FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME)
            << nlohmann::json{{"rate_level_index_android", list}}.dump();
        ASSERT_TRUE(Analytics::FirebaseRemoteConfigManager::FetchDataAsync().IsCompletedSuccessfully());
    }

    // Only raises the event and steps no frame, so a test can look at the manager while its show
    // is still in progress.
    void CompleteLevel(int levelNo) {
        GameEvents::Gameplay::LevelCompletedEvent completed;
        completed.LevelNo = levelNo;
        GameEvents::GameplayEvents::Raise(completed);
    }

    // Does not create the popup: the result stays null until the manager has brought one up.
    RateUsPopupController* Popup() const {
        return _ui->manager->GetUIIfInstantiated<RateUsPopupController>();
    }
    // Before the first prompt there is no popup, and after a dismissal there may be a hidden one;
    // both count as not shown.
    bool PopupShown() const { return Popup() != nullptr && Popup()->IsVisible(); }

    // Completes the level and lets any prompt come up and finish its entrance.
    void CompleteLevelAndSettle(int levelNo) {
        CompleteLevel(levelNo);
        // Waits for the flag and the routine, since either may end last. If both are already
        // clear, no frame passes here and only the five below run.
        StepUntil([this] { return !rateUs->IsShowingInProgress() && !rateUs->HasShowRoutine(); }, 200);
        Frames(5);
    }

    // Returns a reference into the live record, so a test can set a value by assignment. It goes
    // through saves and not the service locator, so it works even after a test has cleared the
    // locator's save service.
    Economy::MonetizationSaveDataContainer& Monetization() const {
        return saves->GetMonetizationSaveData()->DataContainer();
    }

    void Tap(glm::vec2 at) { _ui->Tap(at); }
    static glm::vec2 CentreOf(const Engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        // Corners 0 and 2 lie on a diagonal, so their mean is the middle: (0, 0) and (200, 100)
        // give (100, 50).
        return glm::vec2((corners[0] + corners[2]) * 0.5f);
    }
    // For any component this looks up the RectTransform on its object. A RectTransform argument
    // picks the plain overload above, which ends the forwarding.
    template <class T>
    static glm::vec2 CentreOf(const T& component) {
        return CentreOf(*component.GetSceneObject().template GetComponent<Engine::RectTransform>());
    }

    static constexpr std::chrono::seconds WALL_LIMIT{60};
    static constexpr std::chrono::seconds JOB_WAIT{10};

    // Declared first and so destroyed last, which lets it catch log lines from the other members'
    // whole lifetime.
    CapturingLogSink _log;
    // Optional so that SetUp can build it after the recording backend is in place and TearDown can
    // end it early.
    std::optional<GameUI::GameUITestScene> _ui;
    Engine::RecordingServicesBackend* _recording = nullptr;
    // These components belong to their scene objects; the pointers are null before SetUp and must
    // not be used once the scene is gone.
    GameServices* services = nullptr;
    SaveManagerService* saves = nullptr;
    RateUsManager* rateUs = nullptr;
};

}  // namespace Plumwick::Testing::RateUs
