/*
 * Builds the dials in their starting pose and hands their rotators to Level293. Each dial is a
 * turning root with a rim and a needle as children, so both turn with it. Only the rotators are
 * passed on; the level finds the rim's trigger by child position when it starts, which makes the
 * order of the children matter.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/201-300/Level293/Level293.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// One dial per range of the level, so a win needs all of them in range at once.
constexpr int DIALS = 5;
// Three dials over two, all pointing up at the start.
constexpr float DIAL_X[DIALS] = {-1.8f, 0.0f, 1.8f, -0.9f, 0.9f};
constexpr float DIAL_Y[DIALS] = {0.6f, 0.6f, 0.6f, -1.6f, -1.6f};
// 90 lies in none of the level's ranges, so an untouched dial claims nothing.
constexpr float START_ANGLE = 90.0f;
constexpr float DIAL_SIZE = 1.5f;
constexpr float NEEDLE_LENGTH = 0.42f;
constexpr float NEEDLE_WIDTH = 0.16f;
const Engine::Color FACE{0.925f, 0.929f, 0.945f, 1.0f};
const Engine::Color NEEDLES[DIALS] = {Palette::RED, Palette::ORANGE, Palette::GREEN, Palette::BLUE,
                                      Palette::PURPLE};

Level293::RotatorItem BuildDial(int index) {
    const std::string name = "Dial" + std::to_string(index + 1);
    SceneBuilder dial = SceneBuilder::Object(name)
                            .At(DIAL_X[index], DIAL_Y[index])
                            .Rotation(START_ANGLE)
                            .Scale(DIAL_SIZE, DIAL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, FACE)
                            .Order(1)
                            .CircleCollider(0.5f, true)
                            .With<Tools::Rotator>([](Tools::Rotator& rotator) {
                                rotator.clampAngle = false;
                                rotator.SetUpCollider();
                            });
    // The first child is the one the level pulses at each release.
    dial.Child(name + "Rim")
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.9f})
        .Order(2)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.12f)}; });
    // The needle lies along the dial's own x axis, so its angle is the dial's: 90 degrees points
    // it up.
    dial.Child(name + "Needle")
        .At(NEEDLE_LENGTH * 0.5f, 0.0f)
        .Scale(NEEDLE_LENGTH * 1.4f, NEEDLE_WIDTH)
        .Shape(Engine::SpriteShape::Arrow, NEEDLES[index])
        .Order(3);
    // animationTrigger stays empty here; Level293::Start fills it from the first child.
    Level293::RotatorItem item;
    item.rotator = &dial.Get<Tools::Rotator>();
    return item;
}

}  // namespace

// Five dials, each with a needle that starts pointing up.
void BuildLevel293Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name has to match Level293::transition, which asks for the sound by it.
    SceneBuilder::Sound("51_Sub_Bass_Drop_Transition",
                        {Engine::SoundSynthesizer::Sweep(160.0f, 40.0f, 0.6f)});

    Level293& level = SceneBuilder::Object("Level293").With<Level293>().Get<Level293>();
    for (int i = 0; i < DIALS; ++i) {
        level._items.push_back(BuildDial(i));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
