#include "backend/auth/Idp.h"

#include "backend/runtime/BackendSettings.h"
#include "engine/device/UriEscaping.h"

namespace Kerbo::AuthClient {
namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

const Idp Idp::Google("google");
const Idp Idp::Facebook("facebook");
const Idp Idp::Apple("apple");
const Idp Idp::Twitter("twitter");
const Idp Idp::Instagram("instagram");

std::string Idp::GetSocialLoginUrl(std::string_view userId, std::string_view schema, const Idp* idp) {
    std::string url = Kerbo::Api::Client::BackendSettings::Get("USER_URL") + std::string(SocialLoginPath);
    ReplaceAll(url, "{userId}", Engine::UriEscaping::EscapeDataString(userId));
    ReplaceAll(url, "{schema}", Engine::UriEscaping::EscapeDataString(schema));
    if (idp != nullptr) {
        ReplaceAll(url, "{idp}", Engine::UriEscaping::EscapeDataString(idp->Name()));
    } else {
        ReplaceAll(url, "&kc_idp_hint={idp}", "");
    }
    return url;
}

}  // namespace Kerbo::AuthClient
