/*
 * Builds three boxes in a row, a ball below them on a physics drag, and two rings hidden behind
 * the ball, then hands the parts to the Level283 component. BuildLevel283Scene creates the level
 * object first, because BuildBox appends the box's animation trigger to it. The target is marked
 * by a tag and a trigger collider, which the level can recognise through the ball's
 * TriggerEmitter. The ball comes last, and its renderer, body, dragger, emitter and rings are
 * stored in the level's fields once they exist.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level283/Level283.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The boxes reach from 0.9 - 0.65 = 0.25 up to 1.55, under DRAG_TOP, and the ball starts at -2.6,
// above DRAG_BOTTOM, so both ends of the winning drag lie inside the bounds.
constexpr float BOX_Y = 0.9f;
constexpr float BOX_SIZE = 1.3f;
constexpr float BALL_SIZE = 0.8f;
const glm::vec2 BALL_START{0.0f, -2.6f};
// Equal to the outer edge of the side boxes, 1.75 + 1.3 / 2 = 2.4; moving or widening the boxes
// calls for a look at this value too.
constexpr float DRAG_HALF_WIDTH = 2.4f;
constexpr float DRAG_TOP = 2.0f;
constexpr float DRAG_BOTTOM = -4.0f;

// The row shares BOX_Y, so a spot holds just its x. The flag isTarget decides which box can win,
// not the colour or the name.
struct BoxSpot {
    const char* name;
    float x;
    Engine::Color color;
    bool isTarget;
};

// Centres 1.75 apart with boxes 1.3 wide leave gaps of 0.45. The tests find the boxes by these
// names.
const std::array<BoxSpot, 3> BOXES = {{
    {"RedBox", -1.75f, Palette::RED, false},
    {"GreenBox", 0.0f, Palette::GREEN, true},
    {"BlueBox", 1.75f, Palette::BLUE, false},
}};

void BuildBox(Level283& level, const BoxSpot& spot) {
    SceneBuilder box = SceneBuilder::Object(spot.name)
                           .At(spot.x, BOX_Y)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, spot.color, {.cornerRadius = 0.15f})
                           .Order(1)
                           .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                               trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.15f)};
                           });
    // A frame of the box's colour around an open middle.
    box.Child(std::string(spot.name) + "Inside")
        .Scale(0.84f, 0.84f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER, {.cornerRadius = 0.12f})
        .Order(2);
    // The other boxes get neither tag nor collider here, so a release over them is no different
    // from one over bare paper.
    if (spot.isTarget) {
        // Only the middle of the box takes the ball: it has to be let go well inside.
        box.Tag(Level283::TARGET_TAG).BoxCollider({0.6f, 0.6f}, true);
    }
    // Appended in the order of BOXES: red, green, blue.
    level._boxesAnimation.emplace_back(&box.Get<AnimationTrigger>());
}

}  // namespace

// Three boxes above a ball on a physics drag.
void BuildLevel283Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name has to match Level283::_wrongDropSFX, through which the level refers to this sound.
    SceneBuilder::Sound("14_Wrong",
                        {Engine::SoundSynthesizer::Tone(180.0f, 0.25f, Engine::Waveform::Square)});
    // Set before the ball is built, because the ball's dragger asks for the page bounds during its
    // own setup. The order is top, bottom, half width.
    SceneBuilder::PageDragBounds(DRAG_TOP, DRAG_BOTTOM, DRAG_HALF_WIDTH);

    Level283& level = SceneBuilder::Object("Level283").With<Level283>().Get<Level283>();
    for (const BoxSpot& spot : BOXES) {
        BuildBox(level, spot);
    }

    // Renderer, collider and body are added ahead of the dragger, so they are already there when
    // SetUpComponents runs.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(BALL_START.x, BALL_START.y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                            .Order(6)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                            .With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
                                dragger.SetUpComponents();
                                dragger.useBounds = dragger.UsePageDragBounds();
                            })
                            .With<Tools::TriggerEmitter>()
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                // Repeats the colour of the ball's shape; if the two differed, the
                                // tween would start from a colour the ball does not show.
                                tween.startColor = Palette::ORANGE;
                                tween.targetColor = Palette::GREEN;
                            });

    // Both rings are children of the ball, so they travel with it. They start fully transparent,
    // and order 5 keeps them behind the ball's 6, so they show up once their trigger plays.
    SceneBuilder winRing = ball.Child("BallOutline")
                               .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::GREEN, 0.0f))
                               .Order(5)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(2.0f, 0.5f);
                               });
    SceneBuilder failRing = ball.Child("BallFailOutline")
                                .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::RED, 0.0f))
                                .Order(5)
                                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                    trigger.animationParams = Kit::SwellAndFade(1.8f, 0.4f);
                                });

    level._ballSpriteRenderer = &ball.Get<Engine::SpriteRenderer>();
    level._rigidbody = &ball.Get<Engine::Rigidbody2D>();
    level._dragger = &ball.Get<Tools::DraggerWithPhysics>();
    level._triggerEmitter = &ball.Get<Tools::TriggerEmitter>();
    level._ballOutline = &winRing.Get<AnimationTrigger>();
    level._failOutlines.emplace_back(&failRing.Get<AnimationTrigger>());
    // Replaces the default from the header, so the ball flashes the same red as the red box and
    // the fail ring.
    level._failBallColor = Palette::RED;
    level.AddColorItemOnSuccess(&ball.Get<Tools::AutoColorTween>());
}

}  // namespace Plumwick::Levels
