/*
 * Runs a flip puzzle: a tap on a box looks up its neighbours in a map from scene object to box
 * index and swaps their colours. The win test follows each tap, and running out of taps starts a
 * shake that ends in SoftReset. SoftReset also sets up the first round, so a new game and a retry
 * share one path. The _won and _resetting flags close the tap handler while a result is being
 * played out.
 */
#include "game/levels/101-200/Level169/Level169.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float LATER_RESET_SECONDS = 0.5f;

void SetAlpha(Engine::SpriteRenderer* sprite, float alpha) {
    if (sprite != nullptr) {
        Engine::Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

}  // namespace

// The address returned here is the box's identity: it is the key in _map and what neighbour lists
// are compared against.
Engine::SceneObject* Level169::BoxItem::T() const {
    const Tools::Toucher* toucher = Toucher.Get();
    return toucher != nullptr ? &toucher->GetSceneObject() : nullptr;
}

// The order matters: SoftReset hides the flash sprites that BuildMapAndCacheAnim finds, and the
// zero duration makes it set the first colours without a tween.
void Level169::Start() {
    BuildMapAndCacheAnim();
    Bind();
    _colorResetDuration = 0.0f;
    SoftReset();
}

void Level169::OnDisable() {
    KillResetTweens();
}

void Level169::BuildMapAndCacheAnim() {
    _map.clear();
    for (size_t i = 0; i < _boxes.size(); ++i) {
        BoxItem& box = _boxes[i];
        Engine::SceneObject* object = box.T();
        // A box without a tap target gets no map entry, so no neighbour list can flip it.
        if (object == nullptr) {
            continue;
        }
        // The first box of an object wins.
        _map.emplace(object, i);
        box.NeighbourAnim = object->GetComponentInChildren<AnimationTrigger>(true);
        // Cleared first so that a box without an animation keeps no renderer from an earlier pass.
        box.NeighbourAnimRenderer = nullptr;
        if (AnimationTrigger* animation = box.NeighbourAnim.Get()) {
            box.NeighbourAnimRenderer = animation->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        }
        SetAlpha(box.NeighbourAnimRenderer.Get(), 0.0f);
    }
}

void Level169::Bind() {
    for (size_t i = 0; i < _boxes.size(); ++i) {
        if (Tools::Toucher* toucher = _boxes[i].Toucher.Get()) {
            // The listener holds an index, not a pointer into _boxes, so it stays right if the
            // vector moves its storage but not if boxes are reordered.
            Keep(toucher->onClick.Listen([this, i] { OnBoxClicked(i); }));
        }
    }
}

void Level169::OnBoxClicked(size_t index) {
    if (_won || _resetting) {
        return;
    }
    // A tap counts even if it flips nothing.
    ++_clickCount;
    ToggleNeighbours(_boxes[index]);
    // The win test comes first: a solution on the last allowed tap wins.
    if (AllColor1()) {
        _won = true;
        Win(0.5f, 2.0f);
        return;
    }
    if (_clickCount >= _maxClicks) {
        StartShakeThenReset();
    }
}

// Entries are handled one by one, so a box listed twice flips back and sounds twice. The tapped
// box changes only if it lists itself.
void Level169::ToggleNeighbours(const BoxItem& box) {
    for (const Engine::Ref<Engine::SceneObject>& entry : box.Neighbours) {
        const auto found = _map.find(entry.Get());
        if (entry.Get() == nullptr || found == _map.end()) {
            continue;
        }
        BoxItem& neighbour = _boxes[found->second];
        // Swaps 0 and 1. Indices have to be one of these two: a start value of 2 would go to -1
        // and back to 2 and never reach the 0 that wins.
        neighbour.ColorIndex = 1 - neighbour.ColorIndex;
        ApplyColor(neighbour);
        PlayNeighbourAnim(neighbour);
        Kit::PlaySoundOnce(lightSwitch);
        PlayHaptic(HapticPresetType::LightImpact);
    }
}

bool Level169::AllColor1() const {
    for (const BoxItem& box : _boxes) {
        if (box.ColorIndex != 0) {
            return false;
        }
    }
    return true;
}

void Level169::ApplyColor(const BoxItem& box) const {
    if (Engine::SpriteRenderer* sprite = box.BoxSprite.Get()) {
        sprite->SetColor(ColorOf(box.ColorIndex));
    }
}

void Level169::PlayNeighbourAnim(const BoxItem& neighbour) const {
    if (Engine::SpriteRenderer* flash = neighbour.NeighbourAnimRenderer.Get()) {
        const Engine::Color& color = ColorOf(neighbour.ColorIndex);
        // Tinted with the colour the box has just taken, which is why the index is swapped before
        // this call. Alpha starts at 0 and is left to the animation.
        flash->SetColor({color.r, color.g, color.b, 0.0f});
    }
    if (AnimationTrigger* animation = neighbour.NeighbourAnim.Get()) {
        animation->TriggerAnimation();
    }
}

void Level169::StartShakeThenReset() {
    if (_resetting) {
        return;
    }
    _resetting = true;
    SetInput(false);
    KillResetTweens();

    // The shakes are joined and run side by side; the interval is appended after them. With the
    // default values SoftReset runs 0.35 + 1.0 = 1.35 seconds after the last tap.
    _shakeSeq = Engine::Tweens::CreateSequence();
    for (const BoxItem& box : _boxes) {
        if (Engine::SceneObject* object = box.T()) {
            _shakeSeq.Join(Engine::TransformTweens::ShakeRotation(
                object->GetTransform(), _shakeDuration, _shakeStrength, _shakeVibrato, _shakeRandomness, true,
                Engine::ShakeRandomnessMode::Full));
        }
    }
    _shakeSeq.AppendInterval(_resetDelay);
    _shakeSeq.OnComplete([this] { SoftReset(); });
    // Tied to the level: a reset still pending when the level closes never runs.
    _shakeSeq.SetTarget(*this);
    _shakeSeq.Play();

    Kit::PlaySoundOnce(shake);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level169::SoftReset() {
    KillResetTweens();
    // Must come before the loop below, which starts new colour tweens on the same sprites; an
    // older one still running would compete with them.
    KillColorTweens();
    _won = false;
    _resetting = false;
    _clickCount = 0;
    for (BoxItem& box : _boxes) {
        box.ColorIndex = box.StartColorIndex;
        TweenResetColor(box);
        SetAlpha(box.NeighbourAnimRenderer.Get(), 0.0f);
    }
    SetInput(true);
    // Set last, so the call from Start still sees 0 and only later resets fade.
    _colorResetDuration = LATER_RESET_SECONDS;
}

void Level169::KillResetTweens() {
    if (_resetTween.IsActive()) {
        _resetTween.Kill();
    }
    if (_shakeSeq.IsActive()) {
        _shakeSeq.Kill();
    }
}

void Level169::SetInput(bool enabled) {
    for (const BoxItem& box : _boxes) {
        if (Tools::Toucher* toucher = box.Toucher.Get()) {
            toucher->isActive = enabled;
        }
    }
}

void Level169::KillColorTweens() {
    for (const BoxItem& box : _boxes) {
        if (const Engine::SpriteRenderer* sprite = box.BoxSprite.Get()) {
            Engine::Tweens::Kill(*sprite);
        }
    }
}

void Level169::TweenResetColor(const BoxItem& box) const {
    Engine::SpriteRenderer* sprite = box.BoxSprite.Get();
    if (sprite == nullptr) {
        return;
    }
    const Engine::Color& color = ColorOf(box.ColorIndex);
    if (_colorResetDuration <= 0.0f) {
        sprite->SetColor(color);
        return;
    }
    Engine::RendererTweens::ToColor(*sprite, color, _colorResetDuration).SetEase(_colorResetEase);
}

}  // namespace Plumwick::Levels
