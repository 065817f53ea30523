/*
 * Supplies the link addresses and the product name from the settings store. Register hands the
 * store each name with its default and, for the addresses, a check function; each getter registers
 * first and then reads. A check answers the reason a value is unusable, or nullopt when it can be
 * used.
 */
#include "game/common/Links/LinkSettings.h"

#include <algorithm>

#include "core/Utilities/KerboUtil.h"
#include "engine/app/Application.h"
#include "engine/settings/Settings.h"

namespace Plumwick {
namespace {

constexpr std::string_view HTTPS = "https://";

// Compares ASCII ranges directly, so the result does not depend on the locale. Characters with a
// meaning in a mailto: link, such as ? & % and the comma, are refused.
bool IsMailAddressCharacter(char c) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || c == '.' || c == '-' || c == '_' || c == '+';
}

}  // namespace

void LinkSettings::Register() {
    using Engine::SettingKind;
    using Engine::Settings;
    Settings::Register(SUPPORT_EMAIL_SETTING, DEFAULT_SUPPORT_EMAIL, SettingKind::Plain, MailAddressProblem);
    Settings::Register(PRIVACY_URL_SETTING, DEFAULT_PRIVACY_URL, SettingKind::Plain, WebAddressProblem);
    Settings::Register(TERMS_URL_SETTING, DEFAULT_TERMS_URL, SettingKind::Plain, WebAddressProblem);
    Settings::Register(SHARE_LINK_SETTING, DEFAULT_SHARE_LINK, SettingKind::Plain, WebAddressProblem);
    // The product name has no check function, unlike the addresses.
    Settings::Register(Kerbo::Utils::KerboUtil::PRODUCT_NAME_SETTING, Engine::Application::PRODUCT_NAME);
}

std::string LinkSettings::SupportEmail() {
    Register();
    return Engine::Settings::Get(SUPPORT_EMAIL_SETTING);
}

std::string LinkSettings::PrivacyPolicyUrl() {
    Register();
    return Engine::Settings::Get(PRIVACY_URL_SETTING);
}

std::string LinkSettings::TermsOfUseUrl() {
    Register();
    return Engine::Settings::Get(TERMS_URL_SETTING);
}

std::string LinkSettings::ShareLink() {
    Register();
    return Engine::Settings::Get(SHARE_LINK_SETTING);
}

std::string LinkSettings::ProductName() {
    Register();
    return Engine::Settings::Get(Kerbo::Utils::KerboUtil::PRODUCT_NAME_SETTING);
}

std::optional<std::string> LinkSettings::MailAddressProblem(std::string_view value) {
    const auto at = value.find('@');
    // "a@b" passes, while "@b", "a@" and "a@b@c" fail; empty text fails too, because find returns
    // npos.
    if (at == std::string_view::npos || at == 0 || at + 1 == value.size() ||
        value.find('@', at + 1) != std::string_view::npos) {
        return "must be one mailbox: a name, one @ and a domain";
    }
    // The @ can be let through here because exactly one was established above.
    const bool plain =
        std::all_of(value.begin(), value.end(), [](char c) { return c == '@' || IsMailAddressCharacter(c); });
    if (!plain) {
        return "may hold only letters, digits and . - _ + besides the @";
    }
    return std::nullopt;
}

std::optional<std::string> LinkSettings::WebAddressProblem(std::string_view value) {
    const bool https = value.size() > HTTPS.size() &&
                       std::equal(HTTPS.begin(), HTTPS.end(), value.begin(), [](char a, char b) {
                           return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                       });
    if (!https) {
        return "must be an https:// address";
    }
    const bool clean = std::none_of(value.begin(), value.end(), [](char c) {
        // Without the cast, bytes above 0x7F would be negative where char is signed and would
        // count as control characters.
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
    });
    if (!clean) {
        return "may not hold blanks or control characters";
    }
    return std::nullopt;
}

}  // namespace Plumwick
