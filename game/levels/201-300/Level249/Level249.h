#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Engine {
class Image;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Levels {

// Type the answer into the field. A wrong one drops the letters and sends the shapes of the picture
// tumbling off the screen, one after another; two seconds later they fade back in at their places
// and the field takes a new answer. `IsProcessing` holds while an answer's feedback runs, and once
// the level is solved.
class Level249 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "34114";
    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    // The typed text, blanks at both ends removed, against the answer.
    static bool IsRightAnswer(std::string_view typed);

    // UI Components: the frame carries an image and an AutoColorTween, as does the field's object
    // (`inputField`).
    Engine::Ref<Engine::SceneObject> inputBorder;
    // Settings
    std::vector<Engine::Ref<Engine::SceneObject>> dropObjects;
    float fallDistance = 15.0f;
    float fallDuration = 0.6f;
    Engine::Ease dropEase = Engine::Ease::InQuad;
    float fallDelay = 0.05f;
    float randomXJitter = 1.0f;
    // Degrees.
    float randomRotZ = 180.0f;
    bool dropFadeOut = true;
    // Colors
    Engine::Color wrongColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color wrongBorderColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color correctColor{1.0f, 1.0f, 1.0f, 1.0f};
    float resetDelay = 2.0f;
    float shapesFadeInDuration = 0.5f;
    // Audio
    std::string wrongSfx;

    Level249();

protected:
    void Start() override;
    bool IsCorrect(const std::string& text) override;
    void OnRightAnswer() override;
    void OnWrongAnswer() override;

private:
    void DropShapes();
    void ReturnShapes();
    void TweenFieldColors(const Engine::Color& field, const Engine::Color& border, float seconds);
    Engine::Image* FieldImage() const;
    Engine::Image* BorderImage() const;

    std::vector<Engine::Ref<Engine::SceneObject>> _dropShapes;
    std::vector<glm::vec3> _dropPositions;
    std::vector<glm::quat> _dropRotations;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _dropRenderers;
};

}  // namespace Plumwick::Levels
