/*
 * Puts the shared order of recovery around the storage steps a concrete processor overrides. A
 * load checks that data exists and reads it, and falls back once to the backup; a save makes the
 * backup before it writes; a delete checks before it removes. LoadInternalAsync, SaveAsync and
 * DeleteAsync catch what those steps throw, log it and answer with a result.
 */
#include "core/SaveSystem/SaveDataProcessor.h"

#include <exception>

#include "engine/log/Log.h"

namespace KerboStudio::Core::Utilities::SaveSystem {

// With this default a load or delete ends in NoData before it reaches the storage step, so a store
// that keeps data has to override it.
Engine::Task<bool> SaveDataProcessorBase::IsDataExistAsync() {
    return Engine::Task<bool>::FromResult(false);
}

// Failed makes LoadAsync hand back its first result, which suits a store without backups.
Engine::Task<FileOperationResult> SaveDataProcessorBase::RestoreDataAsync() {
    return Engine::Task<FileOperationResult>::FromResult(FileOperationResult::Failed);
}

Engine::Task<bool> SaveDataProcessorBase::BackupDataAsync() {
    return Engine::Task<bool>::FromResult(true);
}

Engine::Task<FileOperationResult> SaveDataProcessorBase::LoadAsync() {
    Engine::Task<FileOperationResult> load = LoadInternalAsync();
    const FileOperationResult result = co_await load;
    if (result == FileOperationResult::Succeed) {
        co_return result;
    }
    Engine::Task<FileOperationResult> restoreTask = RestoreDataAsync();
    const FileOperationResult restore = co_await restoreTask;
    if (restore != FileOperationResult::Succeed) {
        // The caller gets the reason of the first load, not of the restore: NoData stays NoData
        // when there is no backup to bring back.
        co_return result;
    }
    // Calls the inner load, not LoadAsync, so a backup that does not load either ends in its own
    // result instead of another restore.
    Engine::Task<FileOperationResult> reload = LoadInternalAsync();
    co_return co_await reload;
}

Engine::Task<FileOperationResult> SaveDataProcessorBase::LoadInternalAsync() {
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

Engine::Task<bool> SaveDataProcessorBase::SaveAsync() {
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

Engine::Task<FileOperationResult> SaveDataProcessorBase::DeleteAsync() {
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
