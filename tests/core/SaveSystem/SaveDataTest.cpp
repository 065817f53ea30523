/*
 * Checks the record layer above the processor: refusal before initialisation, one-time
 * initialisation, and operations that run one at a time. Most tests drive a FakeSaveData whose
 * processor writes to a shared FakeStore, and read the store's call list and saved values to see
 * what got through. A gate in the store can hold a save open, which makes waiting visible. The
 * migration tests use a record of their own that saves from inside its load hook.
 */
#include "core/SaveSystem/SaveData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/SaveSystem/FakeSaveDataProcessor.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::SaveSystem::SaveData;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::FakeContainer;
using Plumwick::Testing::FakeSaveData;
using Plumwick::Testing::FakeSaveDataProcessor;
using Plumwick::Testing::FakeStore;

template <class T>
T Await(const Engine::Task<T>& task) {
    EXPECT_TRUE(AsyncLoop::StepUntil([&] { return task.IsCompleted(); }));
    return task.Result();
}

// Chosen over the template for tasks without a value. Result() is called only so that a failed
// task throws here and does not pass unnoticed.
void Await(const Engine::Task<>& task) {
    EXPECT_TRUE(AsyncLoop::StepUntil([&] { return task.IsCompleted(); }));
    task.Result();
}

class SaveDataTest : public ::testing::Test {
protected:
    // Not done in the constructor, because several tests need the record uninitialised or look at
    // the recorded init call, which is cleared here.
    void Init() {
        Await(_record.InitAsync(_store));
        _store->calls.clear();
    }

    AsyncLoop _loop;
    CapturingLogSink _log;
    std::shared_ptr<FakeStore> _store = std::make_shared<FakeStore>();
    FakeSaveData _record;
};

TEST_F(SaveDataTest, UseBeforeInitialisationIsRefusedWithTheOperationsLine) {
    EXPECT_EQ(Await(_record.LoadAsync()), FileOperationResult::NotInitialized);
    EXPECT_FALSE(Await(_record.SaveAsync()));
    EXPECT_EQ(Await(_record.DeleteAsync()), FileOperationResult::NotInitialized);
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
              (std::vector<std::string>{"LoadAsync --> Save data processor is not initialized!",
                                        "SaveAsync --> Save data processor is not initialized!",
                                        "DeleteAsync --> Save data processor is not initialized!"}));
}

// The setter runs before the processor is checked, so the new value stays in the container even
// though the save is refused.
TEST_F(SaveDataTest, SetterOnAnUninitialisedRecordChangesTheContainerButDoesNotSave) {
    EXPECT_FALSE(Await(_record.SaveAsync([](FakeContainer& container) { container.Value = 9; })));
    EXPECT_EQ(_record.DataContainer().Value, 9);
    EXPECT_TRUE(_log.Contains("SaveAsync --> Save data processor is not initialized!"));
}

// The refusal is a log line, not an exception: the awaited task ends normally. The second store
// does not even see an init call, and the later save still reaches the first one.
TEST_F(SaveDataTest, SecondInitialisationIsRefusedAndKeepsTheFirstProcessor) {
    Init();
    auto other = std::make_shared<FakeStore>();
    Await(_record.InitAsync(other));
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"InitInternalAsync --> Save data processor is already initialized!"});
    EXPECT_TRUE(other->calls.empty());

    EXPECT_TRUE(Await(_record.SaveAsync()));
    EXPECT_EQ(_store->calls, (std::vector<std::string>{"backup", "save"}));
    EXPECT_TRUE(other->calls.empty());
}

// InitAsync is called directly because Init() would clear the call being checked. The load then
// has to change the object behind the earlier pointer, so callers may keep that address across
// loads.
TEST_F(SaveDataTest, InitialisationPassesTheRecordsOwnContainerAndFileName) {
    const FakeContainer* const before = &_record.DataContainer();
    Await(_record.InitAsync(_store));
    EXPECT_EQ(_store->calls, std::vector<std::string>{"init FakeSaveData"});

    _store->primary = FakeContainer{};
    _store->primary->Value = 5;
    EXPECT_EQ(Await(_record.LoadAsync()), FileOperationResult::Succeed);
    EXPECT_EQ(&_record.DataContainer(), before);
    EXPECT_EQ(before->Value, 5);
}

TEST_F(SaveDataTest, FailedInitialisationFailsTheTaskAndLeavesTheRecordUninitialised) {
    _store->failInit = true;
    // The task is kept and stepped by hand, since Await would rethrow its error before the checks.
    const Engine::Task<> init = _record.InitAsync(_store);
    ASSERT_TRUE(AsyncLoop::StepUntil([&] { return init.IsCompleted(); }));
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_THROW(init.Result(), std::runtime_error);

    // The lock was released: the record answers, still uninitialised.
    EXPECT_EQ(Await(_record.LoadAsync()), FileOperationResult::NotInitialized);
    // The failed attempt did not use up the one initialisation, so the same record can be
    // initialised again.
    _store->failInit = false;
    Init();
    EXPECT_TRUE(Await(_record.SaveAsync()));
}

TEST_F(SaveDataTest, LoadWithNothingStoredKeepsTheDefaults) {
    Init();
    EXPECT_EQ(Await(_record.LoadAsync()), FileOperationResult::NoData);
    EXPECT_EQ(_record.DataContainer(), FakeContainer{});
    EXPECT_EQ(_store->calls, std::vector<std::string>{"restore"});
}

// The first save writes 1, the value at its call, although the container is changed to 2 right
// after. The second waits its turn and writes 3, the value when it starts, not the 2 it was
// requested with.
TEST_F(SaveDataTest, SavesStartedTogetherRunOneAfterTheOtherWithTheContainerOfTheirTurn) {
    Init();
    _store->saveGate.emplace();
    _record.DataContainer().Value = 1;
    const Engine::Task<bool> first = _record.SaveAsync();
    _record.DataContainer().Value = 2;
    const Engine::Task<bool> second = _record.SaveAsync();
    // Three turns give the second save the chance to start too early; a single backup and save
    // pair shows that it did not.
    AsyncLoop::Steps(3);
    EXPECT_EQ(_store->calls, (std::vector<std::string>{"backup", "save"}));
    EXPECT_FALSE(second.IsCompleted());

    _record.DataContainer().Value = 3;
    // The gate is taken out of the store before it is opened, so the second save finds none and
    // runs through.
    auto gate = *std::exchange(_store->saveGate, std::nullopt);
    gate.SetResult();
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(_store->savedValues, (std::vector<int>{1, 3}));
    EXPECT_EQ(_store->calls, (std::vector<std::string>{"backup", "save", "backup", "save"}));
}

TEST_F(SaveDataTest, ContainerIsHandedOutOnceNoOperationIsInProgress) {
    Init();
    _store->saveGate.emplace();
    const Engine::Task<bool> save = _record.SaveAsync();
    // The pointer is requested while the save is held at the gate, so its task must stay open
    // until the save ends. This keeps a caller from changing the container in the middle of an
    // operation.
    const Engine::Task<FakeContainer*> container = _record.GetDataContainerAsync();
    AsyncLoop::Steps(3);
    EXPECT_FALSE(container.IsCompleted());

    _store->saveGate->SetResult();
    EXPECT_EQ(Await(container), &_record.DataContainer());
    EXPECT_TRUE(Await(save));
}

TEST_F(SaveDataTest, SetterChangesTheContainerAndSavesIt) {
    Init();
    EXPECT_TRUE(Await(_record.SaveAsync([](FakeContainer& container) { container.Value = 4; })));
    EXPECT_EQ(_store->savedValues, std::vector<int>{4});
}

// The first delete empties the store, so the second finds no data.
TEST_F(SaveDataTest, DeleteReachesTheProcessor) {
    Init();
    _store->primary = FakeContainer{};
    EXPECT_EQ(Await(_record.DeleteAsync()), FileOperationResult::Succeed);
    EXPECT_EQ(_store->calls, std::vector<std::string>{"delete"});
    EXPECT_EQ(Await(_record.DeleteAsync()), FileOperationResult::NoData);
}

// A record that fills its container from older storage when nothing is saved yet, and writes it at
// once from inside its load hook.
class MigratingSaveData final : public SaveData<MigratingSaveData, FakeContainer> {
public:
    // Makes the hook throw after the stored data was read but before anything is written.
    bool throwInHook = false;

    Engine::Task<> InitAsync(std::shared_ptr<FakeStore> store) {
        return InitInternalAsync(std::make_unique<FakeSaveDataProcessor>(std::move(store)),
                                 "MigratingSaveData", nullptr);
    }

protected:
    Engine::Task<FileOperationResult> LoadInternalAsync() override {
        Engine::Task<FileOperationResult> load = _saveDataProcessor->LoadAsync();
        const FileOperationResult result = co_await load;
        if (throwInHook) {
            throw std::logic_error("migration failed");
        }
        if (result == FileOperationResult::NoData) {
            DataContainer().Value = 42;
            // Calls the internal save because the hook runs while the load holds the record. The
            // public SaveAsync would queue behind that load, and the load would wait for it
            // forever.
            Engine::Task<bool> save = SaveInternalAsync();
            co_await save;
        }
        // Still NoData after the migration has been saved: the result describes what the load
        // found.
        co_return result;
    }
};

TEST(SaveDataMigration, LoadHookWritesThroughTheInternalSaveWithoutWaitingForItself) {
    AsyncLoop loop;
    auto store = std::make_shared<FakeStore>();
    MigratingSaveData record;
    Await(record.InitAsync(store));
    EXPECT_EQ(Await(record.LoadAsync()), FileOperationResult::NoData);
    EXPECT_EQ(store->savedValues, std::vector<int>{42});
}

// The hook's exception arrives unchanged in the load's task. The save afterwards could not finish
// if the failed load still held the record.
TEST(SaveDataMigration, ErrorInTheLoadHookFailsTheLoadAndReleasesTheRecord) {
    AsyncLoop loop;
    auto store = std::make_shared<FakeStore>();
    MigratingSaveData record;
    record.throwInHook = true;
    Await(record.InitAsync(store));
    const Engine::Task<FileOperationResult> load = record.LoadAsync();
    ASSERT_TRUE(AsyncLoop::StepUntil([&] { return load.IsCompleted(); }));
    EXPECT_THROW(load.Result(), std::logic_error);
    EXPECT_TRUE(Await(record.SaveAsync()));
}

}  // namespace
