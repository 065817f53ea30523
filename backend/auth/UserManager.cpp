#include "backend/auth/UserManager.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "backend/auth/AuthText.h"
#include "backend/auth/FileStorage.h"
#include "backend/auth/ILogger.h"
#include "backend/runtime/CustomJsonCodec.h"
#include "engine/content/JsonParseFailure.h"

namespace Kerbo::AuthClient {
namespace {

using BAuthServer::Model::User;

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// The id may not be null, though the codec would leave it at zero.
void RequireIdValue(const Kerbo::Api::Client::Json& json) {
    for (const auto& [name, value] : json.items()) {
        if (detail::EqualsIgnoringCase(name, "id") && value.is_null()) {
            throw std::runtime_error("The user id is null.");
        }
    }
}

}  // namespace

UserManager::UserManager(std::shared_ptr<FileStorage> storage,
                         std::shared_ptr<KerboApiClient::ILogger> logger)
    : _storage(std::move(storage)), _logger(std::move(logger)) {}

User UserManager::DefaultUser() {
    return User(Kerbo::Api::Client::Uuid(), "username", "user-device-id", "user-vendor-ad-id");
}

std::string UserManager::ToUserFileJson(const User& user) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["id"] = user.Id.ToString();
    json["username"] = TextOrNull(user.Username);
    json["deviceId"] = TextOrNull(user.DeviceId);
    json["vendorAdId"] = TextOrNull(user.VendorAdId);
    return json.dump();
}

User UserManager::CurrentUser() const {
    try {
        const std::string text = _storage->ReadData(UserDataFileName);
        if (text.empty()) {
            _logger->Log("User data not found, returning default user.");
            return DefaultUser();
        }
        try {
            const auto json = Kerbo::Api::Client::Json::parse(text);
            if (json.is_null()) {
                _logger->LogWarning("Deserialized user is null, returning default user.");
                return DefaultUser();
            }
            if (json.is_object()) {
                RequireIdValue(json);
            }
            User user;
            Kerbo::Api::Client::CustomJsonCodec::FromJson(json, user);
            return user;
        } catch (const std::exception& error) {
            // The user file holds ids; the reader's own text would quote them.
            _logger->LogError("Failed to deserialize user data: " +
                              Engine::JsonParseFailure::Describe(error));
            return DefaultUser();
        }
    } catch (const std::exception& error) {
        _logger->LogError("Unexpected error getting user data: " + Engine::JsonParseFailure::Describe(error));
        return DefaultUser();
    }
}

bool UserManager::HasUser() const {
    return CurrentUser().Id != Kerbo::Api::Client::Uuid();
}

void UserManager::SaveUser(const User& user) const {
    _storage->WriteData(UserDataFileName, ToUserFileJson(user));
}

void UserManager::SaveUserWithSocialProvider(const User& user, Provider provider) const {
    SaveUser(user);
    const std::optional<std::string_view> name = Kerbo::Api::Services::MemberNameOf(provider);
    if (!name) {
        throw std::invalid_argument("provider");
    }
    _storage->WriteData(SocialProviderFileName, *name);
}

std::optional<UserManager::Provider> UserManager::GetSocialProvider() const {
    const std::string text = _storage->ReadData(SocialProviderFileName);
    if (const std::optional<Provider> provider = Kerbo::Api::Services::EnumFromMemberName<Provider>(text)) {
        return provider;
    }
    _logger->LogWarning(text.empty() ? "Unexpected error getting user data: No social provider is stored."
                                     : "Unexpected error getting user data: The stored social provider names "
                                       "no provider.");
    return std::nullopt;
}

void UserManager::ClearUserData() const {
    _storage->DeleteFile(UserDataFileName);
    _storage->DeleteFile(SocialProviderFileName);
}

void UserManager::Backup() const {
    _storage->Copy(UserDataFileName, BackupUserDataFileName);
}

void UserManager::Restore() const {
    _storage->Copy(BackupUserDataFileName, UserDataFileName);
}

}  // namespace Kerbo::AuthClient
