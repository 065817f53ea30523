/*
 * Feeds arbitrary bytes to the achievements store and traps when a promise about loading or saving
 * is broken. One service loads the file, is checked and then changed; a second one loads what the
 * first stored, and the two are compared. All inputs share one temporary data folder, so each run
 * clears leftovers before writing its own file.
 */
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/content/DataFolder.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/common/Services/GPGSIds.h"
#include "game/common/Services/LocalGamesService.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Plumwick::LocalGamesService;
using Plumwick::SignInStatus;

Plumwick::Testing::TemporaryFolder* s_folder = nullptr;

// Compares by defined achievement, so an entry outside the definitions would not be noticed.
bool SameProgress(const LocalGamesService& a, const LocalGamesService& b) {
    for (const auto& [id, total] : LocalGamesService::Definitions()) {
        const auto left = a.ProgressOf(id);
        const auto right = b.ProgressOf(id);
        if (left.unlocked != right.unlocked || left.steps != right.steps) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    s_folder = &Plumwick::Fuzzing::UseTemporaryDataFolder();
    return 0;
}

// The bytes stand as the stored achievements. A file the service cannot read is set aside byte for
// byte and it starts empty; whatever it reads stays within each target, and what it stores after a
// change reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = *s_folder / LocalGamesService::FILE_NAME;
    const fs::path damaged = file.string() + LocalGamesService::DAMAGED_SUFFIX;
    const std::string bytes(Plumwick::Fuzzing::AsText(data, size));
    // The checks below read meaning into this file's existence, so one left by an earlier input
    // would mislead them.
    fs::remove(damaged);
    fs::remove_all(*s_folder / "logs");
    Plumwick::Testing::WriteBytes(file, bytes);

    LocalGamesService service;
    service.Activate();
    // Signing in must succeed even when the stored bytes are unreadable.
    if (service.AuthenticateAsync().Result() != SignInStatus::Success) {
        __builtin_trap();
    }
    // Set aside means moved, not copied: the original must be gone and the bytes unchanged.
    if (fs::exists(damaged) && (fs::exists(file) || Plumwick::Testing::ReadBytes(damaged) != bytes)) {
        __builtin_trap();
    }
    for (const auto& [id, total] : LocalGamesService::Definitions()) {
        const auto progress = service.ProgressOf(id);
        // Both ends are allowed: for a total of 5, steps of 0 and 5 pass while -1 and 6 trap.
        if (progress.steps < 0 || progress.steps > total) {
            __builtin_trap();
        }
    }

    if (!service.IncrementAchievementAsync(Plumwick::GPGSIds::achievement_helpful_hand, 1).Result()) {
        __builtin_trap();
    }
    // Removed again so that, if it exists after the second load, that load refused what the first
    // service wrote.
    fs::remove(damaged);
    LocalGamesService again;
    again.Activate();
    if (fs::exists(damaged) || !SameProgress(service, again)) {
        __builtin_trap();
    }
    return 0;
}
