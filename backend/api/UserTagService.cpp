#include "backend/api/UserTagService.h"

#include <exception>

#include "backend/api/ApiUtil.h"
#include "backend/runtime/ApiClient.h"
#include "backend/services/user/UserTagRestControllerApi.h"
#include "core/Utilities/KerboLogger.h"

namespace Kerbo::Api {
namespace {

using Kerbo::Utilities::KerboLogger;
constexpr const char* FILE_NAME = "UserTagService";

}  // namespace

void UserTagService::Init() {
    _userTagApi = ApiUtil::UserTagApi();
    Initialize();
}

void UserTagService::Initialize() {
    InitializeAsync().Forget();
}

Engine::Task<> UserTagService::InitializeAsync() {
    try {
        KerboLogger::Log("UserTagService → Setting tag and company...", "Initialize", FILE_NAME);
        if (_userTagApi == nullptr) {
            throw std::logic_error("UserTagService is not initialized.");
        }
        const auto api = _userTagApi;
        const BUserApi::Model::UserTag answer = co_await api->Get1Async();
        KerboLogger::Log("UserTagService → Set tag... " + answer.Tag.value_or(std::string()), "Initialize",
                         FILE_NAME);
        UserTag = answer;
        UserTagUpdated.Invoke(*UserTag);
    } catch (const Kerbo::Api::Client::ServiceNotConfiguredException&) {
        // Said once in the log already.
    } catch (const std::exception& error) {
        KerboLogger::LogError(error.what(), "Initialize", FILE_NAME);
    }
}

Engine::Task<> UserTagService::UpdateUserTag(std::string tag, std::string company) {
    if (_userTagApi == nullptr) {
        throw std::logic_error("UserTagService is not initialized.");
    }
    const auto api = _userTagApi;
    const std::optional<std::string> sentCompany =
        company.empty() ? std::nullopt : std::optional<std::string>(company);
    // Any answer text counts as saved.
    static_cast<void>(co_await api->SaveAsync(tag, sentCompany));
    BUserApi::Model::UserTag updated;
    updated.Tag = tag;
    updated.Company = company.empty() ? Company() : company;
    UserTag = updated;
    UserTagUpdated.Invoke(*UserTag);
    KerboLogger::Log("UserTagService → Tag updated: " + tag, "UpdateUserTag", FILE_NAME);
    if (!company.empty()) {
        KerboLogger::Log("UserTagService → Company updated: " + company, "UpdateUserTag", FILE_NAME);
    }
}

std::string UserTagService::Tag() const {
    return UserTag ? UserTag->Tag.value_or(std::string()) : std::string();
}

std::string UserTagService::Company() const {
    return UserTag ? UserTag->Company.value_or(std::string()) : std::string();
}

}  // namespace Kerbo::Api
