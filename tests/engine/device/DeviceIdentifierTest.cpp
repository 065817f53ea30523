/*
 * Checks the random ids that the engine keeps in files of its data folder. A test boots a headless
 * engine on a temporary folder, asks for an id and compares it with the file and the captured log.
 * A good file is reused on later boots, a missing one is made, and one that holds no valid id is
 * replaced. Ids must not appear in the log, so tests look for them in the captured lines.
 */
#include "engine/device/DeviceIdentifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/device/DeviceInfo.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::DeviceIdentifier;
using Plumwick::Testing::HeadlessEngine;
using Plumwick::Testing::TemporaryFolder;

HeadlessEngine::Options InFolder(const TemporaryFolder& folder) {
    HeadlessEngine::Options options;
    options.dataDir = folder.Path();
    return options;
}

TEST(DeviceIdentifier, IsARandomVersion4UuidKeptAcrossBootsAndNeverLogged) {
    TemporaryFolder folder;
    Plumwick::Testing::CapturingLogSink log;
    std::string first;
    {
        // The engine lives in its own block so that it is gone before the second boot on the same
        // folder.
        HeadlessEngine engine(InFolder(folder));
        first = Engine::DeviceInfo::DeviceUniqueIdentifier();
        EXPECT_EQ(DeviceIdentifier::Get(), first);
    }
    ASSERT_TRUE(DeviceIdentifier::IsWellFormed(first)) << first;
    // In the 8-4-4-4-12 layout the third group starts at index 14 and the fourth at 19. A version
    // 4 UUID has a 4 at the first place and one of 8, 9, a or b at the second.
    EXPECT_EQ(first[14], '4');
    EXPECT_NE(std::string("89ab").find(first[19]), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / DeviceIdentifier::FILE_NAME));
    {
        HeadlessEngine engine(InFolder(folder));
        EXPECT_EQ(DeviceIdentifier::Get(), first);
    }
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(first), std::string::npos) << line;
    }
}

TEST(DeviceIdentifier, EachDataFolderHasItsOwnId) {
    TemporaryFolder a;
    TemporaryFolder b;
    std::string idA;
    {
        HeadlessEngine engine(InFolder(a));
        idA = DeviceIdentifier::Get();
    }
    HeadlessEngine engine(InFolder(b));
    EXPECT_NE(DeviceIdentifier::Get(), idA);
}

TEST(DeviceIdentifier, ADamagedIdFileIsReplacedByAFreshId) {
    TemporaryFolder folder;
    Plumwick::Testing::WriteBytes(folder / DeviceIdentifier::FILE_NAME, "not-a-uuid\n");
    HeadlessEngine engine(InFolder(folder));
    const std::string id = DeviceIdentifier::Get();
    EXPECT_TRUE(DeviceIdentifier::IsWellFormed(id));
    EXPECT_EQ(Plumwick::Testing::ReadBytes(folder / DeviceIdentifier::FILE_NAME), id + "\n");
}

TEST(DeviceIdentifier, RandomUuidsDifferAndWellFormedRejectsLookalikes) {
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        ids.insert(DeviceIdentifier::NewRandomUuid());
    }
    // The set drops duplicates, so a repeated id would leave fewer than 50.
    EXPECT_EQ(ids.size(), 50u);
    // Besides the empty text, these have 35 characters, 37 characters, upper-case letters, an x in
    // place of a hyphen and a g that is no hexadecimal digit.
    for (const char* bad : {"", "123e4567-e89b-42d3-a456-42661417400",
                            "123e4567-e89b-42d3-a456-4266141740000", "123E4567-E89B-42D3-A456-426614174000",
                            "123e4567xe89b-42d3-a456-426614174000", "123e4567-e89b-42d3-a456-42661417400g"}) {
        EXPECT_FALSE(DeviceIdentifier::IsWellFormed(bad)) << bad;
    }
    EXPECT_TRUE(DeviceIdentifier::IsWellFormed("123e4567-e89b-42d3-a456-426614174000"));
}

TEST(DeviceIdentifier, AnIdFileThatHoldsNoIdIsSetAsideAndReplacedWithOneLine) {
    const std::string upper = "123E4567-E89B-42D3-A456-426614174000";
    // The first case is one byte over the limit. The second starts with a valid line, so the size
    // has to be judged before the id is accepted.
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"oversize", std::string(DeviceIdentifier::MAX_FILE_BYTES + 1, '7'), "is larger than 1024 bytes"},
        {"oversize behind a good id", "123e4567-e89b-42d3-a456-426614174000\n" + std::string(2000, 'x'),
         "is larger than 1024 bytes"},
        {"upper case", upper + "\n", "holds an id that is not lower-case hexadecimal in 8-4-4-4-12 groups"},
        {"too short", "9b1c2d3e-4f5a-4b6c-8d7e\n", "holds an id of 23 characters, not 36"},
        {"empty", "", "holds no id"},
    };
    for (const char* fileName : {"advertising-id", "attribution-adid"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(fileName) + ", " + c.name);
            TemporaryFolder folder;
            Plumwick::Testing::WriteBytes(folder / fileName, c.bytes);
            // Installed before the engine boots, so lines logged during the boot are searched too.
            Plumwick::Testing::CapturingLogSink log;
            HeadlessEngine engine(InFolder(folder));
            const std::string id = DeviceIdentifier::GetKept(fileName);

            EXPECT_TRUE(DeviceIdentifier::IsWellFormed(id));
            EXPECT_EQ(Plumwick::Testing::ReadBytes(folder / fileName), id + "\n");
            const std::string aside = std::string(fileName) + DeviceIdentifier::DAMAGED_SUFFIX;
            // The damaged bytes move to a second file next to the first, so replacing the id loses
            // nothing.
            EXPECT_EQ(Plumwick::Testing::ReadBytes(folder / aside), c.bytes) << "kept byte for byte";
            EXPECT_EQ(log.Count("Device id"), 1u);
            const auto warnings = log.Lines(Engine::LogSeverity::Warning);
            // Stops here when there is no warning, since back() on an empty vector is undefined.
            ASSERT_FALSE(warnings.empty());
            EXPECT_EQ(warnings.back(), "Device id: " + std::string(fileName) + " " + c.reason +
                                           "; a fresh id replaces it. Kept the old file as " + aside);
            for (const std::string& line : log.Texts()) {
                EXPECT_EQ(line.find(upper.substr(0, 8)), std::string::npos) << line;
                EXPECT_EQ(line.find(id), std::string::npos) << line;
            }
            // The same id has to come back after a reset of the identifier state, not just from
            // repeated calls.
            Engine::detail::DeviceIdentifierControl::Reset();
            EXPECT_EQ(DeviceIdentifier::GetKept(fileName), id) << "the fresh id is kept";
        }
    }
}

TEST(DeviceIdentifier, AWellFormedIdIsKeptQuietlyAndAMissingFileQuietlyMade) {
    TemporaryFolder folder;
    const std::string kept = "9b1c2d3e-4f5a-4b6c-8d7e-0f1a2b3c4d5e";
    Plumwick::Testing::WriteBytes(folder / "advertising-id", kept + "\n");
    Plumwick::Testing::CapturingLogSink log;
    HeadlessEngine engine(InFolder(folder));
    EXPECT_EQ(DeviceIdentifier::GetKept("advertising-id"), kept);
    // This file was not written above, so a new id is made for it. A missing file is a normal
    // first start and gives neither a warning nor a damaged copy.
    EXPECT_TRUE(DeviceIdentifier::IsWellFormed(DeviceIdentifier::GetKept("attribution-adid")));
    EXPECT_EQ(log.Count("Device id"), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder / "advertising-id.damaged"));
    EXPECT_FALSE(std::filesystem::exists(folder / "attribution-adid.damaged"));
}

}  // namespace
