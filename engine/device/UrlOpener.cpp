/*
 * Decides which links may leave the game and hands those to the platform backend. Open asks
 * Resolve for the final address and passes on just that, so a refused link never reaches the
 * backend. Resolve keeps https and mailto links unchanged and turns a market link into the page
 * held in the settings.
 */
#include "engine/device/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/device/PlatformServices.h"
#include "engine/device/PlatformServicesBackend.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace Engine {
namespace {

constexpr std::string_view MARKET_PREFIX = "market://details?id=";

std::string LowerScheme(std::string_view url) {
    const auto colon = url.find(':');
    std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool HasControlCharacters(std::string_view url) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would turn negative and
    // count as below 0x20.
    return std::any_of(url.begin(), url.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::optional<std::string> StorePage(std::string_view package) {
    std::string page = Settings::Get(UrlOpener::STORE_PAGE_URL_SETTING);
    const auto slot = page.find("{0}");
    if (slot != std::string::npos) {
        page.replace(slot, 3, package);
    }
    return page;
}

}  // namespace

void UrlOpener::RegisterSettings() {
    Settings::Register(STORE_PAGE_URL_SETTING, DEFAULT_STORE_PAGE_URL, SettingKind::Plain,
                       [](std::string_view value) -> std::optional<std::string> {
                           if (LowerScheme(value) != "https") {
                               return "the store page must be an https URL";
                           }
                           return std::nullopt;
                       });
}

std::optional<std::string> UrlOpener::Resolve(std::string_view url) {
    if (url.empty() || HasControlCharacters(url)) {
        return std::nullopt;
    }
    if (url.substr(0, MARKET_PREFIX.size()) == MARKET_PREFIX) {
        const std::string_view package = url.substr(MARKET_PREFIX.size());
        if (package.empty()) {
            return std::nullopt;
        }
        // StorePage reads the setting next, so it is registered first.
        RegisterSettings();
        return StorePage(package);
    }
    const std::string scheme = LowerScheme(url);
    if (scheme == "https" || scheme == "mailto") {
        return std::string(url);
    }
    return std::nullopt;
}

bool UrlOpener::Open(std::string_view url) {
    const auto resolved = Resolve(url);
    if (!resolved) {
        Log::Warning("Open URL: refused a link that is not https: or mailto:");
        return false;
    }
    PlatformServices::Backend().OpenUrl(*resolved);
    return true;
}

}  // namespace Engine
