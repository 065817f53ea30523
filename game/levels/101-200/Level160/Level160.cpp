/*
 * Turns taps and volume changes into moves of a player on a grid, and handles its death, reset and
 * win. Awake records the cell positions and the starting state of the player's effects and the
 * hazards; Start then subscribes to the player's events and puts it on cell (0, 0). Update feeds
 * volume readings through VolumeGate to TryMoveOneStep, which starts a tween and holds _busy until
 * it completes. A hazard contact leads to Die and, after a delay, to SoftResetAfterDelay, while a
 * step out of the last cell leads to WinSequence. The flags _busy, _dead and _won decide which
 * input still counts.
 */
#include "game/levels/101-200/Level160/Level160.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/device/MediaVolume.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float TURN_SECONDS = 0.12f;

// GLM gives this angle between -180 and 180, so a player turned three quarters reads as about -90,
// not 270.
float ZDegrees(const glm::quat& rotation) {
    return glm::degrees(glm::eulerAngles(rotation).z);
}

// Hides the sprite and plays the burst from its start.
void PlayFx(Engine::SpriteRenderer* sprite, Engine::ParticleSystem* effect) {
    if (sprite != nullptr) {
        sprite->SetEnabled(false);
    }
    if (effect != nullptr) {
        // The burst object may be waiting inactive, so it is activated before Play. Stopping and
        // clearing first lets a second death start the burst afresh.
        effect->GetSceneObject().SetActive(true);
        effect->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        effect->Clear(true);
        effect->Play(true);
    }
}

void StopFx(Engine::ParticleSystem* effect, bool wasActive) {
    if (effect != nullptr) {
        // Emptied before the object goes back to its recorded active state, so no old sparks are
        // left for the next activation.
        effect->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        effect->Clear(true);
        effect->GetSceneObject().SetActive(wasActive);
    }
}

}  // namespace

glm::ivec2 Level160::GetFacingDelta(float degrees) {
    // Halves round to the even quarter, as the default rounding mode does.
    const int quarter = static_cast<int>(std::nearbyint(degrees / 90.0f));
    // In C++ the remainder of a negative number is negative, hence the added 360: -90 gives -90,
    // then 270. Angles past a full turn wrap as well: 450 gives 90. Because of the rounding above,
    // an angle read in mid-turn counts as the nearest quarter, so 30 is still 0 and 60 is already
    // 90.
    const int facing = ((quarter * 90) % 360 + 360) % 360;
    switch (facing) {
        case 0:
            return {1, 0};
        case 90:
            return {0, -1};
        case 180:
            return {-1, 0};
        case 270:
            return {0, 1};
        default:
            return {0, 0};
    }
}

float Level160::GetPlatformOutputVolume() {
    return Engine::MediaVolume::Volume();
}

void Level160::Awake() {
    MainLevelBase::Awake();
    // The index of the top row's last cell, 24 for five by five; TryMoveOneStep compares the
    // player's cell with it to allow the exit.
    _lastIndex = _rows * _cols - 1;
    BuildGridCache();
    CachePlayerFx();
    CacheHazards();
}

void Level160::BuildGridCache() {
    // A negative size gives an empty cache here, instead of wrapping to a huge size_t.
    _cellPos.assign(static_cast<size_t>(std::max(_rows, 0)), std::vector<glm::vec3>(std::max(_cols, 0)));
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _cols; ++column) {
            const size_t index = static_cast<size_t>(row * _cols + column);
            // A cell that is absent from the list or null keeps the position (0, 0, 0). Positions
            // are copied once, so cells that move later are not followed.
            if (index < _gridCells.size()) {
                if (const Engine::Transform* cell = _gridCells[index].Get()) {
                    _cellPos[row][column] = cell->Position();
                }
            }
        }
    }
}

void Level160::CachePlayerFx() {
    _playerSR = _playerSprite;
    Engine::Transform* player = _player.Get();
    // An assigned _playerSprite wins; otherwise the renderer on the player object itself is used.
    if (_playerSR.Get() == nullptr && player != nullptr) {
        _playerSR = player->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    }
    if (player != nullptr) {
        _playerPS = player->GetSceneObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    }
    // Recorded before any burst has played, so a reset brings back the starting state rather than
    // simply switching everything on.
    _playerSrWasEnabled = _playerSR.Get() != nullptr && _playerSR->Enabled();
    _playerPsWasActive = _playerPS.Get() != nullptr && _playerPS->GetSceneObject().ActiveSelf();
}

void Level160::CacheHazards() {
    _hazardStates.clear();
    for (const Engine::Ref<Engine::Transform>& hazard : _hazards) {
        HazardState state;
        if (Engine::Transform* root = hazard.Get()) {
            Engine::SceneObject& object = root->GetSceneObject();
            state.Root = root;
            state.Pos = root->Position();
            state.Rot = root->Rotation();
            state.Scale = root->LocalScale();
            state.Sr = object.GetComponent<Engine::SpriteRenderer>();
            state.SrWasEnabled = state.Sr.Get() != nullptr && state.Sr->Enabled();
            state.Ps = object.GetComponentInChildren<Engine::ParticleSystem>(true);
            state.PsWasActive = state.Ps.Get() != nullptr && state.Ps->GetSceneObject().ActiveSelf();
            state.Col = object.GetComponent<Engine::Collider2D>();
            state.ColWasEnabled = state.Col.Get() != nullptr && state.Col->Enabled();
        }
        // A null hazard still gets an entry, so indices match those of _hazards. Its Root stays
        // null, and the loops over the states skip it or never match it.
        _hazardStates.push_back(state);
    }
}

void Level160::Start() {
    if (Tools::Toucher* toucher = _playerToucher.Get()) {
        toucher->onClick.Subscribe(*this, &Level160::OnPlayerTapped);
    }
    if (Tools::TriggerEmitter* trigger = _playerTrigger.Get()) {
        trigger->onTriggerEnter2D.Subscribe(*this, &Level160::OnPlayerTriggerEnter2D);
    }
    // Relies on the positions that Awake cached.
    SnapPlayerToStartCell();
}

void Level160::SnapPlayerToStartCell() {
    _outsideGrid = false;
    _r = _c = _startR = _startC = 0;
    if (Engine::Transform* player = _player.Get();
        player != nullptr && !_cellPos.empty() && !_cellPos[0].empty()) {
        player->SetPosition(_cellPos[0][0]);
        // Only the position is forced to the cell; the rotation the player starts with is kept,
        // and each reset returns to it.
        _startRot = player->Rotation();
    }
}

void Level160::OnPlayerTapped() {
    if (_busy || _dead || _won) {
        return;
    }
    if (Engine::Transform* player = _player.Get()) {
        // The turn doesn't set _busy, so a volume step may arrive before it ends; GetFacingDelta
        // then rounds the angle to a quarter.
        Engine::TransformTweens::Rotate(*player, glm::vec3(0.0f, 0.0f, ZDegrees(player->Rotation()) + 90.0f),
                                        TURN_SECONDS, Engine::RotateMode::Fast)
            .SetEase(Engine::Ease::OutQuad);
    }
    Kit::PlaySoundOnce(whoosh);
    PlayHaptic(HapticPresetType::SoftImpact);
}

// With an epsilon of 0.001 and a cooldown of 0.18, a rise from 0.5 to 0.56 at second 10 returns 1.
// A reading of 0.62 at 10.1 returns 0 and leaves currentVolume at 0.56, so the rise is not lost:
// it counts from 10.18 on if it still stands.
int Level160::VolumeGate::Read(float volume, double now, float epsilon, float cooldown) {
    if (now < nextAcceptTime || std::abs(volume - currentVolume) <= epsilon) {
        return 0;
    }
    const int direction = volume - currentVolume > 0.0f ? 1 : -1;
    currentVolume = volume;
    nextAcceptTime = now + cooldown;
    return direction;
}

void Level160::Update() {
    // While busy nothing is read, so a change made meanwhile counts only if it still stands.
    if (_busy || _dead || _won) {
        return;
    }
    // The gate starts at volume 0, so the first reading above the epsilon counts as a rise and
    // steps the player. Unscaled time keeps the cooldown the same length when game time is slowed
    // or stopped.
    const int direction = _volume.Read(GetPlatformOutputVolume(), Engine::Time::UnscaledTime(),
                                       _volumeDeltaEpsilon, _volumePressCooldown);
    if (direction != 0) {
        TryMoveOneStep(direction);
    }
}

bool Level160::InGrid(int row, int column) const {
    return row >= 0 && row < _rows && column >= 0 && column < _cols;
}

void Level160::TryMoveOneStep(int direction) {
    if (_outsideGrid) {
        return;
    }
    // Sound and haptic come before the grid check, so a press against the edge is felt even though
    // the player stays put.
    Kit::PlaySoundOnce(whoosh1);
    PlayHaptic(HapticPresetType::LightImpact);
    Engine::Transform* player = _player.Get();
    if (player == nullptr) {
        return;
    }
    // A fall in volume flips the step: facing 90 degrees gives (0, -1), and times -1 that is (0,
    // 1), one column to the right.
    const glm::ivec2 delta = GetFacingDelta(ZDegrees(player->Rotation())) * direction;
    const int row = _r + delta.x;
    const int column = _c + delta.y;
    // Tested on the cell the player still stands in. From there any step off the grid wins,
    // whether over the top or the right edge, forward or backward.
    const bool onLastCell = _c + _r * _cols == _lastIndex;
    if (!InGrid(row, column)) {
        if (onLastCell && _winTrigger.Get() != nullptr) {
            MoveToWinOutside();
        }
        return;
    }
    // The logical cell changes at once and the tween only catches up, so _busy must block further
    // steps until it completes.
    _r = row;
    _c = column;
    _busy = true;
    // The tween's callback may run after the level is gone, so it holds a Ref and checks it
    // instead of capturing `this`.
    const Engine::Ref<Level160> self(this);
    Engine::TransformTweens::Move(*player, _cellPos[row][column], _stepDuration)
        .SetEase(_stepEase)
        .OnComplete([self] {
            if (Level160* level = self.Get()) {
                level->_busy = false;
            }
        });
}

void Level160::MoveToWinOutside() {
    Engine::Transform* player = _player.Get();
    if (_won || _dead || player == nullptr) {
        return;
    }
    // Stays set after the tween ends, until WinSequence hands over to _won, so no tap or step
    // slips in between.
    _busy = true;
    _outsideGrid = true;
    const Engine::Ref<Level160> self(this);
    Engine::TransformTweens::Move(*player, _winTrigger->GetTransform().Position(), _stepDuration)
        .SetEase(_stepEase)
        .OnComplete([self] {
            Level160* level = self.Get();
            // Hazards still count during this last move, so the player may have died on the way;
            // then the win is dropped.
            if (level == nullptr || level->_won || level->_dead) {
                return;
            }
            level->StopCoroutine(level->_winRoutine);
            level->_winRoutine = level->StartCoroutine(level->WinSequence());
        });
}

Engine::Routine Level160::WinSequence() {
    _busy = true;
    for (const HazardState& hazard : _hazardStates) {
        if (hazard.Root.Get() == nullptr) {
            continue;
        }
        PlayFx(hazard.Sr.Get(), hazard.Ps.Get());
        if (Engine::Collider2D* collider = hazard.Col.Get()) {
            // _won is not set until the next frame, so without this a hazard could still kill the
            // player in between.
            collider->SetEnabled(false);
        }
    }
    co_yield Engine::Wait::NextFrame();
    _won = true;
    _busy = false;
    Win(0.5f, 2.0f);
}

void Level160::OnPlayerTriggerEnter2D(Engine::Collider2D& other) {
    if (_dead || _won) {
        return;
    }
    for (size_t i = 0; i < _hazardStates.size(); ++i) {
        // Hazards are told apart by the identity of their transform; a contact with anything else,
        // such as the exit, does nothing.
        if (_hazardStates[i].Root.Get() == &other.GetTransform()) {
            if (Tools::TraceMaker* trace = _traceMaker.Get()) {
                trace->Deactivate();
            }
            Die(i);
            return;
        }
    }
}

void Level160::Die(size_t hazard) {
    if (_dead || _won) {
        return;
    }
    _busy = true;
    // Set before the effects start, so a second hazard touched in the same moment is ignored.
    _dead = true;
    PlayFx(_playerSR.Get(), _playerPS.Get());
    HazardState& state = _hazardStates[hazard];
    PlayFx(state.Sr.Get(), state.Ps.Get());
    if (Engine::Collider2D* collider = state.Col.Get()) {
        collider->SetEnabled(false);
    }
    // By default both delays are one second, so either routine may come first. The reset copes
    // with both orders: it stops this one and activates the player again.
    StopCoroutine(_disableRoutine);
    _disableRoutine = ExtensionMethods::WaitAndDo(*this, _disablePlayerAfter, [this] {
        if (Engine::Transform* player = _player.Get()) {
            player->GetSceneObject().SetActive(false);
        }
    });
    StopCoroutine(_resetRoutine);
    _resetRoutine = ExtensionMethods::WaitAndDo(*this, _resetDelay, [this] { SoftResetAfterDelay(); });
}

void Level160::SoftResetAfterDelay() {
    StopCoroutine(_disableRoutine);
    _busy = false;
    _dead = false;
    _outsideGrid = false;
    _r = _startR;
    _c = _startC;
    if (Engine::Transform* player = _player.Get()) {
        // A step cut short by the death would otherwise keep pulling the player away from the
        // start cell.
        Engine::Tweens::Kill(*player);
        if (!_cellPos.empty() && !_cellPos[0].empty()) {
            player->SetPosition(_cellPos[static_cast<size_t>(_startR)][static_cast<size_t>(_startC)]);
        }
        player->SetRotation(_startRot);
    }
    StopFx(_playerPS.Get(), _playerPsWasActive);
    if (Engine::SpriteRenderer* sprite = _playerSR.Get()) {
        sprite->SetEnabled(_playerSrWasEnabled);
    }
    for (const HazardState& hazard : _hazardStates) {
        Engine::Transform* root = hazard.Root.Get();
        if (root == nullptr) {
            continue;
        }
        root->SetPosition(hazard.Pos);
        root->SetRotation(hazard.Rot);
        root->SetLocalScale(hazard.Scale);
        StopFx(hazard.Ps.Get(), hazard.PsWasActive);
        if (Engine::SpriteRenderer* sprite = hazard.Sr.Get()) {
            sprite->SetEnabled(hazard.SrWasEnabled);
        }
        if (Engine::Collider2D* collider = hazard.Col.Get()) {
            collider->SetEnabled(hazard.ColWasEnabled);
        }
    }
    if (Engine::Transform* player = _player.Get()) {
        // Comes after the player and the hazards are restored, so the player reappears on its
        // start cell with its old look.
        player->GetSceneObject().SetActive(true);
    }
    if (Tools::TraceMaker* trace = _traceMaker.Get()) {
        // Switched on last, so the jump back to the start happens while the trace is off.
        trace->Activate();
    }
}

}  // namespace Plumwick::Levels
