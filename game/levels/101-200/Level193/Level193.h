/*
 * Declares the state and handlers of a level played by dropping number tiles. Its public fields
 * are the wiring: the scene builder fills them once the component exists, and the tests read and
 * even rewrite them. The handlers take a tile by reference, and a reference into the tile vector
 * dies when that vector grows, so tiles belong in it before play begins.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class InputFieldDropAnimation;

namespace Engine {
class Collider2D;
class InputField;
class SceneObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Number tiles dropped on the answer field shrink into it and become its text: the answer wins at
// once; any other number flashes red, falls out of the field and every tile comes back.
class Level193 final : public MainLevelBase {
public:
    struct DragableCharacter {
        Engine::Ref<Engine::TextRenderer> NumberText;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::SceneObject> TargetTransform;
        // The scene builder leaves this pose at its defaults; the tests expect it to hold the
        // tile's place on the shelf once the level runs.
        glm::vec3 StartPosition{0.0f};
        glm::vec3 StartScale{1.0f};

        void Reset();
    };

    static constexpr const char* DROP_AREA_TAG = "CustomTag1";
    static constexpr float DROP_SECONDS = 0.2f;
    static constexpr float DROPPED_SCALE = 0.5f;
    // Counts from the number's arrival, not from the release: 0.2 s of move plus 0.5 s makes 0.7
    // s, so the test still finds the text at 0.55 s and an empty field at 0.75 s.
    static constexpr float LETTERS_DROP_AFTER = 0.5f;
    static constexpr float RESET_AFTER = 2.0f;

    std::string wrongSFX = "24_Wrong_Shake";
    std::string resetSFX = "112_Sub_Bass_Transition_Short";
    std::vector<Engine::Ref<Engine::SceneObject>> _failTurnRedSprites;
    std::vector<DragableCharacter> _draggableCharacters;
    std::string _answer = "16";
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<InputFieldDropAnimation> _inputFieldDropAnimation;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _endDestorySprites;
    Engine::Color _failColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Ref<Engine::SceneObject> _staticObjectsTS;
    glm::vec3 _endPositionForStaticObjects{0.0f};

    bool IsLevelEnded() const { return _isLevelEnded; }

protected:
    void Start() override;

private:
    void OnDragTriggerEnter2D(Engine::Collider2D& other, DragableCharacter& tile);
    void OnDragTriggerExit2D(Engine::Collider2D& other, DragableCharacter& tile);
    void OnDragEnd(DragableCharacter& tile);
    void OnTileDropped(DragableCharacter& tile);
    void HandleFail();
    void FailAnimation(float seconds);
    void LevelComplete();
    void SetDraggersActive(bool active);

    bool _isLevelEnded = false;
};

}  // namespace Plumwick::Levels
