/*
 * Checks how ShareManager builds a share request and when it calls back, with the recording
 * services standing in for the platform's sharing. Create is tested for the target package,
 * CreateAndShare for the texts sent and the callback.
 */
#include "game/shell/UI/Links/ShareManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/PlatformServices.h"
#include "engine/device/RecordingServicesBackend.h"

namespace {

using Plumwick::ShareManager;
using Platform = Plumwick::ShareManager::SharePlatform;

class ShareManagerTest : public ::testing::Test {
protected:
    void SetUp() override { _recording = &Engine::PlatformServices::UseRecordingBackend(); }
    void TearDown() override { Engine::PlatformServices::UseDefaultBackend(); }

    Engine::RecordingServicesBackend* _recording = nullptr;
};

TEST_F(ShareManagerTest, AShareIsAimedOnlyAtAnInstalledAppOfThePlatform) {
    // Two of the four apps are installed. Facebook still yields its package name, but its request
    // has an empty target; Instagram yields its name and is aimed at it.
    _recording->installedPackages = {"com.instagram.android", "com.zhiliaoapp.musically"};
    const struct {
        Platform platform;
        const char* package;
        const char* aimedAt;
    } cases[] = {
        {Platform::None, "", ""},
        {Platform::Facebook, "com.facebook.katana", ""},
        {Platform::Instagram, "com.instagram.android", "com.instagram.android"},
        {Platform::Twitter, "com.twitter.android", ""},
        {Platform::Tiktok, "com.zhiliaoapp.musically", "com.zhiliaoapp.musically"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.platform));
        EXPECT_EQ(ShareManager::PackageName(entry.platform), entry.package);
        const auto share = ShareManager::Create("t", std::nullopt, "x", std::nullopt, entry.platform, {});
        EXPECT_EQ(share.request.targetPackage, entry.aimedAt);
    }
}

TEST_F(ShareManagerTest, OnlyACompletedShareCallsBackAndAbsentTextsStayAbsent) {
    const struct {
        Engine::ShareResult result;
        int calls;
    } cases[] = {{Engine::ShareResult::Shared, 1},
                 {Engine::ShareResult::NotShared, 0},
                 {Engine::ShareResult::Undetermined, 0}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.result));
        _recording->shareResult = entry.result;
        // A fresh count for each row, so a callback from one row cannot hide a missing one in the
        // next.
        int calls = 0;
        ShareManager::CreateAndShare("Title", std::nullopt, "Text", std::nullopt, Platform::None,
                                     [&] { ++calls; });
        EXPECT_EQ(calls, entry.calls);
    }
    // Each row sends its request whatever the result, so three rows leave three records.
    ASSERT_EQ(_recording->Shares().size(), 3u);
    const Engine::ShareRequest& sent = _recording->Shares().back();
    EXPECT_EQ(sent.title, "Title");
    EXPECT_FALSE(sent.subject.has_value());
    EXPECT_EQ(sent.text, "Text");
    EXPECT_FALSE(sent.url.has_value());

    // The loop ended on Undetermined, for which no callback is due. Only with Shared does the call
    // below reach the point where an empty callback matters.
    _recording->shareResult = Engine::ShareResult::Shared;
    EXPECT_NO_THROW(ShareManager::CreateAndShare(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                 Platform::None, {}))
        << "no callback given";
}

}  // namespace
