/*
 * Builds the level's objects in code and hands the level references to them. BuildLevel133Scene
 * creates the level component first, since BuildBar writes each bar's parts into the level's
 * arrays under the same index. It then makes the three tap notes and gives the level their names.
 * The dots shown to the player come from a table of their own here, so it has to agree with the
 * target counts held in the level class.
 */
#include "game/levels/BuiltLevels.h"

#include <iterator>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/101-200/Level133/Level133.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each bar shows its number of taps as dots above it: 1, 3, 2 and 5.
constexpr int DOTS[Level133::BAR_COUNT] = {1, 3, 2, 5};
const Engine::Color KEY_COLORS[Level133::BAR_COUNT] = {Palette::BLUE, Palette::PURPLE, Palette::PINK,
                                                       Palette::ORANGE};
const Engine::Color SHADOW{0.451f, 0.471f, 0.529f, 0.25f};
// One pitch for each tap sound. The level picks among three names, so a shorter list here would
// leave some taps silent.
const float NOTES_HZ[] = {261.6f, 329.6f, 392.0f};

constexpr float BAR_WIDTH = 1.0f;
constexpr float BAR_HEIGHT = 3.6f;
constexpr float BAR_SPACING = 1.22f;
constexpr float BAR_Y = -1.3f;
constexpr float DOT_SIZE = 0.15f;
constexpr float DOT_SPACING = 0.2f;
// Measured from the bar's top edge: -1.3 + 1.8 + 0.45 puts the dots at 0.95.
constexpr float DOTS_Y = BAR_Y + BAR_HEIGHT * 0.5f + 0.45f;
// Relative to the bar's centre, because the ring is its child: -1.8 + 0.6 = -1.2, near the bottom
// end of the key.
constexpr float RING_Y = -BAR_HEIGHT * 0.5f + 0.6f;
constexpr float RING_SIZE = 0.8f;
// Relative to the unit shape, so small: the keys are stretched tall.
const Engine::ShapeOptions KEY_CORNERS{.cornerRadius = 0.05f};

// Grows from nothing and shrinks back: the ring shows only while it plays.
TweenAnimationParams RingPulse() {
    TweenAnimationParams pulse = Kit::ScaleTo(RING_SIZE, 0.12f);
    // One loop grows the ring and the second runs it backwards. An odd number of loops would leave
    // it standing at full size.
    pulse.loops = 2;
    pulse.loopType = Engine::LoopType::Yoyo;
    return pulse;
}

// A half of a broken key, tipped away from the crack.
void Piece(SceneBuilder& broken, const std::string& name, float y, float height, float degrees,
           const Engine::Color& color) {
    broken.Child(name)
        .At(0.0f, y)
        .Rotation(degrees)
        .Scale(BAR_WIDTH, height)
        .Shape(Engine::SpriteShape::RoundedRect, color, KEY_CORNERS)
        .Order(2);
}

void BuildBar(Level133& level, size_t index) {
    const std::string name = "Bar" + std::to_string(index + 1);
    // Subtracting 1.5 centres four bars on zero, giving x = -1.83, -0.61, 0.61 and 1.83.
    const float x = BAR_SPACING * (static_cast<float>(index) - 1.5f);
    const Engine::Color& color = KEY_COLORS[index];

    // The bar object carries the collider and the toucher but no scale. The stretch sits on the
    // key child, so it does not distort the ring beside it.
    SceneBuilder bar = SceneBuilder::Object(name)
                           .At(x, BAR_Y)
                           .BoxCollider({BAR_WIDTH, BAR_HEIGHT}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    SceneBuilder key =
        bar.Child(name + "Key")
            .Scale(BAR_WIDTH, BAR_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, color, KEY_CORNERS)
            .Order(2)
            .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) { tween.startColor = color; });
    level.AddColorItemOnSuccess(&key.Get<Tools::AutoColorTween>());
    SceneBuilder ring =
        bar.Child(name + "Ring")
            .At(0.0f, RING_Y)
            .Scale(0.0f, 0.0f)
            .Shape(Engine::SpriteShape::Ring, Palette::WHITE, Engine::ShapeOptions{.innerRatio = 0.8f})
            .Order(3)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {RingPulse()}; });

    // The shadow and the broken halves are objects of their own, not children of the bar, because
    // breaking deactivates the bar and would hide its children too.
    SceneBuilder shadow = SceneBuilder::Object(name + "Shadow")
                              .At(x, BAR_Y)
                              .Scale(BAR_WIDTH, BAR_HEIGHT)
                              .Shape(Engine::SpriteShape::RoundedRect, SHADOW, KEY_CORNERS)
                              .Order(1);
    SceneBuilder broken = SceneBuilder::Object(name + "Broken").At(x, BAR_Y);
    // Before tipping, the top half spans 0.224 to 1.88 and the bottom half -1.85 to -0.05 around
    // the bar's centre, which leaves a crack of about 0.27 between them.
    Piece(broken, name + "BrokenTop", BAR_HEIGHT * 0.27f + 0.08f, BAR_HEIGHT * 0.46f, 7.0f, color);
    Piece(broken, name + "BrokenBottom", -BAR_HEIGHT * 0.25f - 0.05f, BAR_HEIGHT * 0.5f, -4.0f, color);

    // Shown only while the bars are broken.
    shadow.Active(false);
    broken.Active(false);

    SceneBuilder dots = SceneBuilder::Object(name + "Dots").At(x, DOTS_Y);
    // Centres the row of dots over the bar: five dots start at -0.4 and end at 0.4, and a single
    // dot sits at 0.
    const float first = -DOT_SPACING * 0.5f * static_cast<float>(DOTS[index] - 1);
    for (int dot = 0; dot < DOTS[index]; ++dot) {
        dots.Child(name + "Dot" + std::to_string(dot + 1))
            .At(first + DOT_SPACING * static_cast<float>(dot), 0.0f)
            .Scale(DOT_SIZE, DOT_SIZE)
            .Shape(Engine::SpriteShape::Circle, Palette::INK)
            .Order(2);
    }

    // These references must be in place before the level's Start, which subscribes to the touchers
    // and skips empty ones.
    level._bars[index] = &bar.Get<Tools::Toucher>();
    level._ring[index] = &ring.Get<AnimationTrigger>();
    level._shadow[index] = &shadow.Object();
    level._broken[index] = &broken.Object();
}

}  // namespace

// Four piano keys in a row with their dots above; the broken halves and shadows wait hidden.
void BuildLevel133Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level133& level = SceneBuilder::Object("Level133").With<Level133>().Get<Level133>();
    for (size_t i = 0; i < Level133::BAR_COUNT; ++i) {
        BuildBar(level, i);
    }
    for (size_t i = 0; i < std::size(NOTES_HZ); ++i) {
        // The same name registers the sound and goes into the level's list, so the two cannot
        // drift apart.
        const std::string group = "133_Piano_Bold_" + std::to_string(i + 1);
        Engine::SynthSound note =
            Engine::SoundSynthesizer::Tone(NOTES_HZ[i], 0.5f, Engine::Waveform::Triangle);
        note.decayPerSecond = 6.0f;
        SceneBuilder::Sound(group, {note});
        level._pianobold.push_back(group);
    }
    level._breakCrack = "88_Break_Crack";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
