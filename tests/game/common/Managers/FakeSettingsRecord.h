#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "game/common/Managers/ISettingsRecordAccess.h"

namespace Plumwick::Testing {

// The settings record in memory: counts saves, can be told to fail them, and lets a test look at
// the world at the moment of each save.
class FakeSettingsRecord final : public Plumwick::ISettingsRecordAccess {
public:
    Plumwick::ShellSettingsValues stored;
    int saves = 0;
    bool failSaves = false;
    std::function<void()> onSave;

    Engine::Task<Plumwick::ShellSettingsValues> ReadAsync() override {
        return Engine::Task<Plumwick::ShellSettingsValues>::FromResult(stored);
    }

    Engine::Task<bool> SaveAsync(Modifier modifier) override {
        if (failSaves) {
            return Engine::Task<bool>::FromException(
                std::make_exception_ptr(std::runtime_error("disk full")));
        }
        if (onSave) {
            onSave();
        }
        modifier(stored);
        ++saves;
        return Engine::Task<bool>::FromResult(true);
    }
};

}  // namespace Plumwick::Testing
