#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backend/auth/FileStorage.h"
#include "backend/auth/ILogger.h"
#include "backend/auth/TokenManager.h"
#include "backend/auth/UserManager.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

using namespace Kerbo::AuthClient;

class SilentLogger final : public Kerbo::KerboApiClient::ILogger {
public:
    void Log(std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void LogError(std::string_view) override {}
};

std::filesystem::path s_folder;

void RemoveFolder() {
    std::error_code error;
    std::filesystem::remove_all(s_folder, error);
}

void Put(const char* fileName, const uint8_t* data, size_t size) {
    std::ofstream(s_folder / fileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-auth-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    s_folder = pattern;
    std::atexit(RemoveFolder);
    return 0;
}

// The same bytes stand as the token file, the user file and the social provider file. Every reader
// gives the stored value or its default after a line; none may throw.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Put(TokenManager::TokenDataFileName, data, size);
    Put(UserManager::UserDataFileName, data, size);
    Put(UserManager::SocialProviderFileName, data, size);

    const auto logger = std::make_shared<SilentLogger>();
    const auto storage = std::make_shared<FileStorage>(s_folder.string(), logger);
    const TokenManager tokens(storage, logger, nullptr);
    (void)tokens.CurrentTokenData();
    (void)tokens.IsAuthenticated();
    (void)tokens.IsTokenExpired();
    (void)tokens.IsRefreshTokenExpired();

    const UserManager users(storage, logger);
    const auto user = users.CurrentUser();
    (void)UserManager::ToUserFileJson(user);
    (void)users.HasUser();
    (void)users.GetSocialProvider();
    return 0;
}
