#pragma once

#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

// The base of scene components of which one instance exists at a time, reached through Instance().
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    // When set, the surviving instance's object survives scene loads.
    bool dontDestroyOnLoad = false;

    // The registered instance; when none is (or it was destroyed), the first active T in the
    // loaded scenes is registered. None found: a warning, and none.
    static T* Instance() {
        if (T* registered = s_instance.Get()) {
            return registered;
        }
        T* found = Engine::FindObjectOfType<T>();
        if (found == nullptr) {
            Engine::Log::Warning("The singleton object could not found! : " + Engine::DottedName<T>());
            return nullptr;
        }
        s_instance = Engine::Ref<T>(found);
        return found;
    }

protected:
    void Awake() override {
        T* instance = Instance();
        if (instance != static_cast<T*>(this)) {
            Engine::Destroy(static_cast<Engine::Component&>(*this));
            Engine::Log::Warning("There are more than one singleton object! : " + Engine::DottedName<T>() +
                                 ". Destroyed!");
            return;
        }
        if (dontDestroyOnLoad) {
            Engine::DontDestroyOnLoad(GetSceneObject());
        }
    }

    void OnDestroy() override {
        if (s_instance.Get() == static_cast<T*>(this)) {
            s_instance = nullptr;
        }
    }

private:
    static inline Engine::Ref<T> s_instance;
};
