#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class IngameHorizontalLayout;
class LevelText;

namespace Engine {
class SceneObject;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class DroppingText;
class ShakeDetector;
class Toucher;
class TrickyPlaceSetter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The question's tricky letters fall out of it when the phone is shaken, two at a time; the letters
// of the answer stay until last and then drop into a row that spells it, and the answer button
// appears.
class Level10 final : public MainLevelBase {
public:
    static constexpr const char* UNBALANCED_TAGS_ERROR =
        "Tricky style tags are not balanced in the question string.";
    static constexpr const char* TRICKY_OPEN_TAG = "<style=\"tricky\">";
    static constexpr const char* TRICKY_CLOSE_TAG = "</style>";

    Engine::LocalizedString questionString;
    Engine::LocalizedString answerString;
    Engine::Ref<Engine::TextRenderer> questionText;
    Engine::Ref<::LevelText> levelText;
    Engine::Ref<Tools::DroppingText> droppingTextTemplate;
    Engine::Ref<Engine::Transform> droppingTextParent;
    Engine::Ref<Tools::TrickyPlaceSetter> trickyPlaceSetter;
    Engine::Ref<Tools::ShakeDetector> shakeDetector;
    Engine::Ref<IngameHorizontalLayout> horizontalLayout;
    Engine::Ref<Tools::Toucher> noButtonToucher;
    // Seconds the detector stays off after a shake.
    float shakeDetectorCooldown = 0.2f;
    int droppingLetterCountPerShake = 2;
    std::string shakeSFX;
    std::string chimeSFX;
    Engine::Ref<Engine::SceneObject> tutorialObject;
    // Seconds before the shaking hint first shows.
    float tutorialDelay = 15.0f;
    // The answer's characters, lower case.
    std::vector<std::string> answerCharacters;
    // Letters still standing in the question, in question order.
    std::vector<Engine::Ref<Tools::DroppingText>> droppingTexts;
    // The letters that spell the answer, in answer order.
    std::vector<Engine::Ref<Tools::DroppingText>> answerDroppingTexts;
    Engine::RoutineHandle tutorialRoutine;

    // One letter per tricky span of the question, each with its fall target; false (after the
    // error line) when the question's tricky tags do not pair up.
    bool GenerateLetterPlaces(const std::string& question);
    void OnShakeDetected();
    void DropAnswerTexts();
    Engine::Routine TutorialLoop();

protected:
    void Start() override;

private:
    Engine::Task<> SetUpAsync();
    void ShowQuestion(const std::string& question);
    void PickAnswerLetters();
    void OnAnswerClicked();
    void SetTutorialVisible(bool visible);

    Engine::Subscription _shake;
    Engine::Subscription _answer;
};

}  // namespace Plumwick::Levels
