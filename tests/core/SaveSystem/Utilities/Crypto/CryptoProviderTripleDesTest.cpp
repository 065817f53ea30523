/*
 * Shows that the Triple DES provider is deterministic: with no IV, equal text and an equal key
 * text give equal output, even from separate providers. Text of 0 to 19 bytes must round-trip, and
 * the decoded size must follow the 8-byte block padding.
 */
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderTripleDes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SaveSystem/Utilities/Base64.h"

namespace {

using namespace KerboStudio::Core::Utilities;
using namespace KerboStudio::Core::Utilities::Encryption;

TEST(CryptoProviderTripleDes, SameTextAndKeyGiveTheSameTextEveryTime) {
    const CryptoProviderTripleDes provider(EncryptionKeyProviderTripleDes("key text"));
    const CryptoProviderTripleDes again(EncryptionKeyProviderTripleDes("key text"));
    const std::string encrypted = provider.Encrypt("abc");
    EXPECT_EQ(encrypted, again.Encrypt("abc"));
    EXPECT_EQ(Base64::Decode(encrypted).size(), 8u);  // one padded block, no IV
    EXPECT_EQ(provider.Decrypt(encrypted), "abc");
    EXPECT_NE(encrypted,
              CryptoProviderTripleDes(EncryptionKeyProviderTripleDes("key text 2")).Encrypt("abc"));
}

TEST(CryptoProviderTripleDes, RoundTripsTextOfEveryBlockRemainder) {
    const CryptoProviderTripleDes provider(EncryptionKeyProviderTripleDes("Zoë's key"));
    std::string text;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(provider.Decrypt(provider.Encrypt(text)), text);
        // Padding adds at least one byte: 7 bytes of text give 8, but 8 bytes give 16.
        EXPECT_EQ(Base64::Decode(provider.Encrypt(text)).size(), (text.size() / 8 + 1) * 8);
        text.push_back(static_cast<char>('a' + i));
    }
}

}  // namespace
