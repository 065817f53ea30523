/*
 * Tests LocalGamesService on its own: signing in, the rules for steps and unlocking, the progress
 * file in the engine's data folder and the call log. A service is brought up by Activate and then
 * AuthenticateAsync, and the stored file is read during that time, so a test that prepares a file
 * writes it before calling SignedIn. A restart is played by making a second service over the same
 * folder; whatever it knows must have come from the file. The returned tasks are read with
 * Result() directly, without running engine frames.
 */
#include "game/common/Services/LocalGamesService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/settings/Settings.h"
#include "game/analytics/ServiceStandIn.h"
#include "game/common/Services/GPGSIds.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Plumwick::GPGSIds;
using Plumwick::LocalGamesService;
using Plumwick::SignInStatus;

class LocalGamesServiceTest : public ::testing::Test {
protected:
    // Done in the constructor because a test may override a setting before it has made a service.
    LocalGamesServiceTest() { LocalGamesService::RegisterSettings(); }
    void TearDown() override { Engine::Settings::ClearOverrides(); }

    // A service as a new start finds it: activated over the data folder and signed in.
    static std::unique_ptr<LocalGamesService> SignedIn() {
        auto service = std::make_unique<LocalGamesService>();
        service->Activate();
        // EXPECT and not ASSERT, since a fatal gtest assertion cannot stand in a function that
        // returns a value. After a failed sign-in the service is still returned, and the test goes
        // on with it.
        EXPECT_EQ(service->AuthenticateAsync().Result(), SignInStatus::Success);
        return service;
    }

    // Parsing throws when the file is absent or not valid JSON, so a test that calls this without
    // a stored file fails there.
    nlohmann::json StoredFile() const {
        std::ifstream in(engine.DataDir() / LocalGamesService::FILE_NAME);
        return nlohmann::json::parse(in);
    }

    // gtest builds a new fixture, and so a new engine, for each test. The check that refused calls
    // write no file needs the data folder to begin without one.
    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::CapturingLogSink log;
};

TEST_F(LocalGamesServiceTest, SignsInUnlessToldToFail) {
    {
        // Scoped so that the signed-in service is gone before the failing one is made.
        LocalGamesService service;
        service.Activate();
        EXPECT_EQ(service.AuthenticateAsync().Result(), SignInStatus::Success);
        EXPECT_TRUE(service.IsAuthenticated());
    }
    Engine::Settings::Override(LocalGamesService::FAIL_SETTING, "1");
    LocalGamesService refused;
    refused.Activate();
    EXPECT_EQ(refused.AuthenticateAsync().Result(), SignInStatus::InternalError);
    EXPECT_FALSE(refused.IsAuthenticated());
    // One step for this achievement would be accepted after signing in, so the missing sign-in is
    // what refuses it. The answer is false and not an exception.
    EXPECT_FALSE(refused.IncrementAchievementAsync(GPGSIds::achievement_helpful_hand, 1).Result());
    // The value is checked when it is set: a bad one throws at the override and does not wait for
    // the next sign-in.
    EXPECT_THROW(Engine::Settings::Override(LocalGamesService::FAIL_SETTING, "yes"), std::invalid_argument);
}

// A second way to make the sign-in fail, through a comma-separated list shared by several
// services. The name must be found when it stands alone and when it follows another name and a
// blank; a list that names only another service must leave the sign-in working.
TEST_F(LocalGamesServiceTest, TheRunsListOfFailingStandInsNamesItToo) {
    const struct {
        const char* list;
        SignInStatus expected;
    } cases[] = {
        {"games-service", SignInStatus::InternalError},
        {"analytics, games-service", SignInStatus::InternalError},
        {"analytics", SignInStatus::Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Each pass replaces the list of the pass before. The last case can succeed only because
        // "games-service" is no longer in it.
        Engine::Settings::Override(Plumwick::Analytics::ServiceStandIn::FAIL_SETTING, c.list);
        LocalGamesService service;
        service.Activate();
        EXPECT_EQ(service.AuthenticateAsync().Result(), c.expected);
    }
}

// Covers both ways of adding progress, by steps and by percentage, and the two bounds they keep:
// steps do not pass the target and do not fall.
TEST_F(LocalGamesServiceTest, StepsAreCappedAtEachTargetAndReachingItUnlocks) {
    const auto held = SignedIn();
    LocalGamesService& service = *held;
    const std::string hints = GPGSIds::achievement_helpful_hand;  // target 5
    EXPECT_TRUE(service.IncrementAchievementAsync(hints, 3).Result());
    EXPECT_FALSE(service.ProgressOf(hints).unlocked);
    // 3 + 4 would be 7, but the target is 5, so 5 is stored and the achievement unlocks. The call
    // still counts as a success although two steps were dropped.
    EXPECT_TRUE(service.IncrementAchievementAsync(hints, 4).Result());
    EXPECT_EQ(service.ProgressOf(hints).steps, 5);
    EXPECT_TRUE(service.ProgressOf(hints).unlocked);

    const std::string coins = GPGSIds::achievement_coin_collector;  // target 10000
    // 25 percent of 10000 gives 2500 steps.
    EXPECT_TRUE(service.ReportProgressAsync(coins, 25.0).Result());
    EXPECT_EQ(service.ProgressOf(coins).steps, 2500);
    // 10 percent would be 1000 steps, below the 2500 already held. The lower report is accepted
    // with true and changes nothing.
    EXPECT_TRUE(service.ReportProgressAsync(coins, 10.0).Result());
    EXPECT_EQ(service.ProgressOf(coins).steps, 2500) << "progress never goes back";
}

TEST_F(LocalGamesServiceTest, RefusesWhatTheGamesServiceWouldRefuse) {
    struct RefusedCase {
        const char* name;
        std::string id;
        int32_t steps;
    };
    // Each case has one reason to be refused. The last two use an achievement that does take
    // steps, so the step count alone is at fault there.
    const RefusedCase cases[] = {
        {"unknown achievement", "CgkInotanachievmnt", 1},
        {"steps for a plain unlock", GPGSIds::achievement_first_step, 1},
        {"no steps", GPGSIds::achievement_helpful_hand, 0},
        {"negative steps", GPGSIds::achievement_helpful_hand, -3},
    };
    const auto held = SignedIn();
    LocalGamesService& service = *held;
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(service.IncrementAchievementAsync(c.id, c.steps).Result());
        // Asking for the progress of an unknown id is allowed and gives zero steps.
        EXPECT_EQ(service.ProgressOf(c.id).steps, 0);
    }
    EXPECT_FALSE(service.ReportProgressAsync("CgkInotanachievmnt", 100.0).Result());
    // Neither signing in nor a refused call writes the file; it appears with the first accepted
    // progress.
    EXPECT_FALSE(std::filesystem::exists(engine.DataDir() / LocalGamesService::FILE_NAME));
}

TEST_F(LocalGamesServiceTest, ProgressSurvivesARestartInOneAtomicallyWrittenFile) {
    {
        // The block ends the first service before the file is read, so nothing below can come from
        // its memory.
        const auto held = SignedIn();
        LocalGamesService& service = *held;
        // This achievement refuses steps, yet a report of 100 percent unlocks it.
        ASSERT_TRUE(service.ReportProgressAsync(GPGSIds::achievement_first_step, 100.0).Result());
        ASSERT_TRUE(service.IncrementAchievementAsync(GPGSIds::achievement_puzzle_solver, 12).Result());
    }
    const nlohmann::json stored = StoredFile();
    EXPECT_EQ(stored["achievements"][GPGSIds::achievement_first_step]["unlocked"], true);
    EXPECT_EQ(stored["achievements"][GPGSIds::achievement_puzzle_solver]["steps"], 12);
    // No temporary file may remain beside the stored one once the calls have returned.
    EXPECT_FALSE(
        std::filesystem::exists(engine.DataDir() / (std::string(LocalGamesService::FILE_NAME) + ".tmp")));

    // The restart: a new service that has only the file to go by.
    const auto again = SignedIn();
    EXPECT_TRUE(again->ProgressOf(GPGSIds::achievement_first_step).unlocked);
    EXPECT_EQ(again->ProgressOf(GPGSIds::achievement_puzzle_solver).steps, 12);
}

TEST_F(LocalGamesServiceTest, ADamagedFileIsReportedAndTheServiceStartsEmpty) {
    // Three kinds of damage: text that is not JSON, JSON that is not an object, and an object
    // whose "achievements" is not an object itself.
    const char* damaged[] = {"{not json", "[1, 2]", R"({"achievements": 5})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        log.Clear();
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // SignedIn reads it. Opening it also empties the file that the pass before stored.
        std::ofstream(engine.DataDir() / LocalGamesService::FILE_NAME) << text;
        const auto held = SignedIn();
        LocalGamesService& service = *held;
        EXPECT_EQ(log.Count("[GamesService] The stored achievements are unreadable"), 1u);
        EXPECT_EQ(service.ProgressOf(GPGSIds::achievement_first_step).steps, 0);
        // Starting empty must leave a working service that takes new progress.
        EXPECT_TRUE(service.IncrementAchievementAsync(GPGSIds::achievement_hint_master, 2).Result());
    }
    // A stored value beyond its target is held at the target.
    std::ofstream(engine.DataDir() / LocalGamesService::FILE_NAME)
        << R"({"achievements": {")" << GPGSIds::achievement_helpful_hand << R"(": {"steps": 900}}})";
    // The 900 steps in the file come back as 5, the target, so the cap holds for loaded values as
    // well as for added ones.
    EXPECT_EQ(SignedIn()->ProgressOf(GPGSIds::achievement_helpful_hand).steps, 5);
}

TEST_F(LocalGamesServiceTest, AnUnreadableFileIsSetAsideAndTheNextStoreLeavesIt) {
    // Valid content that would unlock the first achievement. The oversize case is built on it, so
    // finding that achievement still locked shows that the file's content was not used.
    const std::string good = R"({"achievements": {")" + std::string(GPGSIds::achievement_first_step) +
                             R"(": {"unlocked": true}}})";
    const struct {
        const char* name;
        std::string bytes;
        // The cause as it stands in the log line. In "{not json" the parser takes the "n" at byte
        // 2 for the start of "null" and stops at the "o", which is byte 3.
        std::string reason;
    } cases[] = {
        // Readable JSON, but past the bound: refused unread.
        {"oversize",
         good.substr(0, good.size() - 1) + R"(, "pad": ")" +
             std::string(LocalGamesService::MAX_FILE_BYTES, 'x') + "\"}",
         "(larger than " + std::to_string(LocalGamesService::MAX_FILE_BYTES) + " bytes)"},
        {"not JSON", "{not json", "(JSON parse error at byte 3 (an unknown word))"},
        {"no achievements object", R"({"achievements": [1]})", "(no \"achievements\" object)"},
    };
    const std::filesystem::path file = engine.DataDir() / LocalGamesService::FILE_NAME;
    const std::filesystem::path aside = file.string() + LocalGamesService::DAMAGED_SUFFIX;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Removes what the pass before set aside, so that the copy compared below is this pass's
        // own.
        std::filesystem::remove(aside);
        Plumwick::Testing::WriteBytes(file, c.bytes);
        const auto held = SignedIn();
        LocalGamesService& service = *held;

        EXPECT_FALSE(service.ProgressOf(GPGSIds::achievement_first_step).unlocked) << "the defaults";
        // Counts all lines of the service: the one message below has to be the only one.
        EXPECT_EQ(log.Count("[GamesService]"), 1u);
        EXPECT_EQ(log.Count("[GamesService] The stored achievements are unreadable " + c.reason +
                            "; starting without them. Kept the file as games-service.json.damaged"),
                  1u);
        // The file is moved and not copied, which leaves its old place free for the next store.
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_TRUE(service.IncrementAchievementAsync(GPGSIds::achievement_hint_master, 2).Result());
        // Compared after the store above, because that write is what could have overwritten the
        // player's old data.
        EXPECT_EQ(Plumwick::Testing::ReadBytes(aside), c.bytes) << "kept byte for byte";
        EXPECT_EQ(StoredFile()["achievements"][GPGSIds::achievement_hint_master]["steps"], 2);
    }
}

TEST_F(LocalGamesServiceTest, AnEntryOfTheWrongShapeIsSkippedWithAWarningAndTheOthersCount) {
    // nlohmann/json makes an object from a list of pairs that begin with a string. The first two
    // entries are good, the first with "steps" left out. The other four each have one fault: a
    // number in quotes, a bare number for an entry, a word for a boolean, and a fraction for
    // steps.
    nlohmann::json achievements = {
        {GPGSIds::achievement_first_step, {{"unlocked", true}}},
        {GPGSIds::achievement_coin_saver, {{"steps", 120}, {"unlocked", false}}},
        {GPGSIds::achievement_helpful_hand, {{"steps", "3"}}},
        {GPGSIds::achievement_hint_master, 7},
        {GPGSIds::achievement_threeday_streak, {{"unlocked", "yes"}, {"steps", 0}}},
        {GPGSIds::achievement_puzzle_solver, {{"steps", 4.5}}},
    };
    std::ofstream(engine.DataDir() / LocalGamesService::FILE_NAME)
        << nlohmann::json{{"achievements", achievements}};
    const auto held = SignedIn();
    LocalGamesService& service = *held;

    EXPECT_TRUE(service.ProgressOf(GPGSIds::achievement_first_step).unlocked);
    EXPECT_EQ(service.ProgressOf(GPGSIds::achievement_coin_saver).steps, 120);
    for (const char* skipped : {GPGSIds::achievement_helpful_hand, GPGSIds::achievement_hint_master,
                                GPGSIds::achievement_threeday_streak, GPGSIds::achievement_puzzle_solver}) {
        SCOPED_TRACE(skipped);
        EXPECT_EQ(service.ProgressOf(skipped).steps, 0);
        // The entry is dropped as a whole: the streak's valid "steps" does not save it from its
        // bad "unlocked".
        EXPECT_FALSE(service.ProgressOf(skipped).unlocked);
        EXPECT_EQ(log.Count("[GamesService] The stored progress of " + std::string(skipped) +
                            " is not of the expected shape; it is skipped."),
                  1u);
    }
    // Four lines for four bad entries, so the good ones give no warning and the file as a whole is
    // not called unreadable.
    EXPECT_EQ(log.Count("[GamesService]"), 4u);
    // One bad entry does not make the file damaged, so it is not set aside.
    EXPECT_FALSE(std::filesystem::exists(engine.DataDir() / "games-service.json.damaged"));
}

TEST_F(LocalGamesServiceTest, RecordsEveryCallAsAJsonLineUnderLogs) {
    {
        // The service is destroyed at the end of the block, before its log file is opened for
        // reading.
        const auto held = SignedIn();
        LocalGamesService& service = *held;
        service.IncrementAchievementAsync(GPGSIds::achievement_hint_explorer, 2).Result();
        service.ShowAchievementsUI();
    }
    std::ifstream in(engine.DataDir() / "logs" / "games-service.jsonl");
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) {
        // Each line is parsed by itself; a line that is cut off or holds no "call" string would
        // throw and fail the test.
        calls.push_back(nlohmann::json::parse(line)["call"].get<std::string>());
    }
    // The first two calls come from SignedIn. Comparing the whole list checks the order and also
    // that nothing else was recorded.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"activate", "authenticate", "increment", "showAchievementsUI"}));
}

}  // namespace
