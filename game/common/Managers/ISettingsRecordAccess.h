#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace Plumwick {

// The fields of the settings record that the language, audio and haptic managers keep.
struct ShellSettingsValues {
    std::string AppLanguageCode;
    bool EnableSoundFX = true;
    bool EnableMusic = true;
    bool HapticsEnabled = false;
};

// The managers' view of the shell's settings record: a read once no save of the record is in
// progress, and a save that first changes the stored fields. Main thread.
class ISettingsRecordAccess {
public:
    using Modifier = std::function<void(ShellSettingsValues&)>;

    virtual ~ISettingsRecordAccess() = default;

    virtual Engine::Task<ShellSettingsValues> ReadAsync() = 0;
    // True when written. The modifier sees the values as stored and changes only what it sets.
    virtual Engine::Task<bool> SaveAsync(Modifier modifier) = 0;
};

}  // namespace Plumwick
