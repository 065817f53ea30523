/*
 * Counts played seconds from unscaled frame time and keeps the total masked by a random offset.
 * Awake loads the saved total, StartTimer opens the gate, and Update then adds whole seconds and
 * writes them back at intervals. One live instance owns the count, and a later duplicate removes
 * itself.
 */
#include "core/Timers/KerboTimer.h"

#include <chrono>

#include "core/SafeValues/PreferenceExtensions.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace KerboStudio::KerboLibs::AntiCheat::Core {
namespace {

// Keeps the low 32 bits, so adding and later subtracting an offset cancels out even past the
// limit: 2147483600 with offset 100 is stored as -2147483596 and reads back as 2147483600.
std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace

KerboTimer::TimerSafeInt::TimerSafeInt(std::int32_t value) {
    {
        // The generator is shared by all values, so seeding it on first use and drawing from it
        // both happen under the lock.
        const std::lock_guard lock(s_lockObject);
        if (!s_rnd) {
            s_rnd.emplace(static_cast<std::mt19937::result_type>(
                std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        }
        _offset = std::uniform_int_distribution<std::int32_t>(OFFSET_MINIMUM, OFFSET_MAXIMUM)(*s_rnd);
    }
    _value = Wrap(std::int64_t{value} + _offset);
}

std::int32_t KerboTimer::TimerSafeInt::Value() const {
    return Wrap(std::int64_t{_value} - _offset);
}

KerboTimer::TimerSafeInt operator+(const KerboTimer::TimerSafeInt& a, const KerboTimer::TimerSafeInt& b) {
    return KerboTimer::TimerSafeInt(Wrap(std::int64_t{a.Value()} + b.Value()));
}

KerboTimer::TimerSafeInt operator-(const KerboTimer::TimerSafeInt& a, const KerboTimer::TimerSafeInt& b) {
    return KerboTimer::TimerSafeInt(Wrap(std::int64_t{a.Value()} - b.Value()));
}

void KerboTimer::Init() {
    Engine::SceneObject::Create("KerboTimer").AddComponent<KerboTimer>();
}

void KerboTimer::Awake() {
    // A duplicate returns before loading, and the check in OnDestroy keeps its removal from
    // clearing the live instance.
    if (KerboTimer* live = s_instance.Get(); live != nullptr && live != this) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    s_instance = Engine::Ref<KerboTimer>(this);
    _secondsPast = PreferenceExtensions::GetFromPreferences<TimerSafeInt>(TimerSaveKey, TimerSafeInt());
    Engine::DontDestroyOnLoad(GetSceneObject());
}

void KerboTimer::OnDestroy() {
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void KerboTimer::SetIsPaused(bool paused) {
    _isPaused = paused;
    if (paused) {
        _justUnpaused = true;
    }
}

void KerboTimer::StartTimer() {
    _isStarted = true;
    _isPaused = false;
}

void KerboTimer::StopTimer() {
    _isStarted = false;
}

void KerboTimer::OnApplicationPause(bool paused) {
    _isPaused = paused;
}

void KerboTimer::Update() {
    if (!_isStarted || _isPaused) {
        return;
    }
    // Drops one frame's delta after SetIsPaused(true), so the time spent paused does not enter the
    // count.
    if (_justUnpaused) {
        _justUnpaused = false;
        return;
    }
    // With 0.25 waiting, a 2.5 s frame makes 2.75: one second is counted now, and the 1.75 left
    // yields another next frame.
    _fraction += Engine::Time::UnscaledDeltaTime();
    if (_fraction < 1.0f) {
        return;
    }
    // A new offset every second; at most one second per frame, the rest waits in _fraction.
    _secondsPast = TimerSafeInt(_secondsPast.Value() + 1);
    _fraction -= 1.0f;
    const std::int32_t seconds = _secondsPast.Value();
    // Reached only when the count has just changed. At 55 the total is only written; at 60 it is
    // written and the store is saved, and the return avoids a second write below.
    if (seconds % 60 == 0) {
        if (seconds > 0) {
            PreferenceExtensions::SetToPreferences(_secondsPast, TimerSaveKey);
        }
        Engine::PlayerPrefs::Save();
        return;
    }
    if (seconds % 5 == 0 && seconds > 0) {
        PreferenceExtensions::SetToPreferences(_secondsPast, TimerSaveKey);
    }
}

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core
