#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/answer/SubmittedFieldFocus.h"
#include "game/levels/framework/MainLevelBase.h"

class InputFieldDropAnimation;
class MobileCaret;

namespace Engine {
class Image;
class InputField;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Levels {

// Type the answer into the field. A wrong one drops the letters and sends the shapes of the picture
// tumbling off the screen, one after another; two seconds later they fade back in at their places
// and the field takes a new answer.
class Level249 final : public MainLevelBase {
public:
    static constexpr const char* CORRECT_ANSWER = "34114";
    static constexpr float SCALE_DURATION = 0.1f;

    // The typed text, blanks at both ends removed, against the answer.
    static bool IsRightAnswer(std::string_view typed);

    // UI Components: the frame carries an image and an AutoColorTween, as does the field's object.
    Engine::Ref<Engine::SceneObject> inputBorder;
    Engine::Ref<MobileCaret> mobileCaret;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<InputFieldDropAnimation> dropAnimation;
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

    // An answer's feedback runs, or the level is solved.
    bool IsProcessing() const { return _isProcessing; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnAnswerSubmitted(const std::string& text);
    void OnRightAnswer();
    void OnWrongAnswer();
    void DropShapes();
    void ReturnShapes();
    void TweenFieldColors(const Engine::Color& field, const Engine::Color& border, float seconds);
    Engine::Image* FieldImage() const;
    Engine::Image* BorderImage() const;
    void Unsubscribe();

    bool _isProcessing = false;
    SubmittedFieldFocus _focus;
    std::vector<Engine::Ref<Engine::SceneObject>> _dropShapes;
    std::vector<glm::vec3> _dropPositions;
    std::vector<glm::quat> _dropRotations;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _dropRenderers;
};

}  // namespace Plumwick::Levels
