/*
 * Takes one brightness reading when the level starts and lets it pick the opening text, the
 * starting colour and the target. Until the level is over, each update measures the current
 * reading against that first one to set the tint, then tests it against the target. Start has to
 * run first, because Update works from the values it stores.
 */
#include "game/levels/001-100/Level25/Level25.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/readers/BrightnessReader.h"

namespace Plumwick::Levels {
namespace {

constexpr int32_t DARK_TEXT = 0;
constexpr int32_t SOLVED_TEXT = 1;
constexpr int32_t LIGHT_TEXT = 2;

}  // namespace

Engine::Color Level25::TintFor(const Engine::Color& from, const Engine::Color& normal, float startBrightness,
                               float brightness) {
    // Only the size of the change counts, not its direction: 0.5 to 0.55 gives f = 0.1, 0.5 to
    // 0.25 gives f = 0.5. The clamp keeps a change above 0.5 from overshooting `normal`.
    const float f = std::clamp(std::abs(brightness - startBrightness) * 2.0f, 0.0f, 1.0f);
    return Engine::Color{from.r + (normal.r - from.r) * f, from.g + (normal.g - from.g) * f,
                         from.b + (normal.b - from.b) * f, from.a + (normal.a - from.a) * f};
}

void Level25::Start() {
    const ::BrightnessReader* reader = brightnessReader.Get();
    // Without a reader the level assumes 0.5, which ModeFor counts as a dark start.
    const float b = reader != nullptr ? reader->GetBrightness() : 0.5f;
    brightnessMode = ModeFor(b);
    requiredBrightness = RequiredBrightnessFor(brightnessMode);
    const bool dark = brightnessMode == BrightnessMode::Dark;
    startColor = dark ? darkColor : lightColor;
    if (Engine::UIText* question = questionText.Get()) {
        question->SetColor(startColor);
    }
    if (::LevelText* text = levelText.Get()) {
        text->InitializeAsync(dark ? DARK_TEXT : LIGHT_TEXT).Forget();
    }
    startBrightness = b;
}

void Level25::Update() {
    if (IsOver()) {
        return;
    }
    const ::BrightnessReader* reader = brightnessReader.Get();
    if (reader == nullptr) {
        return;
    }
    const float b = reader->GetBrightness();
    // Tinting comes before the target test, so the winning reading still colours the element;
    // later frames return at the top.
    if (Tools::AutoColorTween* tint = levelColor.Get()) {
        tint->ChangeInitialColor(TintFor(startColor, normalColor, startBrightness, b), true);
    }
    if (!HasReached(brightnessMode, b, requiredBrightness)) {
        return;
    }
    if (::LevelText* text = levelText.Get()) {
        text->ShowText(SOLVED_TEXT);
    }
    Win(1.5f, 2.5f);
}

}  // namespace Plumwick::Levels
