/*
 * Checks the order in which a processor calls its store, what it returns and what it logs when
 * loading, saving and deleting. The fixture ties one processor to a shared FakeStore and to a
 * container that the processor fills in place. Tests set the store's contents and failure flags,
 * run an operation to its end on the async loop, then compare the recorded calls, the container
 * and the captured log lines. A last test uses a processor without storage to pin down the base
 * class defaults.
 */
#include "core/SaveSystem/SaveDataProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/core/SaveSystem/FakeSaveDataProcessor.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::FakeContainer;
using Plumwick::Testing::FakeSaveDataProcessor;
using Plumwick::Testing::FakeStore;

// Value and Items both depend on the argument, so Content(1), with items 1 and 2, never equals
// Content(2), with items 2 and 3. That tells primary data from backup data.
FakeContainer Content(int value) {
    FakeContainer container;
    container.Value = value;
    container.Items = {value, value + 1};
    return container;
}

// Steps the loop until the task is done, then hands out its result. The task must be able to
// finish by stepping alone, so a test that holds an operation back has to release it first.
template <class T>
T Await(const Engine::Task<T>& task) {
    EXPECT_TRUE(AsyncLoop::StepUntil([&] { return task.IsCompleted(); }));
    return task.Result();
}

// The store is declared before the processor because the processor's initialiser uses it. The
// processor is initialised with this very container, so tests assign new content to it and do not
// replace the object.
class SaveDataProcessorTest : public ::testing::Test {
protected:
    SaveDataProcessorTest() {
        Await(_processor.InitAsync(_container, "Record", nullptr));
        // Drops what initialisation recorded, so the call lists in the tests start with the
        // operation under test.
        _store->calls.clear();
    }

    AsyncLoop _loop;
    CapturingLogSink _log;
    std::shared_ptr<FakeStore> _store = std::make_shared<FakeStore>();
    FakeContainer _container;
    FakeSaveDataProcessor _processor{_store};
};

// One row of the load table: what the store holds, which parts of it fail, and the outcome. A
// damaged flag is set only together with its presence flag, and loadErrorLines counts the failed
// reads, not the failed restores.
struct LoadCase {
    const char* name;
    bool primary;
    bool primaryDamaged;
    bool backup;
    bool backupDamaged;
    bool failRestore;
    FileOperationResult expected;
    std::vector<std::string> calls;
    int loadErrorLines;
};

// A restore is tried when the primary is missing or unreadable, and a second load follows only if
// the restore worked. With a damaged primary and a good backup, the first load logs one error, the
// restore copies the backup, and the second load succeeds. If the restore fails, the result tells
// the two causes apart: NoData without a primary, Failed with a damaged one.
TEST_F(SaveDataProcessorTest, LoadFallsBackToTheBackupOnlyWhenTheFirstLoadDoesNotSucceed) {
    const LoadCase cases[] = {
        {"primary loads", true, false, true, false, false, FileOperationResult::Succeed, {"load"}, 0},
        {"nothing stored", false, false, false, false, false, FileOperationResult::NoData, {"restore"}, 0},
        {"only a backup",
         false,
         false,
         true,
         false,
         false,
         FileOperationResult::Succeed,
         {"restore", "load"},
         0},
        {"damaged primary, good backup",
         true,
         true,
         true,
         false,
         false,
         FileOperationResult::Succeed,
         {"load", "restore", "load"},
         1},
        {"damaged primary, no backup",
         true,
         true,
         false,
         false,
         false,
         FileOperationResult::Failed,
         {"load", "restore"},
         1},
        {"both damaged",
         true,
         true,
         true,
         true,
         false,
         FileOperationResult::Failed,
         {"load", "restore", "load"},
         2},
        {"no primary, damaged backup",
         false,
         false,
         true,
         true,
         false,
         FileOperationResult::Failed,
         {"restore", "load"},
         1},
        {"restore fails", false, false, true, false, true, FileOperationResult::NoData, {"restore"}, 0},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        _log.Clear();
        _store->calls.clear();
        // All state is set again for each row, since the store and container are shared and a
        // restore in one row would otherwise leak into the next.
        _container = FakeContainer{};
        _store->primary = c.primary && !c.primaryDamaged ? std::optional(Content(1)) : std::nullopt;
        _store->primaryDamaged = c.primaryDamaged;
        _store->backup = c.backup && !c.backupDamaged ? std::optional(Content(2)) : std::nullopt;
        _store->backupDamaged = c.backupDamaged;
        _store->failRestore = c.failRestore;

        EXPECT_EQ(Await(_processor.LoadAsync()), c.expected);
        EXPECT_EQ(_store->calls, c.calls);
        EXPECT_EQ(_log.Count("Unable to load data! --> std::runtime_error: damaged"),
                  static_cast<size_t>(c.loadErrorLines));
        if (c.expected == FileOperationResult::Succeed) {
            // Content(1) can only have come from the primary and Content(2) only from the backup.
            EXPECT_EQ(_container, Content(c.primary && !c.primaryDamaged ? 1 : 2));
        }
    }
}

// The expected list has a single entry, so the restore that fails afterwards must not add an error
// line of its own.
TEST_F(SaveDataProcessorTest, LoadErrorIsLoggedWithTheErrorsFullTextAsAnError) {
    _store->primaryDamaged = true;
    EXPECT_EQ(Await(_processor.LoadAsync()), FileOperationResult::Failed);
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"Unable to load data! --> std::runtime_error: damaged"});
    // The failed read keeps what it had set.
    EXPECT_EQ(_container.Items, std::vector<int>{-1});
}

// If the order were turned round, the backup would hold Content(2) and the older state would be
// lost.
TEST_F(SaveDataProcessorTest, SaveBacksUpTheStoredDataFirst) {
    _store->primary = Content(1);
    _container = Content(2);
    EXPECT_TRUE(Await(_processor.SaveAsync()));
    EXPECT_EQ(_store->calls, (std::vector<std::string>{"backup", "save"}));
    EXPECT_EQ(_store->backup, Content(1));
    EXPECT_EQ(_store->primary, Content(2));
    EXPECT_TRUE(_log.Texts().empty());
}

TEST_F(SaveDataProcessorTest, FailedBackupWarnsAndTheSaveStillHappens) {
    _store->primary = Content(1);
    _store->failBackup = true;
    _container = Content(2);
    EXPECT_TRUE(Await(_processor.SaveAsync()));
    EXPECT_EQ(_store->primary, Content(2));
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning), std::vector<std::string>{"Backup failed!"});
}

// The primary still holds Content(1), so a failed save leaves the earlier data in place.
TEST_F(SaveDataProcessorTest, FailedSaveIsLoggedAndReturnsFalse) {
    _store->primary = Content(1);
    _store->failSave = true;
    _container = Content(2);
    EXPECT_FALSE(Await(_processor.SaveAsync()));
    EXPECT_EQ(_store->primary, Content(1));
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"Unable to save data --> std::runtime_error: disk full"});
}

TEST_F(SaveDataProcessorTest, DeleteOnlyRemovesStoredData) {
    // With nothing stored, the processor answers NoData without calling the store's delete at all.
    EXPECT_EQ(Await(_processor.DeleteAsync()), FileOperationResult::NoData);
    EXPECT_TRUE(_store->calls.empty());

    _store->primary = Content(1);
    _store->backup = Content(0);
    EXPECT_EQ(Await(_processor.DeleteAsync()), FileOperationResult::Succeed);
    EXPECT_FALSE(_store->primary);
    EXPECT_FALSE(_store->backup);

    _store->primary = Content(1);
    _store->failDelete = true;
    EXPECT_EQ(Await(_processor.DeleteAsync()), FileOperationResult::Failed);
    // The log is not cleared between the steps, so the single line also shows that the first two
    // deletes logged no error.
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error),
              std::vector<std::string>{"Unable to delete data! --> std::runtime_error: read-only"});
}

// The defaults of a processor that stores nothing: no data, a restore that fails, a backup that works.
class NullProcessor final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<FakeContainer> {
public:
    Engine::Task<> InitAsync(
        FakeContainer&, std::string,
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>) override {
        return Engine::Task<>::CompletedTask();
    }
    Engine::Task<> LoadDataAsync() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> SaveDataAsync() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> DeleteDataAsync() override { return Engine::Task<>::CompletedTask(); }
};

// InitAsync is not called here, so the results rest on the base class alone. The save counts as
// successful and logs no backup warning.
TEST(SaveDataProcessor, BaseStoresNothingAndBacksUpWithoutComplaint) {
    AsyncLoop loop;
    CapturingLogSink log;
    NullProcessor processor;
    EXPECT_EQ(Await(processor.LoadAsync()), FileOperationResult::NoData);
    EXPECT_EQ(Await(processor.DeleteAsync()), FileOperationResult::NoData);
    EXPECT_TRUE(Await(processor.SaveAsync()));
    EXPECT_TRUE(log.Texts().empty());
}

}  // namespace
