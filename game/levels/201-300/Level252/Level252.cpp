/*
 * Runs on the hint panel's opened and closed events: opening lifts the key, closing either sinks
 * it again or, once the key is taken, wins. A tap on the lifted key starts the growth, whose end
 * requests that the panel close. The win itself is declared only in the closed handler, so a close
 * by the level and a close by the player end the same way. Three flags carry the state between
 * handlers, and the ones for a taken key and a finished level are never cleared here.
 */
#include "game/levels/201-300/Level252/Level252.h"

#include <exception>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/GameplayRequests.h"
#include "game/common/Events/HintPanelCloseRequest.h"
#include "game/common/Events/HintPanelOpenedEvent.h"
#include "game/common/Events/OnHintPanelClosed.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using GameEvents::GameplayEvents;
using GameRequests::GameplayRequests;

// Once taken the key draws under the shell's canvas: the success screen that follows covers it.
constexpr int TAKEN_KEY_SORTING_ORDER = -1;

}  // namespace

void Level252::OnEnable() {
    ListenWhileEnabled<GameplayEvents>(&Level252::OnHintPanelOpened);
    ListenWhileEnabled<GameplayEvents>(&Level252::OnHintPanelClosed);
}

// The resting height and scale are read before any tween changes them: a close without the key
// returns it to that height, and the growth multiplies that scale.
void Level252::Start() {
    if (const Engine::Button* key = _keyButton.Get()) {
        const Engine::Transform& transform = key->GetTransform();
        _keyStartPositionY = transform.LocalPosition().y;
        _keyStartScale = transform.LocalScale();
    }
    for (const DraggableObject& object : _draggableObjects) {
        Tools::Dragger* dragger = object.Dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        // The handler gets its own copy of the reference, so it does not depend on the loop's
        // element, and it looks the trigger up again at each drag.
        const Engine::Ref<AnimationTrigger> outline = object.OutlineTrigger;
        Keep(dragger->onDragStarted.Listen([outline] {
            PlayHaptic(HapticPresetType::LightImpact);
            if (AnimationTrigger* trigger = outline.Get()) {
                trigger->TriggerAnimation();
            }
        }));
        Keep(dragger->onDragEnded.Listen([this] {
            Kit::PlaySoundOnce(_dragEndSFX);
            PlayHaptic(HapticPresetType::LightImpact);
        }));
    }
    if (Engine::Button* key = _keyButton.Get()) {
        Listen(key->onClick, &Level252::OnKeyClicked);
    }
}

void Level252::MoveKeyTo(float localY) {
    if (Engine::Button* key = _keyButton.Get()) {
        Engine::TransformTweens::LocalMoveY(key->GetTransform(), localY, KEY_MOVE_SECONDS);
    }
}

void Level252::OnHintPanelOpened(const GameEvents::Gameplay::HintPanelOpenedEvent&) {
    _isHintPanelOpen = true;
    MoveKeyTo(_heightTarget);
}

void Level252::OnKeyClicked() {
    // Taps count only between the panel's opening and its closing, and only once: a second tap
    // during the growth would restart the tweens and send a second request.
    if (!_isHintPanelOpen || _isKeyActivated) {
        return;
    }
    Kit::PlaySoundOnce(_keyActivateSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (Engine::Image* image = _keyImage.Get(); image != nullptr && _bigKeySprite != nullptr) {
        image->SetSprite(_bigKeySprite);
    }
    // Must be set before any close request goes out, because OnHintPanelClosed reads it to choose
    // between winning and sinking the key.
    _isKeyActivated = true;
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetSortingOrder(TAKEN_KEY_SORTING_ORDER);
    }
    // With no key there is no tween to report its end, so the request is sent at once.
    Engine::Button* key = _keyButton.Get();
    if (key == nullptr) {
        RequestHintPanelClose();
        return;
    }
    Engine::Transform& transform = key->GetTransform();
    Engine::TransformTweens::LocalMove(transform, glm::vec3(0.0f), _animationDuration)
        .SetEase(Engine::Ease::OutBack);
    // Both tweens last equally long, so hanging the request on this one keeps the panel open until
    // the key has arrived as well. A start scale of 1 with the default multiplier of 4 ends at 4,
    // after OutBack's brief overshoot.
    Engine::TransformTweens::Scale(transform, _keyStartScale * _scaleMultiplier, _animationDuration)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this] { RequestHintPanelClose(); });
}

void Level252::RequestHintPanelClose() {
    // A panel closed by the player during the growth has already won; nobody takes the request then.
    if (_isLevelCompleted) {
        return;
    }
    // A failed request is logged and does not escape into the tween's callback. The key stays
    // taken, so a later close by the player still wins.
    try {
        GameplayRequests::Request(GameRequests::Gameplay::HintPanelCloseRequest{});
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("Level252", "RequestHintPanelClose", error.what())
                .ToString());
    }
}

void Level252::OnHintPanelClosed(const GameEvents::Gameplay::OnHintPanelClosed&) {
    if (_isKeyActivated) {
        if (_isLevelCompleted) {
            return;
        }
        // Set before Win, so a repeated closed event cannot win twice and a growth still running
        // sends no request when it ends.
        _isLevelCompleted = true;
        for (const DraggableObject& object : _draggableObjects) {
            if (AnimationTrigger* trigger = object.OutlineTrigger.Get()) {
                trigger->TriggerAnimation();
            }
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
        return;
    }
    // Reached only while the key is untaken. A closed event with no opening before it moves
    // nothing.
    if (_isHintPanelOpen) {
        _isHintPanelOpen = false;
        MoveKeyTo(_keyStartPositionY);
    }
}

}  // namespace Plumwick::Levels
