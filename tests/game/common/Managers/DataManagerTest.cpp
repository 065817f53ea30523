/*
 * Checks that DataManager keeps a cached coin balance in step with the wallet record behind it.
 * The cache is filled at initialisation and updated at once by a set, while the save completes
 * later; overlapping additions must build on each other.
 */
#include "game/common/Managers/DataManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/common/SaveData/WalletSaveData.h"
#include "tests/game/common/SaveData/EconomyRecordFixture.h"

namespace {

using Plumwick::DataManager;
using Plumwick::Economy::WalletSaveData;

class DataManagerTest : public Plumwick::Testing::EconomyRecordFixture {
protected:
    void SetUp() override {
        EconomyRecordFixture::SetUp();
        _wallet = NewRecord<WalletSaveData>();
        Await(_wallet->LoadAsync());
        _data = &Engine::SceneObject::Create("Services").AddComponent<DataManager>();
        // The provider hands out a plain pointer, so the fixture keeps ownership of the wallet and
        // must outlive its use by the manager.
        _data->SetWalletProvider([this] { return _wallet.get(); });
    }

    std::unique_ptr<WalletSaveData> _wallet;
    DataManager* _data = nullptr;
};

TEST_F(DataManagerTest, CacheHoldsTheStoredBalanceOnlyFromInitialisationOn) {
    // Writing straight to the wallet bypasses the manager, so its cache stays at 0 until
    // InitializeAsync reads the record.
    Await(_wallet->SetCoinCountAsync(640));
    EXPECT_EQ(_data->CoinCount(), 0);
    Await(_data->InitializeAsync());
    EXPECT_EQ(_data->CoinCount(), 640);
}

TEST_F(DataManagerTest, SetShowsTheNewValueBeforeTheSaveCompletes) {
    const Engine::Task<> set = _data->SetCoinCountAsync(500);
    EXPECT_FALSE(set.IsCompleted());
    EXPECT_EQ(_data->CoinCount(), 500);
    Await(set);
    EXPECT_EQ(Await(_wallet->GetCoinCountAsync()), 500);
}

TEST_F(DataManagerTest, AddAppliesNoBoundBelowZero) {
    Await(_data->SetCoinCountAsync(50));
    EXPECT_EQ(Await(_data->AddCoinAsync(-100)), -50);
    EXPECT_EQ(Await(_wallet->GetCoinCountAsync()), -50);
}

TEST_F(DataManagerTest, OverlappingAdditionsAreBothKept) {
    Await(_data->SetCoinCountAsync(100));
    // A save of the record in progress makes both reads wait for the record's lock together.
    const Engine::Task<bool> save = _wallet->SaveAsync();
    const Engine::Task<int32_t> first = _data->AddCoinAsync(40);
    const Engine::Task<int32_t> second = _data->AddCoinAsync(2);
    const Engine::Task<int32_t> read = _data->GetCoinCountAsync();
    EXPECT_TRUE(Await(save));
    // 100 + 40 = 140, then 140 + 2 = 142. If both additions started from 100, one would overwrite
    // the other and leave 140 or 102.
    EXPECT_EQ(Await(first), 140);
    EXPECT_EQ(Await(second), 142);
    EXPECT_EQ(Await(read), 142) << "a read waits for the changes started before it";
    // A second record loaded from storage shows that 142 was saved and not merely held in memory.
    auto next = NewRecord<WalletSaveData>();
    Await(next->LoadAsync());
    EXPECT_EQ(Await(next->GetCoinCountAsync()), 142);
}

}  // namespace
