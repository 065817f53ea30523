#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Utilities/LogInfo.h"
#include "core/Utilities/SerializationExtensions.h"
#include "core/Utilities/SerializationHelper.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"

namespace KerboStudio::KerboLibs::AntiCheat::Core {

// An enum key is stored under its member name, which its ToString (found next to the enum) gives.
template <class TEnum>
concept PreferenceKeyEnum = std::is_enum_v<TEnum> && requires(TEnum key) {
    { ToString(key) } -> std::convertible_to<std::string>;
};

// Preferences whose key and value are both stored encrypted (the preference serializer with its
// fixed cipher), so neither can be read or edited in the preference file. Main thread only, as the
// preference store; nothing here asks the store to write to disk.
class PreferenceExtensions final {
public:
    PreferenceExtensions() = delete;

    static bool HasFromPreferences(std::string_view key) {
        return Engine::PlayerPrefs::HasKey(StoredKey(key));
    }

    // A missing or empty entry gives defaultValue silently; one that cannot be decrypted or parsed
    // logs an error line and gives defaultValue.
    template <class T>
    static T GetFromPreferences(std::string_view key, T defaultValue = T{});

    static void SetToPreferences(const auto& value, std::string_view key) {
        Engine::PlayerPrefs::SetString(StoredKey(key),
                                       Utilities::SerializationHelper::Serialize(value, true).value_or(""));
    }

    template <PreferenceKeyEnum TEnum>
    static bool HasFromPreferences(TEnum key) {
        return HasFromPreferences(std::string(ToString(key)));
    }
    template <class T, PreferenceKeyEnum TEnum>
    static T GetFromPreferences(TEnum key, T defaultValue = T{}) {
        return GetFromPreferences<T>(std::string(ToString(key)), std::move(defaultValue));
    }
    template <PreferenceKeyEnum TEnum>
    static void SetToPreferences(const auto& value, TEnum key) {
        SetToPreferences(value, std::string(ToString(key)));
    }

    // The encrypted JSON text of the key; the same key text always gives the same stored key.
    static std::string StoredKey(std::string_view key) {
        return *Utilities::SerializationHelper::Serialize(std::string(key), true);
    }
};

template <class T>
T PreferenceExtensions::GetFromPreferences(std::string_view key, T defaultValue) {
    const std::string stored = Engine::PlayerPrefs::GetString(StoredKey(key));
    if (stored.empty()) {
        return defaultValue;
    }
    try {
        return Utilities::SerializationExtensions::Deserialize<T>(stored);
    } catch (const std::exception& error) {
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo("PreferenceExtensions", "GetFromPreferences",
                                                                 Engine::Log::FullText(error))
                               .ToString());
        return defaultValue;
    }
}

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core
