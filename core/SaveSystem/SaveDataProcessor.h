#pragma once

#include <memory>
#include <string>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "engine/async/Task.h"

namespace KerboStudio::Core::Utilities::Serialization {
class JsonSerializerAdapter;
}

namespace KerboStudio::Core::Utilities::SaveSystem {

// Where one record is kept, behind the recovery order every store shares: a load that does not
// succeed is retried from the backup, and every save makes a backup first. The processor works on
// the record's own container object, never on a copy. Its load, save and delete never throw: storage
// errors are logged and come back as results.
//
// The recovery order does not depend on the container type, so it is compiled once, in
// SaveDataProcessor.cpp, instead of in every record.
class SaveDataProcessorBase {
public:
    virtual ~SaveDataProcessorBase() = default;
    SaveDataProcessorBase(const SaveDataProcessorBase&) = delete;
    SaveDataProcessorBase& operator=(const SaveDataProcessorBase&) = delete;

    // Reads the stored data into DataContainer.
    virtual Engine::Task<> LoadDataAsync() = 0;
    // Writes DataContainer to storage.
    virtual Engine::Task<> SaveDataAsync() = 0;
    // Removes the stored data and its backup.
    virtual Engine::Task<> DeleteDataAsync() = 0;
    virtual Engine::Task<bool> IsDataExistAsync();
    virtual Engine::Task<FileOperationResult> RestoreDataAsync();
    virtual Engine::Task<bool> BackupDataAsync();

    // Load with the backup as fallback: when the stored data does not load, the backup is restored
    // and, when that worked, loaded instead.
    Engine::Task<FileOperationResult> LoadAsync();
    Engine::Task<FileOperationResult> LoadInternalAsync();
    // Backup first (a failed backup is a warning, not a reason to skip the save), then the write.
    Engine::Task<bool> SaveAsync();
    Engine::Task<FileOperationResult> DeleteAsync();

protected:
    SaveDataProcessorBase() = default;
};

template <SaveDataContainerType TSaveDataContainer>
class SaveDataProcessor : public SaveDataProcessorBase {
public:
    // The record's container; none before InitAsync.
    TSaveDataContainer* DataContainer() const { return _dataContainer; }
    void SetDataContainer(TSaveDataContainer* dataContainer) { _dataContainer = dataContainer; }

    virtual Engine::Task<> InitAsync(
        TSaveDataContainer& saveDataContainer, std::string saveDataFileName,
        std::shared_ptr<const Serialization::JsonSerializerAdapter> jsonSerializerAdapter) = 0;

protected:
    SaveDataProcessor() = default;

private:
    TSaveDataContainer* _dataContainer = nullptr;
};

}  // namespace KerboStudio::Core::Utilities::SaveSystem
