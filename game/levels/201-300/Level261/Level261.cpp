/*
 * Runs a puzzle in which a white ball walks a graph and paints each node and edge it passes, and
 * must reach every node without stepping on a painted one. A tap is judged against the neighbour
 * sets and the visited flags, then starts either a move or a reset. A move slides the ball while
 * the edge and then the target node are painted, and only afterwards checks for a win or a dead
 * end. A reset bursts the painted nodes, drops pieces of the painted edges and brings the ball
 * back to the start node. The flags _isMoving and _isResetting keep these routines from
 * overlapping through taps, and the per-node lists share the index of `nodes`.
 */
#include "game/levels/201-300/Level261/Level261.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;
// Bounds for the random number of pieces a painted edge breaks into. The pieces left in the pool
// can push the number lower.
constexpr int MIN_PIECES_PER_EDGE = 2;
constexpr int MAX_PIECES_PER_EDGE = 5;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Turns a tween into something a routine can wait on. The wait ends when the tween is no longer
// active, so a killed tween releases its waiter just as a finished one does. The tween is captured
// by value because the condition is checked again over later frames.
Engine::Routine WaitFor(Engine::Tween tween) {
    co_yield Engine::Wait::Until([tween] { return !tween.IsActive(); });
}

// The sprite of a piece, or else its UI image, faded to `alpha` (or set to it at once).
void FadePiece(Engine::SceneObject& piece, float alpha, float duration) {
    if (Engine::SpriteRenderer* sprite = piece.GetComponent<Engine::SpriteRenderer>()) {
        // An older fade still running would keep writing the alpha and undo the new value, so it
        // is stopped first in both branches.
        Engine::Tweens::Kill(*sprite);
        if (duration > 0.0f) {
            Engine::RendererTweens::Fade(*sprite, alpha, duration);
        } else {
            sprite->SetColor(WithAlpha(sprite->GetColor(), alpha));
        }
    } else if (Engine::Image* image = piece.GetComponent<Engine::Image>()) {
        Engine::Tweens::Kill(*image);
        if (duration > 0.0f) {
            Engine::UiTweens::Fade(*image, alpha, duration);
        } else {
            image->SetColor(WithAlpha(image->GetColor(), alpha));
        }
    }
}

}  // namespace

// Builds the graph in both directions, so an edge needs listing only once. Self loops and edges
// with an index out of range are skipped, and the sets swallow duplicates. With three nodes and
// the edges 0-1, 1-0, 1-2, 2-2 and 2-5, the result is {1}, {0, 2}, {1}. A negative count gives an
// empty list.
std::vector<std::set<int>> Level261::BuildNeighbors(int nodeCount, const std::vector<GraphEdge>& graphEdges) {
    std::vector<std::set<int>> neighbors(static_cast<size_t>(std::max(0, nodeCount)));
    const auto inRange = [nodeCount](int node) { return node >= 0 && node < nodeCount; };
    for (const GraphEdge& edge : graphEdges) {
        if (edge.nodeA == edge.nodeB || !inRange(edge.nodeA) || !inRange(edge.nodeB)) {
            continue;
        }
        neighbors[static_cast<size_t>(edge.nodeA)].insert(edge.nodeB);
        neighbors[static_cast<size_t>(edge.nodeB)].insert(edge.nodeA);
    }
    return neighbors;
}

// Tells whether the ball can still go on from `node`; false means a dead end. On the path 0-1-2
// with 0 and 1 visited, node 1 gives true because of node 2, while node 0 gives false. `visited`
// must be at least as long as `neighbors`, as the neighbours index it directly. A node out of
// range counts as a dead end.
bool Level261::HasUnpaintedNeighbor(const std::vector<std::set<int>>& neighbors,
                                    const std::vector<bool>& visited, int node) {
    if (node < 0 || static_cast<size_t>(node) >= neighbors.size()) {
        return false;
    }
    return std::any_of(neighbors[static_cast<size_t>(node)].begin(),
                       neighbors[static_cast<size_t>(node)].end(),
                       [&visited](int other) { return !visited[static_cast<size_t>(other)]; });
}

// The order of the tests matters. The ball's own node is visited too, so it has to be let through
// first or a tap on it would count as wrong. After that a painted node is wrong even when it is
// adjacent, and an unpainted one is right only when an edge leads to it. Both `current` and `node`
// must be valid indices.
Level261::TapOutcome Level261::JudgeTap(const std::vector<std::set<int>>& neighbors,
                                        const std::vector<bool>& visited, int current, int node) {
    if (node == current) {
        return TapOutcome::Ignored;
    }
    if (visited[static_cast<size_t>(node)]) {
        return TapOutcome::Wrong;
    }
    return neighbors[static_cast<size_t>(current)].contains(node) ? TapOutcome::Move : TapOutcome::Wrong;
}

void Level261::Start() {
    const size_t count = nodes.size();
    // All per-node lists get the full length up front, so one index fits them all. A missing node
    // leaves empty references in its slot instead of shifting the later ones.
    _touchers.assign(count, {});
    _spriteRenderers.assign(count, {});
    _fillSpriteRenderers.assign(count, {});
    _animationTriggers.assign(count, {});
    _visited.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        Engine::Transform* node = nodes[i].Get();
        if (node == nullptr) {
            continue;
        }
        Engine::SceneObject& object = node->GetSceneObject();
        _touchers[i] = object.GetComponent<Tools::Toucher>();
        _spriteRenderers[i] = object.GetComponent<Engine::SpriteRenderer>();
        // The first child with the fill tag is the node's paint layer. It is hidden below until a
        // spread reveals it.
        for (Engine::Transform* child : node->Children()) {
            if (child->GetSceneObject().CompareTag(FillTag)) {
                _fillSpriteRenderers[i] = child->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
                break;
            }
        }
        _animationTriggers[i] = object.GetComponentInChildren<AnimationTrigger>(true);
        if (Engine::SpriteRenderer* fill = FillOf(static_cast<int>(i))) {
            fill->GetSceneObject().SetActive(false);
        }
        if (Tools::Toucher* toucher = _touchers[i].Get()) {
            const int index = static_cast<int>(i);
            // The index is copied into the handler, since the loop variable is gone by the time of
            // a tap.
            _nodeClicks.Replace(*toucher, [this, index] { OnNodeClicked(index); });
        }
    }
    _neighbors = BuildNeighbors(static_cast<int>(count), edges);
    // Places the plain lines between the nodes. Their sizes are read again when an edge breaks
    // into pieces.
    UpdateEdgeSprites();
    for (GraphEdge& edge : edges) {
        if (Engine::SpriteRenderer* line = edge.lineSprite.Get()) {
            line->SetColor(unpaintedColor);
        }
        if (Engine::SpriteRenderer* painted = edge.paintedLineSprite.Get()) {
            painted->SetColor(paintedColor);
            painted->SetSize({0.0f, edgeThickness});
            painted->GetSceneObject().SetActive(false);
        }
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& disc : _spriteRenderers) {
        if (Engine::SpriteRenderer* sprite = disc.Get()) {
            sprite->SetColor(unpaintedColor);
        }
    }
    _currentNodeIndex = startNodeIndex;
    SetVisited(startNodeIndex, true);
    if (Engine::Transform* ball = whiteBall.Get()) {
        ball->SetPosition(NodePosition(startNodeIndex));
        _whiteBallSpriteRenderer = ball->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    }
    // Names the node whose finished spread may fade the ball. Set before the first spread starts,
    // it lets the ball fade once the start node is painted.
    _whiteBallOpacityAnchorNodeIndex = startNodeIndex;
    CacheBrokenPieces();
    StartCoroutine(PaintSpreadRoutine(startNodeIndex));
}

void Level261::OnDestroy() {
    // The handlers hold a pointer to this level, so they must not outlive it.
    _nodeClicks.Clear();
}

// Gives the place for the ball on a node: x and y from the node, depth from the ball. An index out
// of range or a missing node counts as the origin.
glm::vec3 Level261::NodePosition(int node) const {
    const Engine::Transform* transform = node >= 0 && static_cast<size_t>(node) < nodes.size()
                                             ? nodes[static_cast<size_t>(node)].Get()
                                             : nullptr;
    const glm::vec3 centre = transform != nullptr ? transform->Position() : glm::vec3(0.0f);
    // The ball keeps its own depth, in front of the graph.
    const Engine::Transform* ball = whiteBall.Get();
    return {centre.x, centre.y, ball != nullptr ? ball->Position().z : centre.z};
}

Engine::SpriteRenderer* Level261::FillOf(int node) const {
    return _fillSpriteRenderers[static_cast<size_t>(node)].Get();
}

// Records the visit and resets the look of the node, but doesn't paint it: even with `visited`
// true the disc goes back to the unpainted colour. Clearing a visit also hides the paint layer. An
// index out of range does nothing.
void Level261::SetVisited(int node, bool visited) {
    if (node < 0 || static_cast<size_t>(node) >= _visited.size()) {
        return;
    }
    _visited[static_cast<size_t>(node)] = visited;
    // The disc takes the paint only when its spread ends.
    if (Engine::SpriteRenderer* disc = _spriteRenderers[static_cast<size_t>(node)].Get()) {
        disc->SetColor(unpaintedColor);
    }
    if (!visited) {
        if (Engine::SpriteRenderer* fill = FillOf(node)) {
            fill->GetSceneObject().SetActive(false);
        }
    }
}

// Measures the visible part of an edge, from rim to rim. For nodes at (0, 0) and (3, 0) with a
// radius of 0.5, it starts at x = 0.5, has its midpoint at 1.5, a length of 2 and an angle of 0.
// The direction matters: swapping the arguments moves the start to the other rim and turns the
// angle by half a circle. Both indices must name existing nodes.
Level261::EdgeSegment Level261::GetEdgeSegment(int from, int target) const {
    const glm::vec3 a = nodes[static_cast<size_t>(from)].Get()->Position();
    const glm::vec3 b = nodes[static_cast<size_t>(target)].Get()->Position();
    const float distance = glm::length(b - a);
    // Two nodes on the same spot have no direction, so the x axis stands in and a division by zero
    // is avoided.
    const glm::vec3 u = distance > 0.0f ? (b - a) / distance : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 start = a + u * nodeRadius;
    const glm::vec3 end = b - u * nodeRadius;
    const float angle = glm::degrees(std::atan2(b.y - a.y, b.x - a.x));
    // Nodes closer than two radii would give a negative length, which is cut to zero.
    return {start, (start + end) * 0.5f, std::max(0.0f, distance - 2.0f * nodeRadius), angle};
}

void Level261::UpdateEdgeSprites() {
    for (const GraphEdge& edge : edges) {
        Engine::SpriteRenderer* line = edge.lineSprite.Get();
        if (line == nullptr || edge.nodeA == edge.nodeB) {
            continue;
        }
        const EdgeSegment segment = GetEdgeSegment(edge.nodeA, edge.nodeB);
        Engine::Transform& transform = line->GetSceneObject().GetTransform();
        transform.SetPosition({segment.Midpoint.x, segment.Midpoint.y, transform.Position().z});
        transform.SetEulerAngles({0.0f, 0.0f, segment.Angle});
        line->SetSize({segment.Length, edgeThickness});
    }
}

// Matches the edge in either direction, since the ball may cross it both ways. Of several edges
// between the same nodes the first wins, and -1 means there is none.
int Level261::FindEdgeIndex(int a, int b) const {
    for (size_t i = 0; i < edges.size(); ++i) {
        const GraphEdge& edge = edges[i];
        if ((edge.nodeA == a && edge.nodeB == b) || (edge.nodeA == b && edge.nodeB == a)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Level261::OnNodeClicked(int node) {
    // Taps during a move or a reset are dropped, not queued and not judged, so a hasty tap can't
    // count as wrong.
    if (_isResetting || _isMoving) {
        return;
    }
    switch (JudgeTap(_neighbors, _visited, _currentNodeIndex, node)) {
        case TapOutcome::Ignored:
            return;
        case TapOutcome::Move:
            StartCoroutine(MoveToNodeRoutine(node));
            return;
        case TapOutcome::Wrong:
            TriggerResetFromWrongClick();
            return;
    }
}

void Level261::TriggerResetFromWrongClick() {
    if (_isResetting) {
        return;
    }
    _isMoving = false;
    StartCoroutine(ResetLevelRoutine());
}

// Carries out one accepted move. The ball's slide and the painting run side by side, and the
// routine waits for both, so the move lasts as long as the slower of them. Only then are taps
// accepted again and the result judged.
Engine::Routine Level261::MoveToNodeRoutine(int target) {
    _isMoving = true;
    Kit::PlaySoundOnce(movementSequenceSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
    const int from = _currentNodeIndex;
    // Moved to the target before the ball turns opaque, so that a spread still ending on the node
    // it leaves doesn't fade the ball again on its way.
    _whiteBallOpacityAnchorNodeIndex = target;
    FadeWhiteBallAlpha(1.0f, whiteBallFadeDuration);
    // Marked at the start of the move, while the paint arrives later. The win check and the dead
    // end check below both rely on it.
    SetVisited(target, true);
    PlayAnimationTrigger(target, false);
    // Started on its own instead of awaited here, so the line grows while the ball slides. The
    // handle lets the routine catch up with it further down.
    const Engine::RoutineHandle paint = StartCoroutine(EdgeThenNodeRoutine(from, target));
    if (Engine::Transform* ball = whiteBall.Get()) {
        co_yield WaitFor(Engine::TransformTweens::Move(*ball, NodePosition(target), moveDuration));
    }
    _currentNodeIndex = target;
    co_yield paint;
    _isMoving = false;
    CheckWin();
    // After a win the last node has no unpainted neighbour either, so without the IsOver test a
    // solved level would go on to reset itself.
    if (!IsOver() && !HasUnpaintedNeighbor(_neighbors, _visited, _currentNodeIndex)) {
        StartCoroutine(StuckResetRoutine());
    }
}

// Paints the edge first and the node after it, so the paint seems to flow along the line into the
// disc. With no edge between the two nodes nothing is painted.
Engine::Routine Level261::EdgeThenNodeRoutine(int from, int target) {
    const int index = FindEdgeIndex(from, target);
    if (index < 0) {
        co_return;
    }
    const GraphEdge& edge = edges[static_cast<size_t>(index)];
    const EdgeSegment segment = GetEdgeSegment(from, target);
    SetupPaintedLineAtStart(edge, segment);
    co_yield AnimatePaintedLineToEnd(edge, segment);
    // Recorded only when the line is fully drawn. A reset breaks up exactly the edges in this
    // list, in the order they were painted.
    _paintedEdgeIndices.push_back(index);
    co_yield PaintSpreadRoutine(target);
}

// Lays the line on the rim of the node the ball leaves, with zero width, before it is shown. The
// edge's painted sprite may still have the place and angle of an earlier crossing in the other
// direction, so both are set anew each time.
void Level261::SetupPaintedLineAtStart(const GraphEdge& edge, const EdgeSegment& segment) {
    Engine::SpriteRenderer* painted = edge.paintedLineSprite.Get();
    if (painted == nullptr) {
        return;
    }
    painted->SetColor(paintedColor);
    painted->SetSize({0.0f, edgeThickness});
    Engine::Transform& transform = painted->GetSceneObject().GetTransform();
    transform.SetPosition({segment.Start.x, segment.Start.y, transform.Position().z});
    transform.SetEulerAngles({0.0f, 0.0f, segment.Angle});
    painted->GetSceneObject().SetActive(true);
}

// Grows the line over edgePaintDuration. For a segment from x = 0.5 to 2.5, halfway through the
// centre is at 1.0 and the width is 1, so the line covers 0.5 to 1.5. Edge and segment are taken
// by value, so the routine has its own copies across frames.
Engine::Routine Level261::AnimatePaintedLineToEnd(GraphEdge edge, EdgeSegment segment) {
    // With the pivot in the middle, moving the centre half as far as the line grows keeps its start
    // on the rim of the node the ball left.
    const auto place = [this, &edge, &segment](float t) {
        if (Engine::SpriteRenderer* painted = edge.paintedLineSprite.Get()) {
            Engine::Transform& transform = painted->GetSceneObject().GetTransform();
            const glm::vec3 at = segment.Start + (segment.Midpoint - segment.Start) * t;
            transform.SetPosition({at.x, at.y, transform.Position().z});
            painted->SetSize({t * segment.Length, edgeThickness});
        }
    };
    float elapsed = 0.0f;
    while (elapsed < edgePaintDuration) {
        elapsed += Engine::Time::DeltaTime();
        place(std::clamp(elapsed / edgePaintDuration, 0.0f, 1.0f));
        co_yield Engine::Wait::NextFrame();
    }
    // Sets the exact final length whatever the last frame added up to. With a duration of zero the
    // loop is skipped, nothing is divided, and the line appears at once.
    place(1.0f);
}

// Reveals a node's paint layer through a mask that grows from its centre, then gives the disc
// itself the painted colour. Without a paint layer or a mask it ends at once and leaves the disc
// as it was.
Engine::Routine Level261::PaintSpreadRoutine(int node) {
    Engine::SpriteRenderer* fill = FillOf(node);
    Engine::SpriteMask* mask = paintSpreadMask.Get();
    if (fill == nullptr || mask == nullptr) {
        co_return;
    }
    fill->SetColor(paintedColor);
    fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    fill->GetSceneObject().SetActive(true);
    Engine::Transform& maskTransform = mask->GetSceneObject().GetTransform();
    // One mask serves every node: a spread still running elsewhere ends where it is.
    Engine::Tweens::Kill(maskTransform);
    const glm::vec3 centre = nodes[static_cast<size_t>(node)].Get()->Position();
    maskTransform.SetPosition({centre.x, centre.y, maskTransform.Position().z});
    // Starting from zero hides the paint layer at first, since it shows only inside the mask.
    maskTransform.SetLocalScale(glm::vec3(0.0f));
    co_yield WaitFor(Engine::TransformTweens::Scale(maskTransform, paintSpreadMaxScale, paintSpreadDuration));
    // Looked up again because the layer may have gone while the routine was waiting.
    if ((fill = FillOf(node)) == nullptr) {
        co_return;
    }
    // The mask will move on to the next node, and a layer still tied to it would then disappear.
    fill->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
    if (Engine::SpriteRenderer* disc = _spriteRenderers[static_cast<size_t>(node)].Get()) {
        disc->SetColor(paintedColor);
    }
    if (Tools::AutoColorTween* tween = fill->GetSceneObject().GetComponent<Tools::AutoColorTween>()) {
        tween->ChangeInitialColor(paintedColor, false);
    }
    PlayAnimationTrigger(node, true);
    // By now the ball may already be heading for another node. Only the node it is bound for or
    // resting on may make it see-through.
    if (node == _whiteBallOpacityAnchorNodeIndex) {
        FadeWhiteBallAlpha(whiteBallAlphaInsidePurple, whiteBallFadeDuration);
    }
}

// Plays the node's animation in the painted or unpainted colour. Only the colour is replaced; the
// alpha stays, as it may be part of the animation.
void Level261::PlayAnimationTrigger(int node, bool painted) {
    AnimationTrigger* trigger = _animationTriggers[static_cast<size_t>(node)].Get();
    if (trigger == nullptr) {
        return;
    }
    if (Engine::SpriteRenderer* sprite = trigger->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
        sprite->SetColor(WithAlpha(painted ? paintedColor : unpaintedColor, sprite->GetColor().a));
    }
    trigger->TriggerAnimation();
}

// Stops the previous fade first, since a quick move can ask for full opacity while the ball is
// still fading out.
void Level261::FadeWhiteBallAlpha(float alpha, float duration) {
    if (Engine::SpriteRenderer* ball = _whiteBallSpriteRenderer.Get()) {
        Engine::Tweens::Kill(*ball);
        Engine::RendererTweens::Fade(*ball, alpha, duration).SetEase(Engine::Ease::Linear);
    }
}

// The level is won when no node is left unvisited; edges don't matter, so some may stay unpainted.
// Every node then plays its animation together.
void Level261::CheckWin() {
    if (!std::all_of(_visited.begin(), _visited.end(), [](bool visited) { return visited; })) {
        return;
    }
    for (const Engine::Ref<AnimationTrigger>& ref : _animationTriggers) {
        if (AnimationTrigger* trigger = ref.Get()) {
            trigger->TriggerAnimation();
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level261::SetTouchersActive(bool active) {
    for (const Engine::Ref<Tools::Toucher>& ref : _touchers) {
        if (Tools::Toucher* toucher = ref.Get()) {
            toucher->isActive = active;
        }
    }
}

Engine::Routine Level261::StuckResetRoutine() {
    // During the delay _isResetting is still false, so the touchers are switched off here to keep
    // a tap from starting a second reset.
    SetTouchersActive(false);
    co_yield Engine::Wait::Seconds(resetDelayWhenStuck);
    co_yield ResetLevelRoutine();
}

// Returns the level to its opening state. What was painted is read before it is cleared: the burst
// needs the visited flags, and the falling pieces need the list of painted edges. Taps are let in
// again only after the start node has been repainted.
Engine::Routine Level261::ResetLevelRoutine() {
    if (_isResetting) {
        co_return;
    }
    _isMoving = false;
    _isResetting = true;
    SetTouchersActive(false);
    _whiteBallOpacityAnchorNodeIndex = startNodeIndex;
    FadeWhiteBallAlpha(1.0f, whiteBallFadeDuration);
    Kit::PlaySoundOnce(breakScifiHitSfx);
    PlayHaptic(HapticPresetType::Warning);
    // Pieces from an earlier reset may still be falling or faded, so they are put back before
    // being used again.
    RestoreBrokenPieces();
    Engine::Transform* ball = whiteBall.Get();
    // Has to be remembered before the ball is shrunk to nothing, as it is the size the ball grows
    // back to.
    const glm::vec3 ballScale = ball != nullptr ? ball->LocalScale() : glm::vec3(1.0f);
    PlayExplosion();
    DropBrokenPieces();
    if (ball != nullptr) {
        Engine::Tweens::Kill(*ball);
        ball->SetLocalScale(glm::vec3(0.0f));
    }
    for (size_t i = 0; i < _visited.size(); ++i) {
        // The start node is cleared along with the rest and marked again only when the ball has
        // reappeared, so it gets a fresh spread too.
        SetVisited(static_cast<int>(i), false);
    }
    _paintedEdgeIndices.clear();
    for (GraphEdge& edge : edges) {
        if (Engine::SpriteRenderer* line = edge.lineSprite.Get()) {
            line->SetColor(unpaintedColor);
            line->GetSceneObject().SetActive(true);
        }
        if (Engine::SpriteRenderer* painted = edge.paintedLineSprite.Get()) {
            painted->SetSize({0.0f, edgeThickness});
            painted->GetSceneObject().SetActive(false);
        }
    }
    _currentNodeIndex = startNodeIndex;
    if (ball != nullptr) {
        // The ball jumps home while its scale is zero, so the jump isn't seen.
        ball->SetPosition(NodePosition(startNodeIndex));
    }
    co_yield Engine::Wait::Seconds(resetDelay);
    // Fetched again, since the ball may have been removed during the pause.
    if ((ball = whiteBall.Get()) != nullptr) {
        co_yield WaitFor(Engine::TransformTweens::Scale(*ball, ballScale, ballScaleDuration));
    }
    SetVisited(startNodeIndex, true);
    co_yield PaintSpreadRoutine(startNodeIndex);
    SetTouchersActive(true);
    _isResetting = false;
}

// Plays a burst on each node visited so far, the start node included. Only the first enabled
// particle system below a node is used.
void Level261::PlayExplosion() {
    for (size_t i = 0; i < _visited.size(); ++i) {
        const Engine::Transform* node = nodes[i].Get();
        if (!_visited[i] || node == nullptr) {
            continue;
        }
        for (Engine::ParticleSystem* burst :
             node->GetSceneObject().GetComponentsInChildren<Engine::ParticleSystem>(false)) {
            if (burst->Enabled()) {
                burst->Main().startColor = paintedColor;
                burst->Play();
                break;
            }
        }
    }
}

// Hides the pieces and notes how each one was placed, in lists that share one index. Without a
// parent object the lists stay empty, and a reset then simply drops no pieces.
void Level261::CacheBrokenPieces() {
    _brokenPieces.clear();
    _brokenPieceInitialPositions.clear();
    _brokenPieceInitialRotations.clear();
    _brokenPieceInitialScales.clear();
    _brokenPieceInitialSizeDeltas.clear();
    const Engine::Transform* parent = brokenPiecesParent.Get();
    if (parent == nullptr) {
        return;
    }
    for (Engine::Transform* child : parent->Children()) {
        Engine::SceneObject& piece = child->GetSceneObject();
        piece.SetActive(false);
        _brokenPieces.emplace_back(&piece);
        _brokenPieceInitialPositions.push_back(child->Position());
        _brokenPieceInitialRotations.push_back(child->Rotation());
        _brokenPieceInitialScales.push_back(child->LocalScale());
        const Engine::RectTransform* rect = piece.GetComponent<Engine::RectTransform>();
        // A piece without a RectTransform still gets an entry, so the lists stay the same length.
        _brokenPieceInitialSizeDeltas.push_back(rect != nullptr ? rect->SizeDelta() : glm::vec2(0.0f));
    }
}

// Puts the pieces back as they were noted, opaque and hidden. Their movement is stopped first, or
// it would carry them off again from the restored place.
void Level261::RestoreBrokenPieces() {
    const size_t count = std::min(_brokenPieces.size(), _brokenPieceInitialPositions.size());
    for (size_t i = 0; i < count; ++i) {
        Engine::SceneObject* piece = _brokenPieces[i].Get();
        if (piece == nullptr) {
            continue;
        }
        Engine::Transform& transform = piece->GetTransform();
        Engine::Tweens::Kill(transform);
        transform.SetPosition(_brokenPieceInitialPositions[i]);
        transform.SetRotation(_brokenPieceInitialRotations[i]);
        transform.SetLocalScale(_brokenPieceInitialScales[i]);
        if (Engine::RectTransform* rect = piece->GetComponent<Engine::RectTransform>()) {
            rect->SetSizeDelta(_brokenPieceInitialSizeDeltas[i]);
        }
        FadePiece(*piece, 1.0f, 0.0f);
        piece->SetActive(false);
    }
}

// Replaces the painted edges with short pieces that fall, turn and fade. The pieces come from a
// fixed pool, handed out edge by edge in painting order; once it is used up, the remaining edges
// get none.
void Level261::DropBrokenPieces() {
    size_t next = 0;
    for (const int edgeIndex : _paintedEdgeIndices) {
        if (next >= _brokenPieces.size()) {
            break;
        }
        const GraphEdge& edge = edges[static_cast<size_t>(edgeIndex)];
        const Engine::SpriteRenderer* line = edge.lineSprite.Get();
        if (line == nullptr) {
            continue;
        }
        const Engine::Transform& lineTransform = line->GetSceneObject().GetTransform();
        const glm::vec3 centre = lineTransform.Position();
        const float width = line->Size().x;
        glm::vec3 u = lineTransform.Right();
        u.z = 0.0f;
        // The direction is flattened into the plane. If almost nothing is left of it, with a
        // length below 0.1, the x axis is used, as normalizing so short a vector would be
        // unreliable.
        u = glm::dot(u, u) < 0.01f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::normalize(u);
        const float theta = lineTransform.EulerAngles().z;
        const int left = static_cast<int>(_brokenPieces.size() - next);
        // With only one piece left in the pool, the edge gets that one, whatever number was drawn.
        const int count = std::min(Engine::Random::Range(MIN_PIECES_PER_EDGE, MAX_PIECES_PER_EDGE + 1), left);
        const glm::vec3 p0 = centre - u * (width / 2.0f);
        const glm::vec3 p1 = centre + u * (width / 2.0f);
        for (int k = 1; k <= count; ++k) {
            // Counts a slot as used even if its piece is gone, so `next - 1` below still points at
            // the scale that belongs to this piece.
            Engine::SceneObject* piece = _brokenPieces[next++].Get();
            if (piece == nullptr) {
                continue;
            }
            Engine::Transform& transform = piece->GetTransform();
            // Spreads the pieces evenly without touching the ends. Three pieces on an edge of
            // width 2 sit at 0.25, 0.5 and 0.75 of its length, which is -0.5, 0 and 0.5 from the
            // centre, and each is 2 / 3 wide.
            const float along = std::clamp(static_cast<float>(k) / static_cast<float>(count + 1), 0.0f, 1.0f);
            const glm::vec3 at = p0 + (p1 - p0) * along;
            transform.SetPosition(at);
            transform.SetEulerAngles({0.0f, 0.0f, theta});
            transform.SetLocalScale(_brokenPieceInitialScales[next - 1]);
            const glm::vec2 size{width / static_cast<float>(count), edgeThickness};
            if (Engine::RectTransform* rect = piece->GetComponent<Engine::RectTransform>()) {
                rect->SetSizeDelta(size);
            }
            if (Engine::SpriteRenderer* sprite = piece->GetComponent<Engine::SpriteRenderer>()) {
                sprite->SetSize(size);
            }
            piece->SetActive(true);
            const float x = Engine::Random::Range(-brokenPieceRandomXJitter, brokenPieceRandomXJitter);
            const float r = Engine::Random::Range(-brokenPieceRandomRotZ, brokenPieceRandomRotZ);
            Engine::TransformTweens::Move(transform, at + glm::vec3(x, -brokenPieceFallDistance, 0.0f),
                                          brokenPieceFallDuration)
                .SetEase(Engine::Ease::InQuad);
            Engine::TransformTweens::Rotate(transform, transform.EulerAngles() + glm::vec3(0.0f, 0.0f, r),
                                            brokenPieceFallDuration, Engine::RotateMode::FastBeyond360)
                .SetEase(Engine::Ease::InQuad);
            // Fades over the same time the reset pauses, so the pieces are gone about when the
            // ball starts to grow back.
            FadePiece(*piece, 0.0f, resetDelay);
        }
        // The pieces now stand in for the painted line, which would otherwise stay visible behind
        // them.
        if (Engine::SpriteRenderer* painted = edge.paintedLineSprite.Get()) {
            painted->GetSceneObject().SetActive(false);
        }
    }
}

}  // namespace Plumwick::Levels
