#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Plumwick {

// The addresses the link buttons send the player to. They belong to the publisher, so each is a
// setting (PLUMWICK_<NAME>) with a placeholder default; a malformed value keeps the default.
class LinkSettings final {
public:
    LinkSettings() = delete;

    static constexpr const char* SUPPORT_EMAIL_SETTING = "SUPPORT_EMAIL";
    static constexpr const char* PRIVACY_URL_SETTING = "PRIVACY_URL";
    static constexpr const char* TERMS_URL_SETTING = "TERMS_URL";
    static constexpr const char* SHARE_LINK_SETTING = "SHARE_LINK";

    static constexpr const char* DEFAULT_SUPPORT_EMAIL = "support@example.com";
    static constexpr const char* DEFAULT_PRIVACY_URL = "https://example.com/privacy";
    static constexpr const char* DEFAULT_TERMS_URL = "https://example.com/terms";
    static constexpr const char* DEFAULT_SHARE_LINK = "https://example.com/plumwick";

    // Registers the four settings and the product name; harmless when repeated. The getters call
    // it, so a test or tool that skips the start-up still reads the defaults.
    static void Register();

    static std::string SupportEmail();
    static std::string PrivacyPolicyUrl();
    static std::string TermsOfUseUrl();
    static std::string ShareLink();
    // The app's product name (the setting PRODUCT_NAME).
    static std::string ProductName();

    // Why a value is unusable, or nothing. A mail address goes into a mailto: link as it stands,
    // so it may hold nothing that would start or end a link field.
    static std::optional<std::string> MailAddressProblem(std::string_view value);
    static std::optional<std::string> WebAddressProblem(std::string_view value);
};

}  // namespace Plumwick
