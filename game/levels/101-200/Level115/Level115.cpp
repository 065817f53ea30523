/*
 * Runs rounds of a tilt game in which `isLevelActive` decides whether anything counts. Start
 * records the resting scale and piece poses, then StartLevel begins the countdown, and each Update
 * moves the liquid towards a target set by the tilt. Reaching either edge leads through OnFail to
 * the break, ResetLevel and a new StartLevel. Reaching the end of the countdown leads through
 * OnTimeUp to Win. The poses must be recorded before any break, since every later reset restores
 * from them.
 */
#include "game/levels/101-200/Level115/Level115.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/TimerBehaviour.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

// ResetBoxEffect writes this scale directly, so the halo's scene object has to be built around it.
constexpr float FLASH_FROM_SCALE = 0.35f;
constexpr float FLASH_TO_SCALE = 0.38f;
// Both break delays are shorter than RESET_DELAY, so the pieces show before the reset hides them
// again.
constexpr float EMPTY_BREAK_DELAY = 0.5f;
constexpr float FULL_BREAK_DELAY = 0.25f;
constexpr float PIECE_SIDEWAYS = 0.5f;
constexpr float PIECE_TURN_DEGREES = 90.0f;
// Counted from the start of the fall. With a fade duration of 0.8 the random extra gives 0.8 to
// 1.3 seconds, so a piece is gone 1.0 to 1.5 seconds after the break.
constexpr float PIECE_FADE_START = 0.2f;
constexpr float PIECE_FADE_EXTRA = 0.5f;
constexpr float TIMER_FADE_SECONDS = 1.0f;

// Every object at or below `root`, inactive ones included.
void ForEachBelow(Engine::Transform& root, const std::function<void(Engine::SceneObject&)>& visit) {
    // Starts with the children, so `root` itself is not visited and the caller has to activate it.
    // A parent is visited before its own children.
    for (Engine::Transform* child : root.Children()) {
        visit(child->GetSceneObject());
        ForEachBelow(*child, visit);
    }
}

// Fades and piece sequences are tied to the sprite, scaling to its transform, so both targets need
// a kill. A tween left running would overwrite values set by a reset.
void KillTweensOf(Engine::SpriteRenderer& sprite) {
    Engine::Tweens::Kill(sprite);
    Engine::Tweens::Kill(sprite.GetTransform());
}

}  // namespace

// The cap at 1 matters because the cubic falls again beyond it: |g| = 0.84 would give x = 1.2 and
// a share of 0.864. With g = -0.35, x is 0.5 and the share is 0.75 - 0.25 = 0.5. The sign of g
// plays no part.
float Level115::SpeedShare(float g) {
    const float x = std::min(std::abs(g) / FULL_SPEED_TILT, 1.0f);
    return 3.0f * x * x - 2.0f * x * x * x;
}

void Level115::Start() {
    if (Engine::SpriteRenderer* liquid = liquidSpriteRenderer.Get()) {
        // Has to come before UpdateLiquidUI, which multiplies this scale by the level. It stands
        // for a full box.
        initialScale = liquid->GetTransform().LocalScale();
    }
    currentLiquidLevel = START_LEVEL;
    CacheBrokenBoxPiecesStartStates();
    UpdateLiquidUI();
    // The flag is true from construction, so it is cleared here to keep Update from moving the
    // liquid during the first delay.
    isLevelActive = false;
    lastSecondAudio = -1;
    ExtensionMethods::WaitAndDo(*this, FIRST_START_DELAY, [this] { StartLevel(); });
}

void Level115::Update() {
    if (isLevelActive) {
        TiltStep();
    }
}

void Level115::CacheBrokenBoxPiecesStartStates() {
    const auto cache = [](Engine::SceneObject* parent, std::vector<PieceStart>& into) {
        into.clear();
        if (parent == nullptr) {
            return;
        }
        // The parents are normally hidden at this point, so inactive objects are asked for as
        // well. An unset parent leaves its list empty, and the loops over it then do nothing.
        for (Engine::SpriteRenderer* piece : parent->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            const Engine::Transform& at = piece->GetTransform();
            into.push_back({piece, at.LocalPosition(), at.LocalRotation()});
        }
    };
    cache(brokenBoxEmptyParent.Get(), emptyPiecesStart);
    cache(brokenBoxFullParent.Get(), fullPiecesStart);
}

void Level115::StartLevel() {
    isLevelActive = true;
    if (Tools::TimerBehaviour* timer = timerBehaviour.Get()) {
        // The callbacks go through a Ref and check it, so a timer that calls after the level is
        // gone does nothing.
        const Engine::Ref<Level115> self(this);
        timer->StartTimer(
            WIN_DURATION,
            [self] {
                if (Level115* level = self.Get()) {
                    level->OnTimeUp();
                }
            },
            false,
            [self](float secondsLeft) {
                if (Level115* level = self.Get()) {
                    level->OnTimeUpdate(secondsLeft);
                }
            });
    }
    // Shows 10 at once instead of waiting for the timer. After a reset `lastSecondAudio` is
    // already 10, so this makes no second tick.
    OnTimeUpdate(WIN_DURATION);
}

void Level115::OnTimeUpdate(float secondsLeft) {
    // Without this, -0.1 would round down to -1 and appear on the label.
    if (secondsLeft < 0.0f) {
        return;
    }
    // Rounding down means 10 shows only for exactly 10 seconds left: 9.98 reads 9 and 0.4 reads 0.
    // The sound plays only when the whole number changes, though the label is written on each
    // call.
    const int shown = static_cast<int>(std::floor(secondsLeft));
    if (shown != lastSecondAudio) {
        lastSecondAudio = shown;
        Kit::PlaySoundOnce(counterHitSFX);
    }
    if (Tools::TimerBehaviour* timer = timerBehaviour.Get()) {
        if (auto* label = timer->GetComponent<Engine::TextRenderer>()) {
            label->SetText(std::to_string(shown));
        }
    }
}

// With a sensitivity of 1.2 and a speed of 0.25, g = -0.3 aims at 0.5 + 0.36 = 0.86 and moves
// there at about 0.098 per second. With no detector g is 0 and the level stays put.
void Level115::TiltStep() {
    const ::DeviceOrientationDetector* detector = deviceOrientationDetector.Get();
    const float g = detector != nullptr ? detector->SmoothedGravity().z : 0.0f;
    const float target = std::clamp(START_LEVEL - g * tiltSensitivity, 0.0f, 1.0f);
    const float maxStep = Engine::Time::DeltaTime() * liquidChangeSpeed * SpeedShare(g);
    const float gap = target - currentLiquidLevel;
    // Lands on the target when it is within one step, so the level neither overshoots nor jitters.
    // Upright, the step is 0, so the liquid stays where it is and does not drift back to half.
    currentLiquidLevel = std::abs(gap) <= maxStep ? target : currentLiquidLevel + std::copysign(maxStep, gap);
    UpdateLiquidUI();
    // The fail edges are 0.99 and 0.01. The liquid has already been redrawn, so the failing level
    // is what stays on screen.
    if (currentLiquidLevel >= 1.0f - FAIL_THRESHOLD) {
        OnFail(false);
    } else if (currentLiquidLevel <= FAIL_THRESHOLD) {
        OnFail(true);
    }
}

void Level115::UpdateLiquidUI() {
    if (Engine::SpriteRenderer* liquid = liquidSpriteRenderer.Get()) {
        // Works from the stored scale, not the current one, so repeated calls do not compound.
        liquid->GetTransform().SetLocalScale(
            {initialScale.x, initialScale.y * currentLiquidLevel, initialScale.z});
    }
}

void Level115::OnFail(bool isEmpty) {
    if (!isLevelActive) {
        return;
    }
    // Cleared first, so neither a second failure nor the end of the countdown can act on this
    // round. The next round starts 3 seconds later, RESET_DELAY plus RESTART_DELAY.
    isLevelActive = false;
    if (Tools::TimerBehaviour* timer = timerBehaviour.Get()) {
        timer->StopTimer();
    }
    PlayBoxEffectAnimation();
    ExtensionMethods::WaitAndDo(*this, isEmpty ? EMPTY_BREAK_DELAY : FULL_BREAK_DELAY,
                                [this, isEmpty] { PlayBrokenBoxAnimation(isEmpty); });
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] { ResetLevel(); });
}

void Level115::ResetBoxEffect() {
    if (Engine::SpriteRenderer* flash = boxEffectSpriteRenderer.Get()) {
        // The tweens are stopped before the values are set, otherwise they would write over them.
        KillTweensOf(*flash);
        flash->GetTransform().SetLocalScale(glm::vec3(FLASH_FROM_SCALE));
        SetAlpha(*flash, 1.0f);
    }
}

void Level115::PlayBoxEffectAnimation() {
    ResetBoxEffect();
    if (Engine::SpriteRenderer* flash = boxEffectSpriteRenderer.Get()) {
        Engine::TransformTweens::Scale(flash->GetTransform(), FLASH_TO_SCALE, boxEffectDuration)
            .SetEase(Engine::Ease::OutQuad);
        Engine::RendererTweens::Fade(*flash, 0.0f, boxEffectDuration).SetEase(Engine::Ease::InQuad);
    }
}

void Level115::PlayBrokenBoxAnimation(bool isEmpty) {
    Engine::SceneObject* parent = isEmpty ? brokenBoxEmptyParent.Get() : brokenBoxFullParent.Get();
    if (Engine::SceneObject* box = normalBox.Get()) {
        box->SetActive(false);
    }
    if (parent == nullptr) {
        return;
    }
    parent->SetActive(true);
    Kit::PlaySoundOnce(breakSciFiHitSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    ForEachBelow(parent->GetTransform(), [](Engine::SceneObject& object) { object.SetActive(true); });
    // Each piece goes back to its recorded pose before falling, so a repeated break starts from a
    // whole box.
    for (const PieceStart& start : isEmpty ? emptyPiecesStart : fullPiecesStart) {
        Engine::SpriteRenderer* piece = start.piece.Get();
        if (piece == nullptr) {
            continue;
        }
        KillTweensOf(*piece);
        piece->GetSceneObject().SetActive(true);
        Engine::Transform& at = piece->GetTransform();
        at.SetLocalPosition(start.localPosition);
        at.SetLocalRotation(start.localRotation);
        SetAlpha(*piece, 1.0f);
        const glm::vec3 fallTo{start.localPosition.x + Engine::Random::Range(-PIECE_SIDEWAYS, PIECE_SIDEWAYS),
                               start.localPosition.y - brokenPiecesFallDistance, start.localPosition.z};
        const float turn = Engine::Random::Range(-PIECE_TURN_DEGREES, PIECE_TURN_DEGREES);
        const float fade = brokenPiecesFadeDuration + Engine::Random::Range(0.0f, PIECE_FADE_EXTRA);
        // Fall and turn run together, and the fade is placed at its own time. Setting the sprite
        // as the target is what lets KillTweensOf stop the whole sequence.
        Engine::Tweens::CreateSequence()
            .Append(Engine::TransformTweens::LocalMove(at, fallTo, brokenPiecesFallDuration)
                        .SetEase(Engine::Ease::OutQuad))
            .Join(Engine::TransformTweens::LocalRotate(at, {0.0f, 0.0f, turn}, brokenPiecesFallDuration,
                                                       Engine::RotateMode::FastBeyond360)
                      .SetEase(Engine::Ease::InQuad))
            .Insert(PIECE_FADE_START,
                    Engine::RendererTweens::Fade(*piece, 0.0f, fade).SetEase(Engine::Ease::InQuad))
            .SetTarget(*piece);
    }
}

// Called for both sets, whichever one broke, and leaves the parent hidden in either case.
void Level115::ResetBrokenBoxPieces(Engine::SceneObject* parent, const std::vector<PieceStart>& pieces) {
    if (parent == nullptr) {
        return;
    }
    parent->SetActive(true);
    for (const PieceStart& start : pieces) {
        if (Engine::SpriteRenderer* piece = start.piece.Get()) {
            KillTweensOf(*piece);
            piece->GetSceneObject().SetActive(true);
            piece->GetTransform().SetLocalPosition(start.localPosition);
            piece->GetTransform().SetLocalRotation(start.localRotation);
            SetAlpha(*piece, 1.0f);
        }
    }
    parent->SetActive(false);
}

void Level115::ResetLevel() {
    ResetBoxEffect();
    isLevelActive = false;
    currentLiquidLevel = START_LEVEL;
    // Forces the 10 set below to tick, whatever second the failed round stopped on.
    lastSecondAudio = -1;
    if (Engine::SceneObject* box = normalBox.Get()) {
        box->SetActive(true);
    }
    ResetBrokenBoxPieces(brokenBoxEmptyParent.Get(), emptyPiecesStart);
    ResetBrokenBoxPieces(brokenBoxFullParent.Get(), fullPiecesStart);
    UpdateLiquidUI();
    if (Tools::TimerBehaviour* timer = timerBehaviour.Get()) {
        timer->StopTimer();
    }
    OnTimeUpdate(WIN_DURATION);
    ExtensionMethods::WaitAndDo(*this, RESTART_DELAY, [this] { StartLevel(); });
}

// Does nothing if the round has already failed. Clearing the flag freezes the liquid, so it can no
// longer fail while the win plays out.
void Level115::OnTimeUp() {
    if (!isLevelActive) {
        return;
    }
    isLevelActive = false;
    PlayBoxEffectAnimation();
    // With an effect of 0.5 seconds the label starts fading at 0.25, halfway through the flash.
    ExtensionMethods::WaitAndDo(*this, boxEffectDuration * 0.5f, [this] { PlayTimerFadeOut(); });
    Win(boxEffectDuration, boxEffectDuration + 1.0f);
}

void Level115::PlayTimerFadeOut() {
    if (Tools::TimerBehaviour* timer = timerBehaviour.Get()) {
        if (auto* label = timer->GetComponent<Engine::TextRenderer>()) {
            Engine::RendererTweens::Fade(*label, 0.0f, TIMER_FADE_SECONDS);
        }
    }
}

}  // namespace Plumwick::Levels
