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
        HeadlessEngine engine(InFolder(folder));
        first = Engine::DeviceInfo::DeviceUniqueIdentifier();
        EXPECT_EQ(DeviceIdentifier::Get(), first);
    }
    ASSERT_TRUE(DeviceIdentifier::IsWellFormed(first)) << first;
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
    EXPECT_EQ(ids.size(), 50u);
    for (const char* bad : {"", "123e4567-e89b-42d3-a456-42661417400",
                            "123e4567-e89b-42d3-a456-4266141740000", "123E4567-E89B-42D3-A456-426614174000",
                            "123e4567xe89b-42d3-a456-426614174000", "123e4567-e89b-42d3-a456-42661417400g"}) {
        EXPECT_FALSE(DeviceIdentifier::IsWellFormed(bad)) << bad;
    }
    EXPECT_TRUE(DeviceIdentifier::IsWellFormed("123e4567-e89b-42d3-a456-426614174000"));
}

}  // namespace
