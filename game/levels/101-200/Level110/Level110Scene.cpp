/*
 * Builds the tilt maze: a walled box with one bar, a finish strip, a spawn marker, the ball with
 * its outline and shatter burst, and last the level component that is given references to them.
 * The walls and the height of the finish are worked out from the edge and bar constants, so they
 * keep fitting together when those change. The edge constants are the centre lines of walls 0.2
 * thick, so the open space begins 0.1 inside them.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level110/Level110.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float WALL = 0.2f;
constexpr float LEFT = -2.6f;
constexpr float RIGHT = 2.6f;
constexpr float BOTTOM = -4.4f;
constexpr float TOP = 1.6f;
// The bar across the middle leaves a way up on the right only.
constexpr float BAR_Y = -1.4f;
// The bar ends at 1.0 and the right wall's inner face is at 2.5, so the gap is 1.5, three ball
// widths.
constexpr float BAR_END = 1.0f;
const glm::vec2 SPAWN{-1.8f, -3.4f};
constexpr float BALL = 0.5f;

// The collider is one unit square in local space and grows with the scale, so it matches the drawn
// wall. The tag is the one Level110 compares in OnBallHit; a wall without it would block the ball
// but not shatter it.
void Wall(const std::string& name, glm::vec2 at, glm::vec2 size) {
    SceneBuilder::Object(name)
        .At(at.x, at.y)
        .Scale(size.x, size.y)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(2)
        .Tag("CustomTag1")
        .BoxCollider({1.0f, 1.0f});
}

}  // namespace

// A box with one bar across it: the ball starts low on the left, the finish waits high on the left.
void BuildLevel110Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("45_Poof_Explosion_Pop",
                        {Engine::SoundSynthesizer::Chord({196.0f, 261.6f, 329.6f}, 0.5f)});

    const float middleY = (BOTTOM + TOP) * 0.5f;
    // The extra wall thickness makes the side walls 6.0 + 0.2 = 6.2 tall, which closes the corners
    // where they meet the top and bottom.
    Wall("WallLeft", {LEFT, middleY}, {WALL, TOP - BOTTOM + WALL});
    Wall("WallRight", {RIGHT, middleY}, {WALL, TOP - BOTTOM + WALL});
    Wall("WallBottom", {0.0f, BOTTOM}, {RIGHT - LEFT, WALL});
    Wall("WallTop", {0.0f, TOP}, {RIGHT - LEFT, WALL});
    Wall("WallBar", {(LEFT + BAR_END) * 0.5f, BAR_Y}, {BAR_END - LEFT, WALL});

    // Fills the opening between the bar and the top wall exactly: centre 0.1, height 1.6 + 1.4 -
    // 0.2 = 2.8, so from -1.3 to 1.5. The ball cannot slip past above or below it. As a trigger it
    // reports the ball without stopping it.
    SceneBuilder finish =
        SceneBuilder::Object("FinishLine")
            .At(-1.9f, (BAR_Y + TOP) * 0.5f)
            .Scale(0.5f, TOP - BAR_Y - WALL)
            .Shape(Engine::SpriteShape::Rect, Palette::GREEN)
            .Order(1)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    SceneBuilder spawn = SceneBuilder::Object("SpawnPoint").At(SPAWN.x, SPAWN.y);

    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(SPAWN.x, SPAWN.y)
                            .Scale(BALL, BALL)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(4)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                            .With<::GyroBasedMovement>(
                                [](::GyroBasedMovement& movement) { movement.forceMultiplier = 4.0f; });
    // Damping wears the speed down, so levelling the phone slows the ball instead of letting it
    // glide on into a wall.
    ball.Get<Engine::Rigidbody2D>().SetLinearDamping(1.5f);
    // Scales multiply through the parent: 0.5 * 1.4 makes the ring 0.7 across, around a ball of
    // 0.5.
    SceneBuilder outline = ball.Child("BallOutline")
                               .Scale(1.4f, 1.4f)
                               .Shape(Engine::SpriteShape::Ring, Palette::RED, {.innerRatio = 0.85f})
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.5f, 0.15f)};
                               });
    Engine::ParticleSystem& shatter =
        Kit::BuildBurst("BallShatter", &ball.Object().GetTransform(), Palette::RED);

    Level110& level = SceneBuilder::Object("Level110").With<Level110>().Get<Level110>();
    level._ballMovement = &ball.Get<::GyroBasedMovement>();
    level._finishLineTE = &finish.Get<Tools::TriggerEmitter>();
    level._spawnPoint = &spawn.Object();
    level._ballSprite = &ball.Get<Engine::SpriteRenderer>();
    level._shatterEffect = &shatter;
    level._outlineEffect = &outline.Get<AnimationTrigger>();
    level.explosionSFX = "45_Poof_Explosion_Pop";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
