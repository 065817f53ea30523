/*
 * Checks taps against a fixed order, dropping a shape for a right tap and restoring the whole
 * board for a wrong one. clickedIndex is the progress shared by the methods: OnShapeClicked
 * compares and raises it, ResetLevel sets it back to 0. Start must run before the first tap, since
 * it stores the positions that a reset returns to.
 */
#include "game/levels/001-100/Level24/Level24.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float JUMP_POWER = 0.2f;
constexpr int JUMP_COUNT = 1;
constexpr float JUMP_SECONDS = 0.2f;

}  // namespace

void Level24::Start() {
    const Engine::Ref<Level24> self(this);
    // The handlers keep the index and not a pointer to the shape, so `shapes` must keep its order
    // and size once they are attached.
    for (size_t i = 0; i < shapes.size(); ++i) {
        Shape& shape = shapes[i];
        if (const Engine::Transform* parent = shape.shapeParentTransform.Get()) {
            shape.startPosition = parent->Position();
        }
        if (Tools::Toucher* toucher = shape.shapeToucher.Get()) {
            Keep(toucher->onClick.Listen([self, i] {
                if (Level24* level = self.Get()) {
                    level->OnShapeClicked(i);
                }
            }));
        }
    }
}

void Level24::OnShapeClicked(size_t index) {
    Shape& shape = shapes[index];
    // clickedIndex counts from 0 and correctOrder from 1, so the next shape due is one above the
    // count. After three right taps 4 is due, and a tap on the shape with 5 resets the level.
    if (clickedIndex + 1 != shape.correctOrder) {
        ResetLevel();
        return;
    }
    if (Tools::Toucher* toucher = shape.shapeToucher.Get()) {
        // A fallen shape's place has already passed, so another tap on it would count as wrong and
        // reset the board.
        toucher->isActive = false;
    }
    if (AnimationTrigger* fall = shape.shapeFallAnimation.Get()) {
        fall->TriggerAnimation();
    }
    clickedIndex += 1;
    Engine::Audio::PlaySound(dragSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // Comparing counts works as long as the correctOrder values run from 1 to the number of shapes
    // without gaps or duplicates.
    if (clickedIndex >= static_cast<int>(shapes.size())) {
        Win(0.5f, 2.0f);
    }
}

void Level24::ResetLevel() {
    clickedIndex = 0;
    for (Shape& shape : shapes) {
        if (AnimationTrigger* fall = shape.shapeFallAnimation.Get()) {
            // At once, which puts the shape back on the pose it fell from.
            fall->StopAnimation(false);
        }
        Tools::Toucher* toucher = shape.shapeToucher.Get();
        if (toucher != nullptr) {
            // Off for shapes that have not fallen too, so that taps have to wait until the hop
            // back has ended.
            toucher->isActive = false;
        }
        Engine::Transform* parent = shape.shapeParentTransform.Get();
        if (parent == nullptr) {
            continue;
        }
        // The jump below has the same point as its goal, so placing the shape there first makes it
        // a hop on the spot instead of a flight up from below.
        parent->SetPosition(shape.startPosition);
        const Engine::Ref<Tools::Toucher> toucherRef(toucher);
        Engine::TransformTweens::Jump(*parent, shape.startPosition, JUMP_POWER, JUMP_COUNT, JUMP_SECONDS)
            .OnComplete([toucherRef] {
                if (Tools::Toucher* again = toucherRef.Get()) {
                    again->isActive = true;
                }
            });
    }
    // After the loop, so one wrong tap makes one sound however many shapes go back.
    Engine::Audio::PlaySound(wrongSFX);
    PlayHaptic(HapticPresetType::Failure);
}

}  // namespace Plumwick::Levels
