#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Plumwick::Content {

// The outside services' identifiers and the publisher's addresses supplied with the build,
// registered with their placeholders. Set the real ones through PLUMWICK_ATTRIBUTION_APP_TOKEN,
// PLUMWICK_BACKEND_GAME_ID, PLUMWICK_SUPPORT_EMAIL, PLUMWICK_PRIVACY_URL, PLUMWICK_TERMS_URL,
// PLUMWICK_SHARE_LINK and PLUMWICK_PACKAGE_ID (also the engine's package identifier), and the
// attribution event tokens PLUMWICK_ATTRIBUTION_LEVEL_<N>_TOKEN.
class ServiceSettings final {
public:
    ServiceSettings() = delete;

    static constexpr const char* ATTRIBUTION_APP_TOKEN_PLACEHOLDER = "plumwickdev0";
    static constexpr size_t ATTRIBUTION_APP_TOKEN_LENGTH = 12;
    static constexpr const char* BACKEND_GAME_ID_PLACEHOLDER = "00000000-0000-0000-0000-000000000000";

    // Registers every setting above; harmless when repeated.
    static void Register();

    // Why a value is unusable (never repeating it), or nothing.
    static std::optional<std::string> AppTokenProblem(std::string_view value);
    static std::optional<std::string> GameIdProblem(std::string_view value);
};

}  // namespace Plumwick::Content
