/*
 * Checks a write that fills a temporary file and then renames it over the target, so that the
 * target holds either the old content or the new. The tests look inside through three static hooks
 * of AtomicFile: an observer told of each step, a fault that makes writes fail at a chosen point,
 * and the chunk size. These hooks outlive a single test, so the fixture puts them back afterwards.
 * The last tests check the permissions that the new file ends up with.
 */
#include "engine/content/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::AtomicFile;
using Engine::AtomicWriteStep;
using Plumwick::Testing::ReadBytes;
using Plumwick::Testing::TemporaryFolder;
using Plumwick::Testing::WriteBytes;

// Record has no parameter for a context, so what it sees goes into shared state, emptied in SetUp.
std::vector<std::pair<AtomicWriteStep, size_t>> s_seen;

// The observer receives the total written so far, not the size of the latest chunk: five bytes in
// chunks of two report 2, 4 and 5.
void Record(AtomicWriteStep step, size_t bytes) {
    s_seen.emplace_back(step, bytes);
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { s_seen.clear(); }
    // A fault or a chunk size left in place would change the writes of the tests that follow.
    void TearDown() override {
        AtomicFile::SetObserver(nullptr);
        AtomicFile::SetFault(std::nullopt);
        AtomicFile::SetChunkSize(AtomicFile::DEFAULT_CHUNK_SIZE);
    }

    TemporaryFolder _folder;
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    const auto target = _folder / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "first"));
    ASSERT_TRUE(AtomicFile::Write(target, "second, longer"));
    // Shorter than the content before it, so a target overwritten in place without being cut would
    // still show the old tail.
    ASSERT_TRUE(AtomicFile::Write(target, "3"));
    EXPECT_EQ(ReadBytes(target), "3");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(target)));
}

TEST_F(AtomicFileTest, WritesBinaryContentAndEmptyFilesExactly) {
    const auto target = _folder / "blob";
    // The length is given because the text starts with a zero byte, where the constructor for
    // plain C strings would stop. The line ends in it would show a translation of newlines.
    const std::string bytes("\0\x01\xFF\n\r\n", 6);
    ASSERT_TRUE(AtomicFile::Write(target, bytes));
    EXPECT_EQ(ReadBytes(target), bytes);
    // Empty content is a valid write: the target exists afterwards with size 0 and is not removed.
    ASSERT_TRUE(AtomicFile::Write(target, ""));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(std::filesystem::file_size(target), 0u);
}

TEST_F(AtomicFileTest, LeftoverTemporaryFileFromACrashIsOverwritten) {
    const auto target = _folder / "prefs.json";
    WriteBytes(target, "old");
    // Longer than "new", so bytes of the leftover would show if the temporary file were reused
    // without being truncated.
    WriteBytes(AtomicFile::TemporaryPathFor(target),
               "half-written garbage that is longer than the new content");
    ASSERT_TRUE(AtomicFile::Write(target, "new"));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(target)));
}

TEST_F(AtomicFileTest, ObserverSeesEveryChunkThenTheStepsInOrder) {
    AtomicFile::SetObserver(Record);
    AtomicFile::SetChunkSize(2);
    ASSERT_TRUE(AtomicFile::Write(_folder / "file", "abcde"));
    // The total stays at 5 for the four steps after the last chunk. The order matters: the data is
    // flushed before the rename, so that a crash cannot leave the target's name on unwritten
    // content, and the folder is flushed last to make the rename itself durable.
    const std::vector<std::pair<AtomicWriteStep, size_t>> expected = {
        {AtomicWriteStep::ChunkWritten, 2}, {AtomicWriteStep::ChunkWritten, 4},
        {AtomicWriteStep::ChunkWritten, 5}, {AtomicWriteStep::TempWritten, 5},
        {AtomicWriteStep::Flushed, 5},      {AtomicWriteStep::Renamed, 5},
        {AtomicWriteStep::FolderFlushed, 5}};
    EXPECT_EQ(s_seen, expected);
}

TEST_F(AtomicFileTest, TargetIsUntouchedUntilTheRename) {
    const auto target = _folder / "file";
    WriteBytes(target, "old content");
    // Static because the observer lambda captures nothing. Both are set again below, so that a
    // repeated run in the same process starts afresh.
    static std::filesystem::path s_target;
    static std::vector<std::string> s_contents;
    s_target = target;
    s_contents.clear();
    AtomicFile::SetObserver([](AtomicWriteStep, size_t) { s_contents.push_back(ReadBytes(s_target)); });
    // One byte at a time gives as many looks at the target as possible: three chunks and four
    // further steps make seven entries.
    AtomicFile::SetChunkSize(1);
    ASSERT_TRUE(AtomicFile::Write(target, "new"));
    // Three chunks, temp written, flushed: old. Renamed, folder flushed: new.
    const std::vector<std::string> expected = {"old content", "old content", "old content", "old content",
                                               "old content", "new",         "new"};
    EXPECT_EQ(s_contents, expected);
}

TEST_F(AtomicFileTest, MissingFolderFailsWithThePlatformTextAndCreatesNothing) {
    // Write does not create missing parent folders; it fails with the system's text for the error.
    const auto target = _folder / "no-such-folder" / "file";
    const auto result = AtomicFile::Write(target, "x");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.errorMessage, "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(target.parent_path()));
}

TEST_F(AtomicFileTest, FailedRenameRemovesTheTemporaryFileAndKeepsTheTarget) {
    // A file cannot be renamed onto a folder, so the write gets as far as the rename before it
    // fails. That makes the temporary file exist at the moment of failure, and the check below
    // proves it is cleaned up.
    const auto target = _folder / "is-a-folder";
    std::filesystem::create_directory(target);
    std::filesystem::create_directory(target / "child");
    const auto result = AtomicFile::Write(target, "x");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.errorMessage.empty());
    EXPECT_TRUE(std::filesystem::is_directory(target / "child"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(target)));
}

TEST_F(AtomicFileTest, FullDiskFailsAtTheChosenByteAndKeepsTheTarget) {
    const auto target = _folder / "save.sav";
    const std::string content = "the new content";
    // Chunks of four, so the fault cuts a chunk short as a real full disk does.
    const size_t bytes[] = {0, 1, 3, 4, 9, content.size() - 1};
    for (const size_t fault : bytes) {
        SCOPED_TRACE(fault);
        WriteBytes(target, "old content");
        s_seen.clear();
        AtomicFile::SetObserver(Record);
        AtomicFile::SetChunkSize(4);
        // Holds the error number, the count of bytes that still fit, and the file name it applies
        // to. An empty name hits whichever target is written.
        AtomicFile::SetFault(Engine::AtomicWriteFault{ENOSPC, fault, {}});
        const auto result = AtomicFile::Write(target, content);
        AtomicFile::SetFault(std::nullopt);
        AtomicFile::SetObserver(nullptr);

        EXPECT_FALSE(result);
        EXPECT_EQ(result.errorMessage, "No space left on device");
        EXPECT_EQ(ReadBytes(target), "old content");
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(target)));
        // Every byte up to the fault went in, and the write stopped there.
        std::vector<std::pair<AtomicWriteStep, size_t>> expected;
        // Builds the full chunks before the fault. For 9 these are 4 and 8, and the cut chunk is
        // added below as 9. The strict comparison keeps a fault at 4 from being listed twice, and
        // a fault at 0 leaves the list empty.
        for (size_t written = 4; written < fault; written += 4) {
            expected.emplace_back(AtomicWriteStep::ChunkWritten, written);
        }
        if (fault > 0) {
            expected.emplace_back(AtomicWriteStep::ChunkWritten, fault);
        }
        // The list ends with a chunk: after the fault neither TempWritten nor a later step may be
        // reported.
        EXPECT_EQ(s_seen, expected);
    }
}

TEST_F(AtomicFileTest, ContentThatFitsBeforeTheFaultIsWritten) {
    const auto target = _folder / "save.sav";
    // Three bytes fit, so "abc" passes and "abcd" fails on its fourth byte, with the fault still
    // in place for both writes.
    AtomicFile::SetFault(Engine::AtomicWriteFault{ENOSPC, 3, {}});
    EXPECT_TRUE(AtomicFile::Write(target, "abc"));
    EXPECT_EQ(ReadBytes(target), "abc");
    EXPECT_FALSE(AtomicFile::Write(target, "abcd"));
    EXPECT_EQ(ReadBytes(target), "abc");
}

TEST_F(AtomicFileTest, FaultAtTheOpenFailsBeforeAnyFileIsMade) {
    const auto target = _folder / "prefs.json";
    WriteBytes(target, "old");
    for (const int error : {EACCES, EROFS}) {
        // No byte position means that the open itself fails. A position of 0 is different: there
        // the file is opened and the first byte fails.
        AtomicFile::SetFault(Engine::AtomicWriteFault{error, std::nullopt, {}});
        const auto result = AtomicFile::Write(target, "new");
        EXPECT_FALSE(result);
        EXPECT_EQ(result.errorMessage, std::generic_category().message(error));
        EXPECT_EQ(ReadBytes(target), "old");
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(target)));
    }
}

TEST_F(AtomicFileTest, FaultForOneFileNameLeavesOtherWritesAloneUntilRemoved) {
    // The name is compared with that of the target, not with that of the temporary file, so a
    // target called "game.sav.tmp" is written normally.
    AtomicFile::SetFault(Engine::AtomicWriteFault{ENOSPC, 0, "game.sav"});
    EXPECT_TRUE(AtomicFile::Write(_folder / "game.bkp", "backup"));
    EXPECT_TRUE(AtomicFile::Write(_folder / "game.sav.tmp", "not the target's name"));
    EXPECT_FALSE(AtomicFile::Write(_folder / "game.sav", "save"));
    // With no earlier target, a failed write must leave none behind.
    EXPECT_FALSE(std::filesystem::exists(_folder / "game.sav"));
    AtomicFile::SetFault(std::nullopt);
    EXPECT_TRUE(AtomicFile::Write(_folder / "game.sav", "save"));
    EXPECT_EQ(ReadBytes(_folder / "game.sav"), "save");
}

TEST_F(AtomicFileTest, ChunkSizeMustBePositive) {
    // A write in chunks of zero bytes could not advance, so the value is refused when it is set.
    EXPECT_THROW(AtomicFile::SetChunkSize(0), std::invalid_argument);
}

}  // namespace

namespace {

// Reduced to the mode bits, so that the result can be compared with == to a set of perms.
std::filesystem::perms ModeOf(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

TEST_F(AtomicFileTest, OwnerOnlyModeHoldsWhateverStoodThereBefore) {
    using std::filesystem::perms;
    // Both flags put a file with wider permissions in the way, since the mode given to an open
    // applies just to files it creates. Neither the old target nor a leftover temporary file may
    // pass its mode on.
    struct Case {
        const char* name;
        bool targetBefore;
        bool leftoverTemporary;
    };
    const Case cases[] = {
        {"new file", false, false},
        {"replaces a world-readable target", true, false},
        {"over a world-readable leftover temporary file", false, true},
    };
    for (const Case& c : cases) {
        // The index comes from the address of c within cases, which works because the loop takes c
        // by reference; a copy would break the subtraction. It gives each case a target of its
        // own.
        const auto target = _folder / (std::string("secret-") + std::to_string(&c - cases));
        if (c.targetBefore) {
            WriteBytes(target, "old");
            // This is mode 0744; the write must bring it down to 0600.
            std::filesystem::permissions(target, perms::owner_all | perms::group_read | perms::others_read);
        }
        if (c.leftoverTemporary) {
            WriteBytes(AtomicFile::TemporaryPathFor(target), "half");
            std::filesystem::permissions(AtomicFile::TemporaryPathFor(target),
                                         perms::owner_all | perms::group_read | perms::others_read);
        }
        ASSERT_TRUE(AtomicFile::Write(target, "secret", AtomicFile::OWNER_ONLY)) << c.name;
        EXPECT_EQ(ModeOf(target), perms::owner_read | perms::owner_write) << c.name;
        EXPECT_EQ(ReadBytes(target), "secret") << c.name;
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPathFor(target))) << c.name;
    }
}

TEST_F(AtomicFileTest, DefaultModeIsReadWriteForAllLessTheUmask) {
    // The default mode depends on the umask of the process, so it is pinned here: 0666 less 0022
    // gives 0644.
    const mode_t mask = ::umask(0022);
    const auto target = _folder / "plain";
    // Checked after the umask is restored, because a failing ASSERT returns at once and would
    // leave the changed mask to the rest of the process.
    const bool written = static_cast<bool>(AtomicFile::Write(target, "x"));
    ::umask(mask);
    ASSERT_TRUE(written);
    using std::filesystem::perms;
    EXPECT_EQ(ModeOf(target),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

}  // namespace
