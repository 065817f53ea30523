/*
 * Builds the board of level 89 from two tables, one of dials and one of numbers, and wires the
 * objects into the Level89 component. The component is created first because the labels and dials
 * take their colours from it. BuildDial makes the objects of one dial and returns the references
 * that the level needs to run it. Just the parts that have to turn are children of the dial's
 * root.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level89/Level89.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* SLIDE_SET_SFX = "89_Slide_Set";

// Diameters, as is HUB_SIZE, while RIM is a width added on each side: the rim disc measures 1.55 +
// 2 * 0.12 = 1.79 across.
constexpr float DIAL_SIZE = 1.55f;
constexpr float RIM = 0.12f;
// The hub's edge is 0.37 from the centre and the rim's 0.895. The arrow is centred halfway, at
// 0.6325, and is 0.625 long, so it overlaps each edge by 0.05 and leaves no gap at the hub.
constexpr float HUB_SIZE = 0.74f;
constexpr float SUM_FONT_SIZE = 3.2f;
constexpr float NUMBER_FONT_SIZE = 8.0f;

// The sum is just text and nothing works it out, so target has to be kept equal to it by hand. A
// start turn within the tolerance would let the dial solve itself untouched: the first dial starts
// at -75 and its solved turn is about -39.1, which leaves some 36 degrees to go against a
// tolerance of 5.
struct DialSpot {
    const char* sum;
    int target;
    float x;
    float y;
    // The arrow's start turn from straight up, well away from its number.
    float startDegrees;
};

// Each dial shows a sum; its arrow has to point at the sum's number.
const DialSpot DIALS[] = {
    {"1+1", 2, -1.3f, 0.15f, -75.0f},
    {"3+3", 6, 1.3f, 0.15f, 45.0f},
    {"1+2", 3, -1.3f, -2.35f, 160.0f},
    {"2+2", 4, 1.3f, -2.35f, -100.0f},
};

// The number is both the text on the board and the key that a dial's target is looked up by.
// Level89 accepts 1 to 6.
struct NumberSpot {
    int number;
    float x;
    float y;
};

// One to three along the top, four to six along the bottom.
const NumberSpot NUMBERS[] = {
    {1, -2.1f, 1.75f}, {2, 0.0f, 1.75f}, {3, 2.1f, 1.75f},
    {4, -2.1f, -4.3f}, {5, 0.0f, -4.3f}, {6, 2.1f, -4.3f},
};

Level89::Dial BuildDial(int index, const DialSpot& spot, Level89& level) {
    const std::string name = "Dial" + std::to_string(index + 1);
    // Collider, rotator and toucher all sit on the root, so the children added below turn with it.
    // The collider's radius, 0.5 * 1.55 + 0.12 = 0.895, ends exactly at the rim's outer edge, so
    // the whole visible dial can be gripped.
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(spot.x, spot.y)
                            .Rotation(spot.startDegrees)
                            .CircleCollider(0.5f * DIAL_SIZE + RIM, true)
                            .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                rotator.SetUpCollider();
                                rotator.clampAngle = false;
                            })
                            .With<Tools::Toucher>();
    // Starts fully transparent, so nothing shows until the level triggers its animation, first
    // when the dial is solved and twice more on the win.
    SceneBuilder ring = root.Child(name + "Ring")
                            .Scale(DIAL_SIZE, DIAL_SIZE)
                            .Shape(Engine::SpriteShape::Ring, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f},
                                   Engine::ShapeOptions{.innerRatio = 0.85f})
                            .Order(1)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                // The size passed is 1.55 * 1.45, about 2.25, which is more than
                                // the rim's 1.79, so the ring can be seen outside the dial.
                                trigger.animationParams = Kit::SwellAndFade(DIAL_SIZE * 1.45f, 0.45f);
                            });
    root.Child(name + "Rim")
        .Scale(DIAL_SIZE + 2.0f * RIM, DIAL_SIZE + 2.0f * RIM)
        .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
        .Order(2);
    SceneBuilder body = root.Child(name + "Body")
                            .Scale(DIAL_SIZE, DIAL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, level.idleDialColor)
                            .Order(3)
                            .With<Tools::AutoColorTween>(
                                [](Tools::AutoColorTween& tween) { tween.targetColor = Palette::GREEN; });
    // The arrow shape points along its x; turned a quarter, it points along the dial's up.
    SceneBuilder arrow = root.Child(name + "Arrow")
                             .At(0.0f, 0.5f * (0.5f * HUB_SIZE + 0.5f * DIAL_SIZE + RIM))
                             .Rotation(90.0f)
                             .Scale(0.5f * (DIAL_SIZE - HUB_SIZE) + RIM + 0.1f, 0.42f)
                             .Shape(Engine::SpriteShape::Arrow, level.arrowIdleColor)
                             .Order(4)
                             .With<Tools::AutoColorTween>();
    // The hub and its sum stay upright while the dial turns under them.
    SceneBuilder::Object(name + "Hub")
        .At(spot.x, spot.y, -0.05f)
        .Scale(HUB_SIZE, HUB_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
        .Order(5);
    // Slightly nearer than the hub in z and one order higher, so that the text is drawn on top of
    // the white disc.
    SceneBuilder::Object(name + "Sum")
        .At(spot.x, spot.y, -0.06f)
        .Text(spot.sum, SUM_FONT_SIZE, Palette::INK)
        .Order(6);
    // Of the dial's two colour tweens, just the body's is registered for the success colour, the
    // green set above; the arrow's is left out.
    level.AddColorItemOnSuccess(&body.Get<Tools::AutoColorTween>());

    // Tolerance, snap settings and arrow direction keep their defaults. The default direction is
    // local up, so it agrees with the arrow built above; turning that shape differently would mean
    // changing localArrowDir too.
    Level89::Dial dial;
    dial.root = root.Object();
    dial.rotator = root.Get<Tools::Rotator>();
    dial.Toucher = root.Get<Tools::Toucher>();
    dial.snapRing = ring.Get<AnimationTrigger>();
    dial.circleColorTween = body.Get<Tools::AutoColorTween>();
    dial.arrowColorTween = arrow.Get<Tools::AutoColorTween>();
    dial.targetNumber = spot.target;
    return dial;
}

}  // namespace

// Four dials with a sum on each, between the numbers one to six, on a night board.
void BuildLevel89Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    Engine::SynthSound click = Engine::SoundSynthesizer::Sweep(900.0f, 500.0f, 0.08f);
    click.decayPerSecond = 20.0f;
    // Registered under the same name that the level is given below in slide_Set_SFX; the two must
    // match for the snap to find its sound.
    SceneBuilder::Sound(SLIDE_SET_SFX, {click});

    Level89& level = SceneBuilder::Object("Level89").With<Level89>().Get<Level89>();
    // Has to come before the dials are built: BuildDial paints the arrows in this colour, and the
    // level's Start sets it again as their idle colour.
    level.arrowIdleColor = Palette::INK;
    for (const NumberSpot& spot : NUMBERS) {
        SceneBuilder label = SceneBuilder::Object("Number" + std::to_string(spot.number))
                                 .At(spot.x, spot.y)
                                 .Text(std::to_string(spot.number), NUMBER_FONT_SIZE, level.idleNumberColor)
                                 .Order(6)
                                 .With<Tools::AutoColorTween>();
        Level89::NumberRef number;
        number.number = spot.number;
        number.worldRef = label.Object();
        number.numberColorTween = label.Get<Tools::AutoColorTween>();
        level.numbers.push_back(number);
    }
    int index = 0;
    for (const DialSpot& spot : DIALS) {
        // The position in the table decides the name: entry 0 becomes "Dial1" and is also dials[0]
        // in the level.
        level.dials.push_back(BuildDial(index++, spot, level));
    }
    level.slide_Set_SFX = SLIDE_SET_SFX;
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
