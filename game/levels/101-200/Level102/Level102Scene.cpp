/*
 * Builds the level's objects in code and hands the level component references to them. The
 * component is created first, because each builder function appends to its lists or sets its
 * fields. The order of those lists carries meaning: a slot's place in _slots decides when it is
 * filled, and a circle's place in _circles is its identity in the slot bookkeeping. All of this
 * has to be done before the level's Start, which sizes its owner table from the slots and binds
 * the circles it finds.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedString.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level102/Level102.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::LocalizationExtensions::FontLocalizer;
using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each name is used twice in BuildLevel102Scene, to register a sound and to fill the level's
// matching field, so the two cannot drift apart.
constexpr const char* WHOOSH_SFX = "102_Whoosh";
constexpr const char* SLIDE_SFX = "102_Slide";
constexpr const char* MORPH_SFX = "102_Morph_Transition";

// The square spans y from -0.85 to 2.15. The highest circles start at y -1.55 and reach about
// -1.18, so they begin outside it, in line with IsInsideSquare starting false.
constexpr float SQUARE_Y = 0.65f;
constexpr float SQUARE_SIZE = 3.0f;
// Neighbouring slots are 0.95 apart and circles are 0.75 wide, which leaves 0.2 between them. The
// outer circles reach 0.95 + 0.375 = 1.325 from the centre, inside the square's half width of 1.5.
constexpr float SLOT_STEP = 0.95f;
constexpr float CIRCLE_SIZE = 0.75f;

struct CirclePlace {
    float x;
    float y;
};
// Nine circles scattered under the square.
constexpr CirclePlace CIRCLES[] = {{-2.2f, -1.55f}, {-1.1f, -1.8f},  {0.0f, -1.55f},
                                   {1.1f, -1.8f},   {2.2f, -1.55f},  {-1.65f, -2.65f},
                                   {-0.55f, -2.9f}, {0.55f, -2.65f}, {1.65f, -2.9f}};
// Read with the same index as CIRCLES, so the two arrays need equal lengths. Red and blue occur
// twice, which does no harm: colour plays no part in choosing a slot.
const Engine::Color CIRCLE_COLORS[] = {Palette::RED,   Palette::ORANGE, Palette::YELLOW,
                                       Palette::GREEN, Palette::BLUE,   Palette::PURPLE,
                                       Palette::PINK,  Palette::RED,    Palette::BLUE};

constexpr float READY_Y = -4.05f;
constexpr float READY_START_SIZE = 0.9f;
constexpr float READY_TEXT_SIZE = 5.0f;

void BuildSquare(Level102& level) {
    // The frame is 0.14 larger than the square and drawn behind it, so 0.07 shows as a border on
    // each side.
    SceneBuilder::Object("SquareFrame")
        .At(0.0f, SQUARE_Y, 0.6f)
        .Scale(SQUARE_SIZE + 0.14f, SQUARE_SIZE + 0.14f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.06f})
        .Order(0);
    // The tag is what the level's trigger handlers compare, so contacts with other circles do not
    // count as entering the square.
    SceneBuilder square = SceneBuilder::Object("Square")
                              .At(0.0f, SQUARE_Y, 0.5f)
                              .Tag(Level102::SQUARE_TAG)
                              .Scale(SQUARE_SIZE, SQUARE_SIZE)
                              .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER,
                                     Engine::ShapeOptions{.cornerRadius = 0.05f})
                              .Order(1)
                              .BoxCollider({1.0f, 1.0f}, true)
                              .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                  tween.startColor = Palette::PAPER;
                                  tween.targetColor = Palette::Faded(Palette::GREEN, 0.35f);
                              });
    // Registered with the level so that the paper colour can turn to faded green on success.
    level.AddColorItemOnSuccess(&square.Get<Tools::AutoColorTween>());
    int index = 0;
    // Rows run from the top and columns from the left, and free slots are searched in this order.
    // Slot1 is at (-0.95, 1.6) with index 0, and Slot9 is at (0.95, -0.3) with index 8.
    for (const float dy : {SLOT_STEP, 0.0f, -SLOT_STEP}) {
        for (const float dx : {-SLOT_STEP, 0.0f, SLOT_STEP}) {
            // A slot holds its circle at scale 1, so its mark is a child of its own.
            SceneBuilder slot = SceneBuilder::Object("Slot" + std::to_string(++index)).At(dx, SQUARE_Y + dy);
            slot.Child("Mark")
                .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.45f),
                       Engine::ShapeOptions{.innerRatio = 0.9f})
                .Order(2);
            level._slots.emplace_back(&slot.Object().GetTransform());
        }
    }
}

// Must be called with rising indices from 0, so that the circle's index in _circles matches its
// entry in CIRCLES and its object name, which counts from 1.
void BuildCircle(Level102& level, size_t index) {
    const CirclePlace& place = CIRCLES[index];
    // The face is the circle's own sprite, so the circle is what a finger finds over the square.
    SceneBuilder circle =
        SceneBuilder::Object("Circle" + std::to_string(index + 1))
            .At(place.x, place.y)
            .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
            .Shape(Engine::SpriteShape::Circle, CIRCLE_COLORS[index])
            .Order(10)
            .CircleCollider(0.45f, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
            .With<Tools::TriggerEmitter>();
    // The animations play on children: one on the dragged object would pull it back to where it
    // was last played whenever it is picked up.
    SceneBuilder shine = circle.Child("Shine")
                             .At(-0.18f, 0.18f)
                             .Scale(0.28f, 0.28f)
                             .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::WHITE, 0.55f))
                             .Order(11)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 // Collected in _allCircleAnimations below, so every shine plays
                                 // together when the ready button is tapped.
                                 trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.2f, 4)};
                             });
    // Order 9 puts the ring just behind the face at 10, and its scale of 1.15 lets the rim show
    // around it. Its animation plays when this one circle lands in a slot.
    SceneBuilder ring = circle.Child("Ring")
                            .Scale(1.15f, 1.15f)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(CIRCLE_COLORS[index], 0.6f),
                                   Engine::ShapeOptions{.innerRatio = 0.86f})
                            .Order(9)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.12f)};
                            });
    // Only the references are set here. The slot indices keep their NO_SLOT defaults, and the home
    // pose is recorded by CacheStart when the level starts.
    Level102::CircleData data;
    data.Dragger = &circle.Get<Tools::Dragger>();
    data.TriggerEmitter = &circle.Get<Tools::TriggerEmitter>();
    data.placeAnimation = &ring.Get<AnimationTrigger>();
    level._circles.push_back(data);
    level._allCircleAnimations.emplace_back(&shine.Get<AnimationTrigger>());
}

void BuildReadyButton(Level102& level) {
    SceneBuilder ready = SceneBuilder::Object("ReadyButton")
                             .At(0.0f, READY_Y)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN,
                                    Engine::ShapeOptions{.cornerRadius = 0.3f})
                             .Order(5)
                             .BoxCollider({READY_START_SIZE, READY_START_SIZE}, true)
                             .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.1f)};
                             });
    Engine::SpriteRenderer& body = ready.Get<Engine::SpriteRenderer>();
    // Sliced, so the morph changes the drawn size and the rounded corners keep their shape.
    body.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    // Same size as the box collider above. From here on the morph's setter changes both, which
    // keeps the tappable area equal to the drawn one.
    body.SetSize({READY_START_SIZE, READY_START_SIZE});
    SceneBuilder label =
        ready.Child("ReadyText").At(0.0f, 0.0f, -0.05f).Text("", READY_TEXT_SIZE, Palette::WHITE).Order(6);
    Engine::TextRenderer& text = label.Get<Engine::TextRenderer>();
    // Laid out for the wide body, since the label is hidden until the morph ends: 4.6 by 1.2
    // leaves a margin of 0.2 at each side and 0.15 above and below.
    text.SetRectSize({Level102::MORPH_WIDE.x - 0.4f, Level102::MORPH_WIDE.y - 0.3f});
    text.SetAutoSize(true);
    // Auto sizing works between 2 and 5, so a long translation can shrink to fit the fixed
    // rectangle.
    text.SetFontSizeMin(2.0f);
    text.SetFontSizeMax(READY_TEXT_SIZE);
    auto& localized = label.Object().AddComponent<Engine::LocalizeStringEvent>();
    localized.SetTextTarget(&text);
    // The label takes its language's font, and right-to-left texts are shaped.
    label.With<FontLocalizer>([](FontLocalizer& fonts) {
        fonts.fontMapSource = FontLocalizer::FontMapSource::Shared;
        fonts.followStringEvent = true;
    });
    localized.SetStringReference(Engine::LocalizedString("MainLevelsStringTable", "text_102_2"));
    // Stays hidden until the morph's last step completes and the level activates it through
    // _readyTxt.
    label.Active(false);
    level._readyBtn = &ready.Get<Tools::Toucher>();
    level._btnAnim = &ready.Get<AnimationTrigger>();
    level._readySprite = &body;
    level._readyTxt = &label.Object();
}

}  // namespace

// A square of nine slots at the top, nine coloured circles under it and the small ready button at
// the bottom, which grows into a wide one once the square is full.
void BuildLevel102Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Noise(0.12f, 20.0f)});
    SceneBuilder::Sound(SLIDE_SFX, {Engine::SoundSynthesizer::Sweep(300.0f, 520.0f, 0.1f)});
    SceneBuilder::Sound(MORPH_SFX, {Engine::SoundSynthesizer::Arpeggio({392.0f, 523.0f, 659.0f}, 0.08f)});

    // Created before the builders run, as they all write into it.
    Level102& level = SceneBuilder::Object("Level102").With<Level102>().Get<Level102>();
    level.whoosh_SFX = WHOOSH_SFX;
    level.slide_SFX = SLIDE_SFX;
    level.morph_transition_SFX = MORPH_SFX;
    level.SetLevelTextColor(Palette::INK);

    BuildSquare(level);
    for (size_t i = 0; i < std::size(CIRCLES); ++i) {
        BuildCircle(level, i);
    }
    BuildReadyButton(level);
}

}  // namespace Plumwick::Levels
