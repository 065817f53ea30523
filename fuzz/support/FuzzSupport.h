#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/DataFolder.h"
#include "engine/log/Log.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEnvironment.h"

namespace Plumwick::Fuzzing {

// The fuzzed bytes as text; the code under test must take any bytes, not only UTF-8.
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Called once from LLVMFuzzerInitialize. A harness must never reach an outside host, whatever the
// input makes the code under test try; and the lines logged on bad input, one or more per run of
// millions, would bury libFuzzer's own report.
inline void Initialize() {
    Plumwick::Testing::PinTestEnvironment();
    Engine::Log::SetConsoleEnabled(false);
}

// Points the data folder at a temporary folder kept to the end of the process, which removes it;
// for harnesses whose code under test reads and writes its files there.
inline Plumwick::Testing::TemporaryFolder& UseTemporaryDataFolder() {
    static Plumwick::Testing::TemporaryFolder folder;
    Engine::DataFolder::SetPath(folder.Path());
    return folder;
}

}  // namespace Plumwick::Fuzzing
