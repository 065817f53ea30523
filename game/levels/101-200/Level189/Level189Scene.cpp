/*
 * Builds the whole playfield in code and wires it into one Level189 component. The component is
 * created first and given its colours, because the circle builder reads them and also appends each
 * arrow to the component's list. Circles, square, rings and explosion templates then follow, and
 * the level keeps pointers to the parts it drives. Glowing parts start with zero alpha, so they
 * exist from the start but show nothing until they are animated.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level189/Level189.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Direction = Level189::Direction;
using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* COUNTER_HIT_SFX = "189_Counter_Hit";
constexpr const char* CORRECT_DING_SFX = "189_Correct_Ding_Soft";
constexpr const char* BREAK_SFX = "189_Break_Scifi_Hit";

// The cross is centred here and not at the origin: with a reach of 1.75 the upper circle sits at y
// = 1.15 and the lower one at y = -2.35.
constexpr float CENTRE_Y = -0.6f;
constexpr float REACH = 1.75f;
constexpr float CIRCLE_SIZE = 0.95f;
constexpr float SQUARE_SIZE = 1.05f;
// Two halves make 0.9 s, just inside the 1 s LineDuration for which a direction is held.
constexpr float SHOW_HALF_SECONDS = 0.45f;

// The x and y are unit offsets from the centre, scaled by REACH when used; degrees turns the
// arrow.
struct Place {
    Direction direction;
    const char* name;
    float x;
    float y;
    float degrees;
};

// The degrees match the angle of the offset, so (0, 1) goes with 90 and (-1, 0) with 180. Change
// both together, or an arrow will point away from its circle.
constexpr Place PLACES[] = {{Direction::Up, "Up", 0.0f, 1.0f, 90.0f},
                            {Direction::Right, "Right", 1.0f, 0.0f, 0.0f},
                            {Direction::Down, "Down", 0.0f, -1.0f, -90.0f},
                            {Direction::Left, "Left", -1.0f, 0.0f, 180.0f}};

// Needs the level's passive and active colours to be set already, because they are copied into the
// sprites here. Besides returning the circle's toucher, it adds the matching arrow to the level's
// animation list, so it must run once per direction.
Tools::Toucher& BuildCircle(Level189& level, const Place& place) {
    const std::string name = std::string(place.name) + "Circle";
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(place.x * REACH, CENTRE_Y + place.y * REACH)
                            .CircleCollider(CIRCLE_SIZE * 0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The face is the circle's first sprite: the one that flashes, hides and fades in.
    root.Child(name + "Face")
        .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
        .Shape(Engine::SpriteShape::Circle, level.passiveColor)
        .Order(3);
    // The ring has the size of the face and a lower order, so it is hidden behind it at rest and
    // shows only as it swells past the edge.
    root.Child(name + "Ring")
        .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(level.activeColor, 0.0f))
        .Order(2)
        .With<AnimationTrigger>([](AnimationTrigger& trigger) {
            // The swell is given relative to the circle: 0.95 * 1.6 = 1.52.
            trigger.animationParams = Kit::SwellAndFade(CIRCLE_SIZE * 1.6f, 0.35f);
        });
    // The arrow from the square to the circle that lights up when the direction is shown.
    SceneBuilder arrow = SceneBuilder::Object(std::string(place.name) + "Arrow")
                             .At(place.x * REACH * 0.5f, CENTRE_Y + place.y * REACH * 0.5f)
                             .Rotation(place.degrees)
                             .Scale(REACH * 0.45f, 0.45f)
                             .Shape(Engine::SpriteShape::Arrow, Palette::Faded(level.activeColor, 0.0f))
                             .Order(1)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::FadeYoyo(1.0f, SHOW_HALF_SECONDS)};
                             });
    // The direction is stored beside the arrow, so the order of this list does not have to follow
    // the enum.
    level.directionAnimationsList.push_back({place.direction, &arrow.Get<AnimationTrigger>()});
    return root.Get<Tools::Toucher>();
}

// Makes a template, not a visible effect: the root is switched off once the burst hangs below it,
// so nothing plays until a live copy is made. The tests find the live effects by the start of
// these names.
Engine::SceneObject& BuildExplosion(const std::string& name, float radius, int count) {
    SceneBuilder root = SceneBuilder::Object(name);
    Kit::BuildBurst(name + "Burst", &root.Object().GetTransform(), Palette::WHITE, radius, count);
    root.Active(false);
    return root.Object();
}

}  // namespace

// Four circles around a square; arrows from the square light up to show the directions, and a
// yellow square lights over the grey one at the end of the last phase.
void BuildLevel189Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(COUNTER_HIT_SFX,
                        {Engine::SoundSynthesizer::Tone(700.0f, 0.08f, Engine::Waveform::Sine)});
    SceneBuilder::Sound(CORRECT_DING_SFX,
                        {Engine::SoundSynthesizer::Tone(1320.0f, 0.25f, Engine::Waveform::Sine)});
    Engine::SynthSound crash = Engine::SoundSynthesizer::Noise(0.5f, 0.8f);
    // Turns the noise down to about a third.
    crash.gain = 0.35f;
    SceneBuilder::Sound(BREAK_SFX, {crash});

    Level189& level = SceneBuilder::Object("Level189").With<Level189>().Get<Level189>();
    // Both colours have to be in place before the BuildCircle loop below.
    level.passiveColor = Palette::BLUE;
    level.activeColor = Palette::ORANGE;
    level.counterHitSfx = COUNTER_HIT_SFX;
    level.correctDingSoftSfx = CORRECT_DING_SFX;
    level.breakScifiHitSfx = BREAK_SFX;
    // Directions only in the first two phases; the square only at the very end.
    level.phase1Sequence = {Direction::Up, Direction::Right, Direction::Down};
    // Left occurs twice, so an answer can be judged only by its position in the sequence, not by
    // whether that direction was already pressed.
    level.phase2Sequence = {Direction::Left, Direction::Up, Direction::Left, Direction::Down};
    level.phase3Sequence = {Direction::Right, Direction::Down, Direction::Left, Direction::Up,
                            Direction::Square};

    // Slots are picked by enum value, not by the order of PLACES, so that table can be reordered
    // freely. Each direction must appear in it once, or its slot stays null.
    Tools::Toucher* circles[4] = {};
    for (const Place& place : PLACES) {
        circles[static_cast<int>(place.direction)] = &BuildCircle(level, place);
    }
    level.upToucher = circles[0];
    level.rightToucher = circles[1];
    level.downToucher = circles[2];
    level.leftToucher = circles[3];

    SceneBuilder square = SceneBuilder::Object("Square")
                              .At(0.0f, CENTRE_Y)
                              .BoxCollider({SQUARE_SIZE, SQUARE_SIZE}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Order 3 puts the face above its ring (2) and below the yellow square (4), which covers it
    // when lit.
    SceneBuilder face = square.Child("SquareFace")
                            .Scale(SQUARE_SIZE, SQUARE_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
                            .Order(3)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                // The start colour equals the colour the face is drawn with, so
                                // the change to green begins without a jump.
                                tween.startColor = Palette::INK_SOFT;
                                tween.targetColor = Palette::GREEN;
                            });
    // Registers the face with the level, so it is the square that changes colour on success.
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
    SceneBuilder ring = square.Child("SquareRing")
                            .Scale(SQUARE_SIZE, SQUARE_SIZE)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::YELLOW, 0.0f))
                            .Order(2)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(SQUARE_SIZE * 1.7f, 0.4f);
                            });
    level.squareToucher = &square.Get<Tools::Toucher>();
    level.squareRingAnimation = &ring.Get<AnimationTrigger>();
    // It has the size and place of the grey face but gets no collider or toucher here: it is for
    // display, and the answer is taken by the Square object.
    level.phase3Square = &SceneBuilder::Object("Phase3Square")
                              .At(0.0f, CENTRE_Y)
                              .Scale(SQUARE_SIZE, SQUARE_SIZE)
                              .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::YELLOW, 0.0f))
                              .Order(4)
                              .Object();

    // The square's burst is larger and has more particles than the circles' one, which is why
    // there are two templates.
    level.explosionPrefab = &BuildExplosion("CircleExplosion", 0.35f, 18);
    level.squareExplosionPrefab = &BuildExplosion("SquareExplosion", 0.45f, 26);
}

}  // namespace Plumwick::Levels
