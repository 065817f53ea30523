#include "backend/auth/FileStorage.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "backend/auth/AuthText.h"
#include "backend/auth/ILogger.h"
#include "engine/content/AtomicFile.h"
#include "engine/content/FileSystem.h"

namespace Kerbo::AuthClient {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view DAMAGED_SUFFIX = ".damaged";

// A file past the size limit: refused unread, so a runaway file cannot take the process's memory.
struct TooLarge final : std::runtime_error {
    TooLarge()
        : std::runtime_error("larger than " + std::to_string(FileStorage::MAX_FILE_BYTES) + " bytes") {}
};

// The whole file (as text: without a byte-order mark), or the reason it could not be read;
// nothing for a missing file.
std::string ReadWhole(const std::filesystem::path& path, bool& missing, bool asText) {
    std::error_code error;
    missing = !std::filesystem::exists(path, error);
    if (missing) {
        return {};
    }
    // A folder opens as a stream here but reads as nothing.
    if (std::filesystem::is_directory(path, error)) {
        throw std::runtime_error(std::generic_category().message(EISDIR));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(std::generic_category().message(errno == 0 ? EIO : errno));
    }
    std::string text(FileStorage::MAX_FILE_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > FileStorage::MAX_FILE_BYTES) {
        throw TooLarge();
    }
    if (in.bad()) {
        throw std::runtime_error(std::generic_category().message(EIO));
    }
    if (asText && std::string_view(text).starts_with(BYTE_ORDER_MARK)) {
        text.erase(0, BYTE_ORDER_MARK.size());
    }
    return text;
}

}  // namespace

FileStorage::FileStorage(std::string_view dataDirectory, std::shared_ptr<KerboApiClient::ILogger> logger)
    : _logger(std::move(logger)) {
    if (detail::IsBlank(dataDirectory)) {
        throw std::invalid_argument("Data directory cannot be null or empty.");
    }
    std::error_code error;
    if (!std::filesystem::is_directory(dataDirectory, error)) {
        throw std::runtime_error("The specified data directory does not exist: " +
                                 std::string(dataDirectory));
    }
    _directory = dataDirectory;
}

std::string FileStorage::ReadData(const std::string& fileName) const {
    try {
        bool missing = false;
        return ReadWhole(PathOf(fileName), missing, true);
    } catch (const TooLarge& error) {
        // Kept for a look instead of being read again or written over.
        const auto aside = Engine::FileSystem::SetAside(PathOf(fileName), DAMAGED_SUFFIX);
        _logger->LogError("Error reading file " + fileName + ": " + error.what() +
                          (aside ? "; set aside" : "; it could not be set aside: " + aside.errorMessage));
        return {};
    } catch (const std::exception& error) {
        _logger->LogError("Error reading file " + fileName + ": " + error.what());
        return {};
    }
}

void FileStorage::WriteData(const std::string& fileName, std::string_view text) const {
    const auto result = Engine::AtomicFile::Write(PathOf(fileName), text, Engine::AtomicFile::OWNER_ONLY);
    if (!result) {
        throw std::runtime_error(result.errorMessage);
    }
}

void FileStorage::DeleteFile(const std::string& fileName) const {
    std::error_code error;
    std::filesystem::remove(PathOf(fileName), error);
    if (error) {
        _logger->LogError("Error deleting file " + fileName + ": " + error.message());
    }
}

void FileStorage::Copy(const std::string& sourceFileName, const std::string& targetFileName) const {
    bool missing = false;
    const std::string bytes = ReadWhole(PathOf(sourceFileName), missing, false);
    if (missing) {
        throw std::runtime_error("Could not find file " + sourceFileName + ".");
    }
    WriteData(targetFileName, bytes);
}

}  // namespace Kerbo::AuthClient
