#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::Levels {

// Loads the question and has the setter lay the world-text 6 over the question's own tricky 6, so
// the level can grow and recolour the digit where it stands in the sentence.
class Level6QuestionSix final : public Engine::Component {
public:
    Engine::Ref<::LevelText> levelText;
    Engine::Ref<Tools::TrickyPlaceSetter> trickyPlaceSetter;

    bool IsPlaced() const { return _isPlaced; }

protected:
    void Start() override;

private:
    Engine::Task<> PlaceAsync();

    bool _isPlaced = false;
};

}  // namespace Plumwick::Levels
