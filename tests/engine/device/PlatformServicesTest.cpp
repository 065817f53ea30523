/*
 * Drives sharing, store reviews, device facts and screen capture through their static entry
 * points, with a recording backend standing in for the platform. The fixture installs that backend
 * before a test and puts the default one back afterwards; tests set the results it should give,
 * call the entry point, then read back what was recorded. Two tests build the desktop backend
 * directly and check its log lines and the JSON files it writes under the engine's data folder.
 * The last test writes a real PNG from a headless engine frame.
 */
#include "engine/device/PlatformServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/DesktopServicesBackend.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/RecordingServicesBackend.h"
#include "engine/device/ReviewFlow.h"
#include "engine/device/ScreenCapture.h"
#include "engine/device/ShareSheet.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::ReviewErrorCode;

// SetUp runs after the members are constructed and TearDown before they are destroyed, so both
// backend switches happen while the engine is up. The log sink is declared before the engine and
// therefore outlives it.
class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { _recording = &Engine::PlatformServices::UseRecordingBackend(); }
    void TearDown() override { Engine::PlatformServices::UseDefaultBackend(); }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    // Borrowed, not owned: SetUp stores the address of the backend that UseRecordingBackend
    // returns by reference. A test that switches backends itself should not go on using it.
    Engine::RecordingServicesBackend* _recording = nullptr;
};

TEST_F(PlatformServicesTest, AHeadlessRunRecordsByDefault) {
    // Replaces what SetUp installed; otherwise the cast below would inspect the fixture's choice
    // and not the default one.
    Engine::PlatformServices::UseDefaultBackend();
    EXPECT_NE(dynamic_cast<Engine::RecordingServicesBackend*>(&Engine::PlatformServices::Backend()), nullptr);
}

TEST_F(PlatformServicesTest, ShareSendsTheRequestAsGivenAndReportsTheSheetsResult) {
    for (const auto result :
         {Engine::ShareResult::Shared, Engine::ShareResult::NotShared, Engine::ShareResult::Undetermined}) {
        _recording->shareResult = result;
        // Starts empty, so a callback that never runs cannot equal one of the three results. The
        // check follows Share directly with no frame in between, which means the recording backend
        // must call back before Share returns.
        std::optional<Engine::ShareResult> reported;
        Engine::ShareSheet::Share(
            Engine::ShareRequest{"Plumwick", std::nullopt, "Play it", std::nullopt, "com.twitter.android"},
            [&](Engine::ShareResult r) { reported = r; });
        EXPECT_EQ(reported, result);
    }
    // One record per pass of the loop. This is an ASSERT because front() on an empty list is
    // undefined behaviour.
    ASSERT_EQ(_recording->Shares().size(), 3u);
    const auto& request = _recording->Shares().front();
    EXPECT_EQ(request.title, "Plumwick");
    // Fields left as nullopt must arrive absent, not as empty strings.
    EXPECT_FALSE(request.subject.has_value());
    EXPECT_FALSE(request.url.has_value());
    EXPECT_EQ(request.targetPackage, "com.twitter.android");
}

TEST_F(PlatformServicesTest, InstalledAppsAreScripted) {
    _recording->installedPackages.insert("com.facebook.katana");
    EXPECT_TRUE(Engine::ShareSheet::IsAppInstalled("com.facebook.katana"));
    EXPECT_FALSE(Engine::ShareSheet::IsAppInstalled("com.instagram.android"));
    // An empty package name counts as not installed.
    EXPECT_FALSE(Engine::ShareSheet::IsAppInstalled(""));
}

TEST_F(PlatformServicesTest, ReviewRequestGivesInfoOrAnErrorCodeAndLaunchUsesTheInfo) {
    const auto ok = Engine::ReviewFlow::RequestReviewFlowAsync();
    // No engine frame runs between the request and this check: the recording backend's task has to
    // be complete on return.
    ASSERT_TRUE(ok.IsCompleted());
    EXPECT_EQ(ok.Result().error, ReviewErrorCode::NoError);
    ASSERT_TRUE(ok.Result().info.has_value());

    // Set after the request succeeded, so just the launch step fails. The launch is still
    // recorded, as the next checks show.
    _recording->launchResult = ReviewErrorCode::ErrorLaunchingFlow;
    const auto launched = Engine::ReviewFlow::LaunchReviewFlowAsync(*ok.Result().info);
    EXPECT_EQ(launched.Result(), ReviewErrorCode::ErrorLaunchingFlow);
    ASSERT_EQ(_recording->ReviewLaunches().size(), 1u);
    // The token ties the launch to the info handed out by the request above.
    EXPECT_EQ(_recording->ReviewLaunches().front().token, ok.Result().info->token);

    // From here the request itself fails. The result then carries an error code and no info, so
    // callers must check info before dereferencing it.
    _recording->requestError = ReviewErrorCode::ErrorRequestingFlow;
    const auto failed = Engine::ReviewFlow::RequestReviewFlowAsync();
    EXPECT_EQ(failed.Result().error, ReviewErrorCode::ErrorRequestingFlow);
    EXPECT_FALSE(failed.Result().info.has_value());
}

// Pins both the numbers and the spelling, so reordering the enum or renaming an entry fails here.
TEST_F(PlatformServicesTest, ReviewErrorCodesKeepTheirValuesAndNames) {
    struct Case {
        ReviewErrorCode code;
        int value;
        const char* name;
    };
    for (const Case c : {Case{ReviewErrorCode::NoError, 0, "NoError"},
                         Case{ReviewErrorCode::ErrorRequestingFlow, 1, "ErrorRequestingFlow"},
                         Case{ReviewErrorCode::ErrorLaunchingFlow, 2, "ErrorLaunchingFlow"},
                         Case{ReviewErrorCode::PlayStoreNotFound, 3, "PlayStoreNotFound"}}) {
        EXPECT_EQ(static_cast<int>(c.code), c.value);
        EXPECT_EQ(Engine::ReviewErrorCodeName(c.code), c.name);
    }
}

TEST_F(PlatformServicesTest, DeviceFactsComeFromTheBackendAndTheBuild) {
    _recording->deviceModel = "Pixel 9";
    _recording->operatingSystem = "Android OS 15";
    _recording->memoryMegabytes = 8192;
    EXPECT_EQ(Engine::DeviceInfo::DeviceModel(), "Pixel 9");
    EXPECT_EQ(Engine::DeviceInfo::OperatingSystem(), "Android OS 15");
    EXPECT_EQ(Engine::DeviceInfo::SystemMemorySize(), 8192);
    // Platform and version are not set on the recording backend in this test. A change of the
    // application version has to be followed in the line below.
    EXPECT_EQ(Engine::DeviceInfo::Platform(), "Android");
    EXPECT_EQ(Engine::DeviceInfo::AppVersion(), "0.1.0");
}

TEST_F(PlatformServicesTest, TheDesktopReviewsAsTheStoreDoesAndReadsItsFactsFromTheSystem) {
    // Built directly, without going through PlatformServices, so the recording backend stays
    // installed but takes no part in the calls below.
    Engine::DesktopServicesBackend desktop;
    const auto request = desktop.RequestReviewFlowAsync();
    EXPECT_EQ(request.Result().error, ReviewErrorCode::NoError);
    ASSERT_TRUE(request.Result().info.has_value());
    EXPECT_EQ(desktop.LaunchReviewFlowAsync(*request.Result().info).Result(), ReviewErrorCode::NoError);
    EXPECT_TRUE(_log.Contains("Review: flow launched"));
    EXPECT_FALSE(desktop.IsAppInstalled("com.facebook.katana"));
    // These facts depend on the machine running the test, so they are checked for plausibility and
    // not for exact values. The operating system check passes only where the text contains
    // "Linux", and prints the text when it does not.
    EXPECT_FALSE(desktop.DeviceModel().empty());
    EXPECT_NE(desktop.OperatingSystem().find("Linux"), std::string::npos) << desktop.OperatingSystem();
    EXPECT_GT(desktop.SystemMemoryMegabytes(), 0);

    std::optional<Engine::ShareResult> shared;
    desktop.Share(Engine::ShareRequest{"t", std::nullopt, "text", std::nullopt, ""},
                  [&](Engine::ShareResult r) { shared = r; });
    // The desktop reports neither success nor refusal for a share, and does so before Share
    // returns.
    EXPECT_EQ(shared, Engine::ShareResult::Undetermined);
}

TEST_F(PlatformServicesTest, TheDesktopRecordsReviewAndShareCallsInTheDataFolderWithoutTheirTexts) {
    Engine::DesktopServicesBackend desktop;
    const auto request = desktop.RequestReviewFlowAsync();
    ASSERT_TRUE(request.Result().info.has_value());
    (void)desktop.LaunchReviewFlowAsync(*request.Result().info);
    // "private" in the text and "12345" in the link are markers searched for in the log file at
    // the end. The empty callback shows that a caller may decline the result.
    desktop.Share(Engine::ShareRequest{"Title", std::nullopt, "my private words",
                                       "https://example.org/invite?code=12345", "com.example.chat"},
                  {});

    const auto logs = _engine.DataDir() / "logs";
    std::istringstream review(Plumwick::Testing::ReadBytes(logs / "review-flow.jsonl"));
    std::vector<nlohmann::json> calls;
    for (std::string line; std::getline(review, line);) {
        // One JSON document per line. A malformed line makes parse throw, which fails the test.
        calls.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0],
              (nlohmann::json{{"service", "review-flow"}, {"call", "request"}, {"error", "NoError"}}));
    EXPECT_EQ(calls[1],
              (nlohmann::json{{"service", "review-flow"}, {"call", "launch"}, {"error", "NoError"}}));
    // The records held in memory must match the file, in the same order.
    EXPECT_EQ(desktop.ReviewLog().Records(), calls);

    const std::string shared = Plumwick::Testing::ReadBytes(logs / "share-sheet.jsonl");
    // Parsing the whole file at once works only if it holds exactly one record; a second one would
    // make parse throw.
    const auto share = nlohmann::json::parse(shared);
    EXPECT_EQ(share.at("call"), "share");
    // Title and subject are logged as present or absent: "Title" becomes true, the missing subject
    // false.
    EXPECT_EQ(share.at("title"), true);
    EXPECT_EQ(share.at("subject"), false);
    EXPECT_EQ(share.at("targetPackage"), "com.example.chat");
    EXPECT_EQ(share.at("result"), "Undetermined");
    EXPECT_EQ(share.at("url"), (nlohmann::json{{"scheme", "https"}, {"host", "example.org"}}));
    // Searches the raw file text, so a leak under an unexpected key is caught too.
    EXPECT_EQ(shared.find("private"), std::string::npos);
    EXPECT_EQ(shared.find("12345"), std::string::npos);
}

TEST_F(PlatformServicesTest, ScreenCaptureWritesAPngInsideTheDataFolderForARelativePath) {
    _engine.Frame();
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot("frame.png"));
    // A relative name is resolved against the data folder, not the working directory.
    const auto file = _engine.DataDir() / "frame.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The first eight bytes of a PNG are a fixed signature, so this shows the format without
    // decoding the image.
    EXPECT_EQ(Plumwick::Testing::ReadBytes(file).substr(0, 8), "\x89PNG\r\n\x1a\n");

    // The caller makes the folder; a missing one is a failure with an error line, not a crash.
    EXPECT_FALSE(Engine::ScreenCapture::CaptureScreenshot(_engine.DataDir() / "missing" / "frame.png"));
    // Counts over the whole test, so the successful capture above must not have logged an error.
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error).size(), 1u);
}

}  // namespace
