/*
 * Builds the level from a few constant tables: sounds, node network, snap spots, balls, boxes and,
 * last, the triangle that carries the Level167 component. Components find each other through
 * references set here, so a piece is created before whatever points at it: nodes before their
 * links, spots and balls before the run, boxes before the level that lists them. Two layer numbers
 * tie the physics together, each set on objects in one place and turned into a bit mask in
 * another. Positions in the tables depend on one another, so moving a node usually means moving
 * the balls and spots on its segments too.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level167/Level167.h"
#include "game/levels/101-200/Level167/Level167_Ball.h"
#include "game/levels/101-200/Level167/Level167_DraggableBox.h"
#include "game/levels/101-200/Level167/Level167_PathNode.h"
#include "game/levels/101-200/Level167/Level167_SnapSpot.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

namespace {

using Kit::SceneBuilder;
using Kit::Palette::Faded;
using TargetType = Level167_TargetType;

// The boxes' layer blocks the triangle's segments; the spots' layer is where boxes look for a place.
constexpr int OBSTACLE_LAYER = 8;
// Layers are plain numbers when set on an object, but the components look them up as masks, so
// this 9 becomes 1u << 9 = 512 for the boxes. A mask built from a different constant would make
// every drop miss.
constexpr int SNAP_SPOT_LAYER = 9;

// Neighbours are given by name and resolved once all nodes exist. A name that matches no entry
// adds no link and raises no error, so spelling matters here.
struct NodeSetup {
    const char* name;
    glm::vec2 at;
    std::vector<const char*> neighbors;
};

// A ladder: the straight way up the middle carries a yellow ball, the right loop the red and the
// green, the middle's top the blue and the last yellow; the left turn carries a green decoy.
const NodeSetup NODES[] = {
    {"NodeStart", {0.0f, -4.1f}, {"NodeM1"}},
    {"NodeM1", {0.0f, -2.70f}, {"NodeStart", "NodeM2", "NodeR1"}},
    {"NodeM2", {0.0f, -0.50f}, {"NodeM1", "NodeL2", "NodeM3", "NodeR2"}},
    {"NodeM3", {0.0f, 1.50f}, {"NodeM2", "NodeL3"}},
    {"NodeR1", {1.9f, -2.70f}, {"NodeM1", "NodeR2"}},
    {"NodeR2", {1.9f, -0.50f}, {"NodeR1", "NodeM2"}},
    {"NodeL2", {-1.9f, -0.50f}, {"NodeM2", "NodeL3"}},
    {"NodeL3", {-1.9f, 1.50f}, {"NodeL2", "NodeM3"}},
};

struct BallSetup {
    const char* name;
    glm::vec2 at;
    TargetType color;
};

// Each ball sits on the segment between two nodes, never on a node. BallRed at x = 0.75, for
// example, lies between NodeM1 at 0 and NodeR1 at 1.9, at the same height as both.
const BallSetup BALLS[] = {
    {"BallYellowDecoy", {0.0f, -2.00f}, TargetType::Yellow},
    {"BallRed", {0.75f, -2.70f}, TargetType::Red},
    {"BallGreen", {1.9f, -1.60f}, TargetType::Green},
    {"BallGreenDecoy", {-1.35f, -0.50f}, TargetType::Green},
    {"BallBlue", {0.0f, 0.50f}, TargetType::Blue},
    {"BallYellow", {-0.95f, 1.50f}, TargetType::Yellow},
};

struct SpotSetup {
    const char* name;
    glm::vec2 at;
};

// Two parking places off the network, and three places on its segments.
const SpotSetup SPOTS[] = {
    {"SpotPark1", {-1.6f, -4.5f}}, {"SpotPark2", {1.6f, -4.5f}},  {"SpotMiddle", {0.0f, -1.25f}},
    {"SpotLeft", {-0.6f, -0.50f}}, {"SpotRight", {1.4f, -2.70f}},
};
// The same coordinates as SpotPark1 and SpotPark2, so both boxes begin on a spot and have a place
// to go back to. Change the two tables together.
const glm::vec2 BOX_STARTS[] = {{-1.6f, -4.5f}, {1.6f, -4.5f}};

constexpr float NODE_SIZE = 0.22f;
constexpr float LINK_THICKNESS = 0.07f;
constexpr float BALL_SIZE = 0.42f;
// With a side of 0.7, a box on SpotLeft spans x from -0.95 to -0.25: it covers part of the NodeM2
// to NodeL2 segment yet stays clear of the node at 0 and of the green decoy centred at -1.35.
constexpr float BOX_SIZE = 0.7f;
constexpr float TRIANGLE_SIZE = 0.55f;

// Gives a ball its fill and its outline ring from the same colour type that the level compares, so
// what the player sees matches the rule.
Engine::Color ColorOf(TargetType type) {
    switch (type) {
        case TargetType::Red:
            return Kit::Palette::RED;
        case TargetType::Green:
            return Kit::Palette::GREEN;
        case TargetType::Blue:
            return Kit::Palette::BLUE;
        case TargetType::Yellow:
            return Kit::Palette::YELLOW;
    }
    // Reached only by a value without a case above, since each case returns.
    return Kit::Palette::INK;
}

// A pulse of a ring around a piece: its outline animation.
AnimationTrigger& Outline(const SceneBuilder& piece, float size, const Engine::Color& color) {
    // The ring is a child of the piece, so it follows the piece when it is dragged or moved. The
    // pulse grows with the ring: a size of 1.5 gives 0.375 and a size of 0.9 gives 0.225, which
    // keeps the effect in proportion.
    return piece.Child("Outline")
        .Scale(size, size)
        .Shape(Engine::SpriteShape::Ring, Faded(color, 0.7f), Engine::ShapeOptions{.innerRatio = 0.82f})
        .Order(2)
        .With<AnimationTrigger>([size](AnimationTrigger& trigger) {
            trigger.animationParams = {Kit::ScaleYoyo(0.25f * size, 0.15f)};
        })
        .Get<AnimationTrigger>();
}

// Draws a segment as one stretched rectangle, centred between the nodes and turned to their
// direction. From NodeR1 (1.9, -2.7) to NodeR2 (1.9, -0.5) the centre is (1.9, -1.6), the length
// 2.2 and the angle 90 degrees; the factor turns radians into degrees.
void DrawLink(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 middle = 0.5f * (from + to);
    const glm::vec2 delta = to - from;
    SceneBuilder::Object("Link")
        .At(middle.x, middle.y, 0.3f)
        .Scale(glm::length(delta), LINK_THICKNESS)
        .Rotation(std::atan2(delta.y, delta.x) * 57.29578f)
        .Shape(Engine::SpriteShape::Rect, Kit::Palette::INK_SOFT)
        .Order(0);
}

}  // namespace

void BuildLevel167Scene(Engine::Scene&) {
    SceneBuilder::Camera(Kit::Palette::PAPER);
    SceneBuilder::Question().initializeOnStart = true;
    // The four sound names equal the defaults of launchSFX, turnSFX, explodeSFX and collectSFX in
    // Level167; rename them in both places.
    SceneBuilder::Sound("167_Launch_Boost", {Engine::SoundSynthesizer::Sweep(260.0f, 780.0f, 0.3f)});
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.1f, 30.0f)});
    SceneBuilder::Sound("60_Break_Scifi_Hit",
                        {Engine::SoundSynthesizer::Tone(440.0f, 0.15f, Engine::Waveform::Square)});
    SceneBuilder::Sound("45_Poof_Explosion_Pop",
                        {Engine::SoundSynthesizer::Chord({196.0f, 261.6f, 329.6f}, 0.5f)});

    // Filled in the order of NODES, so index i means the same node in both. The linking below and
    // the triangle's start node rely on that.
    std::vector<Level167_PathNode*> nodes;
    for (const NodeSetup& setup : NODES) {
        SceneBuilder node = SceneBuilder::Object(setup.name)
                                .At(setup.at.x, setup.at.y, 0.2f)
                                .Scale(NODE_SIZE, NODE_SIZE)
                                .Shape(Engine::SpriteShape::Circle, Kit::Palette::INK_SOFT)
                                .Order(1)
                                .With<Level167_PathNode>();
        nodes.push_back(&node.Get<Level167_PathNode>());
    }
    // A second pass, because a node may name a neighbour that comes later in the table.
    for (size_t i = 0; i < std::size(NODES); ++i) {
        for (const char* neighbor : NODES[i].neighbors) {
            for (size_t j = 0; j < std::size(NODES); ++j) {
                // One side is made a std::string so that the text is compared; two const char*
                // would compare addresses.
                if (std::string(NODES[j].name) != neighbor) {
                    continue;
                }
                // Neighbours keep the order of the table, and that order decides between equal
                // ways: the first straight one and the first left turn win.
                nodes[i]->Neighbors.emplace_back(nodes[j]);
                // Every link runs both ways here: draw it once.
                if (j > i) {
                    // NodeM1 and NodeM2 name each other; the line is drawn at i = 1, j = 2 and
                    // skipped at i = 2, j = 1. A link listed only by its later node would work but
                    // stay undrawn.
                    DrawLink(NODES[i].at, NODES[j].at);
                }
            }
        }
    }

    for (const SpotSetup& setup : SPOTS) {
        SceneBuilder spot = SceneBuilder::Object(setup.name)
                                .At(setup.at.x, setup.at.y, 0.1f)
                                .Scale(BOX_SIZE, BOX_SIZE)
                                .Tag(Level167_DraggableBox::SNAP_SPOT_TAG)
                                .Shape(Engine::SpriteShape::RoundedRect, Faded(Kit::Palette::INK_SOFT, 0.25f))
                                .Order(0)
                                .BoxCollider({0.5f, 0.5f}, true)
                                .With<Level167_SnapSpot>();
        spot.Object().SetLayer(SNAP_SPOT_LAYER);
    }

    for (const BallSetup& setup : BALLS) {
        SceneBuilder ball = SceneBuilder::Object(setup.name)
                                .At(setup.at.x, setup.at.y, 0.0f)
                                .Scale(BALL_SIZE, BALL_SIZE)
                                .Shape(Engine::SpriteShape::Circle, ColorOf(setup.color))
                                .Order(4)
                                .CircleCollider(0.5f, true);
        // The ring and the collider must exist before the ball component is added, as its setup
        // takes the addresses of both.
        AnimationTrigger& outline = Outline(ball, 1.5f, ColorOf(setup.color));
        ball.With<Level167_Ball>([&](Level167_Ball& component) {
            component.colorType = setup.color;
            component._outlineAnimation = &outline;
            component._collider2D = &ball.Get<Engine::CircleCollider2D>();
        });
    }

    std::vector<Engine::Ref<Level167_DraggableBox>> boxes;
    int number = 1;
    for (const glm::vec2& start : BOX_STARTS) {
        SceneBuilder box =
            SceneBuilder::Object("Box" + std::to_string(number++))
                .At(start.x, start.y, -0.2f)
                .Scale(BOX_SIZE, BOX_SIZE)
                .Shape(Engine::SpriteShape::RoundedRect, Kit::Palette::PURPLE)
                .Order(6)
                .BoxCollider({1.0f, 1.0f}, true)
                .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                    dragger.isBoundDrag = false;
                    dragger.SetUpComponents();
                })
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
        // The box is what blocks the way, so its layer has to be the one in the level's
        // _obstacleLayer mask below.
        box.Object().SetLayer(OBSTACLE_LAYER);
        AnimationTrigger& outline = Outline(box, 1.3f, Kit::Palette::PURPLE);
        box.With<Level167_DraggableBox>([&](Level167_DraggableBox& component) {
            component._outlineTrigger = &outline;
            component._dragger = &box.Get<Tools::Dragger>();
            component._triggerEmitter = &box.Get<Tools::TriggerEmitter>();
            component._boxCollider = &box.Get<Engine::BoxCollider2D>();
            component._snapSpotLayer = 1u << SNAP_SPOT_LAYER;
        });
        // Collected for the level, which holds the boxes as a list of its own.
        boxes.emplace_back(&box.Get<Level167_DraggableBox>());
    }

    // The triangle carries the level: a tap on it launches the run, and each segment's time is
    // measured from it.
    const glm::vec2 start = NODES[0].at;
    SceneBuilder triangle =
        SceneBuilder::Object("Triangle")
            .At(start.x, start.y, -0.3f)
            .CircleCollider(0.3f, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The picture is a separate child with its own scale, while the root gets none. The tap and
    // trigger radius of 0.3 therefore doesn't depend on TRIANGLE_SIZE.
    SceneBuilder sprite = triangle.Child("TriangleSprite")
                              .Scale(TRIANGLE_SIZE, TRIANGLE_SIZE)
                              .Shape(Engine::SpriteShape::Triangle, Kit::Palette::INK)
                              .Order(8);
    AnimationTrigger& outline = Outline(triangle, 0.9f, Kit::Palette::INK);
    Engine::ParticleSystem& burst =
        Kit::BuildBurst("TriangleBurst", &triangle.Object().GetTransform(), Kit::Palette::ORANGE);

    triangle.With<Level167>([&](Level167& component) {
        component._draggableBoxes = boxes;
        component._obstacleLayer = 1u << OBSTACLE_LAYER;
        component._explodeParticle = &burst;
        component._outlineAnimation = &outline;
        component._triangleSprite = &sprite.Get<Engine::SpriteRenderer>();
        // Must be the node whose position was used for the triangle above. Both take entry 0, so
        // the start has to stay first in NODES.
        component._startNode = nodes[0];
        component._visual = &triangle.Object();
        component._toucher = &triangle.Get<Tools::Toucher>();
        component._triggerEmitter = &triangle.Get<Tools::TriggerEmitter>();
    });
}

}  // namespace Plumwick::Levels
