/*
 * Builds the bar, its fill mask and outline, the ball and three catch areas, then creates the
 * level component and points its references at the finished parts. The bar's pieces are children
 * of one parent, so moving or turning that parent carries them all. Sounds are tied to the level
 * by name alone: the three groups registered here have to match the strings the level's header
 * holds.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level220/Level220.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Synth = Engine::SoundSynthesizer;

const glm::vec2 BAR_AT{0.0f, -1.2f};
// Around BAR_AT this puts the bar's ends at x = -1.8 and 1.8 and its top at y = -1.025.
const glm::vec2 BAR_SIZE{3.6f, 0.35f};
// A diameter: the ball's starting height adds half of it.
constexpr float BALL = 0.5f;

// A trigger area that catches the ball once it has left the bar.
Engine::Ref<Tools::TriggerEmitter> Bound(const std::string& name, glm::vec2 at, glm::vec2 size) {
    // The box is one unit square and the object's scale stretches it, so size is the area's real
    // width and height.
    SceneBuilder bound =
        SceneBuilder::Object(name)
            .At(at.x, at.y)
            .Scale(size.x, size.y)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // The component belongs to the scene object and outlives this local builder, so its address
    // can be handed out.
    return &bound.Get<Tools::TriggerEmitter>();
}

}  // namespace

// One bar in the middle with the ball on it; the fill runs left to right inside the bar, and the
// areas below and beside the bar catch a fall.
void BuildLevel220Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // This group alone gets the trailing true, because it has to sound through the whole fill,
    // while the other two play once per event.
    SceneBuilder::Sound("220_Load_Bar_Fill", {Synth::Tone(220.0f, 1.0f, Engine::Waveform::Triangle)}, true);
    SceneBuilder::Sound("10_Shake", {Synth::Noise(0.3f, 10.0f)});
    SceneBuilder::Sound("57_Move_Whoosh_2", {Synth::Sweep(800.0f, 200.0f, 0.4f)});

    // The parent keeps its own scale at one, so the children's sizes and offsets below read
    // directly in scene units.
    SceneBuilder bar = SceneBuilder::Object("BarParent").At(BAR_AT.x, BAR_AT.y);
    bar.Child("Bar")
        .Scale(BAR_SIZE.x, BAR_SIZE.y)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1)
        .BoxCollider({1.0f, 1.0f});
    // Full size from the start: progress shows through the growing mask, not by scaling this
    // sprite.
    SceneBuilder fill = bar.Child("BarFill")
                            .Scale(BAR_SIZE.x, BAR_SIZE.y)
                            .Shape(Engine::SpriteShape::Rect, Palette::GREEN)
                            .Order(2);
    // The mask grows up and right from the bar's lower-left corner.
    SceneBuilder mask = bar.Child("BarFillMask").At(-0.5f * BAR_SIZE.x, -0.5f * BAR_SIZE.y).Scale(0.0f, 0.0f);
    // The mask starts at zero scale in the corner, at local (-1.8, -0.175). At its full 3.6 it
    // reaches x = 1.8, the bar's right end, so a full mask and a full bar coincide; at half time
    // it ends at x = 0. Its height passes the bar's 0.35 after about a tenth of the time.
    Engine::SpriteMask& fillMask = mask.Object().AddComponent<Engine::SpriteMask>();
    fillMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    // Larger than the bar by 0.1 on each side and drawn beneath it, so just a thin rim shows.
    SceneBuilder outline = bar.Child("BarOutline")
                               .Scale(BAR_SIZE.x + 0.2f, BAR_SIZE.y + 0.2f)
                               .Shape(Engine::SpriteShape::Rect, Palette::INK)
                               .Order(0)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.2f)};
                               });

    // Bar centre plus half the bar plus the ball's radius: -1.2 + 0.175 + 0.25 = -0.775. The ball
    // starts touching the bar, with no drop and no overlap for the physics to push apart.
    const float ballY = BAR_AT.y + 0.5f * BAR_SIZE.y + 0.5f * BALL;
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(BAR_AT.x, ballY)
                            .Scale(BALL, BALL)
                            .Shape(Engine::SpriteShape::Circle, Palette::RED)
                            .Order(4)
                            .Tag(Level220::BALL_TAG)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 1.0f)
                            .With<::GyroBasedMovement>([](::GyroBasedMovement& movement) {
                                movement.forceMultiplier = 3.0f;
                                movement.useGravity = true;
                            })
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.25f;
                                trace.traceSpawningDistance = 0.3f;
                                trace.stopTracesWhenNotMoving = true;
                            });
    // Damping takes speed off the ball as it rolls, which leaves the player time to tilt back.
    ball.Get<Engine::Rigidbody2D>().SetLinearDamping(0.8f);

    // The side areas begin at x = -2.6 and 2.6, which leaves a gap of 0.8 beyond each end of the
    // bar, wide enough for the 0.5 ball to drop through. The lower area spans x = -3.2 to 3.2, out
    // to the far edges of the side areas, so a ball falling through either gap lands in it.
    std::vector<Engine::Ref<Tools::TriggerEmitter>> bounds{
        Bound("BoundBelow", {0.0f, BAR_AT.y - 1.2f}, {6.4f, 0.6f}),
        Bound("BoundLeft", {-2.9f, BAR_AT.y}, {0.6f, 3.0f}),
        Bound("BoundRight", {2.9f, BAR_AT.y}, {0.6f, 3.0f}),
    };

    Level220& level = SceneBuilder::Object("Level220").With<Level220>().Get<Level220>();
    level._boundTriggers = std::move(bounds);
    level._outlineAnimationTriggers = {&outline.Get<AnimationTrigger>()};
    level._traceMaker = &ball.Get<Tools::TraceMaker>();
    level._ballRb = &ball.Get<Engine::Rigidbody2D>();
    level._gyroMovement = &ball.Get<::GyroBasedMovement>();
    level._ballSpriteRenderer = &ball.Get<Engine::SpriteRenderer>();
    // The parent and not the visible bar, so that a turn takes the fill, mask and outline along.
    level._barParent = &bar.Object();
    level._spriteRendererFill = &fill.Get<Engine::SpriteRenderer>();
    level._fillMask = &fillMask;
    // As tall as it is wide, so the fill covers the bar's height at once and then runs along it.
    level._maxScale = {BAR_SIZE.x, BAR_SIZE.x};
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
