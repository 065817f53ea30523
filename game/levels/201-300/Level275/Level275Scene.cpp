/*
 * Assembles the playing field for Level275 in code and hands its parts to the level component.
 * BuildLevel275Scene creates that component before the field, boxes, cage and balls, because later
 * steps read its tags and fill its references and lists. BuildBall and BuildCageBar make the
 * repeated pieces and return what the component has to hold. The rules of play are not here: this
 * code only places objects, tags and triggers for the component to react to.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level275/Level275.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/TiltBall.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The field: leaving it fails.
constexpr float FIELD_LEFT = -2.5f;
constexpr float FIELD_RIGHT = 2.5f;
constexpr float FIELD_TOP = 1.9f;
constexpr float FIELD_BOTTOM = -4.3f;
constexpr float BALL_SIZE = 0.5f;
constexpr float BOX_SIZE = 0.8f;
const glm::vec2 CAGE_AT{-1.4f, 0.7f};
// The side walls are 0.1 thick and centred 0.55 from the middle, so their inner faces lie at 0.5.
// A ball 0.5 across starting at the centre has 0.25 to roll on either side before it touches one.
constexpr float CAGE_HALF = 0.55f;
// Opaque: a reset fades the cage picture back to full alpha.
const Engine::Color CAGE_BACK{0.80f, 0.84f, 0.90f, 1.0f};
const glm::vec2 BALL_B_AT{1.4f, -3.4f};
// The order here becomes the order of the level's box list. The first box stands level with the
// cage on the right; the second lies straight below the cage, at the same x, in line with its open
// bottom.
const glm::vec2 BOXES[] = {{1.4f, 0.7f}, {-1.4f, -3.4f}};

// Builds one ball with its ring and burst, then collects references to their components.
// IsDestroyed and InitialPosition keep their defaults, so the position still has to be recorded
// elsewhere.
Level275::BallData BuildBall(const std::string& name, glm::vec2 at, const Engine::Color& color) {
    SceneBuilder ball = Kit::BuildTiltBall(name, at, BALL_SIZE, color, 5);
    // The ring is the ball's child, so it travels with the ball and its 1.6 scale is relative to
    // the ball's. It starts with zero alpha and shows only once its animation is triggered.
    SceneBuilder ring =
        ball.Child(name + "Ring")
            .Scale(1.6f, 1.6f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f), {.innerRatio = 0.8f})
            .Order(4)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(2.4f, 0.4f); });
    // Parented to the ball, so it bursts wherever the ball has rolled to.
    Engine::ParticleSystem& burst = Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), color);
    Level275::BallData data;
    data.Sprite = &ball.Get<Engine::SpriteRenderer>();
    data.Movement = &ball.Get<::GyroBasedMovement>();
    data.Trigger = &ball.Get<Tools::TriggerEmitter>();
    data.ExplodeEffect = &burst;
    data.RingEffect = &ring.Get<AnimationTrigger>();
    data.Rb = &ball.Get<Engine::Rigidbody2D>();
    data.TraceMaker = &ball.Get<Tools::TraceMaker>();
    return data;
}

// A bar of the cage that drops and fades when the cage breaks.
AnimationTrigger& BuildCageBar(const SceneBuilder& cage, const std::string& name, glm::vec2 at,
                               glm::vec2 size) {
    TweenAnimationParams fall;
    fall.AnimationTypo = AnimationType::LocalMove;
    // Relative, so one end value serves all three bars: each drops 1.2 from its own place instead
    // of moving to a shared point.
    fall.IsRelative = true;
    fall.endValueV3 = {0.0f, -1.2f, 0.0f};
    fall.Duration = 0.6f;
    fall.EaseType = Engine::Ease::InQuad;
    return cage.Child(name)
        .At(at.x, at.y)
        .Scale(size.x, size.y)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(6)
        .With<AnimationTrigger>([fall](AnimationTrigger& trigger) {
            // The fade lasts 0.6 seconds like the fall.
            trigger.animationParams = {fall, Kit::FadeOut(0.6f)};
        })
        .Get<AnimationTrigger>();
}

}  // namespace

// Ball A in a cage open at the bottom, ball B in the far corner, and a box for each ball.
void BuildLevel275Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // These three names must match the sound names that Level275 holds as defaults; rename them in
    // both places.
    SceneBuilder::Sound("88_Break_Crack", {Engine::SoundSynthesizer::Noise(0.2f, 0.8f)});
    SceneBuilder::Sound("45_Poof_Explosion_Pop", {Engine::SoundSynthesizer::Noise(0.2f, 0.3f)});
    SceneBuilder::Sound("41_Morph_Transition", {Engine::SoundSynthesizer::Sweep(500.0f, 200.0f, 0.3f)});

    Level275& level = SceneBuilder::Object("Level275").With<Level275>().Get<Level275>();

    // The edges give a centre of (0, -1.2) and a scale of 5 by 6.2, and the unit collider takes
    // its size from that scale.
    SceneBuilder field = SceneBuilder::Object("Field")
                             .At((FIELD_LEFT + FIELD_RIGHT) * 0.5f, (FIELD_TOP + FIELD_BOTTOM) * 0.5f)
                             .Scale(FIELD_RIGHT - FIELD_LEFT, FIELD_TOP - FIELD_BOTTOM)
                             .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.12f))
                             .Order(0)
                             .BoxCollider({1.0f, 1.0f}, true)
                             .With<Tools::TriggerEmitter>();
    level._outOfBoundsTrigger = &field.Get<Tools::TriggerEmitter>();

    for (size_t i = 0; i < std::size(BOXES); ++i) {
        const std::string name = "Box" + std::to_string(i + 1);
        SceneBuilder box =
            SceneBuilder::Object(name)
                .At(BOXES[i].x, BOXES[i].y)
                .Scale(BOX_SIZE, BOX_SIZE)
                .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE, {.cornerRadius = 0.12f})
                .Order(2)
                .Tag(level._boxTag)
                .BoxCollider({1.0f, 1.0f}, true);
        // A box's burst has no parent, unlike a ball's, so the box's 0.8 scale does not reach it
        // and it is placed by hand on the next line.
        Engine::ParticleSystem& burst = Kit::BuildBurst(name + "Burst", nullptr, Palette::ORANGE, 0.4f, 24);
        burst.GetTransform().SetPosition({BOXES[i].x, BOXES[i].y, 0.0f});
        level._boxes.push_back({&box.Get<Engine::SpriteRenderer>(), &burst, false});
    }

    // The cage's walls on three sides; its bottom is open, so ball A can leave without breaking it.
    SceneBuilder cage = SceneBuilder::Object("Cage").At(CAGE_AT.x, CAGE_AT.y);
    // 1.3 on a side: the walls reach 0.6 from the centre, and the picture shows 0.05 beyond them.
    SceneBuilder picture = cage.Child("CagePicture")
                               .Scale(2.0f * CAGE_HALF + 0.2f, 2.0f * CAGE_HALF + 0.2f)
                               .Shape(Engine::SpriteShape::RoundedRect, CAGE_BACK, {.cornerRadius = 0.1f})
                               .Order(1);
    level._cageSpriteRenderer = &picture.Get<Engine::SpriteRenderer>();
    // Positions are relative to the cage. The top wall is 1.2 wide so that it covers the corners,
    // since the side walls reach out to 0.55 + 0.05 = 0.6.
    const struct {
        const char* name;
        glm::vec2 at;
        glm::vec2 size;
    } walls[] = {
        {"CageTop", {0.0f, CAGE_HALF}, {2.0f * CAGE_HALF + 0.1f, 0.1f}},
        {"CageLeft", {-CAGE_HALF, 0.0f}, {0.1f, 2.0f * CAGE_HALF}},
        {"CageRight", {CAGE_HALF, 0.0f}, {0.1f, 2.0f * CAGE_HALF}},
    };
    // Collider and bar are separate children, so the bar can drop and fade while the tagged
    // collider stays where it is. The collider's object is unscaled and takes the wall's size
    // directly, while the bar gets the same size through its scale.
    for (const auto& wall : walls) {
        cage.Child(std::string(wall.name) + "Wall")
            .At(wall.at.x, wall.at.y)
            .Tag(level._wallTag)
            .BoxCollider(wall.size, true);
        level._cageFallAnimations.emplace_back(&BuildCageBar(cage, wall.name, wall.at, wall.size));
    }

    level._ballA = BuildBall("BallA", CAGE_AT, Palette::BLUE);
    level._ballB = BuildBall("BallB", BALL_B_AT, Palette::PURPLE);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
