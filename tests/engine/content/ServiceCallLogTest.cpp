/*
 * Exercises the JSON-lines log of service calls on real files in a temporary folder. The fixture
 * points the engine's data folder there, a test records calls through a log object, and the
 * outcome is read back both as raw lines and through Records(). The cases cover appending, text
 * that is not UTF-8, a folder that cannot be made, rotation by size and calls from several
 * threads. The data folder is shared state, set before a test body and cleared after it.
 */
#include "engine/content/ServiceCallLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/DataFolder.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::ServiceCallLog;
using nlohmann::json;
using Plumwick::Testing::TemporaryFolder;

// The final newline gives no extra empty entry, and a last line without one still counts, so two
// lines come back either way. A test that cares about the ending must look at the bytes itself.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::istringstream in(Plumwick::Testing::ReadBytes(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class ServiceCallLogTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::DataFolder::SetPath(_folder.Path()); }
    // Runs before _folder is destroyed, so the engine's path is cleared while the folder still
    // exists.
    void TearDown() override { Engine::DataFolder::SetPath({}); }

    TemporaryFolder _folder;
};

TEST_F(ServiceCallLogTest, AppendsOneJsonLinePerCallUnderLogsAndKeepsThemForTests) {
    {
        ServiceCallLog earlier("review-flow");
        EXPECT_TRUE(earlier.Record("request"));
    }
    ServiceCallLog log("review-flow");
    // The naming members cannot be overwritten by a field.
    EXPECT_TRUE(log.Record("launch", {{"error", "NoError"}, {"call", "other"}, {"service", "x"}, {"n", 3}}));

    const auto file = _folder.Path() / "logs" / "review-flow.jsonl";
    EXPECT_EQ(log.FilePath(), file);
    const auto lines = LinesOf(file);
    ASSERT_EQ(lines.size(), 2u) << "a new log of the same service appends";
    EXPECT_EQ(json::parse(lines[0]), (json{{"service", "review-flow"}, {"call", "request"}}));
    // The fields call "other" and service "x" are dropped, while error and n stay beside the two
    // names. Member order does not matter to this comparison.
    const json expected = {{"service", "review-flow"}, {"call", "launch"}, {"error", "NoError"}, {"n", 3}};
    EXPECT_EQ(json::parse(lines[1]), expected);
    EXPECT_EQ(log.Records(),
              (std::vector<json>{json{{"service", "review-flow"}, {"call", "request"}}, expected}))
        << "the records are the file's";
    EXPECT_EQ(Plumwick::Testing::ReadBytes(file).back(), '\n');
}

TEST_F(ServiceCallLogTest, InvalidTextIsReplacedRatherThanThrown) {
    ServiceCallLog log("share-sheet");
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on it by default.
    EXPECT_TRUE(log.Record("share", {{"targetPackage", std::string("bad\xff")}}));
    const auto lines = LinesOf(log.FilePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NO_THROW((void)json::parse(lines[0]));
}

TEST_F(ServiceCallLogTest, AnUnwritableFolderFailsTheRecordWarnsOnceAndKeepsNothingInMemory) {
    // "logs" is a file, so the folder cannot be made.
    Plumwick::Testing::WriteBytes(_folder / "logs", "not a folder");
    Plumwick::Testing::CapturingLogSink sink;
    ServiceCallLog log("url-opener");
    EXPECT_FALSE(log.Record("open"));
    EXPECT_FALSE(log.Record("open"));
    EXPECT_EQ(sink.Lines(Engine::LogSeverity::Warning).size(), 1u);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(ServiceCallLogTest, AFilePastItsLimitIsRotatedKeepingOneOlderFile) {
    ServiceCallLog log("analytics");
    const std::string padding(10 * 1024, 'p');
    // About 2.5 MB of lines: two rotations, so the oldest lines are gone.
    constexpr int CALLS = 250;
    for (int i = 0; i < CALLS; ++i) {
        ASSERT_TRUE(log.Record("event", {{"index", i}, {"padding", padding}}));
    }
    ASSERT_TRUE(std::filesystem::exists(log.RotatedFilePath()));
    EXPECT_EQ(log.RotatedFilePath(), _folder.Path() / "logs" / "analytics.jsonl.1");
    // The limit holds for the rotated file too, so a rotation has to come before the line that
    // would pass it.
    for (const auto& file : {log.FilePath(), log.RotatedFilePath()}) {
        EXPECT_LE(std::filesystem::file_size(file), ServiceCallLog::MAX_FILE_BYTES) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "logs" / "analytics.jsonl.2"));

    const auto records = log.Records();
    ASSERT_FALSE(records.empty());
    EXPECT_GT(records.front().at("index").get<int>(), 0) << "the first rotated file was replaced";
    EXPECT_EQ(records.back().at("index").get<int>(), CALLS - 1);
    for (size_t i = 1; i < records.size(); ++i) {
        EXPECT_EQ(records[i].at("index").get<int>(), records[i - 1].at("index").get<int>() + 1)
            << "the two files hold consecutive lines, oldest first";
    }
}

TEST_F(ServiceCallLogTest, CallsFromManyThreadsNeverShareALine) {
    ServiceCallLog log("analytics");
    constexpr int THREADS = 4;
    // Only the current file is read as lines below, so the 800 lines, about 460 KB together, must
    // fit without a rotation.
    constexpr int CALLS = 200;
    const std::string padding(500, 'p');
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // t is copied because the loop changes it. The log and the padding can be references,
        // since the threads are joined before either goes out of scope.
        threads.emplace_back([&log, &padding, t] {
            for (int i = 0; i < CALLS; ++i) {
                log.Record("event", {{"thread", t}, {"index", i}, {"padding", padding}});
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const auto lines = LinesOf(log.FilePath());
    ASSERT_EQ(lines.size(), static_cast<size_t>(THREADS * CALLS));
    // Lines of different threads may interleave, so next[t] holds the index expected from thread
    // t. Thread 0 index 0, thread 1 index 0, thread 0 index 1 would pass.
    std::vector<int> next(THREADS, 0);
    for (const auto& line : lines) {
        const json record = json::parse(line);
        const int t = record.at("thread").get<int>();
        EXPECT_EQ(record.at("index").get<int>(), next[t]++) << "each thread's calls keep their order";
    }
    EXPECT_EQ(log.Records().size(), lines.size());
}

}  // namespace
