#pragma once

#include "engine/async/Task.h"
#include "game/common/Managers/ISettingsRecordAccess.h"

namespace Plumwick {

class SettingsSaveData;

// The managers' view of the shell's settings record. The record must outlive this view (the save
// manager owns it for the run).
class SettingsSaveDataAccess final : public ISettingsRecordAccess {
public:
    explicit SettingsSaveDataAccess(SettingsSaveData& record) : _record(record) {}

    Engine::Task<ShellSettingsValues> ReadAsync() override;
    // Only the fields the modifier changed are written back, so a language never chosen stays unset.
    Engine::Task<bool> SaveAsync(Modifier modifier) override;

private:
    SettingsSaveData& _record;
};

}  // namespace Plumwick
