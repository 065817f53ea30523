/*
 * Static front for the save pipeline's compressor: each call goes to one shared ZIP object. Saving
 * and loading a compressed object hand a caught exception back as a value, while the text and file
 * calls let it through to the caller.
 */
#include "core/Utilities/GZip.h"

#include "core/SaveSystem/Utilities/Zip/GZip.h"

namespace KerboStudio::KerboLibs::Utilities {
namespace {

// The same gzip as the save pipeline's compressor.
const Core::Utilities::Compression::GZip ZIP;

}  // namespace

std::optional<std::string> GZip::CompressData(std::string_view dataToCompress) {
    return ZIP.CompressData(dataToCompress);
}

std::optional<std::string> GZip::DecompressData(std::string_view compressedData) {
    return ZIP.DecompressData(compressedData);
}

// A null result means success; otherwise the caller can inspect the error or pass it to
// std::rethrow_exception.
std::exception_ptr GZip::SaveCompressedObject(std::span<const std::uint8_t> data,
                                              const std::filesystem::path& destinationPath) {
    try {
        ZIP.SaveCompressedObject(data, destinationPath);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

// Check the result before using data, since a failure shows only there.
std::exception_ptr GZip::LoadCompressedObject(const std::filesystem::path& sourcePath,
                                              std::vector<std::uint8_t>& data) {
    try {
        ZIP.LoadCompressedObject(sourcePath, data);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

// Whatever the compressor throws reaches the caller here.
void GZip::CompressFile(const std::filesystem::path& sourcePath,
                        const std::filesystem::path& destinationPath) {
    ZIP.CompressFile(sourcePath, destinationPath);
}

void GZip::DecompressFile(const std::filesystem::path& sourcePath,
                          const std::filesystem::path& destinationPath) {
    ZIP.DecompressFile(sourcePath, destinationPath);
}

}  // namespace KerboStudio::KerboLibs::Utilities
