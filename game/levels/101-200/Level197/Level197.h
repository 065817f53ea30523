#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// One of the objects dragged into the answer slot: its picture grows there, and a moment later the
// choice is judged; the right one wins, any other flashes, bursts and the level resets.
class Level197 final : public MainLevelBase {
public:
    static constexpr const char* ANSWER_TAG = "CustomTag1";
    static constexpr int DRAG_ORDER_RAISE = 10;
    static constexpr float RETURN_SECONDS = 0.3f;
    static constexpr float SNAP_BACK_SECONDS = 0.15f;
    static constexpr float SHOW_SECONDS = 0.25f;
    static constexpr float JUDGE_DELAY = 0.4f;
    static constexpr float FAIL_DELAY = 0.2f;
    static constexpr float FAIL_TIME = 0.4f;
    static constexpr float RESET_FADE_SECONDS = 0.3f;

    struct DraggableComponents {
        int ID = 0;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        Engine::Ref<AnimationTrigger> OutlineAnimationTrigger;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Tools::Dragger> Dragger;
        bool IsAnswer = false;
        glm::vec3 StartPosition{0.0f};
        glm::vec3 StartScale{1.0f};
    };

    struct AnswerComponents {
        int ID = 0;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        Engine::Ref<AnimationTrigger> OutlineAnimationTrigger;
        Engine::Ref<Engine::ParticleSystem> ExplodeEffect;
        Engine::Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec3 StartScale{1.0f};
    };

    std::string placeSFX = "43_Heartbeat";
    std::string wrongSFX = "24_Wrong_Shake";
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _failColorChangeRenderers;
    std::vector<DraggableComponents> _draggables;
    Engine::Color _failColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<AnswerComponents> _answers;
    Engine::Ref<Engine::TextRenderer> _answerText;
    Engine::Ref<Tools::AutoColorTween> _colorTween;
    bool _isDragObjectInteractWithAnswer = false;
    // Index into _answers of the picture shown in the slot, or -1.
    int _currentActiveAnswer = -1;
    bool _isSequenceActive = false;

protected:
    void Start() override;

private:
    void OnDragEnded(DraggableComponents& draggable);
    void OnDraggableTriggerEnter(DraggableComponents& draggable, Engine::Collider2D& other);
    void OnDraggableTriggerExit(Engine::Collider2D& other);
    void SnapToAnswer(DraggableComponents& draggable);
    void ShowAnswerPicture(DraggableComponents& draggable);
    void CheckAnswer(DraggableComponents& draggable);
    void FailLevel();
    void ResetLevel();
    void SetDraggersActive(bool active);
    AnswerComponents* CurrentAnswer();

    // Each object's drawing order when the scene started: a drag cut short by the choice never
    // lowers it again.
    std::vector<int> _startOrders;
};

}  // namespace Plumwick::Levels
