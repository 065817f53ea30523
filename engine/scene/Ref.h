#pragma once

#include <compare>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

// The handle by which code and scene builders refer to a component or object. It reads as empty
// once its target is destroyed (generation-checked), so nothing dangles across a scene unload.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr && !target->IsDestroyed()) {
            const Object& object = *target;
            _slot = object._slot;
            _generation = object._generation;
        }
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    Ref(const Ref& other) : _slot(other._slot), _generation(other._generation) { RemapForClone(); }
    Ref& operator=(const Ref& other) {
        _slot = other._slot;
        _generation = other._generation;
        RemapForClone();
        return *this;
    }

    T* Get() const {
        if (_slot == 0) {
            return nullptr;
        }
        Object* object = detail::ObjectRegistry::Resolve(_slot, _generation);
        return object != nullptr ? static_cast<T*>(object) : nullptr;
    }

    // Using an empty handle is a programming error, never undefined behaviour.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    T& Checked() const {
        T* target = Get();
        if (target == nullptr) {
            throw std::logic_error("Engine::Ref: the referenced object is missing or destroyed");
        }
        return *target;
    }

    void RemapForClone() {
        if (const auto* context = detail::CloneContext::Active(); context != nullptr && _slot != 0) {
            context->Remap(_slot, _generation);
        }
    }

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace Engine
