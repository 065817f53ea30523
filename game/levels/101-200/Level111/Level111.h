#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/101-200/Level111/Level111_ShapeRules.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Four dragged corners make a closed figure; each release that forms a shape not yet found (the
// square counts from the start) lights its word, and all five words win.
class Level111 final : public MainLevelBase {
public:
    using ShapeType = Level111ShapeType;

    // One shape word on screen.
    struct WordItem {
        // Carries the word's AutoColorTween.
        Engine::Ref<Engine::SceneObject> word;
        ShapeType shapeType = ShapeType::Square;

        // The word's colour tween, looked up on the word the first time it is asked for.
        Tools::AutoColorTween* TextColorTween();
        // Tweens to the found colour while the word swells and settles.
        void SetComplete();
        // The colour becomes the word's start colour, at once.
        void SetIdle(const Engine::Color& color);

    private:
        Engine::Ref<Tools::AutoColorTween> _textColorTween;
    };

    // Circles
    std::vector<Engine::Ref<Tools::Dragger>> circleDraggers;
    // Edges: edge i joins sorted corner i to sorted corner i + 1.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> edgeSprites;
    float edgeThickness = 0.2f;
    // Words
    std::vector<WordItem> words;
    // Shape Detection: degrees and world units.
    float angleTolerance = 15.0f;
    float distanceTolerance = 0.5f;
    // Audio
    std::string moveWhooshSFX;
    std::string chimeButtonSFX;

    bool IsFound(ShapeType type) const;
    bool LevelLocked() const { return levelLocked; }

protected:
    void Start() override;

private:
    Level111_ShapeRules Rules() const;
    // The corners' world positions sorted round the figure; false without exactly four corners.
    bool SortedCorners(Level111_ShapeRules::Corners& sorted) const;
    void UpdateEdges();
    void CheckShapes();
    void OnShapeDetected(ShapeType type);
    void CheckWin();
    void HandleWin();

    std::map<ShapeType, bool> detectedShapes;
    bool levelLocked = false;
};

}  // namespace Plumwick::Levels
