/*
 * Lays out the sequence 2, 4, 8, 16 and an open last place as a row of coloured bubbles, next to
 * the component that takes a typed answer. The component is created first because
 * BuildFieldAnswerScene needs it to work on. The row is scenery: the component is handed no
 * reference to it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "game/levels/201-300/Level222/Level222.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FieldAnswerScene.h"
#include "game/levels/kit/answer/FramedAnswerField.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float ROW_Y = 1.0f;
constexpr float STEP_X = 0.98f;
constexpr float BUBBLE_SIZE = 0.84f;
constexpr float NUMBER_FONT_SIZE = 5.0f;

// The doubling row, the last place left open.
void BuildSequence() {
    const char* const numbers[] = {"2", "4", "8", "16", "?"};
    const Engine::Color colors[] = {Palette::BLUE, Palette::GREEN, Palette::ORANGE, Palette::PURPLE,
                                    Palette::INK_SOFT};
    constexpr int COUNT = 5;
    for (int i = 0; i < COUNT; ++i) {
        const std::string name = "Number" + std::to_string(i + 1);
        // Subtracting 2, the middle index of five, centres the row on x = 0: i = 0 lands at -1.96
        // and i = 4 at 1.96. The 0.98 step leaves 0.14 between bubbles 0.84 wide.
        SceneBuilder bubble = SceneBuilder::Object(name).At((static_cast<float>(i) - 2.0f) * STEP_X, ROW_Y);
        bubble.Child(name + "Bubble")
            .Scale(BUBBLE_SIZE, BUBBLE_SIZE)
            .Shape(Engine::SpriteShape::Circle, colors[i])
            .Order(1);
        bubble.Child(name + "Text").Text(numbers[i], NUMBER_FONT_SIZE, Palette::WHITE).Order(2);
    }
}

}  // namespace

// The row of numbers above the field, and the level component.
void BuildLevel222Scene(Engine::Scene&) {
    Level222& level = SceneBuilder::Object("Level222").With<Level222>().Get<Level222>();
    BuildFieldAnswerScene(level);
    BuildSequence();
}

}  // namespace Plumwick::Levels
