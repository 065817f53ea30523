/*
 * Builds the level's objects in code and hands them to its component. The component is created
 * early because each tile appends its own record to it, while the remaining references are set at
 * the end, when their objects exist. The answer field lives on the UI canvas in pixels, but its
 * frame and drop area are world objects, so one place is kept in two units. The tests find objects
 * by the names given here, such as Tile16 and AnswerDropArea, so a rename must be made there too.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/UI/InputFieldDropAnimation.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level193/Level193.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The field in reference pixels of the 1080 x 1920 canvas, and the same place in world units
// (192 pixels a unit).
constexpr glm::vec2 FIELD_AT{0.0f, 120.0f};
constexpr float FIELD_WIDTH = 400.0f;
constexpr float PIXELS_PER_UNIT = 192.0f;
// Derived from the pixel values so that the two cannot drift apart: 120 / 192 puts the centre at y
// 0.625, and 400 x 150 pixels become about 2.08 x 0.78 units.
constexpr glm::vec2 FIELD_WORLD{FIELD_AT.x / PIXELS_PER_UNIT, FIELD_AT.y / PIXELS_PER_UNIT};
constexpr glm::vec2 FIELD_WORLD_SIZE{FIELD_WIDTH / PIXELS_PER_UNIT, 150.0f / PIXELS_PER_UNIT};

constexpr float SEQUENCE_Y = 1.9f;
constexpr float SHELF_Y = -2.6f;
constexpr float TILE_STEP = 1.25f;
constexpr float TILE_SIZE = 0.95f;
constexpr std::array<const char*, 4> NUMBERS = {"10", "12", "16", "24"};
constexpr glm::vec3 STATIC_OBJECTS_END{0.0f, -8.0f, 0.0f};

// Adds one tile to the shelf's group and its record to the level. The record keeps the default
// pose and no target, since the builder knows only the components.
void BuildTile(Level193& level, Engine::Transform& shelf, const std::string& number, float x) {
    // The sum puts the tile's centre at -2.6 + 0.475 + 0.15 = -1.975, so its lower edge is at
    // -2.45, just above the shelf bar's top at -2.5.
    SceneBuilder tile =
        SceneBuilder::Object("Tile" + number, &shelf)
            .At(x, SHELF_Y + TILE_SIZE / 2.0f + 0.15f)
            .BoxCollider({TILE_SIZE, TILE_SIZE}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& trigger) { trigger.SetUpCollider(); });
    // The face is a child with its own scale, so that scale stretches neither the collider on the
    // tile nor the number beside it. Scaling the tile itself still shrinks face and number
    // together.
    tile.Child("Tile" + number + "Face")
        .Scale(TILE_SIZE, TILE_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE, Engine::ShapeOptions{.cornerRadius = 0.2f})
        .Order(4);
    SceneBuilder label = tile.Child("Tile" + number + "Number")
                             .At(0.0f, 0.0f, -0.1f)
                             .Text(number, 5.0f, Palette::WHITE)
                             .Order(5);
    Level193::DragableCharacter character;
    character.NumberText = &label.Get<Engine::TextRenderer>();
    character.Dragger = &tile.Get<Tools::Dragger>();
    character.TriggerEmitter = &tile.Get<Tools::TriggerEmitter>();
    // Records follow the order of NUMBERS, and the tests rely on it: index 2 is the sixteen.
    level._draggableCharacters.push_back(character);
}

}  // namespace

// The sequence to go on, the answer field with its drop area, and four number tiles on a shelf.
void BuildLevel193Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Sound("24_Wrong_Shake",
                        {Engine::SoundSynthesizer::Tone(140.0f, 0.3f, Engine::Waveform::Square)});
    SceneBuilder::Sound("112_Sub_Bass_Transition_Short",
                        {Engine::SoundSynthesizer::Sweep(90.0f, 40.0f, 0.4f)});

    Level193& level = SceneBuilder::Object("Level193").With<Level193>().Get<Level193>();
    Kit::QuestionTurningGreen(level);
    SceneBuilder sequence =
        SceneBuilder::Object("Sequence").At(0.0f, SEQUENCE_Y).Text("2, 4, 8, ?", 6.5f, Palette::INK);
    // The extra 0.16 leaves a border of 0.08 units on each side of the field. The drop area below
    // keeps the bare field size.
    SceneBuilder frame = SceneBuilder::Object("AnswerFrame")
                             .At(FIELD_WORLD.x, FIELD_WORLD.y)
                             .Scale(FIELD_WORLD_SIZE.x + 0.16f, FIELD_WORLD_SIZE.y + 0.16f)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
                                    Engine::ShapeOptions{.cornerRadius = 0.15f})
                             .Order(0);
    SceneBuilder::Object("AnswerDropArea")
        .At(FIELD_WORLD.x, FIELD_WORLD.y)
        .Tag(Level193::DROP_AREA_TAG)
        .BoxCollider(FIELD_WORLD_SIZE, true)
        .Body(Engine::RigidbodyType2D::Kinematic);

    AnswerField answer = BuildAnswerField("AnswerField", FIELD_AT, FIELD_WIDTH);
    // The field only takes dropped tiles: it must not catch the finger that carries one.
    answer.field.GetSceneObject().GetComponent<Engine::Image>()->SetRaycastTarget(false);
    answer.input.TextComponent()->SetRaycastTarget(false);

    // Shelf and tiles hang from this one parent, so moving it carries them all; the sequence, the
    // frame and the field stay outside it.
    SceneBuilder group = SceneBuilder::Object("TileShelf");
    SceneBuilder shelf = group.Child("Shelf")
                             .At(0.0f, SHELF_Y)
                             .Scale(TILE_STEP * NUMBERS.size(), 0.2f)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
                             .Order(1);
    for (size_t i = 0; i < NUMBERS.size(); ++i) {
        // Centres the row on x = 0: with four tiles the offsets from the middle are -1.5, -0.5,
        // 0.5 and 1.5 steps, which gives x = -1.875, -0.625, 0.625 and 1.875.
        BuildTile(level, group.Object().GetTransform(), NUMBERS[i],
                  TILE_STEP * (static_cast<float>(i) - (static_cast<float>(NUMBERS.size()) - 1.0f) / 2.0f));
    }

    level._inputField = &answer.input;
    level._inputFieldDropAnimation = &answer.drop;
    level._failTurnRedSprites = {&frame.Object(), &sequence.Object()};
    // The frame is in both lists, since it flashes on a wrong number and also fades after a win;
    // the shelf bar is only in this one.
    level._endDestorySprites = {&frame.Get<Engine::SpriteRenderer>(), &shelf.Get<Engine::SpriteRenderer>()};
    level._failColor = Palette::RED;
    level._staticObjectsTS = &group.Object();
    level._endPositionForStaticObjects = STATIC_OBJECTS_END;
}

}  // namespace Plumwick::Levels
