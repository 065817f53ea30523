/*
 * Handles two independent inputs: a switch that swaps the dark and light scenes, and a circle that
 * wins on its third tap. Start wires both and places the switch on the screen. A switch tap runs
 * ChangeSwitch, whose event leads to OnSwitchChanged, where the scene is swapped, the new theme is
 * announced and the sound played. Initialize raises no event, so the scene must be built already
 * showing its dark version.
 */
#include "game/levels/001-100/Level3/Level3.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/Events/ColorThemeChangedEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/CircleButtonOnSprite.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float KNOB_MOVE_SECONDS = 0.5f;
constexpr float BACKGROUND_FADE_SECONDS = 0.4f;
constexpr int WINNING_TAP = 3;
constexpr float LIGHT_FADE_DELAY = 0.9f;
constexpr float LIGHT_FADE_SECONDS = 0.2f;

}  // namespace

void Level3::SwitchButton::Initialize() {
    if (Tools::Toucher* toucher = switchToucher.Get()) {
        // The handler keeps this button's address, so the button must stay where it is once
        // initialized.
        _click = toucher->onClick.Listen([this] { ChangeSwitch(); });
    }
    Engine::Transform* handle = switchHandle.Get();
    Engine::Transform* darkPoint = switchHandleDarkPoint.Get();
    if (handle != nullptr && darkPoint != nullptr) {
        handle->SetPosition(darkPoint->Position());
    }
    isDarkMode = true;
    ApplyColors(darkModeBackgroundColor, darkModeToggleColor);
}

void Level3::SwitchButton::ChangeSwitch() {
    Engine::Transform* handle = switchHandle.Get();
    // Chosen from the mode before the flip: in dark mode the knob heads for the light point.
    // Flipping first would send it to the end where it already stands.
    Engine::Transform* target = isDarkMode ? switchHandleLightPoint.Get() : switchHandleDarkPoint.Get();
    if (handle != nullptr && target != nullptr) {
        // A second tap within the half second would otherwise leave two moves pulling the knob to
        // opposite ends.
        Engine::Tweens::Kill(*handle);
        Engine::TransformTweens::Move(*handle, target->Position(), KNOB_MOVE_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    }
    isDarkMode = !isDarkMode;
    if (isDarkMode) {
        ApplyColors(darkModeBackgroundColor, darkModeToggleColor);
    } else {
        ApplyColors(lightModeBackgroundColor, lightModeToggleColor);
    }
    onSwitchChanged.Invoke(isDarkMode);
    PlayHaptic(HapticPresetType::RigidImpact);
}

// Takes effect at once, while the knob may still be sliding. Each renderer is optional.
void Level3::SwitchButton::ApplyColors(const Engine::Color& background, const Engine::Color& toggle) const {
    if (Engine::SpriteRenderer* track = switchBackgroundSpriteRenderer.Get()) {
        track->SetColor(background);
    }
    if (Engine::SpriteRenderer* knob = switchHandleSpriteRenderer.Get()) {
        knob->SetColor(toggle);
    }
}

void Level3::Start() {
    switchButton.Initialize();
    Listen(switchButton.onSwitchChanged, &Level3::OnSwitchChanged);
    if (Tools::CircleButtonOnSprite* circle = circleButton.Get()) {
        Listen(circle->onClick, &Level3::OnCircleClicked);
    }
    // Can follow Initialize because the scene makes the knob and both end points children of this
    // parent, so they move together.
    SetSwitchButtonPosition();
}

// Turns the viewport fraction into a screen point and that into a world point at the parent's
// depth. On failure the error is logged, the parent stays where it was and the level goes on.
void Level3::SetSwitchButtonPosition() {
    try {
        Engine::Camera* camera = Engine::Camera::Main();
        if (camera == nullptr) {
            throw std::logic_error("no main camera to place the switch by");
        }
        Engine::Transform* parent = switchButtonParentTransform.Get();
        if (parent == nullptr) {
            throw std::logic_error("no switch parent to place");
        }
        const glm::vec3 screen = camera->ViewportToScreenPoint({SWITCH_VIEWPORT_X, SWITCH_VIEWPORT_Y, 0.0f});
        const glm::vec3 parentPosition = parent->Position();
        // The distance from the camera along z: a camera at -10 and a parent at 0 give 10.
        const float depth = std::abs(camera->GetTransform().Position().z - parentPosition.z);
        const glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, depth));
        parent->SetPosition({world.x, world.y, parentPosition.z});
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("Level3", "SetSwitchButtonPosition", error.what())
                .ToString());
    }
}

void Level3::OnSwitchChanged(bool isDark) {
    if (Engine::Transform* dark = darkModeTransform.Get()) {
        dark->GetSceneObject().SetActive(isDark);
    }
    if (Engine::Transform* light = lightModeTransform.Get()) {
        light->GetSceneObject().SetActive(!isDark);
    }
    if (Engine::SpriteRenderer* shown = (isDark ? darkModeSpriteRenderer : lightModeSpriteRenderer).Get()) {
        // Stops a fade left over from an earlier switch, which would compete with the new one for
        // the same alpha.
        Engine::Tweens::Kill(*shown);
        Engine::Color transparent = shown->GetColor();
        transparent.a = 0.0f;
        // The last fade left the alpha at or near 1, so it must return to 0 for the background to
        // fade in again.
        shown->SetColor(transparent);
        Engine::RendererTweens::Fade(*shown, 1.0f, BACKGROUND_FADE_SECONDS).SetEase(Engine::Ease::OutQuad);
    }
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::ColorThemeChangedEvent(isDark));
    Engine::Audio::PlaySound(switchSFX);
}

void Level3::OnCircleClicked() {
    ++buttonClickCount;
    PlayHaptic(HapticPresetType::SoftImpact);
    switch (buttonClickCount) {
        case 1:
            Engine::Audio::PlaySound(firstClickSFX);
            break;
        case 2:
            Engine::Audio::PlaySound(secondClickSFX);
            break;
        case WINNING_TAP:
            Engine::Audio::PlaySound(thirdClickSFX);
            break;
        default:
            break;
    }
    // An exact match, so taps before the third go no further and a later count could not win a
    // second time.
    if (buttonClickCount != WINNING_TAP) {
        return;
    }
    for (const Engine::Ref<AnimationTrigger>& animation : buttonSuccessAnimations) {
        if (AnimationTrigger* trigger = animation.Get()) {
            // The scene builds these objects inactive, so they are shown before their animation
            // starts.
            trigger->GetSceneObject().SetActive(true);
            trigger->TriggerAnimation();
        }
    }
    if (Tools::CircleButtonOnSprite* circle = circleButton.Get()) {
        circle->SetEnabled(false);
    }
    if (Engine::SpriteRenderer* light = lightModeSpriteRenderer.Get()) {
        // Ends 1.1 seconds after the winning tap and uncovers the camera's own background. In dark
        // mode the light scene is inactive, so nothing is seen of it.
        Engine::RendererTweens::Fade(*light, 0.0f, LIGHT_FADE_SECONDS)
            .SetEase(Engine::Ease::Linear)
            .SetDelay(LIGHT_FADE_DELAY);
    }
    Win(0.5f, 1.0f);
}

}  // namespace Plumwick::Levels
