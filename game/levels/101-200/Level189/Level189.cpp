/*
 * Runs a memory puzzle in three phases: a looping routine shows a sequence of directions, and the
 * player repeats it on four circles and, in the last phase, a square. Presses advance
 * _expectedIndex through _currentSequence, which SetPhase resets for each phase. A wrong press
 * hides the pieces, plays explosions and restarts at phase 1 after a delay, with _isResetting
 * blocking input meanwhile. The showing and the input share only the current sequence and the flag
 * _phaseJustAdvanced, so a player may answer while the sequence is still being shown.
 */
#include "game/levels/101-200/Level189/Level189.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/ScalePulse.h"
#include "game/levels/kit/SpriteAlpha.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

// The first sprite in the toucher or its children, inactive ones included.
Engine::SpriteRenderer* SpriteOf(const Tools::Toucher* toucher) {
    return toucher != nullptr ? toucher->GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>(true)
                              : nullptr;
}

}  // namespace

// Builds the lookups from the assigned fields. If a direction is listed twice, the later animation
// replaces the earlier one.
void Level189::Awake() {
    MainLevelBase::Awake();
    _directionAnimations.clear();
    for (const DirectionAnimationPair& pair : directionAnimationsList) {
        _directionAnimations[pair.direction] = pair.animation;
    }
    // The order matters: presses index this list with the numeric value of Direction, so the entry
    // at each position must belong to the enumerator of that value.
    _directionTouchers = {{Direction::Up, upToucher},
                          {Direction::Right, rightToucher},
                          {Direction::Down, downToucher},
                          {Direction::Left, leftToucher}};
}

void Level189::Start() {
    // Has to come before the listeners and the showing, as both dereference _currentSequence.
    SetPhase(1);
    for (const auto& [direction, toucher] : _directionTouchers) {
        if (Tools::Toucher* circle = toucher.Get()) {
            // A local copy for the lambda, so that each circle reports its own direction.
            const Direction pressed = direction;
            Keep(circle->onPress.Listen([this, pressed] { OnCirclePress(pressed); }));
        }
    }
    if (Tools::Toucher* square = squareToucher.Get()) {
        Keep(square->onPress.Listen([this] { OnBoxPress(); }));
    }
    StartDisplay();
}

// Phases below 1 use the first sequence and those above 2 the third, so there is no out-of-range
// case.
const std::vector<Level189::Direction>& Level189::SequenceOf(int phase) const {
    return phase <= 1 ? phase1Sequence : phase == 2 ? phase2Sequence : phase3Sequence;
}

// Progress always restarts with the phase. The pointer refers to one of the level's own sequence
// members, so nothing is copied and it stays valid as long as the level.
void Level189::SetPhase(int phase) {
    _phase = phase;
    _expectedIndex = 0;
    _currentSequence = &SequenceOf(phase);
}

void Level189::StartDisplay() {
    // Hosted by the level: the showing stops with it.
    _displayCoroutine = StartCoroutine(DisplaySequenceLoop());
}

void Level189::StopDisplay() {
    StopCoroutine(_displayCoroutine);
}

// Repeats until StopDisplay ends it. A round takes LineGap + LineDuration for each plain
// direction, then PauseAfterSequence; three directions thus last three gaps, three durations and
// one pause.
Engine::Routine Level189::DisplaySequenceLoop() {
    co_yield Engine::Wait::Seconds(PauseAfterSequence);
    while (true) {
        // A new phase gets one more pause before its first showing, on top of the pause that
        // closed the last round. The flag is cleared here so that later rounds run at the normal
        // pace.
        if (_phaseJustAdvanced) {
            _phaseJustAdvanced = false;
            co_yield Engine::Wait::Seconds(PauseAfterSequence);
        }
        // A phase change during a showing takes effect at the next one.
        const std::vector<Direction>& shown = *_currentSequence;
        for (const Direction direction : shown) {
            co_yield Engine::Wait::Seconds(LineGap);
            if (direction == Direction::Square) {
                co_yield FadePhase3SquareInOut();
                continue;
            }
            // A direction without an animation shows nothing but still takes up its time, so the
            // rhythm holds.
            const auto found = _directionAnimations.find(direction);
            if (found != _directionAnimations.end()) {
                if (AnimationTrigger* animation = found->second.Get()) {
                    animation->TriggerAnimation();
                }
            }
            co_yield Engine::Wait::Seconds(LineDuration);
        }
        co_yield Engine::Wait::Seconds(PauseAfterSequence);
    }
}

// Shows the square's turn in the sequence, with the same chime a correct entry gets. LineDuration
// is counted from the start of the fade in, and the routine ends as the fade out begins, without
// waiting for it.
Engine::Routine Level189::FadePhase3SquareInOut() {
    Chime();
    const Engine::SceneObject* square = phase3Square.Get();
    const Engine::Ref<Engine::SpriteRenderer> sprite =
        square != nullptr ? square->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (Engine::SpriteRenderer* shown = sprite.Get()) {
        Engine::Tweens::Kill(*shown, true);
        Engine::RendererTweens::Fade(*shown, 1.0f, Phase3SquareFadeDuration);
    }
    co_yield Engine::Wait::Seconds(LineDuration);
    // The sprite may have been destroyed during the wait, so the reference is asked again instead
    // of keeping the pointer.
    if (Engine::SpriteRenderer* shown = sprite.Get()) {
        Engine::Tweens::Kill(*shown, true);
        Engine::RendererTweens::Fade(*shown, 0.0f, Phase3SquareFadeDuration).OnComplete([sprite] {
            if (Engine::SpriteRenderer* alive = sprite.Get()) {
                SetAlpha(*alive, 0.0f);
            }
        });
    }
}

// Compares the press with the next expected direction. With {Up, Right}, Up moves the index to 1
// and Right to 2, the full length, which completes the phase. Once the index has reached the
// length, as it can in phase 3, further circle presses are ignored until the square is pressed.
void Level189::OnCirclePress(Direction direction) {
    const std::vector<Direction>& sequence = *_currentSequence;
    if (_isResetting || _expectedIndex >= static_cast<int>(sequence.size())) {
        return;
    }
    if (direction != sequence[static_cast<size_t>(_expectedIndex)]) {
        TriggerExplodeAndReset();
        return;
    }
    Kit::PlaySoundOnce(counterHitSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    FlashActiveColor(direction);
    Bounce(_directionTouchers[static_cast<size_t>(direction)].second.Get(), false);
    ++_expectedIndex;
    if (_expectedIndex < static_cast<int>(sequence.size())) {
        return;
    }
    Chime();
    Bounce(squareToucher.Get(), true);
    // Phase 3 does not advance: its index stays at the end, and OnBoxPress then takes the square
    // as the confirmation.
    if (_phase < 3) {
        _phaseJustAdvanced = true;
        SetPhase(_phase + 1);
    }
}

// The square has no effect before phase 3. If the sequence ends in Square, the press is its last
// entry: with four entries it wins at index 3 and explodes at index 2. If the sequence holds
// circles only, all of them must be entered first and the square then confirms. With an empty
// sequence, index 0 differs from length - 1 = -1, so back() is not called.
void Level189::OnBoxPress() {
    if (_isResetting || _phase < 3) {
        return;
    }
    const std::vector<Direction>& sequence = *_currentSequence;
    const int length = static_cast<int>(sequence.size());
    if (_expectedIndex == length - 1) {
        if (sequence.back() != Direction::Square) {
            TriggerExplodeAndReset();
            return;
        }
        Chime();
        Bounce(squareToucher.Get(), true);
        ++_expectedIndex;
    } else if (_expectedIndex != length) {
        // The square before the sequence was entered.
        TriggerExplodeAndReset();
        return;
    }
    StopDisplay();
    Win(0.5f, 2.0f);
}

void Level189::Chime() {
    Kit::PlaySoundOnce(correctDingSoftSfx);
    PlayHaptic(HapticPresetType::Success);
}

// Entries may be null when a toucher is not assigned; the callers go through SpriteOf, which
// accepts null.
std::vector<Tools::Toucher*> Level189::Pieces() const {
    std::vector<Tools::Toucher*> pieces;
    for (const auto& [direction, toucher] : _directionTouchers) {
        pieces.push_back(toucher.Get());
    }
    pieces.push_back(squareToucher.Get());
    return pieces;
}

void Level189::TriggerExplodeAndReset() {
    if (_isResetting) {
        return;
    }
    _isResetting = true;
    Kit::PlaySoundOnce(breakScifiHitSfx);
    PlayHaptic(HapticPresetType::Failure);
    StopDisplay();
    if (const Engine::SceneObject* square = phase3Square.Get()) {
        if (Engine::SpriteRenderer* sprite = square->GetComponent<Engine::SpriteRenderer>()) {
            SetAlpha(*sprite, 0.0f);
        }
    }
    SetSpritesVisible(false);
    PlayAllExplosions();
    // Hosted by the level: a restart still pending when the level closes never runs.
    StartCoroutine([](Level189& level) -> Engine::Routine {
        // The level comes in as a parameter because a coroutine keeps its parameters in its own
        // frame, whereas captures would live in the temporary lambda and be gone after the first
        // suspension.
        co_yield Engine::Wait::Seconds(ResetDelayAfterExplosion);
        level.FadeSpritesIn();
        level.SetPhase(1);
        // Cleared after SetPhase, so the first press accepted again is compared with the start of
        // phase 1.
        level._isResetting = false;
        level.StartDisplay();
    }(*this));
}

// Switches the renderers and not the objects, so the pieces keep their place and the explosions
// can still read their positions.
void Level189::SetSpritesVisible(bool visible) {
    for (const Tools::Toucher* piece : Pieces()) {
        if (Engine::SpriteRenderer* sprite = SpriteOf(piece)) {
            Engine::Tweens::Kill(*sprite, true);
            sprite->SetEnabled(visible);
        }
    }
}

void Level189::FadeSpritesIn() {
    SetSpritesVisible(true);
    for (const Tools::Toucher* piece : Pieces()) {
        if (Engine::SpriteRenderer* sprite = SpriteOf(piece)) {
            // Enabling comes first and ends older tweens on the sprite; the alpha then drops to 0
            // so the new fade starts from nothing.
            SetAlpha(*sprite, 0.0f);
            Engine::RendererTweens::Fade(*sprite, 1.0f, SpriteFadeInDuration);
        }
    }
}

void Level189::PlayAllExplosions() {
    for (const auto& [direction, toucher] : _directionTouchers) {
        if (const Tools::Toucher* circle = toucher.Get()) {
            PlayExplosionAt(circle->GetSceneObject().GetTransform().Position(), passiveColor, false);
        }
    }
    if (const Tools::Toucher* square = squareToucher.Get()) {
        PlayExplosionAt(square->GetSceneObject().GetTransform().Position(), activeColor, true);
    }
}

// Without a prefab no effect is played. The quaternion is the identity, written with w first.
void Level189::PlayExplosionAt(const glm::vec3& position, const Engine::Color& color, bool square) const {
    const Engine::SceneObject* prefab = square ? squareExplosionPrefab.Get() : explosionPrefab.Get();
    if (prefab == nullptr) {
        return;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.SetActive(true);
    for (Engine::ParticleSystem* particles : copy.GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        // Set before Play, so that the very first particles already have the colour.
        particles->Main().startColor = color;
        particles->Play(true);
    }
    Engine::Destroy(copy, ExplosionDestroyDelay);
}

// Tints the circle with activeColor, holds it for ActiveColorDuration, then returns it to
// passiveColor. The pending return is kept per direction, so pressing one circle again cancels its
// own return and leaves the other circles' alone.
void Level189::FlashActiveColor(Direction direction) {
    const size_t index = static_cast<size_t>(direction);
    const Engine::Ref<Engine::SpriteRenderer> sprite = SpriteOf(_directionTouchers[index].second.Get());
    if (sprite.Get() == nullptr) {
        return;
    }
    Engine::Tweens::Kill(*sprite, true);
    // An earlier press's return to the resting colour gives way to this one's.
    _flashReturns[index].Kill();
    Engine::RendererTweens::ToColor(*sprite, activeColor, ActiveColorTweenDuration)
        .OnComplete([this, index, sprite] {
            _flashReturns[index] =
                Engine::Tweens::DelayedCall(ActiveColorDuration, [this, sprite] {
                    // The circle may be gone when the delay ends, so the sprite is checked again
                    // before it is used.
                    if (Engine::SpriteRenderer* alive = sprite.Get()) {
                        Engine::Tweens::Kill(*alive, true);
                        Engine::RendererTweens::ToColor(*alive, passiveColor, ActiveColorTweenDuration);
                    }
                }).SetTarget(*this);
        });
}

void Level189::Bounce(Tools::Toucher* toucher, bool square) {
    if (toucher == nullptr) {
        return;
    }
    Engine::Transform& transform = toucher->GetSceneObject().GetTransform();
    // Ends a pulse still running, so that quick presses do not pile up scale changes on one piece.
    Engine::Tweens::Kill(transform, true);
    Kit::ScalePulse(transform, BounceScale, BounceDuration, Engine::Ease::OutQuad);
    // The square's ring is a field of its own, while a circle's ring is searched for among its
    // active children. A missing ring is skipped and the pulse still plays.
    AnimationTrigger* ring = square
                                 ? squareRingAnimation.Get()
                                 : toucher->GetSceneObject().GetComponentInChildren<AnimationTrigger>(false);
    if (ring != nullptr) {
        ring->TriggerAnimation();
    }
}

}  // namespace Plumwick::Levels
