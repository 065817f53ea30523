/*
 * Checks a key-value store of preferences that lives in memory and reaches prefs.json on Save. The
 * fixtures point the data folder at a temporary folder, and a simulated restart drops the values
 * in memory and loads again to see what the file really kept. Besides plain round trips, the tests
 * cover damaged files, saves that fail through injected errors, and a helper process that dies
 * during a save. The store, the folder path and the injected fault are static state, so they must
 * be put back before the next test or pass.
 */
#include "engine/content/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolder.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestTool.h"

extern char** environ;

namespace {

using Engine::PlayerPrefs;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::ReadBytes;
using Plumwick::Testing::TemporaryFolder;
using Plumwick::Testing::WriteBytes;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The path comes first, so that the store emptied by the reset is next filled from this test's
    // own folder and not from an earlier one.
    void SetUp() override {
        Engine::DataFolder::SetPath(_folder.Path());
        Engine::detail::PlayerPrefsControl::Reset();
    }
    void TearDown() override {
        Engine::detail::PlayerPrefsControl::Reset();
        Engine::DataFolder::SetPath({});
    }

    // As the next start of the game would see it.
    static void Restart() {
        // Reset drops the values without saving them, so Load can bring back only what the file
        // holds.
        Engine::detail::PlayerPrefsControl::Reset();
        PlayerPrefs::Load();
    }

    std::filesystem::path PrefsFile() const { return _folder / "prefs.json"; }

    TemporaryFolder _folder;
};

TEST_F(PlayerPrefsTest, SetIsReadableAtOnceWithoutSave) {
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");

    // Types are not converted: the text 12 read as an int gives the default. Setting the key again
    // replaces both value and type, so it then reads as the int 12 and no longer as a text.
    PlayerPrefs::SetString("mixed", "12");
    EXPECT_EQ(PlayerPrefs::GetInt("mixed", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("mixed", -1.0f), -1.0f);
    PlayerPrefs::SetInt("mixed", 12);
    EXPECT_EQ(PlayerPrefs::GetString("mixed", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("mixed"), 12);
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestart) {
    // The key holds +, / and =, and the text further down holds multi-byte UTF-8, quotes and a
    // line break; all must come back byte for byte after the JSON escaping.
    const std::string base64Key = "eyJrZXkiOiJDb2lucyJ9+/==";
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    // The floats are compared exactly after the restart, so the file must hold enough digits to
    // restore the same float; 3.4e38f lies just under the largest one.
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("big", 3.4e38f);
    PlayerPrefs::SetString(base64Key, "H4sIAAAAAAAACqtWKkktLlGyUlAqS8wpTtVRSs7PS8tM");
    PlayerPrefs::SetString("unicode", "\xC3\xA9t\xC3\xA9 \xE2\x9C\x93 \"quoted\"\n");
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(PlayerPrefs::Save());

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), 3.4e38f);
    EXPECT_EQ(PlayerPrefs::GetString(base64Key), "H4sIAAAAAAAACqtWKkktLlGyUlAqS8wpTtVRSs7PS8tM");
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "\xC3\xA9t\xC3\xA9 \xE2\x9C\x93 \"quoted\"\n");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    // A whole float keeps its type across the file.
    PlayerPrefs::SetFloat("whole", 3.0f);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnRestart) {
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("coins", 2);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
}

TEST_F(PlayerPrefsTest, DeletesReachTheFileOnSave) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, FileIsPlainJsonWithoutByteOrderMark) {
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetString("name", "Ada");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string bytes = ReadBytes(PrefsFile());
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    const auto document = nlohmann::json::parse(bytes);
    EXPECT_EQ(document.at("coins"), 3);
    EXPECT_EQ(document.at("name"), "Ada");
    EXPECT_EQ(PlayerPrefs::FilePath(), PrefsFile());
}

TEST_F(PlayerPrefsTest, FirstUseLoadsSoASaveNeverWipesTheFile) {
    // The store is still unloaded here. SetInt has to read this file before it adds its key;
    // otherwise the save would write the new key alone and the 9 would be lost.
    WriteBytes(PrefsFile(), R"({"kept": 9})");
    // No explicit Load: the frame loop might save before anyone read.
    PlayerPrefs::SetInt("added", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("added"), 1);
}

TEST_F(PlayerPrefsTest, ByteOrderMarkAndLeftoverTemporaryFileAreIgnored) {
    WriteBytes(PrefsFile(), "\xEF\xBB\xBF{\"coins\": 4}");
    // Stands for what a process killed mid-write leaves behind: a cut-off file under the temporary
    // name. Loading takes its values from prefs.json, so coins is 4 and not 99, and nothing is
    // logged.
    WriteBytes(Engine::AtomicFile::TemporaryPathFor(PrefsFile()), "{\"coins\": 99, \"brok");
    const CapturingLogSink log;
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsNotSavedButCostsNoOtherKey) {
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetInt("coins", 8);
    // JSON has no form for NaN or infinity. The NaN stays readable in memory, and the save still
    // succeeds by leaving its key out, so the file parses and coins comes back as 8.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    ASSERT_TRUE(PlayerPrefs::Save());
    const CapturingLogSink log;
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 8);
    EXPECT_FALSE(PlayerPrefs::HasKey("nan"));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(PlayerPrefsTest, SaveFailureIsReturnedAndLogged) {
    PlayerPrefs::Load();
    PlayerPrefs::SetInt("coins", 1);
    // The data folder vanished under the game.
    std::filesystem::remove_all(_folder.Path());
    const CapturingLogSink log;
    const auto result = PlayerPrefs::Save();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.errorMessage, "No such file or directory");
    ASSERT_EQ(log.Lines(Engine::LogSeverity::Warning).size(), 1u);
    EXPECT_NE(log.Lines(Engine::LogSeverity::Warning)[0].find("prefs.json"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    std::filesystem::create_directory(_folder.Path());
}

// Permission bits do not stop root, which tests and CI may run as: there the refusal a read-only
// folder gives is injected at the open instead.
TEST_F(PlayerPrefsTest, FullDiskOrReadOnlyFolderKeepsTheSavedFile) {
    // Each case gives the error to inject, the number of bytes written before it strikes, and
    // whether the folder is made read-only. The count is a function because one case needs the
    // size of the file saved in the same pass.
    struct Case {
        const char* name;
        int error;
        // From the size of the file saved before; none fails the open.
        std::function<std::optional<size_t>(size_t savedSize)> afterBytes;
        bool readOnlyFolder;
    };
    const Case cases[] = {
        {"disk full at once", ENOSPC, [](size_t) { return 0; }, false},
        {"disk full after a few bytes", ENOSPC, [](size_t) { return 5; }, false},
        {"room for as much as the old file took", ENOSPC, [](size_t saved) { return saved; }, false},
        {"read-only data folder", EACCES, [](size_t) { return std::nullopt; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        PlayerPrefs::SetInt("coins", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        const std::string saved = ReadBytes(PrefsFile());
        // The new file is longer than the old one.
        PlayerPrefs::SetInt("coins", 22222);
        PlayerPrefs::SetString("name", "a longer value than before");
        // With an allowance equal to the old file's size the new content still does not fit, as it
        // is longer, so the save must fail in that case too.
        const std::optional<size_t> afterBytes = c.afterBytes(saved.size());
        if (c.readOnlyFolder) {
            std::filesystem::permissions(
                _folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        }
        if (!c.readOnlyFolder || ::geteuid() == 0) {
            Engine::AtomicFile::SetFault(Engine::AtomicWriteFault{c.error, afterBytes, {}});
        }
        const CapturingLogSink log;
        const auto result = PlayerPrefs::Save();
        // The fault and the permissions are both undone before the checks: the folder has to be
        // read again, and the next pass starts with a save that must succeed.
        Engine::AtomicFile::SetFault(std::nullopt);
        std::filesystem::permissions(_folder.Path(), std::filesystem::perms::owner_all);

        const std::string reason = std::generic_category().message(c.error);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.errorMessage, reason);
        EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning),
                  std::vector<std::string>{"Could not save preferences to " + PrefsFile().string() + ": " +
                                           reason});
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 22222) << "the running game keeps its values";
        EXPECT_EQ(ReadBytes(PrefsFile()), saved);
        EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFile::TemporaryPathFor(PrefsFile())));
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    }
}

TEST_F(PlayerPrefsTest, FileReplacedByAFolderIsSetAsideAndTheNextSaveWritesAFreshFile) {
    // The folder is given content so that the check below can tell that it was moved as a whole,
    // not removed and made anew.
    std::filesystem::create_directories(PrefsFile() / "something");
    const CapturingLogSink log;
    PlayerPrefs::Load();
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning),
              std::vector<std::string>{"Preferences file " + PrefsFile().string() +
                                       " is damaged (Is a directory); starting with empty preferences. Kept "
                                       "it as prefs.json.damaged"});
    EXPECT_TRUE(std::filesystem::is_directory(_folder / "prefs.json.damaged" / "something"));
    PlayerPrefs::SetInt("coins", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
}

class PlayerPrefsDamagedTest : public PlayerPrefsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlayerPrefsDamagedTest, DamagedFileIsSetAsideWithOneWarningAndTheStoreStartsEmpty) {
    const std::string damaged = GetParam();
    WriteBytes(PrefsFile(), damaged);
    const CapturingLogSink log;
    PlayerPrefs::Load();

    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    const auto warnings = log.Lines(Engine::LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("prefs.json"), std::string::npos) << warnings[0];
    EXPECT_EQ(log.Texts().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    EXPECT_EQ(ReadBytes(_folder / "prefs.json.damaged"), damaged);

    // The next save writes a fresh file and leaves the damaged one alone.
    PlayerPrefs::SetInt("coins", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadBytes(_folder / "prefs.json.damaged"), damaged);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
}

std::vector<std::string> DamagedContents() {
    // An empty file, one cut off inside a text, one that is no JSON, one that is valid JSON but a
    // list where named keys are needed, and one with bytes that are not valid UTF-8.
    std::vector<std::string> contents = {"", "{\"coins\": 5, \"name\": \"Ad", "not json at all", "[1, 2, 3]",
                                         "\xFF\xFE{"};
    // Once a crash at every start: a value nested far past any store of ours.
    contents.push_back("{\"coins\": 5, \"deep\": " + std::string(200000, '[') + std::string(200000, ']') +
                       "}");
    // Past the size limit, though every key in it is well formed.
    std::string large = "{\"coins\": 5";
    // Stops at the first size above the limit, and the closing brace adds one more byte. The
    // numbered keys are all different, so size is the only reason to refuse this content.
    for (int i = 0; large.size() <= PlayerPrefs::MAX_FILE_BYTES; ++i) {
        large += ", \"key" + std::to_string(i) + "\": " + std::to_string(i);
    }
    contents.push_back(large + "}");
    return contents;
}

INSTANTIATE_TEST_SUITE_P(Contents, PlayerPrefsDamagedTest, ::testing::ValuesIn(DamagedContents()));

// One value of another type once set the whole store aside, so every other preference read as unset.
TEST_F(PlayerPrefsTest, AValueOfAnotherShapeIsSkippedWithOneWarningAndTheOthersLoad) {
    // The first three are valid JSON of a type the store does not hold. 4294967296 is 2^32, which
    // would become 0 if cut to 32 bits; -2147483649 is one below the smallest int;
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 as a signed 64-bit number.
    const struct {
        const char* what;
        const char* value;
    } cases[] = {
        {"a flag", "true"},
        {"an object", R"({"nested": 1})"},
        {"a list", "[1, 2]"},
        {"past int32", "4294967296"},
        {"below int32", "-2147483649"},
        {"far past any integer", "18446744073709551615"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            std::string(R"({"coins": 5, "odd": )") + c.value + R"(, "name": "Ada", "speed": 1.5})";
        WriteBytes(PrefsFile(), text);
        const CapturingLogSink log;
        Restart();

        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
        EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
        EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
        EXPECT_EQ(
            log.Lines(Engine::LogSeverity::Warning),
            std::vector<std::string>{"Preferences file " + PrefsFile().string() +
                                     ": skipped 1 values that are neither a number in range nor a text"});
        EXPECT_FALSE(std::filesystem::exists(_folder / "prefs.json.damaged"));

        ASSERT_TRUE(PlayerPrefs::Save());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    }
}

// Crash mid-save: a helper process saves generation 2 over generation 1 and dies at a chosen byte
// or step; what the next start loads must be one generation or the other, whole.
class PlayerPrefsCrashTest : public PlayerPrefsTest {
protected:
    static std::filesystem::path Tool() { return Plumwick::Testing::TestToolPath("prefs_crash_writer"); }

    // Runs the helper and returns its exit code. The fault words follow the folder and the
    // generation: "none" for a complete save, "byte" with a position, or "step" with a name.
    int RunWriter(int generation, const std::vector<std::string>& fault) const {
        std::vector<std::string> args = {_folder.Path().string(), std::to_string(generation)};
        args.insert(args.end(), fault.begin(), fault.end());
        return Plumwick::Testing::RunTestTool(Tool(), std::move(args));
    }

    // Checks every key against one generation of the writer's values.
    static bool HoldsGeneration(int generation) {
        // Generation 2 means volume 0.5, a text of 60 times c (40 + 2 * 10 characters, two letters
        // after a) and the key even-only; generation 1 means 0.25, 50 times b and no such key. A
        // store mixing the two fails at least one comparison. The formulas must match the values
        // the helper writes.
        return PlayerPrefs::GetInt("generation") == generation &&
               PlayerPrefs::GetFloat("volume") == 0.25f * static_cast<float>(generation) &&
               PlayerPrefs::GetString("name") == "player of generation " + std::to_string(generation) &&
               PlayerPrefs::GetString("c2F2ZWQta2V5Lw==") ==
                   std::string(40 + generation * 10, static_cast<char>('a' + generation % 26)) &&
               PlayerPrefs::HasKey("even-only") == (generation % 2 == 0);
    }

    // Exit code of the helper when it dies at the chosen point. It differs from 0, so a save that
    // ran to its end is not taken for a crash.
    static constexpr int FAULT_EXIT = 42;
};

TEST_F(PlayerPrefsCrashTest, WriterToolIsBuilt) {
    ASSERT_TRUE(std::filesystem::exists(Tool())) << Tool() << " is missing: build the test tools";
}

TEST_F(PlayerPrefsCrashTest, StoreHoldsTheOldOrTheNewContentAfterACrashAtAnyPoint) {
    ASSERT_TRUE(std::filesystem::exists(Tool())) << Tool();
    // Learn the size of generation 2's file, so the byte table reaches its last byte.
    ASSERT_EQ(RunWriter(2, {"none"}), 0);
    const size_t newSize = std::filesystem::file_size(PrefsFile());
    // Keeps the fixed byte positions 1 and 17 inside the file and below its middle, so that those
    // faults can strike.
    ASSERT_GT(newSize, 50u);

    struct Fault {
        std::vector<std::string> args;
        int expectedGeneration;
    };
    // The rename is the turning point: until then prefs.json is untouched, even when all bytes of
    // the new file are written, so generation 1 loads; from then on generation 2 does.
    const std::vector<Fault> faults = {
        {{"byte", "1"}, 1},
        {{"byte", "17"}, 1},
        {{"byte", std::to_string(newSize / 2)}, 1},
        {{"byte", std::to_string(newSize - 1)}, 1},
        {{"byte", std::to_string(newSize)}, 1},
        {{"step", "temp-written"}, 1},
        {{"step", "flushed"}, 1},
        {{"step", "renamed"}, 2},
        {{"step", "folder-flushed"}, 2},
    };
    for (const Fault& fault : faults) {
        const std::string label = fault.args[0] + " " + fault.args[1];
        // Saves generation 1 anew for each fault, as the pass before may have left generation 2 or
        // a leftover temporary file.
        ASSERT_EQ(RunWriter(1, {"none"}), 0) << label;
        ASSERT_EQ(RunWriter(2, fault.args), FAULT_EXIT) << label << ": the fault point was never reached";

        const CapturingLogSink log;
        Restart();
        EXPECT_TRUE(HoldsGeneration(fault.expectedGeneration)) << label;
        // The streamed part is evaluated only when the check fails, so front is not called on an
        // empty list.
        EXPECT_TRUE(log.Texts().empty()) << label << ": " << log.Texts().front();
        EXPECT_FALSE(std::filesystem::exists(_folder / "prefs.json.damaged")) << label;
    }
}

TEST_F(PlayerPrefsCrashTest, NextSaveAfterACrashSucceedsOverTheLeftover) {
    ASSERT_TRUE(std::filesystem::exists(Tool())) << Tool();
    ASSERT_EQ(RunWriter(1, {"none"}), 0);
    // Byte 30 is reached before the rename, so the cut-off temporary file stays. The next check
    // makes sure of that, or the save of generation 3 would have no leftover to overcome.
    ASSERT_EQ(RunWriter(2, {"byte", "30"}), FAULT_EXIT);
    ASSERT_TRUE(std::filesystem::exists(Engine::AtomicFile::TemporaryPathFor(PrefsFile())));
    ASSERT_EQ(RunWriter(3, {"none"}), 0);
    Restart();
    EXPECT_TRUE(HoldsGeneration(3));
    EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFile::TemporaryPathFor(PrefsFile())));
}

}  // namespace
