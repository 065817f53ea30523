/*
 * Moves a tapped bar to its next height and judges the level when the resize ends. OnBarTapped
 * advances the step and starts a tween, ApplySize carries each tweened size to the sprite and its
 * collider, and CheckWin then either plays the step's animation or locks the bars and wins.
 * Touchers, renderers, colliders, tweens and steps are matched by bar index, so Start fills the
 * lists before it hooks up the clicks.
 */
#include "game/levels/101-200/Level104/Level104.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

void Level104::Start() {
    // One empty tween for each bar lets the first tap kill and replace its slot like any later
    // tap.
    _activeTweens.assign(_bars.size(), Engine::Tween());
    _fadeTweens.assign(_bars.size(), Engine::Tween());
    // If the counts differ, the colliders are looked up on the renderers' objects. A missing
    // sprite still gets an empty entry, so the indexes stay in line.
    if (_barColliders.size() != _bars.size()) {
        _barColliders.clear();
        for (const Engine::Ref<Engine::SpriteRenderer>& renderer : _barRenderer) {
            Engine::SpriteRenderer* sprite = renderer.Get();
            _barColliders.emplace_back(
                sprite != nullptr ? sprite->GetSceneObject().GetComponent<Engine::BoxCollider2D>() : nullptr);
        }
    }
    _stepChildAnims.assign(_bars.size(), {});
    for (size_t i = 0; i < _bars.size(); ++i) {
        Tools::Toucher* bar = _bars[i].Get();
        if (bar == nullptr) {
            continue;
        }
        const Engine::Transform& transform = bar->GetTransform();
        // Stopping at STEPS keeps the marker, child 6, from being taken for a step animation.
        for (int k = 0; k < transform.ChildCount() && k < STEPS; ++k) {
            _stepChildAnims[i].emplace_back(
                transform.GetChild(k).GetSceneObject().GetComponent<AnimationTrigger>());
        }
    }
    for (size_t i = 0; i < _bars.size(); ++i) {
        if (i < _barRenderer.size()) {
            if (const Engine::SpriteRenderer* sprite = _barRenderer[i].Get()) {
                // Gives the collider the sprite's starting size before the first tap.
                ApplySize(i, sprite->Size());
            }
        }
        if (Tools::Toucher* bar = _bars[i].Get()) {
            _clicks.Replace(*bar, [this, i] { OnBarTapped(i); });
        }
    }
}

// The clicks and the resize callbacks hold this, so they must end before the level goes away.
void Level104::OnDestroy() {
    _clicks.Clear();
    for (const std::vector<Engine::Tween>* tweens : {&_activeTweens, &_fadeTweens}) {
        for (const Engine::Tween& tween : *tweens) {
            tween.Kill();
        }
    }
}

void Level104::OnBarTapped(size_t bar) {
    Tools::Toucher* toucher = _bars[bar].Get();
    Engine::SpriteRenderer* sprite = bar < _barRenderer.size() ? _barRenderer[bar].Get() : nullptr;
    if (toucher == nullptr || sprite == nullptr) {
        return;
    }
    // Stays off until the resize completes, so a bar takes one step per resize. Other bars keep
    // their own touchers and can still be tapped.
    toucher->isActive = false;
    // Step 5 is followed by 0, so the sixth tap from the start brings the bar from 48 back to 8.
    _curStep[bar] = (_curStep[bar] + 1) % STEPS;
    _activeTweens[bar].Kill();
    _fadeTweens[bar].Kill();

    std::string sound = switchOn_SFX;
    const Engine::Transform& barTransform = toucher->GetTransform();
    if (_curStep[bar] == 0 && barTransform.ChildCount() > MARKER_CHILD) {
        Engine::SceneObject& marker = barTransform.GetChild(MARKER_CHILD).GetSceneObject();
        if (Engine::SpriteRenderer* markerSprite = marker.GetComponent<Engine::SpriteRenderer>()) {
            Engine::Color color = markerSprite->GetColor();
            // The fade leaves the marker at alpha 0, so the alpha has to be set anew each time it
            // is shown.
            color.a = MARKER_ALPHA;
            markerSprite->SetColor(color);
            marker.SetActive(true);
            Engine::Ref<Engine::SceneObject> shown = &marker;
            _fadeTweens[bar] = Engine::RendererTweens::Fade(*markerSprite, 0.0f, MARKER_FADE_SECONDS)
                                   .SetEase(Engine::Ease::Linear)
                                   .OnComplete([shown] {
                                       if (Engine::SceneObject* alive = shown.Get()) {
                                           alive->SetActive(false);
                                       }
                                   });
            // Replaces the switch sound only if there is a marker to flash.
            sound = counter_SFX;
        }
    }
    PlaySound(sound);
    PlayHaptic(HapticPresetType::LightImpact);

    // The width is kept and only the height changes. The step itself already counts, while the
    // drawn size follows during RESIZE_SECONDS.
    const glm::vec2 target{sprite->Size().x, _heights[_curStep[bar]]};
    Engine::Ref<Engine::SpriteRenderer> renderer = sprite;
    _activeTweens[bar] =
        Engine::Tweens::To<glm::vec2>(
            *sprite,
            [renderer] {
                const Engine::SpriteRenderer* alive = renderer.Get();
                return alive != nullptr ? alive->Size() : glm::vec2(0.0f);
            },
            [this, bar](const glm::vec2& size) { ApplySize(bar, size); }, target, RESIZE_SECONDS)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([this, bar] {
                // The animation is that of the step just reached. On a miss the bar can be tapped
                // again; on a win its toucher stays off.
                if (!CheckWin(StepAnimation(bar))) {
                    if (Tools::Toucher* alive = _bars[bar].Get()) {
                        alive->isActive = true;
                    }
                }
            });
}

// The bar's pivot is its base: the collider sits on top of it so that both grow upward.
void Level104::ApplySize(size_t bar, const glm::vec2& size) {
    Engine::SpriteRenderer* sprite = _barRenderer[bar].Get();
    if (sprite == nullptr) {
        return;
    }
    sprite->SetSize(size);
    if (bar < _barColliders.size()) {
        if (Engine::BoxCollider2D* collider = _barColliders[bar].Get()) {
            collider->SetSize(size);
            // At a height of 48 the offset is 24, so the collider reaches from 0 to 48 above the
            // pivot.
            collider->SetOffset({0.0f, size.y * 0.5f});
        }
    }
}

// Gives null for a bar with too few children or a child without a trigger, so callers have to
// check.
AnimationTrigger* Level104::StepAnimation(size_t bar) const {
    const int step = _curStep[bar];
    return bar < _stepChildAnims.size() && static_cast<size_t>(step) < _stepChildAnims[bar].size()
               ? _stepChildAnims[bar][static_cast<size_t>(step)].Get()
               : nullptr;
}

bool Level104::CheckWin(AnimationTrigger* animation) {
    for (size_t i = 0; i < BARS; ++i) {
        // Compares table values, not the tweened size, so another bar may still be growing when
        // the level is won. The match is exact: each correct height must be an entry of _heights,
        // as 24, 32, 48 and 16 are at steps 2, 3, 5 and 1.
        if (_correctStep[i] != _heights[_curStep[i]]) {
            if (animation != nullptr) {
                animation->TriggerAnimation();
            }
            return false;
        }
    }
    for (size_t i = 0; i < BARS && i < _bars.size(); ++i) {
        if (Tools::Toucher* bar = _bars[i].Get()) {
            bar->isActive = false;
        }
    }
    for (size_t i = 0; i < BARS; ++i) {
        if (AnimationTrigger* step = StepAnimation(i)) {
            // An animation from an earlier miss may still be running, so it is stopped before it
            // is triggered again.
            step->StopAnimation(false);
            step->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
    return true;
}

void Level104::PlaySound(const std::string& group) {
    Kit::PlaySoundOnce(group);
}

}  // namespace Plumwick::Levels
