#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

class Level56_PieceTE;

// A small piece dragged on a grid of whole units picks up two larger pieces at the places it
// touches; both at their right places make the figure, any other falls apart and starts again.
class Level56 final : public MainLevelBase {
public:
    static constexpr const char* SMALL_PIECE_TAG = "CustomTag1";

    // The grid cell of a local position: each axis to the nearest whole number, halves to even.
    static glm::ivec2 GridCell(glm::vec2 local);

    Engine::Ref<Tools::Dragger> smallPieceDragger;
    std::vector<Engine::Ref<Level56_PieceTE>> secondPieceTEs;
    std::vector<Engine::Ref<Level56_PieceTE>> thirdPieceTEs;
    Engine::Ref<Engine::Transform> secondPieceParent;
    Engine::Ref<Engine::Transform> thirdPieceParent;
    // Each carries a TraceMaker.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> fallingTransforms;
    Engine::Ref<Engine::Transform> boardParentTransform;
    Engine::Ref<Engine::Transform> zeroEndPointTransform;
    std::string switchSFX;

    glm::ivec2 SmallGridCurrentPosition() const { return _smallGridCurrentPosition; }

protected:
    void Start() override;

private:
    struct Piece {
        std::vector<Engine::Ref<Level56_PieceTE>>* places;
        Engine::Ref<Engine::Transform>* parent;
        bool* attached;
        bool* corrected;
    };

    void OnSmallPieceDropped();
    void Attach(const Piece& piece, Level56_PieceTE& place);
    void Check();
    void Fall();
    void ResetBoard();
    Piece Second();
    Piece Third();

    glm::ivec2 _smallGridCurrentPosition{0, 0};
    glm::vec2 _draggerStartPosition{0.0f};
    glm::vec2 _secondPieceStartPosition{0.0f};
    glm::vec2 _thirdPieceStartPosition{0.0f};
    bool _secondPieceAttached = false;
    bool _thirdPieceAttached = false;
    bool _secondPieceCorrected = false;
    bool _thirdPieceCorrected = false;
};

}  // namespace Plumwick::Levels
