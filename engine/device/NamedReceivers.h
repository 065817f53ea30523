#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine::detail {

// How the device reaches the scene: it calls `call(receiver)` on every component of type
// `Receiver` on the object named `objectName`. False when no such receiver exists.
template <class Receiver, class Call>
bool SendToNamedObject(std::string_view objectName, Call call) {
    SceneObject* object = objectName.empty() ? nullptr : SceneObject::Find(objectName);
    if (object == nullptr) {
        return false;
    }
    // Collected first: a receiver may add or remove components while it handles the call.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object->Components()) {
        if (dynamic_cast<Receiver*>(component.get()) != nullptr) {
            receivers.emplace_back(component.get());
        }
    }
    for (const auto& receiver : receivers) {
        if (Component* component = receiver.Get()) {
            call(dynamic_cast<Receiver&>(*component));
        }
    }
    return !receivers.empty();
}

}  // namespace Engine::detail
