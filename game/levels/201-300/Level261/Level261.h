#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A ball on a graph paints every node it glides to; a painted node can never be entered again, so
// the win is a path through every node exactly once. A wrong tap or a dead end shatters the paint.
class Level261 final : public MainLevelBase {
public:
    struct GraphEdge {
        int nodeA = 0;
        int nodeB = 0;
        Engine::Ref<Engine::SpriteRenderer> lineSprite;
        // Grows along the edge from the node the ball left.
        Engine::Ref<Engine::SpriteRenderer> paintedLineSprite;
    };

    struct EdgeSegment {
        EdgeSegment(glm::vec3 start, glm::vec3 midpoint, float length, float angle)
            : Start(start), Midpoint(midpoint), Length(length), Angle(angle) {}
        glm::vec3 Start;
        glm::vec3 Midpoint;
        float Length;
        float Angle;
    };

    enum class TapOutcome { Ignored, Move, Wrong };

    static constexpr const char* FillTag = "CustomTag1";

    // Graph
    std::vector<Engine::Ref<Engine::Transform>> nodes;
    std::vector<GraphEdge> edges;
    float edgeThickness = 0.0f;
    float nodeRadius = 0.0f;
    Engine::Color unpaintedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color paintedColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Ball
    Engine::Ref<Engine::Transform> whiteBall;
    int startNodeIndex = 0;
    float moveDuration = 0.0f;
    // White Ball Opacity
    float whiteBallAlphaInsidePurple = 0.5f;
    float whiteBallFadeDuration = 0.5f;
    // Paint spread
    Engine::Ref<Engine::SpriteMask> paintSpreadMask;
    float paintSpreadDuration = 0.0f;
    float paintSpreadMaxScale = 0.0f;
    float edgePaintDuration = 0.0f;
    // Reset
    float resetDelay = 1.0f;
    float resetDelayWhenStuck = 0.0f;
    float ballScaleDuration = 0.0f;
    // Broken pieces
    Engine::Ref<Engine::Transform> brokenPiecesParent;
    float brokenPieceFallDistance = 0.0f;
    float brokenPieceFallDuration = 0.0f;
    float brokenPieceRandomXJitter = 0.0f;
    float brokenPieceRandomRotZ = 0.0f;
    // Audio
    std::string movementSequenceSfx;
    std::string breakScifiHitSfx;

    // Each node's neighbours; an edge joining a node to itself joins nothing.
    static std::vector<std::set<int>> BuildNeighbors(int nodeCount, const std::vector<GraphEdge>& graphEdges);
    static bool HasUnpaintedNeighbor(const std::vector<std::set<int>>& neighbors,
                                     const std::vector<bool>& visited, int node);
    // What a tap on `node` does while the ball rests on `current` and no move or reset runs.
    static TapOutcome JudgeTap(const std::vector<std::set<int>>& neighbors, const std::vector<bool>& visited,
                               int current, int node);

    int CurrentNodeIndex() const { return _currentNodeIndex; }
    bool IsVisited(int node) const { return _visited.at(static_cast<size_t>(node)); }
    bool IsMoving() const { return _isMoving; }
    bool IsResetting() const { return _isResetting; }
    const std::vector<int>& PaintedEdgeIndices() const { return _paintedEdgeIndices; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnNodeClicked(int node);
    void SetVisited(int node, bool visited);
    void UpdateEdgeSprites();
    EdgeSegment GetEdgeSegment(int from, int target) const;
    int FindEdgeIndex(int a, int b) const;
    void SetupPaintedLineAtStart(const GraphEdge& edge, const EdgeSegment& segment);
    Engine::Routine AnimatePaintedLineToEnd(GraphEdge edge, EdgeSegment segment);
    Engine::Routine MoveToNodeRoutine(int target);
    Engine::Routine EdgeThenNodeRoutine(int from, int target);
    Engine::Routine PaintSpreadRoutine(int node);
    Engine::Routine StuckResetRoutine();
    Engine::Routine ResetLevelRoutine();
    void TriggerResetFromWrongClick();
    void PlayAnimationTrigger(int node, bool painted);
    void FadeWhiteBallAlpha(float alpha, float duration);
    void CheckWin();
    void SetTouchersActive(bool active);
    void CacheBrokenPieces();
    void RestoreBrokenPieces();
    void DropBrokenPieces();
    void PlayExplosion();
    glm::vec3 NodePosition(int node) const;
    Engine::SpriteRenderer* FillOf(int node) const;

    std::vector<std::set<int>> _neighbors;
    std::vector<Engine::Ref<Tools::Toucher>> _touchers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _fillSpriteRenderers;
    std::vector<Engine::Ref<AnimationTrigger>> _animationTriggers;
    std::vector<bool> _visited;
    // In the order the edges were painted.
    std::vector<int> _paintedEdgeIndices;
    int _currentNodeIndex = 0;
    // The node the ball will rest on when the running paint spread ends.
    int _whiteBallOpacityAnchorNodeIndex = 0;
    bool _isMoving = false;
    bool _isResetting = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _brokenPieces;
    std::vector<glm::vec3> _brokenPieceInitialPositions;
    std::vector<glm::quat> _brokenPieceInitialRotations;
    std::vector<glm::vec3> _brokenPieceInitialScales;
    std::vector<glm::vec2> _brokenPieceInitialSizeDeltas;
    Engine::Ref<Engine::SpriteRenderer> _whiteBallSpriteRenderer;
    Kit::ToucherClicks _nodeClicks;
};

}  // namespace Plumwick::Levels
