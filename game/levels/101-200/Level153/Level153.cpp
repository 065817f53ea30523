/*
 * Lets the player drop small holes into a central black hole, which grows with them and finally
 * swallows the scene. Trigger contacts start a merge, each merge schedules a completion check, and
 * the check that finds all holes merged starts the end sequence, which leads to the win after a
 * wait. The steps are chained by delays and tween callbacks, so objects are looked up again when a
 * callback runs. The merged list, the count and the sequence flag keep repeated contacts and
 * checks from acting twice.
 */
#include "game/levels/101-200/Level153/Level153.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float SUCK_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.6f;
constexpr float GROW_SECONDS = 0.3f;
// Counted from the merge, not from the fade's end: the check runs at 0.5 s, while the fade takes
// 0.6 s and the growth begins after it.
constexpr float CHECK_DELAY = 0.5f;
constexpr float HAPTIC_INTERVAL = 0.6f;

// Accepts null, so callers can pass an unset reference straight in.
void Play(AnimationTrigger* trigger) {
    if (trigger != nullptr) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

// A hole has no object reference of its own: it is found through its dragger, so a hole without
// one yields null and is not moved when it merges.
Engine::SceneObject* Level153::DraggableHole::Object() const {
    Tools::Dragger* holeDragger = dragger.Get();
    return holeDragger != nullptr ? &holeDragger->GetSceneObject() : nullptr;
}

// Compares identity, and looks up one level only: the central hole and its direct children count,
// a grandchild does not.
bool Level153::IsCentralHolePart(const Engine::Transform& other, const Engine::Transform& centralHole) {
    return &other == &centralHole || other.Parent() == &centralHole;
}

void Level153::Start() {
    if (const Engine::SceneObject* central = _centralBlackHole.Get()) {
        // Kept once as the base for all later growth, so that merges do not multiply on top of
        // each other.
        _blackHoleStartScale = central->GetTransform().LocalScale();
    }
    for (size_t i = 0; i < _draggableHoles.size(); ++i) {
        if (Tools::TriggerEmitter* emitter = _draggableHoles[i].triggerEmitter.Get()) {
            // The handler holds the index, not a reference to the entry, so the holes must keep
            // their order for as long as it is subscribed.
            emitter->onTriggerStay2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnHoleTriggerStay(i, other); });
        }
    }
    if (AnimationTrigger* outline = _outlineHoleAnimTrigger.Get()) {
        outline->GetSceneObject().SetActive(true);
    }
}

bool Level153::IsMerged(size_t hole) const {
    return std::find(_mergedHoles.begin(), _mergedHoles.end(), hole) != _mergedHoles.end();
}

// A stay contact repeats while the two overlap. That lets a hole released inside the centre merge
// without having to enter again, and it is why merged holes are filtered out below.
void Level153::OnHoleTriggerStay(size_t hole, Engine::Collider2D& other) {
    // A hole merges only once it has been let go.
    const Tools::Dragger* dragger = _draggableHoles[hole].dragger.Get();
    // A hole with no dragger counts as let go.
    if (dragger != nullptr && dragger->IsDragging()) {
        return;
    }
    const Engine::SceneObject* central = _centralBlackHole.Get();
    if (central == nullptr || !IsCentralHolePart(other.GetTransform(), central->GetTransform())) {
        return;
    }
    if (!IsMerged(hole)) {
        MergeHole(hole);
    }
}

// Recorded before anything else, so the next contact already finds the hole merged. The list and
// the count grow together here.
void Level153::MergeHole(size_t index) {
    _mergedHoles.push_back(index);
    ++_mergedCount;
    Kit::PlaySoundOnce(growSFX);
    PlayHaptic(HapticPresetType::LightImpact);

    const DraggableHole& hole = _draggableHoles[index];
    if (Tools::Dragger* dragger = hole.dragger.Get()) {
        // From here on the tween moves the hole, so the player must not be able to pick it up
        // again.
        dragger->SetEnabled(false);
    }
    Engine::SceneObject* central = _centralBlackHole.Get();
    if (Engine::SceneObject* object = hole.Object(); object != nullptr && central != nullptr) {
        Engine::TransformTweens::Move(object->GetTransform(), central->GetTransform().Position(),
                                      SUCK_SECONDS)
            .SetEase(Engine::Ease::InBack);
    }
    // Growth hangs on the end of this fade. A hole without a sprite still counts as merged but
    // does not make the centre grow.
    if (Engine::SpriteRenderer* sprite = hole.spriteRenderer.Get()) {
        Engine::RendererTweens::Fade(*sprite, 0.0f, FADE_SECONDS).OnComplete([this] {
            Engine::SceneObject* grown = _centralBlackHole.Get();
            if (grown == nullptr) {
                return;
            }
            // The count at the fade's end, so quick merges catch up with the last one.
            const float growth = 1.0f + _perMergeScale * static_cast<float>(_mergedCount);
            // Always scaled from the starting size: with _perMergeScale at 0.1 and three merges
            // the target is 1.3 times the start, whichever fade gets here.
            Engine::TransformTweens::Scale(grown->GetTransform(), _blackHoleStartScale * growth, GROW_SECONDS)
                .OnComplete([this] { Play(_outlineHoleAnimTrigger.Get()); });
        });
    }
    // One check per merge. With three holes merged at 0, 0.2 and 0.4 s, the checks at 0.5, 0.7 and
    // 0.9 s all see a count of 3, and the flag in ActivateBlackHole holds back the later ones
    // while the sequence runs.
    ExtensionMethods::WaitAndDo(*this, CHECK_DELAY, [this] { CheckCompletion(); });
}

void Level153::CheckCompletion() {
    if (_mergedCount >= static_cast<int>(_draggableHoles.size())) {
        ActivateBlackHole();
    }
}

void Level153::ActivateBlackHole() {
    if (_isSequenceActive) {
        return;
    }
    _isSequenceActive = true;
    Kit::PlaySoundOnce(blackHoleSequenceSFX);
    // Endless, so it is tied to the level: it ends with the level's scene however the level closes.
    _hapticLoopTween = Engine::Tweens::CreateSequence()
                           .AppendCallback([] { PlayHaptic(HapticPresetType::Warning); })
                           .AppendInterval(HAPTIC_INTERVAL)
                           .SetLoops(-1)
                           .SetTarget(*this);
    Play(_blackHoleEndAnimation.Get());
    // Objects that are gone or inactive in the hierarchy are passed over.
    for (const Engine::Ref<Engine::SceneObject>& pullable : _pullableObjects) {
        Engine::SceneObject* object = pullable.Get();
        if (object != nullptr && object->ActiveInHierarchy()) {
            PullObject(*object);
        }
    }
    // Runs on its own clock from the start of the sequence and does not wait for the pulls to end.
    ExtensionMethods::WaitAndDo(*this, _waitForWin, [this] { CompleteLevel(); });
}

void Level153::PullObject(Engine::SceneObject& object) {
    if (Tools::Dragger* dragger = object.GetComponent<Tools::Dragger>()) {
        // Ends a drag in progress before the dragger is switched off, so that it does not compete
        // with the tween for the position.
        dragger->CancelDrag(false);
        dragger->SetEnabled(false);
    }
    Engine::Transform& transform = object.GetTransform();
    const Engine::SceneObject* central = _centralBlackHole.Get();
    // Without a central hole the object's own position is the target, so it spins and shrinks on
    // the spot.
    const glm::vec3 centre = central != nullptr ? central->GetTransform().Position() : transform.Position();
    // The callback runs after _pullDuration, when the object may already be gone, so it holds a
    // reference it can test instead of a plain pointer.
    Engine::Ref<Engine::SceneObject> pulled(&object);
    // The joined tweens run alongside the move, so pulling, turning and shrinking end together and
    // the object is destroyed at zero size.
    Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Move(transform, centre, _pullDuration).SetEase(Engine::Ease::InQuad))
        .Join(Engine::TransformTweens::Rotate(transform, {0.0f, 0.0f, _rotationAmount}, _pullDuration,
                                              Engine::RotateMode::FastBeyond360)
                  .SetEase(Engine::Ease::Linear))
        .Join(Engine::TransformTweens::Scale(transform, 0.0f, _pullDuration).SetEase(Engine::Ease::InQuad))
        .SetTarget(transform)
        .OnComplete([pulled] {
            if (Engine::SceneObject* gone = pulled.Get()) {
                Engine::Destroy(*gone);
            }
        });
}

void Level153::CompleteLevel() {
    // The loop has no end of its own, so without this the haptics would go on during the win.
    _hapticLoopTween.Kill();
    _isSequenceActive = false;
    Play(_outlineHoleAnimTrigger.Get());
    Win(1.0f, 2.5f);
}

}  // namespace Plumwick::Levels
