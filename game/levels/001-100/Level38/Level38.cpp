/*
 * Runs level 38: a tap flips an arrow between two rotations, and a trigger in the middle of the
 * row reports the star card coming and going. Both paths lead to CheckWin, which needs the star in
 * place and all three target rotations at 0. The rules read the targets in _arrowRot, set at the
 * tap, and not the transforms, which take half a second to follow.
 */
#include "game/levels/001-100/Level38/Level38.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/Switcher.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Each arrow flips between two turns: the one it starts at and the other.
float RotationFor(int arrow, int toggle) {
    // Toggle 0 and 1 give 0 and -180 for arrow 1, 0 and 180 for arrow 2, -90 and 0 for arrow 3.
    // Arrow 1's zero comes out as -0.0, which still equals 0.0f, and the other values are exact
    // too, so comparing with == works.
    switch (arrow) {
        case 1:
            return static_cast<float>(toggle) * -180.0f;
        case 2:
            return static_cast<float>(toggle) * 180.0f;
        default:
            return static_cast<float>(toggle) * 90.0f - 90.0f;
    }
}

}  // namespace

float Level38::TargetRotation(int arrow) const {
    return _arrowRot[arrow - 1];
}

Level38::Arrow Level38::ArrowAt(int arrow) const {
    switch (arrow) {
        case 1:
            return {_arrow1.Get(), _arrow1Color.Get(), _circle1.Get()};
        case 2:
            return {_arrow2.Get(), _arrow2Color.Get(), _circle2.Get()};
        default:
            return {_arrow3.Get(), _arrow3Color.Get(), _circle3.Get()};
    }
}

void Level38::Start() {
    if (Tools::TriggerEmitter* place = _correctTrigger.Get()) {
        Listen(place->onTriggerEnter2D, &Level38::OnCorrectPlaceEntered);
        Listen(place->onTriggerExit2D, &Level38::OnCorrectPlaceExited);
    }
    for (int k = 1; k <= ARROW_COUNT; ++k) {
        // The lambda copies k, so each arrow's listener keeps its own number after the loop moves
        // on.
        if (Tools::Toucher* toucher = ArrowAt(k).toucher) {
            Keep(toucher->onClick.Listen([this, k] { OnArrowClicked(k); }));
        }
    }
    if (Tools::Switcher* row = switcher.Get()) {
        Listen(row->onItemsSwitched, &Level38::OnItemsSwitched);
    }
}

void Level38::OnItemsSwitched() {
    Engine::Audio::PlaySound(slideSFX);
}

void Level38::OnArrowClicked(int arrow) {
    Tools::Toucher* toucher = ArrowAt(arrow).toucher;
    if (toucher == nullptr) {
        return;
    }
    // Taps are ignored during the turn, so two turns of one arrow never overlap.
    toucher->isActive = false;
    int& toggle = _toggle[arrow - 1];
    toggle = 1 - toggle;
    _arrowRot[arrow - 1] = RotationFor(arrow, toggle);
    Engine::TransformTweens::LocalRotate(toucher->GetTransform(), {0.0f, 0.0f, _arrowRot[arrow - 1]},
                                         TURN_SECONDS)
        .OnComplete([this, arrow] {
            // Judged when the turn ends, not at the tap: the star may have arrived or left in that
            // half second. With the star away the arrow is freed for another tap.
            if (_isCorrect) {
                Confirm(arrow);
                CheckWin();
            } else if (Tools::Toucher* turned = ArrowAt(arrow).toucher) {
                turned->isActive = true;
            }
        });
    Engine::Audio::PlaySound(switchSFX);
}

void Level38::Confirm(int arrow) {
    const Arrow parts = ArrowAt(arrow);
    if (parts.color != nullptr) {
        parts.color->PlayColorTween(0.0f, true);
    }
    if (parts.circle != nullptr) {
        parts.circle->TriggerAnimation();
    }
    if (parts.toucher != nullptr) {
        parts.toucher->isActive = false;
    }
}

// Other cards can pass through the same trigger, so only the tagged star counts.
void Level38::OnCorrectPlaceEntered(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(STAR_TAG)) {
        return;
    }
    // Whether or not the star is still there by then.
    ExtensionMethods::WaitAndDo(*this, LOCK_DRAG_SECONDS, [this] {
        for (const Engine::Ref<Tools::Dragger>& entry : _allDraggers) {
            if (Tools::Dragger* dragger = entry.Get()) {
                dragger->isActive = false;
            }
        }
    });
    // Set before CheckWin, which returns at once without it.
    _isCorrect = true;
    for (int k = 1; k <= ARROW_COUNT; ++k) {
        // Arrows already right get their confirmation and lock now; the others stay free to be
        // turned.
        if (_arrowRot[k - 1] == 0.0f) {
            Confirm(k);
        }
    }
    CheckWin();
}

void Level38::OnCorrectPlaceExited(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(STAR_TAG)) {
        _isCorrect = false;
    }
}

void Level38::CheckWin() {
    // IsOver keeps a later call, such as the end of a turn, from winning a second time.
    if (!_isCorrect || IsOver()) {
        return;
    }
    for (const float rotation : _arrowRot) {
        if (rotation != 0.0f) {
            return;
        }
    }
    Win(0.5f, 2.0f);
    Engine::Audio::PlaySound(correctSFX);
}

}  // namespace Plumwick::Levels
