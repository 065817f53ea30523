/*
 * Registers the service settings, each with a default value and a function that checks a value's
 * form. Such a check returns a message describing the problem, or nullopt when the value is
 * acceptable. Register has to run before code that reads the app token or the game id, while the
 * two checks defined here can be called on their own.
 */
#include "content/settings/ServiceSettings.h"

#include <cctype>

#include "backend/api/KerboApi.h"
#include "engine/app/Application.h"
#include "engine/settings/Settings.h"
#include "game/ads/KerboGdprManager.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/MyAdjustEventManager.h"
#include "game/common/Links/LinkSettings.h"

namespace Plumwick::Content {

void ServiceSettings::Register() {
    Engine::Settings::Register(Analytics::AdjustManager::APP_TOKEN_SETTING, ATTRIBUTION_APP_TOKEN_PLACEHOLDER,
                               Engine::SettingKind::Plain, AppTokenProblem);
    // The attribution event tokens (PLUMWICK_ATTRIBUTION_LEVEL_<N>_TOKEN), with placeholders.
    Analytics::MyAdjustEventManager::RegisterSettings();
    Engine::Settings::Register(Kerbo::Api::KerboApi::GAME_ID_SETTING, BACKEND_GAME_ID_PLACEHOLDER,
                               Engine::SettingKind::Plain, GameIdProblem);
    // The publisher's addresses and the package id keep their placeholders and checks beside the
    // code that reads them, which registers them the same way on first use.
    Engine::Settings::Register(LinkSettings::SUPPORT_EMAIL_SETTING, LinkSettings::DEFAULT_SUPPORT_EMAIL,
                               Engine::SettingKind::Plain, LinkSettings::MailAddressProblem);
    Engine::Settings::Register(LinkSettings::PRIVACY_URL_SETTING, LinkSettings::DEFAULT_PRIVACY_URL,
                               Engine::SettingKind::Plain, LinkSettings::WebAddressProblem);
    Engine::Settings::Register(LinkSettings::TERMS_URL_SETTING, LinkSettings::DEFAULT_TERMS_URL,
                               Engine::SettingKind::Plain, LinkSettings::WebAddressProblem);
    Engine::Settings::Register(LinkSettings::SHARE_LINK_SETTING, LinkSettings::DEFAULT_SHARE_LINK,
                               Engine::SettingKind::Plain, LinkSettings::WebAddressProblem);
    Engine::Settings::Register(Engine::Application::IDENTIFIER_SETTING,
                               Engine::Application::DEFAULT_IDENTIFIER, Engine::SettingKind::Plain,
                               Engine::Application::IdentifierProblem);
    // The consent stand-in's path, the geolocation service's address and answer, the test device.
    Ads::KerboGdprManager::RegisterSettings();
}

// Adapts the token check to the one-argument form that registration expects, by fixing the
// required length.
std::optional<std::string> ServiceSettings::AppTokenProblem(std::string_view value) {
    return Analytics::AdjustManager::TokenProblem(value, ATTRIBUTION_APP_TOKEN_LENGTH);
}

std::optional<std::string> ServiceSettings::GameIdProblem(std::string_view value) {
    constexpr size_t GROUPS[] = {8, 4, 4, 4, 12};
    size_t position = 0;
    // 36 is the 32 hex digits plus 4 dashes. Testing the length first keeps each index below
    // within the value, so an empty or short one fails without being read.
    bool shaped = value.size() == 36;
    // `position` runs on across the groups, so dashes are expected at 8, 13, 18 and 23. The first
    // mismatch clears `shaped`, which ends both loops. Hex digits of either case pass, while
    // surrounding braces fail on length.
    for (size_t group = 0; shaped && group < std::size(GROUPS); ++group) {
        if (group > 0) {
            shaped = value[position] == '-';
            ++position;
        }
        for (size_t i = 0; shaped && i < GROUPS[group]; ++i, ++position) {
            // The cast matters because isxdigit is undefined for negative values, which a plain
            // char can hold for non-ASCII bytes.
            shaped = std::isxdigit(static_cast<unsigned char>(value[position])) != 0;
        }
    }
    if (!shaped) {
        return "must be a GUID in the 8-4-4-4-12 form";
    }
    return std::nullopt;
}

}  // namespace Plumwick::Content
