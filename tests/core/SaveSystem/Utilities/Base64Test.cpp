/*
 * Pins down the Base64 encoder and decoder with fixed vectors, a long round trip and malformed
 * text. Encode turns a byte string into one padded line; Decode gives the bytes back and
 * DecodeToString gives them as a string. White space is skipped, while bad padding, a wrong length
 * or a foreign character must end in Base64FormatException.
 */
#include "core/SaveSystem/Utilities/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KerboStudio::Core::Utilities::Base64;
using KerboStudio::Core::Utilities::Base64FormatException;

TEST(Base64, EncodesTheStandardVectorsWithPadding) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded) << plain;
        EXPECT_EQ(Base64::DecodeToString(encoded), plain) << encoded;
    }
}

TEST(Base64, LongInputHasNoLineBreaksAndRoundTripsEveryByte) {
    std::string bytes;
    // 1000 is 3 * 333 + 1, so all 256 byte values pass through and the text still ends in two
    // padding signs.
    for (int i = 0; i < 1000; ++i) {
        bytes.push_back(static_cast<char>(i % 256));
    }
    const std::string encoded = Base64::Encode(bytes);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::DecodeToString(encoded), bytes);
}

TEST(Base64, SkipsWhitespaceAndRefusesAnythingElseOffTheAlphabet) {
    EXPECT_EQ(Base64::DecodeToString(" Zm9v\r\nYmFy\t"), "foobar");
    // Covers a length that is no multiple of four, the URL-safe signs, misplaced padding, and text
    // that goes on after its padding.
    for (const std::string bad : {"Zm9", "Zm9v!", "Zm-_", "Z===", "Zm=v", "=Zm9", "Zg==Zg=="}) {
        EXPECT_THROW(Base64::Decode(bad), Base64FormatException) << bad;
    }
}

// Text with white space takes another path than text without: both must agree on every result.
TEST(Base64, WhitespaceChangesNoResultNorRefusal) {
    // "Zg==" becomes a line break and then "Z g = = ", so white space also falls inside a group
    // and between the padding signs.
    const auto spaced = [](const std::string& text) {
        std::string out = "\n";
        for (const char c : text) {
            out += c;
            out += ' ';
        }
        return out;
    };
    for (const auto& [encoded, plain] : std::vector<std::pair<std::string, std::string>>{
             {"Zg==", "f"}, {"Zm8=", "fo"}, {"Zm9vYg==", "foob"}, {"+/+/", "\xfb\xff\xbf"}, {"", ""}}) {
        EXPECT_EQ(Base64::DecodeToString(spaced(encoded)), plain) << encoded;
        EXPECT_EQ(Base64::Decode(spaced(encoded)), Base64::Decode(encoded)) << encoded;
    }
    for (const std::string bad : {"Zm9", "Zm9v!", "Z===", "Zm=v", "=Zm9", "Zg==Zg==", "Zg=", "===="}) {
        EXPECT_THROW(Base64::Decode(spaced(bad)), Base64FormatException) << bad;
        EXPECT_THROW(Base64::DecodeToString(bad), Base64FormatException) << bad;
    }
}

}  // namespace
