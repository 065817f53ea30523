#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KerboStudio::KerboLibs::Utilities {

// Text compression of the preference serializer: Base64 of one gzip stream of the UTF-8 bytes,
// with no time stamp in the header, so equal texts give equal results.
class GZip final {
public:
    GZip() = delete;

    // Empty text gives none.
    static std::optional<std::string> CompressData(std::string_view dataToCompress);
    // Empty text gives none; damaged text throws (Base64 or gzip format error).
    static std::optional<std::string> DecompressData(std::string_view compressedData);

    // The file forms. The first two return the error they caught (none on success).
    static std::exception_ptr SaveCompressedObject(std::span<const std::uint8_t> data,
                                                   const std::filesystem::path& destinationPath);
    static std::exception_ptr LoadCompressedObject(const std::filesystem::path& sourcePath,
                                                   std::vector<std::uint8_t>& data);
    static void CompressFile(const std::filesystem::path& sourcePath,
                             const std::filesystem::path& destinationPath);
    static void DecompressFile(const std::filesystem::path& sourcePath,
                               const std::filesystem::path& destinationPath);
};

}  // namespace KerboStudio::KerboLibs::Utilities
