/*
 * Sets up a running home screen on which a test places one link button, taps it and reads back
 * what was opened, shared or reported. A derived test calls AddLinkButton, fills the component's
 * fields, activates its object and then calls Press. Results come from _recording and SentEvents;
 * the services behind them are reached through static calls, so SetUp and TearDown reset them
 * around each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/device/PlatformServices.h"
#include "engine/device/RecordingServicesBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Links/LinkSettings.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/shell/UI/GameUITestScene.h"
#include "tests/support/CapturingLogSink.h"

namespace Plumwick::Testing::Links {

// The home screen with one link button in its middle, pressed by a real tap, over the recording
// platform services and the game's own string tables.
class LinkButtonScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered as the start-up does, so tests can override them.
        LinkSettings::Register();
        _recording = &Engine::PlatformServices::UseRecordingBackend();
        Analytics::FirebaseEventManager::ResetForTests();
        Analytics::FirebaseEventManager::Start();
        Ads::AppOpenAdManager::ResetForTests();
        _scene.emplace();
        ASSERT_TRUE(FramesUntilLocalized(_scene->engine));
        SelectLocale("en");
        // Taken last, after the scene has started, so that records made during the set-up are left
        // out of SentEvents.
        _eventsBefore = Analytics::FirebaseEventManager::CallLog().Records().size();
    }

    void TearDown() override {
        // The scene goes first, while the services its objects were using are still in place.
        // Clearing the overrides at the end keeps a URL set by one test from reaching the next.
        _scene.reset();
        Analytics::FirebaseEventManager::ResetForTests();
        Ads::AppOpenAdManager::ResetForTests();
        Engine::PlatformServices::UseDefaultBackend();
        Engine::Settings::ClearOverrides();
    }

    static void SelectLocale(const std::string& code) {
        Engine::Localization::SetSelectedLocale(*Engine::Locale::Find(code));
    }

    // A button in the middle of the shown home screen; T goes on the same object.
    template <class T>
    T& AddLinkButton(Engine::Button*& button) {
        GameUI::GameUITestScene& scene = *_scene;
        HomeLayoutController* home = scene.Await(scene.manager->HomeLayoutController());
        scene.Await(home->SetActivationStateAsync(true));
        Engine::Transform& canvas = *home->GetTransform().Find("Canvas");
        Engine::RectTransform& rect = Engine::RectTransform::Create("LinkButton", &canvas);
        rect.SetSizeDelta({400.0f, 400.0f});
        // The object stays inactive while its components are added, so T is not enabled before the
        // caller has assigned its fields. The caller must activate the object afterwards, or the
        // press finds no button.
        rect.GetSceneObject().SetActive(false);
        rect.GetSceneObject().AddComponent<Engine::Image>();
        button = &rect.GetSceneObject().AddComponent<Engine::Button>();
        T& link = rect.GetSceneObject().AddComponent<T>();
        return link;
    }

    void Press() { _scene->Tap(); }

    // The analytics records sent since the test began.
    std::vector<nlohmann::json> SentEvents() const {
        const auto all = Analytics::FirebaseEventManager::CallLog().Records();
        // With 3 records before the test and 4 now, only the fourth is returned.
        return {all.begin() + static_cast<std::ptrdiff_t>(_eventsBefore), all.end()};
    }

    static nlohmann::json SettingsEvent(const std::string& type) {
        // The JSON library turns a list of pairs that each start with a string into an object.
        // "share" therefore gives an array of two objects, the first with name "type" and value
        // "share", the second with name "status" and value "clicked".
        return nlohmann::json::array(
            {{{"name", "type"}, {"value", type}}, {{"name", "status"}, {"value", "clicked"}}});
    }

    CapturingLogSink _log;
    std::optional<GameUI::GameUITestScene> _scene;
    Engine::RecordingServicesBackend* _recording = nullptr;
    size_t _eventsBefore = 0;
};

}  // namespace Plumwick::Testing::Links
