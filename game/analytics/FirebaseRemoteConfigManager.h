#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/log/TypeName.h"
#include "engine/scene/Event.h"

namespace Plumwick::Analytics {

// Remote configuration on this machine: every parameter's built-in default, plus the overrides read
// from "remote-config.json" in the data folder when a fetch activates them. The file is one JSON
// object of key -> value; a value that does not fit its parameter keeps the default with a warning.
// Main thread only.
class FirebaseRemoteConfigManager final {
public:
    enum class ValueKind { Integer, Fraction, Flag, Text };

    // A typed value by key. On this build the Android pair is the one in use.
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
              _iosDefaultValue(std::move(iosDefault)) {
            if constexpr (KindOf() == std::nullopt) {
                throw std::invalid_argument("FirebaseRemoteConfigManager --> ParameterInfo --> Unsupported type: " +
                                            Engine::DottedName<T>());
            } else {
                RegisterDefault(_key, nlohmann::json(_defaultValue), *KindOf(), std::max(minimum, Minimum()),
                                Maximum());
            }
        }

        const std::string& Key() const { return _key; }
        const T& DefaultValue() const { return _defaultValue; }
        const std::string& IosKey() const { return _iosKey; }
        const T& IosDefaultValue() const { return _iosDefaultValue; }

        // The default until activation; afterwards the fetched value, or the default when none was
        // fetched for this key.
        T Value() const {
            if constexpr (KindOf() == std::nullopt) {
                return _defaultValue;
            } else {
                const auto fetched = ActiveValue(_key);
                if (!fetched) {
                    return _defaultValue;
                }
                return fetched->template get<T>();
            }
        }
        operator T() const { return Value(); }

    private:
        static constexpr std::optional<ValueKind> KindOf() {
            if constexpr (std::is_same_v<T, bool>) {
                return ValueKind::Flag;
            } else if constexpr (std::is_integral_v<T>) {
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
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<int64_t>(std::numeric_limits<T>::min());
            } else {
                return 0;
            }
        }
        static constexpr int64_t Maximum() {
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) < sizeof(int64_t)) {
                return static_cast<int64_t>(std::numeric_limits<T>::max());
            } else {
                return std::numeric_limits<int64_t>::max();
            }
        }

        std::string _key;
        T _defaultValue;
        std::string _iosKey;
        T _iosDefaultValue;
    };

    // True once a fetch has activated remote values.
    static bool IsInitialized();
    // Raised after each successful fetch and activation.
    static Engine::Event<>& OnInitialized();
    // Reads the overrides file and activates. When told to fail, the fetch ends without activating
    // (as offline), so waits for activation run into their time-out. The task never faults.
    static Engine::Task<> FetchDataAsync();

    // The "told to fail" switch of this stand-in; also set by the setting REMOTE_CONFIG_FAIL ("1").
    static void SetToldToFail(bool fail);
    static bool IsToldToFail();

    // The registered default of a key; nothing for a key no parameter registered.
    static std::optional<nlohmann::json> DefaultOf(const std::string& key);

    // Tests only: forgets activation, overrides and the switch (registered defaults stay).
    static void ResetForTests();

    static constexpr const char* OVERRIDES_FILE_NAME = "remote-config.json";
    static constexpr const char* FAIL_SETTING = "REMOTE_CONFIG_FAIL";
    // An overrides file past this size is not read; the defaults apply.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;

private:
    static void RegisterDefault(const std::string& key, nlohmann::json value, ValueKind kind, int64_t minimum,
                                int64_t maximum);
    // The activated value of a key converted to its kind; nothing before activation or without one.
    static std::optional<nlohmann::json> ActiveValue(const std::string& key);
};

}  // namespace Plumwick::Analytics
