#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/SafeValues/SafeBool.h"
#include "core/SafeValues/SafeInt.h"
#include "core/SafeValues/SafeLong.h"
#include "engine/async/Task.h"
#include "engine/log/TypeName.h"
#include "engine/scene/Event.h"
#include "game/analytics/FirebaseSdk.h"

namespace Plumwick::Analytics {

namespace RemoteConfigDetail {
// The integer a parameter's type stands for: an enumeration's underlying type, else the type itself.
template <typename T>
using HeldType =
    typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
}  // namespace RemoteConfigDetail

// The game's one gateway to remote configuration. Every parameter registers its built-in default;
// InitAsync hands the defaults to the SDK and runs the first fetch-and-activate cycle, and each
// successful cycle ends, on the main thread, with readiness: IsInitialized turns true and
// OnInitialized is raised. On this machine the SDK is the stand-in that reads "remote-config.json"
// from the data folder. Main thread, except Value, which any thread may read.
class FirebaseRemoteConfigManager final {
public:
    enum class ValueKind { Integer, Fraction, Flag, Text };

    // A typed value by key. Only the Android pair is read; the iOS pair is declared. Keys are unique
    // among the parameters alive; a parameter's key is free again once it is destroyed.
    template <typename T>
    class ParameterInfo final {
    public:
        ParameterInfo(std::string key, T defaultValue)
            : ParameterInfo(key, defaultValue, key, defaultValue) {}
        ParameterInfo(std::string androidKey, T androidDefault, std::string iosKey, T iosDefault)
            : ParameterInfo(std::move(androidKey), std::move(androidDefault), std::move(iosKey),
                            std::move(iosDefault), Minimum()) {}
        // An integer whose remote value below `minimum` keeps the default, as a value of the wrong type
        // does (prices, counts and durations take 0).
        ParameterInfo(std::string androidKey, T androidDefault, std::string iosKey, T iosDefault,
                      int64_t minimum)
            : _key(std::move(androidKey)),
              _defaultValue(std::move(androidDefault)),
              _iosKey(std::move(iosKey)),
              _iosDefaultValue(std::move(iosDefault)),
              _minimum(std::max(minimum, Minimum())) {
            if constexpr (KindOf() == std::nullopt) {
                throw std::invalid_argument(
                    "FirebaseRemoteConfigManager --> ParameterInfo --> Unsupported type: " +
                    Engine::DottedName<T>());
            } else {
                RegisterDefault(_key, Registered(_defaultValue), _minimum, Maximum());
            }
        }
        ~ParameterInfo() {
            if constexpr (KindOf() != std::nullopt) {
                Unregister(_key);
            }
        }
        // The key is registered once, by this object.
        ParameterInfo(const ParameterInfo&) = delete;
        ParameterInfo& operator=(const ParameterInfo&) = delete;

        const std::string& Key() const { return _key; }
        const T& DefaultValue() const { return _defaultValue; }
        const std::string& IosKey() const { return _iosKey; }
        const T& IosDefaultValue() const { return _iosDefaultValue; }
        std::pair<std::string, T> AndroidInfoTuple() const { return {_key, _defaultValue}; }
        std::pair<std::string, T> IosInfoTuple() const { return {_iosKey, _iosDefaultValue}; }

        // The default until remote configuration is ready; then the SDK's active value, or the default
        // when that is empty, absent, of another kind or out of range (warned about at readiness).
        // Never cached, never throws.
        T Value() const {
            if (!IsInitialized()) {
                return _defaultValue;
            }
            if constexpr (std::is_same_v<T, bool>) {
                return ReadFlag(_key).value_or(_defaultValue);
            } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                const auto value = ReadInteger(_key, _minimum, Maximum());
                return value ? static_cast<T>(*value) : _defaultValue;
            } else if constexpr (std::is_floating_point_v<T>) {
                const auto value = ReadFraction(_key);
                return value ? static_cast<T>(*value) : _defaultValue;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return ReadText(_key).value_or(_defaultValue);
            } else {
                return _defaultValue;
            }
        }
        operator T() const { return Value(); }

        // The text of Value: "True" or "False", decimal digits (an enumeration by its number), the
        // shortest text that reads back as the same fraction, or the text itself.
        std::string ToString() const {
            const T value = Value();
            if constexpr (KindOf() == ValueKind::Flag) {
                return value ? "True" : "False";
            } else if constexpr (KindOf() == ValueKind::Integer) {
                return std::to_string(static_cast<typename Integer::type>(value));
            } else if constexpr (std::is_same_v<T, float>) {
                return FractionText(value);
            } else if constexpr (KindOf() == ValueKind::Fraction) {
                return FractionText(static_cast<double>(value));
            } else if constexpr (KindOf() == ValueKind::Text) {
                return value;
            } else {
                return {};
            }
        }

        // Value in a tamper-evident wrapper. Each exists only for the type it wraps (an enumeration
        // counts as its underlying integer), so a parameter of another type does not convert.
        operator KerboStudio::KerboLibs::AntiCheat::Core::SafeLong()
            const requires std::is_same_v<RemoteConfigDetail::HeldType<T>, int64_t> {
            return KerboStudio::KerboLibs::AntiCheat::Core::SafeLong(static_cast<int64_t>(Value()));
        }
        operator KerboStudio::KerboLibs::AntiCheat::Core::SafeInt()
            const requires std::is_same_v<RemoteConfigDetail::HeldType<T>, int32_t> {
            return KerboStudio::KerboLibs::AntiCheat::Core::SafeInt(static_cast<int32_t>(Value()));
        }
        operator KerboStudio::KerboLibs::AntiCheat::Core::SafeBool() const requires std::is_same_v<T, bool> {
            return KerboStudio::KerboLibs::AntiCheat::Core::SafeBool(Value());
        }

    private:
        using Integer = std::type_identity<RemoteConfigDetail::HeldType<T>>;

        static constexpr std::optional<ValueKind> KindOf() {
            if constexpr (std::is_same_v<T, bool>) {
                return ValueKind::Flag;
            } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                return ValueKind::Integer;
            } else if constexpr (std::is_floating_point_v<T>) {
                return ValueKind::Fraction;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return ValueKind::Text;
            } else {
                return std::nullopt;
            }
        }
        static constexpr int64_t Minimum() {
            if constexpr (KindOf() == ValueKind::Integer) {
                return static_cast<int64_t>(std::numeric_limits<typename Integer::type>::min());
            } else {
                return 0;
            }
        }
        static constexpr int64_t Maximum() {
            if constexpr (KindOf() == ValueKind::Integer) {
                using I = typename Integer::type;
                if constexpr (sizeof(I) < sizeof(int64_t) || std::is_signed_v<I>) {
                    return static_cast<int64_t>(std::numeric_limits<I>::max());
                }
            }
            return std::numeric_limits<int64_t>::max();
        }
        static RemoteDefault Registered(const T& value) {
            if constexpr (KindOf() == ValueKind::Integer) {
                return static_cast<int64_t>(value);
            } else if constexpr (KindOf() == ValueKind::Fraction) {
                return static_cast<double>(value);
            } else {
                return value;
            }
        }

        std::string _key;
        T _defaultValue;
        std::string _iosKey;
        T _iosDefaultValue;
        int64_t _minimum = 0;
    };

    FirebaseRemoteConfigManager() = delete;

    // True once a cycle has succeeded and its readiness step has run.
    static bool IsInitialized();
    // Raised by each readiness step; a handler added once ready is called at once and not kept.
    static Engine::LatchedEvent<>& OnInitialized();
    // Hands the defaults to the SDK, then one cycle; at once when already ready. Never faults: errors
    // are logged and the defaults stay.
    static Engine::Task<> InitAsync();
    // One fetch-and-activate cycle. A fetch that ends without success is logged and changes nothing;
    // a fetch that raises faults the task with that error.
    static Engine::Task<> FetchDataAsync();

    // The stand-in SDK's switch ("fails": the fetch ends with the status Failure). The setting
    // REMOTE_CONFIG_FAIL ("1") and STANDIN_FAIL naming "remote-config" do the same.
    static void SetToldToFail(bool fail);
    static bool IsToldToFail();
    static void RegisterSettings();

    // The registered default of a key; nothing for a key no parameter registered.
    static std::optional<nlohmann::json> DefaultOf(const std::string& key);

    // Tests only: not ready, no handlers, the stand-in SDK reset (registered defaults stay).
    static void ResetForTests();

    static constexpr const char* OVERRIDES_FILE_NAME = "remote-config.json";
    static constexpr const char* FAIL_SETTING = "REMOTE_CONFIG_FAIL";
    // A remote values file past this size is not read; the defaults apply.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;

private:
    // A key already registered throws std::invalid_argument naming it.
    static void RegisterDefault(const std::string& key, RemoteDefault value, int64_t minimum,
                                int64_t maximum);
    static void Unregister(const std::string& key);
    static std::string FractionText(double value);
    static std::string FractionText(float value);
    // The active remote value read as a kind: nothing when it is empty, does not read as the kind or
    // lies out of range.
    static std::optional<int64_t> ReadInteger(const std::string& key, int64_t minimum, int64_t maximum);
    static std::optional<double> ReadFraction(const std::string& key);
    static std::optional<bool> ReadFlag(const std::string& key);
    static std::optional<std::string> ReadText(const std::string& key);
};

}  // namespace Plumwick::Analytics
