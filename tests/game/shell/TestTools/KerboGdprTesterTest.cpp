#include "game/shell/TestTools/KerboGdprTester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/LocalConsentSdk.h"
#include "tests/game/shell/TestTools/TestToolsFixture.h"

namespace {

using Plumwick::Ads::ConsentPath;
using Plumwick::Ads::ConsentStatus;
using Plumwick::Ads::KerboGdprManager;
using Plumwick::Ads::KerboGdprTester;
using Plumwick::Ads::LocalConsentSdk;

// The tester with its three buttons and a settings tab the designer left hidden.
class KerboGdprTesterTest : public Plumwick::Testing::TestTools::TestToolsFixture {
protected:
    KerboGdprTesterTest() {
        KerboGdprManager::ResetForTests();
        reset = &MakeButton("ResetConsent", {200, 200});
        open = &MakeButton("OpenSettings", {200, 400});
        close = &MakeButton("CloseSettings", {200, 600});
        tab = &Engine::SceneObject::Create("SettingsTab");
        tab->SetActive(false);
        Engine::BuildScope scope;
        tester = &Engine::SceneObject::Create("GdprTester").AddComponent<KerboGdprTester>();
        tester->resetConsentButton = reset;
        tester->openSettingsButton = open;
        tester->closeSettingsButton = close;
        tester->settingsTab = tab;
    }
    ~KerboGdprTesterTest() override { KerboGdprManager::ResetForTests(); }

    // The platform's calls since the test began.
    static std::vector<std::string> PlatformCalls() {
        std::vector<std::string> calls;
        for (const auto& record : KerboGdprManager::CallLog().Records()) {
            calls.push_back(record.at("call"));
        }
        return calls;
    }

    Engine::Button* reset = nullptr;
    Engine::Button* open = nullptr;
    Engine::Button* close = nullptr;
    Engine::SceneObject* tab = nullptr;
    KerboGdprTester* tester = nullptr;
};

TEST_F(KerboGdprTesterTest, ResetMakesThePlatformForgetTheConsentAnswer) {
    LocalConsentSdk& platform = LocalConsentSdk::Instance();
    platform.SetPath(ConsentPath::NotRequired);
    platform.Update({}, [](auto) {});
    _engine->Frames(2);
    ASSERT_EQ(platform.GetConsentStatus(), ConsentStatus::NotRequired);
    ASSERT_TRUE(platform.CanRequestAds());

    Press(*reset);
    EXPECT_EQ(platform.GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(platform.CanRequestAds());
    EXPECT_EQ(PlatformCalls().back(), "reset");
    EXPECT_FALSE(tab->ActiveSelf()) << "the settings tab is the other buttons' business";
}

TEST_F(KerboGdprTesterTest, TheSettingsButtonsShowAndHideTheTab) {
    const struct {
        Engine::Button* button;
        bool shown;
    } presses[] = {{open, true}, {open, true}, {close, false}, {close, false}, {open, true}};
    for (const auto& press : presses) {
        Press(*press.button);
        EXPECT_EQ(tab->ActiveSelf(), press.shown);
    }
    EXPECT_TRUE(PlatformCalls().empty()) << "showing settings asks the platform nothing";
}

TEST_F(KerboGdprTesterTest, ButtonsThatOutliveTheTesterDoNothing) {
    Engine::Destroy(tester->GetSceneObject());
    _engine->Frame();
    for (Engine::Button* button : {open, reset}) {
        Press(*button);
    }
    EXPECT_FALSE(tab->ActiveSelf());
    EXPECT_TRUE(PlatformCalls().empty());
}

TEST_F(KerboGdprTesterTest, ATesterWithoutItsPiecesComesAndGoesQuietly) {
    {
        Engine::BuildScope scope;
        Engine::SceneObject::Create("BareTester").AddComponent<KerboGdprTester>();
    }
    Engine::Destroy(*Engine::SceneObject::Find("BareTester"));
    _engine->Frame();
    EXPECT_EQ(Engine::SceneObject::Find("BareTester"), nullptr);
}

}  // namespace
