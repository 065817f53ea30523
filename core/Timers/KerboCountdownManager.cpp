/*
 * Keeps named countdowns in a static table, ticks them on each update and carries them over
 * restarts through the preference store. One key holds the list of definitions, while each
 * countdown's remaining time and end time have keys of their own, built from its id. Init rebuilds
 * the table from the list, and InitializeCountdown decides whether a restored countdown goes on or
 * ends. Update then drives Tick, which lowers the remaining time and ends the run at zero.
 * Handlers run in the middle of these steps and may change the table.
 */
#include "core/Timers/KerboCountdownManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/content/BoundedJson.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace KerboStudio::KerboLibs::Countdown {
namespace {

// Works in milliseconds; any finer part of the span is cut off.
Engine::DateTime Plus(const Engine::DateTime& time, Engine::Ticks span) {
    return time.AddMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

}  // namespace

// One countdown and its stored values. A new one goes from NotInitialized to Ready, a restored one
// straight to Resumed or End. Starting leads to Started, and pausing and resuming switch between
// Paused and Resumed. Deleted is meant to be final: adding time, starting, pausing, resuming and
// ending all return without effect in it.
class KerboCountdownManager::KerboCountdown final : public IKerboCountdown {
public:
    KerboCountdown(std::string id, Engine::Ticks initialDuration, bool runOnlyGameplay, bool useUnscaledTime)
        : _id(std::move(id)),
          _initialDuration(initialDuration),
          _runOnlyGameplay(runOnlyGameplay),
          _useUnscaledTime(useUnscaledTime) {}

    Engine::EventToken AddOnStart(Handler handler) override {
        return AddStatusHandler(_onStart, KerboCountdownStatus::Started, std::move(handler));
    }
    void RemoveOnStart(const Engine::EventToken& token) override { _onStart.Unsubscribe(token); }
    Engine::EventToken AddOnPause(Handler handler) override {
        return AddStatusHandler(_onPause, KerboCountdownStatus::Paused, std::move(handler));
    }
    void RemoveOnPause(const Engine::EventToken& token) override { _onPause.Unsubscribe(token); }
    Engine::EventToken AddOnResume(Handler handler) override {
        return AddStatusHandler(_onResume, KerboCountdownStatus::Resumed, std::move(handler));
    }
    void RemoveOnResume(const Engine::EventToken& token) override { _onResume.Unsubscribe(token); }
    Engine::EventToken AddOnEnd(Handler handler) override {
        return AddStatusHandler(_onEnd, KerboCountdownStatus::End, std::move(handler));
    }
    void RemoveOnEnd(const Engine::EventToken& token) override { _onEnd.Unsubscribe(token); }
    Engine::EventToken AddOnRemainingTimeChange(RemainingTimeHandler handler) override {
        // Called before the move below, which would leave the handler empty.
        handler(RemainingTime());
        return _onRemainingTimeChange.Subscribe(std::move(handler));
    }
    void RemoveOnRemainingTimeChange(const Engine::EventToken& token) override {
        _onRemainingTimeChange.Unsubscribe(token);
    }

    KerboCountdownStatus Status() const override { return _status; }
    bool IsRunning() const override {
        return _status == KerboCountdownStatus::Started || _status == KerboCountdownStatus::Resumed;
    }
    const std::string& ID() const override { return _id; }
    Engine::Ticks InitialDuration() const override { return _initialDuration; }
    bool RunOnlyGameplay() const override { return _runOnlyGameplay; }
    bool UseUnscaledTime() const override { return _useUnscaledTime; }

    // Read from the store once and then cached. A missing or unreadable value counts as a full
    // initial duration.
    Engine::Ticks RemainingTime() override {
        if (!_remainingTime) {
            const std::string key = RemainingTimeKey();
            std::optional<Engine::Ticks> saved;
            if (Engine::PlayerPrefs::HasKey(key)) {
                saved = Engine::Formatters::ParseTimeSpan(Engine::PlayerPrefs::GetString(key));
            }
            _remainingTime = saved.value_or(_initialDuration);
        }
        return *_remainingTime;
    }

    std::optional<Engine::DateTime> EndTime() override {
        // While no end time is saved the member stays empty, so each call looks in the store
        // again.
        if (!_endTime) {
            const std::string key = EndTimeKey();
            if (Engine::PlayerPrefs::HasKey(key)) {
                _endTime = Engine::Formatters::ParseDateTime(Engine::PlayerPrefs::GetString(key),
                                                             Engine::DateTimeKind::Utc);
            }
        }
        return _endTime;
    }

    void AddTime(Engine::Ticks additionalTime, bool startIfOver) override {
        if (_status == KerboCountdownStatus::Deleted) {
            return;
        }
        // With 30 s left, adding 10 s gives 40 s, and an end time, if there is one, moves 10 s
        // later as well. The value is set before it is stored because storing writes the current
        // RemainingTime().
        SetRemainingTime(RemainingTime() + additionalTime);
        StoreRemainingTime();
        if (const auto end = EndTime()) {
            SetEndTime(Plus(*end, additionalTime));
        }
        _additionalTime = additionalTime;
        // Has no effect on a running countdown; a paused one is resumed, and one that is ready or
        // over begins a new run.
        if (startIfOver) {
            StartCountdown(false, true);
        }
    }

    void StartCountdown(bool restart, bool sendCallback) override {
        if (_status == KerboCountdownStatus::Deleted) {
            return;
        }
        // Without restart, only a countdown that is neither running nor paused gets a new run.
        // With restart, a new run replaces whatever was going on.
        if (!restart) {
            if (IsRunning()) {
                return;
            }
            if (_status == KerboCountdownStatus::Paused) {
                ResumeCountdown(sendCallback);
                return;
            }
        }
        // An initial duration of 60 s and a last AddTime of 10 s give a run of 70 s.
        const Engine::Ticks length = _initialDuration + _additionalTime;
        // A new run's end is counted from now: a pause of an earlier run must not move it later at
        // quit, which would read as a clock set back at the next start.
        _pauseTime.reset();
        SetEndTime(Plus(Engine::Clock::UtcNow(), length));
        SetRemainingTime(length);
        StoreRemainingTime();
        // Set before the handlers are called, so that they see a running countdown.
        _status = KerboCountdownStatus::Started;
        if (sendCallback) {
            _onStart.Invoke();
        }
    }

    void PauseCountdown(bool sendCallback) override {
        if (_status == KerboCountdownStatus::Deleted) {
            return;
        }
        if (!IsRunning()) {
            Engine::Log::Error("Not running!");
            return;
        }
        // Only the moment is noted here; the end time is moved when FixEndTime runs, on resume or
        // at quit.
        _pauseTime = EngineTime();
        _status = KerboCountdownStatus::Paused;
        if (sendCallback) {
            _onPause.Invoke();
        }
    }

    void ResumeCountdown(bool sendCallback) override {
        // Ready and NotInitialized are let through as well as Paused; the manager relies on this
        // to resume a restored countdown.
        if (IsRunning() || _status == KerboCountdownStatus::End) {
            Engine::Log::Error("Cannot resume!");
            return;
        }
        if (_status == KerboCountdownStatus::Deleted) {
            return;
        }
        FixEndTime();
        _status = KerboCountdownStatus::Resumed;
        if (sendCallback) {
            _onResume.Invoke();
        }
    }

    void EndCountdown(bool sendCallback) override {
        // A second call does nothing, so the end event is raised once per run.
        if (_status == KerboCountdownStatus::End || _status == KerboCountdownStatus::Deleted) {
            return;
        }
        // Listeners to the remaining time hear of zero before the status changes and the end event
        // follows.
        SetRemainingTime(Engine::Ticks::zero());
        StoreRemainingTime();
        _status = KerboCountdownStatus::End;
        if (sendCallback) {
            _onEnd.Invoke();
        }
    }

    // ---- used by the manager ----

    void SetStatus(KerboCountdownStatus status) { _status = status; }

    // Raises the change event only when the value differs.
    void SetRemainingTime(Engine::Ticks value) {
        // A remaining time not yet loaded counts as different, so the first value set on a new
        // countdown raises the event.
        if (_remainingTime == value) {
            return;
        }
        // Assigned first, so a handler that reads RemainingTime() gets the new value.
        _remainingTime = value;
        _onRemainingTimeChange.Invoke(value);
    }

    void StoreRemainingTime() {
        // A handler called just before may have led to Delete; writing now would bring the removed
        // key back.
        if (_status == KerboCountdownStatus::Deleted) {
            return;
        }
        Engine::PlayerPrefs::SetString(RemainingTimeKey(),
                                       Engine::Formatters::FormatTimeSpan(RemainingTime()));
    }

    // An empty value is never written and never clears the key.
    void SetEndTime(std::optional<Engine::DateTime> value) {
        if (value && value != _endTime) {
            Engine::PlayerPrefs::SetString(EndTimeKey(), Engine::Formatters::FormatDateTime(*value));
        }
        // After an empty value the next EndTime() reads the stored one again.
        _endTime = value;
    }

    // The time spent paused moves the end later.
    void FixEndTime() {
        // No pause is pending, as for a running countdown, so the end stays where it is.
        if (!_pauseTime) {
            return;
        }
        if (const auto end = EndTime()) {
            // Paused at engine second 100 and resumed at 130, the end moves 30 s later.
            SetEndTime(end->AddSeconds(EngineTime() - *_pauseTime));
        }
        // Cleared so that the same pause is not counted twice.
        _pauseTime.reset();
    }

    void Tick() {
        if (!IsRunning()) {
            return;
        }
        // Frame times add up until a whole second is reached: 0.7 plus 0.6 makes 1.3, which takes
        // off one second and carries about 0.3 forward.
        _timeCounter += _useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        if (_timeCounter < 1.0f) {
            return;
        }
        // A long frame may hold several seconds: 2.5 takes off two at once.
        const int seconds = static_cast<int>(std::floor(_timeCounter));
        SetRemainingTime(RemainingTime() - std::chrono::seconds(seconds));
        _elapsedSeconds += seconds;
        _timeCounter -= static_cast<float>(seconds);
        // The store is updated when the elapsed seconds are a multiple of 10, and saved when they
        // are also a multiple of 60, which keeps writes rare.
        if (_elapsedSeconds % 10 == 0) {
            StoreRemainingTime();
            if (_elapsedSeconds % 60 == 0) {
                Engine::PlayerPrefs::Save();
            }
        }
        // The value may have dropped below zero, for example from 1 s by a step of 2 s;
        // EndCountdown brings it back to zero.
        if (RemainingTime() <= Engine::Ticks::zero()) {
            EndCountdown(true);
        }
    }

    // Status Deleted, and both keys removed.
    void Delete() {
        _status = KerboCountdownStatus::Deleted;
        Engine::PlayerPrefs::DeleteKey(RemainingTimeKey());
        Engine::PlayerPrefs::DeleteKey(EndTimeKey());
    }

private:
    // Shared by the four status events. A handler called at once is not subscribed, so it does not
    // hear when the status is reached again later.
    Engine::EventToken AddStatusHandler(Engine::Event<>& event, KerboCountdownStatus matching,
                                        Handler handler) {
        if (_status == matching) {
            handler();
            return {};
        }
        return event.Subscribe(std::move(handler));
    }

    // Seconds on the clock chosen by the same flag as in Tick. Only the difference between two
    // readings is used.
    double EngineTime() const {
        return _useUnscaledTime ? Engine::Time::UnscaledTime() : Engine::Time::TimeSinceStart();
    }
    // Both keys depend on the id alone, so two objects with the same id share their stored values.
    // DeleteCountdown relies on this when it deletes through a freshly read object.
    std::string RemainingTimeKey() const { return std::string(REMAINING_TIME_KEY_PREFIX) + _id; }
    std::string EndTimeKey() const { return std::string(END_TIME_KEY_PREFIX) + _id; }

    const std::string _id;
    const Engine::Ticks _initialDuration;
    const bool _runOnlyGameplay;
    const bool _useUnscaledTime;
    KerboCountdownStatus _status = KerboCountdownStatus::NotInitialized;
    // Empty until first read or set.
    std::optional<Engine::Ticks> _remainingTime;
    std::optional<Engine::DateTime> _endTime;
    // The part of a second carried from one Tick to the next.
    float _timeCounter = 0;
    // Whole seconds ticked by this object, over all its runs; it sets the rhythm of storing.
    int32_t _elapsedSeconds = 0;
    Engine::Ticks _additionalTime{0};
    // Engine time at which the pending pause began; empty when there is none.
    std::optional<double> _pauseTime;
    Engine::Event<> _onStart;
    Engine::Event<> _onPause;
    Engine::Event<> _onResume;
    Engine::Event<> _onEnd;
    Engine::Event<Engine::Ticks> _onRemainingTimeChange;
};

Engine::Ref<KerboCountdownManager> KerboCountdownManager::s_instance;
// Pairs in order of insertion, searched one by one.
std::vector<std::pair<std::string, std::shared_ptr<KerboCountdownManager::KerboCountdown>>>
    KerboCountdownManager::s_countdownDict;
// Separate from s_instance, so the table stays loaded when the manager's scene object is
// destroyed.
bool KerboCountdownManager::s_isInitialized = false;
Engine::Event<IKerboCountdown&> KerboCountdownManager::s_onCountdownInitialized;

void KerboCountdownManager::CreateInstance() {
    Engine::SceneObject::Create("KerboCountdownManager").AddComponent<KerboCountdownManager>();
}

void KerboCountdownManager::Awake() {
    // Only one instance stays: a further one destroys its own scene object and leaves the table
    // alone.
    if (s_instance) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    s_instance = Engine::Ref<KerboCountdownManager>(this);
    Engine::DontDestroyOnLoad(GetSceneObject());
    Init();
}

void KerboCountdownManager::OnDestroy() {
    // A surplus instance being destroyed must not clear the reference to the one in use.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void KerboCountdownManager::Update() {
    if (!s_isInitialized) {
        return;
    }
    // A handler may create or delete countdowns while we tick.
    CountdownList countdowns;
    // The copied shared pointers also keep a countdown alive if a handler removes it during its
    // own Tick.
    countdowns.reserve(s_countdownDict.size());
    for (const auto& entry : s_countdownDict) {
        countdowns.push_back(entry.second);
    }
    for (auto it = countdowns.rbegin(); it != countdowns.rend(); ++it) {
        const auto& countdown = *it;
        // Skips a countdown that an earlier handler in this pass removed. Comparing the pointer,
        // not just the id, also catches one replaced under the same id.
        if (Find(countdown->ID()) == countdown) {
            countdown->Tick();
        }
    }
}

void KerboCountdownManager::OnApplicationQuit() {
    if (!s_isInitialized) {
        return;
    }
    for (const auto& entry : s_countdownDict) {
        // Matters for paused countdowns: after 20 s of pause the stored end moves 20 s later, so
        // that pause does not count as elapsed time at the next start.
        entry.second->FixEndTime();
    }
}

// Runs from Awake and from the create, get and delete calls, so the table is loaded by whichever
// comes first.
void KerboCountdownManager::Init() {
    if (s_isInitialized) {
        return;
    }
    s_countdownDict.clear();
    for (const auto& countdown : ReadSavedList()) {
        // If the saved list holds an id twice, the later entry wins.
        RemoveFromTable(countdown->ID());
        s_countdownDict.emplace_back(countdown->ID(), countdown);
        InitializeCountdown(*countdown, false);
    }
    s_isInitialized = true;
}

std::shared_ptr<IKerboCountdown> KerboCountdownManager::CreateCountdown(const std::string& id,
                                                                        Engine::Ticks initialDuration,
                                                                        bool runOnlyGameplay,
                                                                        bool useUnscaledTime,
                                                                        bool overwriteIfExists, bool start) {
    // Loads the saved countdowns first, so an id from an earlier session counts as existing.
    Init();
    if (id.empty()) {
        Engine::Log::Error("id cannot be null or empty!");
        return nullptr;
    }
    if (initialDuration <= Engine::Ticks::zero()) {
        Engine::Log::Error("initialDuration must be positive!");
        return nullptr;
    }
    if (const auto existing = Find(id)) {
        if (!overwriteIfExists) {
            Engine::Log::Error("The countdown already exists with ID: " + id);
            return nullptr;
        }
        Engine::Log::Info("The countdown will be overwritten with ID: " + id);
        RemoveFromTable(id);
        // Also removes the stored remaining and end time; otherwise the new countdown would read
        // the old values under the same id.
        existing->Delete();
    }

    auto countdown = std::make_shared<KerboCountdown>(id, initialDuration, runOnlyGameplay, useUnscaledTime);
    s_countdownDict.emplace_back(id, countdown);
    // The list is read again and rewritten with any older entry for this id dropped. It holds
    // definitions only, so the progress of the others is not affected.
    CountdownList list = ReadSavedList();
    std::erase_if(list, [&](const auto& saved) { return saved->ID() == id; });
    list.push_back(countdown);
    WriteSavedList(list);

    // Comes before the start, so a handler added during the initialisation event hears the start
    // event.
    InitializeCountdown(*countdown, true);
    if (start) {
        countdown->StartCountdown(false, true);
    }
    return countdown;
}

// Null when no countdown has this id.
std::shared_ptr<IKerboCountdown> KerboCountdownManager::GetCountdown(const std::string& id) {
    Init();
    return Find(id);
}

bool KerboCountdownManager::DeleteCountdown(const std::string& id) {
    Init();
    // The saved list, not the table, decides whether the countdown exists.
    CountdownList list = ReadSavedList();
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& saved) { return saved->ID() == id; });
    if (found == list.end()) {
        return false;
    }
    RemoveFromTable(id);
    // The saved entry is a separate object: one obtained earlier from the table keeps its status.
    (*found)->Delete();
    list.erase(found);
    WriteSavedList(list);
    return true;
}

void KerboCountdownManager::DeleteAllCountdowns() {
    Init();
    // Unlike DeleteCountdown, this marks the table's own objects, so pointers held by callers
    // report Deleted.
    for (const auto& entry : s_countdownDict) {
        entry.second->Delete();
    }
    s_countdownDict.clear();
    Engine::PlayerPrefs::DeleteKey(SAVED_COUNTDOWNS_KEY);
}

void KerboCountdownManager::InitializeCountdown(KerboCountdown& countdown, bool isNewCreated) {
    // Each object is initialised once; a further call neither changes it nor raises the event.
    if (countdown.Status() != KerboCountdownStatus::NotInitialized) {
        return;
    }
    if (isNewCreated) {
        countdown.SetStatus(KerboCountdownStatus::Ready);
    } else {
        // Stays zero when the end has passed or is not believable, and the countdown is then ended
        // below.
        Engine::Ticks remaining{0};
        // Time spent while the app was closed does not count here, so the stored remaining time is
        // used as it is.
        if (countdown.RunOnlyGameplay()) {
            remaining = countdown.RemainingTime();
        } else if (const auto end = countdown.EndTime()) {
            // With an end at 12:00:30 and a clock at 12:00:10, 20 s are left; if 25 s were stored,
            // it goes on with 20. More left than stored, such as an hour against 25 s, suggests a
            // clock set back, and the countdown ends.
            const auto left = std::chrono::duration_cast<Engine::Ticks>(*end - Engine::Clock::UtcNow());
            if (left <= Engine::Ticks::zero()) {
                Engine::Log::Warning("Reset countdown : " + countdown.ID());
            } else if (left > countdown.RemainingTime()) {
                Engine::Log::Error("Fraud detected! : " + countdown.ID());
            } else {
                Engine::Log::Warning("Resume countdown : " + countdown.ID() + " : " +
                                     Engine::Formatters::FormatTimeSpan(left));
                remaining = left;
            }
        } else {
            // No end is saved, as for a countdown that was created but not started, so the stored
            // or initial time is counted from now.
            remaining = countdown.RemainingTime();
            countdown.SetEndTime(Plus(Engine::Clock::UtcNow(), remaining));
        }
        countdown.SetRemainingTime(remaining);
        countdown.StoreRemainingTime();
        // The status is not saved, so a restored countdown with time left runs on, even if it was
        // paused before.
        if (remaining > Engine::Ticks::zero()) {
            countdown.ResumeCountdown(true);
        } else {
            countdown.EndCountdown(true);
        }
    }
    // Raised last, when the status is settled: a handler for resume or end added to a restored
    // countdown here is called at once.
    s_onCountdownInitialized.Invoke(countdown);
}

// Builds new objects in status NotInitialized and leaves the table as it is.
KerboCountdownManager::CountdownList KerboCountdownManager::ReadSavedList() {
    CountdownList list;
    const std::string text = Engine::PlayerPrefs::GetString(SAVED_COUNTDOWNS_KEY);
    if (text.empty()) {
        return list;
    }
    // Text that cannot be parsed becomes a JSON null, which the array check below turns away.
    const nlohmann::json saved = Engine::BoundedJson::TryParse(text).value_or(nullptr);
    if (!saved.is_array()) {
        Engine::Log::Error("The saved countdowns could not be read; they are ignored.");
        return list;
    }
    for (const auto& entry : saved) {
        std::optional<Engine::Ticks> duration;
        // The order matters: each key is tested with contains before it is read, since reading a
        // missing key of a const JSON object is undefined.
        const bool complete = entry.is_object() && entry.contains("id") && entry["id"].is_string() &&
                              entry.contains("initialDuration") && entry["initialDuration"].is_string() &&
                              entry.contains("runOnlyGameplay") && entry["runOnlyGameplay"].is_boolean() &&
                              entry.contains("useUnscaledTime") && entry["useUnscaledTime"].is_boolean();
        if (complete) {
            duration = Engine::Formatters::ParseTimeSpan(entry["initialDuration"].get<std::string>());
        }
        // Covers both an incomplete entry and a duration that could not be parsed; the remaining
        // entries are still read.
        if (!duration) {
            Engine::Log::Error("A saved countdown could not be read; it is ignored.");
            continue;
        }
        list.push_back(std::make_shared<KerboCountdown>(entry["id"].get<std::string>(), *duration,
                                                        entry["runOnlyGameplay"].get<bool>(),
                                                        entry["useUnscaledTime"].get<bool>()));
    }
    return list;
}

void KerboCountdownManager::WriteSavedList(const CountdownList& list) {
    // The ordered type keeps the keys in the order written below.
    nlohmann::ordered_json saved = nlohmann::ordered_json::array();
    for (const auto& countdown : list) {
        saved.push_back(
            {{"id", countdown->ID()},
             {"initialDuration", Engine::Formatters::FormatTimeSpan(countdown->InitialDuration())},
             {"runOnlyGameplay", countdown->RunOnlyGameplay()},
             {"useUnscaledTime", countdown->UseUnscaledTime()}});
    }
    Engine::PlayerPrefs::SetString(SAVED_COUNTDOWNS_KEY, saved.dump());
    // Saved at once, so a created or deleted countdown does not wait for the next save from Tick.
    Engine::PlayerPrefs::Save();
}

// Does not call Init, so what it finds depends on the table having been loaded.
std::shared_ptr<KerboCountdownManager::KerboCountdown> KerboCountdownManager::Find(const std::string& id) {
    const auto found = std::find_if(s_countdownDict.begin(), s_countdownDict.end(),
                                    [&](const auto& entry) { return entry.first == id; });
    return found == s_countdownDict.end() ? nullptr : found->second;
}

void KerboCountdownManager::RemoveFromTable(const std::string& id) {
    // Drops only the table's reference: the stored keys stay, and a caller's pointer remains
    // valid.
    std::erase_if(s_countdownDict, [&](const auto& entry) { return entry.first == id; });
}

// The preference store is left alone, so the next Init reads back whatever is saved there.
void KerboCountdownManager::ResetForTests() {
    s_instance = nullptr;
    s_countdownDict.clear();
    s_isInitialized = false;
    s_onCountdownInitialized.RemoveAllListeners();
}

}  // namespace KerboStudio::KerboLibs::Countdown
