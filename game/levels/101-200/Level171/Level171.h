/*
 * Declares the level component that turns a word dropped on a tagged target into a win. The scene
 * builder fills in the public references after creating the component; Start then prepares the
 * texts and connects the handlers, which share isDragEntered.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class LetterPlace;
class TrickyPlaceSetter;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The question's tricky word is a loose label laid over it; dropped where the circles meet, it
// settles there and wins. A drop anywhere else is no move.
class Level171 final : public MainLevelBase {
public:
    static constexpr const char* TARGET_TAG = "CustomTag1";
    // About one second at 60 frames a second.
    static constexpr int QUESTION_WAIT_FRAMES = 60;
    static constexpr float SETTLE_SECONDS = 0.3f;

    // Any of these references may be empty; the code tests each before use and skips the part that
    // needs it.
    Engine::Ref<Engine::TextRenderer> questionText;
    Engine::Ref<Tools::TrickyPlaceSetter> trickyPlaceSetter;
    Engine::Ref<Tools::LetterPlace> letterPlace;
    Engine::Ref<Engine::Transform> _letterPivot;
    Engine::Ref<Tools::TriggerEmitter> _draggerTriggerEmitter;
    Engine::Ref<Tools::Dragger> _dragger;
    Engine::Ref<Engine::TextRenderer> _draggerText;
    Engine::Ref<AnimationTrigger> _leftCircleOutline;
    Engine::Ref<AnimationTrigger> _rightCircleOutline;
    // Applied when the word leaves the target, not at the start, so until then the label keeps the
    // colour it was given elsewhere.
    Engine::Color _defaultColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Engine::Color _insideBallColor{1.0f, 0.933f, 0.82f, 1.0f};
    bool isDragEntered = false;
    bool isInitialized = false;

    Engine::Task<> InitializeLevelAsync();
    void CheckWin();

protected:
    void Start() override;

private:
    Engine::Task<> StartAsync();
    Engine::Task<> WaitForQuestionTextReadyAsync();
    bool IsQuestionTextReady() const;
    bool IsGone() const;
    void SetTextConfigs(Engine::TextRenderer& text);
    void ApplyQuestionFontToGeneratedTexts();
    void OnDragEnded();
    void OnDraggerTriggerEnter(Engine::Collider2D& other);
    void OnDraggerTriggerExit(Engine::Collider2D& other);

    // Set just before the handlers are attached and never cleared.
    bool _subscribed = false;
};

}  // namespace Plumwick::Levels
