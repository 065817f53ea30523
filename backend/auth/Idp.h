#pragma once

#include <string>
#include <string_view>

namespace Kerbo::AuthClient {

// A social identity provider, as the social-login address names it.
class Idp final {
public:
    static const Idp Google;
    static const Idp Facebook;
    static const Idp Apple;
    static const Idp Twitter;
    static const Idp Instagram;

    // The user service's base address followed by this path and query.
    static constexpr std::string_view SocialLoginPath =
        "/v3/users/social-login/{userId}?schema={schema}&kc_idp_hint={idp}";

    const std::string& Name() const { return _name; }

    // Each value is percent-encoded, so a user id from the server cannot add query parameters; a
    // UUID, "kerbo" and the provider names come out unchanged. Without an idp the hint is left out.
    static std::string GetSocialLoginUrl(std::string_view userId, std::string_view schema = "kerbo",
                                         const Idp* idp = nullptr);

private:
    explicit Idp(std::string name) : _name(std::move(name)) {}
    std::string _name;
};

}  // namespace Kerbo::AuthClient
