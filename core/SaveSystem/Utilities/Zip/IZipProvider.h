/*
 * Declares the interface through which callers compress and decompress without knowing the format.
 * Data passes either in memory, where the result is returned as an optional, or through files,
 * where the outcome is written to a path or a caller's vector. All operations are const, so a
 * holder of a pointer to const can use them.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KerboStudio::Core::Utilities::Compression {

// A compressor of bytes, and of text as the Base64 of the compressed UTF-8 bytes. Empty input gives
// none. Stateless between calls.
class IZipProvider {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IZipProvider() = default;

    virtual std::optional<std::string> CompressData(std::string_view dataToCompress) const = 0;
    virtual std::optional<std::vector<std::uint8_t>> CompressData(
        std::span<const std::uint8_t> dataToCompress) const = 0;
    // Takes the Base64 text that the text form of CompressData returns, not raw compressed bytes.
    virtual std::optional<std::string> DecompressData(std::string_view compressedData) const = 0;
    virtual std::optional<std::vector<std::uint8_t>> DecompressData(
        std::span<const std::uint8_t> compressedData) const = 0;
    virtual void SaveCompressedObject(std::span<const std::uint8_t> data,
                                      const std::filesystem::path& destinationPath) const = 0;
    virtual void LoadCompressedObject(const std::filesystem::path& sourcePath,
                                      std::vector<std::uint8_t>& data) const = 0;
    virtual void CompressFile(const std::filesystem::path& sourcePath,
                              const std::filesystem::path& destinationPath) const = 0;
    virtual void DecompressFile(const std::filesystem::path& sourcePath,
                                const std::filesystem::path& destinationPath) const = 0;
};

}  // namespace KerboStudio::Core::Utilities::Compression
