/*
 * Builds the level's camera, question, sounds, buttons and win ring, and hands the level
 * references to the parts it drives. Each button is a root object that takes the taps, with the
 * shape, ring, label and cracks as children. The level component has to exist before the buttons,
 * because each one registers its colour tween with it. The drawing orders stack from the win ring
 * at 0 through ring, shape and label to the cracks at 4.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level242/Level242.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* HIT_SFX = "15_Counter_Hit";
constexpr const char* WRONG_SFX = "242_Static_Wrong";
// Two rows of three, in reading order; the question's sums give 3, 7, 5, 8.
constexpr std::array<int, 6> NUMBERS = {1, 3, 4, 5, 7, 8};
constexpr int COLUMNS = 3;
// Leaves a gap of 0.35 between neighbouring buttons of size 1.35, so their tap areas do not
// overlap.
constexpr float STEP = 1.7f;
constexpr float TOP_ROW_Y = 0.2f;
constexpr float BUTTON_SIZE = 1.35f;
constexpr float RING_SIZE = 1.6f;
constexpr float LABEL_SIZE = 7.0f;
constexpr float PRESS_SWELL = -0.12f;
constexpr float PRESS_SECONDS = 0.07f;
constexpr float RING_SECONDS = 0.35f;
constexpr float WIN_RING_SIZE = 6.0f;
constexpr float WIN_RING_SECONDS = 0.8f;

// Two dark strokes across the face, hidden until a wrong press.
SceneBuilder BuildCracks(const SceneBuilder& button, const std::string& name) {
    // The strokes hang under one inactive parent, so the level shows or hides both with a single
    // switch.
    SceneBuilder cracks = button.Child(name + "Cracks").Active(false);
    const struct {
        float x, y, length, degrees;
    } strokes[] = {{-0.18f, 0.2f, 0.7f, -55.0f}, {0.12f, -0.18f, 0.75f, 35.0f}};
    int index = 0;
    for (const auto& stroke : strokes) {
        // The counter keeps the two strokes' names apart. Each is a unit rectangle stretched along
        // its length, made thin, and then turned by its own angle.
        cracks.Child(name + "Crack" + std::to_string(index++))
            .At(stroke.x, stroke.y)
            .Rotation(stroke.degrees)
            .Scale(stroke.length, 0.06f)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(4);
    }
    return cracks;
}

// The number gives the button its name and label, while the index decides only its place in the
// grid.
Level242::NumberButton BuildButton(Level242& level, int number, int index) {
    const std::string name = "Button" + std::to_string(number);
    // The remainder 0, 1 or 2 becomes -1, 0 or 1, which centres the three columns on x = 0. Index
    // 4, the number 7, lands at x = 0 and y = 0.2 - 1.7 = -1.5.
    const float x = STEP * static_cast<float>(index % COLUMNS - 1);
    const float y = TOP_ROW_Y - STEP * static_cast<float>(index / COLUMNS);
    // The collider sits on the root and not on the shape, so the shape's press animation does not
    // change the area that takes taps. That area is a square around the circle, so its corners
    // count too.
    SceneBuilder button = SceneBuilder::Object(name)
                              .At(x, y)
                              .BoxCollider({BUTTON_SIZE, BUTTON_SIZE}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    SceneBuilder shape = button.Child(name + "Shape")
                             .Scale(BUTTON_SIZE, BUTTON_SIZE)
                             .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                             .Order(2)
                             .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                 // The level plays this tween backward on a reset, which returns
                                 // the shape toward blue.
                                 tween.startColor = Palette::BLUE;
                                 tween.targetColor = Palette::GREEN;
                             })
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::ScaleYoyo(PRESS_SWELL, PRESS_SECONDS)};
                             });
    // Invisible at rest: it swells out and fades on each right press.
    SceneBuilder ring =
        button.Child(name + "Ring")
            .Scale(BUTTON_SIZE, BUTTON_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::BLUE, 0.0f), {.innerRatio = 0.88f})
            .Order(1)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = Kit::SwellAndFade(RING_SIZE, RING_SECONDS);
            });
    button.Child(name + "Label").Text(std::to_string(number), LABEL_SIZE, Palette::WHITE).Order(3);
    SceneBuilder cracks = BuildCracks(button, name);
    // This is the same tween that the entry below keeps for resets.
    level.AddColorItemOnSuccess(&shape.Get<Tools::AutoColorTween>());

    Level242::NumberButton entry;
    entry.number = number;
    // The root's transform, so that a shake turns the shape, label and cracks together.
    entry.tr = &button.Object().GetTransform();
    entry.toucher = &button.Get<Tools::Toucher>();
    entry.buttonShapeColorTween = &shape.Get<Tools::AutoColorTween>();
    entry.buttonShapeFx = &shape.Get<AnimationTrigger>();
    entry.ringFx = &ring.Get<AnimationTrigger>();
    entry.cracks = &cracks.Object();
    return entry;
}

}  // namespace

// The question above six round number buttons in two rows.
void BuildLevel242Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both sounds are made in code and registered under the names the level is given below; the
    // names must match for a press to be heard.
    SceneBuilder::Sound(HIT_SFX, {Engine::SoundSynthesizer::Tone(880.0f, 0.06f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound(WRONG_SFX, {Engine::SoundSynthesizer::Noise(0.25f, 12.0f)});

    Level242& level = SceneBuilder::Object("Level242").With<Level242>().Get<Level242>();
    level.SetLevelTextColor(Palette::INK);
    level.counterHit_SFX = HIT_SFX;
    level.staticWrong_SFX = WRONG_SFX;
    for (size_t i = 0; i < NUMBERS.size(); ++i) {
        level.buttons.push_back(BuildButton(level, NUMBERS[i], static_cast<int>(i)));
    }
    // Centred at y = 0.2 - 0.85 = -0.65, halfway between the rows at 0.2 and -1.5. It is fully
    // transparent and behind the buttons until the win sets it off.
    SceneBuilder winRing =
        SceneBuilder::Object("WinRing")
            .At(0.0f, TOP_ROW_Y - STEP / 2.0f)
            .Scale(BUTTON_SIZE, BUTTON_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f), {.innerRatio = 0.94f})
            .Order(0)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = Kit::SwellAndFade(WIN_RING_SIZE, WIN_RING_SECONDS);
            });
    // The level reaches this ring only through the list of win effects.
    level.winFXs.push_back(&winRing.Get<AnimationTrigger>());
}

}  // namespace Plumwick::Levels
