/*
 * Makes random ids and keeps each in its own small file of the data folder. GetKept answers from
 * the cache, then from the file, and makes a new id when the file is absent or holds nothing
 * usable. It tries to move a damaged file aside before writing the new one. Once an id is cached,
 * later changes to its file go unseen until Reset.
 */
#include "engine/device/DeviceIdentifier.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <system_error>

#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// By file: a test or --data-dir switching folders reads its own.
std::map<std::filesystem::path, std::string> s_cached;

// The id kept in the file, or why it holds none; the reason never quotes the text, which is an id.
struct KeptId final {
    std::string id;
    // Set when the file gave no usable id, and worded to follow the file's name in GetKept's
    // warning.
    std::optional<std::string> problem;
};

KeptId ReadKeptId(const std::filesystem::path& file) {
    const FileReadResult read = FileSystem::ReadAllText(file, DeviceIdentifier::MAX_FILE_BYTES);
    if (!read) {
        return {{},
                read.tooLarge
                    ? "is larger than " + std::to_string(DeviceIdentifier::MAX_FILE_BYTES) + " bytes"
                    : "could not be read (" + read.errorMessage + ")"};
    }
    // Only the first line counts. A carriage return stays in it, so an id saved with Windows line
    // endings reads as 37 characters and is refused.
    std::string id = read.text.substr(0, read.text.find('\n'));
    if (DeviceIdentifier::IsWellFormed(id)) {
        return {std::move(id), std::nullopt};
    }
    if (id.empty()) {
        return {{}, "holds no id"};
    }
    if (id.size() != 36) {
        return {{}, "holds an id of " + std::to_string(id.size()) + " characters, not 36"};
    }
    return {{}, "holds an id that is not lower-case hexadecimal in 8-4-4-4-12 groups"};
}

}  // namespace

std::filesystem::path DeviceIdentifier::FilePath() {
    return DataFolder::Path() / FILE_NAME;
}

bool DeviceIdentifier::IsWellFormed(std::string_view id) {
    if (id.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        // Each dash takes one place after its group: 8, then 8 + 1 + 4 = 13, 18 and 23. The
        // version and variant digits are not checked.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string DeviceIdentifier::NewRandomUuid() {
    std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = device();
        for (size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
        }
    }
    // Byte 6 keeps its low four bits: 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // With two digits a byte, these dashes land at text positions 8, 13, 18 and 23, where
        // IsWellFormed looks for them.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id.push_back('-');
        }
        id.push_back(HEX[bytes[i] >> 4]);
        id.push_back(HEX[bytes[i] & 0x0F]);
    }
    return id;
}

std::string DeviceIdentifier::Get() {
    return GetKept(FILE_NAME);
}

std::string DeviceIdentifier::GetKept(std::string_view fileName) {
    const std::filesystem::path file = DataFolder::Path() / fileName;
    if (const auto cached = s_cached.find(file); cached != s_cached.end()) {
        return cached->second;
    }
    if (DataFolder::Path().empty()) {
        // No data folder to keep it in: an id for this run only, never a file in the working folder.
        const std::string id = NewRandomUuid();
        Log::Warning("Device id: no data folder; the id lasts for this run only");
        s_cached.emplace(file, id);
        return id;
    }
    std::error_code error;
    // symlink_status does not follow a link, so one whose target is missing still counts as
    // present and goes through ReadKeptId.
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    KeptId kept;
    if (present) {
        kept = ReadKeptId(file);
    }
    if (!present || kept.problem) {
        kept.id = NewRandomUuid();
        if (kept.problem) {
            const std::string name = file.filename().string();
            // Done before the write below, which puts the new id under the same name.
            const FileResult aside = FileSystem::SetAside(file, DAMAGED_SUFFIX);
            Log::Warning("Device id: " + name + " " + *kept.problem + "; a fresh id replaces it. " +
                         (aside ? "Kept the old file as " + name + DAMAGED_SUFFIX
                                : "Could not keep the old file aside: " + aside.errorMessage));
        }
        if (!AtomicFile::Write(file, kept.id + "\n")) {
            Log::Warning("Device id: could not be kept in the data folder; it will change at the next start");
        }
    }
    // Cached even when the write failed, so the id holds for the rest of the run.
    s_cached.emplace(file, kept.id);
    return kept.id;
}

namespace detail {

void DeviceIdentifierControl::Reset() {
    // The files stay; an id that was never written is lost, and the next call makes another.
    s_cached.clear();
}

}  // namespace detail

}  // namespace Engine
