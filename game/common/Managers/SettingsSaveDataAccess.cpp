/*
 * Translates between the settings save container and the flat values the managers work with. A
 * read converts the container once it is available; a save converts it, lets the modifier edit a
 * copy, and writes back the differences.
 */
#include "game/common/Managers/SettingsSaveDataAccess.h"

#include <utility>

#include "game/common/SaveData/SettingsSaveData.h"

namespace Plumwick {

namespace {

using Container = SettingsSaveData::SettingsSaveDataContainer;

ShellSettingsValues ToValues(const Container& container) {
    ShellSettingsValues values;
    // The optional is flattened to a plain string, so callers cannot tell an unset code from the
    // fallback text.
    values.AppLanguageCode = container.Localization.AppLanguageCode.value_or("");
    values.EnableSoundFX = container.Audio.EnableSoundFX;
    values.EnableMusic = container.Audio.EnableMusic;
    values.HapticsEnabled = container.Haptics.Enabled;
    return values;
}

void WriteChanged(const ShellSettingsValues& before, const ShellSettingsValues& after, Container& container) {
    // If only the haptics switch was changed, both codes are equal here and the container's
    // optional is left untouched.
    if (after.AppLanguageCode != before.AppLanguageCode) {
        container.Localization.AppLanguageCode = after.AppLanguageCode;
    }
    if (after.EnableSoundFX != before.EnableSoundFX) {
        container.Audio.EnableSoundFX = after.EnableSoundFX;
    }
    if (after.EnableMusic != before.EnableMusic) {
        container.Audio.EnableMusic = after.EnableMusic;
    }
    if (after.HapticsEnabled != before.HapticsEnabled) {
        container.Haptics.Enabled = after.HapticsEnabled;
    }
}

}  // namespace

Engine::Task<ShellSettingsValues> SettingsSaveDataAccess::ReadAsync() {
    Engine::Task<Container*> container = _record.GetDataContainerAsync();
    const Container* const data = co_await container;
    co_return ToValues(*data);
}

Engine::Task<bool> SettingsSaveDataAccess::SaveAsync(Modifier modifier) {
    // The snapshot is taken inside the callback, so the comparison is against the container as it
    // is being saved.
    return _record.SaveAsync([modifier = std::move(modifier)](Container& container) {
        const ShellSettingsValues before = ToValues(container);
        ShellSettingsValues after = before;
        // An empty std::function would throw when called; here it simply changes nothing.
        if (modifier) {
            modifier(after);
        }
        WriteChanged(before, after, container);
    });
}

}  // namespace Plumwick
