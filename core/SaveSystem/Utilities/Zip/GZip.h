#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/SaveSystem/Utilities/Zip/IZipProvider.h"

namespace KerboStudio::Core::Utilities::Compression {

// Bytes that are not a whole gzip stream.
class InvalidDataException final : public std::runtime_error {
public:
    explicit InvalidDataException(const std::string& message) : std::runtime_error(message) {}
};

// gzip (RFC 1952) at the default level. The header carries no time stamp and fixed fields, so equal
// input always compresses to equal bytes. Reading accepts any gzip stream, several members included,
// up to MAX_DECOMPRESSED_BYTES of output. File operations throw std::runtime_error when a file cannot
// be read or written.
class GZip final : public IZipProvider {
public:
    // Far past any real record: a few hundred kilobytes that inflate beyond it are refused as
    // invalid data instead of taking the process's memory.
    static constexpr std::size_t MAX_DECOMPRESSED_BYTES = 16 * 1024 * 1024;

    std::optional<std::string> CompressData(std::string_view dataToCompress) const override;
    std::optional<std::vector<std::uint8_t>> CompressData(
        std::span<const std::uint8_t> dataToCompress) const override;
    std::optional<std::string> DecompressData(std::string_view compressedData) const override;
    std::optional<std::vector<std::uint8_t>> DecompressData(
        std::span<const std::uint8_t> compressedData) const override;
    // Writes and reads the bytes unchanged.
    void SaveCompressedObject(std::span<const std::uint8_t> data,
                              const std::filesystem::path& destinationPath) const override;
    void LoadCompressedObject(const std::filesystem::path& sourcePath,
                              std::vector<std::uint8_t>& data) const override;
    void CompressFile(const std::filesystem::path& sourcePath,
                      const std::filesystem::path& destinationPath) const override;
    void DecompressFile(const std::filesystem::path& sourcePath,
                        const std::filesystem::path& destinationPath) const override;

    // The byte forms without the empty-input rule, for callers that hold bytes of their own.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes);
};

}  // namespace KerboStudio::Core::Utilities::Compression
