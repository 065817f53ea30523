/*
 * Places a draggable copy of the shell's menu button where the real one stands, hides the real
 * one, and wins once a draggable object enters the target's trigger. Start launches Init, which
 * prepares texts, squares and listeners, while a second task waits for the gameplay layout and
 * then places the copy. The two tasks share flags for the level's start and the stored return
 * point. The real button belongs to the shell and outlives the level, so OnDestroy shows it again.
 */
#include "game/levels/001-100/Level20/Level20.h"

#include <cmath>
#include <exception>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIText.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/IGameplayLayout.h"
#include "game/common/UI/IMenuButtonController.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

constexpr float SQUARE_INTRO_SECONDS = 1.2f;
// Half of the intro time, so the squares overlap: three of them start at 0, 0.6 and 1.2 seconds,
// and the last is done at 2.4.
constexpr float SQUARE_INTERVAL = 0.6f;
constexpr glm::vec3 SINK_OFFSET{0.1f, -0.05f, 0.0f};
constexpr float SINK_MOVE_SECONDS = 0.2f;
constexpr float SINK_SCALE = 0.5f;
constexpr float SINK_SCALE_SECONDS = 0.4f;
// Shrink and fade start together after the move, and the fade is the longer one. It therefore sets
// the moment of the win, about 0.2 + 1.0 = 1.2 seconds after the drop.
constexpr float SINK_FADE_SECONDS = 1.0f;
// About ten seconds at 60 frames per second.
constexpr int LAYOUT_WAIT_FRAMES = 600;

// The menu button of the running gameplay layout; null without services or layout.
Engine::Task<Engine::Component*> RealMenuButtonAsync() {
    // The button is looked up anew on each call instead of being kept, and a missing link anywhere
    // in the chain gives null, which both callers treat as nothing to do.
    GameServices* services = GameServices::Instance();
    Plumwick::UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
    if (ui == nullptr) {
        co_return nullptr;
    }
    IGameplayLayout* layout = co_await ui->GameplayLayout();
    IMenuButtonController* controller = layout != nullptr ? layout->MenuButtonController() : nullptr;
    co_return controller != nullptr ? controller->MenuButton() : nullptr;
}

}  // namespace

void Level20::Start() {
    // The listener is in place before Init starts, so the announcement cannot slip past. It sets a
    // flag that the waiting task polls, which also works if the level is announced before the
    // polling begins.
    Keep(LevelManager::OnLevelStarted().Listen([this](int32_t) { _levelStarted = true; }));
    Init().Forget();
}

Engine::Task<> Level20::Init() {
    // The scene may be unloaded while the texts load.
    const Engine::Ref<Level20> self(this);
    try {
        if (::LevelText* text = levelText.Get()) {
            // The text must be loaded before the setter reads the question further down.
            co_await text->InitializeAsync(0);
        }
        co_await Engine::NextFrame();
        if (!self) {
            co_return;
        }
        StartCoroutine(SquaresIntroRoutine());
        // Not awaited: it may wait many frames for the layout, and the listeners below must not be
        // held up by that.
        SetTrickyMenuButtonPosition().Forget();
        if (Tools::Dragger* dragger = circleDragger.Get()) {
            dragger->UpdateAutoResetPosition();
        }
        // Together with the check in SetTrickyMenuButtonPosition this covers both orders. If the
        // copy was moved first, the return point just taken is already the new one; if it is moved
        // later, the flag tells that method to take the point again.
        _resetPositionTaken = true;
        Tools::TrickyPlaceSetter* setter = trickyPlaceSetter.Get();
        if (Engine::UIText* question = questionText.Get(); setter != nullptr && question != nullptr) {
            setter->Initialize(*question);
        }
        if (Tools::TriggerEmitter* target = circleTE.Get()) {
            Keep(target->onTriggerEnter2D.Listen([this](Engine::Collider2D& other) { OnDropped(other); }));
        }
        for (size_t i = 0; i < squares.size(); ++i) {
            if (Tools::Toucher* toucher = squares[i].squareToucher.Get()) {
                // The index is captured, not a reference, and the square is looked up at the
                // click, so squares must not become shorter after this.
                Keep(toucher->onClick.Listen([this, i] { OnSquareClicked(squares[i]); }));
            }
        }
    } catch (const std::exception& error) {
        // Nobody awaits this task, so an exception is logged here rather than passed on.
        Engine::Log::Error(LogInfo("Level20", "Init", error.what()).ToString());
    }
}

Engine::Task<> Level20::SetTrickyMenuButtonPosition() {
    // The level may close while this waits; it must not touch a level that is gone.
    const Engine::Ref<Level20> self(this);
    try {
        // The level flow enables the layout only after the level scene has started, and the layout
        // shows its button again each time it is enabled: take the button once the level is
        // announced (the layout is up then), or after a generous wait.
        for (int frame = 0; frame < LAYOUT_WAIT_FRAMES && self && !_levelStarted; ++frame) {
            co_await Engine::NextFrame();
        }
        if (!self) {
            co_return;
        }
        Engine::Component* found = co_await RealMenuButtonAsync();
        if (found == nullptr || !self) {
            co_return;
        }
        // The button belongs to the shell and may disappear during the delay below, so it is held
        // through a Ref and fetched again before use.
        const Engine::Ref<Engine::Component> realButton(found);
        Engine::Camera* camera = Engine::Camera::Main();
        if (Engine::Transform* copy = menuButtonOnSprite.Get(); copy != nullptr && camera != nullptr) {
            // The layout is a screen-overlay canvas: its world space is the screen.
            const glm::vec2 screen =
                Engine::RectTransformUtility::WorldToScreenPoint(nullptr, found->GetTransform().Position());
            // Passing the copy's present distance from the camera keeps it in its own plane. With
            // the camera at z = -10 and the copy at z = 0 the depth is 10.
            const float depth = std::abs(camera->GetTransform().Position().z - copy->Position().z);
            copy->SetPosition(camera->ScreenToWorldPoint(screen, depth));
            // Placed after Init took the draggable's return point: it must return here instead.
            if (Tools::Dragger* dragger = circleDragger.Get(); dragger != nullptr && _resetPositionTaken) {
                dragger->UpdateAutoResetPosition();
            }
        }
        // By now the copy is already in position, so the real button is not taken away before its
        // replacement has been placed.
        co_await Engine::Delay(HIDE_REAL_BUTTON_DELAY_MS);
        // A level closed within the delay has already shown the button again: hiding it now would
        // leave the shell without its menu button.
        if (!self) {
            co_return;
        }
        if (Engine::Component* button = realButton.Get()) {
            button->GetSceneObject().SetActive(false);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("Level20", "SetTrickyMenuButtonPosition", error.what()).ToString());
    }
}

Engine::Routine Level20::SquaresIntroRoutine() {
    for (size_t i = 0; i < squares.size(); ++i) {
        // The pause comes before every square but the first, so the intro starts at once and does
        // not end on an idle wait.
        if (i > 0) {
            co_yield Engine::Wait::Seconds(SQUARE_INTERVAL);
        }
        const ClickableSquare& square = squares[i];
        if (Engine::Transform* parent = square.squareParentTransform.Get()) {
            Engine::TransformTweens::Scale(*parent, glm::vec3(1.0f), SQUARE_INTRO_SECONDS)
                .SetEase(Engine::Ease::OutBack);
        }
        if (Engine::SpriteRenderer* sprite = square.squareSpriteRenderer.Get()) {
            // Just the alpha is cleared and the colour kept. Without this, a sprite that is
            // already opaque would show at once instead of fading in.
            Engine::Color clear = sprite->GetColor();
            clear.a = 0.0f;
            sprite->SetColor(clear);
            Engine::RendererTweens::Fade(*sprite, 1.0f, SQUARE_INTRO_SECONDS).SetEase(Engine::Ease::OutQuad);
        }
    }
}

void Level20::OnSquareClicked(const ClickableSquare& square) {
    for (const Engine::Ref<AnimationTrigger>& trigger : square.clickedAnimationTriggers) {
        if (AnimationTrigger* animation = trigger.Get()) {
            animation->TriggerAnimation();
        }
    }
    // The haptic does not depend on the triggers, so a square without animations still responds to
    // the click.
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level20::OnDropped(Engine::Collider2D& other) {
    Engine::SceneObject& dropped = other.GetSceneObject();
    // The trigger reports whatever collider enters it, so objects without the draggable tag are
    // turned away first.
    if (!dropped.CompareTag(DRAGGABLE_TAG)) {
        return;
    }
    // Dragging is switched off before the move starts, so that the finger and the tween do not
    // both steer the object.
    if (auto* dragger = dropped.GetComponent<Tools::Dragger>()) {
        dragger->isActive = false;
    }
    const Tools::TriggerEmitter* target = circleTE.Get();
    if (target == nullptr) {
        return;
    }
    Engine::Transform& transform = dropped.GetTransform();
    const Engine::Ref<Engine::SceneObject> droppedRef(&dropped);
    // The object ends slightly off the target's centre: for a target at (2, 1, 0) it comes to rest
    // at (2.1, 0.95, 0).
    Engine::TransformTweens::Move(transform, target->GetTransform().Position() + SINK_OFFSET,
                                  SINK_MOVE_SECONDS)
        .OnComplete([this, droppedRef] {
            // The object may be destroyed while the tween runs; then neither the next text nor the
            // win follows.
            Engine::SceneObject* sinking = droppedRef.Get();
            if (sinking == nullptr) {
                return;
            }
            if (::LevelText* text = levelText.Get()) {
                text->ShowNextText();
            }
            Engine::Audio::PlaySound(bellSFX);
            Engine::TransformTweens::Scale(sinking->GetTransform(), SINK_SCALE, SINK_SCALE_SECONDS);
            // The copy's glyph goes with its plate.
            for (Engine::SpriteRenderer* child : sinking->GetComponentsInChildren<Engine::SpriteRenderer>()) {
                // The list can include the object's own sprite. It is left out because its fade is
                // started separately below and carries the win.
                if (&child->GetSceneObject() != sinking) {
                    Engine::RendererTweens::Fade(*child, 0.0f, SINK_FADE_SECONDS)
                        .SetEase(Engine::Ease::Linear);
                }
            }
            if (auto* sprite = sinking->GetComponent<Engine::SpriteRenderer>()) {
                Engine::RendererTweens::Fade(*sprite, 0.0f, SINK_FADE_SECONDS)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([this] { Win(0.5f, 2.0f); });
            } else {
                // With no sprite there is no fade to wait for, so the win is called directly;
                // otherwise the level could not end.
                Win(0.5f, 2.0f);
            }
            PlayHaptic(HapticPresetType::MediumImpact);
        });
}

void Level20::OnDestroy() {
    // OnDestroy cannot wait for the layout, so the task is left to finish by itself.
    ShowRealMenuButtonAsync().Forget();
}

Engine::Task<> Level20::ShowRealMenuButtonAsync() {
    try {
        // Touches no field of the level, because it may resume after the level is gone. That is
        // why it asks for the button again and does not rely on a stored one.
        if (Engine::Component* button = co_await RealMenuButtonAsync()) {
            button->GetSceneObject().SetActive(true);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("Level20", "OnDestroy", error.what()).ToString());
    }
}

}  // namespace Plumwick::Levels
