/*
 * Builds the playable scene: camera, drop sound, level object, then for each column a floor bar, a
 * drop area, a container and its starting boxes. The builder stores references to these in the
 * level's own column list, along with the count each column must reach. Boxes are created at the
 * world positions of their slots and listed bottom first, without a parent.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/101-200/Level191/Level191.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* WOODEN_BLOCK_SET_SFX = "191_Wooden_Block_Set";
// Columns stand at x -1.8, 0 and 1.8. With areas 1.5 wide the gap between two is 0.3, less than a
// box, so a carried box can touch two areas at once.
constexpr float COLUMN_STEP = 1.8f;
constexpr float FLOOR_Y = -4.0f;
constexpr float BOX_SPACING = 1.0f;
constexpr float BOX_SIZE = 0.9f;
constexpr float AREA_WIDTH = 1.5f;
// Four, one and one boxes must become one, two and three: three moves at the least.
constexpr std::array<int, 3> START_COUNTS = {4, 1, 1};
// Must add up to the same six as the starting counts, since moves neither add nor remove boxes.
constexpr std::array<int, 3> CORRECT_COUNTS = {1, 2, 3};
const Engine::Color WOOD{0.749f, 0.541f, 0.329f, 1.0f};
const Engine::Color WOOD_DARK{0.522f, 0.353f, 0.200f, 1.0f};

Tools::Dragger& BuildBox(int number, float x, float y) {
    SceneBuilder box = SceneBuilder::Object("Box" + std::to_string(number))
                           .At(x, y, -1.0f)
                           .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
                           .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    // The face is a child, so its scale does not multiply the collider size set on the box itself.
    SceneBuilder face = box.Child("BoxFace")
                            .Scale(BOX_SIZE, BOX_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, WOOD)
                            .Order(3)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.12f)};
                            });
    face.Child("BoxPlank").Scale(0.8f, 0.16f).Shape(Engine::SpriteShape::Rect, WOOD_DARK).Order(4);
    return box.Get<Tools::Dragger>();
}

}  // namespace

// Three columns standing on the floor, each with its drop area from the floor upward, and six
// wooden boxes stacked four, one and one.
void BuildLevel191Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Sound(WOODEN_BLOCK_SET_SFX, {Engine::SoundSynthesizer::Noise(0.12f, 30.0f),
                                               Engine::SoundSynthesizer::Tone(220.0f, 0.1f)});

    Level191& level = SceneBuilder::Object("Level191").With<Level191>().Get<Level191>();
    Kit::QuestionTurningGreen(level);
    level.boxSpacing = BOX_SPACING;
    level.boxHeight = BOX_SPACING;
    level.woodenBlockSetSfx = WOODEN_BLOCK_SET_SFX;
    int boxNumber = 0;
    // The level's column list holds three entries by default and is indexed here unchecked, so
    // both count arrays must not grow past it.
    for (size_t c = 0; c < START_COUNTS.size(); ++c) {
        const float x = COLUMN_STEP * (static_cast<float>(c) - 1.0f);
        const std::string name = "Column" + std::to_string(c + 1);
        SceneBuilder::Object(name + "Floor")
            .At(x, FLOOR_Y - 0.1f)
            .Scale(AREA_WIDTH, 0.2f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
            .Order(1);
        SceneBuilder area =
            SceneBuilder::Object(name + "Area")
                .At(x, FLOOR_Y)
                .BoxCollider({AREA_WIDTH, BOX_SPACING}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& trigger) { trigger.SetUpCollider(); });
        // Raised by half a box, so slot 0 at local y 0 puts a box centre at -3.5 and its cell on
        // the floor at -4.
        SceneBuilder container = SceneBuilder::Object(name).At(x, FLOOR_Y + BOX_SPACING / 2.0f);
        Level191::Column& column = level.columns[c];
        column.container = &container.Object();
        column.dropTrigger = &area.Get<Tools::TriggerEmitter>();
        column.correctCount = CORRECT_COUNTS[c];
        for (int i = 0; i < START_COUNTS[c]; ++i) {
            // Numbering runs on across columns: Box1 to Box4 on the left at y -3.5 to -0.5, then
            // Box5 and Box6.
            column.initialBoxes.emplace_back(&BuildBox(++boxNumber, x, FLOOR_Y + BOX_SPACING * (0.5f + i)));
        }
    }
}

}  // namespace Plumwick::Levels
