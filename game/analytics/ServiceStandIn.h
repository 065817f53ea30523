#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ServiceCallLog.h"

namespace Plumwick::Analytics {

// Where a stand-in's answers arrive: on the main thread, or on a worker of the job pool, as the
// outside SDKs deliver theirs.
enum class AnswerThread { Main, Worker };

// How a stand-in fails when told to: with the service's own failure answer, or by raising an error.
enum class StandInFailure { None, Fails, Throws };

// The common part of every local stand-in for an outside service: its call record (one JSON line per
// call in logs/<service>.jsonl), whether it fails, and the thread and virtual-clock delay of its
// answers. A run makes services fail through the setting STANDIN_FAIL, a comma list of service names;
// tests through SetFailure. A stand-in always answers in the end unless a test holds its answers.
// Keys, tokens and ids go into records only as Presence(...). Any thread.
class ServiceStandIn final {
public:
    static constexpr const char* FAIL_SETTING = "STANDIN_FAIL";

    // `legacyFailSetting` names an older switch of this service alone ("1" fails), or is empty; its
    // owner registers it.
    explicit ServiceStandIn(std::string service, std::string legacyFailSetting = {});
    ~ServiceStandIn();
    ServiceStandIn(const ServiceStandIn&) = delete;
    ServiceStandIn& operator=(const ServiceStandIn&) = delete;

    const std::string& Service() const { return _log.Service(); }
    const Engine::ServiceCallLog& CallLog() const { return _log; }
    bool Record(std::string_view call, const nlohmann::json& fields = nullptr) {
        return _log.Record(call, fields);
    }

    // The test's switch when it is set; else Fails when the run's settings name this service.
    void SetFailure(StandInFailure failure);
    StandInFailure Failure() const;

    void SetAnswerThread(AnswerThread thread);
    // Seconds of the engine's real (unscaled) clock before an answer; 0 answers at once.
    void SetAnswerDelay(double seconds);
    // While held, answers wait in order; releasing sends them on as usual.
    void HoldAnswers(bool hold);
    size_t HeldCount() const;

    // Runs `answer` on the answer thread after the delay. On the main thread without a delay, a
    // main-thread answer runs before this returns.
    void Answer(std::function<void()> answer);

    // Tests only: no switch of its own, answers at once on the main thread, held answers dropped.
    void ResetForTests();

    // How a key, token or id is recorded: "present" or "absent".
    static const char* Presence(std::string_view secret);
    // True when STANDIN_FAIL lists `service`.
    static bool IsNamedToFail(std::string_view service);
    static void RegisterSettings();

private:
    struct Control;
    std::unique_ptr<Control> _control;
    Engine::ServiceCallLog _log;
    const std::string _legacyFailSetting;
};

}  // namespace Plumwick::Analytics
