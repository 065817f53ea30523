#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Engine {
class Collider2D;
class SceneObject;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class LetterPlace;
class TrickyPlaceSetter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The balls only pulse; the question's tricky letter, pulled out of its place, flies into the row
// as one more ball and wins.
class Level183 final : public MainLevelBase {
public:
    static constexpr int QUESTION_WAIT_CHECKS = 30;
    static constexpr float BALL_PULSE = 1.1f;
    static constexpr float BALL_PULSE_SECONDS = 0.3f;

    std::vector<Engine::Ref<Engine::SceneObject>> balls;
    Engine::Ref<::LevelText> _levelText;
    Engine::Ref<Engine::TextRenderer> _questionText;
    Engine::Ref<Tools::TrickyPlaceSetter> _trickyPlaceSetter;
    Engine::Ref<Tools::LetterPlace> _letterPlace;
    Engine::Ref<Engine::Transform> _letterTarget;
    float _moveDuration = 1.0f;
    std::string subBassDropSfx;
    bool isBallPressed = false;
    bool isInitialized = false;

    Engine::Task<> InitializeAsync();

protected:
    void Start() override;

private:
    Engine::Task<> StartAsync();
    Engine::Task<> WaitForQuestionTextAsync();
    bool IsGone() const;
    void OnBallPressed(Engine::SceneObject& ball, AnimationTrigger* animation);
    void OnLetterLeftPlace(Engine::Collider2D& other);
    void PlayBallAnimations();

    // Ended once the letter has left its place.
    Engine::Subscription _placeExit;
};

}  // namespace Plumwick::Levels
