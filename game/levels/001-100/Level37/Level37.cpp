/*
 * Takes circles one after another from a drag to a fixed place. Trigger events keep curIndex at
 * the position a circle has entered, or -1; a release reads it and snaps the circle to that
 * position's sprite, and OnCirclePlaced closes the position and colours the sprite. After a pause
 * NextStep counts the circle and either enables the next dragger or, on the last, plays the colour
 * tweens and wins. Circles come in list order, but each may go to whichever position is still
 * open.
 */
#include "game/levels/001-100/Level37/Level37.h"

#include <algorithm>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level37::Start() {
    const size_t positions = std::min<size_t>(_correctPos.size(), CIRCLE_COUNT);
    for (size_t i = 0; i < positions; ++i) {
        Tools::TriggerEmitter* position = _correctPos[i].Get();
        // An unset entry leaves a gap and doesn't shift the later ones: i stays the slot in
        // _correctPos, and _fixedCircleSprites is read with the same index.
        if (position == nullptr) {
            continue;
        }
        Keep(position->onTriggerEnter2D.Listen([this, i](Engine::Collider2D& other) {
            if (other.GetSceneObject().CompareTag(CIRCLE_TAG)) {
                curIndex = static_cast<int>(i);
            }
        }));
        Keep(position->onTriggerExit2D.Listen([this](Engine::Collider2D& other) {
            if (other.GetSceneObject().CompareTag(CIRCLE_TAG)) {
                curIndex = -1;
            }
        }));
    }
    for (size_t i = 0; i < _circleDraggers.size(); ++i) {
        if (Tools::Dragger* dragger = _circleDraggers[i].Get()) {
            Keep(dragger->onDragEnded.Listen([this, i] { OnCircleReleased(i); }));
        }
    }
}

void Level37::OnCircleReleased(size_t circle) {
    // Released over no position: the circle stays where it was dropped and can be dragged again.
    if (curIndex == -1) {
        return;
    }
    // Copied because curIndex can change while the snap is running, and the completion callback
    // needs the position chosen at the release.
    const int position = curIndex;
    Tools::Dragger* dragger = _circleDraggers[circle].Get();
    if (dragger == nullptr) {
        return;
    }
    dragger->isActive = false;
    Engine::Audio::PlaySound(chimeSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    const Engine::SpriteRenderer* target = _fixedCircleSprites[static_cast<size_t>(position)].Get();
    if (target == nullptr) {
        return;
    }
    // The target's local position is used as it stands, so circle and target need parents that
    // share one coordinate space.
    Engine::TransformTweens::LocalMove(dragger->GetTransform(), target->GetTransform().LocalPosition(),
                                       SNAP_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this, circle, position] { OnCirclePlaced(circle, position); });
}

void Level37::OnCirclePlaced(size_t circle, int position) {
    const size_t index = static_cast<size_t>(position);
    Tools::TriggerEmitter* place = _correctPos[index].Get();
    if (place != nullptr) {
        // A position takes one circle.
        place->GetSceneObject().SetActive(false);
    }
    if (Engine::SpriteRenderer* sprite = _fixedCircleSprites[index].Get()) {
        sprite->SetColor(_enabledColor);
    }
    if (Tools::Dragger* dragger = _circleDraggers[circle].Get()) {
        dragger->isActive = false;
        if (place != nullptr) {
            // The place was switched off above, but its transform can still be read.
            dragger->GetTransform().SetLocalPosition(place->GetTransform().LocalPosition());
        }
    }
    ExtensionMethods::WaitAndDo(*this, NEXT_CIRCLE_SECONDS, [this] { NextStep(); });
}

void Level37::NextStep() {
    // The count before this circle: after the first, placed is 0, _correct becomes 1 and dragger 1
    // is enabled; the last circle is the one that finds CIRCLE_COUNT - 1 here.
    const int placed = _correct;
    ++_correct;
    if (placed == CIRCLE_COUNT - 1) {
        for (size_t i = 0; i < static_cast<size_t>(CIRCLE_COUNT); ++i) {
            if (i < _fixedCircles.size()) {
                if (Tools::AutoColorTween* tween = _fixedCircles[i].Get()) {
                    tween->PlayColorTween(0.0f, true);
                }
            }
            if (i < _circleDraggers.size()) {
                if (Tools::Dragger* dragger = _circleDraggers[i].Get()) {
                    if (auto* tween = dragger->GetSceneObject().GetComponent<Tools::AutoColorTween>()) {
                        tween->PlayColorTween(0.0f, true);
                    }
                }
            }
        }
        Win(0.5f, 2.0f);
        return;
    }
    const size_t next = static_cast<size_t>(placed + 1);
    if (next >= _circleDraggers.size()) {
        return;
    }
    if (Tools::Dragger* dragger = _circleDraggers[next].Get()) {
        if (auto* sprite = dragger->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            sprite->SetColor(_enabledColor);
        }
        dragger->isActive = true;
    }
}

}  // namespace Plumwick::Levels
