/*
 * Declares a memory level whose fields split into two groups: public ones that are filled in from
 * outside, and private ones that hold the progress of play. The sequences, colours, touchers,
 * animations and sound names must be set on the component, since it gives them no defaults of its
 * own. Progress is a phase plus a position in that phase's sequence, readable through the const
 * accessors.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

#include <glm/vec3.hpp>

class AnimationTrigger;

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// Direction memory: the level keeps showing a sequence of directions and the player presses the
// circles in that order, three phases in a row, then the square. A wrong press blows the pieces up
// and starts again from phase 1.
class Level189 final : public MainLevelBase {
public:
    // The values double as array indices: Up to Left fill slots 0 to 3 of four-element arrays, so
    // Square has to stay last, outside that range.
    enum class Direction { Up = 0, Right = 1, Down = 2, Left = 3, Square = 4 };

    struct DirectionAnimationPair {
        Direction direction = Direction::Up;
        Engine::Ref<AnimationTrigger> animation;
    };

    // A direction is held for 1 s after a 0.5 s gap, so successive directions light up 1.5 s
    // apart.
    static constexpr float LineDuration = 1.0f;
    static constexpr float LineGap = 0.5f;
    static constexpr float PauseAfterSequence = 2.0f;
    static constexpr float BounceDuration = 0.12f;
    static constexpr float BounceScale = 0.18f;
    // The pieces return before the explosion objects are destroyed: the reset comes at 1.5 s, the
    // objects go at 3 s.
    static constexpr float ResetDelayAfterExplosion = 1.5f;
    static constexpr float ExplosionDestroyDelay = 3.0f;
    static constexpr float SpriteFadeInDuration = 0.4f;
    static constexpr float ActiveColorDuration = 1.0f;
    static constexpr float ActiveColorTweenDuration = 0.15f;
    static constexpr float Phase3SquareFadeDuration = 0.2f;

    std::vector<Direction> phase1Sequence;
    std::vector<Direction> phase2Sequence;
    std::vector<Direction> phase3Sequence;
    std::vector<DirectionAnimationPair> directionAnimationsList;
    Engine::Ref<Engine::SceneObject> explosionPrefab;
    Engine::Ref<Engine::SceneObject> squareExplosionPrefab;
    Engine::Color passiveColor;
    Engine::Color activeColor;
    Engine::Ref<AnimationTrigger> squareRingAnimation;
    Engine::Ref<Engine::SceneObject> phase3Square;
    Engine::Ref<Tools::Toucher> upToucher;
    Engine::Ref<Tools::Toucher> rightToucher;
    Engine::Ref<Tools::Toucher> downToucher;
    Engine::Ref<Tools::Toucher> leftToucher;
    Engine::Ref<Tools::Toucher> squareToucher;
    std::string counterHitSfx;
    std::string correctDingSoftSfx;
    std::string breakScifiHitSfx;

    // Phases count from 1 but positions from 0, so after four right presses in phase 3 the index
    // is 4, the square's place.
    int Phase() const { return _phase; }
    int ExpectedIndex() const { return _expectedIndex; }
    bool IsResetting() const { return _isResetting; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine DisplaySequenceLoop();
    Engine::Routine FadePhase3SquareInOut();
    void StartDisplay();
    void StopDisplay();
    void OnCirclePress(Direction direction);
    void OnBoxPress();
    void SequenceComplete();
    void SetPhase(int phase);
    void TriggerExplodeAndReset();
    void SetSpritesVisible(bool visible);
    void FadeSpritesIn();
    void PlayAllExplosions();
    void PlayExplosionAt(const glm::vec3& position, const Engine::Color& color, bool square) const;
    void FlashActiveColor(Direction direction);
    void Bounce(Tools::Toucher* toucher, bool square);
    void Chime();
    // The circles in the order Up, Right, Down, Left, then the square.
    std::vector<Tools::Toucher*> Pieces() const;
    const std::vector<Direction>& SequenceOf(int phase) const;

    std::map<Direction, Engine::Ref<AnimationTrigger>> _directionAnimations;
    std::vector<std::pair<Direction, Engine::Ref<Tools::Toucher>>> _directionTouchers;
    int _phase = 1;
    int _expectedIndex = 0;
    // Borrowed, not owned: the vector it points to must outlive its use. It is null until a
    // sequence is chosen.
    const std::vector<Direction>* _currentSequence = nullptr;
    Engine::RoutineHandle _displayCoroutine;
    bool _isResetting = false;
    bool _phaseJustAdvanced = false;
    // There is one slot for each value from Up to Left; Square (4) would index past the end.
    std::array<Engine::Tween, 4> _flashReturns;
    Engine::Tween _resetCall;
};

}  // namespace Plumwick::Levels
