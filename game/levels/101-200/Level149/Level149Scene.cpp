#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level149/Level149.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* SPLIT_SFX = "149_Split";

// Drawn at this size on a ball that rests at scale 1, so its pulse is a pulse of its own scale.
constexpr float BALL_SIZE = 0.55f;
constexpr float GRAB_RADIUS = 0.3f;
constexpr float RING_SIZE = 0.75f;
// No two at the same height: a ball must first be brought level with another.
constexpr float BALLS_AT[][2] = {{-1.6f, 1.4f}, {0.3f, 0.5f}, {-0.6f, -1.0f}, {1.4f, -2.2f}};

// Where the balls may be dragged: under the question, the whole width.
constexpr float BOUNDS_HALF_WIDTH = 2.5f;
constexpr float BOUNDS_BOTTOM = -3.9f;
constexpr float BOUNDS_TOP = 2.7f;

Engine::BoxCollider2D& BuildDragBounds() {
    return SceneBuilder::Object(Tools::Dragger::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, 0.5f * (BOUNDS_BOTTOM + BOUNDS_TOP))
        .BoxCollider({2.0f * BOUNDS_HALF_WIDTH, BOUNDS_TOP - BOUNDS_BOTTOM}, true)
        .Get<Engine::BoxCollider2D>();
}

// A ball with its hidden ring, dragged within the bounds.
Level149::Ball BuildBall(const std::string& name, Engine::Transform& parent, float x, float y,
                         Engine::BoxCollider2D& bounds) {
    SceneBuilder ball = SceneBuilder::Object(name, &parent)
                            .At(x, y)
                            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                            .Order(5)
                            .CircleCollider(GRAB_RADIUS, true)
                            .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                                dragger.dragBoundsCollider = &bounds;
                                dragger.SetUpComponents();
                            });
    Engine::SpriteRenderer& sprite = ball.Get<Engine::SpriteRenderer>();
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sprite.SetSize({BALL_SIZE, BALL_SIZE});
    SceneBuilder ring =
        ball.Child(Level149::RING_CHILD_NAME)
            .Scale(RING_SIZE, RING_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::ORANGE, Engine::ShapeOptions{.innerRatio = 0.78f})
            .Order(4)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.1f, 0.4f); });
    Level149::Ball data;
    data.ballRoot = &ball.Object().GetTransform();
    data.ballRenderer = &sprite;
    data.dragger = &ball.Get<Tools::Dragger>();
    data.ringAnimation = &ring.Get<AnimationTrigger>();
    return data;
}

}  // namespace

// Four balls at different heights over the page; a hidden template for the copies.
void BuildLevel149Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(SPLIT_SFX, {Engine::SoundSynthesizer::Sweep(320.0f, 760.0f, 0.15f)});

    Level149& level = SceneBuilder::Object("Level149").With<Level149>().Get<Level149>();
    level.splitSfx = SPLIT_SFX;
    level.winColor = Palette::GREEN;
    // The level turns every ball green itself.
    level.useLevelEndColorChanger = false;
    level.SetLevelTextColor(Palette::INK);

    Engine::BoxCollider2D& bounds = BuildDragBounds();
    level.pageDragBoundsCollider = &bounds;
    Engine::Transform& parent = SceneBuilder::Object("Balls").Object().GetTransform();
    level.ballRootParent = &parent;
    for (size_t i = 0; i < std::size(BALLS_AT); ++i) {
        level.balls.push_back(
            BuildBall("Ball" + std::to_string(i + 1), parent, BALLS_AT[i][0], BALLS_AT[i][1], bounds));
    }
    const Level149::Ball ballTemplate = BuildBall("BallTemplate", parent, 0.0f, 0.0f, bounds);
    Engine::SceneObject& templateObject = ballTemplate.ballRoot->GetSceneObject();
    templateObject.SetActive(false);
    level.ballPrefab = &templateObject;
}

}  // namespace Plumwick::Levels
