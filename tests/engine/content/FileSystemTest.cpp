/*
 * Checks the FileSystem calls against real files on disk, one behaviour to a test. The tests lay
 * out files with WriteBytes in the fixture's folder, make the call, then look at both the result
 * and what the disk holds. A result converts to true on success and otherwise carries an
 * errorMessage, which must be the system's plain text for the error. ReadBytes and std::filesystem
 * do much of the checking, so a mistake shared by FileSystem's own reader and writer would still
 * show.
 */
#include "engine/content/FileSystem.h"

#include <gtest/gtest.h>

#include "engine/content/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::FileSystem;
using Plumwick::Testing::ReadBytes;
using Plumwick::Testing::TemporaryFolder;
using Plumwick::Testing::WriteBytes;

class FileSystemTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test has its own
    // TemporaryFolder.
    TemporaryFolder _folder;
};

TEST_F(FileSystemTest, ReadDropsALeadingByteOrderMarkOnly) {
    const auto path = _folder / "text.json";
    WriteBytes(path, "\xEF\xBB\xBF{\"name\":\"\xC3\xA9t\xC3\xA9\"}");
    const auto read = FileSystem::ReadAllText(path);
    ASSERT_TRUE(read) << read.errorMessage;
    EXPECT_EQ(read.text, "{\"name\":\"\xC3\xA9t\xC3\xA9\"}");

    // At the end of the text the same three bytes are content and must survive; the mark is
    // dropped at the very start and nowhere else.
    WriteBytes(path, "a\xEF\xBB\xBF");
    EXPECT_EQ(FileSystem::ReadAllText(path).text, "a\xEF\xBB\xBF");
}

TEST_F(FileSystemTest, ReadOfAMissingFileGivesThePlatformText) {
    const auto read = FileSystem::ReadAllText(_folder / "missing.json");
    EXPECT_FALSE(read);
    EXPECT_EQ(read.errorMessage, "No such file or directory");
    EXPECT_TRUE(read.text.empty());
}

TEST_F(FileSystemTest, ReadOfAFolderFails) {
    const auto read = FileSystem::ReadAllText(_folder.Path());
    EXPECT_FALSE(read);
    EXPECT_EQ(read.errorMessage, "Is a directory");
}

// The second text is two bytes and the first is far longer, so a write that failed to shorten the
// old file would leave a visible tail.
TEST_F(FileSystemTest, WriteReplacesWithoutByteOrderMarkAndLeavesNoTemporaryFile) {
    const auto path = _folder / "save.json";
    ASSERT_TRUE(FileSystem::WriteAllText(path, "a much longer first content"));
    ASSERT_TRUE(FileSystem::WriteAllText(path, "\xC3\xA9"));
    EXPECT_EQ(ReadBytes(path), "\xC3\xA9");
    EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFile::TemporaryPathFor(path)));
}

// Writing does not create parent folders; a caller has to make them first with CreateDirectory.
TEST_F(FileSystemTest, WriteIntoAMissingFolderFails) {
    const auto result = FileSystem::WriteAllText(_folder / "missing" / "save.json", "x");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.errorMessage, "No such file or directory");
}

TEST_F(FileSystemTest, ExistsTellsFilesFromFolders) {
    WriteBytes(_folder / "file", "x");
    EXPECT_TRUE(FileSystem::FileExists(_folder / "file"));
    EXPECT_FALSE(FileSystem::DirectoryExists(_folder / "file"));
    EXPECT_TRUE(FileSystem::DirectoryExists(_folder.Path()));
    EXPECT_FALSE(FileSystem::FileExists(_folder.Path()));
    EXPECT_FALSE(FileSystem::FileExists(_folder / "missing"));
    EXPECT_FALSE(FileSystem::DirectoryExists(_folder / "missing"));
}

TEST_F(FileSystemTest, CreateDirectoryMakesParentsAndAcceptsAnExistingFolder) {
    const auto nested = _folder / "a" / "b" / "c";
    ASSERT_TRUE(FileSystem::CreateDirectory(nested));
    EXPECT_TRUE(FileSystem::DirectoryExists(nested));
    // A folder that already stands counts as success, so callers need not test for it first.
    EXPECT_TRUE(FileSystem::CreateDirectory(nested));
}

TEST_F(FileSystemTest, CreateDirectoryWhereAFileStandsFails) {
    WriteBytes(_folder / "file", "x");
    const auto onFile = FileSystem::CreateDirectory(_folder / "file");
    EXPECT_FALSE(onFile);
    EXPECT_EQ(onFile.errorMessage, "Not a directory");
    // Here the file stands in the middle of the path, as a parent, and the error is the same as
    // when it is the last part.
    const auto below = FileSystem::CreateDirectory(_folder / "file" / "sub");
    EXPECT_FALSE(below);
    EXPECT_EQ(below.errorMessage, "Not a directory");
}

// The state asked for, no such file, already holds, so this is success and not an error.
TEST_F(FileSystemTest, DeleteOfAMissingFileIsNoError) {
    EXPECT_TRUE(FileSystem::Delete(_folder / "missing"));
    WriteBytes(_folder / "file", "x");
    EXPECT_TRUE(FileSystem::Delete(_folder / "file"));
    EXPECT_FALSE(std::filesystem::exists(_folder / "file"));
}

TEST_F(FileSystemTest, DeleteOfAFolderWithFilesFails) {
    std::filesystem::create_directory(_folder / "sub");
    WriteBytes(_folder / "sub" / "file", "x");
    const auto result = FileSystem::Delete(_folder / "sub");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.errorMessage, "Directory not empty");
    // The failed call must not have emptied the folder on its way: deletion is not recursive.
    EXPECT_TRUE(std::filesystem::exists(_folder / "sub" / "file"));
}

TEST_F(FileSystemTest, CopyOverwritesTheDestination) {
    WriteBytes(_folder / "from", "new bytes");
    WriteBytes(_folder / "to", "old and longer bytes");
    ASSERT_TRUE(FileSystem::Copy(_folder / "from", _folder / "to"));
    EXPECT_EQ(ReadBytes(_folder / "to"), "new bytes");
    EXPECT_EQ(ReadBytes(_folder / "from"), "new bytes");
}

// The destination must not be truncated or removed before the source is known to exist.
TEST_F(FileSystemTest, CopyOfAMissingSourceFailsAndKeepsTheDestination) {
    WriteBytes(_folder / "to", "keep me");
    const auto result = FileSystem::Copy(_folder / "missing", _folder / "to");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.errorMessage, "No such file or directory");
    EXPECT_EQ(ReadBytes(_folder / "to"), "keep me");
}

// The suffix is appended to the whole file name, and an earlier file set aside under that name is
// replaced.
TEST_F(FileSystemTest, SetAsideRenamesOverAnEarlierOneAndReportsAMissingFile) {
    WriteBytes(_folder / "games.json", "second damage");
    WriteBytes(_folder / "games.json.damaged", "first damage");
    ASSERT_TRUE(FileSystem::SetAside(_folder / "games.json", ".damaged"));
    EXPECT_FALSE(FileSystem::FileExists(_folder / "games.json"));
    EXPECT_EQ(ReadBytes(_folder / "games.json.damaged"), "second damage");

    // The first call moved games.json away, so this one has nothing to rename, and it must not
    // harm the copy already set aside.
    const auto missing = FileSystem::SetAside(_folder / "games.json", ".damaged");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.errorMessage, "No such file or directory");
    EXPECT_EQ(ReadBytes(_folder / "games.json.damaged"), "second damage");
}

TEST_F(FileSystemTest, CombineJoinsWithOneSeparator) {
    EXPECT_EQ(FileSystem::Combine("/data/plumwick", "prefs.json"),
              std::filesystem::path("/data/plumwick/prefs.json"));
    // The folder already ends in a separator here, and the second part holds a sub-folder of its
    // own.
    EXPECT_EQ(FileSystem::Combine("/data/plumwick/", "saves/a.json"),
              std::filesystem::path("/data/plumwick/saves/a.json"));
}

}  // namespace
