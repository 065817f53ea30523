#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::KerboLibs::AntiCheat::Core {

// Counts the seconds the app has been played, across runs, in an encrypted preference. It loads its
// count at start-up but counts only after StartTimer.
class KerboTimer final : public Engine::Component {
public:
    // Played seconds held with a random offset (no checksum), stored as {"Offset", "Value"}.
    class TimerSafeInt final {
    public:
        static constexpr std::int32_t OFFSET_MINIMUM = -100000;
        static constexpr std::int32_t OFFSET_MAXIMUM = 100000;

        // Offset and stored value 0: zero seconds.
        TimerSafeInt() = default;
        TimerSafeInt(std::int32_t value);

        std::int32_t Value() const;
        operator std::int32_t() const { return Value(); }
        std::string ToString() const { return std::to_string(Value()); }

        friend TimerSafeInt operator+(const TimerSafeInt& a, const TimerSafeInt& b);
        friend TimerSafeInt operator-(const TimerSafeInt& a, const TimerSafeInt& b);

    private:
        friend struct KerboStudio::Core::Utilities::Serialization::JsonAccess;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("Offset", &TimerSafeInt::_offset),
                              JsonProperty("Value", &TimerSafeInt::_value)};
        }

        std::int32_t _offset = 0;
        std::int32_t _value = 0;

        static inline std::mutex s_lockObject;
        static inline std::optional<std::mt19937> s_rnd;
    };

    static constexpr std::string_view TimerSaveKey = "KerboTimer.SecondsPast";

    // Load-time hook after the first scene: creates the "KerboTimer" object.
    static void Init();
    static KerboTimer* Instance() { return s_instance.Get(); }

    const TimerSafeInt& SecondsPast() const { return _secondsPast; }

    bool IsPaused() const { return _isPaused; }
    // Pausing here also skips the first counting frame after the pause ends.
    void SetIsPaused(bool paused);

    void StartTimer();
    void StopTimer();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    TimerSafeInt _secondsPast = TimerSafeInt(0);
    float _fraction = 0.0f;
    bool _isStarted = false;
    bool _isPaused = false;
    bool _justUnpaused = false;

    static inline Engine::Ref<KerboTimer> s_instance;
};

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core
