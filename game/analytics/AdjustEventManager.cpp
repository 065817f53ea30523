/*
 * Sends attribution events through AdjustSdk and uses PlayerPrefs keys to keep unique ones from
 * going out again. A level completion is looked up in the milestone table given to Init, passes
 * the optional time and predecessor checks, then goes through SendEvent as a unique event.
 * SendEvent itself needs no Init; only the milestone path does.
 */
#include "game/analytics/AdjustEventManager.h"

#include <algorithm>
#include <exception>

#include "core/Timers/KerboTimer.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "game/analytics/AdjustSdk.h"

namespace Plumwick::Analytics {
namespace {

struct State {
    bool initialized = false;
    AdjustEventManager::LevelEvents levelEvents;
    AdjustEventManager::Getter shouldCheckTime = [] { return true; };
    AdjustEventManager::Getter shouldCheckPriorEvent = [] { return false; };
};

State& GetState() {
    static State state;
    return state;
}

// Returns true only when TrackEvent came back without throwing; SendEvent relies on this to decide
// whether to remember the event.
bool SendEventInternal(std::string_view eventToken,
                       const std::vector<AdjustEventManager::PartnerParam>& parameters) {
    try {
        AdjustEvent event{std::string(eventToken)};
        for (const auto& parameter : parameters) {
            event.AddPartnerParameter(parameter.Key, parameter.Value);
        }
        AdjustSdk::Instance().TrackEvent(event);
        // The token is a build setting: the line says only that an event went out.
        Engine::Log::Info("Adjust event sent");
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Error occurred! : ") + error.what());
    } catch (...) {
        Engine::Log::Error("Error occurred! : unknown error");
    }
    return false;
}

}  // namespace

std::string AdjustEventManager::PartnerParam::ToString() const {
    return "PartnerParam { Key = " + Key + ", Value = " + Value + " }";
}

void AdjustEventManager::Init(LevelEvents levelEvents, Getter shouldCheckTime, Getter shouldCheckPriorEvent) {
    State& state = GetState();
    state.levelEvents = std::move(levelEvents);
    // An empty std::function would throw when called, so a missing getter is replaced by the
    // default from a fresh State.
    state.shouldCheckTime = shouldCheckTime ? std::move(shouldCheckTime) : State{}.shouldCheckTime;
    state.shouldCheckPriorEvent =
        shouldCheckPriorEvent ? std::move(shouldCheckPriorEvent) : State{}.shouldCheckPriorEvent;
    state.initialized = true;
}

bool AdjustEventManager::IsInitialized() {
    return GetState().initialized;
}

void AdjustEventManager::SendUniqueLevelCompleteEvent(int levelNumber) {
    const State& state = GetState();
    if (!state.initialized) {
        Engine::Log::Error("AdjustEventManager --> must be initialized!");
        return;
    }
    // Levels without a milestone end quietly here; if a level number is listed twice, the first
    // entry counts.
    const auto entry =
        std::find_if(state.levelEvents.begin(), state.levelEvents.end(),
                     [levelNumber](const auto& milestone) { return milestone.first == levelNumber; });
    if (entry == state.levelEvents.end()) {
        return;
    }
    if (state.shouldCheckTime() && !TimeCheck(entry->second.MinTime)) {
        Engine::Log::Error("Time check could not pass!");
        return;
    }
    if (state.shouldCheckPriorEvent() && !PriorEventCheck(levelNumber)) {
        Engine::Log::Error("Prior event check could not pass!");
        return;
    }
    SendEvent(entry->second.EventToken, true);
}

void AdjustEventManager::SendEvent(std::string_view eventToken, bool unique, std::string_view keyPostfix,
                                   const std::vector<PartnerParam>& partnerParameters) {
    if (eventToken.empty()) {
        return;
    }
    if (unique && IsEventSentBefore(eventToken, keyPostfix)) {
        Engine::Log::Info("Adjust event already sent before");
        return;
    }
    // The key is written after tracking succeeds, so a failed event can be tried again later.
    // Writing it first would lose that event for good.
    if (SendEventInternal(eventToken, partnerParameters) && unique) {
        Engine::PlayerPrefs::SetInt(ConvertToEventKey(eventToken, keyPostfix), 1);
        static_cast<void>(Engine::PlayerPrefs::Save());
    }
}

bool AdjustEventManager::IsEventSentBefore(std::string_view eventToken, std::string_view keyPostfix) {
    // Only the key's presence counts, not its value.
    return Engine::PlayerPrefs::HasKey(ConvertToEventKey(eventToken, keyPostfix));
}

// Token "abc" with postfix "_x" gives "AdjustEvent_abc_x". Changing the prefix or the order would
// orphan the keys already stored, and unique events would go out again.
std::string AdjustEventManager::ConvertToEventKey(std::string_view eventToken, std::string_view keyPostfix) {
    return std::string(EVENT_CHECK_PREFIX) + std::string(eventToken) + std::string(keyPostfix);
}

bool AdjustEventManager::TimeCheck(float minTime) {
    using KerboStudio::KerboLibs::AntiCheat::Core::KerboTimer;
    const KerboTimer* timer = KerboTimer::Instance();
    // Without a timer the played time counts as 0, so only a minimum of 0 or less passes. A
    // minTime of 1.5 needs 90 seconds: 90 passes, 89 does not.
    const double playedSeconds = timer != nullptr ? timer->SecondsPast().Value() : 0;
    return static_cast<double>(minTime) * 60.0 <= playedSeconds;
}

// The predecessor is the entry before it in the table, not the next lower level number. With
// milestones 5, 10 and 20, level 20 needs the event of 10 to be stored, while 5 passes as the
// first. A skipped milestone therefore holds back its successor, and an unlisted level fails.
bool AdjustEventManager::PriorEventCheck(int levelNumber) {
    const LevelEvents& events = GetState().levelEvents;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].first == levelNumber) {
            return i == 0 || IsEventSentBefore(events[i - 1].second.EventToken);
        }
    }
    return false;
}

void AdjustEventManager::ResetForTests() {
    GetState() = State{};
}

}  // namespace Plumwick::Analytics
