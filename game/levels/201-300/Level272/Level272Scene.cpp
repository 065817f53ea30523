/*
 * Builds the counter row and wires it to the level. BuildLevel272Scene creates the level component
 * first, because BuildCounter writes each finished toucher and digit text into the level's arrays.
 * Every counter is a stack of children: the face, a green copy hidden by a mask, and the digit on
 * top. The level later finds the mask and the animation trigger by searching the counter's
 * children, so both have to stay below the toucher's object.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/201-300/Level272/Level272.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float ROW_Y = -0.3f;
// Wider than a face by 0.3, which is the gap between neighbours.
constexpr float STEP = 1.75f;
constexpr float FACE_WIDTH = 1.45f;
constexpr float FACE_HEIGHT = 1.9f;
constexpr float DIGIT_FONT_SIZE = 10.0f;
const Engine::Color FACE{0.925f, 0.929f, 0.945f, 1.0f};

// A counter: its face, the green face its mask reveals from below at the win, and its digit.
void BuildCounter(Level272& level, int index) {
    // The level's tests find the counters and their children by these names.
    const std::string name = "Counter" + std::to_string(index);
    // Index 1 sits in the middle: the x positions are -1.75, 0 and 1.75.
    SceneBuilder counter =
        SceneBuilder::Object(name)
            .At(STEP * static_cast<float>(index - 1), ROW_Y)
            .BoxCollider({FACE_WIDTH, FACE_HEIGHT}, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The pulse scales this child while the tap bounce scales the counter itself, so the two
    // tweens never write to the same transform.
    counter.Child(name + "Face")
        .Scale(FACE_WIDTH, FACE_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, FACE, Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(1)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.1f)}; });
    SceneBuilder reveal = counter.Child(name + "Reveal")
                              .Scale(FACE_WIDTH, FACE_HEIGHT)
                              .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN,
                                     Engine::ShapeOptions{.cornerRadius = 0.2f})
                              .Order(2);
    // Drawn over the plain face, the green one would cover it from the start without this setting.
    reveal.Get<Engine::SpriteRenderer>().SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    // Starts one full face height down, from -2.85 to -0.95, so its top edge just meets the bottom
    // edge of the face and no green shows. At the win the level moves it to y 0, where it covers
    // the face exactly.
    SceneBuilder mask = counter.Child(name + "Mask").At(0.0f, -FACE_HEIGHT).Scale(FACE_WIDTH, FACE_HEIGHT);
    mask.Object().AddComponent<Engine::SpriteMask>().SetSprite(
        Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    // Order 3 keeps the digit readable above the green face, which has order 2.
    SceneBuilder digit = counter.Child(name + "Value").Text("1", DIGIT_FONT_SIZE, Palette::INK).Order(3);

    level.touchers[static_cast<size_t>(index)] = &counter.Get<Tools::Toucher>();
    level.valueTexts[static_cast<size_t>(index)] = &digit.Get<Engine::TextRenderer>();
}

}  // namespace

// The question over three counters side by side.
void BuildLevel272Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("15_Counter_Hit",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.06f, Engine::Waveform::Triangle)});

    Level272& level = SceneBuilder::Object("Level272").With<Level272>().Get<Level272>();
    for (int i = 0; i < Level272::CounterCount; ++i) {
        BuildCounter(level, i);
    }
    // Must match the name the sound was registered under above.
    level.counterHitSfx = "15_Counter_Hit";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
