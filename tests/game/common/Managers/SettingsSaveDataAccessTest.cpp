/*
 * Checks the adapter through which the sound, haptic and language code reads and writes the saved
 * settings record. Unlike tests with a fake record, these load a real one, change it in an inner
 * scope, and load a second record to see what reached storage. One test drives the adapter
 * directly, the other through the managers that share it.
 */
#include "game/common/Managers/SettingsSaveDataAccess.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/CultureInfo.h"
#include "engine/content/Localization.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/SaveData/SettingsSaveData.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/common/SaveData/EconomyRecordFixture.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Plumwick::AudioManager;
using Plumwick::LocalizationHelper;
using Plumwick::SettingsSaveData;
using Plumwick::SettingsSaveDataAccess;
using Plumwick::ShellSettingsValues;

class SettingsSaveDataAccessTest : public Plumwick::Testing::EconomyRecordFixture {
protected:
    // The static state of the managers goes first and the base fixture last, so the storage is
    // still there while they are reset.
    void TearDown() override {
        AudioManager::ResetForTests();
        HapticManager::ResetForTests();
        LocalizationHelper::ResetForTests();
        Engine::Localization::ResetForTests();
        Engine::CultureInfo::ClearCurrentCulture();
        EconomyRecordFixture::TearDown();
    }

    // The record as a start of the game finds it.
    std::unique_ptr<SettingsSaveData> LoadedRecord() {
        // Waits for the load, so callers never see a record that is only partly filled. The caller
        // owns it and ends its life by leaving the scope.
        auto record = NewRecord<SettingsSaveData>();
        Await(record->LoadAsync());
        return record;
    }

    Plumwick::Testing::CapturingLogSink _log;
};

TEST_F(SettingsSaveDataAccessTest, WritesOnlyWhatTheModifierChangedSoAnUnchosenLanguageStaysUnset) {
    {
        auto record = LoadedRecord();
        SettingsSaveDataAccess access(*record);
        const ShellSettingsValues fresh = Await(access.ReadAsync());
        EXPECT_TRUE(fresh.AppLanguageCode.empty());
        EXPECT_TRUE(fresh.EnableSoundFX);
        EXPECT_TRUE(fresh.EnableMusic);
        EXPECT_FALSE(fresh.HapticsEnabled);
        // A language never chosen nor migrated.
        record->DataContainer().Localization.AppLanguageCode.reset();
        // The modifier touches EnableMusic alone. The values carry the language as a plain string
        // but the record as an optional, so writing every value back would turn "unset" into a
        // stored text. The has_value check after reloading guards against that.
        EXPECT_TRUE(Await(access.SaveAsync([](ShellSettingsValues& values) { values.EnableMusic = false; })));
    }
    auto again = LoadedRecord();
    EXPECT_FALSE(again->DataContainer().Audio.EnableMusic);
    EXPECT_TRUE(again->DataContainer().Audio.EnableSoundFX);
    EXPECT_FALSE(again->DataContainer().Localization.AppLanguageCode.has_value());
}

TEST_F(SettingsSaveDataAccessTest, TheManagersChoicesSurviveARestart) {
    ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(engine));
    {
        auto record = LoadedRecord();
        // One adapter is shared by all three, so their saves go through the same object to the
        // same record.
        const auto access = std::make_shared<SettingsSaveDataAccess>(*record);
        AudioManager::SetSettingsRecord(access);
        HapticManager::SetSettingsRecord(access);
        LocalizationHelper::SetSettingsRecord(access);
        Engine::SceneObject& services = Engine::SceneObject::Create("Services");
        HapticManager& haptics = services.AddComponent<HapticManager>();
        AudioManager& audio = services.AddComponent<AudioManager>();
        // Must come before the switches below, since HapticManager throws when it is used
        // uninitialised.
        Await(haptics.InitAsync());
        Await(audio.InitAsync());

        // From a new player's values, haptics go from off to on and sound from on to off.
        HapticManager::ReverseHapticStatus();
        AudioManager::ReverseSoundStatus();
        // Passing true silences the music, and the reloaded record shows that this was saved and
        // not just applied for the session.
        AudioManager::ChangeMusicStatusByAdManager(true);
        Await(LocalizationHelper::ChangeLanguageAsync("de"));
        // The switches' saves are not awaited; the next read waits for them.
        Await(access->ReadAsync());
        Engine::Destroy(services);
        // The frame runs while the record is still alive, so anything the components do on their
        // way out still finds it.
        engine.Frame();
    }
    auto again = LoadedRecord();
    const auto& stored = again->DataContainer();
    EXPECT_TRUE(stored.Haptics.Enabled);
    EXPECT_FALSE(stored.Audio.EnableSoundFX);
    // The game ended while an advertisement was on screen.
    EXPECT_FALSE(stored.Audio.EnableMusic);
    EXPECT_EQ(stored.Localization.AppLanguageCode, "de");
}

}  // namespace
