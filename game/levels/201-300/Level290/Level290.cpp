/*
 * Counts the music, sound and haptic settings as they are changed and wins the level at the third.
 * The three event handlers pass their own flag to CountSetting, which gives feedback, updates the
 * counter and, when full, closes the settings panel and schedules the win.
 */
#include "game/levels/201-300/Level290/Level290.h"

#include <exception>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/GameplayRequests.h"
#include "game/common/Events/HapticSettingChangedEvent.h"
#include "game/common/Events/IngameSettingsPanelCloseRequest.h"
#include "game/common/Events/MusicSettingChangedEvent.h"
#include "game/common/Events/SoundSettingChangedEvent.h"
#include "game/common/UI/IIngameSettingsPanel.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

using GameEvents::GameplayEvents;

void Level290::OnEnable() {
    ListenWhileEnabled<GameplayEvents>(&Level290::OnMusicChanged);
    ListenWhileEnabled<GameplayEvents>(&Level290::OnSoundChanged);
    ListenWhileEnabled<GameplayEvents>(&Level290::OnHapticChanged);
}

// Remembers the scale that BounceCounter returns to, so it has to be read before a bounce alters
// it.
void Level290::Start() {
    if (const Engine::TextRenderer* text = _progressText.Get()) {
        _originalScale = text->GetTransform().LocalScale();
    }
}

void Level290::OnMusicChanged(const GameEvents::Gameplay::MusicSettingChangedEvent&) {
    CountSetting(_musicDone);
}

void Level290::OnSoundChanged(const GameEvents::Gameplay::SoundSettingChangedEvent&) {
    CountSetting(_soundDone);
}

void Level290::OnHapticChanged(const GameEvents::Gameplay::HapticSettingChangedEvent&) {
    CountSetting(_hapticDone);
}

// The flag is a reference to the caller's member, so a setting switched back and forth counts
// once: music, music, sound gives 2.
void Level290::CountSetting(bool& done) {
    if (_progress >= SETTINGS_COUNT || done) {
        return;
    }
    Kit::PlaySoundOnce(_checkSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    done = true;
    ++_progress;
    BounceCounter();
    if (_progress < SETTINGS_COUNT) {
        return;
    }
    CloseSettingsPanel();
    // The win does not depend on whether the panel was closed: CloseSettingsPanel logs its
    // failures and returns normally.
    ExtensionMethods::WaitAndDo(*this, WIN_AFTER_SECONDS, [this] {
        if (AnimationTrigger* outline = _outlineAnimation.Get()) {
            outline->TriggerAnimation();
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    });
}

void Level290::BounceCounter() {
    Engine::TextRenderer* text = _progressText.Get();
    if (text == nullptr) {
        return;
    }
    text->SetText(std::to_string(_progress));
    // A bounce may still be running. It is stopped and the scale put back first, so that two
    // tweens do not fight over the transform and the new bounce starts from the original size.
    _bounceSequence.Kill();
    Engine::Transform& transform = text->GetTransform();
    Engine::Tweens::Kill(transform);
    transform.SetLocalScale(_originalScale);
    // With the defaults the text grows to 1.3 times its size in 0.1 seconds and shrinks back in
    // another 0.1.
    const float half = _bounceDuration / 2.0f;
    _bounceSequence =
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::Scale(transform, _originalScale * _bounceScaleMultiplier, half)
                        .SetEase(Engine::Ease::OutQuad))
            .Append(Engine::TransformTweens::Scale(transform, _originalScale, half)
                        .SetEase(Engine::Ease::InOutQuad))
            .SetTarget(*this);
}

void Level290::CloseSettingsPanel() {
    // The request bus throws when nobody handles the request: only the shown panel does.
    const IIngameSettingsPanel* panel = Engine::FindObjectOfType<IIngameSettingsPanel>();
    // A panel that exists but is disabled counts as closed, so no request is sent.
    if (panel == nullptr || !panel->IsActiveAndEnabled()) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("Level290", "CloseSettingsPanel",
                                                  "the settings panel is not open to be closed")
                .ToString());
        return;
    }
    // An exception from the request ends here as a log entry; if it escaped, CountSetting would
    // not get to schedule the win.
    try {
        GameRequests::GameplayRequests::Request(GameRequests::Gameplay::IngameSettingsPanelCloseRequest{});
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("Level290", "CloseSettingsPanel", error.what()).ToString());
    }
}

}  // namespace Plumwick::Levels
