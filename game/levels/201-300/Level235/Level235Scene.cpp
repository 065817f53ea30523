/*
 * Builds the objects Level235 works on and fills in its references: the shake detector, three
 * boxes and the ball. The level finds a box's animation and explosion by child position, so the
 * order in which BuildBox creates children is part of the contract. The boxes are pushed in travel
 * order, top to bottom.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level235/Level235.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Box centres are 2.0 apart, which leaves a gap of 0.6 between edges. The 0.45 ball fits in it and
// so leaves one box before it enters the next.
constexpr float BOX_SIZE = 1.4f;
constexpr float BALL_SIZE = 0.45f;
// A column of boxes, travelled from the top; the ball starts under the column, so its first leg
// passes through the lower boxes on its way to the top one.
constexpr std::array<glm::vec2, 3> BOXES = {{{0.0f, 1.6f}, {0.0f, -0.4f}, {0.0f, -2.4f}}};
// The lowest box ends at y = -3.1 and the ball's top is at -3.875, so the ball starts outside
// every trigger.
constexpr glm::vec2 BALL_START{0.0f, -4.1f};
// Indexed like BOXES, so both arrays need the same length.
const std::array<Engine::Color, 3> BOX_COLORS = {Palette::ORANGE, Palette::GREEN, Palette::PURPLE};

Level235::Box BuildBox(int index) {
    const std::string name = "Box" + std::to_string(index + 1);
    const Engine::Color& color = BOX_COLORS[static_cast<size_t>(index)];
    SceneBuilder root =
        SceneBuilder::Object(name)
            .At(BOXES[static_cast<size_t>(index)].x, BOXES[static_cast<size_t>(index)].y)
            .Scale(BOX_SIZE, BOX_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, color)
            .Order(2)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // Must be the first child: ReachBoxCenter triggers the animation on child 0. It starts fully
    // transparent and so stays unseen until then.
    root.Child(name + "Outline")
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(color, 0.0f))
        .Order(1)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.35f, 0.4f); });
    // Must be the second child: the level switches child 1 on when the box bursts.
    Engine::ParticleSystem& burst =
        Kit::BuildBurst(name + "Explosion", &root.Object().GetTransform(), color, 0.3f, 20);
    // The level never calls Play on it; play-on-awake combined with an inactive object makes
    // SetActive(true) start the burst.
    burst.Main().playOnAwake = true;
    burst.GetSceneObject().SetActive(false);
    SceneBuilder hitPoint = root.Child(name + "HitPoint");

    Level235::Box box;
    box.root = &root.Object().GetTransform();
    box.hitPoint = &hitPoint.Object().GetTransform();
    box.sprite = &root.Get<Engine::SpriteRenderer>();
    box.trigger = &root.Get<Tools::TriggerEmitter>();
    return box;
}

}  // namespace

// Three boxes in a column and the ball under them.
void BuildLevel235Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder root = SceneBuilder::Object("Level235");
    Level235& level = root.With<Level235>().Get<Level235>();
    root.With<Tools::ShakeDetector>();
    level._shakeDetector = &root.Get<Tools::ShakeDetector>();
    for (int i = 0; i < static_cast<int>(BOXES.size()); ++i) {
        level._boxes.push_back(BuildBox(i));
    }
    // The tag is read from the level, so it matches what the trigger handlers compare. The body is
    // kinematic with no gravity, so the ball moves only as the level drives it.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(BALL_START.x, BALL_START.y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(5)
                            .Tag(level._ballTag)
                            .CircleCollider(0.5f, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    level._ballRb = &ball.Get<Engine::Rigidbody2D>();
}

}  // namespace Plumwick::Levels
