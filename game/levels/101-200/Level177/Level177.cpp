/*
 * Bursts a tagged ball as soon as the pointer dragging it is over the hint button, and wins after
 * enough bursts. Start hooks TryConsumeBall to the balls' drag events; it drops misses and repeats
 * and passes a hit to OnBallEntered, which retires the ball, starts the glow and effects, and
 * leaves the win check to a delayed call. The button is found by tag and held through Refs, and it
 * is looked up again when it is gone or hidden. _won and _processed keep a finished level or a
 * burst ball from counting again.
 */
#include "game/levels/101-200/Level177/Level177.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerInteractableWithUI.h"

namespace Plumwick::Levels {
namespace {

void SetAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

// The transform is the given one or lies below it.
bool IsSelfOrBelow(const Engine::Transform* transform, const Engine::Transform& root) {
    for (; transform != nullptr; transform = transform->Parent()) {
        if (transform == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

Engine::Image* Level177::GlowImage() const {
    return _glowImage.Get();
}

void Level177::Start() {
    _eventSystem = Engine::EventSystem::Current();
    FindHintRefs();
    _ballDraggers.clear();
    for (Tools::DraggerInteractableWithUI* dragger :
         Engine::FindObjectsOfType<Tools::DraggerInteractableWithUI>(true)) {
        _ballDraggers.emplace_back(dragger);
        // The tag decides here which draggers get a listener; OnBallEntered tests it again,
        // because it can change while the ball is held.
        if (!dragger->GetSceneObject().CompareTag(_requiredTag)) {
            continue;
        }
        dragger->allowDragOverUI = true;
        // Listening to the drag and not to the release lets a ball burst while the finger is still
        // down.
        Keep(dragger->onDrag.Listen([this, dragger] { TryConsumeBall(*dragger); }));
    }
    _count = 0;
    _won = false;
}

void Level177::OnDestroy() {
    if (_glowSeq.IsActive()) {
        _glowSeq.Kill();
    }
}

void Level177::FindHintRefs() {
    _hintBtnGO = Engine::SceneObject::FindWithTag(_hintBtnTag);
    Engine::SceneObject* button = _hintBtnGO.Get();
    _hintBtnRect = button != nullptr ? button->GetComponent<Engine::RectTransform>() : nullptr;
    // Cleared before the early return, so a failed lookup leaves no reference to an earlier
    // button.
    _raycaster = nullptr;
    _hintCanvas = nullptr;
    _glowImage = nullptr;
    if (button == nullptr) {
        return;
    }
    _hintCanvas = button->GetComponentInParent<Engine::Canvas>(true);
    if (Engine::Canvas* canvas = _hintCanvas.Get()) {
        _raycaster = canvas->GetSceneObject().GetComponent<Engine::GraphicRaycaster>();
    }
    Engine::Transform& transform = button->GetTransform();
    // The glow image sits on the second child, index 1, so a button with fewer than two children
    // has no glow and PlayGlow does nothing.
    if (transform.ChildCount() >= 2) {
        _glowImage = transform.GetChild(1).GetSceneObject().GetComponent<Engine::Image>();
        if (Engine::Image* glow = _glowImage.Get()) {
            SetAlpha(*glow, 0.0f);
        }
    }
}

// Tests the pointer, not the ball's own position: first against the button's rectangle, then by a
// raycast that also accepts graphics of its children reaching outside that rectangle.
bool Level177::IsPointerOverHintBtn() {
    if (_eventSystem.Get() == nullptr) {
        _eventSystem = Engine::EventSystem::Current();
    }
    // An inactive button triggers the lookup too, so another object carrying the tag can take its
    // place.
    if (_hintBtnGO.Get() == nullptr || !_hintBtnGO->ActiveInHierarchy()) {
        FindHintRefs();
    }
    Engine::SceneObject* button = _hintBtnGO.Get();
    const Engine::RectTransform* rect = _hintBtnRect.Get();
    if (button == nullptr || rect == nullptr) {
        return false;
    }
    const glm::vec2 pointer = Engine::Input::PrimaryPointer().position;
    const Engine::Canvas* canvas = _hintCanvas.Get();
    const Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    if (Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, pointer, camera)) {
        return true;
    }
    const Engine::GraphicRaycaster* raycaster = _raycaster.Get();
    if (raycaster == nullptr || _eventSystem.Get() == nullptr) {
        return false;
    }
    const std::vector<Engine::Graphic*> hits = raycaster->RaycastGraphics(pointer);
    return std::any_of(hits.begin(), hits.end(), [&](const Engine::Graphic* hit) {
        return IsSelfOrBelow(&hit->GetSceneObject().GetTransform(), button->GetTransform());
    });
}

void Level177::TryConsumeBall(Tools::DraggerInteractableWithUI& dragger) {
    if (_won || !dragger.isActive || !dragger.IsDragging() || !IsPointerOverHintBtn()) {
        return;
    }
    Engine::Collider2D* ball = dragger.GetSceneObject().GetComponent<Engine::Collider2D>();
    // For a collider already in the set, insert gives false in second, so later drag events of the
    // same ball end here.
    if (ball == nullptr || !_processed.insert(ball).second) {
        return;
    }
    OnBallEntered(*ball, dragger);
}

void Level177::OnBallEntered(Engine::Collider2D& ball, Tools::DraggerInteractableWithUI& dragger) {
    Engine::SceneObject& object = ball.GetSceneObject();
    if (!object.CompareTag(_requiredTag) || _won) {
        return;
    }
    ball.SetEnabled(false);
    // Auto reset goes off before the drag is cancelled, so ending the drag does not send the ball
    // back to its start.
    dragger.DisableAutoResetPosition();
    dragger.isActive = false;
    dragger.CancelDrag(false);
    if (Engine::SpriteRenderer* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
        // Only the sprite is hidden; the object stays active so that its child particles can play
        // until the delayed call.
        sprite->SetEnabled(false);
    }
    PlayGlow();
    DisableAfterParticles(object, object.GetComponentInChildren<Engine::ParticleSystem>(true));
    Kit::PlaySoundOnce(explosion);
    PlayHaptic(HapticPresetType::Success);
}

void Level177::DisableAfterParticles(Engine::SceneObject& ball, Engine::ParticleSystem* particles) {
    if (particles != nullptr) {
        particles->Play(true);
    }
    // The count rises at once, while the ball's removal and the win check wait for the delay.
    ++_count;
    Engine::Ref<Engine::SceneObject> gone = &ball;
    Engine::Tweens::DelayedCall(
        GONE_AFTER_SECONDS,
        [this, gone] {
            if (Engine::SceneObject* object = gone.Get()) {
                object->SetActive(false);
            }
            // The first call that sees seven bursts wins, whichever ball it belongs to: with the
            // sixth and seventh bursts 0.4 s apart, the sixth ball's call wins 0.6 s after the
            // seventh burst. More than seven can be counted by then, hence the comparison with >=.
            if (!_won && _count >= BALLS_TO_WIN) {
                PlayGlow();
                _won = true;
                Win(0.5f, 2.0f);
            }
        },
        false)
        .SetTarget(*this);
}

void Level177::PlayGlow() {
    if (_glowImage.Get() == nullptr) {
        if (_hintBtnGO.Get() == nullptr) {
            FindHintRefs();
        }
        if (_glowImage.Get() == nullptr) {
            return;
        }
    }
    Engine::Image& glow = *_glowImage;
    // A burst during an earlier glow restarts it; two sequences running together would both write
    // the same alpha.
    if (_glowSeq.IsActive()) {
        _glowSeq.Kill();
    }
    SetAlpha(glow, 0.0f);
    _glowSeq = Engine::Tweens::CreateSequence();
    _glowSeq.Append(Engine::UiTweens::Fade(glow, 1.0f, _glowFadeIn).SetEase(Engine::Ease::OutQuad));
    // With the default times a glow lasts 0.1 + 0.05 + 0.35 = 0.5 s; a hold of zero or less adds
    // no interval.
    if (_glowHold > 0.0f) {
        _glowSeq.AppendInterval(_glowHold);
    }
    _glowSeq.Append(Engine::UiTweens::Fade(glow, 0.0f, _glowFadeOut).SetEase(Engine::Ease::InQuad));
    _glowSeq.Play();
}

}  // namespace Plumwick::Levels
