#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Engine {
class Image;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Levels {

// Count the triangles and type the number. A wrong count drops the letters, empties the field and
// sends the triangles tumbling off one after another; they fade back in at their places before the
// field takes a new answer. The answer field (`inputField`) has an image and an AutoColorTween on its
// object; `IsProcessing` holds while an answer is judged, the triangles fall or fade in, and once
// the level is solved.
class Level232 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "38";
    // Colours of a wrong answer, and of its return.
    static constexpr float WRONG_COLOR_SECONDS = 0.2f;
    static constexpr float RIGHT_COLOR_SECONDS = 1.0f;
    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    // The typed text, blanks at both ends removed, against the answer.
    static bool IsRightAnswer(std::string_view typed);

    // Each child is one triangle, in child order.
    Engine::Ref<Engine::SceneObject> trianglesParent;
    Engine::Ref<Engine::Image> inputBorder;
    float fallDistance = 15.0f;
    float fallDuration = 0.8f;
    // Each triangle starts its fall this much after the one before.
    float fallDelay = 0.05f;
    float randomXJitter = 1.0f;
    // Degrees.
    float randomRotZ = 180.0f;
    float fadeInDuration = 0.4f;
    Engine::Color wrongColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color correctColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Audio
    std::string wrongSfx;

    Level232();

protected:
    void Start() override;
    bool IsCorrect(const std::string& text) override;
    void OnRightAnswer() override;
    void OnWrongAnswer() override;

private:
    void DropTriangles();
    void OnTrianglesFell();
    void TweenFieldColors(const Engine::Color& field, const Engine::Color& border, float seconds);
    Engine::Image* FieldImage() const;

    std::vector<Engine::Ref<Engine::SceneObject>> _triangles;
    std::vector<glm::vec3> _initialPositions;
    std::vector<glm::quat> _initialRotations;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _triangleRenderers;
    Engine::Color _initialInputColor;
    Engine::Color _initialBorderColor;
};

}  // namespace Plumwick::Levels
