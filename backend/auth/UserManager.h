#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/services/auth/SocialLoginRequest.h"
#include "backend/services/auth/User.h"

namespace Kerbo::KerboApiClient {
class ILogger;
}

namespace Kerbo::AuthClient {

class FileStorage;

// The user file and the social provider file; read afresh on every query.
class UserManager final {
public:
    static constexpr const char* UserDataFileName = "user.dat";
    static constexpr const char* BackupUserDataFileName = "backupUser.dat";
    static constexpr const char* SocialProviderFileName = "socialProvider.dat";

    using Provider = BAuthServer::Model::SocialLoginRequest::ProviderEnum;

    UserManager(std::shared_ptr<FileStorage> storage, std::shared_ptr<KerboApiClient::ILogger> logger);

    // The stored user, or the default one (after the line saying why).
    BAuthServer::Model::User CurrentUser() const;
    bool HasUser() const;
    void SaveUser(const BAuthServer::Model::User& user) const;
    void SaveUserWithSocialProvider(const BAuthServer::Model::User& user, Provider provider) const;
    std::optional<Provider> GetSocialProvider() const;
    void ClearUserData() const;
    void Backup() const;
    void Restore() const;

    static BAuthServer::Model::User DefaultUser();
    // One line, all four members always, a none as null: the reader requires every member.
    static std::string ToUserFileJson(const BAuthServer::Model::User& user);

private:
    std::shared_ptr<FileStorage> _storage;
    std::shared_ptr<KerboApiClient::ILogger> _logger;
};

}  // namespace Kerbo::AuthClient
