/*
 * Puts arbitrary bytes through the save ciphers and checks that whatever decrypts survives another
 * encrypt and decrypt. The first byte steers each run to a cipher and a form, and the rest is the
 * cipher text. Damaged input ends in an ignored exception, while a changed plain text traps.
 */
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderTripleDes.h"
#include "fuzz/support/SaveFuzzing.h"

namespace {

using namespace KerboStudio::Core::Utilities::Encryption;
using namespace Plumwick::Fuzzing;

const ICryptoProvider& Cipher(bool tripleDes) {
    // Both ciphers are built on the first call and shared by later runs, so the returned reference
    // stays valid.
    static const CryptoProviderAES256 aes(
        EncryptionKeyProviderAES256(KerboStudio::Core::Utilities::Base64::Decode(TEST_SAVE_KEY)));
    static const CryptoProviderTripleDes tripleDesCipher(
        EncryptionKeyProviderTripleDes("a fuzzing key text"));
    if (tripleDes) {
        return tripleDesCipher;
    }
    return aes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Initialize();
    return 0;
}

// First byte: bit 0 picks Triple-DES over AES, bit 1 the text form (Base64) over the byte form. What
// decrypts encrypts again to a cipher text that decrypts to the same plain text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // First byte 3 gives Triple-DES in text form; empty input gives choice 0, hence AES over no
    // bytes.
    const Steered input = Steer(data, size);
    const ICryptoProvider& cipher = Cipher((input.choice & 0x01) != 0);
    IgnoringDamagedTextErrors([&] {
        if ((input.choice & 0x02) != 0) {
            const std::string plain = cipher.Decrypt(input.rest);
            // Plain texts are compared, not cipher texts, as an accepted input need not match what
            // Encrypt writes.
            if (cipher.Decrypt(cipher.Encrypt(plain)) != plain) {
                __builtin_trap();
            }
            // Leaves only the lambda; the run still returns 0 below.
            return;
        }
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(input.rest.data()),
                                                  input.rest.size());
        const std::vector<std::uint8_t> plain = cipher.Decrypt(bytes);
        if (cipher.Decrypt(cipher.Encrypt(plain)) != plain) {
            __builtin_trap();
        }
    });
    return 0;
}
