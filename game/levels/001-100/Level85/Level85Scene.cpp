/*
 * Builds the scene of the lamp ring and hands its parts to the level component. It draws the
 * track, then makes one tappable root per lamp with three stacked circles as children, and stores
 * references to the lamp's components in a RadialButton. The position of a lamp in level.buttons
 * is its place on the circle, so the loop must append lamps in ring order for the neighbour rule
 * to match what the player sees.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level85/Level85.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Six lights: not a multiple of three, so tapping two opposite lights turns all of them on.
constexpr int LIGHT_COUNT = 6;
// On a ring of six, neighbouring centres lie one radius apart, here 1.9, so the tap circles of
// 1.05 across stay clear of each other. A smaller radius or more lights narrows that gap.
constexpr float RING_RADIUS = 1.9f;
constexpr float RING_CENTRE_Y = -0.6f;
constexpr float LIGHT_SIZE = 1.05f;
constexpr float PI = 3.14159265f;

}  // namespace

// A dark table with six lamps in a circle around a faint ring; all of them have to shine.
void BuildLevel85Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;
    SceneBuilder::Sound("85_Light_Switch",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.08f, Engine::Waveform::Square)});

    // The track is a disc 4.0 across with a disc 3.6 across in the background colour on top, which
    // leaves a band 0.2 wide centred on the lamps' radius. The hole has to keep the higher order
    // and the camera's colour.
    SceneBuilder::Object("RingTrack")
        .At(0.0f, RING_CENTRE_Y)
        .Scale(RING_RADIUS * 2.0f + 0.2f, RING_RADIUS * 2.0f + 0.2f)
        .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
        .Order(0);
    SceneBuilder::Object("RingHole")
        .At(0.0f, RING_CENTRE_Y)
        .Scale(RING_RADIUS * 2.0f - 0.2f, RING_RADIUS * 2.0f - 0.2f)
        .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
        .Order(1);

    Level85& level = SceneBuilder::Object("Level85").With<Level85>().Get<Level85>();
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        // Light 0 on top, then clockwise.
        const float angle = PI * 0.5f - 2.0f * PI * static_cast<float>(i) / LIGHT_COUNT;
        const std::string name = "Light" + std::to_string(i);
        // The root stays unscaled and carries the collider, the toucher and the trigger, so the
        // collider radius is in scene units and the circles below can have their own sizes.
        SceneBuilder light =
            SceneBuilder::Object(name)
                .At(RING_RADIUS * std::cos(angle), RING_CENTRE_Y + RING_RADIUS * std::sin(angle))
                .CircleCollider(LIGHT_SIZE * 0.5f, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                    trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.1f)};
                });
        SceneBuilder halo = light.Child(name + "Ring")
                                .Scale(LIGHT_SIZE + 0.35f, LIGHT_SIZE + 0.35f)
                                .Shape(Engine::SpriteShape::Circle, level.offColor)
                                .Order(2)
                                .With<Tools::AutoColorTween>();
        light.Child(name + "Socket")
            .Scale(LIGHT_SIZE + 0.12f, LIGHT_SIZE + 0.12f)
            .Shape(Engine::SpriteShape::Circle, Palette::INK)
            .Order(3);
        // Drawn last of the three circles: the face is 1.05 across, the socket 1.17 and the halo
        // 1.40, so each larger one shows as a rim around the next.
        SceneBuilder face = light.Child(name + "Face")
                                .Scale(LIGHT_SIZE, LIGHT_SIZE)
                                .Shape(Engine::SpriteShape::Circle, level.offColor)
                                .Order(4)
                                .With<Tools::AutoColorTween>([&level](Tools::AutoColorTween& tween) {
                                    tween.startColor = level.offColor;
                                    tween.targetColor = level.onColor;
                                });
        Level85::RadialButton button;
        button.toucher = &light.Get<Tools::Toucher>();
        button.scalingRoot = &light.Object().GetTransform();
        button.colorTween = &face.Get<Tools::AutoColorTween>();
        button.RingcolorTween = &halo.Get<Tools::AutoColorTween>();
        button.ringTrigger = &light.Get<AnimationTrigger>();
        // isOn keeps its default of false, which agrees with the off colour the face was drawn in.
        level.buttons.push_back(button);
    }
    // Has to be the name the sound was registered under above.
    level.light_Switch_SFX = "85_Light_Switch";
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
