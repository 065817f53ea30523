/*
 * Plays the permission check that comes before a level start, with real popups in a UI scene, a
 * scripted device and a level manager that only records starts and skips. Check starts the flow
 * and runs frames until it finishes or waits on a popup; button presses and changed device
 * permissions then move it on. The outcome is read from several places that must agree: the task's
 * bool, DidHandleLevelOpen, the recorded level lists, the log and the saved permission data. The
 * fixture wires the services and the serializer request before the save service starts, since the
 * flow relies on all of them.
 */
#include "game/levels/framework/FeaturePermissionManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/RequestBus/RequestBus.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "engine/app/Runtime.h"
#include "engine/async/JobPool.h"
#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SaveData/PermissionsSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/FirstAskingPermissionPopupController.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/levels/framework/PermissionQuery.h"
#include "game/levels/framework/SettingsAskingPermissionPopupController.h"
#include "tests/core/SaveSystem/TestSaveRecord.h"
#include "tests/game/shell/UI/GameUITestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::PermissionKind;
using Engine::PermissionState;
using Plumwick::AskingPermissionType;
using Plumwick::Levels::LevelStatus;

// The level number 5 differs from the ids 7 and 9, so swapping the two arguments of
// CheckPermissionAsync would show up in the recorded lists. Id 9 is listed with a null feature.
constexpr int32_t CAMERA_LEVEL_ID = 7;
constexpr int32_t BROKEN_LEVEL_ID = 9;
constexpr int32_t LEVEL_NO = 5;

// Statuses by level number; nothing else of the supplier is read by the flow.
class StatusSupplier final : public Plumwick::Levels::LevelSupplierBase {
public:
    StatusSupplier() : LevelSupplierBase(nullptr, nullptr) {}
    std::map<int32_t, LevelStatus> statuses;

    Engine::Task<LevelStatus> GetLevelStatusAsync(int32_t levelNo) override {
        // A number without an entry counts as Locked. Tests that set no status rely on this to get
        // the free skip in the settings popup.
        const auto found = statuses.find(levelNo);
        co_return found != statuses.end() ? found->second : LevelStatus::Locked;
    }
    std::string GetLevelID(int32_t levelNo) const override { return std::to_string(levelNo); }
    int32_t GetLevelNo(const std::string&) const override { return 0; }
    void SendLevelStartEvent(int32_t) override {}

protected:
    std::string ConvertToLevelID(int32_t levelNo) const override { return std::to_string(levelNo); }
    void SendLevelCompleteEvent(int32_t) override {}
    void SendLevelSkipEvent(int32_t) override {}
    void SendUseHintEvent(int32_t, int32_t, bool) override {}
};

class FlowLevelManager final : public Plumwick::Levels::LevelManager {
public:
    Engine::Task<bool> StartLevelAfterPermissionAsync(int32_t levelNo) override {
        startedAfterPermission.push_back(levelNo);
        co_return true;
    }
    // Records whichever level is current at the moment of the call, so finding 5 in the list also
    // proves that the flow had made level 5 current before it skipped.
    void SkipPendingStartLevelViaFinishLevel() override { skippedLevels.push_back(CurrentLevelId()); }
    Plumwick::Levels::LevelSupplierBase* CurrentLevelSupplier() override { return &supplier; }

    StatusSupplier supplier;
    std::vector<int32_t> startedAfterPermission;
    std::vector<int32_t> skippedLevels;
};

std::shared_ptr<const Plumwick::AskingPermissionFeatureAsset> CameraFeature() {
    auto feature = std::make_shared<Plumwick::AskingPermissionFeatureAsset>();
    feature->permissionType = AskingPermissionType::Camera;
    return feature;
}

class FeaturePermissionManagerTest : public ::testing::Test {
protected:
    FeaturePermissionManagerTest() {
        Engine::SceneObject& servicesObject = Engine::SceneObject::Create("GameServices");
        services = &servicesObject.AddComponent<Plumwick::GameServices>();
        levels = &servicesObject.AddComponent<FlowLevelManager>();
        saves = &servicesObject.AddComponent<Plumwick::SaveManagerService>();
        manager = &servicesObject.AddComponent<Plumwick::FeaturePermissionManager>();
        // The services are connected by hand, and all four components sit on the same scene
        // object. The UI manager is the exception: it comes from the test scene.
        services->_levelManager = levels;
        services->_uiManager = scene.manager;
        services->_saveManagerService = saves;
        services->_featurePermissionManager = manager;
        // Clears a handler that may still be registered, so that this fixture's own is the one
        // that answers.
        RequestBus::Unregister<AdapterRequest>();
        // Must be in place before InitAsync below. Each request gets a newly built adapter, so no
        // adapter is shared between requests.
        RequestBus::Register<AdapterRequest, AdapterRequest::Response>(
            [](AdapterRequest) { return NewAdapter(); });
        const Engine::Task<> init = saves->InitAsync(nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Initialisation needs worker jobs as well as frames, so each round waits up to 5 ms for
        // job activity and then runs one frame. The limit is real time, ten seconds, after which
        // the expectation below fails instead of the loop spinning forever.
        while (!init.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            Engine::JobPool::WaitForActivity(std::chrono::milliseconds(5));
            scene.engine.Frame();
        }
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        // Two kinds of entry: level 7 needs the camera, and level 9 has an entry whose feature is
        // null. An id that is absent, such as 3, is a third case and needs no permission.
        manager->featurePermissions = {{CAMERA_LEVEL_ID, CameraFeature()}, {BROKEN_LEVEL_ID, nullptr}};
    }

    // The request bus is static, so the handler would otherwise outlive this fixture.
    ~FeaturePermissionManagerTest() override { RequestBus::Unregister<AdapterRequest>(); }

    static std::shared_ptr<KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> NewAdapter() {
        using namespace KerboStudio::Core::Utilities;
        return std::make_shared<Serialization::JsonSerializerAdapter>(
            std::make_shared<Encryption::CryptoProviderAES256>(
                Encryption::EncryptionKeyProviderAES256(Plumwick::Testing::TestAesKey())),
            std::make_shared<Compression::GZip>());
    }

    using RequestBus = KerboStudio::Core::Messaging::RequestBus;
    using AdapterRequest = KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;

    Engine::ScriptedDeviceBackend& Device() { return Engine::Device::Scripted(); }

    // Clears the handled flag first, so that a value left by an earlier check is not taken for
    // this one's. The returned task may still be pending: if a popup is open, it completes only
    // after later presses.
    Engine::Task<bool> Check(int32_t levelId = CAMERA_LEVEL_ID) {
        manager->ResetHandledLevelOpen();
        Engine::Task<bool> check = manager->CheckPermissionAsync(LEVEL_NO, levelId);
        Settle();
        return check;
    }
    // A second of frames; the record's file jobs run on workers, so each frame first waits for the
    // jobs in flight.
    void Settle() {
        for (int frame = 0; frame < 100; ++frame) {
            Engine::Runtime::FrameAfterPendingJobs(std::chrono::seconds(10));
        }
    }
    // Null covers both a popup that was never created and one that exists but is hidden. Tests
    // that need to prove a popup was never created ask GetUIIfInstantiated directly.
    template <class T>
    T* Shown() {
        T* popup = scene.manager->GetUIIfInstantiated<T>();
        return popup != nullptr && popup->IsVisible() ? popup : nullptr;
    }
    // Taps the middle of the button, the mean of two opposite corners: (100, 40) and (300, 100)
    // give (200, 70). The tap goes through the scene's input, so the button has to be reachable
    // there. A null button ends only this helper; the calling test carries on.
    void Press(const Engine::Ref<Engine::Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        const auto corners =
            button->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        scene.Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
        Settle();
    }
    // Brings the app back to the foreground and gives the flow time to look at the permission
    // again. A test that wants a new permission to be noticed sets it before this call.
    void ReturnFromSettings() {
        Device().State().appInBackground = false;
        Settle();
    }
    // Reads the save service's data, so it tells whether the flow noted that the camera was asked
    // for, not what the device answered.
    bool CameraAsked() { return saves->GetPermissionsSaveData()->DataContainer().AskedPermissions.Camera; }

    // Declared before the scene, so it is built first and destroyed last, and messages logged
    // while the scene is set up or taken down are captured as well.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::GameUI::GameUITestScene scene;
    Plumwick::GameServices* services = nullptr;
    FlowLevelManager* levels = nullptr;
    Plumwick::SaveManagerService* saves = nullptr;
    Plumwick::FeaturePermissionManager* manager = nullptr;
};

TEST_F(FeaturePermissionManagerTest, LevelsWithoutAnEntryOrWithAGrantedPermissionStartAtOnce) {
    EXPECT_EQ(manager->GetLevelPermission(CAMERA_LEVEL_ID), AskingPermissionType::Camera);
    EXPECT_EQ(manager->GetLevelPermission(3), AskingPermissionType::None);
    // Level 3 has no entry. Level 7 has one, but the device's permission is left untouched here
    // and already counts as granted. Both checks finish without a press.
    for (const int32_t levelId : {3, CAMERA_LEVEL_ID}) {
        Engine::Task<bool> check = Check(levelId);
        ASSERT_TRUE(check.IsCompleted()) << levelId;
        EXPECT_TRUE(check.Result());
    }
    EXPECT_EQ(scene.manager->GetUIIfInstantiated<Plumwick::FirstAskingPermissionPopupController>(), nullptr);
    // A true result with this flag unset means that the flow has not opened the level itself, so
    // that remains for the caller.
    EXPECT_FALSE(manager->DidHandleLevelOpen);
    // An already granted permission is not noted as asked, and the system is not asked for it
    // either.
    EXPECT_FALSE(CameraAsked());
    EXPECT_EQ(Device().RequestCount(PermissionKind::Camera), 0);
}

TEST_F(FeaturePermissionManagerTest, ALevelListedWithoutItsFeatureIsRefused) {
    Engine::Task<bool> check = Check(BROKEN_LEVEL_ID);
    ASSERT_TRUE(check.IsCompleted());
    // A missing feature counts as a refusal, not as a level without permission needs, which would
    // give true.
    EXPECT_FALSE(check.Result());
    EXPECT_EQ(log.Count("Permission feature not found for level id: 9"), 1u);
}

TEST_F(FeaturePermissionManagerTest, AnUndecidedPermissionIsExplainedAskedAndTheFlowOpensTheLevel) {
    Device().SetPermission(PermissionKind::Camera, PermissionState::NotDetermined);
    Device().ScriptRequest(PermissionKind::Camera, {PermissionState::Granted, 2});
    Engine::Task<bool> check = Check();
    auto* first = Shown<Plumwick::FirstAskingPermissionPopupController>();
    ASSERT_NE(first, nullptr);
    // The check stays pending for as long as the explanation is open.
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_EQ(Device().RequestCount(PermissionKind::Camera), 0) << "the explanation comes first";

    // Allow leads to the system request, whose scripted answer is a grant. One press therefore
    // carries the flow to its end.
    Press(first->_allowButton);
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_TRUE(check.Result());
    EXPECT_TRUE(manager->DidHandleLevelOpen) << "the start must not open the level a second time";
    // Comparing the whole list shows that the level was started exactly once, and by number, not
    // by id.
    EXPECT_EQ(levels->startedAfterPermission, std::vector<int32_t>{LEVEL_NO});
    EXPECT_EQ(levels->CurrentLevelId(), LEVEL_NO);
    EXPECT_EQ(Device().RequestCount(PermissionKind::Camera), 1);
    EXPECT_TRUE(CameraAsked());
    EXPECT_EQ(Shown<Plumwick::FirstAskingPermissionPopupController>(), nullptr);
    EXPECT_FALSE(manager->IsAsking());
}

TEST_F(FeaturePermissionManagerTest, NotNowTakesTwoPressesAndTheSkipOfAFinishedLevelCostsNothing) {
    Device().SetPermission(PermissionKind::Camera, PermissionState::NotDetermined);
    // The status decides how the settings popup words and prices its skip; with Completed it shows
    // the variant checked below.
    levels->supplier.statuses[LEVEL_NO] = LevelStatus::Completed;
    Engine::Task<bool> check = Check();
    auto* first = Shown<Plumwick::FirstAskingPermissionPopupController>();
    ASSERT_NE(first, nullptr);
    // The first press swaps the text and leaves the popup open. Only the second one cancels and
    // leads on to the settings popup.
    Press(first->_notNowButton);
    EXPECT_FALSE(first->ShowingFirstText());
    EXPECT_NE(Shown<Plumwick::FirstAskingPermissionPopupController>(), nullptr) << "one press only explains";
    Press(first->_notNowButton);
    EXPECT_EQ(log.Count("Permission request cancelled by user."), 1u);

    auto* settings = Shown<Plumwick::SettingsAskingPermissionPopupController>();
    ASSERT_NE(settings, nullptr);
    // A level played before offers to continue past it, at a price of x0 shown with the coin.
    EXPECT_TRUE(settings->_skipButtonContinueTextView->ActiveSelf());
    EXPECT_FALSE(settings->_skipButtonSkipTextView->ActiveSelf());
    EXPECT_FALSE(settings->_skipFreeTextView->ActiveSelf());
    EXPECT_TRUE(settings->_coinIconView->ActiveSelf());
    EXPECT_EQ(settings->_skipRequiredCoinAmountText->Text(), "x0");
    // With the coin showing, the text sits 20 units further left than the -155 of the free skip.
    EXPECT_FLOAT_EQ(settings->_skipTextRect->AnchoredPosition().x, -175.0f);

    Press(settings->_skipButton);
    ASSERT_TRUE(check.IsCompleted());
    // A skip ends the check with false, so the caller does not start the level; the level manager
    // has already dealt with it, as the recorded skip shows.
    EXPECT_FALSE(check.Result());
    EXPECT_EQ(levels->skippedLevels, std::vector<int32_t>{LEVEL_NO});
    EXPECT_EQ(log.Count("Skipped with button"), 1u);
    EXPECT_TRUE(levels->startedAfterPermission.empty());
    // Declining in the game's own popup never reaches the system dialog.
    EXPECT_EQ(Device().RequestCount(PermissionKind::Camera), 0);

    // Shown again, the popup starts from its first explanation.
    Device().SetPermission(PermissionKind::Camera, PermissionState::NotDetermined);
    // The popup found earlier is used again, so the second text it was left on has to be reset
    // when it opens.
    Engine::Task<bool> again = Check();
    EXPECT_TRUE(first->ShowingFirstText());
    EXPECT_TRUE(first->_firstText->ActiveSelf());
}

TEST_F(FeaturePermissionManagerTest, ARefusedPermissionGoesToTheSettingsUntilItIsGranted) {
    Device().SetPermission(PermissionKind::Camera, PermissionState::DeniedOrRestricted);
    Engine::Task<bool> check = Check();
    EXPECT_EQ(log.Count("Previously rejected: Popup redirecting to Settings"), 1u);
    // With a permission refused earlier, the explanation popup is not even created; the flow goes
    // straight to the settings popup.
    EXPECT_EQ(scene.manager->GetUIIfInstantiated<Plumwick::FirstAskingPermissionPopupController>(), nullptr);
    auto* settings = Shown<Plumwick::SettingsAskingPermissionPopupController>();
    ASSERT_NE(settings, nullptr);
    // A new level: the free skip.
    EXPECT_TRUE(settings->_skipFreeTextView->ActiveSelf());
    EXPECT_FALSE(settings->_coinIconView->ActiveSelf());
    EXPECT_FLOAT_EQ(settings->_skipTextRect->AnchoredPosition().x, -155.0f);

    // While this flow waits for the player, a second start is refused instead of replacing it.
    Engine::Task<bool> second = manager->CheckPermissionAsync(LEVEL_NO + 1, CAMERA_LEVEL_ID);
    // Called on the manager directly and without running frames, so the refusal has to come within
    // the call itself.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());

    Press(settings->_openSettingButton);
    EXPECT_EQ(Device().OpenSettingsCount(), 1);
    // The player comes back with the permission still refused. The check must neither finish nor
    // close the popup, so that settings can be opened again.
    ReturnFromSettings();
    EXPECT_FALSE(check.IsCompleted());
    ASSERT_NE(Shown<Plumwick::SettingsAskingPermissionPopupController>(), nullptr) << "still refused";

    Press(settings->_openSettingButton);
    // Granted while settings are open and before the return, because the return is when the flow
    // looks again.
    Device().SetPermission(PermissionKind::Camera, PermissionState::Granted);
    ReturnFromSettings();
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_TRUE(check.Result());
    EXPECT_TRUE(manager->DidHandleLevelOpen);
    // Only level 5 was started. Level 6, from the request refused above, never appears.
    EXPECT_EQ(levels->startedAfterPermission, std::vector<int32_t>{LEVEL_NO});
    EXPECT_EQ(Shown<Plumwick::SettingsAskingPermissionPopupController>(), nullptr);
}

TEST_F(FeaturePermissionManagerTest, TheSystemDialogRefusedLeadsToTheSettingsPopup) {
    Device().SetPermission(PermissionKind::Camera, PermissionState::NotDetermined);
    Device().ScriptRequest(PermissionKind::Camera, {PermissionState::DeniedOrRestricted, 1});
    Engine::Task<bool> check = Check();
    auto* first = Shown<Plumwick::FirstAskingPermissionPopupController>();
    ASSERT_NE(first, nullptr);
    Press(first->_allowButton);
    // A refusal in the system dialog does not end the check; it moves on to the settings popup,
    // where the player can still skip or grant the permission.
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_NE(Shown<Plumwick::SettingsAskingPermissionPopupController>(), nullptr);
    EXPECT_TRUE(levels->startedAfterPermission.empty());
}

}  // namespace
