/*
 * Runs a record's load, save and delete one at a time. Each waits for the record's semaphore,
 * gives up with an error line if the record is not initialised, and otherwise awaits the virtual
 * step the derived class supplies. The releaser is a local of the coroutine, so the slot stays
 * taken until that step is done.
 */
#include "core/SaveSystem/SaveData.h"

#include "engine/log/Log.h"

namespace KerboStudio::Core::Utilities::SaveSystem {

Engine::Task<FileOperationResult> SaveDataBase::LoadAsync() {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _semaphoreSlim.LockAsync();
    const auto releaser = co_await lock;
    // Read only once the lock is held: InitInternalAsync sets the flag under the same lock, so a
    // load started during initialisation waits and sees its outcome.
    if (!_isInitialized) {
        Engine::Log::Error("LoadAsync --> Save data processor is not initialized!");
        co_return FileOperationResult::NotInitialized;
    }
    Engine::Task<FileOperationResult> load = LoadInternalAsync();
    co_return co_await load;
}

Engine::Task<bool> SaveDataBase::SaveAsync() {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _semaphoreSlim.LockAsync();
    const auto releaser = co_await lock;
    if (!_isInitialized) {
        Engine::Log::Error("SaveAsync --> Save data processor is not initialized!");
        co_return false;
    }
    Engine::Task<bool> save = SaveInternalAsync();
    co_return co_await save;
}

Engine::Task<FileOperationResult> SaveDataBase::DeleteAsync() {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _semaphoreSlim.LockAsync();
    const auto releaser = co_await lock;
    if (!_isInitialized) {
        Engine::Log::Error("DeleteAsync --> Save data processor is not initialized!");
        co_return FileOperationResult::NotInitialized;
    }
    Engine::Task<FileOperationResult> remove = DeleteInternalAsync();
    co_return co_await remove;
}

}  // namespace KerboStudio::Core::Utilities::SaveSystem
