/*
 * Builds all of level 103 in code: BuildLevel103Scene sets up the camera, question and sounds,
 * then calls Circle, Wall and Block, which create the objects and wire their components together.
 * Each of the three returns its main component, and the address goes into the lists of the
 * Level103 component, which is how the level reaches them. Behaviour stays in those components;
 * here they only get positions, colours, sound names and references. Object names and tags are
 * plain strings that other code looks up, so a change to one must be made on both sides.
 */
#include "game/levels/BuiltLevels.h"

#include <iterator>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level103/Level103.h"
#include "game/levels/101-200/Level103/Level103_Block.h"
#include "game/levels/101-200/Level103/Level103_Circle.h"
#include "game/levels/101-200/Level103/Level103_Wall.h"
#include "game/levels/101-200/Level103/Level103_WaypointMover.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each of these names registers a tone in BuildLevel103Scene and is also the sound group a
// component plays, so one constant keeps the two in step.
constexpr const char* DROP_SFX = "Level103_Drop";
constexpr const char* BOUNCE_SFX = "Level103_Bounce";
constexpr const char* EXPLODE_SFX = "Level103_Explode";
constexpr const char* WIN_SFX = "Level103_Win";
constexpr const char* SWITCH_SFX = "Level103_Switch";

constexpr float CIRCLE_DIAMETER = 0.6f;
constexpr float START_Y = -3.6f;
constexpr float WALL_Y = -0.6f;
constexpr float TOP_Y = 1.6f;
constexpr float SIDE_X = 1.7f;
const glm::vec2 WALL_SIZE{1.3f, 0.3f};
constexpr float BLOCK_SIDE = 0.9f;

struct CircleSetup {
    const char* name;
    Engine::Color color;
    // The points after the start, in order of travel. Neighbouring points, the start included,
    // must share an x or a y, because DrawPath draws upright and level bars only.
    std::vector<glm::vec2> path;
    bool target;
};

struct WallSetup {
    const char* name;
    float x;
    // Shown until the first tap. It goes to the face sprite alone and is not added to the colours
    // that the taps step through.
    Engine::Color defaultColor;
    std::vector<Engine::Color> colors;
};

// The alpha is absolute because IsRelative is off: Fade(1.0f, 0.4f) ends fully opaque whatever
// alpha it began with.
TweenAnimationParams Fade(float alpha, float seconds) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = alpha;
    fade.Duration = seconds;
    return fade;
}

TweenAnimationParams Fly(glm::vec2 offset) {
    TweenAnimationParams fly;
    fly.AnimationTypo = AnimationType::LocalMove;
    fly.endValueV3 = {offset.x, offset.y, 0.0f};
    // As long as the fade that Block pairs with it, so a piece comes to rest just as it vanishes.
    fly.Duration = 0.5f;
    fly.EaseType = Engine::Ease::OutQuad;
    return fly;
}

Engine::ParticleSystem& Burst(SceneBuilder& circle, const Engine::Color& color) {
    // The burst is a child of the circle, so it goes off wherever the circle has got to. A
    // bursting circle turns off its own sprite renderer, not its object, which leaves this child
    // free to play.
    return Kit::BuildBurst(circle.Object().Name() + "Burst", &circle.Object().GetTransform(), color, 0.15f,
                           20);
}

// Thin faint bars under each leg of a path, so the player sees where a circle will go.
void DrawPath(const std::string& name, glm::vec2 start, const std::vector<glm::vec2>& path) {
    glm::vec2 from = start;
    int leg = 1;
    for (const glm::vec2& to : path) {
        const glm::vec2 middle = (from + to) * 0.5f;
        // Comparing floats exactly works here because both ends of an upright leg take x from the
        // same constant. The extra 0.08 is the bar's thickness, 0.04 past each end, and closes the
        // corner between two legs. The blue circle's first leg, (-1.7, -3.6) to (-1.7, 1.6), gives
        // a bar 0.08 by 5.28 centred at (-1.7, -1.0); its second gives 3.48 by 0.08 centred at (0,
        // 1.6).
        const glm::vec2 size = from.x == to.x ? glm::vec2(0.08f, std::abs(to.y - from.y) + 0.08f)
                                              : glm::vec2(std::abs(to.x - from.x) + 0.08f, 0.08f);
        SceneBuilder::Object(name + "Path" + std::to_string(leg++))
            .At(middle.x, middle.y)
            .Scale(size.x, size.y)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(1);
        from = to;
    }
}

Level103_Circle& Circle(const CircleSetup& setup, float x) {
    // The collider is added before Toucher and TriggerEmitter, so it is there when their
    // SetUpCollider calls run.
    SceneBuilder circle =
        SceneBuilder::Object(setup.name)
            .At(x, START_Y)
            .Scale(CIRCLE_DIAMETER, CIRCLE_DIAMETER)
            .Shape(Engine::SpriteShape::Circle, setup.color)
            .Order(6)
            .CircleCollider(0.5f, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Fade(1.0f, 0.4f)}; })
            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                trace.traceInitialFade = 0.3f;
                trace.traceSpawningDistance = 0.2f;
                trace.stopTracesWhenNotMoving = true;
                trace.traceOutParams = {Fade(0.0f, 0.6f)};
            });
    // An ink outline marks the target circle; the others get a ring of their own colour. As a
    // child it scales with the circle, so 1.35 on a circle of 0.6 makes it 0.81 across.
    SceneBuilder outline =
        circle.Child(std::string(setup.name) + "Outline")
            .Scale(1.35f, 1.35f)
            .Shape(Engine::SpriteShape::Ring, setup.target ? Palette::INK : setup.color, {.innerRatio = 0.8f})
            .Order(6)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.12f)}; });
    Engine::ParticleSystem& burst = Burst(circle, setup.color);

    auto& mover = circle.Get<Level103_WaypointMover>();
    mover._moveSpeed = 4.0f;
    int number = 1;
    for (const glm::vec2& point : setup.path) {
        // Waypoints are objects of their own and not children of the circle: as children they
        // would move along with it and stay out of reach.
        SceneBuilder waypoint =
            SceneBuilder::Object(std::string(setup.name) + "Waypoint" + std::to_string(number++))
                .At(point.x, point.y);
        mover._waypoints.emplace_back(&waypoint.Object().GetTransform());
    }
    DrawPath(setup.name, {x, START_Y}, setup.path);

    auto& record = circle.Get<Level103_Circle>();
    record._fadeInAnimation = &circle.Get<AnimationTrigger>();
    record._outlineAnimation = &outline.Get<AnimationTrigger>();
    record._spriteRenderer = &circle.Get<Engine::SpriteRenderer>();
    record._toucher = &circle.Get<Tools::Toucher>();
    record._triggerEmitter = &circle.Get<Tools::TriggerEmitter>();
    record._circleExploveParticle = &burst;
    record._waypointMover = &mover;
    record._traceMaker = &circle.Get<Tools::TraceMaker>();
    record._isTargetColor = setup.target;
    record.dropSFX = DROP_SFX;
    record.bounceSFX = BOUNCE_SFX;
    record.explodeSFX = EXPLODE_SFX;
    record.winSFX = WIN_SFX;
    return record;
}

Level103_Wall& Wall(const WallSetup& setup) {
    // The wall object has no scale or sprite; its size lies in the collider and the two children.
    // The collider is 0.4 taller than the face, 0.7 in all, so it spans y from -0.95 to -0.25 and
    // a circle meets it before the visible bar. The tag must equal WALL_TAG in
    // Level103_Circle.cpp, or circles would ignore the wall.
    SceneBuilder wall = SceneBuilder::Object(setup.name)
                            .At(setup.x, WALL_Y)
                            .Tag("CustomTag1")
                            .BoxCollider(WALL_SIZE + glm::vec2(0.0f, 0.4f), true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Larger than the face by 0.14 and one order below it, so it shows as a rim 0.07 wide on each
    // side.
    SceneBuilder outline = wall.Child(std::string(setup.name) + "Outline")
                               .Scale(WALL_SIZE.x + 0.14f, WALL_SIZE.y + 0.14f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::INK)
                               .Order(3);
    SceneBuilder face = wall.Child(std::string(setup.name) + "Face")
                            .Scale(WALL_SIZE.x, WALL_SIZE.y)
                            .Shape(Engine::SpriteShape::RoundedRect, setup.defaultColor)
                            .Order(4)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.1f)};
                            });
    auto& record = wall.Get<Level103_Wall>();
    record._wallSpriteRenderer = &face.Get<Engine::SpriteRenderer>();
    record._outlineSpriteRenderer = &outline.Get<Engine::SpriteRenderer>();
    record._clickAnimation = &face.Get<AnimationTrigger>();
    record._toucher = &wall.Get<Tools::Toucher>();
    record._colors = setup.colors;
    record.switchSFX = SWITCH_SFX;
    return record;
}

Level103_Block& Block(const char* name, glm::vec2 at, const Engine::Color& color) {
    // The tag must equal BLOCK_TAG in Level103_Circle.cpp, or circles would run through the block
    // without breaking it or bursting.
    SceneBuilder block = SceneBuilder::Object(name)
                             .At(at.x, at.y)
                             .Scale(BLOCK_SIDE, BLOCK_SIDE)
                             .Shape(Engine::SpriteShape::RoundedRect, color)
                             .Order(4)
                             .Tag("CustomTag2")
                             .BoxCollider({1.0f, 1.0f}, true);
    auto& record = block.Get<Level103_Block>();
    record._collider = block.Object().GetComponent<Engine::Collider2D>();
    record._spriteRenderer = &block.Get<Engine::SpriteRenderer>();
    record.explodeSFX = EXPLODE_SFX;
    // Four quarters fly apart and fade when the block breaks.
    const glm::vec2 corners[] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
    int number = 1;
    for (const glm::vec2& corner : corners) {
        // A piece sits 0.9 * 0.25 = 0.225 from the block's centre on both axes and is 0.405 wide,
        // which leaves a gap of 0.045 to its neighbour. It is built inactive and stays hidden
        // until the block's Explode activates it.
        SceneBuilder piece =
            SceneBuilder::Object(std::string(name) + "Piece" + std::to_string(number++))
                .At(at.x + corner.x * BLOCK_SIDE * 0.25f, at.y + corner.y * BLOCK_SIDE * 0.25f)
                .Scale(BLOCK_SIDE * 0.45f, BLOCK_SIDE * 0.45f)
                .Shape(Engine::SpriteShape::RoundedRect, color)
                .Order(5)
                .With<AnimationTrigger>([corner](AnimationTrigger& trigger) {
                    trigger.animationParams = {Fly(corner * 0.8f), Fade(0.0f, 0.5f)};
                })
                .Active(false);
        record._dropAnimationTriggers.emplace_back(&piece.Get<AnimationTrigger>());
    }
    return record;
}

}  // namespace

// Three circles at the foot of the screen, each under its path: walls across the paths halfway up,
// a green block where the blue circle's path turns towards its goal ring.
void BuildLevel103Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(DROP_SFX, {Engine::SoundSynthesizer::Tone(520.0f, 0.1f, Engine::Waveform::Sine)});
    SceneBuilder::Sound(BOUNCE_SFX,
                        {Engine::SoundSynthesizer::Tone(780.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound(EXPLODE_SFX,
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.2f, Engine::Waveform::Square)});
    SceneBuilder::Sound(WIN_SFX, {Engine::SoundSynthesizer::Tone(880.0f, 0.3f, Engine::Waveform::Sine)});
    SceneBuilder::Sound(SWITCH_SFX, {Engine::SoundSynthesizer::Tone(660.0f, 0.06f, Engine::Waveform::Sine)});

    // The ring is only a picture and has no collider. What counts as arriving is the blue circle's
    // mover reaching its last waypoint, which is set to this same point.
    SceneBuilder::Object("Goal")
        .At(SIDE_X, TOP_Y)
        .Scale(0.9f, 0.9f)
        .Shape(Engine::SpriteShape::Ring, Palette::BLUE, {.innerRatio = 0.82f})
        .Order(2);

    Level103& level = SceneBuilder::Object("Level103").With<Level103>().Get<Level103>();
    // The green path ends at the block's centre, so the green circle hits the block before its
    // last waypoint. The blue path crosses the same point on its second leg, so the block has to
    // be broken first. The red path stops at y 0.4, above the wall's collider, which ends at
    // -0.25.
    const CircleSetup circles[] = {
        {"BlueCircle", Palette::BLUE, {{-SIDE_X, TOP_Y}, {SIDE_X, TOP_Y}}, true},
        {"GreenCircle", Palette::GREEN, {{0.0f, TOP_Y}}, false},
        {"RedCircle", Palette::RED, {{SIDE_X, 0.4f}}, false},
    };
    // Paired with circles by index, so both arrays need the same length and order.
    const float starts[] = {-SIDE_X, 0.0f, SIDE_X};
    for (size_t i = 0; i < std::size(circles); ++i) {
        level.circles.emplace_back(&Circle(circles[i], starts[i]));
    }
    // The order of the colours sets the number of taps: two turn the left wall blue and two turn
    // the middle wall green, while the right wall already matches the red circle.
    const WallSetup walls[] = {
        {"LeftWall", -SIDE_X, Palette::ORANGE, {Palette::GREEN, Palette::BLUE, Palette::RED}},
        {"MiddleWall", 0.0f, Palette::YELLOW, {Palette::RED, Palette::GREEN, Palette::BLUE}},
        {"RightWall", SIDE_X, Palette::RED, {Palette::BLUE, Palette::GREEN, Palette::RED}},
    };
    for (const WallSetup& wall : walls) {
        level.walls.emplace_back(&Wall(wall));
    }
    level.Blocks.emplace_back(&Block("GreenBlock", {0.0f, TOP_Y}, Palette::GREEN));
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
