/*
 * Builds the scene of level 172: camera, question, two synthesized sounds, the level component,
 * four counters and the reset button. BuildCounter assembles the objects of one counter and
 * returns a slot that refers to them, which goes into the level's list in the order of
 * DEFAULT_VALUES. The level only gets references, colours and sound names here; starting values,
 * labels and listeners are set up in its Start.
 */
#include "game/levels/BuiltLevels.h"

#include <iterator>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level172/Level172.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The name ties the sound made here to the one the level plays, so both uses go through this
// constant.
constexpr const char* COUNTER_HIT_SFX = "172_Counter_Hit";
constexpr const char* ERROR_DUD_SFX = "172_Error_Dud";

// Steps that each reach 12 after their own number of ticks (2, 5, 3 and 1 after switching on), so
// the counters have to be switched off one by one; the third counts from its place in the list.
constexpr int DEFAULT_VALUES[] = {4, 2, 0, 6};
constexpr float COUNTER_SIZE = 1.7f;
// Centre to centre, which leaves a gap of 0.5 between counters 1.7 wide.
constexpr float SPACING = 2.2f;
constexpr float GRID_Y = 0.1f;
// Relative to the counter: the ring swells to 1.7 * 1.5 = 2.55 units across.
constexpr float RING_GROWTH = 1.5f;
constexpr float RING_SECONDS = 0.4f;

const Engine::Color ACTIVE_BUTTON{0.204f, 0.596f, 0.859f, 1.0f};
const Engine::Color INACTIVE_BUTTON{0.82f, 0.83f, 0.86f, 1.0f};

// The index is 0-based and sets both the name and the place: 0 gives Counter1. The visible parts
// are children of the object that takes the tap, so a pulse of that object scales them together.
Level172::ButtonSlot BuildCounter(int index, int defaultValue) {
    const std::string name = "Counter" + std::to_string(index + 1);
    // Even indexes go left and odd ones right, at -1.1 and 1.1; the first two form the upper row
    // at 1.2 and the next two the lower at -1.0. Index 2 therefore sits at (-1.1, -1.0).
    const float x = SPACING * (static_cast<float>(index % 2) - 0.5f);
    const float y = GRID_Y + SPACING * (0.5f - static_cast<float>(index / 2));
    SceneBuilder root = SceneBuilder::Object(name)
                            .At(x, y)
                            .CircleCollider(COUNTER_SIZE * 0.5f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // Fully transparent until its animation is triggered. It starts at the size of the face and is
    // ordered behind it, so it shows as it grows past the edge.
    SceneBuilder ring = root.Child(name + "Ring")
                            .Scale(COUNTER_SIZE, COUNTER_SIZE)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(ACTIVE_BUTTON, 0.0f))
                            .Order(1)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams =
                                    Kit::SwellAndFade(COUNTER_SIZE * RING_GROWTH, RING_SECONDS);
                            });
    // The tween that turns the face green at the end sits on the same object as the sprite; the
    // level finds it by searching the children of the tapped object.
    SceneBuilder face = root.Child(name + "Face")
                            .Scale(COUNTER_SIZE, COUNTER_SIZE)
                            .Shape(Engine::SpriteShape::Circle, INACTIVE_BUTTON)
                            .Order(2)
                            .With<Tools::AutoColorTween>(
                                [](Tools::AutoColorTween& tween) { tween.targetColor = Palette::GREEN; });
    // Left empty because Start writes the starting number.
    SceneBuilder label = root.Child(name + "Label").Text("", 9.0f, Palette::INK).Order(3);

    Level172::ButtonSlot slot;
    slot.Toucher = &root.Get<Tools::Toucher>();
    slot.Label = &label.Get<Engine::TextRenderer>();
    slot.ButtonSprite = &face.Get<Engine::SpriteRenderer>();
    slot.RingAnimation = &ring.Get<AnimationTrigger>();
    // A 0 is passed on as it is, for Start to replace with the counter's place.
    slot.DefaultValue = defaultValue;
    return slot;
}

}  // namespace

// Four round counters in a square and a red reset button under them.
void BuildLevel172Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(COUNTER_HIT_SFX,
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.07f, Engine::Waveform::Sine)});
    SceneBuilder::Sound(ERROR_DUD_SFX,
                        {Engine::SoundSynthesizer::Tone(140.0f, 0.3f, Engine::Waveform::Square)});

    // The component exists before its fields are filled, so everything Start reads has to be
    // assigned before this build ends.
    Level172& level = SceneBuilder::Object("Level172").With<Level172>().Get<Level172>();
    level.inactiveButtonColor = INACTIVE_BUTTON;
    level.activeButtonColor = ACTIVE_BUTTON;
    level.inactiveTextColor = Palette::INK;
    level.activeTextColor = Palette::WHITE;
    level.counterHitSfx = COUNTER_HIT_SFX;
    level.errorDudHitSfx = ERROR_DUD_SFX;
    for (int i = 0; i < static_cast<int>(std::size(DEFAULT_VALUES)); ++i) {
        level.buttonSlots.push_back(BuildCounter(i, DEFAULT_VALUES[i]));
        // Registers the face's tween for the colour change on success. It is looked up from the
        // sprite, as the slot itself holds no reference to it.
        if (Tools::AutoColorTween* tween = level.buttonSlots.back()
                                               .ButtonSprite->GetSceneObject()
                                               .GetComponent<Tools::AutoColorTween>()) {
            level.AddColorItemOnSuccess(tween);
        }
    }

    constexpr float RESET_SIZE = 1.1f;
    SceneBuilder reset = SceneBuilder::Object("ResetButton")
                             .At(0.0f, GRID_Y - SPACING * 1.5f)
                             .BoxCollider({RESET_SIZE, RESET_SIZE}, true)
                             .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    reset.Child("ResetFace")
        .Scale(RESET_SIZE, RESET_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::RED)
        .Order(2);
    Engine::ShapeOptions thinRing;
    thinRing.innerRatio = 0.7f;
    // Purely a mark, 0.66 across and ordered in front of the red face. Taps are taken by the
    // parent's collider.
    reset.Child("ResetMark")
        .Scale(RESET_SIZE * 0.6f, RESET_SIZE * 0.6f)
        .Shape(Engine::SpriteShape::Ring, Palette::WHITE, thinRing)
        .Order(3);
    level.resetButton = &reset.Get<Tools::Toucher>();
}

}  // namespace Plumwick::Levels
