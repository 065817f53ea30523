/*
 * Runs a puzzle in which draggable pieces must be dropped on target points in rising orderIndex. A
 * drop goes through CheckDropPosition, which either locks the piece or, when an earlier order is
 * unfinished, calls FailLevel to send everything back. Once all the pieces of an order are locked
 * they snap into place together, the order's frames fill, and CheckWin looks for the end.
 * isAnimating and isResetting are shared by these steps: drops are ignored while either is set, so
 * each path that sets one has to clear it again.
 */
#include "game/levels/101-200/Level178/Level178.h"

#include <memory>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

// Two target points closer than this are the same point.
constexpr float SAME_POINT = 0.01f;
constexpr float BREAK_DROP = 5.0f;
constexpr float REFORM_SECONDS = 1.0f;
// The fade starts 0.7 s into the regrowth, when a part is at 70% of its size, and ends at 0.7 +
// 0.5 = 1.2 s, 0.2 s after the part is full size.
constexpr float REAPPEAR_DELAY = 0.7f;
constexpr float REAPPEAR_SECONDS = 0.5f;

}  // namespace

void Level178::Start() {
    for (Line& line : lines) {
        Tools::Dragger* dragger = line.dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        const Engine::Transform& piece = dragger->GetTransform();
        // The pose at the start is where FailLevel returns the piece.
        line.startPos = piece.Position();
        line.startRot = piece.Rotation();
        // The listeners keep this pointer, so the elements of lines must stay where they are in
        // memory after Start.
        Line* held = &line;
        Keep(dragger->onDragStarted.Listen([this, held] { OnPickUp(*held); }));
        Keep(dragger->onDragEnded.Listen([this, held] {
            if (!isResetting) {
                CheckDropPosition(*held);
            }
        }));
    }
    // Fills start hidden with their masks at zero size, the state that UnfillGroupAnimation also
    // returns to, apart from the hidden mask's position.
    for (OrderGroup& group : orderGroups) {
        group.isVisualActive = false;
        for (const FrameVisuals& frame : group.frames) {
            if (Engine::SpriteRenderer* fill = frame.FillSprite.Get()) {
                fill->GetSceneObject().SetActive(false);
                fill->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            }
            if (Engine::SpriteMask* mask = frame.FillMask.Get()) {
                mask->GetSceneObject().SetActive(false);
                mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
            }
        }
    }
}

// Lifting a locked piece of an unfinished order gives its target free again, because
// IsPositionOccupied looks only at completed lines.
void Level178::OnPickUp(Line& line) {
    if (!isResetting && line.isCompleted) {
        line.isCompleted = false;
    }
}

void Level178::CheckDropPosition(Line& line) {
    if (isAnimating || line.dragger.Get() == nullptr) {
        return;
    }
    const glm::vec3 at = line.dragger->GetTransform().Position();
    for (const glm::vec2& target : line.TargetPositions) {
        // Takes the first free target in range, in list order and not by nearness; a distance
        // equal to Tolerans still counts. With a tolerance of 0.5, a drop at (1.3, 2) fits a
        // target at (1, 2), being 0.3 away.
        if (glm::distance(glm::vec2(at), target) > line.Tolerans || IsPositionOccupied(target)) {
            continue;
        }
        // The order is checked only after a target was hit, so a piece dropped in the open just
        // stays there and costs nothing.
        if (CanCompleteLine(line)) {
            LockLineLogically(line, target);
        } else {
            Engine::Log::Info("Sıra Hatası! " + line.dragger->GetSceneObject().Name() + " sırası gelmedi.");
            FailLevel(&line);
        }
        // One drop settles one target at most; going on could lock or fail the same piece a second
        // time.
        return;
    }
}

bool Level178::IsPositionOccupied(const glm::vec2& position) const {
    for (const Line& line : lines) {
        // occupiedTargetPos counts only while isCompleted is set. Several lines may list the same
        // target, and the tolerance matches their points even when the values differ slightly:
        // 1.000 and 1.005 are one point.
        if (line.isCompleted && glm::distance(line.occupiedTargetPos, position) < SAME_POINT) {
            return true;
        }
    }
    return false;
}

// Only strictly lower orders block a line, so pieces of the same order may come in any sequence.
// With orders 1, 1 and 2, the last piece is refused until both of the first two are locked.
bool Level178::CanCompleteLine(const Line& line) const {
    for (const Line& other : lines) {
        if (other.orderIndex < line.orderIndex && !other.isCompleted) {
            return false;
        }
    }
    return true;
}

void Level178::LockLineLogically(Line& line, const glm::vec2& target) {
    line.isCompleted = true;
    line.occupiedTargetPos = target;
    // Until the order is whole, a locked piece gets no sound or snap; it stays where it was
    // dropped and can still be lifted.
    if (CheckIfWholeOrderIsComplete(line.orderIndex)) {
        Kit::PlaySoundOnce(connectSFX);
        PlayHaptic(HapticPresetType::SoftImpact);
        SnapAndAnimateOrder(line.orderIndex);
    }
}

bool Level178::CheckIfWholeOrderIsComplete(int orderIndex) const {
    for (const Line& line : lines) {
        if (line.orderIndex == orderIndex && !line.isCompleted) {
            return false;
        }
    }
    return true;
}

void Level178::SnapAndAnimateOrder(int orderIndex) {
    // Set before any tween starts, so drops are ignored from here until PlayOrderGroupAnimation or
    // its last frame clears it.
    isAnimating = true;
    std::vector<Line*> members;
    for (Line& line : lines) {
        if (line.orderIndex == orderIndex && line.dragger.Get() != nullptr) {
            members.push_back(&line);
        }
    }
    if (members.empty()) {
        PlayOrderGroupAnimation(orderIndex);
        return;
    }
    // Shared by the callbacks of all the moves: with three pieces it goes 3, 2, 1, 0, and only the
    // last to arrive starts the fill.
    auto pending = std::make_shared<size_t>(members.size());
    for (Line* line : members) {
        // A placed order can no longer be dragged; FailLevel makes it active again.
        line->dragger->isActive = false;
        const glm::vec3 end(line->occupiedTargetPos, 0.0f);
        Engine::TransformTweens::Move(line->dragger->GetTransform(), end, SNAP_SECONDS)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([this, pending, orderIndex] {
                if (--*pending == 0) {
                    PlayOrderGroupAnimation(orderIndex);
                }
            });
    }
}

void Level178::PlayOrderGroupAnimation(int orderIndex) {
    OrderGroup* group = nullptr;
    for (OrderGroup& candidate : orderGroups) {
        if (candidate.orderIndex == orderIndex) {
            group = &candidate;
            break;
        }
    }
    // An order without frames has nothing to wait for, so the lock is released and the win checked
    // at once.
    if (group == nullptr || group->frames.empty()) {
        isAnimating = false;
        CheckWin();
        return;
    }
    // Tells FailLevel that this group has a fill to take back.
    group->isVisualActive = true;
    auto pending = std::make_shared<size_t>(group->frames.size());
    auto frameDone = [this, pending] {
        if (--*pending == 0) {
            isAnimating = false;
            CheckWin();
        }
    };
    for (const FrameVisuals& frame : group->frames) {
        Engine::SpriteRenderer* fill = frame.FillSprite.Get();
        Engine::SpriteMask* mask = frame.FillMask.Get();
        if (fill == nullptr || mask == nullptr) {
            // A frame without a fill or mask still has to be counted off, or the counter would not
            // reach zero and isAnimating would stay set.
            frameDone();
            continue;
        }
        mask->GetTransform().SetPosition(fill->GetTransform().Position());
        mask->GetSceneObject().SetActive(true);
        // The mask is at zero size before the fill is shown, and the fill is visible only inside
        // it, so the colour grows out from the fill's position.
        mask->GetTransform().SetLocalScale(glm::vec3(0.0f));
        fill->GetSceneObject().SetActive(true);
        fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
        // The callback runs later, when these objects may be gone, so it holds Refs and checks
        // each one.
        const Engine::Ref<Engine::SpriteRenderer> fillRef = fill;
        const Engine::Ref<Engine::SpriteMask> maskRef = mask;
        const Engine::Ref<AnimationTrigger> outline = frame.OutlineAnimationTrigger;
        Engine::TransformTweens::Scale(mask->GetTransform(), glm::vec3(1.0f), FILL_SECONDS)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([fillRef, maskRef, outline, frameDone] {
                // The fill is freed from the mask before the mask is switched off; otherwise it
                // would have no mask to be visible in and would disappear.
                if (Engine::SpriteRenderer* alive = fillRef.Get()) {
                    alive->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
                }
                if (Engine::SpriteMask* alive = maskRef.Get()) {
                    alive->GetSceneObject().SetActive(false);
                }
                if (AnimationTrigger* alive = outline.Get()) {
                    alive->TriggerAnimation();
                }
                // Called even when the sprites are gone, so that the frame is still counted.
                frameDone();
            });
    }
}

void Level178::CheckWin() {
    for (const Line& line : lines) {
        if (!line.isCompleted) {
            return;
        }
    }
    // On the win every frame's outline plays once more, all together, including those of orders
    // filled long before.
    for (const OrderGroup& group : orderGroups) {
        for (const FrameVisuals& frame : group.frames) {
            if (AnimationTrigger* outline = frame.OutlineAnimationTrigger.Get()) {
                outline->TriggerAnimation();
            }
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

// Resets every line, not just the wrong one. The failed line only selects which groups play the
// break effect; with null the reset runs without one.
void Level178::FailLevel(const Line* failed) {
    if (isResetting) {
        return;
    }
    Kit::PlaySoundOnce(resetSFX);
    PlayHaptic(HapticPresetType::Failure);
    isResetting = true;
    Engine::Log::Info("FAIL! Resetleniyor...");

    for (Line& line : lines) {
        line.isCompleted = false;
        Tools::Dragger* dragger = line.dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        // Undoes the lock that SnapAndAnimateOrder put on the pieces of finished orders.
        dragger->isActive = true;
        Engine::Transform& piece = dragger->GetTransform();
        Engine::TransformTweens::Move(piece, line.startPos, RETURN_SECONDS).SetEase(Engine::Ease::InOutQuad);
        Engine::TransformTweens::RotateQuaternion(piece, line.startRot, RETURN_SECONDS)
            .SetEase(Engine::Ease::InOutQuad);
    }
    for (OrderGroup& group : orderGroups) {
        if (group.isVisualActive) {
            UnfillGroupAnimation(group);
            for (const FrameVisuals& frame : group.frames) {
                SetBodyAlpha(frame, 1.0f);
            }
        }
        if (failed == nullptr || group.frames.empty()) {
            continue;
        }
        // The failed order breaks in all its frames, the order just before it only in its last
        // one: failing in order 3 breaks all of group 3 and the last frame of group 2. This relies
        // on orders being numbered without gaps.
        if (group.orderIndex == failed->orderIndex) {
            for (const FrameVisuals& frame : group.frames) {
                PlayBreakEffect(frame);
            }
        } else if (group.orderIndex == failed->orderIndex - 1) {
            PlayBreakEffect(group.frames.back());
        }
    }
    _unlock.Kill();
    // Drops count again after this fixed time, whatever the return tweens are doing, so
    // RESET_LOCK_SECONDS has to cover RETURN_SECONDS.
    _unlock = Engine::Tweens::DelayedCall(
                  RESET_LOCK_SECONDS,
                  [this] {
                      isAnimating = false;
                      isResetting = false;
                  },
                  true)
                  .SetTarget(*this);
}

void Level178::UnfillGroupAnimation(OrderGroup& group) {
    group.isVisualActive = false;
    for (const FrameVisuals& frame : group.frames) {
        Engine::SpriteRenderer* fill = frame.FillSprite.Get();
        Engine::SpriteMask* mask = frame.FillMask.Get();
        if (fill == nullptr || mask == nullptr) {
            continue;
        }
        mask->GetTransform().SetPosition(fill->GetTransform().Position());
        // The mask covers the fill at full size before it begins to shrink, so the fill does not
        // jump when it becomes masked.
        mask->GetTransform().SetLocalScale(glm::vec3(1.0f));
        mask->GetSceneObject().SetActive(true);
        fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
        const Engine::Ref<Engine::SpriteRenderer> fillRef = fill;
        const Engine::Ref<Engine::SpriteMask> maskRef = mask;
        Engine::TransformTweens::Scale(mask->GetTransform(), glm::vec3(0.0f), UNFILL_SECONDS)
            .SetEase(Engine::Ease::InQuad)
            .OnComplete([fillRef, maskRef] {
                if (Engine::SpriteRenderer* alive = fillRef.Get()) {
                    // The fill is hidden before its masking is turned off, since without a mask it
                    // would show whole.
                    alive->GetSceneObject().SetActive(false);
                    alive->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
                }
                if (Engine::SpriteMask* alive = maskRef.Get()) {
                    alive->GetSceneObject().SetActive(false);
                }
            });
    }
}

// Sets the alpha of each body part that still exists and leaves the parts' hue as it is.
void Level178::SetBodyAlpha(const FrameVisuals& frame, float alpha) {
    for (const Engine::Ref<Engine::SpriteRenderer>& part : frame.Body) {
        if (Engine::SpriteRenderer* sprite = part.Get()) {
            sprite->SetColor(Kit::Palette::Faded(sprite->GetColor(), alpha));
        }
    }
}

// Each part falls, shrinks, turns and fades, then stands where it was and shows again.
void Level178::PlayBreakEffect(const FrameVisuals& frame) {
    for (const Engine::Ref<Engine::SpriteRenderer>& part : frame.Body) {
        Engine::SpriteRenderer* sprite = part.Get();
        if (sprite == nullptr) {
            continue;
        }
        Engine::Transform& transform = sprite->GetTransform();
        // The pose is saved before the tweens change it, so the part can be put back exactly. A
        // part at local y 1.0 falls to 1.0 - 5.0 = -4.0 and returns to 1.0.
        const glm::vec3 localPosition = transform.LocalPosition();
        const glm::quat localRotation = transform.LocalRotation();
        const float turn = static_cast<float>(Engine::Random::Range(-180, 180));
        Engine::TransformTweens::LocalMoveY(transform, localPosition.y - BREAK_DROP, BREAK_SECONDS)
            .SetEase(Engine::Ease::Linear);
        Engine::TransformTweens::Scale(transform, glm::vec3(0.0f), BREAK_SECONDS)
            .SetEase(Engine::Ease::Linear);
        Engine::TransformTweens::Rotate(transform, glm::vec3(0.0f, 0.0f, turn), BREAK_SECONDS)
            .SetEase(Engine::Ease::Linear);
        const Engine::Ref<Engine::SpriteRenderer> ref = sprite;
        // All four tweens last BREAK_SECONDS, so the end of the fade serves as the end of the
        // whole break, when the part is invisible and can be moved back unseen.
        Engine::RendererTweens::Fade(*sprite, 0.0f, BREAK_SECONDS)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([ref, localPosition, localRotation] {
                Engine::SpriteRenderer* alive = ref.Get();
                if (alive == nullptr) {
                    return;
                }
                Engine::Transform& reformed = alive->GetTransform();
                reformed.SetLocalPosition(localPosition);
                reformed.SetLocalRotation(localRotation);
                // The scale is not saved like the pose: parts grow back to one, so body parts need
                // a local scale of one to look the same afterwards.
                Engine::TransformTweens::Scale(reformed, glm::vec3(1.0f), REFORM_SECONDS)
                    .SetEase(Engine::Ease::Linear);
                Engine::RendererTweens::Fade(*alive, 1.0f, REAPPEAR_SECONDS).SetDelay(REAPPEAR_DELAY);
            });
    }
}

}  // namespace Plumwick::Levels
