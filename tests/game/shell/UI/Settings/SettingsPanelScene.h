/*
 * Builds a test scene in which the audio, haptic and notification managers run on settings held in
 * memory. The constructor starts analytics, hands the two in-memory records to the managers'
 * static setters, and then creates and initialises the managers, so they start from the values a
 * test chose. A test reads what was stored through `record` and `notificationSettings`, and what
 * was reported through SettingsEvents(). Because the setters and the analytics log are static, the
 * destructor resets them, and one scene has to be gone before the next is made.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/RequestBus/RequestBus.h"
#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/Managers/ISettingsRecordAccess.h"
#include "game/notifications/INotificationSettingsAccess.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/shell/Localization/SettingsLanguageUI.h"
#include "tests/game/shell/UI/ShellScreensScene.h"
#include "tests/support/CapturingLogSink.h"

namespace Plumwick::Testing::Settings {

// The shell's settings record fields, kept in memory; counts its saves.
class MemorySettingsRecord final : public ISettingsRecordAccess {
public:
    explicit MemorySettingsRecord(ShellSettingsValues initial) : values(std::move(initial)) {}

    // The task is already complete when it is returned, so awaiting the read takes no frames.
    Engine::Task<ShellSettingsValues> ReadAsync() override {
        return Engine::Task<ShellSettingsValues>::FromResult(values);
    }
    Engine::Task<bool> SaveAsync(Modifier modifier) override {
        // The modifier runs on the stored values before the save is counted, so a test that sees
        // `saves` rise can already read the new values.
        modifier(values);
        ++saves;
        return Engine::Task<bool>::FromResult(true);
    }

    ShellSettingsValues values;
    int saves = 0;
};

// The notification switch lives apart from the other settings because its manager reads and writes
// it through an interface of its own.
class MemoryNotificationSettings final : public Analytics::INotificationSettingsAccess {
public:
    explicit MemoryNotificationSettings(bool initial) : enabled(initial) {}

    Engine::Task<bool> ReadEnabledAsync() override { return Engine::Task<bool>::FromResult(enabled); }
    Engine::Task<bool> SaveEnabledAsync(bool value) override {
        enabled = value;
        // A save is counted even when the value is the one already held, so a redundant save shows
        // up in a test.
        ++saves;
        return Engine::Task<bool>::FromResult(true);
    }

    bool enabled;
    int saves = 0;
};

// What the settings screens start from.
struct StoredSettings final {
    bool sound = true;
    bool music = true;
    bool haptics = false;
    bool notifications = true;
};

// The UI manager and service locator of the shell screens, with the audio, haptic and
// notification managers started from in-memory settings and analytics started.
class SettingsPanelScene : public GameUI::ShellScreensScene {
public:
    explicit SettingsPanelScene(StoredSettings stored = {}) {
        // The event manager is static and may hold what an earlier test left, so it is reset
        // before it is started.
        Analytics::FirebaseEventManager::ResetForTests();
        Analytics::FirebaseEventManager::Start();
        ShellSettingsValues values;
        values.EnableSoundFX = stored.sound;
        values.EnableMusic = stored.music;
        values.HapticsEnabled = stored.haptics;
        record = std::make_shared<MemorySettingsRecord>(values);
        notificationSettings = std::make_shared<MemoryNotificationSettings>(stored.notifications);
        // The records go in before any manager is initialised, since InitAsync is where the
        // managers take up their starting values.
        AudioManager::SetSettingsRecord(record);
        ::HapticManager::SetSettingsRecord(record);
        Analytics::MyNotificationManager::SetSettingsAccess(notificationSettings);

        Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
        Await(managers.AddComponent<AudioManager>().InitAsync());
        Await(managers.AddComponent<::HapticManager>().InitAsync());
        managers.AddComponent<Analytics::MyNotificationManager>();
        Await(Analytics::MyNotificationManager::InitAsync());
        // Marks where the set-up ends in the log. If starting the managers left 4 records,
        // SettingsEvents() begins at index 4 and does not report them.
        _eventsBefore = Analytics::FirebaseEventManager::CallLog().Records().size();
    }

    // The body runs before the members and the base scene are destroyed, so the static state is
    // reset while the scene's objects still exist.
    ~SettingsPanelScene() {
        Analytics::MyNotificationManager::ResetForTests();
        Analytics::FirebaseEventManager::ResetForTests();
        AudioManager::ResetForTests();
        ::HapticManager::ResetForTests();
        KerboStudio::Core::Messaging::RequestBus::Reset();
        SettingsLanguageUI::SetLevelCountSource(nullptr);
    }

    // The "c_settings" events sent since the scene was made, as (type, status) pairs.
    std::vector<std::pair<std::string, std::string>> SettingsEvents() const {
        std::vector<std::pair<std::string, std::string>> sent;
        // A local copy of the log keeps the references taken in the loop valid.
        const std::vector<nlohmann::json> records = Analytics::FirebaseEventManager::CallLog().Records();
        for (size_t i = _eventsBefore; i < records.size(); ++i) {
            const nlohmann::json& record = records[i];
            if (record.value("name", "") != "c_settings") {
                continue;
            }
            const nlohmann::json& parameters = record.at("parameters");
            // The order of the parameters is checked as well as their names. EXPECT does not stop
            // the test, so with fewer than two parameters the at() calls below throw.
            EXPECT_EQ(parameters.size(), 2u);
            EXPECT_EQ(parameters.at(0).at("name"), "type") << "type comes first";
            EXPECT_EQ(parameters.at(1).at("name"), "status");
            sent.emplace_back(parameters.at(0).at("value"), parameters.at(1).at("value"));
        }
        return sent;
    }

    // The system's notification dialog will answer `answer`, `frames` samples after it was asked.
    static void ScriptNotificationDialog(Engine::PermissionState answer, int frames = 0) {
        Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
        // The permission is put back to undecided first, so that a request has a question to ask
        // and the scripted answer decides it.
        device.SetPermission(Engine::PermissionKind::Notifications, Engine::PermissionState::NotDetermined);
        device.ScriptRequest(Engine::PermissionKind::Notifications, {answer, frames});
    }

    CapturingLogSink log;
    // Shared with the audio and haptic managers, so changes they save are visible here at once.
    std::shared_ptr<MemorySettingsRecord> record;
    std::shared_ptr<MemoryNotificationSettings> notificationSettings;

private:
    size_t _eventsBefore = 0;
};

}  // namespace Plumwick::Testing::Settings
