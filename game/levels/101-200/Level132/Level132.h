#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/answer/TypedAnswerLevel.h"

namespace Engine {
class Image;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Snapper;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// How many triangles are there? Dragging the black hole into its place brings the hidden ones out;
// the typed count must be exactly right. The answer field (`inputField`) has an image on its object;
// `wrongInputColor` is that image's colour on a wrong answer.
class Level132 final : public TypedAnswerLevel {
public:
    static constexpr const char* CORRECT_ANSWER = "8";
    static constexpr float WRONG_SECONDS = 2.0f;
    static constexpr float FLASH_SECONDS = 0.2f;
    static constexpr float PULSE_SECONDS = 0.1f;

    Engine::Ref<Tools::Snapper> blackhole;
    Engine::Ref<Engine::SceneObject> trianglesParent;
    Engine::Ref<Engine::Image> inputBorder;
    Engine::Color wrongInputBorderColor;

    Level132();

protected:
    void Start() override;
    void OnRightAnswer() override;
    void OnWrongAnswer() override;

private:
    void OnSnap(Tools::TriggerEmitter& target);
};

}  // namespace Plumwick::Levels
