/*
 * Runs a puzzle of lights that taps switch on and off. Starting turns each light off and binds its
 * tap to its index; a tap flips the state, shows it, and then compares the whole pattern with the
 * winning set. The state vector and the lights share their indexes, so both must keep the same
 * length and order.
 */
#include "game/levels/101-200/Level194/Level194.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

// Gives null for a missing light or too few children, so callers need a single check.
Engine::Transform* ChildOf(const Tools::Toucher* light, int child) {
    if (light == nullptr) {
        return nullptr;
    }
    const Engine::Transform& transform = light->GetSceneObject().GetTransform();
    return transform.ChildCount() > child ? &transform.GetChild(child) : nullptr;
}

}  // namespace

void Level194::Start() {
    _won = false;
    if (_touchers.empty()) {
        return;
    }
    _isOn.assign(_touchers.size(), false);
    for (size_t i = 0; i < _touchers.size(); ++i) {
        Tools::Toucher* light = _touchers[i].Get();
        if (light == nullptr) {
            continue;
        }
        if (Engine::Transform* lit = ChildOf(light, 0)) {
            lit->GetSceneObject().SetActive(false);
        }
        _clicks.Replace(*light, [this, i] { OnTap(i); });
    }
}

void Level194::OnTap(size_t index) {
    if (_won || index >= _touchers.size()) {
        return;
    }
    Engine::Transform* lit = ChildOf(_touchers[index].Get(), 0);
    // A light without a lit child ignores taps and stays off, so it must not be in the winning
    // set.
    if (lit == nullptr) {
        return;
    }
    _isOn[index] = !_isOn[index];
    lit->GetSceneObject().SetActive(_isOn[index]);
    if (_isOn[index]) {
        PlayAnim(index);
    }
    CheckWin();
}

void Level194::PlayAnim(size_t index) const {
    if (const Engine::Transform* child = ChildOf(_touchers[index].Get(), 1)) {
        if (AnimationTrigger* animation = child->GetSceneObject().GetComponent<AnimationTrigger>()) {
            animation->TriggerAnimation();
        }
    }
}

bool Level194::IsWinIndex(int index) const {
    return std::find(_winActiveIndexes.begin(), _winActiveIndexes.end(), index) != _winActiveIndexes.end();
}

void Level194::CheckWin() {
    if (_won) {
        return;
    }
    // Walks the lights, not the winning list, so an index listed twice or one such as 40 among
    // twelve lights has no effect. An extra light blocks the win just as a missing one does.
    for (size_t i = 0; i < _isOn.size(); ++i) {
        if (_isOn[i] != IsWinIndex(static_cast<int>(i))) {
            return;
        }
    }
    for (size_t i = 0; i < _isOn.size(); ++i) {
        if (_isOn[i]) {
            PlayAnim(i);
        }
    }
    _won = true;
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
