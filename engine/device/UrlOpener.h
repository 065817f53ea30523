#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The system's URL opener. Only https: and mailto: links leave the game; a store link
// "market://details?id=X" becomes the store's web page (setting STORE_PAGE_URL, "{0}" standing
// for X). Fire and forget: whether a browser or mail client took the link is not reported.
class UrlOpener final {
public:
    static constexpr const char* STORE_PAGE_URL_SETTING = "STORE_PAGE_URL";
    static constexpr const char* DEFAULT_STORE_PAGE_URL = "https://example.com/store?id={0}";

    // True when the link was handed on; a refused link logs one warning (without the link).
    static bool Open(std::string_view url);
    // The link as it would be opened: mapped, or nothing when it is refused.
    static std::optional<std::string> Resolve(std::string_view url);
    // Registers the store page setting (Open does it on first use).
    static void RegisterSettings();
};

}  // namespace Engine
