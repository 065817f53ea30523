/*
 * Replaces file storage with memory, so tests can steer every outcome of loading, saving, backing
 * up and restoring. FakeSaveData hands a FakeSaveDataProcessor to the record base, and the
 * processor does its work on a FakeStore that the test also holds. The test sets contents and
 * failure flags there beforehand, then reads the order of calls and the saved values.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/SaveDataProcessor.h"
#include "engine/async/Task.h"

// An in-memory store with a primary copy and a backup, which can be told to fail, for the tests of
// the recovery order and of the record base.
namespace Plumwick::Testing {

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;

// Equality compares both members, so leftovers of a half-finished load show up even when Value is
// right.
struct FakeContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    int Value = 0;
    std::vector<int> Items;

    bool operator==(const FakeContainer& other) const { return Value == other.Value && Items == other.Items; }
};

// A damaged flag marks a copy as present but unreadable, whatever its optional holds. The failure
// flags are read at the moment of each call, so a test can switch them between steps.
struct FakeStore {
    std::optional<FakeContainer> primary;
    bool primaryDamaged = false;
    std::optional<FakeContainer> backup;
    bool backupDamaged = false;

    bool failInit = false;
    bool failBackup = false;
    bool failRestore = false;
    bool failSave = false;
    bool failDelete = false;
    // When set, a save takes its snapshot of the container and then waits for it.
    std::optional<Engine::TaskCompletionSource<>> saveGate;

    // Entries are added before a failure flag is looked at, so failed attempts are listed too;
    // IsDataExistAsync leaves no entry. savedValues grows only when a save succeeds.
    std::vector<std::string> calls;
    std::vector<int> savedValues;
};

class FakeSaveDataProcessor final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<FakeContainer> {
public:
    explicit FakeSaveDataProcessor(std::shared_ptr<FakeStore> store) : _store(std::move(store)) {}

    // Keeps only the address of the container, so the caller's object has to outlive the
    // processor's use of it. The failure is thrown from the call itself, not delivered in a task.
    Engine::Task<> InitAsync(
        FakeContainer& saveDataContainer, std::string saveDataFileName,
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>) override {
        _store->calls.push_back("init " + saveDataFileName);
        if (_store->failInit) {
            throw std::runtime_error("no storage");
        }
        SetDataContainer(&saveDataContainer);
        return Engine::Task<>::CompletedTask();
    }

    // Needs a primary copy unless the damaged flag is set, which is exactly when IsDataExistAsync
    // answers true. The -1 left in Items lets a test see whether a failed load was cleaned up.
    Engine::Task<> LoadDataAsync() override {
        _store->calls.push_back("load");
        if (_store->primaryDamaged) {
            // A damaged file fails part-way, after filling some members.
            DataContainer()->Items.push_back(-1);
            throw std::runtime_error("damaged");
        }
        *DataContainer() = *_store->primary;
        return Engine::Task<>::CompletedTask();
    }

    Engine::Task<> SaveDataAsync() override {
        _store->calls.push_back("save");
        // Copied before the wait, so changes made meanwhile are not part of this save. If Value is
        // 1 at the call and becomes 2 while the gate is closed, savedValues receives 1.
        const FakeContainer snapshot = *DataContainer();
        if (_store->saveGate) {
            Engine::Task<> gate = _store->saveGate->GetTask();
            co_await gate;
        }
        // Checked after the gate, so a test can still decide the outcome while the save is
        // waiting. This method is a coroutine, so the exception goes to its task instead of out of
        // the call.
        if (_store->failSave) {
            throw std::runtime_error("disk full");
        }
        _store->primary = snapshot;
        _store->primaryDamaged = false;
        _store->savedValues.push_back(snapshot.Value);
    }

    Engine::Task<> DeleteDataAsync() override {
        _store->calls.push_back("delete");
        if (_store->failDelete) {
            throw std::runtime_error("read-only");
        }
        _store->primary.reset();
        _store->backup.reset();
        return Engine::Task<>::CompletedTask();
    }

    // A damaged primary counts as existing, so the caller attempts to load it and meets the error
    // instead of taking the store for empty.
    Engine::Task<bool> IsDataExistAsync() override {
        return Engine::Task<bool>::FromResult(_store->primary.has_value() || _store->primaryDamaged);
    }

    Engine::Task<FileOperationResult> RestoreDataAsync() override {
        _store->calls.push_back("restore");
        if (_store->failRestore) {
            return Engine::Task<FileOperationResult>::FromResult(FileOperationResult::Failed);
        }
        if (!_store->backup && !_store->backupDamaged) {
            return Engine::Task<FileOperationResult>::FromResult(FileOperationResult::NoData);
        }
        // The backup's damage is copied along with its content: restoring a damaged backup reports
        // success, and only the next load fails. The backup itself stays in place.
        _store->primary = _store->backup;
        _store->primaryDamaged = _store->backupDamaged;
        return Engine::Task<FileOperationResult>::FromResult(FileOperationResult::Succeed);
    }

    Engine::Task<bool> BackupDataAsync() override {
        _store->calls.push_back("backup");
        if (_store->failBackup) {
            return Engine::Task<bool>::FromResult(false);
        }
        // Copies whatever the primary is, damaged or empty, over the previous backup, so calling
        // this at the wrong moment loses a good copy.
        _store->backup = _store->primary;
        _store->backupDamaged = _store->primaryDamaged;
        return Engine::Task<bool>::FromResult(true);
    }

private:
    std::shared_ptr<FakeStore> _store;
};

class FakeSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<FakeSaveData, FakeContainer> {
public:
    Engine::Task<> InitAsync(std::shared_ptr<FakeStore> store) {
        // Passes no adapter, because the fake processor ignores that parameter and never
        // serializes anything.
        return InitInternalAsync(std::make_unique<FakeSaveDataProcessor>(std::move(store)), "FakeSaveData",
                                 nullptr);
    }
};

}  // namespace Plumwick::Testing
