/*
 * Checks the AES-256 provider's payload layout and how it fails. Encrypt puts a new 16-byte IV in
 * front of the padded cipher text, and Decrypt takes it from there, so a payload needs nothing but
 * the key to be read. The string overloads carry that payload as Base64, the span overloads as raw
 * bytes. A bad key length or a payload too short for an IV is an argument error; damage found
 * while decrypting is a CryptographicException.
 */
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/SaveSystem/Utilities/Base64.h"
#include "core/SaveSystem/Utilities/Crypto/CryptographicException.h"

namespace {

using namespace KerboStudio::Core::Utilities;
using namespace KerboStudio::Core::Utilities::Encryption;

// Builds a valid 32-byte key from one repeated value, so another fill is another key of the right
// length.
CryptoProviderAES256 Provider(std::uint8_t fill = 7) {
    return CryptoProviderAES256(EncryptionKeyProviderAES256(std::vector<std::uint8_t>(32, fill)));
}

TEST(CryptoProviderAES256, KeyOfAnotherLengthIsRefused) {
    for (const size_t length : {size_t{0}, size_t{16}, size_t{31}, size_t{33}}) {
        try {
            CryptoProviderAES256 provider(EncryptionKeyProviderAES256(std::vector<std::uint8_t>(length, 1)));
            FAIL() << length;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Must be a 256bit (32 byte) key.");
        }
    }
}

TEST(CryptoProviderAES256, EachEncryptionHasItsOwnIvInFront) {
    const CryptoProviderAES256 provider = Provider();
    const std::string first = provider.Encrypt("the same text");
    const std::string second = provider.Encrypt("the same text");
    EXPECT_NE(first, second);
    EXPECT_EQ(provider.Decrypt(first), "the same text");
    EXPECT_EQ(provider.Decrypt(second), "the same text");
    const std::vector<std::uint8_t> a = Base64::Decode(first);
    const std::vector<std::uint8_t> b = Base64::Decode(second);
    // The text has 13 bytes, which padding brings to 16.
    EXPECT_EQ(a.size(), 16u + 16u);  // IV and one padded block
    EXPECT_NE(std::vector<std::uint8_t>(a.begin(), a.begin() + 16),
              std::vector<std::uint8_t>(b.begin(), b.begin() + 16));
    EXPECT_EQ(provider.Encrypt(std::span<const std::uint8_t>()).size(),
              32u);  // empty data: a block of padding
}

TEST(CryptoProviderAES256, PayloadWithoutIvIsAnArgumentError) {
    const CryptoProviderAES256 provider = Provider();
    try {
        // The temporary vector lives until the end of this statement, so the span stays valid
        // during the call.
        provider.Decrypt(std::span<const std::uint8_t>(std::vector<std::uint8_t>(15, 1)));
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("Encrypted payload too short (missing IV)."),
                  std::string::npos);
        EXPECT_NE(std::string(error.what()).find("data"), std::string::npos);
    }
}

TEST(CryptoProviderAES256, WrongKeyOrDamagedDataIsACryptographicError) {
    // 40 bytes are padded to 48, and the IV makes the payload 64 bytes long.
    const std::vector<std::uint8_t> payload =
        Provider(7).Encrypt(std::span<const std::uint8_t>(std::vector<std::uint8_t>(40, 3)));
    // Wrong padding after a wrong key is all but certain; check several keys so one lucky byte cannot pass.
    int refused = 0;
    for (std::uint8_t fill = 8; fill < 16; ++fill) {
        try {
            Provider(fill).Decrypt(std::span<const std::uint8_t>(payload));
        } catch (const CryptographicException&) {
            ++refused;
        }
    }
    // Of the eight wrong keys, two may hit valid padding by chance and the test still passes.
    EXPECT_GE(refused, 6);
    // Dropping one byte leaves 47 after the IV, which is not a multiple of the 16-byte block.
    const std::vector<std::uint8_t> notWholeBlocks(payload.begin(), payload.end() - 1);
    EXPECT_THROW(Provider(7).Decrypt(std::span<const std::uint8_t>(notWholeBlocks)), CryptographicException);
}

}  // namespace
