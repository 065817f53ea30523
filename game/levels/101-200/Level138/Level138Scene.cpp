/*
 * Builds the scene of level 138: a box with a ring around it, a circle that can be dragged, and a
 * play button inside a holder shrunk to nothing. The level component is made last and pointed at
 * these objects, whose positions and scales it then reads or changes. Its lap count and measuring
 * limits are not set here, so the defaults of Level138 apply.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/101-200/Level138/Level138.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Box and ring share this centre, and the circle's start is measured from it.
const glm::vec2 BOX_AT{0.0f, -0.4f};
constexpr float BOX_SIZE = 1.1f;

}  // namespace

// The box in the middle, the circle below it to be dragged round, the play button hidden under it.
void BuildLevel138Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The level plays the sound by this name, so it must match the _counter set below.
    SceneBuilder::Sound("138_Counter",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.12f, Engine::Waveform::Triangle)});

    SceneBuilder box = SceneBuilder::Object("Box")
                           .At(BOX_AT.x, BOX_AT.y)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE, {.cornerRadius = 0.15f})
                           .Order(2);
    // An object of its own and not a child of the box, so its pulse on each lap leaves the box
    // still. It is 1.1 * 1.7 = 1.87 across.
    SceneBuilder outline = SceneBuilder::Object("BoxOutline")
                               .At(BOX_AT.x, BOX_AT.y)
                               .Scale(BOX_SIZE * 1.7f, BOX_SIZE * 1.7f)
                               .Shape(Engine::SpriteShape::Ring, Palette::ORANGE, {.innerRatio = 0.94f})
                               .Order(1)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.15f)};
                               });

    // Starts 2 units below the box, far beyond the level's minimum radius of 0.2, so the first
    // frame already gives a starting angle, -90 degrees.
    SceneBuilder circle =
        SceneBuilder::Object("Circle")
            .At(BOX_AT.x, BOX_AT.y - 2.0f)
            .Scale(0.7f, 0.7f)
            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
            .Order(4)
            .CircleCollider(0.5f, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });

    // At scale 0 the button cannot be pressed; the laps grow it in.
    SceneBuilder holder = SceneBuilder::Object("PlayButtonHolder").At(0.0f, -4.0f).Scale(0.0f, 0.0f);
    // Has to be a direct child of the holder, because the level grows whatever is the button's
    // parent. With the holder at 0.85 the button is 1.4 * 0.85 = 1.19 wide.
    SceneBuilder play = holder.Child("PlayButton")
                            .Scale(1.4f, 0.9f)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN, {.cornerRadius = 0.4f})
                            .Order(6)
                            .BoxCollider({1.0f, 1.0f}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The quarter turn swaps the mark's axes: its 0.5 side lies along the button's width and its
    // 0.35 side along the height.
    play.Child("PlayButtonMark")
        .Scale(0.35f, 0.5f)
        .Shape(Engine::SpriteShape::Triangle, Palette::WHITE)
        .Order(7)
        .Object()
        .GetTransform()
        .SetLocalEulerAngles({0.0f, 0.0f, -90.0f});

    Level138& level = SceneBuilder::Object("Level138").With<Level138>().Get<Level138>();
    level._circle = &circle.Object();
    level._box = &box.Object();
    level._outline = &outline.Get<AnimationTrigger>();
    level._playBtn = &play.Get<Tools::Toucher>();
    level._counter = "138_Counter";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
