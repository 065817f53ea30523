#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveDataProcessor.h"
#include "engine/async/AsyncSemaphore.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"

namespace KerboStudio::Core::Utilities::SaveSystem {

// What every record does the same whatever its container: the one-slot async lock and the load,
// save and delete behind it, compiled once, in SaveData.cpp, instead of in every record.
class SaveDataBase {
public:
    virtual ~SaveDataBase() = default;
    SaveDataBase(const SaveDataBase&) = delete;
    SaveDataBase& operator=(const SaveDataBase&) = delete;

    Engine::Task<FileOperationResult> LoadAsync();
    // True when written.
    Engine::Task<bool> SaveAsync();
    Engine::Task<FileOperationResult> DeleteAsync();

protected:
    SaveDataBase() = default;

    // Called under the lock; see SaveData.
    virtual Engine::Task<bool> SaveInternalAsync() = 0;
    virtual Engine::Task<FileOperationResult> LoadInternalAsync() = 0;
    virtual Engine::Task<FileOperationResult> DeleteInternalAsync() = 0;

    Engine::AsyncSemaphore _semaphoreSlim;
    bool _isInitialized = false;
};

// The base of every persistent record. It owns one container object for the whole run (loading
// fills it in place, so references to it stay valid) and runs each load, save and delete behind a
// one-slot async lock, so one record's storage is never touched by two operations at once.
// Everything runs on the main thread; file work happens in the processor's jobs.
//
// A record derives from it over itself and its container, and its InitAsync hands a processor and
// its file name to InitInternalAsync:
//     Engine::Task<> InitAsync(std::shared_ptr<const JsonSerializerAdapter> adapter) {
//         return InitInternalAsync(std::make_unique<LocalSaveDataProcessor<Container>>(),
//                                  "SettingsSaveData", std::move(adapter));
//     }
template <class TSelf, SaveDataContainerType TDataContainer>
class SaveData : public SaveDataBase {
public:
    using Container = TDataContainer;
    using DataSetter = std::function<void(TDataContainer&)>;

    // The container as it is now, without waiting for an operation in progress.
    TDataContainer& DataContainer() { return _dataContainer; }
    const TDataContainer& DataContainer() const { return _dataContainer; }

    using SaveDataBase::SaveAsync;
    // Changes the container (outside the lock, once no operation is in progress), then saves.
    Engine::Task<bool> SaveAsync(DataSetter dataSetter);
    // The container once no load, save or delete of this record is in progress.
    Engine::Task<TDataContainer*> GetDataContainerAsync();

protected:
    SaveData() = default;

    // Once per record; a second call is refused with an error line and changes nothing. An error from
    // the processor's InitAsync fails the task and leaves the record uninitialised.
    Engine::Task<> InitInternalAsync(
        std::unique_ptr<SaveDataProcessor<TDataContainer>> saveDataProcessor, std::string saveDataFileName,
        std::shared_ptr<const Serialization::JsonSerializerAdapter> jsonSerializerAdapter);

    // Called under the lock. A record that migrates older data overrides LoadInternalAsync; inside it,
    // it writes through SaveInternalAsync, never through SaveAsync, which would wait for the lock it
    // already holds.
    Engine::Task<bool> SaveInternalAsync() override;
    Engine::Task<FileOperationResult> LoadInternalAsync() override;
    Engine::Task<FileOperationResult> DeleteInternalAsync() override;

    std::unique_ptr<SaveDataProcessor<TDataContainer>> _saveDataProcessor;

private:
    TDataContainer _dataContainer{};
};

// Out of the class, so a record's explicit instantiation keeps them (and the processor's
// coroutines they reach) out of every file that includes the record.
template <class TSelf, SaveDataContainerType TDataContainer>
Engine::Task<bool> SaveData<TSelf, TDataContainer>::SaveInternalAsync() {
    return _saveDataProcessor->SaveAsync();
}

template <class TSelf, SaveDataContainerType TDataContainer>
Engine::Task<FileOperationResult> SaveData<TSelf, TDataContainer>::LoadInternalAsync() {
    return _saveDataProcessor->LoadAsync();
}

template <class TSelf, SaveDataContainerType TDataContainer>
Engine::Task<FileOperationResult> SaveData<TSelf, TDataContainer>::DeleteInternalAsync() {
    return _saveDataProcessor->DeleteAsync();
}

template <class TSelf, SaveDataContainerType TDataContainer>
Engine::Task<> SaveData<TSelf, TDataContainer>::InitInternalAsync(
    std::unique_ptr<SaveDataProcessor<TDataContainer>> saveDataProcessor, std::string saveDataFileName,
    std::shared_ptr<const Serialization::JsonSerializerAdapter> jsonSerializerAdapter) {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _semaphoreSlim.LockAsync();
    const auto releaser = co_await lock;
    if (_isInitialized) {
        Engine::Log::Error("InitInternalAsync --> Save data processor is already initialized!");
        co_return;
    }
    _saveDataProcessor = std::move(saveDataProcessor);
    Engine::Task<> init = _saveDataProcessor->InitAsync(_dataContainer, std::move(saveDataFileName),
                                                        std::move(jsonSerializerAdapter));
    co_await init;
    _isInitialized = true;
}

template <class TSelf, SaveDataContainerType TDataContainer>
Engine::Task<bool> SaveData<TSelf, TDataContainer>::SaveAsync(DataSetter dataSetter) {
    Engine::Task<TDataContainer*> container = GetDataContainerAsync();
    TDataContainer* const dataContainer = co_await container;
    if (dataSetter) {
        dataSetter(*dataContainer);
    }
    Engine::Task<bool> save = SaveAsync();
    co_return co_await save;
}

template <class TSelf, SaveDataContainerType TDataContainer>
Engine::Task<TDataContainer*> SaveData<TSelf, TDataContainer>::GetDataContainerAsync() {
    Engine::Task<Engine::AsyncSemaphore::Releaser> lock = _semaphoreSlim.LockAsync();
    const auto releaser = co_await lock;
    co_return &_dataContainer;
}

}  // namespace KerboStudio::Core::Utilities::SaveSystem
