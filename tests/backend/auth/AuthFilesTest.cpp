/*
 * Checks how tokens and user data are kept in files, working on a temporary folder without any
 * server. The token manager and the user manager share one storage and one recording logger, so a
 * test can write raw bytes, call a manager, and compare its answer with the file and the lines
 * logged. Time is a virtual clock starting at a fixed second, which makes expiry exact to the
 * second. Two tests at the end stand apart from the fixture: one builds social login addresses,
 * the other checks which console stream each log level uses.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "backend/auth/FileStorage.h"
#include "backend/auth/Idp.h"
#include "backend/auth/TokenManager.h"
#include "backend/auth/UserManager.h"
#include "backend/runtime/BackendSettings.h"
#include "backend/services/auth/TokenControllerApi.h"
#include "backend/services/auth/TokenResponse.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tests/backend/auth/AuthTestSupport.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Kerbo::AuthClient::FileStorage;
using Kerbo::AuthClient::TokenData;
using Kerbo::AuthClient::TokenManager;
using Kerbo::AuthClient::UserManager;
using Kerbo::BAuthServer::Model::SocialLoginRequest;
using Kerbo::BAuthServer::Model::TokenResponse;
using Kerbo::BAuthServer::Model::User;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::JwtExpiringAt;
using Plumwick::Testing::MakeJwt;
using Plumwick::Testing::ReadBytes;
using Plumwick::Testing::RecordingAuthLogger;
using Plumwick::Testing::TemporaryFolder;
using Plumwick::Testing::WriteBytes;

// 2026-12-18 08:36:36 UTC.
constexpr int64_t NOW = 1797582996;
// In lower case on purpose: a test parses the same id in capitals and expects this form in the
// file.
const char* const USER_ID = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

class AuthFilesTest : public ::testing::Test {
protected:
    AuthFilesTest() {
        Engine::detail::TimeControl::Reset();
        // The clock takes milliseconds while NOW and the tokens' expiry are in seconds, hence the
        // factor of 1000.
        Engine::Clock::UseVirtualClock(NOW * 1000);
    }
    ~AuthFilesTest() override {
        Engine::Clock::UseSystemClock();
        Engine::detail::TimeControl::Reset();
    }

    // A refresh here would be a fault: these tests never reach a server.
    TokenManager::TokenApiProvider NoServer() {
        // Counts each time the manager asks for the token service, so tests can show that no
        // refresh was even begun. It captures the fixture, so it must not outlive it.
        return [this] {
            ++refreshRequests;
            return std::make_unique<Kerbo::BAuthServer::Api::TokenControllerApi>(
                std::optional<std::string>("http://127.0.0.1:9"));
        };
    }

    AsyncLoop loop;
    // Keeps the lines off the console; the logger below records them.
    Plumwick::Testing::CapturingLogSink sink;
    // The order of these members matters: the storage refuses a folder that does not exist, so the
    // folder has to be created first, and the logger must be ready before the storage and both
    // managers receive it.
    TemporaryFolder folder;
    std::shared_ptr<RecordingAuthLogger> logger = std::make_shared<RecordingAuthLogger>();
    std::shared_ptr<FileStorage> storage = std::make_shared<FileStorage>(folder.Path().string(), logger);
    // Stands before the token manager so that it is initialised by the time the provider that
    // counts into it is handed over.
    int refreshRequests = 0;
    TokenManager tokens{storage, logger, NoServer()};
    UserManager users{storage, logger};
};

std::filesystem::perms ModeOf(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

TEST_F(AuthFilesTest, StorageRefusesABlankOrMissingFolder) {
    // A folder name of nothing but white space is treated like an empty one. Both are argument
    // errors, whereas a well-formed path to a missing folder is a runtime error below.
    EXPECT_THROW(FileStorage(" \t", logger), std::invalid_argument);
    try {
        FileStorage("", logger);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Data directory cannot be null or empty.");
    }
    // The storage does not create the folder it is given; the message carries the path so the
    // caller can see which one is absent.
    const std::string missing = (folder / "nope").string();
    try {
        FileStorage(missing, logger);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "The specified data directory does not exist: " + missing);
    }
}

TEST_F(AuthFilesTest, StorageReadsWholeTextAndReportsOnlyRealFailures) {
    // An absent file is an ordinary state: reading it gives empty text and deleting it does
    // nothing, and neither writes a log line.
    EXPECT_EQ(storage->ReadData("none.dat"), "");
    storage->DeleteFile("none.dat");
    // The three leading bytes are the UTF-8 byte order mark, which reading strips.
    WriteBytes(folder / "bom.dat", "\xEF\xBB\xBFtext");
    EXPECT_EQ(storage->ReadData("bom.dat"), "text");
    EXPECT_TRUE(logger->Lines().empty());

    // A directory under the file's name provokes real failures. Reading it fails as it stands, and
    // the file placed inside keeps it from being removed, since an empty directory could simply be
    // deleted.
    std::filesystem::create_directory(folder / "dir.dat");
    EXPECT_EQ(storage->ReadData("dir.dat"), "");
    WriteBytes(folder / "dir.dat" / "inside", "x");
    storage->DeleteFile("dir.dat");
    const auto texts = logger->Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].starts_with("error: Error reading file dir.dat: ")) << texts[0];
    EXPECT_TRUE(texts[1].starts_with("error: Error deleting file dir.dat: ")) << texts[1];

    // Copying and writing throw, while reading and deleting only log. A copy without a source must
    // not leave an empty target behind, and a write does not create missing subfolders.
    EXPECT_THROW(storage->Copy("none.dat", "copy.dat"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder / "copy.dat"));
    EXPECT_THROW(storage->WriteData("missing/x.dat", "x"), std::runtime_error);
    // A copy is byte for byte, mark and all.
    storage->Copy("bom.dat", "copy.dat");
    EXPECT_EQ(ReadBytes(folder / "copy.dat"), "\xEF\xBB\xBFtext");
}

TEST_F(AuthFilesTest, StorageRefusesAFilePastTheLimitUnreadAndSetsItAside) {
    // The limit is inclusive: a file of exactly MAX_FILE_BYTES is read in full, and one byte more
    // is refused.
    const std::string limit(FileStorage::MAX_FILE_BYTES, 'a');
    WriteBytes(folder / "full.dat", limit);
    EXPECT_EQ(storage->ReadData("full.dat"), limit);

    const std::string past = limit + "b";
    WriteBytes(folder / "tokenData.dat", past);
    // The caller gets the same empty text as for an absent file. The content is not lost, though:
    // the file is renamed with .damaged appended, its bytes unchanged, and one error line tells of
    // it.
    EXPECT_EQ(storage->ReadData("tokenData.dat"), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "tokenData.dat"));
    EXPECT_EQ(ReadBytes(folder / "tokenData.dat.damaged"), past);
    EXPECT_EQ(logger->Texts(),
              (std::vector<std::string>{"error: Error reading file tokenData.dat: larger than " +
                                        std::to_string(FileStorage::MAX_FILE_BYTES) + " bytes; set aside"}));
    // A backup past the limit is no source for a copy either.
    WriteBytes(folder / "backupTokenData.dat", past);
    EXPECT_THROW(storage->Copy("backupTokenData.dat", "tokenData.dat"), std::runtime_error);
    // The oversized token file was moved away above, so its absence here shows that the refused
    // copy wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(folder / "tokenData.dat"));
}

TEST_F(AuthFilesTest, TokenFileIsIndentedJsonAndReadsLeniently) {
    tokens.SaveTokenResponse(TokenResponse("a.b.c", "r\"1"));
    // Two blanks of indentation and no line break at the end; the quote inside the refresh token
    // is escaped.
    EXPECT_EQ(ReadBytes(folder / "tokenData.dat"),
              "{\n  \"access_token\": \"a.b.c\",\n  \"refresh_token\": \"r\\\"1\"\n}");
    EXPECT_EQ(logger->Texts(), (std::vector<std::string>{"info: TokenData is persisted successfully."}));
    // Only the access token is set. The absent refresh token loses its key in the file, unlike the
    // user file, which writes absent members as null.
    TokenResponse halfEmpty;
    halfEmpty.AccessToken = "a";
    tokens.SaveTokenResponse(halfEmpty);
    EXPECT_EQ(ReadBytes(folder / "tokenData.dat"), "{\n  \"access_token\": \"a\"\n}") << "a none is left out";

    struct Case {
        const char* file;
        const char* access;
        const char* refresh;
        bool errorLine;
    };
    // Key names match whatever their case, and unknown keys are ignored. A null token, a missing
    // one and a whole file of null all read as empty text without complaint, while broken syntax,
    // an array or a number in place of a token give empty tokens and one error line.
    const Case cases[] = {
        {"null", "", "", false},
        {"{}", "", "", false},
        {R"({"ACCESS_TOKEN":"x","Refresh_Token":"y","other":1})", "x", "y", false},
        {R"({"access_token":null,"refresh_token":"y"})", "", "y", false},
        {"{", "", "", true},
        {"[1]", "", "", true},
        {R"({"access_token":5})", "", "", true},
    };
    for (const Case& c : cases) {
        WriteBytes(folder / "tokenData.dat", c.file);
        logger->Clear();
        const TokenData data = tokens.CurrentTokenData();
        // The question mark tells an absent value from an empty one: where empty text is expected,
        // the member must be present and empty.
        EXPECT_EQ(data.AccessToken.value_or("?"), c.access) << c.file;
        EXPECT_EQ(data.RefreshToken.value_or("?"), c.refresh) << c.file;
        const auto texts = logger->Texts();
        EXPECT_EQ(texts.size(), c.errorLine ? 1u : 0u) << c.file;
        if (c.errorLine && !texts.empty()) {
            EXPECT_TRUE(texts[0].starts_with("error: Failed to deserialize token data: ")) << texts[0];
        }
    }
}

TEST_F(AuthFilesTest, ExpiryComesFromTheExpClaimOnly) {
    struct Case {
        std::string token;
        bool expired;
    };
    // A token is expired once its exp is at or before the current second, so NOW is expired and
    // NOW + 1 is not. A fraction is rounded first: ...996.6 becomes ...997, one second ahead.
    // Whatever gives no usable number counts as expired, even when the time itself lies ahead: the
    // text "1797583000" is four seconds in the future but is not a number, and tokens with two or
    // four parts fail despite a good claim.
    const Case cases[] = {
        {JwtExpiringAt(NOW), true},
        {JwtExpiringAt(NOW + 1), false},
        {JwtExpiringAt(NOW - 1), true},
        {MakeJwt(R"({"exp":1797582996.5})"), true},   // ties to even: ...996
        {MakeJwt(R"({"exp":1797582997.5})"), false},  // ...998
        {MakeJwt(R"({"exp":1797582996.6})"), false},
        {MakeJwt(R"({"sub":"u"})"), true},
        {MakeJwt(R"({"exp":null})"), true},
        {MakeJwt(R"({"exp":"1797583000"})"), true},
        {MakeJwt(R"({"exp":1e300})"), true},
        {MakeJwt(R"(["exp"])"), true},
        {MakeJwt("not json"), true},
        {JwtExpiringAt(NOW + 100) + ".extra", true},
        {"header." + Plumwick::Testing::Base64Url(R"({"exp":1797583000})"), true},
        {"a.%%%.c", true},
        {"", true},
    };
    for (const Case& c : cases) {
        // The empty token is exempt from this check, because the second operand makes it true
        // whatever IsExpired returns. The manager's own check on the next line has to report it as
        // expired.
        EXPECT_EQ(TokenData::IsExpired(NOW, c.token) || c.token.empty(), c.expired) << c.token;
        EXPECT_EQ(TokenManager::IsTokenExpired(NOW, c.token), c.expired) << c.token;
    }
    // Judged against the engine's clock, which moves with the frames.
    tokens.SaveTokenResponse(TokenResponse(JwtExpiringAt(NOW + 2), JwtExpiringAt(NOW + 100)));
    EXPECT_FALSE(tokens.IsTokenExpired());
    // Three steps of one second carry the clock past NOW + 2, where the access token ends, while
    // the refresh token's NOW + 100 is still ahead.
    AsyncLoop::Steps(3, 1.0);
    EXPECT_TRUE(tokens.IsTokenExpired());
    EXPECT_FALSE(tokens.IsRefreshTokenExpired());
}

TEST_F(AuthFilesTest, NoFilesMeansNoTokensTheDefaultUserAndNoRequest) {
    EXPECT_FALSE(tokens.IsAuthenticated());
    EXPECT_TRUE(tokens.IsTokenExpired());
    EXPECT_TRUE(tokens.IsRefreshTokenExpired());
    // Having no token is not an error, even though IsTokenExpired says true: the task is complete
    // at once, its result does not throw and no refresh is begun. The error path needs a stored
    // token that has expired.
    auto ensured = tokens.EnsureValidTokenAsync();
    ASSERT_TRUE(ensured.IsCompleted());
    ensured.Result();
    EXPECT_EQ(refreshRequests, 0);
    EXPECT_TRUE(logger->Lines().empty());

    const User user = users.CurrentUser();
    EXPECT_EQ(user.Id, Kerbo::Api::Client::Uuid());
    EXPECT_EQ(user.Username, "username");
    EXPECT_EQ(user.DeviceId, "user-device-id");
    EXPECT_EQ(user.VendorAdId, "user-vendor-ad-id");
    EXPECT_FALSE(users.HasUser());
    EXPECT_EQ(users.GetSocialProvider(), std::nullopt);
    const auto texts = logger->Texts();
    // One line for each of the three user calls above. The first comes from the default user and
    // the last from the missing provider file; the text of the middle one is left open.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "info: User data not found, returning default user.");
    EXPECT_TRUE(texts[2].starts_with("warning: Unexpected error getting user data: ")) << texts[2];
}

TEST_F(AuthFilesTest, UserFileIsCompactJsonWithEveryMemberEvenNull) {
    // The id is parsed from capitals and written in lower case, so the file has one spelling
    // whatever the input's.
    User user(*Kerbo::Api::Client::Uuid::Parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7"), "u", "d", "v");
    user.Username.reset();
    users.SaveUser(user);
    EXPECT_EQ(ReadBytes(folder / "user.dat"),
              std::string(R"({"id":")") + USER_ID + R"(","username":null,"deviceId":"d","vendorAdId":"v"})");
    const User read = users.CurrentUser();
    // The null in the file comes back as an absent username, and the user still counts as present.
    EXPECT_EQ(read.Id, user.Id);
    EXPECT_EQ(read.Username, std::nullopt);
    EXPECT_TRUE(users.HasUser());
    EXPECT_TRUE(logger->Lines().empty());
}

TEST_F(AuthFilesTest, UnreadableUserFileGivesTheDefaultUserAndItsLine) {
    struct Case {
        std::string file;
        const char* line;
    };
    const std::string id = std::string(R"("id":")") + USER_ID + "\"";
    // A file of null parses and so earns only a warning; the others are errors. The third case
    // lacks vendorAdId, which shows that a key may not be missing even though a username of null
    // is accepted, while a null id is refused.
    const Case cases[] = {
        {"null", "warning: Deserialized user is null, returning default user."},
        {"{\"id\":", "error: Failed to deserialize user data: "},
        {"{" + id + R"(,"username":"u","deviceId":"d"})", "error: Failed to deserialize user data: "},
        {R"({"id":"nope","username":"u","deviceId":"d","vendorAdId":"v"})",
         "error: Failed to deserialize user data: "},
        {R"({"id":null,"username":"u","deviceId":"d","vendorAdId":"v"})",
         "error: Failed to deserialize user data: "},
        {"\x01garbage", "error: Failed to deserialize user data: "},
    };
    for (const Case& c : cases) {
        WriteBytes(folder / "user.dat", c.file);
        // Cleared for each case, so that the count of one line below belongs to this file alone.
        // Only the start of the line is compared, as the parser's own words follow it.
        logger->Clear();
        const User user = users.CurrentUser();
        EXPECT_EQ(user.Username, "username") << c.file;
        EXPECT_EQ(user.Id, Kerbo::Api::Client::Uuid()) << c.file;
        const auto texts = logger->Texts();
        ASSERT_EQ(texts.size(), 1u) << c.file;
        EXPECT_TRUE(texts[0].starts_with(c.line)) << texts[0];
    }
}

TEST_F(AuthFilesTest, ProviderFileHoldsTheBareMemberNameReadWithCase) {
    const User user(Kerbo::Api::Client::Uuid(), "u", "d", "v");
    users.SaveUserWithSocialProvider(user, SocialLoginRequest::ProviderEnum::APPLE);
    // The bare word, without quotes or any JSON around it.
    EXPECT_EQ(ReadBytes(folder / "socialProvider.dat"), "APPLE");
    EXPECT_EQ(users.GetSocialProvider(), SocialLoginRequest::ProviderEnum::APPLE);
    // Names are compared with their case, so the lower-case word matches no provider: the answer
    // is none, with a warning instead of an exception.
    WriteBytes(folder / "socialProvider.dat", "google");
    logger->Clear();
    EXPECT_EQ(users.GetSocialProvider(), std::nullopt);
    ASSERT_EQ(logger->Texts().size(), 1u);
    EXPECT_TRUE(logger->Texts()[0].starts_with("warning: Unexpected error getting user data: "));
    // Clearing removes the provider's file together with the user's, so no provider is left
    // without its user.
    users.ClearUserData();
    EXPECT_FALSE(std::filesystem::exists(folder / "user.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "socialProvider.dat"));
}

TEST_F(AuthFilesTest, CredentialFilesAndBackupsAreForTheOwnerOnly) {
    // With a zero mask the system takes no permission bits away from new files, so the owner-only
    // mode checked below must come from the storage itself and not from the environment. The old
    // mask is put back before the checks, as it belongs to the whole process.
    const mode_t mask = ::umask(0);
    tokens.SaveTokenResponse(TokenResponse("a", "r"));
    users.SaveUserWithSocialProvider(User(Kerbo::Api::Client::Uuid(), "u", "d", "v"),
                                     SocialLoginRequest::ProviderEnum::GOOGLE);
    // Backups are files of their own, so they need the narrow mode as much as the originals do.
    tokens.Backup();
    users.Backup();
    ::umask(mask);
    for (const char* name :
         {"tokenData.dat", "backupTokenData.dat", "user.dat", "backupUser.dat", "socialProvider.dat"}) {
        EXPECT_EQ(ModeOf(folder / name),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
    }
    EXPECT_EQ(ReadBytes(folder / "backupTokenData.dat"), ReadBytes(folder / "tokenData.dat"));
    EXPECT_EQ(ReadBytes(folder / "backupUser.dat"), ReadBytes(folder / "user.dat"));
}

TEST_F(AuthFilesTest, BackupAndRestoreNeedTheirSourceAndLeaveTheTargetOtherwise) {
    WriteBytes(folder / "backupTokenData.dat", "older");
    // With no token file to copy, the backup throws and the earlier backup stays as it was.
    EXPECT_THROW(tokens.Backup(), std::runtime_error);
    EXPECT_EQ(ReadBytes(folder / "backupTokenData.dat"), "older");
    tokens.SaveTokenResponse(TokenResponse("new", "r"));
    // Restoring replaces the newer file with the backup's bytes. They are not parsed on the way:
    // "older" is not valid token JSON and is still copied.
    tokens.Restore();
    EXPECT_EQ(ReadBytes(folder / "tokenData.dat"), "older");
    // No user backup was ever made, so restoring throws and must not create an empty user file.
    EXPECT_THROW(users.Restore(), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder / "user.dat"));
}

TEST_F(AuthFilesTest, TokenWithALineBreakOrNulIsRefusedAndKeepsTheFile) {
    tokens.SaveTokenResponse(TokenResponse("good", "r"));
    const std::string before = ReadBytes(folder / "tokenData.dat");
    // The last value gives its length explicitly; without it the string would end at the NUL and
    // hold only "a".
    for (const std::string& bad : {std::string("a\rb"), std::string("a\nb"), std::string("a\0b", 3)}) {
        // Each bad value is tried as the access token and then as the refresh token, since both
        // must be checked before anything is written. The file compared at the end is still the
        // one from the first save.
        EXPECT_THROW(tokens.SaveTokenResponse(TokenResponse(bad, "r")), std::runtime_error);
        EXPECT_THROW(tokens.SaveTokenResponse(TokenResponse("a", bad)), std::runtime_error);
    }
    EXPECT_EQ(ReadBytes(folder / "tokenData.dat"), before);
}

TEST_F(AuthFilesTest, ExpiredTokenWithoutRefreshTokenLeavesNoTokenFile) {
    // The access token ended five seconds ago and the refresh token is empty, so there is nothing
    // to renew it with.
    tokens.SaveTokenResponse(TokenResponse(JwtExpiringAt(NOW - 5), ""));
    logger->Clear();
    auto ensured = tokens.EnsureValidTokenAsync();
    // The failure needs no server and no further frame: the task is already complete, and Result
    // raises the stored exception.
    ASSERT_TRUE(ensured.IsCompleted());
    try {
        ensured.Result();
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No refresh token available");
    }
    EXPECT_EQ(logger->Texts(),
              (std::vector<std::string>{"warning: Access Token expired, refreshing...",
                                        "error: Failed to ensure valid token: No refresh token available"}));
    // The useless token file is removed as well, so the next start finds no tokens rather than the
    // same expired one. The provider was not asked, so the check for a refresh token comes before
    // it.
    EXPECT_FALSE(std::filesystem::exists(folder / "tokenData.dat"));
    EXPECT_EQ(refreshRequests, 0);
}

}  // namespace

namespace {

TEST(AuthSocialLogin, AddressEscapesEachValueAndDropsAMissingHint) {
    // The base address is read from these settings just below, so they must be registered first.
    Kerbo::Api::Client::BackendSettings::Register();
    using Kerbo::AuthClient::Idp;
    const std::string base = Kerbo::Api::Client::BackendSettings::Get("USER_URL") + "/v3/users/social-login/";
    struct Case {
        std::string url;
        std::string expected;
    };
    // Without a schema argument "kerbo" is used, and without a provider the hint's key is left out
    // altogether. In the fourth case the id's own ?, &, = and # become %3F, %26, %3D and %23, so
    // it stays one path segment and cannot add a hint. In the last, an id that looks like a
    // placeholder is escaped and not replaced by the schema.
    const Case cases[] = {
        {Idp::GetSocialLoginUrl(USER_ID, "kerbo", &Idp::Google),
         base + USER_ID + "?schema=kerbo&kc_idp_hint=google"},
        {Idp::GetSocialLoginUrl(USER_ID), base + USER_ID + "?schema=kerbo"},
        {Idp::GetSocialLoginUrl(USER_ID, "kerbo", &Idp::Instagram),
         base + USER_ID + "?schema=kerbo&kc_idp_hint=instagram"},
        {Idp::GetSocialLoginUrl("x?y&kc_idp_hint=evil#", "a b", &Idp::Apple),
         base + "x%3Fy%26kc_idp_hint%3Devil%23?schema=a%20b&kc_idp_hint=apple"},
        {Idp::GetSocialLoginUrl("{schema}", "s"), base + "%7Bschema%7D?schema=s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.url, c.expected);
    }
    EXPECT_EQ(Idp::Facebook.Name(), "facebook");
    EXPECT_EQ(Idp::Twitter.Name(), "twitter");
}

TEST(AuthConsoleLogger, InfoAndWarningsGoToStdoutErrorsToStderr) {
    Kerbo::KerboApiClient::ConsoleLogger logger;
    // Both captures start before the first line is logged. Comparing the whole text of each stream
    // then shows that nothing landed on the wrong one.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    logger.Log("i");
    logger.LogWarning("w");
    logger.LogError("x");
    // Plain information has no prefix, while warnings and errors carry theirs; each message ends
    // with a line break.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "i\nWARNING: w\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: x\n");
}

}  // namespace
