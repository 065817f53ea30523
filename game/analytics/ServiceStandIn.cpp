#include "game/analytics/ServiceStandIn.h"

#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/async/JobPool.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/settings/Settings.h"

namespace Plumwick::Analytics {
namespace {

bool IsServiceNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Calls `visit` with each trimmed, non-empty name of a comma list; stops when it returns true.
template <typename Visit>
bool AnyListedName(std::string_view list, Visit visit) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        // Without a comma the rest of the list is the name and the loop ends after it. "analytics,
        // ,remote-config " visits "analytics", skips the blank entry and visits "remote-config".
        // Only spaces are trimmed, so a tab stays in the name.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        while (!name.empty() && name.front() == ' ') {
            name.remove_prefix(1);
        }
        while (!name.empty() && name.back() == ' ') {
            name.remove_suffix(1);
        }
        if (!name.empty() && visit(name)) {
            return true;
        }
    }
    return false;
}

void Deliver(std::function<void()> answer, AnswerThread thread, double delaySeconds);

Engine::Task<> DeliverLater(std::function<void()> answer, AnswerThread thread, int milliseconds) {
    co_await Engine::Delay(milliseconds);
    // The delay passed on is zero, as the wait is over; passing the old one would start another
    // wait without end.
    Deliver(std::move(answer), thread, 0.0);
}

void Deliver(std::function<void()> answer, AnswerThread thread, double delaySeconds) {
    if (!Engine::MainThreadQueue::IsMainThread()) {
        // Timers and the job pool are started from the main thread.
        Engine::MainThreadQueue::Post([answer = std::move(answer), thread, delaySeconds]() mutable {
            Deliver(std::move(answer), thread, delaySeconds);
        });
        return;
    }
    if (delaySeconds > 0.0) {
        // Rounding up keeps a tiny delay from becoming none: 0.0004 s is 0.4 ms and waits 1 ms.
        DeliverLater(std::move(answer), thread, static_cast<int>(std::ceil(delaySeconds * 1000.0))).Forget();
        return;
    }
    if (thread == AnswerThread::Main) {
        // With no delay on the main thread, the answer runs before the service's own call returns,
        // so a service must release its locks before it answers.
        answer();
        return;
    }
    Engine::JobPool::Run(std::move(answer)).Forget();
}

}  // namespace

struct ServiceStandIn::Control {
    mutable std::mutex mutex;
    StandInFailure failure = StandInFailure::None;
    AnswerThread thread = AnswerThread::Main;
    double delaySeconds = 0.0;
    bool holding = false;
    // Kept in order of arrival, which is also the order of release.
    std::deque<std::function<void()>> held;
};

ServiceStandIn::ServiceStandIn(std::string service, std::string legacyFailSetting)
    : _control(std::make_unique<Control>()),
      _log(std::move(service)),
      _legacyFailSetting(std::move(legacyFailSetting)) {
    RegisterSettings();
}

ServiceStandIn::~ServiceStandIn() = default;

void ServiceStandIn::RegisterSettings() {
    Engine::Settings::Register(FAIL_SETTING, "", Engine::SettingKind::Plain,
                               [](std::string_view value) -> std::optional<std::string> {
                                   // The visitor returns true for a bad name, so the search stops
                                   // at the first one. An empty value lists no names and is
                                   // accepted.
                                   const bool bad = AnyListedName(value, [](std::string_view name) {
                                       for (const char c : name) {
                                           if (!IsServiceNameCharacter(c)) {
                                               return true;
                                           }
                                       }
                                       return false;
                                   });
                                   if (bad) {
                                       return "must be a comma list of service names (a-z, 0-9, -)";
                                   }
                                   return std::nullopt;
                               });
}

bool ServiceStandIn::IsNamedToFail(std::string_view service) {
    RegisterSettings();
    return AnyListedName(Engine::Settings::Get(FAIL_SETTING),
                         [service](std::string_view name) { return name == service; });
}

const char* ServiceStandIn::Presence(std::string_view secret) {
    // Gives only a word about the value, so a record can show that a token was there without
    // holding it.
    return secret.empty() ? "absent" : "present";
}

void ServiceStandIn::SetFailure(StandInFailure failure) {
    const std::lock_guard lock(_control->mutex);
    _control->failure = failure;
}

StandInFailure ServiceStandIn::Failure() const {
    {
        const std::lock_guard lock(_control->mutex);
        // A failure set here wins, but None does not switch off the settings: a service named
        // there still fails. The settings can only lead to Fails; Throws has to be set in code.
        // The lock ends before the settings are read.
        if (_control->failure != StandInFailure::None) {
            return _control->failure;
        }
    }
    const bool legacy = !_legacyFailSetting.empty() && Engine::Settings::IsRegistered(_legacyFailSetting) &&
                        Engine::Settings::Get(_legacyFailSetting) == "1";
    return legacy || IsNamedToFail(Service()) ? StandInFailure::Fails : StandInFailure::None;
}

void ServiceStandIn::SetAnswerThread(AnswerThread thread) {
    const std::lock_guard lock(_control->mutex);
    _control->thread = thread;
}

void ServiceStandIn::SetAnswerDelay(double seconds) {
    const std::lock_guard lock(_control->mutex);
    // The comparison also turns a negative number or NaN into no delay.
    _control->delaySeconds = seconds > 0.0 ? seconds : 0.0;
}

void ServiceStandIn::HoldAnswers(bool hold) {
    std::deque<std::function<void()>> released;
    {
        const std::lock_guard lock(_control->mutex);
        _control->holding = hold;
        if (!hold) {
            // The answers are taken out under the lock and passed on after it, as Answer locks the
            // same mutex and would deadlock. Going through Answer applies the thread and delay set
            // now, and holds them again if holding has resumed.
            released.swap(_control->held);
        }
    }
    for (auto& answer : released) {
        Answer(std::move(answer));
    }
}

size_t ServiceStandIn::HeldCount() const {
    const std::lock_guard lock(_control->mutex);
    return _control->held.size();
}

void ServiceStandIn::Answer(std::function<void()> answer) {
    AnswerThread thread = AnswerThread::Main;
    double delaySeconds = 0.0;
    {
        const std::lock_guard lock(_control->mutex);
        if (_control->holding) {
            _control->held.push_back(std::move(answer));
            return;
        }
        thread = _control->thread;
        delaySeconds = _control->delaySeconds;
    }
    Deliver(std::move(answer), thread, delaySeconds);
}

void ServiceStandIn::ResetForTests() {
    const std::lock_guard lock(_control->mutex);
    _control->failure = StandInFailure::None;
    _control->thread = AnswerThread::Main;
    _control->delaySeconds = 0.0;
    _control->holding = false;
    // Held answers are dropped without being called, so their callers get no completion. Answers
    // already on their way to delivery still arrive.
    _control->held.clear();
}

}  // namespace Plumwick::Analytics
