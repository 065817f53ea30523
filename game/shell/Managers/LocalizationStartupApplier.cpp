/*
 * Turns the device's culture into an ISO code and settles which language the game starts in.
 * InitAsync works out the device code and its locale first, then awaits the settings record and
 * hands the resulting code to LocalizationHelper. The settings record must have been set there
 * beforehand, or the task fails. Awake and OnDestroy keep one shared instance.
 */
#include "game/shell/Managers/LocalizationStartupApplier.h"

#include <array>
#include <stdexcept>

#include "engine/content/CultureInfo.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Managers/ISettingsRecordAccess.h"
#include "game/common/Managers/LocalizationHelper.h"

namespace Plumwick {

namespace {

// Device languages 1 to 41, in order; every other value is English.
// clang-format off
constexpr std::array<const char*, 41> ISO_CODES = {
    "ar", "en", "en", "en", "en", "en", "cs", "en", "en", "en",     // 1..10
    "en", "en", "en", "fr", "de", "en", "en", "hu", "en", "id",     // 11..20
    "it", "ja", "ko", "en", "en", "en", "pl", "pt", "ro", "ru",     // 21..30
    "en", "en", "en", "es", "en", "th", "tr", "en", "vi", "zh",     // 31..40
    "zh-TW",                                                        // 41
};
// clang-format on

}  // namespace

std::string LocalizationStartupApplier::ToIsoCode(Engine::SystemLanguage language) {
    // Subtracting one and casting to unsigned lets a single comparison refuse both ends: 1 gives
    // index 0 ("ar"), 41 gives index 40 ("zh-TW"), while 0 becomes -1, wraps to a huge number and
    // falls to "en".
    const auto index = static_cast<unsigned>(static_cast<int>(language) - 1);
    if (index >= ISO_CODES.size()) {
        return "en";
    }
    return ISO_CODES[index];
}

Engine::SystemLanguage LocalizationStartupApplier::DeviceLanguage() {
    return Engine::SystemLanguageFromCode(Engine::CultureInfo::DeviceCulture()->Name());
}

std::string LocalizationStartupApplier::GetDeviceLanguageCode(bool normalizeChineseToZhTW) {
    const std::string code = ToIsoCode(DeviceLanguage());
    // Only a bare "zh" (language 40) is changed; language 41 already yields "zh-TW".
    if (normalizeChineseToZhTW && code == "zh") {
        return "zh-TW";
    }
    return code;
}

void LocalizationStartupApplier::Awake() {
    LocalizationStartupApplier* const live = s_instance.Get();
    if (live != nullptr && live != this) {
        Engine::Log::Warning(
            "Duplicate LocalizationStartupApplier detected. Destroying duplicate component.");
        Engine::Destroy(*this);
        return;
    }
    s_instance = this;
}

void LocalizationStartupApplier::OnDestroy() {
    // A destroyed duplicate gets here too, and must not clear the reference to the live one.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

Engine::Task<> LocalizationStartupApplier::InitAsync() {
    const std::string deviceCode = GetDeviceLanguageCode(normalizeChineseToZhTW);
    const Engine::Locale* const deviceLocale = Engine::Localization::GetLocale(deviceCode);
    const std::string fallbackCode = defaultLanguageCode;

    const std::shared_ptr<ISettingsRecordAccess> settingsRecord = LocalizationHelper::SettingsRecord();
    if (!settingsRecord) {
        throw std::logic_error("LocalizationStartupApplier: no settings record to read the language from");
    }
    Engine::Task<ShellSettingsValues> read = settingsRecord->ReadAsync();
    const ShellSettingsValues values = co_await read;

    // A saved code is used as it stands, without asking whether the content has its locale.
    std::string languageCode = values.AppLanguageCode;
    if (languageCode.empty()) {
        languageCode = deviceLocale != nullptr ? deviceCode : fallbackCode;
        // The lambda holds its own copy of the code. Saving comes before the change, so a save
        // that throws leaves the language as it was.
        Engine::Task<bool> save = settingsRecord->SaveAsync(
            [languageCode](ShellSettingsValues& stored) { stored.AppLanguageCode = languageCode; });
        co_await save;
    }
    Engine::Task<> change = LocalizationHelper::ChangeLanguageAsync(languageCode);
    co_await change;
}

}  // namespace Plumwick
