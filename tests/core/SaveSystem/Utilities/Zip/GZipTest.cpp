/*
 * Exercises gzip compression in its forms: raw bytes, text carried as Base64, and files on disk.
 * Most tests compress something and expect decompression to give the same bytes back; the others
 * feed damaged, foreign or oversized input and expect InvalidDataException. The static Compress
 * and Decompress work on bytes alone, while the text overloads of CompressData and DecompressData
 * add the Base64 step around them.
 */
#include "core/SaveSystem/Utilities/Zip/GZip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SaveSystem/Utilities/Base64.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using KerboStudio::Core::Utilities::Base64;
using KerboStudio::Core::Utilities::Compression::GZip;
using KerboStudio::Core::Utilities::Compression::InvalidDataException;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Empty input yields nullopt in both directions and both forms, so callers have to test the result
// before dereferencing it.
TEST(GZip, EmptyInputGivesNone) {
    const GZip zip;
    EXPECT_EQ(zip.CompressData(std::string_view()), std::nullopt);
    EXPECT_EQ(zip.DecompressData(std::string_view()), std::nullopt);
    EXPECT_EQ(zip.CompressData(std::span<const std::uint8_t>()), std::nullopt);
    EXPECT_EQ(zip.DecompressData(std::span<const std::uint8_t>()), std::nullopt);
}

TEST(GZip, HeaderHasNoTimeStampSoEqualInputGivesEqualOutput) {
    const GZip zip;
    const std::vector<std::uint8_t> bytes =
        *zip.CompressData(std::span<const std::uint8_t>(Bytes("hello hello hello")));
    // A gzip member has at least a 10-byte header and an 8-byte trailer, which makes 18 the
    // smallest possible size and keeps the indexing below in range.
    ASSERT_GE(bytes.size(), 18u);
    EXPECT_EQ(bytes[0], 0x1f);
    EXPECT_EQ(bytes[1], 0x8b);
    EXPECT_EQ(bytes[2], 8);  // deflate
    EXPECT_EQ(bytes[3], 0);  // no name, comment or extra field
    // Bytes 4 to 7 hold the modification time. With zeros there the output depends on the input
    // alone, which the repeated compression below relies on.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 8)),
              (std::vector<std::uint8_t>(4, 0)));
    EXPECT_EQ(zip.CompressData("hello hello hello"), zip.CompressData("hello hello hello"));
    EXPECT_EQ(zip.CompressData("hello hello hello"), Base64::Encode(bytes));
}

TEST(GZip, TextAndBytesRoundTrip) {
    const GZip zip;
    std::string text = "{\"Name\":\"Zoë ✓\"}";
    // Appends digits that vary from step to step (0, 919, 838, ...), so the round trip covers more
    // than one short literal run.
    for (int i = 0; i < 2000; ++i) {
        text += std::to_string(i * 7919 % 1000);
    }
    EXPECT_EQ(zip.DecompressData(*zip.CompressData(text)), text);
    const std::vector<std::uint8_t> bytes = Bytes(text);
    EXPECT_EQ(zip.DecompressData(
                  std::span<const std::uint8_t>(*zip.CompressData(std::span<const std::uint8_t>(bytes)))),
              bytes);
}

// The gzip format allows several members back to back, and their contents are joined. A reader
// that stopped at the first trailer would return only "first,".
TEST(GZip, ReadsConcatenatedMembers) {
    std::vector<std::uint8_t> both = GZip::Compress(Bytes("first,"));
    const std::vector<std::uint8_t> second = GZip::Compress(Bytes("second"));
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(GZip::Decompress(both), Bytes("first,second"));
}

TEST(GZip, TruncatedOrForeignBytesAreInvalidData) {
    const std::vector<std::uint8_t> good = GZip::Compress(Bytes(std::string(500, 'a') + "end"));
    // The cuts leave one byte of the magic number, the bare 10-byte header, half the stream, and
    // everything but the last trailer byte. Even the last one must throw, although all of the
    // compressed data is there.
    for (const size_t keep : {size_t{1}, size_t{10}, good.size() / 2, good.size() - 1}) {
        EXPECT_THROW(GZip::Decompress(std::span(good).first(keep)), InvalidDataException) << keep;
    }
    EXPECT_THROW(GZip::Decompress(Bytes("plain text, not gzip")), InvalidDataException);
    std::vector<std::uint8_t> badCrc = good;
    // The trailer is a 4-byte CRC-32 followed by a 4-byte length, so size - 6 lands on the third
    // CRC byte and leaves data and length intact.
    badCrc[badCrc.size() - 6] ^= 0xff;
    EXPECT_THROW(GZip::Decompress(badCrc), InvalidDataException);
}

TEST(GZip, OutputPastTheLimitIsInvalidDataEvenAcrossMembers) {
    // Exactly the limit is still accepted; a run of one letter keeps the packed form tiny.
    const std::vector<std::uint8_t> atLimit(GZip::MAX_DECOMPRESSED_BYTES, 'z');
    const std::vector<std::uint8_t> packed = GZip::Compress(atLimit);
    ASSERT_LT(packed.size(), 64u * 1024) << "a small input";
    EXPECT_EQ(GZip::Decompress(packed).size(), GZip::MAX_DECOMPRESSED_BYTES);

    // Each member alone is within the limit, but together they give one byte too many. The count
    // therefore has to run across members and not start again at each.
    const std::vector<std::uint8_t> oneMore = GZip::Compress(Bytes("!"));
    std::vector<std::uint8_t> twoMembers = packed;
    twoMembers.insert(twoMembers.end(), oneMore.begin(), oneMore.end());
    EXPECT_THROW((void)GZip::Decompress(twoMembers), InvalidDataException);

    // The same limit reached through the Base64 text form, with output twice the allowed size.
    const std::vector<std::uint8_t> far(2 * GZip::MAX_DECOMPRESSED_BYTES, 0);
    EXPECT_THROW((void)GZip().DecompressData(Base64::Encode(GZip::Compress(far))), InvalidDataException);
}

TEST(GZip, FileFormsKeepOrTransformTheBytes) {
    const std::filesystem::path folder = Plumwick::Testing::MakeTempFolder();
    const GZip zip;
    // Includes a zero byte, the gzip magic pair and 255, so text handling or a guess at the format
    // from its content would show up as a difference.
    const std::vector<std::uint8_t> data = {0, 1, 2, 0x1f, 0x8b, 255};
    zip.SaveCompressedObject(data, folder / "raw.bin");
    std::vector<std::uint8_t> loaded;
    zip.LoadCompressedObject(folder / "raw.bin", loaded);
    EXPECT_EQ(loaded, data);

    zip.CompressFile(folder / "raw.bin", folder / "raw.gz");
    zip.DecompressFile(folder / "raw.gz", folder / "back.bin");
    // Loading into a vector that still holds the earlier result must replace its contents, not
    // append to them.
    zip.LoadCompressedObject(folder / "back.bin", loaded);
    EXPECT_EQ(loaded, data);
    EXPECT_THROW(zip.LoadCompressedObject(folder / "missing.bin", loaded), std::runtime_error);
    std::filesystem::remove_all(folder);
}

}  // namespace
