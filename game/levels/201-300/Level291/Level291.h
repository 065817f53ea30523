#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A grid of X marks with a number per row and column: tapping a mark removes it. Every line at its
// number wins; a line taken below its number drops the marks and rebuilds the grid.
class Level291 final : public MainLevelBase {
public:
    struct TouchableObject {
        Engine::Ref<Tools::Toucher> Toucher;
        int Row = 0;
        int Col = 0;
        Engine::Ref<Engine::TextRenderer> Label;
        Engine::Ref<Engine::Transform> Transform;
        bool IsDestroyed = false;
        glm::vec3 StartPosition{0.0f};
        Engine::Color OriginalColor;
    };

    enum class Verdict { Playing, Wrong, Solved };
    static Verdict Judge(const std::vector<int>& rows, const std::vector<int>& cols,
                         const std::vector<int>& targetRows, const std::vector<int>& targetCols);

    std::string _clearSFX = "254_Pool_Cue_Hit";
    std::string _failSFX = "286_Wrong_Long";
    std::vector<TouchableObject> touchableObjects;
    std::vector<int> targetRowCounts;
    std::vector<int> targetColCounts;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> gridRenderers;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    std::vector<int> currentRowCounts;
    std::vector<int> currentColCounts;
    bool isGameEnded = false;
    Engine::Color failColor{0.498f, 0.11f, 0.129f, 1.0f};

protected:
    void Start() override;

private:
    void Count(const TouchableObject& mark, int delta);
    void OnXClicked(TouchableObject& mark);
    void Solved();
    void Fail();
    void DropMarks();
    void Rebuild();

    std::vector<Engine::Color> gridOriginalColors;
};

}  // namespace Plumwick::Levels
