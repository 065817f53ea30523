/*
 * Lets the player drag boxes and a circle, and turns contact with the target into a reset or a
 * win. Awake records the poses, child visibility and colours that ResetLevelState puts back, so it
 * must run before any reset. After that two events drive the play: a collider entering the target
 * can start a delayed reset through OnBoxHit, and the end of a circle drag goes to CheckCircleWin,
 * which fades the picture and then wins. Both handlers return early when `_won` or `_isResetting`
 * is set, so a win and a reset never overlap.
 */
#include "game/levels/201-300/Level251/Level251.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 1.0f;

// Looks at child 0 and no other, so the animated child has to come first under its root. A null
// root, a root without children or a first child without an AnimationTrigger is passed over
// silently.
void PlayFirstChildAnimation(const Engine::Transform* root) {
    if (root == nullptr || root->ChildCount() == 0) {
        return;
    }
    if (auto* animation = root->GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>()) {
        animation->TriggerAnimation();
    }
}

// Climbs from `transform` to the top of its hierarchy, comparing addresses. This lets a collider
// on a nested child still count as its box. A null `transform` gives false.
bool IsSelfOrAncestor(const Engine::Transform& candidate, const Engine::Transform* transform) {
    for (; transform != nullptr; transform = transform->Parent()) {
        if (transform == &candidate) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Level251::IsCovering(Engine::ColliderShape2D cover, const Engine::Bounds& c,
                          Engine::ColliderShape2D target, const Engine::Bounds& t, float margin) {
    if (cover == Engine::ColliderShape2D::Circle && target == Engine::ColliderShape2D::Circle) {
        // The smaller half-extent serves as the radius, so bounds that are not square are judged
        // by their narrow side.
        const float coverRadius = std::min(c.extents.x, c.extents.y);
        const float targetRadius = std::min(t.extents.x, t.extents.y);
        const float offset = glm::length(glm::vec2(c.center.x - t.center.x, c.center.y - t.center.y));
        // With a margin of 0.05 and a target radius of 1, the centres may lie 0.05 apart and the
        // cover's radius may shrink to 0.95. The two conditions are separate: a cover of radius 3
        // must still be centred to within 0.05.
        return offset <= margin * targetRadius && coverRadius + margin * targetRadius >= targetRadius;
    }
    // Here the margin is taken from the full width and height, so a target 2 wide allows 0.1 on
    // each side. There is no test of the centres: an oversized cover may sit off centre as long as
    // all four edges are reached.
    const glm::vec3 size = t.Size();
    return c.Min().x <= t.Min().x + margin * size.x && c.Max().x >= t.Max().x - margin * size.x &&
           c.Min().y <= t.Min().y + margin * size.y && c.Max().y >= t.Max().y - margin * size.y;
}

// Stores the active flag of the direct children by index; anything deeper is not recorded. Restore
// relies on the same child order.
Level251::StartState Level251::Record(const Engine::Transform& root) {
    StartState state{root.Position(), root.Rotation(), root.LocalScale(), {}};
    for (int i = 0; i < root.ChildCount(); ++i) {
        state.children.push_back(root.GetChild(i).GetSceneObject().ActiveSelf());
    }
    return state;
}

void Level251::Restore(const DragItem& item, const StartState& state) {
    Engine::Transform* root = item.root.Get();
    if (root == nullptr) {
        return;
    }
    // The drag ends before the pose is written, because a reset can arrive while the item is still
    // held and the finger could otherwise carry it away again.
    if (Tools::Dragger* dragger = item.dragger.Get()) {
        dragger->CancelDrag(false);
    }
    root->SetPosition(state.position);
    root->SetRotation(state.rotation);
    root->SetLocalScale(state.scale);
    // The smaller count keeps both indexes in range if children were added or removed since Awake.
    // An empty record leaves the children untouched.
    const int children = std::min(static_cast<int>(state.children.size()), root->ChildCount());
    for (int i = 0; i < children; ++i) {
        root->GetChild(i).GetSceneObject().SetActive(state.children[static_cast<size_t>(i)]);
    }
}

// Every box and sprite gets an entry, even when its reference is empty, so that the lists can be
// read by the same index later. Adding to `_boxes` or `_spritesToFade` after this would make
// ResetLevelState read past the recorded entries.
void Level251::Awake() {
    for (const DragItem& box : _boxes) {
        _boxStartStates.push_back(box.root.Get() != nullptr ? Record(*box.root) : StartState{});
    }
    if (const Engine::Transform* circle = _dragCircle.root.Get()) {
        _dragCircleStartState = Record(*circle);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : _spritesToFade) {
        _fadeSpriteStartColors.push_back(sprite.Get() != nullptr ? sprite->GetColor() : Engine::Color{});
    }
}

// The circle's dragger is the one listened to, since letting go of a box decides nothing; boxes
// act through the target's trigger.
void Level251::OnEnable() {
    if (Tools::TriggerEmitter* trigger = _targetTrigger.Get()) {
        KeepWhileEnabled(trigger->onTriggerEnter2D.Listen(
            [this](Engine::Collider2D& other) { HandleTargetTriggerEnter(other); }));
    }
    if (Tools::Dragger* dragger = _dragCircle.dragger.Get()) {
        KeepWhileEnabled(dragger->onDragEnded.Listen([this] { CheckCircleWin(); }));
    }
}

void Level251::Start() {
    ResetLevelState();
}

void Level251::ResetLevelState() {
    for (size_t i = 0; i < _boxes.size(); ++i) {
        Restore(_boxes[i], _boxStartStates[i]);
    }
    Restore(_dragCircle, _dragCircleStartState);
    for (size_t i = 0; i < _spritesToFade.size(); ++i) {
        if (Engine::SpriteRenderer* sprite = _spritesToFade[i].Get()) {
            // A tween still running on the sprite would overwrite the restored colour in a later
            // frame.
            Engine::Tweens::Kill(*sprite);
            sprite->SetColor(_fadeSpriteStartColors[i]);
        }
    }
}

// For a box the target's animation plays before the owner is looked up, so a tagged collider that
// belongs to no entry in `_boxes` animates the target without causing a reset. The circle gets a
// sound and a haptic on entry; whether it wins is decided when it is let go.
void Level251::HandleTargetTriggerEnter(Engine::Collider2D& other) {
    if (_won || _isResetting) {
        return;
    }
    const Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(BoxTag)) {
        PlayFirstChildAnimation(_targetRoot.Get());
        for (const DragItem& box : _boxes) {
            const Engine::Transform* root = box.root.Get();
            if (box.collider2D.Get() == &other ||
                (root != nullptr && IsSelfOrAncestor(*root, &other.GetTransform()))) {
                OnBoxHit(box);
                return;
            }
        }
    } else if (object.CompareTag(CircleTag)) {
        Kit::PlaySoundOnce(transition);
        PlayHaptic(HapticPresetType::Warning);
    }
}

// Relies on the child order of a box: child 0 is the whole picture, child 1 the broken one. The
// flag goes up first, so further contacts and a release of the circle are ignored during the
// delay, 0.2 s by default.
void Level251::OnBoxHit(const DragItem& box) {
    _isResetting = true;
    if (Engine::Transform* root = box.root.Get()) {
        if (root->ChildCount() > 0) {
            root->GetChild(0).GetSceneObject().SetActive(false);
        }
        if (root->ChildCount() > 1) {
            root->GetChild(1).GetSceneObject().SetActive(true);
        }
    }
    ExtensionMethods::WaitAndDo(*this, _boxResetDelay, [this] {
        // The flag is cleared after the restore, so any event raised while items are put back
        // still meets a closed handler.
        ResetLevelState();
        _isResetting = false;
    });
}

bool Level251::IsCircleCoveringTarget(const Engine::Collider2D& circle,
                                      const Engine::Collider2D& target) const {
    return IsCovering(circle.ShapeType(), circle.GetBounds(), target.ShapeType(), target.GetBounds(),
                      _coverMarginPercent);
}

void Level251::CheckCircleWin() {
    if (_won || _isResetting) {
        return;
    }
    const Engine::Transform* root = _dragCircle.root.Get();
    const Engine::Collider2D* circle = _dragCircle.collider2D.Get();
    const Engine::Collider2D* target = _targetCollider.Get();
    if (root == nullptr || circle == nullptr || target == nullptr ||
        !root->GetSceneObject().CompareTag(CircleTag) || !IsCircleCoveringTarget(*circle, *target)) {
        return;
    }
    PlayFirstChildAnimation(root);
    // Nothing sets this back to false, so both handlers stay closed from here on.
    _won = true;
    for (const DragItem& item : _boxes) {
        if (Tools::Dragger* dragger = item.dragger.Get()) {
            dragger->SetEnabled(false);
        }
    }
    if (Tools::Dragger* dragger = _dragCircle.dragger.Get()) {
        dragger->SetEnabled(false);
    }
    RunFinalFade();
}

// Each sprite keeps its current hue but starts again from its recorded alpha, then fades to 0. The
// wait before Win is a timer of its own with the same length, so the win also comes when the list
// is empty.
void Level251::RunFinalFade() {
    for (size_t i = 0; i < _spritesToFade.size(); ++i) {
        if (Engine::SpriteRenderer* sprite = _spritesToFade[i].Get()) {
            Engine::Tweens::Kill(*sprite);
            Engine::Color color = sprite->GetColor();
            color.a = _fadeSpriteStartColors[i].a;
            sprite->SetColor(color);
            Engine::RendererTweens::Fade(*sprite, 0.0f, _fadeDuration);
        }
    }
    ExtensionMethods::WaitAndDo(*this, _fadeDuration, [this] { Win(WIN_COLOR_DELAY, WIN_DELAY); });
}

}  // namespace Plumwick::Levels
