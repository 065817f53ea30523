/*
 * Runs a puzzle of toggle buttons that is won when the buttons switched on are exactly the
 * required ones. Start subscribes to the touchers under one parent, and each press goes to
 * OnToucherPressed, which flips the button's entry in _clickedIndices, recolours it and checks for
 * the win. A button is known throughout by its child index, so reordering the children changes the
 * solution.
 */
#include "game/levels/101-200/Level137/Level137.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level137::Start() {
    Engine::Transform* parent = touchersParent.Get();
    if (parent == nullptr) {
        return;
    }
    // The handlers capture a Ref and not `this`, so a press after the level is gone does nothing.
    const Engine::Ref<Level137> self(this);
    for (int i = 0; i < parent->ChildCount(); ++i) {
        // A child without a Toucher is skipped but still uses up its index.
        if (auto* toucher = parent->GetChild(i).GetSceneObject().GetComponent<Tools::Toucher>()) {
            toucher->onPress.Subscribe([self, i] {
                if (Level137* level = self.Get()) {
                    level->OnToucherPressed(i);
                }
            });
        }
    }
}

void Level137::TriggerButtonAnimation(int index) const {
    const Engine::Transform* parent = touchersParent.Get();
    if (parent == nullptr || index >= parent->ChildCount()) {
        return;
    }
    const Engine::Transform& button = parent->GetChild(index);
    if (button.ChildCount() == 0) {
        return;
    }
    // The animation belongs to the button's first child, so that child's place matters.
    if (auto* animation = button.GetChild(0).GetSceneObject().GetComponent<::AnimationTrigger>()) {
        animation->TriggerAnimation();
    }
}

void Level137::OnToucherPressed(int index) {
    Engine::Transform* parent = touchersParent.Get();
    if (parent == nullptr || index >= parent->ChildCount()) {
        return;
    }
    Engine::SceneObject& button = parent->GetChild(index).GetSceneObject();
    TriggerButtonAnimation(index);
    // erase returns how many entries it removed, so one call both switches a lit button off and
    // tells that it was on.
    const bool wasOn = _clickedIndices.erase(index) > 0;
    if (!wasOn) {
        _clickedIndices.insert(index);
    }
    const Engine::Color& target = wasOn ? originalColor : clickedColor;
    if (auto* sprite = button.GetComponent<Engine::SpriteRenderer>()) {
        // A press within the delay replaces the change still waiting.
        Engine::Tweens::Kill(*sprite);
        Engine::RendererTweens::ToColor(*sprite, target, COLOR_SECONDS).SetDelay(COLOR_DELAY);
    }
    // The level's end colours start from the button's new colour.
    if (auto* tween = button.GetComponent<Tools::AutoColorTween>()) {
        tween->ChangeInitialColor(target, false);
    }
    CheckWinCondition();
}

void Level137::CheckWinCondition() {
    // Equal sizes plus each required index present mean equal sets, whatever the order of presses.
    // With 0 and 2 required, 0, 2 and 3 fail here, while 0 and 3 fail in the loop.
    if (_clickedIndices.size() != requiredIndices.size()) {
        return;
    }
    for (const int required : requiredIndices) {
        if (_clickedIndices.count(required) == 0) {
            return;
        }
    }
    const Engine::Transform* parent = touchersParent.Get();
    for (int i = 0; parent != nullptr && i < parent->ChildCount(); ++i) {
        TriggerButtonAnimation(i);
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
