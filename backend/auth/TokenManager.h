#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Kerbo::KerboApiClient {
class ILogger;
}
namespace Kerbo::BAuthServer::Api {
class TokenControllerApi;
}
namespace Kerbo::BAuthServer::Model {
struct TokenResponse;
}

namespace Kerbo::AuthClient {

class FileStorage;

// The token pair as kept in "tokenData.dat". A none member is left out of the file.
struct TokenData {
    std::optional<std::string> AccessToken = std::string();
    std::optional<std::string> RefreshToken = std::string();

    // The JSON literal null reads as an empty pair; malformed text throws.
    static TokenData FromJson(std::string_view json);
    // Indented by two, no final line feed.
    std::string ToJson() const;
    // From the token's "exp" claim, decoded without checking the signature: only to judge expiry,
    // never to trust a claim. Anything unreadable counts as expired.
    static bool IsExpired(int64_t nowUtcSeconds, std::string_view token);
};

// The token file: reads it afresh on every query, judges expiry, refreshes the pair.
class TokenManager final {
public:
    static constexpr const char* TokenDataFileName = "tokenData.dat";
    static constexpr const char* BackupTokenDataFileName = "backupTokenData.dat";

    // A new endpoint object per refresh.
    using TokenApiProvider = std::function<std::unique_ptr<BAuthServer::Api::TokenControllerApi>()>;

    TokenManager(std::shared_ptr<FileStorage> storage, std::shared_ptr<KerboApiClient::ILogger> logger,
                 TokenApiProvider tokenApiProvider);

    std::string TokenDataJsonString() const;
    // The stored pair, or an empty one (after an error line when the file is unreadable).
    TokenData CurrentTokenData() const;
    std::string AccessToken() const;
    bool IsAuthenticated() const;
    // std::runtime_error when a token holds a line break or a NUL (so a refresh or registration
    // fails like any bad answer); write failures reach the
    // caller.
    void SaveTokenResponse(const BAuthServer::Model::TokenResponse& response) const;
    bool IsTokenExpired() const;
    bool IsRefreshTokenExpired() const;
    static bool IsTokenExpired(int64_t nowUtcSeconds, std::string_view token);

    // Refreshes an expired access token; any failure deletes the token file and is raised again.
    Engine::Task<> EnsureValidTokenAsync() const;
    // POST "/token/refresh" with the stored refresh token; any failure deletes the token file.
    Engine::Task<> RefreshTokensAsync() const;
    void ClearTokens() const;
    void Backup() const;
    void Restore() const;

private:
    // Logs the line with the failure's message, deletes the token file and raises the failure.
    [[noreturn]] void ClearAndRethrow(std::string_view line, const std::exception_ptr& failure) const;

    std::shared_ptr<FileStorage> _storage;
    std::shared_ptr<KerboApiClient::ILogger> _logger;
    TokenApiProvider _tokenApiProvider;
};

}  // namespace Kerbo::AuthClient
