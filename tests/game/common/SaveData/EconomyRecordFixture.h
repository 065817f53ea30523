#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/JobPool.h"
#include "engine/async/Task.h"
#include "engine/content/DataFolder.h"
#include "tests/core/SafeValues/SafeValueFixture.h"

namespace Plumwick::Testing {

// A booted engine with encryption settings and a data folder of its own, in which the economy's
// records are made fresh as each start of the game would make them.
class EconomyRecordFixture : public SafeValueFixture {
protected:
    void SetUp() override { InitEncryptionSettings(); }

    // Frames until the task completes, waiting for file jobs between frames (bounded, no sleep).
    static bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Engine::JobPool::WaitForActivity(std::chrono::milliseconds(50));
            Engine::Runtime::Frame();
        }
        return done();
    }

    template <class T>
    static T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    static void Await(const Engine::Task<>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        task.Result();
    }

    // Initialised, not loaded.
    template <class TRecord>
    std::unique_ptr<TRecord> NewRecord() {
        auto record = std::make_unique<TRecord>();
        Await(record->InitAsync(Adapter()));
        return record;
    }

    // A record file holding the given JSON text, as the game writes it.
    void WriteRecordFile(const char* name, std::string_view json) {
        std::ofstream out(InDataFolder(name, ".sav"), std::ios::binary | std::ios::trunc);
        out << Adapter()->CompressAndEncryptData(json).value();
    }

    static std::filesystem::path InDataFolder(const char* name, const char* extension) {
        return Engine::DataFolder::Path() / (std::string(name) + extension);
    }
};

}  // namespace Plumwick::Testing
