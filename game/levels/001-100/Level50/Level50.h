#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/001-100/Level50/Level50PaintingColor.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels {

class Level50_PaintingArea;
class Level50_PaintingUnit;

// Paint the flower with three pots so that no two neighbouring areas share a colour; a clash
// clears every other area.
class Level50 final : public MainLevelBase {
public:
    using PaintingColor = Level50PaintingColor;

    static constexpr const char* POT_TAG = "CustomTag1";

    struct AppearingPart {
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        float FinalFadeAmount = 1.0f;
    };

    // The first neighbour of `area` painted its colour, or null when none clashes.
    static const Level50_PaintingArea* ClashingNeighbour(const Level50_PaintingArea& area);

    std::vector<Engine::Ref<Level50_PaintingArea>> paintingAreas;
    std::vector<AppearingPart> appearingParts;
    Engine::Ref<Level50_PaintingUnit> yellowUnit;
    Engine::Ref<Level50_PaintingUnit> purpleUnit;
    Engine::Ref<Level50_PaintingUnit> blueUnit;
    Engine::Ref<Level50_PaintingArea> currentLevel50PaintingArea;
    Engine::Ref<Level50_PaintingArea> latestPaintingArea;
    // Its object is what the reveal moves and grows; the mask shape may sit on it or below it.
    Engine::Ref<Engine::Transform> spriteMask;
    std::string startSFX;
    std::string pianoHitSFX;
    std::string pianoHighSFX;
    std::string pianoHitBoldSFX;
    std::string wrongSFX;

protected:
    void Start() override;

private:
    Engine::Routine IntroRoutine();
    Engine::Routine ClearingRoutine(Engine::Ref<Level50_PaintingArea> kept);
    void SetPotsActive(bool active);
    void OnDropped(Level50_PaintingUnit& unit, const std::string& sound);
    void Reveal(Level50_PaintingArea& area, Level50_PaintingUnit& unit, const std::string& sound);
    void Check();
};

}  // namespace Plumwick::Levels
