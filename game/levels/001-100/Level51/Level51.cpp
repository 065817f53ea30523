/*
 * Runs a level that is driven by the smoothed brightness of the camera. A coroutine waits for a
 * settled reading, keeps it as the starting point, picks the dark or bright mode from it and fades
 * an overlay in. Once that fade ends, the per-frame update blends the overlay by how far the light
 * has come toward the mode's target. Reaching the target shows the button and ends the blending
 * for good; a tap on the button then wins.
 */
#include "game/levels/001-100/Level51/Level51.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/readers/LightMeterReader.h"

namespace Plumwick::Levels {
namespace {

constexpr float SETTLE_SECONDS = 0.5f;
constexpr float OVERLAY_IN_SECONDS = 0.1f;
constexpr float BUTTON_IN_SECONDS = 0.5f;
constexpr float OVERLAY_OUT_SECONDS = 0.4f;

Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Level51::AmbienceLevel Level51::AmbienceOf(float firstLuma) {
    return firstLuma < DARK_BELOW ? AmbienceLevel::Dark : AmbienceLevel::Bright;
}

// Rising and falling targets share one formula because the signs cancel: from 0.6 to 0.2, a luma
// of 0.4 gives -0.2 / -0.4 = 0.5. Light that moves away from the target gives a negative value,
// which is clamped to 0.
float Level51::Progress(float luma, float start, float target) {
    // Equal ends would divide by zero, so they count as no progress.
    if (start == target) {
        return 0.0f;
    }
    const float t = (luma - start) / (target - start);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

bool Level51::Opens(AmbienceLevel level, float luma) {
    return level == AmbienceLevel::Dark ? luma >= DARK_TARGET : luma <= BRIGHT_TARGET;
}

void Level51::Start() {
    StartCoroutine(CalibrationRoutine());
    // The click listener is attached while the button is hidden, so OpenButton only has to
    // activate the object.
    if (Tools::Toucher* button = buttonToucher.Get()) {
        button->GetSceneObject().SetActive(false);
        Listen(button->onClick, &Level51::OnButtonClicked);
    }
    if (Engine::SpriteRenderer* overlay = lightEffect.Get()) {
        overlay->GetSceneObject().SetActive(false);
    }
}

bool Level51::HasReading() const {
    const LightMeterReader* meter = lightMeter.Get();
    return meter != nullptr && meter->Ready();
}

Engine::Routine Level51::CalibrationRoutine() {
    co_yield Engine::Wait::NextFrame();
    // Ready alone does not promise a reading: the smoothed luma is -1 until the first sample.
    co_yield Engine::Wait::Until([this] { return HasReading() && lightMeter->LumaEMA() >= 0.0f; });
    co_yield Engine::Wait::NextFrame();
    co_yield Engine::Wait::Seconds(SETTLE_SECONDS);
    // The meter is checked again because it is dereferenced next and may have stopped being ready
    // during the waits.
    if (!HasReading()) {
        co_return;
    }
    _startLuma = luma = lightMeter->LumaEMA();
    ambientLevel = AmbienceOf(_startLuma);
    const bool dark = ambientLevel == AmbienceLevel::Dark;
    _targetLuma = dark ? DARK_TARGET : BRIGHT_TARGET;
    const Engine::Color& textColor = dark ? darkColorText : brightColorText;
    SetLevelTextColor(textColor);
    if (Tools::AutoColorTween* tween = levelTextColorTween.Get()) {
        // Set at once: the question has to read against the overlay it sits on.
        tween->ChangeInitialColor(textColor, true);
    }
    if (Engine::SpriteRenderer* overlay = lightEffect.Get()) {
        overlay->GetSceneObject().SetActive(true);
        Engine::Color color = dark ? darkColorBackground : brightColorBackground;
        // The color's own alpha is kept before it is zeroed, so the fade ends at the opacity
        // Update uses at progress 0.
        const float alpha = color.a;
        color.a = 0.0f;
        overlay->SetColor(color);
        // _initialized waits for the end of the fade because Update writes the whole color, alpha
        // included, and would fight the tween. The callback holds a Ref since the level may be
        // gone by then.
        Engine::RendererTweens::Fade(*overlay, alpha, OVERLAY_IN_SECONDS)
            .OnComplete([self = Engine::Ref<Level51>(this)] {
                if (Level51* level = self.Get()) {
                    level->_initialized = true;
                }
            });
    } else {
        // With no overlay there is no fade to wait for, and Update would stay blocked without
        // this.
        _initialized = true;
    }
    if (::LevelText* text = levelText.Get()) {
        // Not awaited: the overlay follows the light while the text comes in.
        (void)text->InitializeAsync(dark ? 1 : 0);
    }
}

void Level51::Update() {
    if (!HasReading()) {
        return;
    }
    // Stored before the guard below, so luma keeps following the meter even after the button has
    // appeared.
    luma = lightMeter->LumaEMA();
    if (!_initialized || _buttonAppeared) {
        return;
    }
    const bool dark = ambientLevel == AmbienceLevel::Dark;
    const float t = Progress(luma, _startLuma, _targetLuma);
    if (Engine::SpriteRenderer* overlay = lightEffect.Get()) {
        overlay->SetColor(dark ? Lerp(darkColorBackground, brightColorBackground, t)
                               : Lerp(brightColorBackground, darkColorBackground, t));
    }
    if (Opens(ambientLevel, luma)) {
        OpenButton();
    }
}

void Level51::OpenButton() {
    if (Tools::Toucher* button = buttonToucher.Get()) {
        button->GetSceneObject().SetActive(true);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& ref : buttonSprites) {
        if (Engine::SpriteRenderer* sprite = ref.Get()) {
            Engine::RendererTweens::Fade(*sprite, 1.0f, BUTTON_IN_SECONDS);
        }
    }
    if (Engine::SpriteRenderer* overlay = lightEffect.Get()) {
        Engine::RendererTweens::Fade(*overlay, 0.0f, OVERLAY_OUT_SECONDS);
    }
    // From here on Update returns early, so the fading overlay is not repainted and this method is
    // not entered again.
    _buttonAppeared = true;
    Engine::Audio::PlaySound(subBassSFX);
    PlayHaptic(HapticPresetType::Warning);
}

void Level51::OnButtonClicked() {
    if (AnimationTrigger* effect = buttonClickEffect.Get()) {
        effect->GetSceneObject().SetActive(true);
    }
    Win(0.0f, 1.0f);
}

}  // namespace Plumwick::Levels
