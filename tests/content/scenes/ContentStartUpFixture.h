#pragma once

#include <type_traits>

#include "content/scenes/StartUp.h"
#include "engine/async/JobPool.h"
#include "engine/async/Task.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalMaxSdk.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"

namespace Plumwick::Testing::StartUp {

// The splash wired the way the app wires it: one call in the first scene's builder.
class ContentStartUpFixture : public StartUpFixture {
protected:
    void BuildSplash(Engine::Scene& splash) override { Plumwick::Content::BuildStartUp(splash); }

    // Some frames, then until the file jobs they started have run.
    void Settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            StepUntil([] { return false; }, 1);
        }
        StepUntil([] { return Engine::JobPool::PendingCount() == 0; });
    }

    // The advertisement routers and the local ad networks as a new process has them.
    static void ResetLocalAds() {
        Plumwick::Ads::AdManager::ResetForTests();
        Plumwick::Ads::AppOpenAdManager::ResetForTests();
        Plumwick::Ads::LocalMaxSdk::Instance().ResetForTests();
        Plumwick::Ads::LocalAdMobSdk::Instance().ResetForTests();
    }

    template <class T>
    T Await(Engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        if constexpr (!std::is_void_v<T>) {
            return task.Result();
        }
    }
};

}  // namespace Plumwick::Testing::StartUp
