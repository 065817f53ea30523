#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Kerbo::KerboApiClient {
class ILogger;
}

namespace Kerbo::AuthClient {

// Whole-file access to the credential files in one data directory. Every file it writes, copies
// included, is readable by the owner only and replaced atomically, so a crash never leaves half a
// token pair behind.
class FileStorage final {
public:
    // Far above any credential file; a larger one is refused unread and set aside (name + ".damaged").
    static constexpr size_t MAX_FILE_BYTES = 256 * 1024;

    // std::invalid_argument "Data directory cannot be null or empty." for a blank directory;
    // std::runtime_error "The specified data directory does not exist: <directory>".
    FileStorage(std::string_view dataDirectory, std::shared_ptr<KerboApiClient::ILogger> logger);

    // The whole file; empty when it does not exist, or (after an error line) cannot be read.
    std::string ReadData(const std::string& fileName) const;
    // std::runtime_error on failure, with the platform's reason only.
    void WriteData(const std::string& fileName, std::string_view text) const;
    // A missing file is no error; any other failure is logged only.
    void DeleteFile(const std::string& fileName) const;
    // Replaces the target; std::runtime_error when the source is missing or the write fails.
    void Copy(const std::string& sourceFileName, const std::string& targetFileName) const;

    std::filesystem::path PathOf(const std::string& fileName) const { return _directory / fileName; }

private:
    std::filesystem::path _directory;
    std::shared_ptr<KerboApiClient::ILogger> _logger;
};

}  // namespace Kerbo::AuthClient
