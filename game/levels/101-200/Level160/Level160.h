#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Steer the player through a grid: a tap turns it a quarter counter-clockwise, the phone's volume
// up steps it forward and down steps it back. Hazards burst it; leaving from the last cell wins.
class Level160 final : public MainLevelBase {
public:
    struct HazardState {
        Engine::Ref<Engine::Transform> Root;
        glm::vec3 Pos{0.0f};
        glm::quat Rot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 Scale{1.0f};
        Engine::Ref<Engine::SpriteRenderer> Sr;
        bool SrWasEnabled = false;
        Engine::Ref<Engine::ParticleSystem> Ps;
        bool PsWasActive = false;
        Engine::Ref<Engine::Collider2D> Col;
        bool ColWasEnabled = false;
    };

    // The volume readings that count as presses: a change of more than the epsilon from the last
    // counted reading, no sooner than the cooldown after it.
    struct VolumeGate {
        float currentVolume = 0.0f;
        double nextAcceptTime = 0.0;
        // +1 for a counted rise, -1 for a counted fall, 0 for nothing; `now` is unscaled seconds.
        int Read(float volume, double now, float epsilon, float cooldown);
    };

    // The step a facing angle in degrees gives, as (row, column); (0, 0) when it is no quarter turn.
    static glm::ivec2 GetFacingDelta(float degrees);

    Engine::Ref<Tools::Toucher> _playerToucher;
    Engine::Ref<Tools::TriggerEmitter> _playerTrigger;
    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<Engine::SpriteRenderer> _playerSprite;
    Engine::Ref<Tools::TraceMaker> _traceMaker;
    // Row by row: cell (row, column) is entry row * _cols + column.
    std::vector<Engine::Ref<Engine::Transform>> _gridCells;
    int _rows = 5;
    int _cols = 5;
    Engine::Ref<Tools::TriggerEmitter> _winTrigger;
    std::vector<Engine::Ref<Engine::Transform>> _hazards;
    float _stepDuration = 0.25f;
    Engine::Ease _stepEase = Engine::Ease::OutQuad;
    Engine::KeyCode _moveKey = Engine::KeyCode::A;
    Engine::KeyCode _moveBackKey = Engine::KeyCode::S;
    float _volumeDeltaEpsilon = 0.001f;
    float _volumePressCooldown = 0.18f;
    float _resetDelay = 1.0f;
    float _disablePlayerAfter = 1.0f;
    std::string whoosh;
    std::string whoosh1;

    int Row() const { return _r; }
    int Column() const { return _c; }
    bool IsBusy() const { return _busy; }
    bool IsDead() const { return _dead; }
    bool IsWon() const { return _won; }
    float CurrentVolume() const { return _volume.currentVolume; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static float GetPlatformOutputVolume();
    void BuildGridCache();
    void CachePlayerFx();
    void CacheHazards();
    void SnapPlayerToStartCell();
    void OnPlayerTapped();
    void TryMoveOneStep(int direction);
    void MoveToWinOutside();
    Engine::Routine WinSequence();
    void OnPlayerTriggerEnter2D(Engine::Collider2D& other);
    void Die(size_t hazard);
    void SoftResetAfterDelay();
    bool InGrid(int row, int column) const;

    std::vector<std::vector<glm::vec3>> _cellPos;
    int _r = 0;
    int _c = 0;
    int _startR = 0;
    int _startC = 0;
    int _lastIndex = 0;
    bool _busy = false;
    bool _dead = false;
    bool _won = false;
    bool _outsideGrid = false;
    glm::quat _startRot{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::RoutineHandle _resetRoutine;
    Engine::RoutineHandle _disableRoutine;
    Engine::RoutineHandle _winRoutine;
    Engine::Ref<Engine::SpriteRenderer> _playerSR;
    Engine::Ref<Engine::ParticleSystem> _playerPS;
    bool _playerSrWasEnabled = false;
    bool _playerPsWasActive = false;
    VolumeGate _volume;
    std::vector<HazardState> _hazardStates;
};

}  // namespace Plumwick::Levels
