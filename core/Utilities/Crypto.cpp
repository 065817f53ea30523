/*
 * Turns text into the Base64 form of its encrypted bytes and back, with the key text read from the
 * settings on each call. Encrypt transforms first and encodes last, so Decrypt decodes first and
 * transforms last; a round trip needs the same key text on both sides.
 */
#include "core/Utilities/Crypto.h"

#include <optional>
#include <span>
#include <vector>

#include "core/SaveSystem/Utilities/Base64.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderTripleDes.h"
#include "engine/settings/Settings.h"

namespace KerboStudio::KerboLibs::Utilities {
namespace {

constexpr std::string_view BUILT_IN_KEY_TEXT = "rItnrov7CC1_nDPB7nZ6R@l?8t?7&";

std::string KeyText() {
    // Registration comes before the read, so Encrypt and Decrypt need no earlier call to
    // RegisterSettings; it therefore runs again on each use.
    Crypto::RegisterSettings();
    return Engine::Settings::Get(Crypto::KEY_SETTING);
}

}  // namespace

void Crypto::RegisterSettings() {
    Engine::Settings::Register(
        KEY_SETTING, BUILT_IN_KEY_TEXT, Engine::SettingKind::Plain,
        [](std::string_view value) -> std::optional<std::string> {
            if (value.empty()) {
                return "is empty; the preference key text needs at least one character";
            }
            for (const char c : value) {
                // Bytes from 0x80 up fail either way: as negative numbers where char is signed, as
                // values above 0x7e where it is not.
                if (c < 0x20 || c > 0x7e) {
                    return "holds a character that is not printable ASCII";
                }
            }
            return std::nullopt;
        });
}

std::string Crypto::Encrypt(std::string_view value) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(value.data()),
                                              value.size());
    return Core::Utilities::Base64::Encode(
        Core::Utilities::Encryption::CryptoProviderTripleDes::Transform(KeyText(), bytes, true));
}

std::string Crypto::Decrypt(std::string_view value) {
    const std::vector<std::uint8_t> bytes = Core::Utilities::Base64::Decode(value);
    const std::vector<std::uint8_t> plain =
        Core::Utilities::Encryption::CryptoProviderTripleDes::Transform(KeyText(), bytes, false);
    return std::string(plain.begin(), plain.end());
}

}  // namespace KerboStudio::KerboLibs::Utilities
