#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A sad face that only slides toward taps: leaving the app and coming back solves it, even across
// app runs, and the play button that then fades in finishes the level.
class Level240 final : public MainLevelBase {
public:
    // 1 while the player has left the app during this level and not yet finished it.
    static constexpr const char* LEVELSAVE_KEY = "Level240_IsPlayerEnterBefore";

    std::string _happySFX = "13_Laugh_2";
    // Its position is the middle of the sad face's movement.
    Engine::Ref<Engine::SpriteRenderer> _faceBG;
    Engine::Ref<Engine::SpriteRenderer> _happyFace;
    Engine::Ref<Engine::SpriteRenderer> _sadFace;
    Engine::Ref<Engine::SpriteRenderer> _playPicture;
    Engine::Ref<AnimationTrigger> _outlineTrigger;
    // The tap area, on the play button's object.
    Engine::Ref<Tools::Toucher> _toucher;
    Engine::Ref<::LevelText> _levelText;
    float _moveRadius = 0.5f;
    float _fadeDuration = 0.5f;
    // Added to the play button's scale at the bottom of its bounce.
    glm::vec2 _playBounceScale{-0.1f, -0.1f};
    float _playBounceDuration = 0.2f;

    bool IsLevelSolved() const { return _isLevelSolved; }
    bool IsWinClicked() const { return _isWinClicked; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void MarkLeftWhileUnsolved() const;
    void SetSolvedState();
    void OnTap();

    glm::vec3 _startLocalPos{0.0f};
    bool _isLevelSolved = false;
    bool _isWinClicked = false;
};

}  // namespace Plumwick::Levels
