/*
 * Boots the engine runtime headless from a small set of options, and on destruction shuts it down
 * and deletes the data folder if it made that folder itself.
 */
#include "tests/support/HeadlessEngine.h"

#include <stdexcept>
#include <string>

namespace Plumwick::Testing {

HeadlessEngine::HeadlessEngine() : HeadlessEngine(Options{}) {}

HeadlessEngine::HeadlessEngine(const Options& options) {
    if (options.dataDir) {
        _dataDir = *options.dataDir;
    } else {
        _dataDir = MakeTempFolder();
        _ownsDataDir = true;
    }
    Engine::RuntimeOptions runtime;
    runtime.headless = true;
    runtime.dataDir = _dataDir;
    runtime.firstScene = options.firstScene;
    runtime.frameSeconds = options.frameSeconds;
    runtime.virtualStartUtcMilliseconds = options.startUtcMilliseconds;
    if (auto error = Engine::Runtime::Boot(runtime)) {
        throw std::runtime_error(*error);
    }
}

void HeadlessEngine::Shutdown() {
    Engine::Runtime::Shutdown();
}

HeadlessEngine::~HeadlessEngine() {
    Engine::Runtime::Shutdown();
    if (_ownsDataDir) {
        // The error code overload drops a failed delete, where the other one would throw out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }
}

}  // namespace Plumwick::Testing
