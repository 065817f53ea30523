/*
 * Runs level content downloads one engine frame at a time and checks the record of each: its
 * result, its progress and whether the manager still hands it out. A record is reached in two
 * ways, through the manager's static calls or by building a DownloadInfo and following its task.
 * The second way shows results that the manager has no record for afterwards. Nothing here waits
 * on real time; a download moves on when a test runs a frame, and loops stop at MAX_FRAMES so that
 * a stuck download fails an expectation instead of hanging.
 */
#include "game/levels/framework/ContentDependencyDownloadManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Addressables.h"
#include "engine/scene/Scene.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Addressables;
using Plumwick::ContentDependencyDownloadManager;
using Plumwick::Levels::LevelSceneSet;
using Plumwick::Testing::CapturingLogSink;
using Result = ContentDependencyDownloadManager::OperationResult;

// One mebibyte, 1,048,576 bytes. The 64-bit type keeps the multiples used as download sizes in
// 64-bit arithmetic.
constexpr int64_t MIB = 1 << 20;
// More frames than any download here takes.
constexpr int MAX_FRAMES = 30;

class ContentDependencyDownloadManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Both classes keep static state, so kept records and registered content would otherwise
        // reach the next test in the same process. TearDown runs before the fixture's members are
        // destroyed, so the engine still exists here.
        ContentDependencyDownloadManager::ResetForTests();
        Addressables::ResetForTests();
    }

    static LevelSceneSet::SceneReference Reference(std::string key) { return {std::move(key)}; }

    // Frames until the reference has no running download left, or MAX_FRAMES.
    void RunUntilIdle(const LevelSceneSet::SceneReference& reference) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            // A null record counts as idle too, because a download that succeeds or finds nothing
            // to fetch leaves none, while a failed one stays with its result. Running out of
            // frames is not reported here, so callers check the outcome themselves.
            const auto info = ContentDependencyDownloadManager::GetDownloadInfo(reference);
            if (info == nullptr || info->OperationResult() != Result::InProgress) {
                return;
            }
            _engine.Frame();
        }
    }

    Plumwick::Testing::HeadlessEngine _engine;
};

TEST_F(ContentDependencyDownloadManagerTest, ADownloadReportsItsProgressAndLeavesNoRecordWhenItSucceeds) {
    Addressables::RegisterRemoteDependency("Level42", 3 * MIB);
    const auto reference = Reference("Level42");
    ContentDependencyDownloadManager::DownloadLevel(reference);
    // Held beyond the end of the download: the manager returns null by then, and the final result
    // and progress are read from this record.
    const auto info = ContentDependencyDownloadManager::GetDownloadInfo(reference);
    ASSERT_NE(info, nullptr) << "the record is there while the download runs";
    EXPECT_EQ(info->AssetReference().RuntimeKey, "Level42");

    std::vector<float> progress;
    for (int i = 0; i < MAX_FRAMES && info->OperationResult() == Result::InProgress; ++i) {
        // The lookup must give the same record on every frame of the run, not a fresh one.
        EXPECT_EQ(ContentDependencyDownloadManager::GetDownloadInfo(reference), info);
        _engine.Frame();
        progress.push_back(info->Progress());
    }
    EXPECT_EQ(info->OperationResult(), Result::Succeeded);
    EXPECT_EQ(ContentDependencyDownloadManager::GetDownloadInfo(reference), nullptr);
    ASSERT_FALSE(progress.empty());
    // Equal neighbours pass as sorted, so a frame without progress is fine and only a step back
    // fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The last share seen while the handle ran stays; it is not topped up to 1 at the end.
    EXPECT_NEAR(progress.back(), 2.0f / 3.0f, 1e-5f);
    // More frames after the end show that nothing updates the share later: it stays at two of the
    // three MiB.
    _engine.Frames(3);
    EXPECT_NEAR(info->Progress(), 2.0f / 3.0f, 1e-5f);

    auto size = Addressables::GetDownloadSizeAsync("Level42");
    _engine.Frame();
    EXPECT_EQ(size.Result(), 0) << "the content is on the device now";
}

TEST_F(ContentDependencyDownloadManagerTest, ContentAlreadyOnTheDeviceHasNothingToDownload) {
    struct Case {
        const char* name;
        const char* key;
    };
    Addressables::RegisterRemoteDependency("Fetched", 0);
    Addressables::RegisterScene("Level7", [](Engine::Scene&) {});
    const Case cases[] = {{"remote content of no size", "Fetched"}, {"a built-in scene", "Level7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapturingLogSink logs;
        // Built directly because the manager keeps no record in this case, so NothingToDownload
        // could not be read through GetDownloadInfo.
        const auto info = std::make_shared<ContentDependencyDownloadManager::DownloadInfo>(Reference(c.key));
        auto download = info->DownloadAsync();
        // Read before any frame has run: the record already counts as running when the call
        // returns.
        EXPECT_EQ(info->OperationResult(), Result::InProgress);
        for (int i = 0; i < MAX_FRAMES && !download.IsCompleted(); ++i) {
            _engine.Frame();
        }
        ASSERT_TRUE(download.IsCompletedSuccessfully());
        EXPECT_EQ(info->OperationResult(), Result::NothingToDownload);
        EXPECT_EQ(info->Progress(), 0.0f);

        // The same content once more through the manager, which must end up without a record and
        // without an error line.
        ContentDependencyDownloadManager::DownloadLevel(Reference(c.key));
        RunUntilIdle(Reference(c.key));
        EXPECT_EQ(ContentDependencyDownloadManager::GetDownloadInfo(Reference(c.key)), nullptr);
        EXPECT_TRUE(logs.Lines(Engine::LogSeverity::Error).empty());
    }
}

TEST_F(ContentDependencyDownloadManagerTest, AFailedDownloadIsLoggedKeptAndRetriedWithTheSameRecord) {
    constexpr const char* FAILURE_LINE =
        "ContentDependencyDownloadManager --> DownloadAsync --> std::runtime_error: connection reset";
    CapturingLogSink logs;
    Addressables::RegisterRemoteDependency("Level43", 2 * MIB);
    // Only the next download fails, which is what lets the retry further down succeed without
    // registering the content again.
    Addressables::FailNextDownloadForTests("Level43", "connection reset");
    const auto reference = Reference("Level43");

    ContentDependencyDownloadManager::DownloadLevel(reference);
    RunUntilIdle(reference);
    const auto failed = ContentDependencyDownloadManager::GetDownloadInfo(reference);
    ASSERT_NE(failed, nullptr) << "a failed download keeps its record";
    EXPECT_EQ(failed->OperationResult(), Result::Failed);
    // The content system logs its own line; ours is the one that names this class.
    const auto errors = logs.Lines(Engine::LogSeverity::Error);
    // Compares whole lines, so both the exception type and its message must appear exactly as
    // written, and only once.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string(FAILURE_LINE)), 1);

    ContentDependencyDownloadManager::DownloadLevel(reference);
    // No frame has run since the call, so the old Failed result must be replaced within
    // DownloadLevel itself.
    EXPECT_EQ(failed->OperationResult(), Result::InProgress) << "the retry runs on the same record";
    EXPECT_EQ(ContentDependencyDownloadManager::GetDownloadInfo(reference), failed);
    RunUntilIdle(reference);
    EXPECT_EQ(failed->OperationResult(), Result::Succeeded);
    EXPECT_EQ(ContentDependencyDownloadManager::GetDownloadInfo(reference), nullptr);
    // The sink has collected since the start of the test, so the 1 is the line of the first
    // failure.
    EXPECT_EQ(logs.Count("ContentDependencyDownloadManager -->"), 1u) << "the retry logs nothing";
}

TEST_F(ContentDependencyDownloadManagerTest, ContentTheDeviceCannotSizeFailsWithoutFaultingTheTask) {
    CapturingLogSink logs;
    // This key is never registered, so the failure comes from asking for the size, before any
    // transfer.
    const auto info = std::make_shared<ContentDependencyDownloadManager::DownloadInfo>(Reference("Nowhere"));
    auto download = info->DownloadAsync();
    for (int i = 0; i < MAX_FRAMES && !download.IsCompleted(); ++i) {
        _engine.Frame();
    }
    // The error ends up in the record's result and in the log; whoever awaits the task sees a
    // normal completion.
    EXPECT_TRUE(download.IsCompletedSuccessfully());
    EXPECT_EQ(info->OperationResult(), Result::Failed);
    const auto errors = logs.Lines(Engine::LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with this text. The rest of the message is left open except for the key.
    EXPECT_EQ(
        errors[0].rfind("ContentDependencyDownloadManager --> DownloadAsync --> std::invalid_argument: ", 0),
        0u)
        << errors[0];
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

TEST_F(ContentDependencyDownloadManagerTest, ASecondRequestDuringADownloadStartsNoOther) {
    Addressables::RegisterRemoteDependency("Level44", 4 * MIB);
    const auto reference = Reference("Level44");
    ContentDependencyDownloadManager::DownloadLevel(reference);
    const auto info = ContentDependencyDownloadManager::GetDownloadInfo(reference);
    ASSERT_NE(info, nullptr);
    // Three frames leave the 4 MiB download unfinished but with a share above zero, which the
    // comparison below needs.
    _engine.Frames(3);
    const float before = info->Progress();
    ASSERT_GT(before, 0.0f);

    // A second download on the record would report its own handle's share, from 0 again.
    ContentDependencyDownloadManager::DownloadLevel(reference);
    EXPECT_EQ(ContentDependencyDownloadManager::GetDownloadInfo(reference), info);
    // Starting the list with the earlier share exposes a restart: a fall from 0.5 to 0.25, for
    // example, would leave it unsorted.
    std::vector<float> progress{before};
    for (int i = 0; i < MAX_FRAMES && info->OperationResult() == Result::InProgress; ++i) {
        _engine.Frame();
        progress.push_back(info->Progress());
    }
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(info->OperationResult(), Result::Succeeded);
    EXPECT_EQ(ContentDependencyDownloadManager::GetDownloadInfo(reference), nullptr);
}

}  // namespace
