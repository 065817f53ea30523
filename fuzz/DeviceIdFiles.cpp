#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/DataFolder.h"
#include "engine/device/DeviceIdentifier.h"
#include "fuzz/support/FuzzSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::DeviceIdentifier;

Plumwick::Testing::TemporaryFolder* s_folder = nullptr;

// The id a file with these bytes keeps, when it keeps one: its first line, past a byte-order mark.
std::string_view FirstLine(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    return bytes.substr(0, bytes.find('\n'));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    s_folder = &Plumwick::Fuzzing::UseTemporaryDataFolder();
    return 0;
}

// The bytes stand as each stand-in SDK's id file. A file keeps its id when its first line is one;
// any other is set aside byte for byte and a fresh id, kept from then on, takes its place.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(Plumwick::Fuzzing::AsText(data, size));
    for (const char* name : {"advertising-id", "attribution-adid"}) {
        const fs::path file = *s_folder / name;
        const fs::path damaged = file.string() + DeviceIdentifier::DAMAGED_SUFFIX;
        fs::remove(damaged);
        Plumwick::Testing::WriteBytes(file, bytes);
        Engine::detail::DeviceIdentifierControl::Reset();

        const std::string id = DeviceIdentifier::GetKept(name);
        if (!DeviceIdentifier::IsWellFormed(id)) {
            __builtin_trap();
        }
        const bool kept = size <= DeviceIdentifier::MAX_FILE_BYTES && id == FirstLine(bytes);
        if (kept == fs::exists(damaged)) {
            __builtin_trap();
        }
        if (!kept && (Plumwick::Testing::ReadBytes(damaged) != bytes ||
                      Plumwick::Testing::ReadBytes(file) != id + "\n")) {
            __builtin_trap();
        }
        Engine::detail::DeviceIdentifierControl::Reset();
        if (DeviceIdentifier::GetKept(name) != id) {
            __builtin_trap();
        }
    }
    return 0;
}
