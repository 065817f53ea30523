/*
 * Pins how stored level progress is read back, validated and written, first through static clamp
 * and order checks and then through a running service with its record files. The fixture tests
 * reach the record through one service pointer, which has to be reassigned after another service
 * is started, because both access helpers go through it. Besides returned values, the tests look
 * at the in-memory container, the files and the log. The last test needs no saved state and
 * compares the JSON that the containers produce.
 */
#include "game/common/SaveData/ProgressionSaveData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/common/SaveData/SettingsSaveData.h"
#include "tests/game/common/SaveData/ShellSaveFixture.h"

namespace {

using Plumwick::SaveManagerService;
using Plumwick::Levels::LevelStatus;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Length must equal the total and entries must be distinct and above zero. There is no upper
// bound: {5, 6, 7} passes for a total of 3, while {1, 2} fails on length and {2, 3, 2} on the
// repeated 2.
TEST(ProgressionSaveDataOrderTest, OrderIsValidOnlyWithExactlyTotalDistinctPositiveEntries) {
    struct Case {
        std::vector<int32_t> order;
        int32_t total;
        bool valid;
    };
    const Case cases[] = {
        {{3, 1, 2}, 3, true},   {{1, 1, 2}, 3, false}, {{0, 1, 2}, 3, false},
        {{1, 2}, 3, false},     {{5, 6, 7}, 3, true},  {{1, 2, 3, 4}, 3, false},
        {{-1, 2, 3}, 3, false}, {{}, 0, true},         {{2, 3, 2}, 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressionSaveData::IsValidLevelOrder(c.order, c.total), c.valid)
            << ::testing::PrintToString(c.order) << " total " << c.total;
    }
    // No list at all differs from an empty list: for the same total of 0, {} is valid above and
    // nullptr is not.
    EXPECT_FALSE(ProgressionSaveData::IsValidLevelOrder(nullptr, 0));
}

TEST(ProgressionSaveDataClampTest, StoredValuesOutsideTheirRangeReadAsSafeOnes) {
    struct ReachedCase {
        int32_t stored;
        int32_t total;
        int32_t read;
    };
    // Values go to the nearer end of 1..total, so 301 of 300 reads as 300 and -7 as 1. For a total
    // of 0 that range is empty and the lower end wins: 5 reads as 1.
    const ReachedCase reached[] = {{1, 300, 1},
                                   {150, 300, 150},
                                   {300, 300, 300},
                                   {301, 300, 300},
                                   {0, 300, 1},
                                   {-7, 300, 1},
                                   {std::numeric_limits<int32_t>::max(), 300, 300},
                                   {std::numeric_limits<int32_t>::min(), 300, 1},
                                   {5, 0, 1}};
    for (const ReachedCase& c : reached) {
        EXPECT_EQ(ProgressionSaveData::ClampReachedLevelNo(c.stored, c.total), c.read)
            << c.stored << " of " << c.total;
    }
    struct StatusCase {
        int32_t stored;
        LevelStatus read;
    };
    // Unlike level numbers, statuses do not go to the nearer end. A -1 reads as Locked, where a
    // numeric clamp to 0 would hand out Completed.
    const StatusCase statuses[] = {{0, LevelStatus::Completed}, {1, LevelStatus::Skipped},
                                   {2, LevelStatus::Current},   {3, LevelStatus::Locked},
                                   {4, LevelStatus::Locked},    {-1, LevelStatus::Locked},
                                   {99, LevelStatus::Locked}};
    for (const StatusCase& c : statuses) {
        EXPECT_EQ(ProgressionSaveData::ClampLevelStatus(static_cast<LevelStatus>(c.stored)), c.read)
            << c.stored;
    }
}

class ProgressionSaveDataTest : public Plumwick::Testing::ShellSaveFixture {
protected:
    ProgressionSaveData& Progression() { return *_service->GetProgressionSaveData(); }

    // The total is what the stored order is checked against, so one stored order can succeed for
    // one total and be refused for another.
    ProgressionSaveData::FrozenLevelOrder Get(bool isEnglish, int32_t total) {
        return Await(Progression().TryGetFrozenLevelOrderAsync(isEnglish, total));
    }

    // Compares whole lines, not substrings, so the expected text must match exactly and a message
    // logged twice counts as 2.
    size_t Lines(Engine::LogSeverity severity, const std::string& text) const {
        size_t count = 0;
        for (const std::string& line : _log.Lines(severity)) {
            count += line == text ? 1 : 0;
        }
        return count;
    }

    // Runs while the fixture object is constructed, ahead of the test body. Preferences set by a
    // test come too late for this first service, so such a test starts another one.
    SaveManagerService* _service = &StartService();
};

TEST_F(ProgressionSaveDataTest, LegacyValuesOutsideTheirRangeCannotTakeTheFlowOutsideItsLevels) {
    Engine::PlayerPrefs::SetInt(ProgressionSaveData::LEGACY_REACHED_LEVEL_KEY, 0);
    Engine::PlayerPrefs::SetInt("MainLevelSupplierLevelStatus_Level2", 17);
    // Legacy keys are taken over only by a record that has neither file nor backup, so leftovers
    // have to go before the next start.
    RemoveRecordFiles();
    _service = &StartService(3);
    EXPECT_EQ(Await(Progression().GetReachedLevelNoAsync(3)), 1);
    EXPECT_EQ(Await(Progression().GetLevelStatusAsync(2)), LevelStatus::Locked);
    EXPECT_EQ(Await(Progression().GetLevelStatusAsync(99)), LevelStatus::Locked) << "nothing stored";

    // SaveAsync is given no level count, so 1000 cannot be bounded here; the read below with a
    // total of 300 returns 300.
    EXPECT_TRUE(Await(Progression().SaveAsync([](auto& c) {
        c.ReachedLevelNo = 1000;
        c.LevelInfos[1].Status = LevelStatus::Completed;
    })));
    EXPECT_EQ(Await(Progression().GetReachedLevelNoAsync(300)), 300);
    EXPECT_EQ(Await(Progression().GetLevelStatusAsync(1)), LevelStatus::Completed);
}

TEST_F(ProgressionSaveDataTest, FrozenOrderIsStoredPerGroupAndHandedOutAsACopy) {
    EXPECT_FALSE(Get(true, 3).Success);
    EXPECT_TRUE(Await(Progression().SaveFrozenLevelOrderAsync(true, {3, 1, 2}, 3)));
    EXPECT_TRUE(Await(Progression().SaveFrozenLevelOrderAsync(false, {2, 3, 1}, 3)));

    ProgressionSaveData::FrozenLevelOrder english = Get(true, 3);
    ASSERT_TRUE(english.Success);
    ASSERT_TRUE(english.Order.has_value());
    EXPECT_EQ(*english.Order, (std::vector<int32_t>{3, 1, 2}));
    // If the caller shared the stored list, it would now hold four entries and fail the length
    // check for a total of 3.
    english.Order->push_back(4);
    EXPECT_EQ(Progression().DataContainer().FrozenLevelOrderEn, (std::vector<int32_t>{3, 1, 2}));

    // Saving the other group leaves this one as it was, in memory and in the file.
    EXPECT_TRUE(Await(Progression().SaveFrozenLevelOrderAsync(false, {1, 2, 3}, 3)));
    Restart();
    _service = &StartService();
    EXPECT_EQ(*Get(true, 3).Order, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(*Get(false, 3).Order, (std::vector<int32_t>{1, 2, 3}));
    // Having no order yet, as in the first Get, is an ordinary state and is not logged, unlike an
    // invalid order.
    EXPECT_TRUE(_log.Texts().empty());
}

TEST_F(ProgressionSaveDataTest, InvalidOrderIsNeitherStoredNorHandedOut) {
    // The repeated 1 makes this order invalid. The refusal comes before any change: the flag stays
    // off and no file appears.
    EXPECT_FALSE(Await(Progression().SaveFrozenLevelOrderAsync(false, {1, 1, 2}, 3)));
    EXPECT_EQ(Lines(Engine::LogSeverity::Error,
                    "[LevelOrder] Cannot save invalid frozen level order. isEnglish=False"),
              1u);
    EXPECT_FALSE(Progression().DataContainer().HasFrozenLevelOrderGlobal);
    EXPECT_FALSE(fs::exists(File("ProgressionSaveData.sav")));

    // The level count changed since the order was frozen: refused with a warning, kept stored.
    EXPECT_TRUE(Await(Progression().SaveFrozenLevelOrderAsync(true, {2, 1, 3}, 3)));
    const ProgressionSaveData::FrozenLevelOrder stale = Get(true, 4);
    EXPECT_FALSE(stale.Success);
    EXPECT_FALSE(stale.Order.has_value());
    EXPECT_EQ(
        Lines(Engine::LogSeverity::Warning, "[LevelOrder] Frozen level order is invalid. isEnglish=True"),
        1u);
    EXPECT_EQ(Progression().DataContainer().FrozenLevelOrderEn, (std::vector<int32_t>{2, 1, 3}));
    EXPECT_TRUE(Get(true, 3).Success);

    // A stored list whose flag is off is no order, and says nothing.
    EXPECT_TRUE(Await(Progression().SaveAsync([](auto& c) {
        c.HasFrozenLevelOrderGlobal = false;
        c.FrozenLevelOrderGlobal = {1, 2, 3};
    })));
    EXPECT_FALSE(Get(false, 3).Success);
    // This is still the one warning from the read with a total of 4; the read with the flag off
    // added none.
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 1u);
}

// Names and status numbers are spelled out as literals because saved files contain them: a renamed
// member would no longer match its key in an existing file.
TEST_F(ProgressionSaveDataTest, ContainersWriteTheirFixedMemberNames) {
    const auto adapter = NewAdapter();
    ProgressionSaveData::ProgressionSaveDataContainer fresh;
    const Json empty = Json::parse(adapter->SerializeAsJson(fresh));
    EXPECT_EQ(empty["ReachedLevelNo"], 1);
    EXPECT_EQ(empty["LevelInfos"], Json::object());
    EXPECT_EQ(empty["HasFrozenLevelOrderEn"], false);
    EXPECT_EQ(empty["FrozenLevelOrderEn"], Json::array());
    EXPECT_EQ(empty["HasFrozenLevelOrderGlobal"], false);
    EXPECT_EQ(empty["FrozenLevelOrderGlobal"], Json::array());

    // Level numbers are integer keys in memory but strings in JSON, hence "3" and "12" below. An
    // entry made from {} has the status Locked, written as 3.
    fresh.LevelInfos[3] = {LevelStatus::Skipped, 2, true};
    fresh.LevelInfos[12] = {};
    const Json filled = Json::parse(adapter->SerializeAsJson(fresh));
    EXPECT_EQ(filled["LevelInfos"]["3"],
              Json::parse(R"({"Status":1,"UnlockedHintIndex":2,"HasFreeSkip":true})"));
    EXPECT_EQ(filled["LevelInfos"]["12"]["Status"], 3);
    ProgressionSaveData::ProgressionSaveDataContainer back;
    adapter->DeserializeInto(filled.dump(), back, false);
    ASSERT_EQ(back.LevelInfos.count(12), 1u);
    EXPECT_EQ(back.LevelInfos.at(3).UnlockedHintIndex, 2);

    Plumwick::SettingsSaveData::SettingsSaveDataContainer settings;
    const Json noLanguage = Json::parse(adapter->SerializeAsJson(settings));
    // An unset language leaves its key out of the JSON altogether instead of writing null; once a
    // value is assigned below, the key appears.
    EXPECT_FALSE(noLanguage["Localization"].contains("AppLanguageCode"));
    EXPECT_EQ(noLanguage["Audio"], Json::parse(R"({"EnableSoundFX":true,"EnableMusic":true})"));
    EXPECT_EQ(noLanguage["Haptics"], Json::parse(R"({"Enabled":false})"));
    EXPECT_EQ(noLanguage["Notifications"], Json::parse(R"({"Enabled":true})"));
    settings.Localization.AppLanguageCode = "";
    EXPECT_EQ(Json::parse(adapter->SerializeAsJson(settings))["Localization"]["AppLanguageCode"], "");
}

}  // namespace
