/*
 * Checks where the data folder lies and that it can be created. An explicit path comes first, then
 * XDG_DATA_HOME, then HOME, and Prepare creates the folder that results. The path and the
 * environment belong to the whole process, so the fixture clears the one and restores the other
 * around each test.
 */
#include "engine/content/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::DataFolder;
using Plumwick::Testing::TemporaryFolder;
using Plumwick::Testing::WriteBytes;

// Restores one environment variable; set only while no thread runs.
class SavedEnvironment final {
public:
    explicit SavedEnvironment(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) {
            // Copied before the tests call setenv, which may invalidate the pointer from getenv.
            _value = value;
        }
    }
    ~SavedEnvironment() {
        // An empty optional means the variable was unset, which must not come back as an empty
        // string.
        if (_value) {
            setenv(_name, _value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _value;
};

class DataFolderTest : public ::testing::Test {
protected:
    // An empty path means that none was chosen, so each test starts from the default.
    void SetUp() override { DataFolder::SetPath({}); }
    void TearDown() override { DataFolder::SetPath({}); }

    // These save their variables when the fixture is built, before a test body changes them, and
    // restore them when it is destroyed, after TearDown.
    SavedEnvironment _xdg{"XDG_DATA_HOME"};
    SavedEnvironment _home{"HOME"};
    SavedEnvironment _tmpdir{"TMPDIR"};
    TemporaryFolder _folder;
};

TEST_F(DataFolderTest, DefaultIsUnderXdgDataHome) {
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/srv/xdg/plumwick"));
}

TEST_F(DataFolderTest, WithoutUsableXdgDataHomeTheDefaultIsUnderHome) {
    setenv("HOME", "/home/player", 1);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/home/player/.local/share/plumwick"));
    // Set but empty counts as unset. The repeated checks also show that Path() reads the
    // environment anew and keeps no earlier answer.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/home/player/.local/share/plumwick"));
    // A relative XDG_DATA_HOME is ignored.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/home/player/.local/share/plumwick"));
}

TEST_F(DataFolderTest, AnExplicitPathWinsUntilCleared) {
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    DataFolder::SetPath(_folder / "mine");
    EXPECT_EQ(DataFolder::Path(), _folder / "mine");
    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/srv/xdg/plumwick"));
}

TEST_F(DataFolderTest, PrepareCreatesTheFolderAndLeavesItEmpty) {
    // Neither level exists yet, so Prepare has to create the parent as well.
    const auto path = _folder / "deep" / "data";
    DataFolder::SetPath(path);
    // No value means success; on failure the optional holds the message.
    EXPECT_EQ(DataFolder::Prepare(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // Nothing that Prepare may write to test the folder can stay behind.
    EXPECT_TRUE(std::filesystem::is_empty(path));
    // Ready twice over.
    EXPECT_EQ(DataFolder::Prepare(), std::nullopt);
}

TEST_F(DataFolderTest, PrepareOfTheDefaultCreatesItUnderXdgDataHome) {
    setenv("XDG_DATA_HOME", _folder.Path().c_str(), 1);
    EXPECT_EQ(DataFolder::Prepare(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(_folder / "plumwick"));
}

TEST_F(DataFolderTest, PrepareNamesAFolderThatCannotBeMade) {
    WriteBytes(_folder / "a-file", "x");
    // The file stands in the way once as the folder itself and once as its parent; both must give
    // the same kind of message.
    for (const auto& path : {_folder / "a-file", _folder / "a-file" / "data"}) {
        DataFolder::SetPath(path);
        const auto error = DataFolder::Prepare();
        ASSERT_TRUE(error.has_value()) << path;
        EXPECT_NE(error->find(path.string()), std::string::npos) << *error;
        EXPECT_NE(error->find("Not a directory"), std::string::npos) << *error;
        // The message has to fit on one line.
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
    }
}

TEST_F(DataFolderTest, TemporaryPathFollowsTmpdir) {
    setenv("TMPDIR", _folder.Path().c_str(), 1);
    EXPECT_EQ(DataFolder::TemporaryPath(), _folder.Path());
}

}  // namespace
