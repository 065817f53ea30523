#pragma once

#include <filesystem>
#include <optional>

#include "engine/app/Runtime.h"
#include "tests/support/TemporaryFolder.h"

namespace Plumwick::Testing {

// A booted headless engine on the virtual clock, with its own temporary data folder. Frames are
// stepped by the test; nothing sleeps.
class HeadlessEngine final {
public:
    struct Options {
        std::optional<int> firstScene;  // none: boot with no scene loaded
        std::optional<int64_t> startUtcMilliseconds = 1'800'000'000'000;
        double frameSeconds = 1.0 / 60.0;
        // Keep the data folder between two boots of one test.
        std::optional<std::filesystem::path> dataDir;
    };

    HeadlessEngine();
    explicit HeadlessEngine(const Options& options);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    void Frame() { Engine::Runtime::Frame(); }
    void Frame(double seconds) { Engine::Runtime::Frame(seconds); }
    void Frames(int count) { Engine::Runtime::Frames(count); }
    void RunFor(double seconds) { Engine::Runtime::RunFor(seconds); }
    // Shuts down now (quit sequence); the destructor then only removes the folder.
    void Shutdown();

    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
};

}  // namespace Plumwick::Testing
