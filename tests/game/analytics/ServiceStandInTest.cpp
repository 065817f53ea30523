#include "game/analytics/ServiceStandIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/content/DataFolder.h"
#include "engine/settings/Settings.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Plumwick::Analytics::AnswerThread;
using Plumwick::Analytics::ServiceStandIn;
using Plumwick::Analytics::StandInFailure;
using Plumwick::Testing::AsyncLoop;

constexpr const char* LEGACY_SETTING = "TEST_STANDIN_LEGACY_FAIL";

class ServiceStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(_folder.Path());
        Engine::Settings::Register(LEGACY_SETTING, "0");
    }
    // Runs before the members are destroyed, so the data folder no longer points at the temporary
    // folder when that one goes.
    void TearDown() override {
        Engine::Settings::ClearOverrides();
        Engine::DataFolder::SetPath({});
    }

    std::vector<std::string> FileLines() const {
        std::ifstream in(_folder.Path() / "logs" / "test-service.jsonl");
        std::vector<std::string> lines;
        // If the file does not exist, the first read fails and the list stays empty, so a test
        // sees zero lines rather than an error.
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    Plumwick::Testing::TemporaryFolder _folder;
    AsyncLoop _loop;
    ServiceStandIn _standIn{"test-service", LEGACY_SETTING};
};

TEST_F(ServiceStandInTest, ACallIsOneJsonLineOfItsServiceWithSecretsOnlyAsPresence) {
    const std::string token = "abcdef123456";
    ASSERT_TRUE(_standIn.Record(
        "start", {{"appToken", ServiceStandIn::Presence(token)}, {"adId", ServiceStandIn::Presence("")}}));
    ASSERT_TRUE(_standIn.Record("stop"));

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    // Parsed before comparing, so the order of the keys in the line does not matter. The search
    // for the token below uses the raw line, to catch it anywhere in the text.
    EXPECT_EQ(
        json::parse(lines[0]),
        (json{{"service", "test-service"}, {"call", "start"}, {"appToken", "present"}, {"adId", "absent"}}));
    EXPECT_EQ(lines[0].find(token), std::string::npos);
    EXPECT_EQ(_standIn.CallLog().Records().size(), 2u);
    EXPECT_EQ(_standIn.CallLog().Records()[1].at("call"), "stop");
}

TEST_F(ServiceStandInTest, EachFailureSwitchIsHonouredAndOnlyForItsService) {
    const struct {
        const char* name;
        std::function<void(ServiceStandIn&)> tell;
        StandInFailure expected;
    } cases[] = {
        {"nothing told", [](ServiceStandIn&) {}, StandInFailure::None},
        {"the test's switch", [](ServiceStandIn& s) { s.SetFailure(StandInFailure::Fails); },
         StandInFailure::Fails},
        {"told to throw", [](ServiceStandIn& s) { s.SetFailure(StandInFailure::Throws); },
         StandInFailure::Throws},
        {"named alone in the setting",
         [](ServiceStandIn&) { Engine::Settings::Override(ServiceStandIn::FAIL_SETTING, "test-service"); },
         StandInFailure::Fails},
        {"named in a list with blanks",
         [](ServiceStandIn&) {
             // Entries are split at commas and the blanks around them dropped, so the middle one
             // matches.
             Engine::Settings::Override(ServiceStandIn::FAIL_SETTING, "ads, test-service ,x");
         },
         StandInFailure::Fails},
        {"another service named",
         [](ServiceStandIn&) {
             // An entry must equal the whole service name: one of these is longer than
             // "test-service" and the other is only its beginning, so neither counts.
             Engine::Settings::Override(ServiceStandIn::FAIL_SETTING, "test-service-2,test");
         },
         StandInFailure::None},
        {"the service's older switch",
         [](ServiceStandIn&) { Engine::Settings::Override(LEGACY_SETTING, "1"); }, StandInFailure::Fails},
        {"the test's throw wins over the setting",
         [](ServiceStandIn& s) {
             Engine::Settings::Override(ServiceStandIn::FAIL_SETTING, "test-service");
             s.SetFailure(StandInFailure::Throws);
         },
         StandInFailure::Throws},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Settings::ClearOverrides();
        _standIn.ResetForTests();
        c.tell(_standIn);
        EXPECT_EQ(_standIn.Failure(), c.expected);
    }
    EXPECT_THROW(Engine::Settings::Override(ServiceStandIn::FAIL_SETTING, "Ads;x"), std::invalid_argument);
    EXPECT_NO_THROW(Engine::Settings::Override(ServiceStandIn::FAIL_SETTING, ""));
}

TEST_F(ServiceStandInTest, AnswersComeOnTheirThreadAfterTheirDelayOrWhenReleased) {
    // Atomic, because the answer may run on a worker thread while the test thread polls the count.
    struct Answered {
        std::atomic<int> count{0};
        std::atomic<bool> onMain{false};
    };
    const auto answer = [](Answered& answered) {
        return [&answered] {
            // Stored before the count is raised, so once the count is seen as 1 the flag already
            // belongs to that answer.
            answered.onMain = Engine::MainThreadQueue::IsMainThread();
            ++answered.count;
        };
    };

    Answered inline_;
    _standIn.Answer(answer(inline_));
    EXPECT_EQ(inline_.count, 1) << "on the main thread without a delay: before Answer returns";
    EXPECT_TRUE(inline_.onMain);

    Answered worker;
    _standIn.SetAnswerThread(AnswerThread::Worker);
    _standIn.Answer(answer(worker));
    ASSERT_TRUE(AsyncLoop::StepUntilWithJobs([&] { return worker.count == 1; }));
    EXPECT_FALSE(worker.onMain);

    Answered fromWorkerThread;
    _standIn.SetAnswerThread(AnswerThread::Main);
    // The join makes sure Answer has returned before the count is read, so the 0 below means the
    // answer waits for the main thread, not that the thread was slow.
    std::thread([&] { _standIn.Answer(answer(fromWorkerThread)); }).join();
    EXPECT_EQ(fromWorkerThread.count, 0) << "asked on another thread: posted to the main thread";
    AsyncLoop::Step();
    EXPECT_EQ(fromWorkerThread.count, 1);
    EXPECT_TRUE(fromWorkerThread.onMain);

    Answered late;
    _standIn.SetAnswerDelay(2.0);
    _standIn.Answer(answer(late));
    // Three steps of 0.6 s give 1.8 s, just short of the 2.0 s delay. The first of the two further
    // steps reaches 2.4 s, and the count of 1 after both shows that the answer came once.
    AsyncLoop::Steps(3, 0.6);
    EXPECT_EQ(late.count, 0) << "1.8 s of the virtual clock";
    AsyncLoop::Steps(2, 0.6);
    EXPECT_EQ(late.count, 1);

    Answered held;
    // The delay is taken off first, so that holding is the only thing that can keep these two
    // answers back.
    _standIn.SetAnswerDelay(0.0);
    _standIn.HoldAnswers(true);
    _standIn.Answer(answer(held));
    _standIn.Answer(answer(held));
    AsyncLoop::Steps(5);
    EXPECT_EQ(held.count, 0);
    EXPECT_EQ(_standIn.HeldCount(), 2u);
    // Releasing delivers both answers before it returns: the counts are checked with no step in
    // between.
    _standIn.HoldAnswers(false);
    EXPECT_EQ(held.count, 2);
    EXPECT_EQ(_standIn.HeldCount(), 0u);
}

}  // namespace
