#include "backend/auth/TokenManager.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "backend/auth/AuthText.h"
#include "backend/auth/FileStorage.h"
#include "backend/auth/ILogger.h"
#include "backend/services/auth/TokenControllerApi.h"
#include "backend/services/auth/TokenResponse.h"
#include "core/SaveSystem/Utilities/Base64.h"
#include "engine/content/JsonParseFailure.h"
#include "engine/time/Clock.h"

namespace Kerbo::AuthClient {
namespace {

void ReadMember(const nlohmann::json& value, std::optional<std::string>& target) {
    if (value.is_null()) {
        return;
    }
    target = value.get<std::string>();
}

// The payload of a JSON web token: base64url without padding.
std::string DecodePayload(std::string_view token) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = token.find('.', start);
        parts.push_back(
            token.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() != 3) {
        throw std::invalid_argument("not a JSON web token");
    }
    std::string text(parts[1]);
    for (char& c : text) {
        if (c == '-') {
            c = '+';
        } else if (c == '_') {
            c = '/';
        } else if (c == '+' || c == '/') {
            throw std::invalid_argument("not base64url");
        }
    }
    if (text.size() % 4 == 1) {
        throw std::invalid_argument("not base64url");
    }
    while (text.size() % 4 != 0) {
        text += '=';
    }
    return KerboStudio::Core::Utilities::Base64::DecodeToString(text);
}

bool HoldsLineBreakOrNul(const std::optional<std::string>& token) {
    return token && token->find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

TokenData TokenData::FromJson(std::string_view json) {
    const nlohmann::json parsed = nlohmann::json::parse(json);
    TokenData data;
    if (parsed.is_null()) {
        return data;
    }
    if (!parsed.is_object()) {
        throw std::runtime_error("The token data is not a JSON object.");
    }
    for (const auto& [name, value] : parsed.items()) {
        if (detail::EqualsIgnoringCase(name, "access_token")) {
            ReadMember(value, data.AccessToken);
        } else if (detail::EqualsIgnoringCase(name, "refresh_token")) {
            ReadMember(value, data.RefreshToken);
        }
    }
    return data;
}

std::string TokenData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (AccessToken) {
        json["access_token"] = *AccessToken;
    }
    if (RefreshToken) {
        json["refresh_token"] = *RefreshToken;
    }
    return json.dump(2);
}

bool TokenData::IsExpired(int64_t nowUtcSeconds, std::string_view token) {
    try {
        const nlohmann::json payload = nlohmann::json::parse(DecodePayload(token));
        if (!payload.is_object()) {
            return true;
        }
        const auto exp = payload.find("exp");
        if (exp == payload.end() || exp->is_null() || !exp->is_number()) {
            return true;
        }
        int64_t expiry = 0;
        if (exp->is_number_integer() && !exp->is_number_unsigned()) {
            expiry = exp->get<int64_t>();
        } else if (exp->is_number_unsigned()) {
            const uint64_t value = exp->get<uint64_t>();
            if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                return true;
            }
            expiry = static_cast<int64_t>(value);
        } else {
            // Ties to even, as the default rounding mode rounds.
            const double rounded = std::nearbyint(exp->get<double>());
            if (!(rounded >= -9.2e18 && rounded <= 9.2e18)) {
                return true;
            }
            expiry = static_cast<int64_t>(rounded);
        }
        return nowUtcSeconds >= expiry;
    } catch (const std::exception&) {
        return true;
    }
}

TokenManager::TokenManager(std::shared_ptr<FileStorage> storage,
                           std::shared_ptr<KerboApiClient::ILogger> logger, TokenApiProvider tokenApiProvider)
    : _storage(std::move(storage)),
      _logger(std::move(logger)),
      _tokenApiProvider(std::move(tokenApiProvider)) {}

std::string TokenManager::TokenDataJsonString() const {
    return _storage->ReadData(TokenDataFileName);
}

TokenData TokenManager::CurrentTokenData() const {
    try {
        const std::string text = TokenDataJsonString();
        if (text.empty()) {
            return {};
        }
        return TokenData::FromJson(text);
    } catch (const std::exception& error) {
        // The reason and position only: a cut file would otherwise show the token it was cut in.
        _logger->LogError("Failed to deserialize token data: " + Engine::JsonParseFailure::Describe(error));
        return {};
    }
}

std::string TokenManager::AccessToken() const {
    return CurrentTokenData().AccessToken.value_or(std::string());
}

bool TokenManager::IsAuthenticated() const {
    return !AccessToken().empty();
}

void TokenManager::SaveTokenResponse(const BAuthServer::Model::TokenResponse& response) const {
    if (HoldsLineBreakOrNul(response.AccessToken) || HoldsLineBreakOrNul(response.RefreshToken)) {
        throw std::runtime_error("A token holds a line break or a NUL character; nothing is saved.");
    }
    const TokenData data{response.AccessToken, response.RefreshToken};
    _storage->WriteData(TokenDataFileName, data.ToJson());
    _logger->Log("TokenData is persisted successfully.");
}

bool TokenManager::IsTokenExpired() const {
    return IsTokenExpired(Engine::Clock::UtcNowSeconds(), AccessToken());
}

bool TokenManager::IsRefreshTokenExpired() const {
    return IsTokenExpired(Engine::Clock::UtcNowSeconds(),
                          CurrentTokenData().RefreshToken.value_or(std::string()));
}

bool TokenManager::IsTokenExpired(int64_t nowUtcSeconds, std::string_view token) {
    return token.empty() || TokenData::IsExpired(nowUtcSeconds, token);
}

void TokenManager::ClearAndRethrow(std::string_view line, const std::exception_ptr& failure) const {
    _logger->LogError(std::string(line) + detail::MessageOf(failure));
    ClearTokens();
    std::rethrow_exception(failure);
}

Engine::Task<> TokenManager::EnsureValidTokenAsync() const {
    std::exception_ptr failure;
    try {
        if (!IsAuthenticated() || !IsTokenExpired()) {
            co_return;
        }
        _logger->LogWarning("Access Token expired, refreshing...");
        co_await RefreshTokensAsync();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    ClearAndRethrow("Failed to ensure valid token: ", failure);
}

Engine::Task<> TokenManager::RefreshTokensAsync() const {
    const std::string refreshToken = CurrentTokenData().RefreshToken.value_or(std::string());
    if (refreshToken.empty()) {
        throw std::logic_error("No refresh token available");
    }
    std::exception_ptr failure;
    try {
        const auto api = _tokenApiProvider();
        const auto response = co_await api->GrantTokenByRefreshTokenAsync(refreshToken, std::nullopt);
        SaveTokenResponse(response);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The reason only: the request address carries the refresh token in its query.
    ClearAndRethrow("Failed to refresh tokens: ", failure);
}

void TokenManager::ClearTokens() const {
    _storage->DeleteFile(TokenDataFileName);
}

void TokenManager::Backup() const {
    _storage->Copy(TokenDataFileName, BackupTokenDataFileName);
}

void TokenManager::Restore() const {
    _storage->Copy(BackupTokenDataFileName, TokenDataFileName);
}

}  // namespace Kerbo::AuthClient
