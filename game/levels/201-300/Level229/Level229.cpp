/*
 * Runs a level in which one of several tappable objects wins and a dragged tool can break or ring
 * things. Start records the untouched scene in the snapshot and connects the events; taps then
 * arrive in OnToucherClicked and the tool's contacts in OnToolTriggerEnter. Both do nothing while
 * _ended is set. A wrong tap sets it and starts a timer whose SoftReset restores the snapshot and
 * clears it, while a win sets it and schedules no reset.
 */
#include "game/levels/201-300/Level229/Level229.h"

#include <tuple>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;
// Halves closer than this to their common centre part along x.
constexpr float CENTRE_TOLERANCE = 0.01f;

// The animation trigger on the object's first child, if it has one.
AnimationTrigger* FirstChildTrigger(const Engine::SceneObject& object) {
    // Only child 0 is looked at, so a marker or spark has to be the first child its object is
    // given.
    const Engine::Transform& transform = object.GetTransform();
    if (transform.ChildCount() == 0) {
        return nullptr;
    }
    return transform.GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>();
}

// Accepts null, so the result of FirstChildTrigger can be passed on unchecked.
void Play(AnimationTrigger* trigger) {
    if (trigger != nullptr) {
        trigger->TriggerAnimation();
    }
}

// An object's colour is its UI graphic's when it has one, else its sprite's; `keepAlpha` changes
// only its red, green and blue.
void Recolor(const Engine::SceneObject& object, const Engine::Color& color, bool keepAlpha) {
    // A generic lambda, because the graphic and the sprite share no type here but both offer
    // GetColor and SetColor.
    const auto apply = [&](auto& part) {
        part.SetColor({color.r, color.g, color.b, keepAlpha ? part.GetColor().a : color.a});
    };
    if (Engine::Graphic* graphic = object.GetComponent<Engine::Graphic>()) {
        apply(*graphic);
    } else if (Engine::SpriteRenderer* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
        apply(*sprite);
    }
}

glm::vec3 AwayFrom(const glm::vec3& centre, const glm::vec3& piece, const glm::vec3& fallback) {
    const glm::vec3 offset = piece - centre;
    return glm::length(offset) < CENTRE_TOLERANCE ? fallback : glm::normalize(offset);
}

}  // namespace

// Null both when the list is empty and when its first reference is, so callers test the result.
Tools::Dragger* Level229::Tool() const {
    return _draggers.empty() ? nullptr : _draggers.front().Get();
}

void Level229::Start() {
    if (Tools::TriggerEmitter* trigger = _trigger.Get()) {
        Listen(trigger->onTriggerEnter2D, &Level229::OnToolTriggerEnter);
    }
    // The snapshot has to be taken before a tap or the tool changes anything, since SoftReset
    // brings back exactly what is cached here.
    _snapshot.CacheRootVisualOriginals(_touchers);
    _snapshot.CacheBreakables(_tag1);
    _snapshot.CacheDraggers(_draggers);
    for (size_t i = 0; i < _touchers.size(); ++i) {
        if (Tools::Toucher* toucher = _touchers[i].Get()) {
            // The handler runs long after the loop, so it captures its own copy of the index. An
            // empty entry is skipped but still counts, which keeps WinIndex pointing at the same
            // object.
            const int index = static_cast<int>(i);
            Keep(toucher->onClick.Listen([this, index] { OnToucherClicked(index); }));
        }
    }
    if (Tools::Dragger* tool = Tool()) {
        Listen(tool->onDragStarted, &Level229::OnToolDragStarted);
    }
}

void Level229::OnDestroy() {
    // The pending call captures this, so it must not outlive the level.
    _resetTween.Kill();
}

void Level229::OnToolDragStarted() {
    Kit::PlaySoundOnce(breakCrack);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level229::OnToucherClicked(int index) {
    if (_ended || index < 0 || static_cast<size_t>(index) >= _touchers.size()) {
        return;
    }
    Tools::Toucher* toucher = _touchers[static_cast<size_t>(index)].Get();
    if (toucher == nullptr) {
        return;
    }
    Engine::SceneObject& tapped = toucher->GetSceneObject();
    AnimationTrigger* marker = FirstChildTrigger(tapped);
    // Switched off until the snapshot is restored; after a win it stays off.
    toucher->SetEnabled(false);
    if (index == WinIndex) {
        Play(marker);
        _ended = true;
        Win(WIN_COLOR_DELAY, WIN_DELAY);
        return;
    }
    ShowWrong(tapped, marker);
}

// Colours the tapped object and its marker, then blocks input until the timer fires. The marker's
// colour is stored before it is overwritten, or the reset would have nothing to return to. Its
// alpha is kept because the marker is clear at rest and its own animation fades it in.
void Level229::ShowWrong(Engine::SceneObject& tapped, AnimationTrigger* marker) {
    Recolor(tapped, WrongColor, false);
    if (marker != nullptr) {
        const Engine::SceneObject& markerObject = marker->GetSceneObject();
        _snapshot.RememberMarkerColor(markerObject);
        Recolor(markerObject, WrongColor, true);
    }
    Play(marker);
    _ended = true;
    Kit::PlaySoundOnce(wrongShake);
    PlayHaptic(HapticPresetType::Failure);
    // Stops an earlier timer before the handle is replaced, so that at most one reset is waiting.
    _resetTween.Kill();
    _resetTween = Engine::Tweens::DelayedCall(
                      _resetDelay, [this] { SoftReset(); }, false)
                      .SetTarget(*this);
}

// Contacts count only while the tool is held, so one left lying against an object does nothing. An
// object with both tags would break, as _tag1 is tested first.
void Level229::OnToolTriggerEnter(Engine::Collider2D& other) {
    const Tools::Dragger* tool = Tool();
    if (_ended || tool == nullptr || !tool->IsDragging()) {
        return;
    }
    Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(_tag1)) {
        BreakCustomTag1(object);
    } else if (object.CompareTag(_tag2)) {
        Play(FirstChildTrigger(object));
    }
}

void Level229::BreakCustomTag1(Engine::SceneObject& breakable) {
    Engine::Transform& whole = breakable.GetTransform();
    if (whole.ChildCount() <= Level229_SceneSnapshot::PIECE_B_CHILD) {
        return;
    }
    // Both halves are fetched before either is moved out, because taking one away would shift the
    // index of the other.
    Engine::Transform& a = whole.GetChild(Level229_SceneSnapshot::PIECE_A_CHILD);
    Engine::Transform& b = whole.GetChild(Level229_SceneSnapshot::PIECE_B_CHILD);
    // The halves go to the whole's own parent, or to the root if it has none, keeping their world
    // placement. Left inside, they would vanish with the whole.
    a.SetParent(whole.Parent(), true);
    b.SetParent(whole.Parent(), true);
    Play(FirstChildTrigger(a.GetSceneObject()));
    Play(FirstChildTrigger(b.GetSceneObject()));

    const glm::vec3 centre = (a.Position() + b.Position()) * 0.5f;
    const glm::vec3 awayA = AwayFrom(centre, a.Position(), {-1.0f, 0.0f, 0.0f});
    const glm::vec3 awayB = AwayFrom(centre, b.Position(), {1.0f, 0.0f, 0.0f});
    a.GetSceneObject().SetActive(true);
    b.GetSceneObject().SetActive(true);
    // The halves take the same distance in opposite directions and turn opposite ways. With a
    // distance of 0.45 and a turn of 18, a half at x 1.35 ends at 0.9 turned by 18, and one at
    // 1.85 ends at 2.3 turned by -18.
    for (const auto& [piece, away, turn] :
         {std::tuple{&a, awayA, _breakRotateZ}, std::tuple{&b, awayB, -_breakRotateZ}}) {
        Engine::TransformTweens::Move(*piece, piece->Position() + away * _breakMoveDistance,
                                      _breakMoveDuration)
            .SetEase(Engine::Ease::OutQuad);
        Engine::TransformTweens::Rotate(*piece, {0.0f, 0.0f, piece->EulerAngles().z + turn},
                                        _breakMoveDuration)
            .SetEase(Engine::Ease::OutQuad);
    }
    // Hidden last, once the halves hang elsewhere; what lay beneath it can now be seen and tapped.
    breakable.SetActive(false);
}

// The flag is cleared after the restore, so input counts again only when the scene is back in its
// starting state.
void Level229::SoftReset() {
    _snapshot.Restore();
    _ended = false;
}

}  // namespace Plumwick::Levels
