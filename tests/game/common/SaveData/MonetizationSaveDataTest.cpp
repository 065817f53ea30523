/*
 * Checks where the monetization record gets its first state: without a file, loading copies older
 * player preferences into memory, and with a file those preferences are ignored. Tests fill the
 * preferences, then call Start, which hands over the product catalogue and loads. NoData therefore
 * marks a start that went through the carry-over, and Succeed one that read the file. Carried-over
 * state reaches the file through SaveAsync, so several tests load twice in the same folder to tell
 * memory from disk.
 */
#include "game/common/SaveData/MonetizationSaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/SafeValues/PreferenceExtensions.h"
#include "engine/content/PlayerPrefs.h"
#include "tests/game/common/SaveData/EconomyRecordFixture.h"

namespace {

namespace fs = std::filesystem;
using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;
using Plumwick::Economy::MonetizationSaveData;
using Plumwick::Economy::MonetizationSaveDataContainer;

class MonetizationSaveDataTest : public Plumwick::Testing::EconomyRecordFixture {
protected:
    // The catalogue must be set before LoadAsync, since the carry-over inside the load uses it. An
    // empty list, the default, is a catalogue without products; nullopt means that there is no
    // catalogue.
    std::unique_ptr<MonetizationSaveData> Start(
        FileOperationResult expected,
        std::optional<std::vector<std::string>> catalog = std::vector<std::string>{}) {
        auto record = NewRecord<MonetizationSaveData>();
        record->SetLegacyCatalogProductIds(std::move(catalog));
        EXPECT_EQ(Await(record->LoadAsync()), expected);
        return record;
    }

    static fs::path Sav() { return InDataFolder(MonetizationSaveData::FILE_NAME, ".sav"); }
};

TEST_F(MonetizationSaveDataTest, FirstStartCarriesOverLegacyStateInMemoryOnly) {
    Engine::PlayerPrefs::SetInt("pwK_has_any_purchase", 1);
    Engine::PlayerPrefs::SetString("pwK_flash_offer_start_utc", "1700000000");
    Engine::PlayerPrefs::SetString("pwK_flash_cooldown_end_utc", "1700086400");
    Engine::PlayerPrefs::SetString("pwK_flash_popup_last_cycle_utc", "1699990000");
    // These two values go through PreferenceExtensions, which stores them encrypted under a key of
    // its own, unlike the plain integers and strings around them.
    PreferenceExtensions::SetToPreferences(true, "com.kerbo.isAdsRemoved");
    PreferenceExtensions::SetToPreferences(3, "com.kerbo.confirmedPurchaseCount");
    Engine::PlayerPrefs::SetInt("GameRated", 5);

    auto record = Start(FileOperationResult::NoData);
    const MonetizationSaveDataContainer& data = record->DataContainer();
    EXPECT_TRUE(data.Flashpack.HasAnyPurchase);
    EXPECT_EQ(data.Flashpack.OfferStartUtc, 1700000000);
    EXPECT_EQ(data.Flashpack.CooldownEndUtc, 1700086400);
    EXPECT_EQ(data.Flashpack.LastPopupShownOfferStartUtc, 1699990000);
    EXPECT_TRUE(data.Purchase.AreAdsRemoved);
    EXPECT_EQ(data.Purchase.ConfirmedPurchaseCount, 3);
    EXPECT_TRUE(data.RateUs.IsGameRated);
    EXPECT_FALSE(fs::exists(Sav())) << "written only by the record's next save";
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("GameRated")) << "legacy keys are read only";

    // Until some user saves, every start repeats the carry-over with the same result.
    EXPECT_TRUE(Start(FileOperationResult::NoData)->DataContainer().Purchase.AreAdsRemoved);
    // Saves the first record, whose state came from the preferences alone; the file appears only
    // now.
    ASSERT_TRUE(Await(record->SaveAsync()));
    // With the preferences gone, whatever the next start finds can only come from the file.
    Engine::PlayerPrefs::DeleteAll();
    auto next = Start(FileOperationResult::Succeed);
    EXPECT_TRUE(next->DataContainer().Purchase.AreAdsRemoved);
    EXPECT_EQ(next->DataContainer().Flashpack.CooldownEndUtc, 1700086400);
}

TEST_F(MonetizationSaveDataTest, LegacyValuesAreReadStrictly) {
    struct LegacyCase {
        const char* name;
        // An empty optional leaves the key unset, which is a different case from a stored 0.
        std::optional<int> hasAnyPurchase;
        std::optional<std::string> offerStart;
        std::optional<int> gameRated;
        bool expectedHasAnyPurchase;
        int64_t expectedOfferStart;
        bool expectedRated;
    };
    // The two flags follow different rules: a purchase counts only when the value is exactly 1, so
    // 2 gives false, while a rating counts when it is not 0, so -1 gives true. A time must be a
    // number as a whole: "12x" gives 0, not 12. 9000000000 does not fit 32 bits and is kept,
    // whereas the twenty-digit value exceeds the 64-bit maximum of 9223372036854775807 and gives
    // 0.
    const LegacyCase cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, false, 0, false},
        {"only 1 counts as a purchase", 2, "abc", 0, false, 0, false},
        {"zero and a negative rating", 0, "", -1, false, 0, true},
        {"a number with text after it", 1, "12x", 1, true, 0, true},
        {"a full 64-bit time", 1, "9000000000", std::nullopt, true, 9000000000, false},
        {"a value beyond 64 bits", std::nullopt, "99999999999999999999", std::nullopt, false, 0, false},
    };
    for (const LegacyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the keys of the row before, which would otherwise show through where this row
        // leaves a value unset. No row saves, so no file appears and each start answers NoData
        // again.
        Engine::PlayerPrefs::DeleteAll();
        if (c.hasAnyPurchase) {
            Engine::PlayerPrefs::SetInt("pwK_has_any_purchase", *c.hasAnyPurchase);
        }
        if (c.offerStart) {
            Engine::PlayerPrefs::SetString("pwK_flash_offer_start_utc", *c.offerStart);
        }
        if (c.gameRated) {
            Engine::PlayerPrefs::SetInt("GameRated", *c.gameRated);
        }
        const auto record = Start(FileOperationResult::NoData);
        EXPECT_EQ(record->DataContainer().Flashpack.HasAnyPurchase, c.expectedHasAnyPurchase);
        EXPECT_EQ(record->DataContainer().Flashpack.OfferStartUtc, c.expectedOfferStart);
        EXPECT_EQ(record->DataContainer().RateUs.IsGameRated, c.expectedRated);
    }
}

TEST_F(MonetizationSaveDataTest, UnreadableEncryptedValueGivesItsDefaultWithOneErrorLine) {
    // Writes plain text straight under the stored key, past the encryption, so that reading the
    // value back fails.
    Engine::PlayerPrefs::SetString(PreferenceExtensions::StoredKey("com.kerbo.confirmedPurchaseCount"),
                                   "garbled");
    PreferenceExtensions::SetToPreferences(true, "com.kerbo.isAdsRemoved");
    // Drops what the setup logged, so the single error counted below belongs to the load.
    log.Clear();
    const auto record = Start(FileOperationResult::NoData);
    EXPECT_EQ(record->DataContainer().Purchase.ConfirmedPurchaseCount, 0);
    // One unreadable value does not stop the carry-over of the others.
    EXPECT_TRUE(record->DataContainer().Purchase.AreAdsRemoved);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error).size(), 1u);
}

TEST_F(MonetizationSaveDataTest, PurchasedProductsAreCarriedOverInCatalogueOrderWhenACatalogueExists) {
    // Set with pack5 before pack2, while the result lists pack2 first, so the order comes from the
    // catalogue. Here a value of 2 counts as purchased, 0 does not, and pack4 has no key at all.
    Engine::PlayerPrefs::SetInt("purchased_com.kerbostudio.plumwick.pack5", 1);
    Engine::PlayerPrefs::SetInt("purchased_com.kerbostudio.plumwick.pack2", 2);
    Engine::PlayerPrefs::SetInt("purchased_com.kerbostudio.plumwick.pack3", 0);
    PreferenceExtensions::SetToPreferences(true, "com.kerbo.isAdsRemoved");
    const std::vector<std::string> catalog = {
        "com.kerbostudio.plumwick.pack2", "com.kerbostudio.plumwick.pack3", "com.kerbostudio.plumwick.pack4",
        "com.kerbostudio.plumwick.pack5"};
    EXPECT_EQ(Start(FileOperationResult::NoData, catalog)->DataContainer().Purchase.PurchasedProductIds,
              (std::vector<std::string>{"com.kerbostudio.plumwick.pack2", "com.kerbostudio.plumwick.pack5"}));

    // Without a catalogue no product ids are carried over, even though the keys are still set; the
    // ads flag does not depend on it.
    const auto withoutCatalog = Start(FileOperationResult::NoData, std::nullopt);
    EXPECT_TRUE(withoutCatalog->DataContainer().Purchase.PurchasedProductIds.empty());
    EXPECT_TRUE(withoutCatalog->DataContainer().Purchase.AreAdsRemoved);
}

TEST_F(MonetizationSaveDataTest, StoredRecordIsLoadedWithoutCarryOverAndEveryMemberRoundTrips) {
    {
        auto record = Start(FileOperationResult::NoData);
        auto& data = record->DataContainer();
        // Filled in member order: purchase flag, offer start, cooldown end, last popup. The times
        // differ from each other, so a mix-up in the file would show.
        data.Flashpack = {true, 11, 12, 13};
        data.Purchase.AreAdsRemoved = true;
        data.Purchase.ConfirmedPurchaseCount = 4;
        // The first id begins with the prefix of the legacy keys on purpose: a stored id has to
        // come back whole, with nothing stripped.
        data.Purchase.PurchasedProductIds = {"purchased_a", "b"};
        data.RateUs.IsGameRated = true;
        data.MilestoneOffer = {21, 22};
        data.LevelEndOffer = {true, 37};
        ASSERT_TRUE(Await(record->SaveAsync()));
    }
    // Both preferences contradict the saved record. If the carry-over also ran after a successful
    // load, the two flags would come back false.
    Engine::PlayerPrefs::SetInt("GameRated", 0);
    Engine::PlayerPrefs::SetInt("pwK_has_any_purchase", 0);
    const auto record = Start(FileOperationResult::Succeed);
    const auto& data = record->DataContainer();
    EXPECT_TRUE(data.Flashpack.HasAnyPurchase);
    EXPECT_EQ(data.Flashpack.OfferStartUtc, 11);
    EXPECT_EQ(data.Flashpack.CooldownEndUtc, 12);
    EXPECT_EQ(data.Flashpack.LastPopupShownOfferStartUtc, 13);
    EXPECT_TRUE(data.Purchase.AreAdsRemoved);
    EXPECT_EQ(data.Purchase.ConfirmedPurchaseCount, 4);
    EXPECT_EQ(data.Purchase.PurchasedProductIds, (std::vector<std::string>{"purchased_a", "b"}));
    EXPECT_TRUE(data.RateUs.IsGameRated);
    EXPECT_EQ(data.MilestoneOffer.OfferStartUtc, 21);
    EXPECT_EQ(data.MilestoneOffer.LastPopupShownOfferStartUtc, 22);
    EXPECT_TRUE(data.LevelEndOffer.HasDeferredOffer);
    EXPECT_EQ(data.LevelEndOffer.NextScheduledLevelNo, 37);
    EXPECT_FALSE(data.AppVersion.empty());
}

TEST_F(MonetizationSaveDataTest, MembersMissingFromAFileKeepTheirDefaults) {
    // Covers both kinds of gap: Purchase is present but lacks its ads flag, while Flashpack and
    // LevelEndOffer are absent as a whole. The file exists before Start, so the load succeeds and
    // no carry-over fills the gaps.
    WriteRecordFile(
        MonetizationSaveData::FILE_NAME,
        R"({"AppVersion":"1.0","Purchase":{"ConfirmedPurchaseCount":2},"RateUs":{"IsGameRated":true}})");
    const auto record = Start(FileOperationResult::Succeed);
    const auto& data = record->DataContainer();
    EXPECT_EQ(data.Purchase.ConfirmedPurchaseCount, 2);
    EXPECT_FALSE(data.Purchase.AreAdsRemoved);
    EXPECT_TRUE(data.RateUs.IsGameRated);
    EXPECT_FALSE(data.LevelEndOffer.HasDeferredOffer);
    EXPECT_EQ(data.LevelEndOffer.NextScheduledLevelNo, 0);
    EXPECT_EQ(data.Flashpack.OfferStartUtc, 0);
}

}  // namespace
