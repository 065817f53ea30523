#include "game/ads/KerboGdprManager.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/AdjustManager.h"

namespace Plumwick::Ads {
namespace {

bool s_callbackPathRan = false;

Engine::ServiceCallLog& MutableCallLog() {
    static Engine::ServiceCallLog log("consent");
    return log;
}

}  // namespace

KerboGdprManager& KerboGdprManager::Instance() {
    if (auto* found = Engine::FindObjectOfType<KerboGdprManager>()) {
        return *found;
    }
    Engine::SceneObject& object = Engine::SceneObject::Create(OBJECT_NAME);
    Engine::DontDestroyOnLoad(object);
    return object.AddComponent<KerboGdprManager>();
}

void KerboGdprManager::Init(InitAdManager initAdManager) {
    _initAdManager = std::move(initAdManager);
    // No form is required here, so advertisements may be requested once the update is in.
    MutableCallLog().Record("requestConsentInfoUpdate", {{"formRequired", false}, {"canRequestAds", true}});
    if (Engine::MainThreadQueue::IsMainThread()) {
        RunCallbackPath();
        return;
    }
    Engine::MainThreadQueue::Post([self = Engine::Ref<KerboGdprManager>(this)] {
        if (auto* manager = self.Get()) {
            manager->RunCallbackPath();
        }
    });
}

void KerboGdprManager::RunCallbackPath() {
    if (s_callbackPathRan) {
        return;
    }
    s_callbackPathRan = true;
    if (_initAdManager) {
        _initAdManager();
    }
    Analytics::AdjustManager::EndFirstSessionDelay();
}

bool KerboGdprManager::IsDoNotSell() {
    return Engine::PlayerPrefs::GetInt(DO_NOT_SELL_KEY, 0) == 1;
}

const Engine::ServiceCallLog& KerboGdprManager::CallLog() {
    return MutableCallLog();
}

void KerboGdprManager::ResetForTests() {
    s_callbackPathRan = false;
}

}  // namespace Plumwick::Ads
