#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "backend/auth/FileStorage.h"
#include "backend/auth/ILogger.h"
#include "backend/auth/TokenManager.h"
#include "backend/auth/UserManager.h"
#include "fuzz/support/FuzzSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Kerbo::AuthClient;

class SilentLogger final : public Kerbo::KerboApiClient::ILogger {
public:
    void Log(std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void LogError(std::string_view) override {}
};

Plumwick::Testing::TemporaryFolder* s_folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    // Kept to the end of the process, which removes it.
    static Plumwick::Testing::TemporaryFolder folder;
    s_folder = &folder;
    return 0;
}

// The same bytes stand as the token file, the user file and the social provider file. Every reader
// gives the stored value or its default after a line; none may throw.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(Plumwick::Fuzzing::AsText(data, size));
    for (const char* fileName : {TokenManager::TokenDataFileName, UserManager::UserDataFileName,
                                 UserManager::SocialProviderFileName}) {
        Plumwick::Testing::WriteBytes(*s_folder / fileName, bytes);
    }

    const auto logger = std::make_shared<SilentLogger>();
    const auto storage = std::make_shared<FileStorage>(s_folder->Path().string(), logger);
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
