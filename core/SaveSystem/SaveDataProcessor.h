#pragma once

#include <exception>
#include <memory>
#include <string>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"

namespace KerboStudio::Core::Utilities::Serialization {
class JsonSerializerAdapter;
}

namespace KerboStudio::Core::Utilities::SaveSystem {

// Where one record is kept, behind the recovery order every store shares: a load that does not
// succeed is retried from the backup, and every save makes a backup first. The processor works on
// the record's own container object, never on a copy. Its load, save and delete never throw: storage
// errors are logged and come back as results.
template <SaveDataContainerType TSaveDataContainer>
class SaveDataProcessor {
public:
    virtual ~SaveDataProcessor() = default;
    SaveDataProcessor(const SaveDataProcessor&) = delete;
    SaveDataProcessor& operator=(const SaveDataProcessor&) = delete;

    // The record's container; none before InitAsync.
    TSaveDataContainer* DataContainer() const { return _dataContainer; }
    void SetDataContainer(TSaveDataContainer* dataContainer) { _dataContainer = dataContainer; }

    virtual Engine::Task<> InitAsync(
        TSaveDataContainer& saveDataContainer, std::string saveDataFileName,
        std::shared_ptr<const Serialization::JsonSerializerAdapter> jsonSerializerAdapter) = 0;
    // Reads the stored data into DataContainer.
    virtual Engine::Task<> LoadDataAsync() = 0;
    // Writes DataContainer to storage.
    virtual Engine::Task<> SaveDataAsync() = 0;
    // Removes the stored data and its backup.
    virtual Engine::Task<> DeleteDataAsync() = 0;
    virtual Engine::Task<bool> IsDataExistAsync() { return Engine::Task<bool>::FromResult(false); }
    virtual Engine::Task<FileOperationResult> RestoreDataAsync() {
        return Engine::Task<FileOperationResult>::FromResult(FileOperationResult::Failed);
    }
    virtual Engine::Task<bool> BackupDataAsync() { return Engine::Task<bool>::FromResult(true); }

    // Load with the backup as fallback: when the stored data does not load, the backup is restored
    // and, when that worked, loaded instead.
    Engine::Task<FileOperationResult> LoadAsync();
    Engine::Task<FileOperationResult> LoadInternalAsync();
    // Backup first (a failed backup is a warning, not a reason to skip the save), then the write.
    Engine::Task<bool> SaveAsync();
    Engine::Task<FileOperationResult> DeleteAsync();

protected:
    SaveDataProcessor() = default;

private:
    TSaveDataContainer* _dataContainer = nullptr;
};

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<FileOperationResult> SaveDataProcessor<TSaveDataContainer>::LoadAsync() {
    Engine::Task<FileOperationResult> load = LoadInternalAsync();
    const FileOperationResult result = co_await load;
    if (result == FileOperationResult::Succeed) {
        co_return result;
    }
    Engine::Task<FileOperationResult> restoreTask = RestoreDataAsync();
    const FileOperationResult restore = co_await restoreTask;
    if (restore != FileOperationResult::Succeed) {
        co_return result;
    }
    Engine::Task<FileOperationResult> reload = LoadInternalAsync();
    co_return co_await reload;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<FileOperationResult> SaveDataProcessor<TSaveDataContainer>::LoadInternalAsync() {
    std::exception_ptr error;
    try {
        Engine::Task<bool> exists = IsDataExistAsync();
        if (!co_await exists) {
            co_return FileOperationResult::NoData;
        }
        Engine::Task<> load = LoadDataAsync();
        co_await load;
        co_return FileOperationResult::Succeed;
    } catch (...) {
        error = std::current_exception();
    }
    Engine::Log::Error("Unable to load data! --> " + Engine::Log::FullText(error));
    co_return FileOperationResult::Failed;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<bool> SaveDataProcessor<TSaveDataContainer>::SaveAsync() {
    std::exception_ptr error;
    try {
        Engine::Task<bool> backup = BackupDataAsync();
        if (!co_await backup) {
            Engine::Log::Warning("Backup failed!");
        }
        Engine::Task<> save = SaveDataAsync();
        co_await save;
        co_return true;
    } catch (...) {
        error = std::current_exception();
    }
    Engine::Log::Error("Unable to save data --> " + Engine::Log::FullText(error));
    co_return false;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<FileOperationResult> SaveDataProcessor<TSaveDataContainer>::DeleteAsync() {
    std::exception_ptr error;
    try {
        Engine::Task<bool> exists = IsDataExistAsync();
        if (!co_await exists) {
            co_return FileOperationResult::NoData;
        }
        Engine::Task<> remove = DeleteDataAsync();
        co_await remove;
        co_return FileOperationResult::Succeed;
    } catch (...) {
        error = std::current_exception();
    }
    Engine::Log::Error("Unable to delete data! --> " + Engine::Log::FullText(error));
    co_return FileOperationResult::Failed;
}

}  // namespace KerboStudio::Core::Utilities::SaveSystem
