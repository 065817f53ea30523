/*
 * Builds the scene for the hold-and-throw level: sounds, three boxes, a fill mask, the touch area,
 * the thrower and a pool of balls. The Level109 component is created early so that boxes and balls
 * can be added to its lists as they are made, and the remaining references and sound names are
 * assigned at the end. Draw orders run from the box backs at 1 up to the balls at 6, so a ball
 * shows in front of the box it lands in.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level109/Level109.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// A box with both walls is 1.3 + 2 * 0.12 = 1.54 wide, and the boxes stand 1.75 apart, which
// leaves 0.21 between neighbours. Widening a box or a wall may need the x values in BOXES moved
// too.
constexpr float BOX_WIDTH = 1.3f;
constexpr float BOX_HEIGHT = 2.7f;
constexpr float BOX_BOTTOM = -2.2f;
constexpr float WALL = 0.12f;
constexpr float BALL_DIAMETER = 0.7f;
constexpr float THROWER_Y = -3.7f;
// The mask's own sprite spans this many units at scale 1, so at the fill scale it covers a box.
constexpr float MASK_UNITS = 14.0f;

struct BoxSetup {
    float x;
    int target;
    Engine::Color fill;
};

// A box a second of holding, left to right; the pool holds a ball for every target.
const BoxSetup BOXES[] = {
    {-1.75f, 2, Palette::BLUE}, {0.0f, 1, Palette::ORANGE}, {1.75f, 3, Palette::PURPLE}};
// The sum of the targets, 2 + 1 + 3. Nothing computes it, so it must be changed by hand along with
// BOXES.
constexpr int POOL_SIZE = 6;
const Engine::Color BOX_BACK{0.925f, 0.914f, 0.878f, 1.0f};

// The parts hang under one parent at the box's centre, so child positions are offsets from there.
// The builders are locals, but the objects they made stay in the scene for the returned record to
// refer to.
Level109::BoxData BuildBox(int number, const BoxSetup& setup) {
    const std::string name = "Box" + std::to_string(number);
    SceneBuilder box = SceneBuilder::Object(name).At(setup.x, BOX_BOTTOM + BOX_HEIGHT * 0.5f);
    SceneBuilder back = box.Child(name + "Back")
                            .Scale(BOX_WIDTH, BOX_HEIGHT)
                            .Shape(Engine::SpriteShape::Rect, BOX_BACK)
                            .Order(1);
    SceneBuilder filler = box.Child(name + "Fill")
                              .Scale(BOX_WIDTH, BOX_HEIGHT)
                              .Shape(Engine::SpriteShape::Rect, setup.fill)
                              .Order(2);
    for (float side : {-1.0f, 1.0f}) {
        box.Child(name + (side < 0.0f ? "WallLeft" : "WallRight"))
            .At(side * (BOX_WIDTH + WALL) * 0.5f, 0.0f)
            .Scale(WALL, BOX_HEIGHT)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(4);
    }
    box.Child(name + "Floor")
        .At(0.0f, -(BOX_HEIGHT + WALL) * 0.5f)
        .Scale(BOX_WIDTH + WALL * 2.0f, WALL)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(4);
    SceneBuilder label =
        box.Child(name + "Label").At(0.0f, BOX_HEIGHT * 0.5f + 0.5f).Text("", 6.0f, Palette::INK).Order(5);
    // Half a ball above the floor: -1.35 + 0.35 = -1.0 from the centre, so a ball centred here
    // rests on the floor.
    SceneBuilder origin = box.Child(name + "StackOrigin").At(0.0f, -BOX_HEIGHT * 0.5f + BALL_DIAMETER * 0.5f);

    Level109::BoxData data;
    data.PointSprite = &back.Get<Engine::SpriteRenderer>();
    data.FillerRenderer = &filler.Get<Engine::SpriteRenderer>();
    data.PointTextOnSprite = &label.Get<Engine::TextRenderer>();
    data.StackOrigin = &origin.Object().GetTransform();
    data.TextScoreCompleteColor = setup.fill;
    data.TextScoreIncompleteColor = Palette::INK;
    data.TargetScore = setup.target;
    return data;
}

}  // namespace

// Three open boxes with their numbers, the thrower below them, the whole lower screen to hold.
void BuildLevel109Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The sound names registered here must match the strings given to the level at the end of this
    // function, because a sound is looked up by name.
    SceneBuilder::Sound("52_Sub_Bass_Loop",
                        {Engine::SoundSynthesizer::Tone(55.0f, 0.5f, Engine::Waveform::Sine)}, true);
    SceneBuilder::Sound("93_Thud_Place_Set",
                        {Engine::SoundSynthesizer::Tone(150.0f, 0.12f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("69_Error_Dud_Hit",
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.3f, Engine::Waveform::Square)});
    SceneBuilder::Sound("26_Correct_Ding_Soft",
                        {Engine::SoundSynthesizer::Tone(1046.5f, 0.3f, Engine::Waveform::Sine)});

    Level109& level = SceneBuilder::Object("Level109").With<Level109>().Get<Level109>();
    int number = 1;
    for (const BoxSetup& setup : BOXES) {
        level._boxDatas.push_back(BuildBox(number++, setup));
    }

    // The holder carries the large fixed scale and the child takes the small one. At the fill
    // scale of 0.25 the circle is 14 * 0.25 = 3.5 across, more than a box's diagonal of about 3.0,
    // so the corners are covered too.
    SceneBuilder maskHolder = SceneBuilder::Object("FillMaskHolder").Scale(MASK_UNITS, MASK_UNITS);
    SceneBuilder mask = maskHolder.Child("FillMask");
    auto& spriteMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spriteMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));

    // The collider comes before the Toucher in the chain, because SetUpCollider runs as the
    // Toucher is added. The area reaches from y -4.9 up to about the box floors.
    SceneBuilder area = SceneBuilder::Object("ThrowArea")
                            .At(0.0f, -3.6f)
                            .BoxCollider({5.6f, 2.6f}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });

    SceneBuilder thrower = SceneBuilder::Object("Thrower").At(0.0f, THROWER_Y);
    // The animation sits on the body and not on the thrower itself, so scaling it leaves the fire
    // spot, the ball held there and the power circle at their own size.
    SceneBuilder body =
        thrower.Child("ThrowerBody")
            .Scale(1.1f, 0.6f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT, {.cornerRadius = 0.3f})
            .Order(3)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(-0.15f, 0.08f)}; });
    SceneBuilder fireSpot = thrower.Child("FireSpot").At(0.0f, 0.6f);
    // The power circle's scale runs from 0.09 to 0.12; its holder makes that a finger's width.
    SceneBuilder powerHolder = thrower.Child("PowerHolder").At(0.0f, 0.6f).Scale(MASK_UNITS, MASK_UNITS);
    SceneBuilder power = powerHolder.Child("PowerIndicator")
                             .Scale(0.09f, 0.09f)
                             .Shape(Engine::SpriteShape::Ring, Palette::RED, {.innerRatio = 0.88f})
                             .Order(2);

    // The ball object keeps scale 1 while its face child carries the diameter and the animation,
    // so a pulse does not disturb the object that the level moves and re-parents.
    for (int i = 0; i < POOL_SIZE; ++i) {
        const std::string name = "Ball" + std::to_string(i + 1);
        SceneBuilder ball = SceneBuilder::Object(name);
        ball.Child(name + "Face")
            .Scale(BALL_DIAMETER, BALL_DIAMETER)
            .Shape(Engine::SpriteShape::Circle, Palette::RED)
            .Order(6)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.08f)}; });
        level._ballPool.emplace_back(&ball.Object());
    }

    level._ballThrower.VisualTransform = &thrower.Object().GetTransform();
    level._ballThrower.FireSpot = &fireSpot.Object().GetTransform();
    level._ballThrower.ThrowAnimationTriggers = {&body.Get<AnimationTrigger>()};
    level._ballThrower.ReloadForThrowAnimationTriggers = {&body.Get<AnimationTrigger>()};
    level._ballThrower.PowerIndicator = &power.Object().GetTransform();
    level._toucher = &area.Get<Tools::Toucher>();
    level._sharedSpriteMask = &spriteMask;
    level.holdLoopSFX = "52_Sub_Bass_Loop";
    level.throwSFX = "93_Thud_Place_Set";
    level.resetSFX = "69_Error_Dud_Hit";
    level.boxCompleteSFX = "26_Correct_Ding_Soft";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
