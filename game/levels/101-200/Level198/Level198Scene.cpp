/*
 * Builds the level's objects and wires them into the Level198 component. The ring, the text and
 * the circle parent are children of one group, so moving that group carries all of them, while
 * turning the circle parent moves only the circles. The component is filled last, because it
 * refers to objects made earlier.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level198/Level198.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* PIANO_HIGH_SFX = "198_Piano_High";
constexpr const char* PIANO_HIT_BOLD_SFX = "198_Piano_Hit_Bold";

constexpr int INITIAL_NUMBER = 4;
// Seven swipes down from 4; at the default step of 0.5 the group then rests at 1.2 - 3.5 = -2.3.
constexpr int TARGET_NUMBER = -3;
constexpr float START_Y = 1.2f;
constexpr float RING_SIZE = 1.6f;
constexpr float NUMBER_FONT_SIZE = 7.0f;
constexpr int CIRCLES = 6;
constexpr float CIRCLE_ORBIT = 1.1f;
constexpr float CIRCLE_SIZE = 0.22f;
constexpr float SWIPE_LENGTH = 0.5f;
constexpr float PI = 3.14159265f;

}  // namespace

// The number sits in a ring a little above the middle; the whole screen below the question takes
// the swipes.
void BuildLevel198Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(PIANO_HIGH_SFX, {Engine::SoundSynthesizer::Chord({784.0f, 1174.7f}, 0.3f)});
    SceneBuilder::Sound(PIANO_HIT_BOLD_SFX, {Engine::SoundSynthesizer::Chord({196.0f, 293.7f}, 0.3f)});

    SceneBuilder area =
        SceneBuilder::Object("SwipeArea")
            .At(0.0f, -0.8f)
            .BoxCollider({6.0f, 8.4f}, true)
            .With<Tools::Swiper>([](Tools::Swiper& swiper) {
                swiper.dragSize = SWIPE_LENGTH;
                // The order matters: Level198::Start ties the first entry to a step up and the
                // second to a step down. The ranges centre on 90 and -90 degrees, so a sideways
                // swipe fits neither.
                swiper.swipeOptions = {Tools::Swiper::SwipeOption(45.0f, 135.0f, SWIPE_LENGTH),
                                       Tools::Swiper::SwipeOption(-135.0f, -45.0f, SWIPE_LENGTH)};
            });

    SceneBuilder group = SceneBuilder::Object("NumberGroup").At(0.0f, START_Y);
    // The ring's trigger fires on each accepted swipe and again on the win, whereas the circles'
    // own triggers wait for the win.
    SceneBuilder ring = group.Child("Ring")
                            .Scale(RING_SIZE, RING_SIZE)
                            .Shape(Engine::SpriteShape::Ring, Palette::BLUE, {.innerRatio = 0.88f})
                            .Order(1)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.12f)};
                            });
    SceneBuilder number = group.Child("NumberText")
                              .Text(std::to_string(INITIAL_NUMBER), NUMBER_FONT_SIZE, Palette::INK)
                              .Order(3);
    SceneBuilder circles = group.Child("CircleParent");
    for (int i = 0; i < CIRCLES; ++i) {
        // Circles sit 60 degrees apart; circle 1 lands at about (0.55, 0.95) from the group's
        // centre.
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(CIRCLES);
        circles.Child("Circle" + std::to_string(i))
            .At(std::cos(angle) * CIRCLE_ORBIT, std::sin(angle) * CIRCLE_ORBIT)
            .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
            .Shape(Engine::SpriteShape::Circle, i % 2 == 0 ? Palette::ORANGE : Palette::PINK)
            .Order(2)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.6f, 0.2f)}; });
    }

    // Level198::Start reads the group's height and subscribes to the swiper, so these references
    // have to be set before it runs.
    Level198& level = SceneBuilder::Object("Level198").With<Level198>().Get<Level198>();
    level.moveRoot = &group.Object();
    level.CircleParent = &circles.Object();
    level.swiper = &area.Get<Tools::Swiper>();
    level.numberText = &number.Get<Engine::TextRenderer>();
    level.ringAnimation = &ring.Get<AnimationTrigger>();
    // The same constant fed the text above, so the number built into the scene already agrees with
    // the level's count.
    level.initialNumber = INITIAL_NUMBER;
    level.targetNumber = TARGET_NUMBER;
    level.pianoHighSfx = PIANO_HIGH_SFX;
    level.pianoHitBoldSfx = PIANO_HIT_BOLD_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
