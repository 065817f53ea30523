// Writes a known generation of preferences and, when asked, dies at a chosen point of the atomic
// save: after byte K of the temporary file or after step S. The preference tests start it and then
// check what a crash there left behind.
//
//   prefs_crash_writer DATA_DIR GENERATION none
//   prefs_crash_writer DATA_DIR GENERATION byte K
//   prefs_crash_writer DATA_DIR GENERATION step temp-written|flushed|renamed|folder-flushed

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolder.h"
#include "engine/content/PlayerPrefs.h"
#include "tests/support/AtomicWriteSteps.h"

namespace {

constexpr int EXIT_AT_FAULT = 42;

size_t s_faultByte = 0;
bool s_faultAtStep = false;
Engine::AtomicWriteStep s_faultStep = Engine::AtomicWriteStep::TempWritten;

void DieAtFault(Engine::AtomicWriteStep step, size_t bytesWritten) {
    if (s_faultAtStep ? step == s_faultStep
                      : (step == Engine::AtomicWriteStep::ChunkWritten && bytesWritten == s_faultByte)) {
        ::_exit(EXIT_AT_FAULT);
    }
}

bool ParseStep(const std::string& name) {
    const auto step = Plumwick::Testing::AtomicWriteStepFromName(name);
    if (step) {
        s_faultStep = *step;
    }
    return step.has_value();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR GENERATION none|byte K|step NAME\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[3];
    if (mode == "byte" && argc == 5) {
        s_faultByte = std::strtoull(argv[4], nullptr, 10);
    } else if (mode == "step" && argc == 5 && ParseStep(argv[4])) {
        s_faultAtStep = true;
    } else if (mode != "none") {
        std::fprintf(stderr, "bad fault: %s\n", mode.c_str());
        return 2;
    }

    const int generation = std::atoi(argv[2]);
    Engine::DataFolder::SetPath(argv[1]);
    Engine::PlayerPrefs::Load();
    Engine::PlayerPrefs::SetInt("generation", generation);
    Engine::PlayerPrefs::SetFloat("volume", 0.25f * static_cast<float>(generation));
    Engine::PlayerPrefs::SetString("name", "player of generation " + std::to_string(generation));
    Engine::PlayerPrefs::SetString("c2F2ZWQta2V5Lw==",
                                   std::string(40 + generation * 10, 'a' + generation % 26));
    if (generation % 2 == 0) {
        Engine::PlayerPrefs::SetInt("even-only", generation);
    } else {
        Engine::PlayerPrefs::DeleteKey("even-only");
    }

    if (mode != "none") {
        Engine::AtomicFile::SetChunkSize(1);
        Engine::AtomicFile::SetObserver(DieAtFault);
    }
    return Engine::PlayerPrefs::Save() ? 0 : 1;
}
