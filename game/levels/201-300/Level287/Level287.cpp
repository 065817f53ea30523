/*
 * Runs a tap-in-order puzzle in which an item's index in _items is also its place in the sequence.
 * A tap arrives with that index and is compared with _currentIndex: a match colors the item and
 * advances the count, anything else locks input, recolors the texts and schedules a reset. The
 * reset and both color changes build on originalColor, which is filled in shortly after Start. The
 * level is won when the count reaches the number of items.
 */
#include "game/levels/201-300/Level287/Level287.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Mathf.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float RESTING_COLOR_AFTER_SECONDS = 0.1f;

// Falls back to opaque white when the string does not parse, so the color fields hold a usable
// value either way.
Engine::Color Parse(const std::string& html) {
    return Engine::Mathf::ParseHtmlColor(html).value_or(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace

void Level287::OnEnable() {
    for (size_t i = 0; i < _items.size(); ++i) {
        if (Tools::Toucher* toucher = _items[i].toucher.Get()) {
            KeepWhileEnabled(toucher->onClick.Listen([this, i] { OnItemClicked(static_cast<int>(i)); }));
        }
    }
}

void Level287::Start() {
    _startRgbColor = Parse(_startColorHex);
    _correctRgbColor = Parse(_correctColorHex);
    _wrongRgbColor = Parse(_wrongColorHex);
    for (TouchItem& item : _items) {
        // A text assigned beforehand is kept; only an empty one is looked up among the toucher's
        // children.
        if (!item.text && item.toucher) {
            item.text = item.toucher->GetSceneObject().GetComponentInChildren<Engine::TextRenderer>(true);
        }
    }
    ExtensionMethods::WaitAndDo(*this, RESTING_COLOR_AFTER_SECONDS, [this] {
        for (TouchItem& item : _items) {
            if (Engine::TextRenderer* text = item.text.Get()) {
                // Only red, green and blue come from the start color; the alpha stays the text's
                // own, and the reset later restores both.
                item.originalColor = {_startRgbColor.r, _startRgbColor.g, _startRgbColor.b,
                                      text->GetColor().a};
                text->SetColor(item.originalColor);
            }
        }
    });
}

// The delayed call captures this, so it has to be cancelled before the level goes away.
void Level287::OnDestroy() {
    _resetCall.Kill();
}

void Level287::OnItemClicked(int index) {
    if (_inputLocked) {
        return;
    }
    // An item that is already lit counts as wrong too: after taps on 0 and 1 the count is 2, so a
    // second tap on 1 starts the reset.
    if (index != _currentIndex) {
        HandleWrong();
        return;
    }
    Kit::PlaySoundOnce(switchOn);
    if (RingsBell(index)) {
        Kit::PlaySoundOnce(positiveBell);
        PlayHaptic(HapticPresetType::LightImpact);
    }
    AnimateCorrect(_items[static_cast<size_t>(index)]);
    ++_currentIndex;
    if (_currentIndex == static_cast<int>(_items.size())) {
        Win(0.5f, 2.0f);
    }
}

void Level287::AnimateCorrect(TouchItem& item) {
    Engine::TextRenderer* text = item.text.Get();
    if (text == nullptr) {
        return;
    }
    // A color tween still running would keep overwriting the color set on the next line.
    Engine::Tweens::Kill(*text);
    text->SetColor(item.originalColor);
    Engine::RendererTweens::ToColor(*text, _correctRgbColor, _correctColorDuration);
}

void Level287::HandleWrong() {
    _inputLocked = true;
    Kit::PlaySoundOnce(wrongShake);
    PlayHaptic(HapticPresetType::Failure);
    for (TouchItem& item : _items) {
        if (Engine::TextRenderer* text = item.text.Get()) {
            Engine::Tweens::Kill(*text);
            const Engine::Color wrong{_wrongRgbColor.r, _wrongRgbColor.g, _wrongRgbColor.b,
                                      item.originalColor.a};
            Engine::RendererTweens::ToColor(*text, wrong, _wrongColorDuration);
        }
    }
    // The handle is kept for OnDestroy. Until the call fires, _inputLocked stays true and taps are
    // dropped, not queued.
    _resetCall = Engine::Tweens::DelayedCall(
        _resetDelay, [this] { ResetLevelState(); }, true);
}

void Level287::ResetLevelState() {
    _currentIndex = 0;
    _inputLocked = false;
    for (TouchItem& item : _items) {
        if (Engine::TextRenderer* text = item.text.Get()) {
            Engine::Tweens::Kill(*text);
            text->SetColor(item.originalColor);
        }
    }
}

}  // namespace Plumwick::Levels
