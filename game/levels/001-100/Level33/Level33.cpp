/*
 * Runs a level in which two broken words are mended by turning the phone, one for each landscape
 * side. The start switches the button off, waits for both texts to be ready, lays the loose pieces
 * over them and then begins to listen. Each landscape turn mends its word if needed, sets that
 * word's flag and checks for completion. With both flags set, the fill grows, the button is
 * switched on and the pieces are attached to it, so that a tap can win. Tween callbacks hold
 * references to what they touch instead of the level, since either may be gone by the time they
 * run.
 */
#include "game/levels/001-100/Level33/Level33.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherScalerOnClick.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

constexpr float SLIDE_SECONDS = 0.5f;
// Counted in widths of the first character of finishTextInish, so the gap grows and shrinks with
// the text size.
constexpr float LETTER_GAP_WIDTHS = 1.5f;
constexpr float WORD_SHIFT = 0.2f;
constexpr float WORD_SHIFT_SECONDS = 0.3f;
constexpr float FILL_DELAY = 0.2f;
constexpr float FILL_SECONDS = 1.0f;
constexpr float FILL_HAPTIC_INTENSITY = 0.5f;
constexpr float FILL_HAPTIC_SHARPNESS = 0.5f;
constexpr float FILL_HAPTIC_SECONDS = 1.0f;

// A scene reference the start cannot do without.
template <class T>
T& Required(const Engine::Ref<T>& reference, const char* field) {
    // A missing reference throws, and StartAsync turns that into a log line naming the field.
    T* target = reference.Get();
    if (target == nullptr) {
        throw std::logic_error(std::string(field) + " is not set");
    }
    return *target;
}

void PlaySlide(const std::string& sound) {
    if (!sound.empty()) {
        Engine::Audio::PlaySound(sound);
    }
    // The haptic is played even when no sound is set.
    PlayHaptic(HapticPresetType::LightImpact);
}

void Trigger(const Engine::Ref<AnimationTrigger>& animation) {
    if (AnimationTrigger* trigger = animation.Get()) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

void Level33::Start() {
    StartAsync().Forget();
}

// Fire and forget: an error ends the start with a log line and never reaches the caller.
Engine::Task<> Level33::StartAsync() {
    // The level may be destroyed while the coroutine is suspended, so this reference is tested
    // after every wait before any member is touched again.
    const Engine::Ref<Level33> self(this);
    try {
        // Done before the first wait, so the button is already off while the texts load.
        // CheckCompletion switches it back on.
        Required(buttonToucher, "buttonToucher").isActive = false;
        if (::ToucherScalerOnClick* scaler = buttonToucherScaler.Get()) {
            scaler->SetEnabled(false);
        }
        co_await Required(finishTextLevelText, "finishTextLevelText").InitializeAsync(-1);
        if (!self) {
            co_return;
        }
        co_await Required(levelTextLevelText, "levelTextLevelText").InitializeAsync(-1);
        if (!self) {
            co_return;
        }
        // The texts are laid out in the next frame.
        co_await Engine::NextFrame();
        if (!self) {
            co_return;
        }
        // The setters lay the pieces over words of the finished text, so both texts have to be
        // initialised and laid out by now.
        Required(finishTextTrickyPlaceSetter, "finishTextTrickyPlaceSetter")
            .Initialize(Required(finishText, "finishText"));
        Required(levelTextTrickyPlaceSetter, "levelTextTrickyPlaceSetter")
            .Initialize(Required(levelText, "levelText"));
        // Listening comes last, so a turn cannot start sliding pieces that have not been placed
        // yet. If an earlier step throws, neither listener is added and the button stays off.
        Listen(Required(orientationDetector, "orientationDetector").OnOrientationChanged,
               &Level33::OnOrientationChanged);
        Listen(buttonToucher->onClick, &Level33::OnButtonClicked);
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("Level33", "Start", error.what()).ToString());
    }
}

void Level33::OnOrientationChanged(DeviceOrientation orientation) {
    if (orientation == DeviceOrientation::LandscapeRight) {
        CorrectLevelText();
    } else if (orientation == DeviceOrientation::LandscapeLeft) {
        CorrectFinishText();
    } else {
        // Portrait and the other orientations mend nothing, so completion need not be checked.
        return;
    }
    CheckCompletion();
}

void Level33::CorrectLevelText() {
    if (_levelTextIsCorrect) {
        return;
    }
    PlaySlide(slideSFX);
    // A piece slides only if both it and its target exist. levelTextEL has no target, as it
    // already stands in its place.
    if (Engine::TextRenderer* le = levelTextLE.Get(); le != nullptr && leTextTargetPoint.Get() != nullptr) {
        Engine::TransformTweens::Move(le->GetTransform(), leTextTargetPoint->Position(), SLIDE_SECONDS);
    }
    if (Engine::TextRenderer* v = levelTextV.Get(); v != nullptr && vTextTargetPoint.Get() != nullptr) {
        Engine::TransformTweens::Move(v->GetTransform(), vTextTargetPoint->Position(), SLIDE_SECONDS);
    }
    // Set as the slide starts, not when it ends, so completion can begin while the pieces are
    // still moving. It is also set when a piece is missing, so an unset reference cannot block the
    // win.
    _levelTextIsCorrect = true;
    Trigger(squareAnimation);
}

void Level33::CorrectFinishText() {
    if (_finishTextIsCorrect) {
        return;
    }
    Engine::TextRenderer* first = finishTextF.Get();
    Engine::TextRenderer* rest = finishTextInish.Get();
    if (first != nullptr && rest != nullptr) {
        // The character corners read below come from the text mesh, which has to be up to date
        // with the current text and size.
        first->ForceMeshUpdate();
        rest->ForceMeshUpdate();
        const Engine::TextInfo& info = rest->GetTextInfo();
        const Engine::Transform& restTransform = rest->GetTransform();
        // Used when the rest of the word has no characters: with a width of 0 the first letter
        // goes to that text's own x.
        float left = restTransform.Position().x;
        float width = 0.0f;
        if (info.CharacterCount() > 0) {
            const Engine::CharacterInfo& character = info.characters[0];
            const auto worldX = [&](const glm::vec2& corner) {
                return restTransform.TransformPoint(glm::vec3(corner, 0.0f)).x;
            };
            left = worldX(character.bottomLeft);
            // The corners are in the text's local space, so they are taken to world space before
            // measuring. The absolute value keeps the width positive even if the transform mirrors
            // the text.
            width = std::abs(worldX(character.topRight) - worldX(character.topLeft));
        }
        PlaySlide(slideSFX);
        const Engine::Ref<Engine::Transform> parent = finishTextParent;
        // With the left edge at -0.5 and a character 0.2 wide, the letter goes to -0.5 - 1.5 * 0.2
        // = -0.8.
        Engine::TransformTweens::MoveX(first->GetTransform(), left - LETTER_GAP_WIDTHS * width, SLIDE_SECONDS)
            .SetEase(Engine::Ease::InOutSine)
            .OnComplete([parent] {
                if (Engine::Transform* word = parent.Get()) {
                    // Relative, so 0.2 is added to wherever the parent stands: from 0 it ends at
                    // 0.2.
                    Engine::TransformTweens::MoveX(*word, WORD_SHIFT, WORD_SHIFT_SECONDS).SetRelative();
                }
            });
    }
    _finishTextIsCorrect = true;
    Trigger(squareAnimation);
}

void Level33::CheckCompletion() {
    if (!_levelTextIsCorrect || !_finishTextIsCorrect) {
        return;
    }
    ChangeLevelEndColorItems(0.0f);
    if (Engine::SpriteRenderer* fill = fillingEffect.Get()) {
        const Engine::Ref<Engine::SpriteRenderer> fillRef(fill);
        // A copy of the list, so the callback does not have to reach into the level.
        const std::vector<Engine::Ref<AnimationTrigger>> greens = squareGreenAnimations;
        // The height is in the fill's local units. The scene scales the fill by 1.1 / 4.4 = 0.25,
        // so 4.4 is drawn as 1.1, the button's full height; the width is left as it was.
        Engine::Tweens::Float(0.0f, FILL_HEIGHT, FILL_SECONDS,
                              [fillRef](float height) {
                                  if (Engine::SpriteRenderer* sprite = fillRef.Get()) {
                                      sprite->SetSize({sprite->Size().x, height});
                                  }
                              })
            .SetTarget(*fill)
            .SetDelay(FILL_DELAY)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([greens] {
                for (const Engine::Ref<AnimationTrigger>& green : greens) {
                    if (AnimationTrigger* trigger = green.Get()) {
                        // The scene creates these squares inactive and at zero scale, so each is
                        // activated before its animation is triggered. That happens about 1.2
                        // seconds after the mend, the delay plus the fill.
                        trigger->GetSceneObject().SetActive(true);
                        trigger->TriggerAnimation();
                    }
                }
            });
    }
    if (::HapticManager* haptics = GameHaptics()) {
        haptics->PlayContinuousHaptic(FILL_HAPTIC_INTENSITY, FILL_HAPTIC_SHARPNESS, FILL_HAPTIC_SECONDS,
                                      HapticPresetType::LightImpact);
    }
    // The button is switched on at once and does not wait for the fill to finish.
    if (Tools::Toucher* button = buttonToucher.Get()) {
        button->isActive = true;
    }
    if (::ToucherScalerOnClick* scaler = buttonToucherScaler.Get()) {
        scaler->SetEnabled(true);
    }
    // The pieces go with the button from now on, where they stand.
    for (const Engine::Ref<Engine::TextRenderer>& piece :
         {levelTextEL, levelTextLE, levelTextV, finishTextF, finishTextInish}) {
        if (piece.Get() != nullptr && buttonView.Get() != nullptr) {
            // Passing true keeps each piece's world position, so it does not jump when its parent
            // changes.
            piece->GetTransform().SetParent(buttonView.Get(), true);
        }
    }
}

void Level33::OnButtonClicked() {
    Win(0.0f, 0.5f);
}

}  // namespace Plumwick::Levels
