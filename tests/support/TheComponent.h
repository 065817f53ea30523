#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/SceneObject.h"

namespace Plumwick::Testing {

// The first live component of type T in the loaded scenes (a level's own component, say); none is
// std::logic_error naming the type.
template <class T>
T& TheComponent() {
    T* component = Engine::FindObjectOfType<T>();
    if (component == nullptr) {
        throw std::logic_error(std::string("no component of type ") + typeid(T).name());
    }
    return *component;
}

}  // namespace Plumwick::Testing
