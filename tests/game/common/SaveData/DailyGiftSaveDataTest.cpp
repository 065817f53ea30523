/*
 * Takes the daily gift record through its file: a test loads a record, changes it with the async
 * writers, then loads a second record from the same folder to see what was stored. The expected
 * load result tells the two starts apart, NoData while no file exists and Succeed once there is
 * one.
 */
#include "game/common/SaveData/DailyGiftSaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/game/common/SaveData/EconomyRecordFixture.h"

namespace {

namespace fs = std::filesystem;
using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;

class DailyGiftSaveDataTest : public Plumwick::Testing::EconomyRecordFixture {
protected:
    std::unique_ptr<DailyGiftSaveData> Start(FileOperationResult expected) {
        auto record = NewRecord<DailyGiftSaveData>();
        EXPECT_EQ(Await(record->LoadAsync()), expected);
        return record;
    }

    static void ExpectFields(const DailyGiftSaveDataContainer& data, int index, int64_t lastClaim,
                             int64_t nextReady, int64_t lastReadyEvent, int64_t pendingAutoOpen,
                             int64_t lastAutoOpen) {
        EXPECT_EQ(data.CurrentRewardIndex.Value(), index);
        EXPECT_EQ(data.LastClaimUnixTime, lastClaim);
        EXPECT_EQ(data.NextRewardReadyUnixTime, nextReady);
        EXPECT_EQ(data.LastReadyEventUnixTime, lastReadyEvent);
        EXPECT_EQ(data.PendingAutoOpenReadyUnixTime, pendingAutoOpen);
        EXPECT_EQ(data.LastAutoOpenReadyUnixTime, lastAutoOpen);
    }
};

TEST_F(DailyGiftSaveDataTest, FirstLoadWritesTheNewRecordAndStillAnswersNoData) {
    const auto record = Start(FileOperationResult::NoData);
    EXPECT_TRUE(fs::exists(InDataFolder(DailyGiftSaveData::FILE_NAME, ".sav")));
    ExpectFields(record->DataContainer(), 0, 0, 0, -1, -1, -1);
    // No writer ran in between, so Succeed here proves that the first load itself left a readable
    // file.
    const auto next = Start(FileOperationResult::Succeed);
    ExpectFields(next->DataContainer(), 0, 0, 0, -1, -1, -1);
    EXPECT_FALSE(next->DataContainer().AppVersion.empty());
}

TEST_F(DailyGiftSaveDataTest, EveryWriterRoundTripsThroughTheFile) {
    {
        const auto record = Start(FileOperationResult::NoData);
        // The second time is the first plus 86400 seconds, one day.
        Await(record->SetClaimedAsync(3, 1800000000, 1800086400));
        Await(record->SetLastReadyEventUnixTimeAsync(1800086400));
        // The pending mark comes first, the last one second; their values differ, so swapped
        // arguments would show.
        Await(record->SetAutoOpenStateAsync(1800086400, 1799999999));
        // The writers change the record's one container.
        DailyGiftSaveDataContainer* const data = Await(record->GetDailyGiftDataAsync());
        EXPECT_EQ(data, &record->DataContainer());
    }
    const auto record = Start(FileOperationResult::Succeed);
    ExpectFields(record->DataContainer(), 3, 1800000000, 1800086400, 1800086400, 1800086400, 1799999999);
}

TEST_F(DailyGiftSaveDataTest, ResetStartsTheCycleAgainButKeepsThePendingAutoOpenMark) {
    {
        const auto record = Start(FileOperationResult::NoData);
        Await(record->SetClaimedAsync(6, 100, 200));
        Await(record->SetLastReadyEventUnixTimeAsync(200));
        Await(record->SetAutoOpenStateAsync(200, 150));
        Await(record->ResetAsync());
        // Reset puts the last auto-open mark back from 150 to -1, while the pending 200 stays.
        ExpectFields(record->DataContainer(), 0, 0, 0, -1, 200, -1);
    }
    // Nothing saves explicitly after ResetAsync, so the reset must have reached the file. The
    // temporary record lives until the full expression ends, which keeps the container reference
    // valid.
    ExpectFields(Start(FileOperationResult::Succeed)->DataContainer(), 0, 0, 0, -1, 200, -1);
}

TEST_F(DailyGiftSaveDataTest, TamperedDayIndexReadsAsZero) {
    // The checksum does not belong to the value, so 5 is dropped and 0 is read. The load still
    // succeeds, and the time beside it, which has no checksum, keeps its 77.
    WriteRecordFile(
        DailyGiftSaveData::FILE_NAME,
        R"({"CurrentRewardIndex":{"CheckSum":"bogus","Offset":1,"Value":5},"NextRewardReadyUnixTime":77})");
    const auto record = Start(FileOperationResult::Succeed);
    EXPECT_EQ(record->DataContainer().CurrentRewardIndex.Value(), 0);
    EXPECT_EQ(record->DataContainer().NextRewardReadyUnixTime, 77);
    EXPECT_EQ(record->DataContainer().LastReadyEventUnixTime, -1) << "a missing member keeps its default";
}

}  // namespace
