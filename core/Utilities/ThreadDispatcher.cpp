/*
 * Registers one dispatcher component and keeps it across scene loads. AddAction passes work
 * straight to the engine's queue and does not use that component.
 */
#include "core/Utilities/ThreadDispatcher.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/scene/SceneObject.h"

namespace KerboStudio::KerboLibs::Utilities {

void ThreadDispatcher::Init() {
    Engine::SceneObject::Create("ThreadDispatcher").AddComponent<ThreadDispatcher>();
}

void ThreadDispatcher::AddAction(std::function<void()> action) {
    Engine::MainThreadQueue::Post(std::move(action));
}

void ThreadDispatcher::Awake() {
    if (s_instance && s_instance.Get() != this) {
        Engine::Destroy(static_cast<Engine::Component&>(*this));
        return;
    }
    s_instance = Engine::Ref<ThreadDispatcher>(this);
    Engine::DontDestroyOnLoad(GetSceneObject());
}

void ThreadDispatcher::OnDestroy() {
    // A duplicate that Awake destroyed also arrives here and must not clear the registration of
    // the surviving instance.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

}  // namespace KerboStudio::KerboLibs::Utilities
