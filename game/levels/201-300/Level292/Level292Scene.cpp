/*
 * Lays out two columns of three digit slots for Level292 and fills in their values. BuildSlot
 * makes the objects and returns a slot with its references set; the scene function then adds the
 * digits and stores the slot in the left or right list. Only right slots get a collider and a
 * Toucher.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/201-300/Level292/Level292.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int SLOTS = 3;
// The left digits read backwards are the answer on the right.
constexpr int LEFT_DIGITS[SLOTS] = {3, 8, 1};
// Taps needed from here to the targets: 4 to 1 takes three, 0 through 9 to 8 takes two, and 5 to 3
// takes two, seven in all.
constexpr int RIGHT_START[SLOTS] = {4, 0, 5};
// Written out by hand, not derived from LEFT_DIGITS, so a change to one array needs the matching
// change in the other.
constexpr int RIGHT_TARGETS[SLOTS] = {1, 8, 3};

constexpr float GROUP_X = 1.4f;
constexpr float TOP_Y = 0.8f;
// The slots stand at y = 0.8, -0.8 and -2.4; with faces 1.4 high this leaves a gap of 0.2 between
// them.
constexpr float STEP_Y = 1.6f;
constexpr float FACE_WIDTH = 1.2f;
constexpr float FACE_HEIGHT = 1.4f;
constexpr float DIGIT_SIZE = 9.0f;
const Engine::Color LEFT_FACE{0.925f, 0.929f, 0.945f, 1.0f};
const Engine::Color RIGHT_FACE{0.992f, 0.898f, 0.690f, 1.0f};

Level292::NumberSlot BuildSlot(const std::string& name, float x, float y, const Engine::Color& face,
                               bool tappable) {
    SceneBuilder slot = SceneBuilder::Object(name).At(x, y);
    // The face's size is set on a child of its own, so the digit beside it isn't stretched along
    // with it.
    slot.Child(name + "Face")
        .Scale(FACE_WIDTH, FACE_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, face, Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(1);
    // The text starts empty and is filled by UpdateUI when the level starts.
    SceneBuilder digit = slot.Child(name + "Value").Text("", DIGIT_SIZE, Palette::INK).Order(2);
    Level292::NumberSlot data;
    data.TextDisplay = &digit.Get<Engine::TextRenderer>();
    if (tappable) {
        // Collider and Toucher go on the slot's root object, so the whole face area takes the tap,
        // not just the digit.
        slot.BoxCollider({FACE_WIDTH, FACE_HEIGHT}, true).With<Tools::Toucher>([](Tools::Toucher& toucher) {
            toucher.SetUpCollider();
        });
        data.Toucher = &slot.Get<Tools::Toucher>();
    }
    return data;
}

}  // namespace

// Two columns of three digits: the left to read, the right to count down.
void BuildLevel292Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("15_Counter_Hit",
                        {Engine::SoundSynthesizer::Tone(880.0f, 0.06f, Engine::Waveform::Triangle)});

    Level292& level = SceneBuilder::Object("Level292").With<Level292>().Get<Level292>();
    for (int i = 0; i < SLOTS; ++i) {
        const float y = TOP_Y - STEP_Y * static_cast<float>(i);
        Level292::NumberSlot left = BuildSlot("Left" + std::to_string(i + 1), -GROUP_X, y, LEFT_FACE, false);
        // Left slots keep the default target of 0, which has no effect because the win check looks
        // at the right slots only.
        left.CurrentValue = LEFT_DIGITS[i];
        level._leftSlots.push_back(left);
        Level292::NumberSlot right = BuildSlot("Right" + std::to_string(i + 1), GROUP_X, y, RIGHT_FACE, true);
        right.CurrentValue = RIGHT_START[i];
        right.TargetValue = RIGHT_TARGETS[i];
        level._rightSlots.push_back(right);
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
