#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/RequestBus/RequestBus.h"
#include "core/SaveSystem/Utilities/Base64.h"
#include "core/SaveSystem/Utilities/Crypto/CryptographicException.h"
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettingsProvider.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonException.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "engine/app/Runtime.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/support/FuzzSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace Plumwick::Fuzzing {

// The 32 bytes 1..32: the save harnesses' key, never the built-in one.
inline constexpr const char* TEST_SAVE_KEY = "AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyA=";

// The first byte picks what the harness does with the rest.
struct Steered final {
    std::uint8_t choice = 0;
    std::string_view rest;
};

inline Steered Steer(const uint8_t* data, size_t size) {
    if (size == 0) {
        return {};
    }
    return {data[0], AsText(data + 1, size - 1)};
}

// The text before the first line break, and the text after it.
inline std::pair<std::string_view, std::string_view> SplitAtLineBreak(std::string_view text) {
    const size_t lineBreak = text.find('\n');
    if (lineBreak == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, lineBreak), text.substr(lineBreak + 1)};
}

// Booted once per process from LLVMFuzzerInitialize: the headless engine on a temporary data folder
// (shut down and removed at exit), with the encryption settings provider the start-up registers, reading the
// test key.
inline void BootSaveEngine() {
    Initialize();
    setenv("PLUMWICK_SAVE_KEY", TEST_SAVE_KEY, 1);
    static const std::filesystem::path folder = Testing::MakeTempFolder("plumwick-fuzz-");
    Engine::RuntimeOptions options;
    options.headless = true;
    options.dataDir = folder;
    options.firstScene = std::nullopt;
    options.virtualStartUtcMilliseconds = 1'800'000'000'000;
    if (const auto error = Engine::Runtime::Boot(options)) {
        throw std::runtime_error(*error);
    }
    Engine::SceneObject::Create("EncryptionSettingsProvider")
        .AddComponent<KerboStudio::Core::Utilities::Encryption::EncryptionSettingsProvider>()
        .Init();
    // libFuzzer ends with exit(): the engine is shut down before the statics it made since are gone.
    std::atexit([] {
        Engine::Runtime::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
}

inline const std::filesystem::path& DataFolder() {
    return *Engine::Runtime::Options().dataDir;
}

// The adapter every save record gets at start-up, over the settings' cipher and the test key.
inline std::shared_ptr<KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> SaveAdapter() {
    using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;
    static const auto adapter =
        KerboStudio::Core::Messaging::RequestBus::Request<JsonSerializerAdapterRequest,
                                                          JsonSerializerAdapterRequest::Response>({});
    return adapter;
}

// The text as a save file holds it (gzip, Base64, cipher, Base64), so that mutations of the JSON
// reach the readers behind the cipher, which no mutation of a cipher text gets through.
inline std::string Sealed(std::string_view json) {
    return SaveAdapter()->CompressAndEncryptData(json).value_or(std::string());
}

// Steps frames until the task is done; a task that never ends is a hang for libFuzzer to report.
template <class T>
void Await(const Engine::Task<T>& task) {
    while (!task.IsCompleted()) {
        Engine::Runtime::FrameAfterPendingJobs();
    }
}

// Runs a read and lets through only the errors the save steps document for damaged text: Base64,
// cipher (a wrong key, bad padding, a payload shorter than its IV), gzip and JSON.
inline void IgnoringDamagedTextErrors(const std::function<void()>& read) {
    try {
        read();
    } catch (const KerboStudio::Core::Utilities::Base64FormatException&) {
    } catch (const KerboStudio::Core::Utilities::Encryption::CryptographicException&) {
    } catch (const std::invalid_argument&) {
    } catch (const KerboStudio::Core::Utilities::Compression::InvalidDataException&) {
    } catch (const KerboStudio::Core::Utilities::Serialization::JsonException&) {
    }
}

}  // namespace Plumwick::Fuzzing
