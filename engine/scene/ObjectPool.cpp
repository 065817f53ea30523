/*
 * Recycles copies of a template by moving handles between two lists, _inUse and _kept. Get takes
 * from _kept or instantiates, and Release moves a copy back after deactivating it. Handles to
 * copies destroyed elsewhere read empty and are pruned by Forget at the start of Get and Clear.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

ObjectPool::ObjectPool(const SceneObject& original) : _original(const_cast<SceneObject*>(&original)) {}

void ObjectPool::Forget() {
    const auto gone = [](const Ref<SceneObject>& ref) { return ref.Get() == nullptr; };
    std::erase_if(_inUse, gone);
    std::erase_if(_kept, gone);
}

SceneObject& ObjectPool::Get(Transform* parent) {
    Forget();
    if (!_kept.empty()) {
        // The dereference relies on Forget having just removed the empty handles.
        SceneObject& copy = *_kept.back().Get();
        _kept.pop_back();
        const SceneObject* original = _original.Get();
        copy.GetTransform().SetParent(parent, false);
        // Kept copies are still handed out after the template is destroyed, with the pose they
        // last had; only making a new copy throws.
        if (original != nullptr) {
            const Transform& pose = original->GetTransform();
            copy.GetTransform().SetLocalPosition(pose.LocalPosition());
            copy.GetTransform().SetLocalRotation(pose.LocalRotation());
            copy.GetTransform().SetLocalScale(pose.LocalScale());
        }
        copy.SetActive(true);
        _inUse.emplace_back(&copy);
        return copy;
    }
    const SceneObject* original = _original.Get();
    if (original == nullptr) {
        throw std::logic_error("ObjectPool::Get: the template was destroyed");
    }
    SceneObject& copy = Instantiate(*original, parent, false);
    copy.SetActive(true);
    _inUse.emplace_back(&copy);
    return copy;
}

void ObjectPool::Release(SceneObject& copy) {
    // Compares resolved pointers, so a copy already destroyed matches nothing and is rejected like
    // a foreign one.
    const auto entry = std::find(_inUse.begin(), _inUse.end(), &copy);
    if (entry == _inUse.end()) {
        throw std::logic_error("ObjectPool::Release: the object is not one of this pool's copies in use");
    }
    _inUse.erase(entry);
    copy.SetActive(false);
    _kept.emplace_back(&copy);
}

void ObjectPool::Clear() {
    Forget();
    for (const Ref<SceneObject>& kept : _kept) {
        Destroy(*kept.Get());
    }
    _kept.clear();
}

// Counts live handles rather than taking the list size, because destroyed copies stay listed until
// the next Get or Clear.
int ObjectPool::CountActive() const {
    return static_cast<int>(std::count_if(_inUse.begin(), _inUse.end(),
                                          [](const Ref<SceneObject>& ref) { return ref.Get() != nullptr; }));
}

int ObjectPool::CountInactive() const {
    return static_cast<int>(std::count_if(_kept.begin(), _kept.end(),
                                          [](const Ref<SceneObject>& ref) { return ref.Get() != nullptr; }));
}

}  // namespace Engine
