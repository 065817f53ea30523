#pragma once

#include <string>
#include <string_view>

namespace KerboStudio::KerboLibs::Utilities {

// The preference cipher: Triple-DES (ECB, PKCS#7) keyed by the MD5 digest of a fixed key text, so
// equal texts give equal results and a preference is found again by its encrypted key. The key text
// is the setting PREFERENCE_KEY_TEXT (env PLUMWICK_PREFERENCE_KEY_TEXT); its built-in value must
// never change, or stored preferences become unreadable.
class Crypto final {
public:
    static constexpr std::string_view KEY_SETTING = "PREFERENCE_KEY_TEXT";

    Crypto() = delete;

    // Base64 of the encrypted UTF-8 bytes.
    static std::string Encrypt(std::string_view value);
    // Throws Base64FormatException or CryptographicException for text this cipher did not write.
    static std::string Decrypt(std::string_view value);

    static void RegisterSettings();
};

}  // namespace KerboStudio::KerboLibs::Utilities
