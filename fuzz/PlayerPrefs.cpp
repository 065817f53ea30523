#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/content/PlayerPrefs.h"
#include "fuzz/support/SaveFuzzing.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;
using namespace Plumwick::Fuzzing;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BootSaveEngine();
    return 0;
}

// A damaged file is kept aside byte for byte. A file that loads saves as a file that loads again;
// from the second save on the text stays the same (the first may drop a value of another type, which
// is skipped, or a number out of a float's range, which reads as an infinity and is not saved).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = DataFolder() / PlayerPrefs::FILE_NAME;
    const fs::path damaged = fs::path(file.string() + PlayerPrefs::DAMAGED_SUFFIX);
    const std::string text(AsText(data, size));
    fs::remove(damaged);
    Plumwick::Testing::WriteBytes(file, text);

    PlayerPrefs::Load();
    if (fs::exists(damaged)) {
        if (fs::exists(file) || Plumwick::Testing::ReadBytes(damaged) != text) {
            __builtin_trap();
        }
        return 0;
    }
    std::string saved;
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            PlayerPrefs::Load();
        }
        if (fs::exists(damaged) || !PlayerPrefs::Save()) {
            __builtin_trap();
        }
        const std::string now = Plumwick::Testing::ReadBytes(file);
        if (round == 2 && now != saved) {
            __builtin_trap();
        }
        saved = now;
    }
    return 0;
}
