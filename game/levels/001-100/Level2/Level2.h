#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class IngameHorizontalLayout;

namespace Engine {
class TextRenderer;
class UIText;
}  // namespace Engine

namespace Plumwick::Tools {
class LetterPlace;
class TrickyPlaceSetter;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The answer has to be spelled from letters that stand in the question: the question's tricky
// letters are real objects, dragged onto the answer's letter places.
class Level2 final : public MainLevelBase {
public:
    Engine::LocalizedString answerString;
    // The shown question; its tricky spans become the draggable letters.
    Engine::Ref<Engine::UIText> questionText;
    Engine::Ref<Tools::TrickyPlaceSetter> trickyPlaceSetter;
    // One letter place: its area, a letter with Snapper and Dragger, a mark and the mark's look.
    Engine::Ref<Tools::LetterPlace> letterPlaceTemplate;
    Engine::Ref<IngameHorizontalLayout> horizontalLayout;
    std::string pianoSFX;

    // The answer's characters, one lower-case string each.
    std::vector<std::string> draggingCharacters;
    // In answer order.
    std::vector<Engine::Ref<Tools::LetterPlace>> letterPlaces;
    int snappedCount = 0;

    Engine::Task<> InitializeAsync();
    void GenerateLetterPlaces();
    // The text's Snapper gets the emitter as one more snap target.
    void SetTextConfigs(Engine::TextRenderer& text, Tools::TriggerEmitter& emitter);
    void CheckWin();

protected:
    void Start() override;

private:
    bool IsGone() const;
    void OnLetterSnapped(Engine::TextRenderer& letter, Tools::TriggerEmitter& emitter);
};

}  // namespace Plumwick::Levels
