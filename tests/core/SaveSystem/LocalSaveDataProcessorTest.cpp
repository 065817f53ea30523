/*
 * Runs the local save processor against real files in a temporary data folder and checks what a
 * load, save, backup, restore or delete leaves in the .sav and .bkp files, in the log and in the
 * record. Tests write generations of known content through short-lived records, then damage, block
 * or replace a file and look at what a fresh record loads. The fixture owns the folder and resets
 * the global settings of the atomic file writer, which the derived fixtures rely on. Crash tests
 * do their saving in a helper process that can die part-way, while fault tests make writes fail
 * inside this process. An asynchronous call finishes only when Await steps the loop.
 */
#include "core/SaveSystem/LocalSaveDataProcessor.h"

#include <gtest/gtest.h>
#include <openssl/rand.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolder.h"
#include "tests/core/SaveSystem/RawSaveFormat.h"
#include "tests/core/SaveSystem/TestSaveRecord.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TestTool.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace Raw = Plumwick::Testing::RawSaveFormat;
using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::Generation;
using Plumwick::Testing::MakeAesAdapter;
using Plumwick::Testing::MakeTripleDesAdapter;
using Plumwick::Testing::SavedGeneration;
using Plumwick::Testing::TestAesKey;
using Plumwick::Testing::TestSaveData;
using Plumwick::Testing::TestSaveDataContainer;
using Adapter = std::shared_ptr<const JsonSerializerAdapter>;

// A file that is missing or cannot be opened reads as an empty string, so tests that care about
// absence also ask fs::exists. Binary mode keeps the bytes exact for comparison.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes in place through a plain stream, so the faults, chunk size and observer set on AtomicFile
// play no part in preparing a test's files. The stream closes on return, before anything reads the
// file.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Steps the loop and its jobs until the task completes, then hands back its result. EXPECT is used
// because googletest's fatal ASSERT macros work only in functions that return void.
template <class T>
T Await(const Engine::Task<T>& task) {
    EXPECT_TRUE(AsyncLoop::StepUntilWithJobs([&] { return task.IsCompleted(); }));
    return task.Result();
}

// Overload resolution prefers this non-template version for a task that carries no value.
void Await(const Engine::Task<>& task) {
    EXPECT_TRUE(AsyncLoop::StepUntilWithJobs([&] { return task.IsCompleted(); }));
    task.Result();
}

// Each record is made fresh, as the next start of the game would make it, over one data folder.
class LocalSaveDataProcessorTest : public ::testing::Test {
protected:
    // The folder member is already built when the constructor body runs, so each test starts with
    // an empty folder of its own as the data folder.
    LocalSaveDataProcessorTest() { Engine::DataFolder::SetPath(_folder); }
    // The observer, chunk size and data folder path are static settings that outlive a test, so
    // they are put back here even when an ASSERT ended the test early. The error_code form of
    // remove_all reports a failure without throwing, since an exception leaving a destructor would
    // end the whole test program.
    ~LocalSaveDataProcessorTest() override {
        Engine::AtomicFile::SetObserver(nullptr);
        Engine::AtomicFile::SetChunkSize(Engine::AtomicFile::DEFAULT_CHUNK_SIZE);
        Engine::DataFolder::SetPath({});
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    // Initialises the record but does not load it: its container holds defaults until Load or Save
    // fills it. Tests that go straight from here to Save therefore cover a save that no load came
    // before.
    std::unique_ptr<TestSaveData> NewRecord(const Adapter& adapter = MakeAesAdapter()) {
        auto record = std::make_unique<TestSaveData>();
        Await(record->InitAsync(adapter));
        return record;
    }

    // Only the outcome is returned; the loaded values are in the record's container.
    FileOperationResult Load(TestSaveData& record) { return Await(record.LoadAsync()); }

    // Overwrites the container with the content of the given generation before saving, so whatever
    // a load put there is gone. To save a record as it was loaded, tests call SaveAsync directly.
    bool Save(TestSaveData& record, int generation) {
        Plumwick::Testing::FillGeneration(record.DataContainer(), generation);
        return Await(record.SaveAsync());
    }

    // Generations 1..last, each saved by a run of its own.
    void SaveGenerations(int last, const Adapter& adapter = MakeAesAdapter()) {
        // After last = 2 the .sav file holds generation 2 and the .bkp file generation 1, the
        // starting point of most tests here. A failed ASSERT_TRUE leaves only this helper, and the
        // calling test runs on.
        for (int generation = 1; generation <= last; ++generation) {
            auto record = NewRecord(adapter);
            ASSERT_TRUE(Save(*record, generation));
        }
    }

    // What the next start loads.
    TestSaveDataContainer LoadedContent(FileOperationResult expected = FileOperationResult::Succeed,
                                        const Adapter& adapter = MakeAesAdapter()) {
        // Goes through a new record, so the result can come only from the files. The container is
        // returned by value because the record is destroyed on return. Loading may itself write:
        // when the backup is used, it is copied over the .sav file.
        auto record = NewRecord(adapter);
        EXPECT_EQ(Load(*record), expected);
        return record->DataContainer();
    }

    fs::path Sav() const { return _folder / "TestSaveData.sav"; }
    fs::path Bkp() const { return _folder / "TestSaveData.bkp"; }
    // The suffix is added to the whole name, giving TestSaveData.sav.unreadable and
    // TestSaveData.bkp.unreadable. Replacing the extension instead would give both files the same
    // name.
    static fs::path Aside(const fs::path& path) { return fs::path(path.string() + ".unreadable"); }
    // Path of the temporary file that a write goes to first. Tests put a folder at this path to
    // make the write of one chosen file fail.
    static fs::path Temporary(const fs::path& path) { return fs::path(path.string() + ".tmp"); }

    AsyncLoop _loop;
    CapturingLogSink _log;
    const fs::path _folder = Plumwick::Testing::MakeTempFolder("plumwick-save-");
};

TEST_F(LocalSaveDataProcessorTest, FirstSaveMakesNoBackupAndEachLaterSaveBacksUpThePreviousFile) {
    // With no .sav file present there is nothing to copy, so the first save must leave no backup.
    SaveGenerations(1);
    EXPECT_TRUE(fs::exists(Sav()));
    EXPECT_FALSE(fs::exists(Bkp()));
    const std::string first = ReadBytes(Sav());

    // Saves generation 1 again. The content is equal but the AES file differs from the first, and
    // that difference lets the checks tell which of the two files became the backup.
    SaveGenerations(1);
    EXPECT_EQ(ReadBytes(Bkp()), first);
    const std::string second = ReadBytes(Sav());
    EXPECT_NE(second, first);

    auto record = NewRecord();
    ASSERT_TRUE(Save(*record, 3));
    EXPECT_EQ(ReadBytes(Bkp()), second);
    EXPECT_EQ(LoadedContent(), SavedGeneration(3));
    EXPECT_TRUE(_log.Texts().empty());
}

// Decodes the file layer by layer with the test's own decoder instead of the adapter, so a mistake
// made alike in the adapter's writing and reading would still show.
TEST_F(LocalSaveDataProcessorTest, FileIsTheStandardFormatThatAnotherProgramDecodes) {
    for (const int generation : {1, 2}) {
        SCOPED_TRACE(generation);
        // The second pass saves generation 1 again and then 2, so the checked file is one that
        // replaced an earlier save.
        SaveGenerations(generation);
        const std::string file = ReadBytes(Sav());
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos);
        EXPECT_NE(file.substr(0, 3), "\xEF\xBB\xBF");

        // Sizes of the layers: IV plus whole padded blocks of the inner Base64 text.
        const std::string outer = Raw::Base64Decode(file);
        // Base64 writes four characters for each group of three bytes, the last group padded. For
        // example 64 bytes make (64 + 2) / 3 = 22 groups and so 88 characters.
        EXPECT_EQ(file.size(), 4 * ((outer.size() + 2) / 3));
        // The first 16 bytes are the IV and the rest is ciphertext; false selects decryption.
        const std::string inner = Raw::Cipher(EVP_aes_256_cbc(), false, Raw::KeyText(TestAesKey()),
                                              outer.substr(0, 16), std::string_view(outer).substr(16));
        // The padding adds a whole block when the text already fills its last one. An inner text
        // of 32 bytes takes 32 / 16 + 1 = 3 blocks, which with the IV makes 16 + 48 = 64 bytes.
        EXPECT_EQ(outer.size(), 16 + 16 * (inner.size() / 16 + 1));

        const std::string json = Raw::DecodeAes(file, TestAesKey());
        // The ordered variant keeps members as they stand in the text. The default json type sorts
        // its keys, which would break both the dump comparison and the check of the names.
        const auto parsed = nlohmann::ordered_json::parse(json);
        EXPECT_EQ(parsed.dump(), json) << "no whitespace outside text values";
        EXPECT_EQ(parsed["AppVersion"], "0.1.0");
        EXPECT_EQ(parsed["Generation"], generation);
        std::vector<std::string> names;
        for (auto it = parsed.begin(); it != parsed.end(); ++it) {
            names.push_back(it.key());
        }
        std::vector<std::string> expected{"AppVersion", "Levels", "Generation", "Coins", "Name", "Counts"};
        // Only generation 2 expects a Note; in generation 1 the member must be left out
        // altogether, not written as null.
        if (generation == 2) {
            expected.push_back("Note");
        }
        EXPECT_EQ(names, expected) << "declared order, and no member for a null value";
    }
}

// The opposite direction of the format test: files built by the independent encoder must load
// through the adapter. The values match no saved generation, and AppVersion must come back as
// 0.0.9 from the file and not as the running version.
TEST_F(LocalSaveDataProcessorTest, FilesWrittenByAnotherProgramLoad) {
    const std::string json = R"({"AppVersion":"0.0.9","Levels":[4,8],"Generation":4,"Coins":4007,)"
                             R"("Name":"from elsewhere","Counts":{"wins":4}})";
    // The IV travels at the front of the file, so the loader must cope with any value; a random
    // one shows that it does not expect a certain IV.
    std::string iv(16, '\0');
    ASSERT_EQ(RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), 16), 1);
    const struct {
        const char* name;
        std::string file;
        Adapter adapter;
    } cases[] = {
        {"AES", Raw::EncodeAes(json, TestAesKey(), iv), MakeAesAdapter()},
        {"AES after a byte-order mark", "\xEF\xBB\xBF" + Raw::EncodeAes(json, TestAesKey(), iv),
         MakeAesAdapter()},
        {"Triple-DES", Raw::EncodeTripleDes(json, "another key text"),
         MakeTripleDesAdapter("another key text")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The .sav file is overwritten for each case, and since every load succeeds no backup is
        // needed or made.
        WriteBytes(Sav(), c.file);
        const TestSaveDataContainer loaded = LoadedContent(FileOperationResult::Succeed, c.adapter);
        EXPECT_EQ(loaded.AppVersion, "0.0.9");
        EXPECT_EQ(loaded.Levels, (std::vector<int>{4, 8}));
        EXPECT_EQ(loaded.Coins, 4007);
        EXPECT_EQ(loaded.Name, "from elsewhere");
        EXPECT_EQ(loaded.Counts, (std::map<std::string, int>{{"wins", 4}}));
    }
}

TEST_F(LocalSaveDataProcessorTest, AesSavesOfTheSameContentDifferButLoadTheSame) {
    auto record = NewRecord();
    ASSERT_TRUE(Save(*record, 5));
    const std::string first = ReadBytes(Sav());
    // Saves the untouched container a second time, so any difference between the files comes from
    // the encryption and not from the content. The decoded text must still be identical.
    ASSERT_TRUE(Await(record->SaveAsync()));
    const std::string second = ReadBytes(Sav());
    EXPECT_NE(first, second);
    EXPECT_EQ(Raw::DecodeAes(first, TestAesKey()), Raw::DecodeAes(second, TestAesKey()));
    EXPECT_EQ(LoadedContent(), SavedGeneration(5));
}

TEST_F(LocalSaveDataProcessorTest, TripleDesSavesOfTheSameContentAreTheSameFile) {
    const Adapter adapter = MakeTripleDesAdapter("test key text");
    auto record = NewRecord(adapter);
    ASSERT_TRUE(Save(*record, 6));
    ASSERT_TRUE(Await(record->SaveAsync()));
    // The second save copied the first file to the backup before it wrote its own, so comparing
    // .sav with .bkp compares the two saves.
    EXPECT_EQ(ReadBytes(Sav()), ReadBytes(Bkp()));
    const auto parsed =
        nlohmann::ordered_json::parse(Raw::DecodeTripleDes(ReadBytes(Sav()), "test key text"));
    EXPECT_EQ(parsed["Generation"], 6);
    EXPECT_EQ(LoadedContent(FileOperationResult::Succeed, adapter), SavedGeneration(6));
}

// A container that adds no saved member of its own: notSaved is absent from JsonMembers and so
// must not appear in the file, while AppVersion is inherited and listed.
struct VersionOnlyContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    int notSaved = 3;
    static constexpr auto JsonMembers() {
        return std::tuple{KerboStudio::Core::Utilities::Serialization::JsonProperty(
            "AppVersion", &VersionOnlyContainer::AppVersion)};
    }
};

class VersionOnlySaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<VersionOnlySaveData, VersionOnlyContainer> {
public:
    // Hands the base class a local processor and the record name. That name is also the stem of
    // the file, which is why the test reads VersionOnlySaveData.sav.
    Engine::Task<> InitAsync(Adapter adapter) {
        return InitInternalAsync(
            std::make_unique<
                KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor<VersionOnlyContainer>>(),
            "VersionOnlySaveData", std::move(adapter));
    }
};

TEST_F(LocalSaveDataProcessorTest, ContainerWithoutFieldsOfItsOwnWritesOnlyTheVersion) {
    VersionOnlySaveData record;
    Await(record.InitAsync(MakeAesAdapter()));
    ASSERT_TRUE(Await(record.SaveAsync()));
    EXPECT_EQ(Raw::DecodeAes(ReadBytes(_folder / "VersionOnlySaveData.sav"), TestAesKey()),
              R"({"AppVersion":"0.1.0"})");
}

TEST_F(LocalSaveDataProcessorTest, DamagedOrCutSaveLoadsTheBackupAndIsReplacedByIt) {
    SaveGenerations(2);
    const std::string latest = ReadBytes(Sav());
    const std::string backup = ReadBytes(Bkp());
    const size_t length = latest.size();
    // Makes sure the fixed cuts, up to 44, really shorten the file and stay apart from the cuts
    // counted from its end.
    ASSERT_GT(length, 100u);

    struct Case {
        std::string name;
        std::string content;
    };
    std::vector<Case> cases;
    // The cuts fall on and off the borders of the layers. Four Base64 characters carry three
    // bytes, so 21 characters hold 15 whole bytes, one short of the IV; 24 hold 18, the IV and two
    // bytes; 44 hold 33, the IV, one cipher block and one byte. Near the end, length - 4 keeps
    // whole groups of four while length - 1 and length - 2 do not.
    for (const size_t cut :
         {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{4}, size_t{8}, size_t{21}, size_t{24},
          size_t{44}, length / 2, length / 2 + 1, length - 4, length - 2, length - 1}) {
        cases.push_back({"cut at " + std::to_string(cut), latest.substr(0, cut)});
    }
    std::string flipped = latest;
    // Swaps in a letter that is sure to differ from the old one and is still valid Base64, so the
    // damage has to be noticed after the first decoding step.
    flipped[length / 2] = flipped[length / 2] == 'A' ? 'B' : 'A';
    cases.push_back({"one character changed", flipped});
    cases.push_back({"not a save file", "{\"Generation\":9}"});
    // A well-formed file under a different key: its structure is right, but its content must not
    // be accepted.
    cases.push_back(
        {"another key", Raw::EncodeAes("{\"Generation\":9}", TestAesKey(1), std::string(16, 'i'))});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written anew for each case because the load before it replaced the .sav
        // file with the backup.
        WriteBytes(Sav(), c.content);
        WriteBytes(Bkp(), backup);
        _log.Clear();
        EXPECT_EQ(LoadedContent(), SavedGeneration(1));
        EXPECT_EQ(ReadBytes(Sav()), backup);
        EXPECT_EQ(ReadBytes(Bkp()), backup);
        // The failed read of the .sav file is logged once, although the load as a whole succeeds
        // through the backup.
        EXPECT_EQ(_log.Count("Unable to load data! --> "), 1u);
    }

    // Control case: the undamaged file loads as generation 2, so the earlier fallbacks were caused
    // by the damage.
    WriteBytes(Sav(), latest);
    EXPECT_EQ(LoadedContent(), SavedGeneration(2));
}

TEST_F(LocalSaveDataProcessorTest, MissingSaveLoadsTheBackup) {
    SaveGenerations(2);
    // A missing .sav file beside a backup counts as a loss and not as a new player: generation 1
    // is loaded and the .sav file is written again from the backup.
    fs::remove(Sav());
    EXPECT_EQ(LoadedContent(), SavedGeneration(1));
    EXPECT_EQ(ReadBytes(Sav()), ReadBytes(Bkp()));
}

TEST_F(LocalSaveDataProcessorTest, NothingStoredLoadsAsNoDataWithDefaults) {
    // With neither file present the result is NoData and not Failed, and nothing is logged, as on
    // a player's first start.
    EXPECT_EQ(LoadedContent(FileOperationResult::NoData), TestSaveDataContainer{});
    EXPECT_TRUE(_log.Texts().empty());
}

TEST_F(LocalSaveDataProcessorTest, EmptySaveWithoutABackupLoadsAsSuccessWithDefaults) {
    // An existing file of zero bytes differs from a missing one: with no backup to turn to, it
    // loads as Succeed with defaults, where no file at all gives NoData.
    WriteBytes(Sav(), "");
    EXPECT_EQ(LoadedContent(), TestSaveDataContainer{});
    EXPECT_TRUE(_log.Texts().empty());
}

// The empty file gives way to a backup that can be read, so generation 1 wins over defaults.
TEST_F(LocalSaveDataProcessorTest, EmptySaveBesideAReadableBackupLoadsTheBackup) {
    SaveGenerations(2);
    const std::string backup = ReadBytes(Bkp());
    WriteBytes(Sav(), "");
    EXPECT_EQ(LoadedContent(), SavedGeneration(1));
    EXPECT_EQ(ReadBytes(Sav()), backup);
}

TEST_F(LocalSaveDataProcessorTest, EmptySaveIsNeverCopiedOverTheBackup) {
    SaveGenerations(2);
    const std::string backup = ReadBytes(Bkp());
    // An ordinary save copies the current .sav file to the backup first. Here that copy would
    // replace generation 1 with nothing, so it has to be left out while the new save still goes
    // through.
    WriteBytes(Sav(), "");
    auto record = NewRecord();
    ASSERT_TRUE(Save(*record, 3));
    EXPECT_EQ(ReadBytes(Bkp()), backup);
    EXPECT_EQ(LoadedContent(), SavedGeneration(3));
}

TEST_F(LocalSaveDataProcessorTest, UnreadableFilesAreSetAsideOnceBeforeTheFirstNewSave) {
    // Files under another key are whole but unreadable to the default adapter, so neither the save
    // nor its backup can be loaded.
    const Adapter otherKey = MakeAesAdapter(TestAesKey(1));
    SaveGenerations(2, otherKey);
    const std::string latest = ReadBytes(Sav());
    const std::string backup = ReadBytes(Bkp());

    auto record = NewRecord();
    EXPECT_EQ(Load(*record), FileOperationResult::Failed);
    EXPECT_EQ(record->DataContainer(), TestSaveDataContainer{});
    // Loading touches neither file.
    EXPECT_EQ(ReadBytes(Sav()), latest);
    EXPECT_EQ(ReadBytes(Bkp()), backup);

    // Before writing, the save moves both unreadable files to their .unreadable names. No .sav
    // file is left to copy, so no backup exists after this save.
    ASSERT_TRUE(Save(*record, 3));
    EXPECT_EQ(ReadBytes(Aside(Sav())), latest);
    EXPECT_EQ(ReadBytes(Aside(Bkp())), backup);
    EXPECT_FALSE(fs::exists(Bkp()));
    EXPECT_EQ(
        _log.Lines(Engine::LogSeverity::Warning),
        std::vector<std::string>{"BackupDataAsync --> Unreadable local save data kept as "
                                 "TestSaveData.sav.unreadable, TestSaveData.bkp.unreadable; the new save "
                                 "does not overwrite it."});

    const std::string third = ReadBytes(Sav());
    // From the second save on, the normal backup is back: the file of generation 3 becomes the
    // .bkp file. The files set aside stay as they were and the warning is not logged again.
    ASSERT_TRUE(Save(*record, 4));
    EXPECT_EQ(ReadBytes(Bkp()), third);
    EXPECT_EQ(ReadBytes(Aside(Sav())), latest);
    EXPECT_EQ(_log.Count("Unreadable local save data"), 1u);
    EXPECT_EQ(LoadedContent(), SavedGeneration(4));

    // Whoever has the other key still has the player's progress.
    EXPECT_EQ(nlohmann::json::parse(Raw::DecodeAes(ReadBytes(Aside(Sav())), TestAesKey(1)))["Generation"], 2);
    EXPECT_EQ(nlohmann::json::parse(Raw::DecodeAes(ReadBytes(Aside(Bkp())), TestAesKey(1)))["Generation"], 1);
}

TEST_F(LocalSaveDataProcessorTest, EmptySaveBesideAnUnreadableBackupLoadsDefaultsAndKeepsTheBackupAside) {
    SaveGenerations(2, MakeAesAdapter(TestAesKey(1)));
    const std::string backup = ReadBytes(Bkp());
    WriteBytes(Sav(), "");
    auto record = NewRecord();
    // The result is Succeed because the empty .sav file counts as defaults, yet the unreadable
    // backup must be remembered for the next save.
    EXPECT_EQ(Load(*record), FileOperationResult::Succeed);
    EXPECT_EQ(record->DataContainer(), TestSaveDataContainer{});

    ASSERT_TRUE(Save(*record, 3));
    EXPECT_EQ(ReadBytes(Aside(Bkp())), backup);
    EXPECT_FALSE(fs::exists(Bkp()));
    // Only the backup holds something worth keeping; the empty save is not set aside.
    EXPECT_FALSE(fs::exists(Aside(Sav())));
    EXPECT_EQ(LoadedContent(), SavedGeneration(3));
}

TEST_F(LocalSaveDataProcessorTest, DamagedSaveWithoutABackupIsSetAsideRatherThanOverwritten) {
    WriteBytes(Sav(), "damaged");
    auto record = NewRecord();
    // Without a backup to fall back on, a file that cannot be decoded gives Failed, unlike an
    // empty one, and the following save must keep its bytes under the .unreadable name.
    EXPECT_EQ(Load(*record), FileOperationResult::Failed);
    ASSERT_TRUE(Save(*record, 1));
    EXPECT_EQ(ReadBytes(Aside(Sav())), "damaged");
    EXPECT_FALSE(fs::exists(Bkp()));
    EXPECT_EQ(LoadedContent(), SavedGeneration(1));
}

// Files that once crashed or swamped every start, each built here; each loads as unreadable.
struct HostileSave {
    const char* name;
    // Called by each test when it needs the bytes, so the contents of many megabytes exist only
    // while their case runs.
    std::function<std::string()> content;
};

// Uses the key the tests load with, so decryption succeeds and the load has to stop at a later
// step. The fixed IV makes the content the same on every call, which lets tests build it again.
std::string Encrypted(std::string_view json) {
    return Raw::EncodeAes(json, TestAesKey(), std::string(16, 'i'));
}

// The long runs are built at run time: the compiler would try to evaluate a constant-sized string
// temporary at compile time, spending seconds on it.
std::string Repeated(size_t count, char c) {
    std::string text;
    text.assign(count, c);
    return text;
}

// Each entry targets a different limit. The object itself is one level, so 64 arrays inside it
// make 65. The 17 MiB of spaces are valid JSON whitespace that packs into a small file, so only
// its inflated size is too large. The last entry is 16 * 1024 * 1024 + 1 = 16,777,217 bytes long,
// one byte more than 16 MiB.
const HostileSave HOSTILE_SAVES[] = {
    {"arrays nested 200,000 deep",
     [] {
         constexpr size_t DEPTH = 200000;
         return Encrypted("{\"Generation\":9,\"Coins\":" + Repeated(DEPTH, '[') + Repeated(DEPTH, ']') + "}");
     }},
    {"nested one level past the limit",
     [] { return Encrypted("{\"Generation\":9,\"Coins\":" + Repeated(64, '[') + Repeated(64, ']') + "}"); }},
    {"inflates past the decompression limit",
     [] { return Encrypted("{\"Generation\":9}" + Repeated(17 * 1024 * 1024, ' ')); }},
    {"file past the size limit", [] { return Repeated(16 * 1024 * 1024 + 1, 'A'); }},
};

TEST_F(LocalSaveDataProcessorTest, HostileSaveBesideABackupLoadsTheBackup) {
    SaveGenerations(2);
    const std::string backup = ReadBytes(Bkp());
    for (const HostileSave& hostile : HOSTILE_SAVES) {
        SCOPED_TRACE(hostile.name);
        // Each round restores the pair of hostile save and good backup, since the previous load
        // overwrote the .sav file.
        WriteBytes(Sav(), hostile.content());
        WriteBytes(Bkp(), backup);
        _log.Clear();
        EXPECT_EQ(LoadedContent(), SavedGeneration(1));
        EXPECT_EQ(ReadBytes(Bkp()), backup);
        EXPECT_EQ(ReadBytes(Sav()), backup);
        EXPECT_EQ(_log.Count("Unable to load data! --> "), 1u);
    }
}

TEST_F(LocalSaveDataProcessorTest, HostileSaveWithoutABackupLoadsDefaultsAndIsSetAside) {
    for (const HostileSave& hostile : HOSTILE_SAVES) {
        SCOPED_TRACE(hostile.name);
        // Clears what the previous round set aside, so the later comparison cannot be met by an
        // older file, and makes sure no backup can rescue the load.
        fs::remove(Aside(Sav()));
        fs::remove(Bkp());
        const std::string content = hostile.content();
        WriteBytes(Sav(), content);
        auto record = NewRecord();
        EXPECT_EQ(Load(*record), FileOperationResult::Failed);
        EXPECT_EQ(record->DataContainer(), TestSaveDataContainer{});
        EXPECT_EQ(ReadBytes(Sav()), content) << "loading overwrites nothing";
        ASSERT_TRUE(Save(*record, 1));
        // Comparing inside EXPECT_TRUE keeps the content, more than 16 MiB in one case, out of the
        // message of a failed check.
        EXPECT_TRUE(ReadBytes(Aside(Sav())) == content);
        EXPECT_EQ(LoadedContent(), SavedGeneration(1));
        fs::remove(Sav());
    }
}

TEST_F(LocalSaveDataProcessorTest, HostileBackupIsNeitherRestoredNorOverwritten) {
    for (const HostileSave& hostile : HOSTILE_SAVES) {
        SCOPED_TRACE(hostile.name);
        fs::remove(Aside(Bkp()));
        const std::string content = hostile.content();
        // The damaged .sav file forces the load to try the backup, which is the hostile file here.
        // With both unreadable the load fails and leaves defaults, and the next save sets both
        // aside.
        WriteBytes(Sav(), "damaged");
        WriteBytes(Bkp(), content);
        auto record = NewRecord();
        EXPECT_EQ(Load(*record), FileOperationResult::Failed);
        EXPECT_EQ(record->DataContainer(), TestSaveDataContainer{});
        ASSERT_TRUE(Save(*record, 1));
        EXPECT_TRUE(ReadBytes(Aside(Bkp())) == content);
        EXPECT_EQ(LoadedContent(), SavedGeneration(1));
        fs::remove(Aside(Sav()));
    }
}

TEST_F(LocalSaveDataProcessorTest, LoadAfterARestoreDoesNotMixWithWhatTheFailedReadFilled) {
    SaveGenerations(2);
    // Valid encryption of JSON that fails after its list has been read.
    const std::string halfGood = *MakeAesAdapter()->CompressAndEncryptData(
        R"({"AppVersion":"0.1.0","Levels":[7,8,9],"Generation":"not a number"})");
    WriteBytes(Sav(), halfGood);

    auto record = NewRecord();
    // Remembers the address, because the record must keep the same container object through the
    // restore: code that holds a reference to it would otherwise be left with a dangling one.
    const TestSaveDataContainer* const container = &record->DataContainer();
    EXPECT_EQ(Load(*record), FileOperationResult::Succeed);
    EXPECT_EQ(&record->DataContainer(), container);
    EXPECT_EQ(*container, SavedGeneration(1));
}

TEST_F(LocalSaveDataProcessorTest, BackupThatCannotBeWrittenKeepsTheOldBackupAndTheSaveGoesOn) {
    SaveGenerations(2);
    const std::string backup = ReadBytes(Bkp());
    // A folder in the place of the backup's temporary file makes opening that file for writing
    // fail, while the .sav file can still be written.
    fs::create_directory(Temporary(Bkp()));

    auto record = NewRecord();
    // A failed backup is reported but does not stop the save, so the new content reaches the disk
    // and the backup stays at generation 1.
    EXPECT_TRUE(Save(*record, 3));
    EXPECT_EQ(ReadBytes(Bkp()), backup);
    EXPECT_EQ(_log.Count("BackupDataAsync --> Unable to backup local save data! --> std::runtime_error: "
                         "Error writing file TestSaveData.bkp: "),
              1u);
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning), std::vector<std::string>{"Backup failed!"});
    EXPECT_EQ(LoadedContent(), SavedGeneration(3));
}

TEST_F(LocalSaveDataProcessorTest, FailedWriteLeavesTheSaveAndItsFreshBackup) {
    SaveGenerations(2);
    const std::string latest = ReadBytes(Sav());
    // Blocks only the .sav file's temporary. The backup step comes first and succeeds, so when the
    // save then fails both files hold generation 2.
    fs::create_directory(Temporary(Sav()));

    auto record = NewRecord();
    EXPECT_FALSE(Save(*record, 3));
    EXPECT_EQ(_log.Count("Unable to save data --> std::runtime_error: Error writing file TestSaveData.sav: "),
              1u);
    EXPECT_EQ(ReadBytes(Sav()), latest);
    EXPECT_EQ(ReadBytes(Bkp()), latest);
    EXPECT_EQ(LoadedContent(), SavedGeneration(2));
}

// The record goes on from the backup, not from defaults: two later saves would otherwise copy the
// defaults over the only good copy.
TEST_F(LocalSaveDataProcessorTest, BackupWhoseRestoreCouldNotBeWrittenIsLoadedAndKept) {
    SaveGenerations(2);
    const std::string backup = ReadBytes(Bkp());
    fs::remove(Sav());
    // With the .sav file gone and its temporary blocked, the backup can be read but not copied
    // back. The load must still succeed with the backup's content in memory.
    fs::create_directory(Temporary(Sav()));

    auto record = NewRecord();
    EXPECT_EQ(Load(*record), FileOperationResult::Succeed);
    EXPECT_EQ(record->DataContainer(), SavedGeneration(1));
    EXPECT_EQ(_log.Count("RestoreDataAsync --> Unable to restore local save data! --> "), 1u);
    EXPECT_EQ(_log.Count("RestoreDataAsync --> The backup TestSaveData.bkp is loaded without its copy in "
                         "TestSaveData.sav; the next save writes it."),
              1u);
    EXPECT_EQ(ReadBytes(Bkp()), backup);
    EXPECT_FALSE(fs::exists(Sav()));

    // Gives the next save its temporary path back. As there is no .sav file to copy, that save
    // leaves the backup at generation 1 and writes generation 3 beside it.
    fs::remove(Temporary(Sav()));
    ASSERT_TRUE(Save(*record, 3));
    EXPECT_EQ(ReadBytes(Bkp()), backup);
    EXPECT_EQ(LoadedContent(), SavedGeneration(3));
}

// Every chunk of a save is written while the old file is still whole.
std::atomic<int> s_chunksSeen{0};
// Counts the chunks after which the .sav file no longer had its old bytes; the test needs this to
// stay at zero.
std::atomic<int> s_chunksWithSaveChanged{0};
// The observer receives only a step and a size, so the expected bytes and the path reach it
// through globals. Both are set before the observer is installed and must not change while a save
// runs.
std::string s_oldSave;
fs::path s_savePath;

// Compares the whole .sav file after each chunk, whether the chunk belongs to the backup or to the
// new save, because the old save must be intact during both.
void CheckSaveIsUntouched(Engine::AtomicWriteStep step, size_t) {
    if (step == Engine::AtomicWriteStep::ChunkWritten) {
        ++s_chunksSeen;
        if (ReadBytes(s_savePath) != s_oldSave) {
            ++s_chunksWithSaveChanged;
        }
    }
}

TEST_F(LocalSaveDataProcessorTest, SaveIsNeverWrittenInPlace) {
    SaveGenerations(2);
    s_oldSave = ReadBytes(Sav());
    s_savePath = Sav();
    // Small chunks give the observer many chances to catch a change; with the default size a file
    // this short might be written in a few pieces.
    Engine::AtomicFile::SetChunkSize(16);
    Engine::AtomicFile::SetObserver(CheckSaveIsUntouched);

    auto record = NewRecord();
    ASSERT_TRUE(Save(*record, 3));
    Engine::AtomicFile::SetObserver(nullptr);
    // Shows that the observer ran for both files. With an old save of 500 bytes, 500 / 16 = 31
    // chunks are expected for each file, and 2 * 31 - 4 = 58 must be exceeded; the 4 leaves room
    // for a new save of slightly different length.
    EXPECT_GT(s_chunksSeen.load(), 2 * static_cast<int>(s_oldSave.size() / 16) - 4);
    EXPECT_EQ(s_chunksWithSaveChanged.load(), 0);
    EXPECT_FALSE(fs::exists(Temporary(Sav())));
    EXPECT_EQ(LoadedContent(), SavedGeneration(3));
}

TEST_F(LocalSaveDataProcessorTest, DeleteRemovesTheSaveAndItsBackup) {
    SaveGenerations(2);
    auto record = NewRecord();
    EXPECT_EQ(Await(record->DeleteAsync()), FileOperationResult::Succeed);
    EXPECT_FALSE(fs::exists(Sav()));
    EXPECT_FALSE(fs::exists(Bkp()));
    // Deleting again finds neither file and reports NoData, not a failure.
    EXPECT_EQ(Await(record->DeleteAsync()), FileOperationResult::NoData);
}

TEST_F(LocalSaveDataProcessorTest, SaveAfterTheApplicationExitedIsRefused) {
    SaveGenerations(1);
    const std::string saved = ReadBytes(Sav());
    auto record = NewRecord();
    // The record is created before the exit is signalled, so it is the save itself that must be
    // refused, with one log line and the old file untouched.
    Engine::detail::FireApplicationExit();
    EXPECT_FALSE(Save(*record, 2));
    EXPECT_EQ(_log.Count("Unable to save data --> "), 1u);
    EXPECT_EQ(ReadBytes(Sav()), saved);
}

TEST_F(LocalSaveDataProcessorTest, FilesAreNamedAfterTheRecordInTheDataFolder) {
    auto record = NewRecord();
    // The two saves make both regular files. The exact list also shows that no temporary or
    // set-aside file stays behind after normal saves.
    ASSERT_TRUE(Save(*record, 1));
    ASSERT_TRUE(Save(*record, 2));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(_folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"TestSaveData.bkp", "TestSaveData.sav"}));
}

// Crash mid-save: a helper process saves generation 3 over generations 1 and 2 and dies at a chosen
// byte or step of the backup copy or of the new save file; the next start must load one generation
// or the other, whole.
struct CrashPoint {
    // Also becomes the googletest parameter name, so it has to be unique and made of letters,
    // digits and underscores.
    std::string name;
    // Arguments for the writer: a kind (byte or step), the file (backup or save) and the position.
    // The single word none asks for a normal save.
    std::vector<std::string> fault;
    // The rename of the new save file is the turning point: a crash at any earlier point leaves
    // generation 2, and one at or after the rename gives generation 3.
    int expectedGeneration;
};

// Googletest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const CrashPoint& point, std::ostream* out) {
    *out << point.name;
}

class LocalSaveDataProcessorCrashTest : public LocalSaveDataProcessorTest,
                                        public ::testing::WithParamInterface<CrashPoint> {
protected:
    static std::filesystem::path Tool() { return Plumwick::Testing::TestToolPath("save_crash_writer"); }

    // Puts the folder and generation before the fault, so generation 3 with byte, save, 100
    // becomes: folder, 3, byte, save, 100. Returns the writer's exit code. The saving happens in
    // another process, so its log lines go to the output file and not to _log.
    int RunWriter(int generation, const std::vector<std::string>& fault, const fs::path& output = {}) const {
        std::vector<std::string> args = {_folder.string(), std::to_string(generation)};
        args.insert(args.end(), fault.begin(), fault.end());
        return Plumwick::Testing::RunTestTool(Tool(), std::move(args), output);
    }

    // Exit code of a writer that died at the requested point. It differs from 0 for a written
    // save, and from the 1 and 3 that the read-only folder test expects.
    static constexpr int FAULT_EXIT = 42;
};

TEST_F(LocalSaveDataProcessorCrashTest, WriterToolIsBuilt) {
    ASSERT_TRUE(fs::exists(Tool())) << Tool() << " is missing: build the test tools";
}

TEST_P(LocalSaveDataProcessorCrashTest, NextStartLoadsTheOldOrTheNewContentWhole) {
    ASSERT_TRUE(fs::exists(Tool())) << Tool();
    const CrashPoint& point = GetParam();
    // Two normal runs leave generation 2 in the .sav file and generation 1 in the backup.
    ASSERT_EQ(RunWriter(1, {"none"}), 0);
    ASSERT_EQ(RunWriter(2, {"none"}), 0);
    const std::string second = ReadBytes(Sav());
    const std::string first = ReadBytes(Bkp());

    ASSERT_EQ(RunWriter(3, point.fault), FAULT_EXIT) << "the fault point was never reached";
    EXPECT_EQ(LoadedContent(), SavedGeneration(point.expectedGeneration));
    // The load must be silent, which shows that the .sav file was read directly and no restore was
    // needed. The streamed text is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(_log.Texts().empty()) << _log.Texts().front();
    // The backup is whole too: the previous generation, or still the one before it.
    const std::string backup = ReadBytes(Bkp());
    EXPECT_TRUE(backup == first || backup == second);

    // The next save goes through as if nothing had happened.
    ASSERT_EQ(RunWriter(4, {"none"}), 0);
    EXPECT_EQ(LoadedContent(), SavedGeneration(4));
}

// The files of generations 2 and 3 are about 500 bytes each.
INSTANTIATE_TEST_SUITE_P(
    CrashPoints, LocalSaveDataProcessorCrashTest,
    ::testing::Values(CrashPoint{"BackupByte1", {"byte", "backup", "1"}, 2},
                      CrashPoint{"BackupByte200", {"byte", "backup", "200"}, 2},
                      CrashPoint{"BackupLastByte", {"byte", "backup", "last"}, 2},
                      CrashPoint{"BackupTempWritten", {"step", "backup", "temp-written"}, 2},
                      CrashPoint{"BackupFlushed", {"step", "backup", "flushed"}, 2},
                      CrashPoint{"BackupRenamed", {"step", "backup", "renamed"}, 2},
                      CrashPoint{"BackupFolderFlushed", {"step", "backup", "folder-flushed"}, 2},
                      CrashPoint{"SaveByte1", {"byte", "save", "1"}, 2},
                      CrashPoint{"SaveByte100", {"byte", "save", "100"}, 2},
                      CrashPoint{"SaveByte300", {"byte", "save", "300"}, 2},
                      CrashPoint{"SaveLastByte", {"byte", "save", "last"}, 2},
                      CrashPoint{"SaveTempWritten", {"step", "save", "temp-written"}, 2},
                      CrashPoint{"SaveFlushed", {"step", "save", "flushed"}, 2},
                      CrashPoint{"SaveRenamed", {"step", "save", "renamed"}, 3},
                      CrashPoint{"SaveFolderFlushed", {"step", "save", "folder-flushed"}, 3}),
    [](const ::testing::TestParamInfo<CrashPoint>& info) { return info.param.name; });

// A real read-only folder: root's writes pass permission bits, so there the writer drops to the
// unprivileged "nobody" first.
TEST_F(LocalSaveDataProcessorCrashTest, ReadOnlyDataFolderRefusesTheSaveAndKeepsBothFiles) {
    ASSERT_TRUE(fs::exists(Tool())) << Tool();
    ASSERT_EQ(RunWriter(1, {"none"}), 0);
    ASSERT_EQ(RunWriter(2, {"none"}), 0);
    const std::string second = ReadBytes(Sav());
    const std::string first = ReadBytes(Bkp());
    constexpr uid_t NOBODY = 65534;
    // For root the writer is told to become user 65534; otherwise it gets the id this process
    // already has.
    const uid_t user = ::geteuid() == 0 ? NOBODY : ::geteuid();
    // Everyone may read and enter the folder but not create or rename files in it, so existing
    // files stay readable while each write fails at its temporary file.
    fs::permissions(_folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // The log file lies beside the data folder because nothing can be created inside it.
    const fs::path output = _folder.string() + ".log";
    const int exit = RunWriter(3, {"as-user", std::to_string(user)}, output);
    // Write permission is given back before any check or skip can leave the test, since the
    // fixture could not empty a read-only folder.
    fs::permissions(_folder, fs::perms::owner_all);
    const std::string log = ReadBytes(output);
    fs::remove(output);
    // Exit code 3 means the writer could not change its user. The folder's permissions were then
    // not tested, so the test is skipped and not failed.
    if (exit == 3) {
        GTEST_SKIP() << "this process may not become the unprivileged user " << user;
    }
    EXPECT_EQ(exit, 1) << "the save was reported as written";
    EXPECT_EQ(log,
              "error: BackupDataAsync --> Unable to backup local save data! --> std::runtime_error: Error "
              "writing file TestSaveData.bkp: Permission denied\n"
              "warning: Backup failed!\n"
              "error: Unable to save data --> std::runtime_error: Error writing file TestSaveData.sav: "
              "Permission denied\n");
    EXPECT_EQ(ReadBytes(Sav()), second);
    EXPECT_EQ(ReadBytes(Bkp()), first);
    EXPECT_FALSE(fs::exists(Temporary(Sav())));
    EXPECT_FALSE(fs::exists(Temporary(Bkp())));
    EXPECT_EQ(LoadedContent(), SavedGeneration(2));
}

TEST_F(LocalSaveDataProcessorCrashTest, CrashDuringTheFirstSaveLeavesNoSaveFile) {
    ASSERT_TRUE(fs::exists(Tool())) << Tool();
    // Dies at byte 50 of the very first save, when there is no older file or backup. Half a save
    // must not appear under the real name, so the next start sees NoData and defaults.
    ASSERT_EQ(RunWriter(1, {"byte", "save", "50"}), FAULT_EXIT);
    EXPECT_FALSE(fs::exists(Sav()));
    EXPECT_EQ(LoadedContent(FileOperationResult::NoData), TestSaveDataContainer{});
    ASSERT_EQ(RunWriter(1, {"none"}), 0);
    EXPECT_EQ(LoadedContent(), SavedGeneration(1));
}

// Storage faults a crash test cannot show: the write fails and the game runs on. Each ends in a log
// line, and the next start loads a whole record.
class LocalSaveDataProcessorFaultTest : public LocalSaveDataProcessorTest {
protected:
    // The fault is a static setting, so it is lifted here in case an ASSERT ended the test before
    // its own reset. This runs before the base fixture's destructor.
    ~LocalSaveDataProcessorFaultTest() override { Engine::AtomicFile::SetFault(std::nullopt); }

    // The given errno value is reported once the given number of bytes has been written. An empty
    // file name applies the fault to every file, any other name to that file alone.
    static void FailWrites(int error, std::optional<size_t> afterBytes, std::string fileName = {}) {
        Engine::AtomicFile::SetFault(Engine::AtomicWriteFault{error, afterBytes, std::move(fileName)});
    }

    std::vector<std::string> Errors() const { return _log.Lines(Engine::LogSeverity::Error); }
    std::vector<std::string> Warnings() const { return _log.Lines(Engine::LogSeverity::Warning); }

    // No temporary file is left in the data folder.
    std::vector<std::string> Leftovers() const {
        // Path::extension returns only the last suffix, so TestSaveData.sav.tmp is found through
        // .tmp.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            if (entry.path().extension() == ".tmp") {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    // These messages stop before the system's error text, which each test appends: ENOSPC adds "No
    // space left on device", for instance. Tests wrap them in std::string because two C strings
    // cannot be joined with +.
    static constexpr const char* BACKUP_FAILED =
        "BackupDataAsync --> Unable to backup local save data! --> std::runtime_error: Error writing file "
        "TestSaveData.bkp: ";
    static constexpr const char* SAVE_FAILED =
        "Unable to save data --> std::runtime_error: Error writing file TestSaveData.sav: ";
    static constexpr const char* RESTORE_FAILED =
        "RestoreDataAsync --> Unable to restore local save data! --> std::runtime_error: Error writing "
        "file TestSaveData.sav: ";
};

TEST_F(LocalSaveDataProcessorFaultTest, FullDiskKeepsTheLastGoodSaveAndItsBackup) {
    SaveGenerations(2);
    const std::string second = ReadBytes(Sav());
    const std::string first = ReadBytes(Bkp());
    TestSaveDataContainer third = Generation(3);
    // Saving stamps the running version into the content, so it is set here as well; otherwise the
    // computed size could differ from that of the file the save writes.
    third.AppVersion = Engine::Application::VERSION;
    // An AES file's length depends only on the content's.
    const size_t thirdSize = MakeAesAdapter()->Serialize(third, true)->size();
    // One case stops at byte 300 and calls it the middle of the save, which holds only if the file
    // is longer than that.
    ASSERT_GT(thirdSize, 300u);

    struct Case {
        const char* name;
        // Empty: the disk is full for every file; else only this file's write hits the fault.
        std::string fileName;
        size_t afterBytes;
        // Tells whether the backup step finishes before the fault strikes. It decides the expected
        // errors, the warning and whether the .bkp file ends with the second or the first
        // generation.
        bool backupWritten;
    };
    const Case cases[] = {
        {"no byte free", {}, 0, false},
        {"one byte free", {}, 1, false},
        {"full in the middle of the backup", {}, 200, false},
        {"full a byte before either file ends", {}, std::min(second.size(), thirdSize) - 1, false},
        {"backup written, full at the save's first byte", "TestSaveData.sav", 0, true},
        {"backup written, full in the middle of the save", "TestSaveData.sav", 300, true},
        {"backup written, full at the save's last byte", "TestSaveData.sav", thirdSize - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case with a finished backup leaves generation 2 in both files, so the original pair is
        // written back before each round.
        WriteBytes(Sav(), second);
        WriteBytes(Bkp(), first);
        _log.Clear();
        auto record = NewRecord();
        ASSERT_EQ(Load(*record), FileOperationResult::Succeed);
        // Set after the load so that only the save meets the full disk, and lifted before the
        // checks.
        FailWrites(ENOSPC, c.afterBytes, c.fileName);
        EXPECT_FALSE(Save(*record, 3));
        Engine::AtomicFile::SetFault(std::nullopt);

        std::vector<std::string> errors;
        // The backup runs first, so its error precedes the save's. With no byte free the list has
        // two entries; with only the save's file limited it has one.
        if (!c.backupWritten) {
            errors.push_back(std::string(BACKUP_FAILED) + "No space left on device");
        }
        errors.push_back(std::string(SAVE_FAILED) + "No space left on device");
        EXPECT_EQ(Errors(), errors);
        EXPECT_EQ(Warnings(),
                  c.backupWritten ? std::vector<std::string>{} : std::vector<std::string>{"Backup failed!"});
        EXPECT_EQ(ReadBytes(Sav()), second);
        EXPECT_EQ(ReadBytes(Bkp()), c.backupWritten ? second : first);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});

        _log.Clear();
        // The failed save must leave a folder from which the next start loads generation 2 without
        // a restore or a log line.
        EXPECT_EQ(LoadedContent(), SavedGeneration(2));
        EXPECT_EQ(_log.Texts(), std::vector<std::string>{});
    }

    // Once there is room again, the game saves as if nothing had happened.
    auto record = NewRecord();
    ASSERT_TRUE(Save(*record, 3));
    EXPECT_EQ(LoadedContent(), SavedGeneration(3));
    EXPECT_EQ(ReadBytes(Bkp()), second);
}

TEST_F(LocalSaveDataProcessorFaultTest, FullDiskAtTheFirstSaveLeavesNoFileAndTheNextStartHasDefaults) {
    auto record = NewRecord();
    // There is nothing to back up at a first save, so the one expected error is the save's own and
    // no backup warning is involved.
    FailWrites(ENOSPC, 50);
    EXPECT_FALSE(Save(*record, 1));
    Engine::AtomicFile::SetFault(std::nullopt);
    EXPECT_EQ(Errors(), std::vector<std::string>{std::string(SAVE_FAILED) + "No space left on device"});
    EXPECT_FALSE(fs::exists(Sav()));
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    EXPECT_EQ(LoadedContent(FileOperationResult::NoData), TestSaveDataContainer{});
}

TEST_F(LocalSaveDataProcessorFaultTest, RestoreOnAFullDiskLoadsTheBackupAndKeepsItForTheNextStart) {
    SaveGenerations(2);
    const std::string backup = ReadBytes(Bkp());
    WriteBytes(Sav(), "damaged");

    // Set before the load, because here the write that fails is the restore, which copies the
    // backup over the damaged .sav file.
    FailWrites(ENOSPC, 100);
    auto record = NewRecord();
    EXPECT_EQ(Load(*record), FileOperationResult::Succeed);
    Engine::AtomicFile::SetFault(std::nullopt);
    EXPECT_EQ(record->DataContainer(), SavedGeneration(1));
    EXPECT_EQ(_log.Count(std::string(RESTORE_FAILED) + "No space left on device"), 1u);
    EXPECT_EQ(ReadBytes(Sav()), "damaged");
    EXPECT_EQ(ReadBytes(Bkp()), backup);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});

    // A start that is never saved from finds the files as they were and restores again.
    EXPECT_EQ(LoadedContent(), SavedGeneration(1));
}

// Saves after a restore that could not be written set the damaged file aside and never replace the
// good backup with anything but the record it holds.
TEST_F(LocalSaveDataProcessorFaultTest, SavesAfterARestoreOnAFullDiskKeepTheRestoredRecord) {
    SaveGenerations(2);
    const std::string backup = ReadBytes(Bkp());
    WriteBytes(Sav(), "damaged");

    FailWrites(ENOSPC, 100);
    auto record = NewRecord();
    ASSERT_EQ(Load(*record), FileOperationResult::Succeed);
    Engine::AtomicFile::SetFault(std::nullopt);

    // Saves the restored record unchanged. The damaged file is moved aside and not copied to the
    // backup, which still holds generation 1 byte for byte.
    ASSERT_TRUE(Await(record->SaveAsync()));
    EXPECT_EQ(ReadBytes(Aside(Sav())), "damaged");
    EXPECT_EQ(ReadBytes(Bkp()), backup);
    EXPECT_EQ(LoadedContent(), SavedGeneration(1));
    // By now the .sav file is good, so this save may copy it over the backup: both files hold
    // generation 1 and nothing is lost.
    ASSERT_TRUE(Await(record->SaveAsync()));
    EXPECT_EQ(LoadedContent(), SavedGeneration(1));
}

TEST_F(LocalSaveDataProcessorFaultTest, SaveFileReplacedByAFolderKeepsTheBackupUntilItIsGone) {
    SaveGenerations(2);
    const std::string backup = ReadBytes(Bkp());
    fs::remove(Sav());
    // The inner folder keeps the .sav folder from being empty, so a plain remove could not delete
    // it, and it shows later that the content was left alone.
    fs::create_directories(Sav() / "something");

    auto record = NewRecord();
    EXPECT_EQ(Load(*record), FileOperationResult::Succeed);
    EXPECT_EQ(record->DataContainer(), SavedGeneration(1));
    EXPECT_EQ(Errors(), std::vector<std::string>{std::string(RESTORE_FAILED) + "Is a directory"});

    _log.Clear();
    // A folder cannot be replaced by a file, so the save fails. The single expected error shows
    // that no backup failure was logged on the way, and the backup keeps generation 1.
    EXPECT_FALSE(Save(*record, 3));
    EXPECT_EQ(Errors(), std::vector<std::string>{std::string(SAVE_FAILED) + "Is a directory"});
    EXPECT_EQ(ReadBytes(Bkp()), backup);
    EXPECT_TRUE(fs::is_directory(Sav() / "something"));
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});

    // Once the folder is gone, the next start restores the backup.
    fs::remove_all(Sav());
    EXPECT_EQ(LoadedContent(), SavedGeneration(1));
}

TEST_F(LocalSaveDataProcessorFaultTest, BackupReplacedByAFolderFailsTheBackupAndTheSaveGoesOn) {
    SaveGenerations(2);
    fs::remove(Bkp());
    // This time the backup's place is taken by a folder, while the .sav file is good and loads
    // normally.
    fs::create_directories(Bkp() / "something");

    auto record = NewRecord();
    ASSERT_EQ(Load(*record), FileOperationResult::Succeed);
    // The backup is the part that can be given up: its failure yields one error and one warning,
    // and generation 3 is still written and loaded.
    EXPECT_TRUE(Save(*record, 3));
    EXPECT_EQ(Errors(), std::vector<std::string>{std::string(BACKUP_FAILED) + "Is a directory"});
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Backup failed!"});
    EXPECT_TRUE(fs::is_directory(Bkp() / "something"));
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    EXPECT_EQ(LoadedContent(), SavedGeneration(3));
}

}  // namespace
