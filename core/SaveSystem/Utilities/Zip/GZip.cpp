/*
 * Turns bytes into gzip streams and back through zlib, for memory, text and whole files. The
 * member functions are thin layers over two workers: Compress, which deflates in a single call,
 * and the Inflate template, which loops and grows its result. The text forms add Base64 outside
 * the gzip step, and the file forms load a whole file before they write anything. Nothing is kept
 * between calls, since each call sets up and releases its own z_stream.
 */
#include "core/SaveSystem/Utilities/Zip/GZip.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "core/SaveSystem/Utilities/Base64.h"

namespace KerboStudio::Core::Utilities::Compression {
namespace {

// 15 selects the largest deflate window (32 KiB); adding 16 makes zlib use the gzip wrapper
// instead of its own.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
// Inflate offers zlib at most 16 of these at a time, which is 1 MiB of output per call.
constexpr size_t CHUNK = 64 * 1024;

// A view without a copy: the text must outlive the returned span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("Could not open file " + path.string() + " for reading.");
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
    if (stream.bad()) {
        throw std::runtime_error("Could not read file " + path.string() + ".");
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Binary mode keeps line-end translation from altering the bytes; an existing file is emptied
    // first.
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    if (!stream) {
        throw std::runtime_error("Could not open file " + path.string() + " for writing.");
    }
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check because buffered bytes may reach the disk only now, and a failure of
    // that would otherwise go unnoticed.
    stream.close();
    if (!stream) {
        throw std::runtime_error("Could not write file " + path.string() + ".");
    }
}

}  // namespace

// Empty input is accepted here and gives a complete gzip stream with no content.
std::vector<std::uint8_t> GZip::Compress(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("gzip: the compressor could not start.");
    }
    // An explicit header: modification time 0 and no name, so the output depends on the input only.
    gz_header header{};
    header.time = 0;
    header.os = 3;  // Unix, as zlib and gzip write it
    deflateSetHeader(&stream, &header);

    // The bound must be asked for after the header is set, as it includes the header's size. With
    // this much room one Z_FINISH call can complete the stream, so any result but Z_STREAM_END is
    // an error.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("gzip: compression failed.");
    }
    // The bound is an upper estimate; cut the unused tail.
    out.resize(written);
    return out;
}

namespace {

// Inflated straight into the result, which grows as needed: no chunk buffer to copy out of. One
// byte of room past the bound tells a stream that inflates beyond it.
template <class TOut>
TOut Inflate(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) {
        throw std::runtime_error("gzip: the decompressor could not start.");
    }
    constexpr size_t ROOM = GZip::MAX_DECOMPRESSED_BYTES + 1;
    // First guess of four times the input, within limits: 100 bytes of input start with 4096,
    // 10,000 with 40,000, and 5 MiB with ROOM.
    TOut out(std::clamp<size_t>(bytes.size() * 4, 4096, ROOM), typename TOut::value_type{});
    size_t size = 0;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int result = Z_OK;
    while (true) {
        // Doubling stops at ROOM. A size equal to ROOM has already thrown below, so there is at
        // least one free byte after this.
        if (size == out.size()) {
            out.resize(std::min(ROOM, out.size() * 2));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + size);
        stream.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - size, CHUNK * 16));
        const uInt offered = stream.avail_out;
        result = inflate(&stream, Z_NO_FLUSH);
        // zlib lowers avail_out by what it wrote: 4096 offered and 1000 left means 3096 new bytes.
        size += offered - stream.avail_out;
        if (size > GZip::MAX_DECOMPRESSED_BYTES) {
            inflateEnd(&stream);
            throw InvalidDataException("The gzip stream inflates past " +
                                       std::to_string(GZip::MAX_DECOMPRESSED_BYTES) + " bytes.");
        }
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0) {
                break;
            }
            // Another member follows.
            inflateReset(&stream);
            continue;
        }
        // Input used up with output room to spare means the stream was cut short. If the output is
        // full, zlib may still hold data, so the loop goes round again.
        if (result != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            break;
        }
    }
    inflateEnd(&stream);
    // Z_OK and Z_BUF_ERROR both mean that the input ran out, as it also does for empty input;
    // other codes mean damaged data.
    if (result != Z_STREAM_END) {
        throw InvalidDataException(result == Z_OK || result == Z_BUF_ERROR
                                       ? "The gzip stream ends before its end marker."
                                       : "The data is not a valid gzip stream.");
    }
    out.resize(size);
    return out;
}

}  // namespace

std::vector<std::uint8_t> GZip::Decompress(std::span<const std::uint8_t> bytes) {
    return Inflate<std::vector<std::uint8_t>>(bytes);
}

std::optional<std::string> GZip::CompressData(std::string_view dataToCompress) const {
    if (dataToCompress.empty()) {
        return std::nullopt;
    }
    return Base64::Encode(Compress(BytesOf(dataToCompress)));
}

std::optional<std::vector<std::uint8_t>> GZip::CompressData(
    std::span<const std::uint8_t> dataToCompress) const {
    if (dataToCompress.empty()) {
        return std::nullopt;
    }
    return Compress(dataToCompress);
}

std::optional<std::string> GZip::DecompressData(std::string_view compressedData) const {
    if (compressedData.empty()) {
        return std::nullopt;
    }
    // Inflated directly into a string, which avoids a copy from a byte vector.
    return Inflate<std::string>(Base64::Decode(compressedData));
}

std::optional<std::vector<std::uint8_t>> GZip::DecompressData(
    std::span<const std::uint8_t> compressedData) const {
    if (compressedData.empty()) {
        return std::nullopt;
    }
    return Decompress(compressedData);
}

void GZip::SaveCompressedObject(std::span<const std::uint8_t> data,
                                const std::filesystem::path& destinationPath) const {
    WriteFile(destinationPath, data);
}

void GZip::LoadCompressedObject(const std::filesystem::path& sourcePath,
                                std::vector<std::uint8_t>& data) const {
    // Replaces the earlier content; if reading throws, data is left as it was.
    data = ReadFile(sourcePath);
}

void GZip::CompressFile(const std::filesystem::path& sourcePath,
                        const std::filesystem::path& destinationPath) const {
    // The source is read and compressed before the destination is opened, so a failure there
    // leaves the destination untouched, and both paths may be the same.
    WriteFile(destinationPath, Compress(ReadFile(sourcePath)));
}

void GZip::DecompressFile(const std::filesystem::path& sourcePath,
                          const std::filesystem::path& destinationPath) const {
    // Same order as CompressFile: invalid data throws before the destination is truncated. An
    // empty source file throws too.
    WriteFile(destinationPath, Decompress(ReadFile(sourcePath)));
}

}  // namespace KerboStudio::Core::Utilities::Compression
