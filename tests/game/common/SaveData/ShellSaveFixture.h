#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RequestBus/RequestBus.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "engine/async/JobPool.h"
#include "engine/async/Task.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Levels/LevelSceneSet.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "tests/core/SaveSystem/TestSaveRecord.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace Plumwick::Testing {

// A booted engine over one data folder that outlives restarts, with the serializer request
// answered as the encryption settings provider answers it: a new adapter per request.
class ShellSaveFixture : public ::testing::Test {
protected:
    using JsonSerializerAdapter = KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter;
    using JsonSerializerAdapterRequest =
        KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;
    using RequestBus = KerboStudio::Core::Messaging::RequestBus;

    ShellSaveFixture() { Boot(); }
    ~ShellSaveFixture() override {
        _engine.reset();
        RequestBus::Unregister<JsonSerializerAdapterRequest>();
    }

    static std::shared_ptr<JsonSerializerAdapter> NewAdapter() {
        using namespace KerboStudio::Core::Utilities;
        return std::make_shared<JsonSerializerAdapter>(
            std::make_shared<Encryption::CryptoProviderAES256>(
                Encryption::EncryptionKeyProviderAES256(TestAesKey())),
            std::make_shared<Compression::GZip>());
    }

    void Boot() {
        HeadlessEngine::Options options;
        options.dataDir = _folder.Path();
        _engine.emplace(options);
        RequestBus::Unregister<JsonSerializerAdapterRequest>();
        RequestBus::Register<JsonSerializerAdapterRequest, JsonSerializerAdapterRequest::Response>(
            [](JsonSerializerAdapterRequest) { return NewAdapter(); });
    }

    // The app quits (preferences are written) and starts again over the same folder.
    void Restart() {
        _engine->Shutdown();
        _engine.reset();
        Boot();
    }

    static std::shared_ptr<const Levels::LevelSceneSet> SceneSet(int levelCount) {
        return std::make_shared<Levels::LevelSceneSet>(
            std::vector<Levels::LevelSceneSet::LevelMetadata>(static_cast<size_t>(levelCount)));
    }

    // A new service as the next start creates it, initialised and loaded.
    SaveManagerService& StartService(int levelCount = 3) {
        SaveManagerService& service =
            Engine::SceneObject::Create("GameServices").AddComponent<SaveManagerService>();
        Await(service.InitAsync(SceneSet(levelCount)));
        return service;
    }

    template <class T>
    T Await(const Engine::Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Frames (waiting for file jobs in between) until the condition holds or 10 s of real time pass:
    // for work that hands back no task.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Engine::JobPool::WaitForActivity(std::chrono::milliseconds(20));
            _engine->Frame();
        }
        return done();
    }

    std::filesystem::path File(const std::string& name) const { return _folder.Path() / name; }

    // Every record file of the folder removed, preferences kept.
    void RemoveRecordFiles() const {
        std::vector<std::filesystem::path> doomed;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path())) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".sav" || extension == ".bkp") {
                doomed.push_back(entry.path());
            }
        }
        for (const auto& path : doomed) {
            std::filesystem::remove(path);
        }
    }

    TemporaryFolder _folder;
    std::optional<HeadlessEngine> _engine;
    CapturingLogSink _log;
};

}  // namespace Plumwick::Testing
