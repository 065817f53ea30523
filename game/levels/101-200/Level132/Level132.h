#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class InputFieldDropAnimation;
class MobileCaret;

namespace Engine {
class Image;
class InputField;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Snapper;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// How many triangles are there? Dragging the black hole into its place brings the hidden ones out;
// the typed count must be exactly right.
class Level132 final : public MainLevelBase {
public:
    static constexpr const char* CORRECT_ANSWER = "8";
    static constexpr float WRONG_SECONDS = 2.0f;
    static constexpr float FLASH_SECONDS = 0.2f;
    static constexpr float PULSE_SECONDS = 0.1f;

    Engine::Ref<Tools::Snapper> blackhole;
    Engine::Ref<Engine::SceneObject> trianglesParent;
    Engine::Ref<Engine::Image> inputBorder;
    Engine::Ref<MobileCaret> mobileCaret;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<InputFieldDropAnimation> dropAnimation;
    Engine::Color wrongInputColor;
    Engine::Color wrongInputBorderColor;

    bool IsProcessing() const { return _isProcessing; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSnap(Tools::TriggerEmitter& target);
    void OnEndEdit(const std::string& text);
    void OnSelect(const std::string& text);
    void OnDeselect(const std::string& text);
    void OnWrongAnswer();
    void Unsubscribe();

    bool _isProcessing = false;
};

}  // namespace Plumwick::Levels
