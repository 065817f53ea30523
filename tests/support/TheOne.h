#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/SceneObject.h"

namespace Plumwick::Testing {

// The open scenes' one active component of type T (a level's level component, say); a missing
// one is std::logic_error.
template <class T>
T& TheOne() {
    T* component = Engine::FindObjectOfType<T>();
    if (component == nullptr) {
        throw std::logic_error(std::string("no ") + typeid(T).name() + " in the open scenes");
    }
    return *component;
}

}  // namespace Plumwick::Testing
