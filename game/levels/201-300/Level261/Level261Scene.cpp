#include "game/levels/BuiltLevels.h"

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level261/Level261.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Nine nodes in three bands under the question. From the bottom node only two paths pass through
// every node, one starting to each side.
constexpr glm::vec2 NODE_POSITIONS[] = {
    {0.0f, -3.95f}, {-2.0f, -2.85f}, {2.0f, -2.85f}, {0.0f, -1.75f}, {-2.0f, -0.55f},
    {2.0f, -0.55f}, {0.0f, 0.5f},    {-1.4f, 1.7f},  {1.4f, 1.7f},
};
// Each pair holds two indices into NODE_POSITIONS. Nodes 1 and 2 have only two neighbours each,
// one of them the start. Once the ball leaves node 0, whichever of the two was not entered first
// has a single way in and none out, so it must come last: 0-1-4-7-6-8-5-3-2 or the same loop
// backwards. A move from 0 to 3 strands both, so it can't be won. A new edge at 1 or 2 would break
// this.
constexpr std::pair<int, int> EDGES[] = {
    {0, 1}, {0, 2}, {0, 3}, {1, 4}, {2, 3}, {3, 4}, {3, 5}, {4, 6}, {4, 7}, {5, 6}, {5, 8}, {6, 7}, {6, 8},
};
constexpr int START_NODE = 0;
// Half the width of the disc as drawn, since BuildNode scales a circle one unit wide by twice this
// value.
constexpr float NODE_RADIUS = 0.42f;
// Taps a little outside the disc still count.
constexpr float TAP_RADIUS = 0.6f;
constexpr float EDGE_THICKNESS = 0.14f;
constexpr float BALL_SIZE = 0.46f;
// Enough for the longest path's eight edges at five pieces each.
constexpr int PIECE_POOL = 40;

const Engine::Color UNPAINTED{0.33f, 0.35f, 0.42f, 1.0f};

// Makes the two lines of one edge, the purple one over the grey. Neither gets a position or an
// angle here, and the length of one unit is only a starting value.
Level261::GraphEdge BuildEdge(int a, int b) {
    const std::string name = "Edge" + std::to_string(a) + "-" + std::to_string(b);
    const auto line = [](const std::string& lineName, const Engine::Color& color, int order) {
        Engine::SpriteRenderer& sprite = SceneBuilder::Object(lineName)
                                             .Shape(Engine::SpriteShape::Rect, color)
                                             .Order(order)
                                             .Get<Engine::SpriteRenderer>();
        // Sliced mode lets SetSize give the length and thickness directly, leaving the object's
        // scale alone.
        sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        sprite.SetSize({1.0f, EDGE_THICKNESS});
        return &sprite;
    };
    // Fills GraphEdge by position, so the order must stay that of its fields: both nodes, the grey
    // line, the painted line.
    return {a, b, line(name, UNPAINTED, 0), line(name + "Paint", Palette::PURPLE, 1)};
}

// Makes one disc with its tap area and its fill. The collider's radius is in the disc's own scaled
// units: 0.6 / 0.84 is about 0.714, which the scale of 0.84 turns back into 0.6. The closest
// nodes, such as 6 and 7, are about 1.84 apart, so no two tap circles overlap.
Engine::Transform& BuildNode(int index, glm::vec2 at, Level261& level) {
    const std::string name = "Node" + std::to_string(index);
    SceneBuilder node = SceneBuilder::Object(name)
                            .At(at.x, at.y)
                            .Scale(2.0f * NODE_RADIUS, 2.0f * NODE_RADIUS)
                            .Shape(Engine::SpriteShape::Circle, UNPAINTED)
                            .Order(2)
                            .CircleCollider(TAP_RADIUS / (2.0f * NODE_RADIUS), true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)};
                            });
    // Being a child, the fill takes the disc's scale and covers it exactly. The tag comes from
    // Level261's own constant, so the two can't drift apart.
    SceneBuilder fill = node.Child(name + "Fill")
                            .Tag(Level261::FillTag)
                            .Shape(Engine::SpriteShape::Circle, Palette::PURPLE)
                            .Order(3)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::PURPLE;
                                tween.targetColor = Palette::GREEN;
                            });
    level.AddColorItemOnSuccess(&fill.Get<Tools::AutoColorTween>());
    Kit::BuildBurst(name + "Burst", &node.Object().GetTransform(), Palette::PURPLE, 0.4f, 16);
    return node.Object().GetTransform();
}

}  // namespace

// The graph on a dark board: grey nodes and lines, the white ball on the bottom node, the one mask
// the paint spreads under and the pool of pieces a broken path falls apart into.
void BuildLevel261Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    ::LevelText& question = SceneBuilder::Question(Palette::WHITE);
    question.initializeOnStart = true;
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.1f, 30.0f)});

    // Must exist before the nodes, because BuildNode registers each fill's colour tween with it.
    Level261& level = SceneBuilder::Object("Level261").With<Level261>().Get<Level261>();
    for (const auto& [a, b] : EDGES) {
        level.edges.push_back(BuildEdge(a, b));
    }
    int index = 0;
    for (const glm::vec2 at : NODE_POSITIONS) {
        // Appended in table order, so a node's place in this vector equals its number in EDGES and
        // in its name.
        level.nodes.emplace_back(&BuildNode(index++, at, level));
    }
    level.edgeThickness = EDGE_THICKNESS;
    level.nodeRadius = NODE_RADIUS;
    level.unpaintedColor = UNPAINTED;
    level.paintedColor = Palette::PURPLE;
    // Built at the origin, not on a node; startNodeIndex below says where it belongs. The small
    // negative z sets it apart from the nodes' plane.
    level.whiteBall = &SceneBuilder::Object("WhiteBall")
                           .At(0.0f, 0.0f, -0.1f)
                           .Scale(BALL_SIZE, BALL_SIZE)
                           .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
                           .Order(5)
                           .Object()
                           .GetTransform();
    level.startNodeIndex = START_NODE;
    level.moveDuration = 0.35f;
    level.whiteBallAlphaInsidePurple = 0.5f;
    level.whiteBallFadeDuration = 0.25f;

    // Starts at zero scale, so the mask covers nothing until a spread grows it.
    SceneBuilder mask = SceneBuilder::Object("PaintSpreadMask").Scale(0.0f, 0.0f);
    Engine::SpriteMask& spriteMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spriteMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    level.paintSpreadMask = &spriteMask;
    level.paintSpreadDuration = 0.3f;
    // A little past the disc, so the fill's rim is reached before the growth ends.
    level.paintSpreadMaxScale = 2.2f * NODE_RADIUS;
    level.edgePaintDuration = 0.3f;

    // The pieces' fall of 0.9 seconds fits inside this delay. The level's tests repeat these
    // durations in their own constants, so change both together.
    level.resetDelay = 1.0f;
    level.resetDelayWhenStuck = 0.6f;
    level.ballScaleDuration = 0.3f;
    SceneBuilder pieces = SceneBuilder::Object("BrokenPieces");
    for (int k = 0; k < PIECE_POOL; ++k) {
        Engine::SpriteRenderer& piece = pieces.Child("Piece" + std::to_string(k))
                                            .Shape(Engine::SpriteShape::Rect, Palette::PURPLE)
                                            .Order(1)
                                            .Get<Engine::SpriteRenderer>();
        piece.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        // As thick as the lines, so a piece looks like a length cut out of a painted edge.
        piece.SetSize({0.2f, EDGE_THICKNESS});
    }
    level.brokenPiecesParent = &pieces.Object().GetTransform();
    level.brokenPieceFallDistance = 3.0f;
    level.brokenPieceFallDuration = 0.9f;
    level.brokenPieceRandomXJitter = 0.6f;
    level.brokenPieceRandomRotZ = 120.0f;
    level.movementSequenceSfx = "147_Move_Whoosh_Short";
    level.breakScifiHitSfx = "60_Break_Scifi_Hit";
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
