/*
 * Builds level 41 in code: camera, question, two synthesized sounds, four hidden boxes, the
 * thrower they come out of, and the Level41 component that links them. BuildThrownBox places each
 * box at the thrower, gives it a toss to its landing point and returns the references that Level41
 * uses to throw it. The order of LANDINGS decides both the throwing order and the winning box,
 * since the toucher of the last entry becomes blueBoxToucher.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/001-100/Level41/Level41.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float THROWER_Y = -2.9f;
constexpr float THROWER_SIZE = 1.7f;
constexpr float BOX_SIZE = 1.1f;
constexpr float THROW_SECONDS = 0.5f;

// The name also prefixes the child objects, as in RedBoxFace and RedBoxOutline, and the tests look
// the boxes up by it.
struct Landing {
    const char* name;
    float x;
    float y;
    Engine::Color color;
};

// In throwing order; the blue box comes last, after the bold throws have stopped sounding.
const Landing LANDINGS[] = {
    {"RedBox", -1.6f, 1.0f, Palette::RED},
    {"YellowBox", 1.6f, 1.0f, Palette::YELLOW},
    {"PinkBox", -1.6f, -0.7f, Palette::PINK},
    {"BlueBox", 1.6f, -0.7f, Palette::BLUE},
};

// From the thrower's mouth to the landing point, overshooting a little as it lands.
TweenAnimationParams Throw(float x, float y) {
    TweenAnimationParams toss;
    toss.AnimationTypo = AnimationType::Move;
    // The end value is the landing point itself, not an offset: the red box starts at y -2.9 and
    // stops at (-1.6, 1.0).
    toss.IsRelative = false;
    toss.endValueV3 = {x, y, 0.0f};
    toss.Duration = THROW_SECONDS;
    toss.EaseType = Engine::Ease::OutBack;
    return toss;
}

Level41::UnitBox BuildThrownBox(const Landing& landing) {
    SceneBuilder box = SceneBuilder::Object(landing.name)
                           .At(0.0f, THROWER_Y)
                           .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
                           .With<Tools::Toucher>([&landing](Tools::Toucher& toucher) {
                               toucher.SetUpCollider();
                               // Off until Level41 switches it on at landing, so a box in flight
                               // takes no tap.
                               toucher.isActive = false;
                               // The std::string makes this compare the text; two plain char
                               // pointers would compare addresses. Only the blue box goes without
                               // the bounce.
                               toucher.bounceOnClick = std::string(landing.name) != "BlueBox";
                           })
                           .With<AnimationTrigger>([&landing](AnimationTrigger& trigger) {
                               trigger.animationParams = {Throw(landing.x, landing.y)};
                           });
    // Only the children are scaled. The root keeps its own scale, so the collider stays 1.1 wide
    // and the outline can pulse without resizing the face.
    box.Child(std::string(landing.name) + "Face")
        .Scale(BOX_SIZE, BOX_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, landing.color, Engine::ShapeOptions{.cornerRadius = 0.18f})
        .Order(4)
        .With<Tools::AutoColorTween>([&landing](Tools::AutoColorTween& tween) {
            tween.startColor = landing.color;
            tween.targetColor = Palette::GREEN;
        });
    // At 1.34 against 1.1, and drawn one order behind the face, it shows as a rim of 0.12 on each
    // side.
    SceneBuilder outline = box.Child(std::string(landing.name) + "Outline")
                               .Scale(BOX_SIZE + 0.24f, BOX_SIZE + 0.24f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                                      Engine::ShapeOptions{.cornerRadius = 0.2f})
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f, 2)};
                               });
    // Hidden until ThrowBox activates the object, which brings the face and outline along with it.
    box.Active(false);

    Level41::UnitBox unit;
    // Despite its name, boxParent is the transform of the box itself, the one that gets activated
    // and tossed.
    unit.boxParent = &box.Object().GetTransform();
    unit.boxToucher = &box.Get<Tools::Toucher>();
    unit.boxAnimation = &box.Get<AnimationTrigger>();
    unit.BoxOuterAnimation = &outline.Get<AnimationTrigger>();
    return unit;
}

}  // namespace

// One big box at the bottom; every press on it throws the next small box out onto the table, and
// the blue one, the last, is the one to tap.
void BuildLevel41Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The outer notes are an octave apart (130.8 and 261.6), and the high tone below lies about
    // three octaves over the lowest (8 x 130.8 = 1046.4), so the two sounds fit together.
    SceneBuilder::Sound("41_Piano_Hit_Bold",
                        {Engine::SoundSynthesizer::Chord({130.8f, 196.0f, 261.6f}, 0.35f)});
    SceneBuilder::Sound("41_Piano_High",
                        {Engine::SoundSynthesizer::Tone(1046.5f, 0.25f, Engine::Waveform::Triangle)});

    Level41& level = SceneBuilder::Object("Level41").With<Level41>().Get<Level41>();
    // The position in this list is the index Level41 counts through, so pushing in table order
    // keeps the throwing order.
    for (const Landing& landing : LANDINGS) {
        level.boxTouchers.push_back(BuildThrownBox(landing));
    }

    SceneBuilder thrower =
        SceneBuilder::Object("ThrowingBox")
            .At(0.0f, THROWER_Y)
            .BoxCollider({THROWER_SIZE, THROWER_SIZE}, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Orders 6 and 7 lie over the 3 and 4 of the small boxes, which start at this same spot and so
    // seem to come out from behind the thrower.
    SceneBuilder throwerFace = thrower.Child("ThrowingBoxFace")
                                   .Scale(THROWER_SIZE, THROWER_SIZE)
                                   .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE,
                                          Engine::ShapeOptions{.cornerRadius = 0.14f})
                                   .Order(6)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.1f, 2)};
                                   })
                                   .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                       tween.startColor = Palette::ORANGE;
                                       tween.targetColor = Palette::GREEN;
                                   });
    // Centred at 0.85 - 0.12 = 0.73 over the middle, and 0.1 wider than the box on each side.
    thrower.Child("ThrowingBoxLid")
        .At(0.0f, THROWER_SIZE * 0.5f - 0.12f)
        .Scale(THROWER_SIZE + 0.2f, 0.28f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.4f})
        .Order(7);

    level.throwingBoxToucher = &thrower.Get<Tools::Toucher>();
    // The pulse belongs to the face, while a press scales the root, so the two scale changes work
    // on different transforms.
    level.throwingBoxAnimation = &throwerFace.Get<AnimationTrigger>();
    // Correct only while the blue box is the last entry of LANDINGS; an entry added after it would
    // become the winning box.
    level.blueBoxToucher = level.boxTouchers.back().boxToucher;
    // These must match the names the sounds were registered under above, since Level41 plays them
    // by name.
    level.pianoHitBoldSFX = "41_Piano_Hit_Bold";
    level.pianoHighSFX = "41_Piano_High";
    level.AddColorItemOnSuccess(&throwerFace.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
