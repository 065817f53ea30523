/*
 * Builds the camera, question, bell sound, colour detector and level object, then three rows of a
 * coloured box with a tick beside it. Box creates the objects of one row and returns a ColorBox
 * that refers to them, which the level stores so that it can pulse the row and show its tick
 * during play.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level55/Level55.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ColorDetectorReader.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BOX_X = -0.9f;
constexpr float BOX_SIZE = 1.3f;

// A box in the colour to show, with its tick to the right of it.
Level55::ColorBox Box(const std::string& name, float y, const Engine::Color& color,
                      Level55::ObjectColors value, Level55& level) {
    // Only the child face takes BOX_SIZE, so the tick's offset is not stretched with it: the tick
    // lands at x = -0.9 + 1.9 = 1.0.
    SceneBuilder parent = SceneBuilder::Object(name).At(BOX_X, y);
    SceneBuilder face =
        parent.Child(name + "Face")
            .Scale(BOX_SIZE, BOX_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, color, Engine::ShapeOptions{.cornerRadius = 0.2f})
            .Order(1)
            .With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) {
                tween.startColor = color;
                tween.targetColor = Palette::GREEN;
            });
    parent.Child(name + "TickFrame")
        .At(1.9f, 0.0f)
        .Scale(0.95f, 0.95f)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.88f})
        .Order(1);
    // Alpha 0 hides it at first; Level55::Mark fades it to 1. Order 2 draws it over the ring.
    SceneBuilder tick = parent.Child(name + "Tick")
                            .At(1.9f, 0.0f)
                            .Scale(0.7f, 0.7f)
                            .Shape(Engine::SpriteShape::Circle,
                                   Engine::Color{Palette::GREEN.r, Palette::GREEN.g, Palette::GREEN.b, 0.0f})
                            .Order(2);
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
    Level55::ColorBox box;
    box.boxParent = &parent.Object().GetTransform();
    box.boxCheckMarkSpriteRenderer = &tick.Get<Engine::SpriteRenderer>();
    box.boxColor = value;
    return box;
}

}  // namespace

void BuildLevel55Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("55_Bell", {Engine::SoundSynthesizer::Tone(1318.0f, 0.5f, Engine::Waveform::Sine)});

    SceneBuilder detector = SceneBuilder::Object("ColorDetector").With<ColorDetectorReader>();
    // Needed before the boxes, because Box registers each face's colour tween with the level.
    Level55& level = SceneBuilder::Object("Level55").With<Level55>().Get<Level55>();
    level.colorDetector = &detector.Get<ColorDetectorReader>();
    // Rows are 1.7 apart, so faces 1.3 high leave a gap of 0.4 between them.
    level.redColorBox = Box("RedBox", 1.4f, Palette::RED, Level55::ObjectColors::Red, level);
    level.blueColorBox = Box("BlueBox", -0.3f, Palette::BLUE, Level55::ObjectColors::Blue, level);
    level.yellowColorBox = Box("YellowBox", -2.0f, Palette::YELLOW, Level55::ObjectColors::Yellow, level);
    // Has to equal the name given to the sound above.
    level.bellSFX = "55_Bell";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
