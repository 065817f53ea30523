/*
 * Builds the scene of level 258: a final area, the object that replaces it after the win, and four
 * digit tiles that can be dragged and bumped. Each tile gets a tag, a trigger collider, a dragger
 * and an emitter, then is described to the level as an item. The level's own code does the rest,
 * so tags, names and sounds here have to match the strings it compares and plays.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level258/Level258.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Has to equal the level's _customTag; contacts with colliders that carry another tag are dropped
// in both handlers.
constexpr const char* ITEM_TAG = "CustomTag1";
constexpr float TILE_SIZE = 1.4f;
constexpr float DIGIT_FONT_SIZE = 9.0f;
constexpr float FINAL_Y = 1.3f;
constexpr glm::vec2 FINAL_SIZE{2.6f, 1.9f};
constexpr float DRAG_TOP = 2.6f;
constexpr float DRAG_BOTTOM = -4.6f;
constexpr float DRAG_HALF_WIDTH = 2.6f;

// Far enough apart that a tile carried up the middle touches none of the others.
struct Tile {
    const char* digit;
    float x;
    float y;
    Engine::Color color;
};
// Tiles are 1.4 wide, so the inner edges of the two columns lie at -0.8 and 0.8. A tile carried
// along x = 0 spans -0.7 to 0.7 and passes with 0.1 to spare on each side. The upper row ends at y
// = -0.3, below the final area's lower edge at 1.3 - 0.95 = 0.35, so no tile starts inside it.
constexpr std::array<Tile, 4> TILES{{
    {"8", -1.5f, -1.0f, {0.204f, 0.596f, 0.859f, 1.0f}},
    {"3", 1.5f, -1.0f, {0.906f, 0.298f, 0.235f, 1.0f}},
    {"6", -1.5f, -3.3f, {0.180f, 0.800f, 0.443f, 1.0f}},
    {"0", 1.5f, -3.3f, {0.608f, 0.349f, 0.714f, 1.0f}},
}};

}  // namespace

// Four digit tiles to drag and bump, and the box at the top that takes only the lying eight.
void BuildLevel258Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("147_Move_Whoosh_Short", {Engine::SoundSynthesizer::Noise(0.15f, 12.0f)});
    SceneBuilder::Sound("3_Light_Switch", {Engine::SoundSynthesizer::Tone(1400.0f, 0.05f)});
    Engine::BoxCollider2D& bounds = SceneBuilder::PageDragBounds(DRAG_TOP, DRAG_BOTTOM, DRAG_HALF_WIDTH);

    Level258& level = SceneBuilder::Object("Level258").With<Level258>().Get<Level258>();
    SceneBuilder area =
        SceneBuilder::Object("FinalArea")
            .At(0.0f, FINAL_Y)
            .BoxCollider(FINAL_SIZE, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    area.Child("FinalAreaFrame")
        .Scale(FINAL_SIZE.x, FINAL_SIZE.y)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.25f))
        .Order(0);
    level._finalTrigger = &area.Get<Tools::TriggerEmitter>();

    // Built active in the same place as the area; the level hides it in Awake and shows it at the
    // win, when the area is switched off.
    SceneBuilder final = SceneBuilder::Object("FinalObject")
                             .At(0.0f, FINAL_Y)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.3f, 4)};
                             });
    final.Child("FinalGlow")
        .Scale(FINAL_SIZE.x, FINAL_SIZE.y)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::YELLOW)
        .Order(0);
    // The same digit and font size as on the tile, turned by 90 degrees, which is also the full
    // turn the winning tile needs, so it looks like the tile's digit lying there.
    final.Child("FinalInfinity").Rotation(90.0f).Text("8", DIGIT_FONT_SIZE, Palette::INK).Order(1);
    level._finalObject = &final.Object();
    level._finalObjectAnimationTrigger = &final.Get<AnimationTrigger>();

    for (const Tile& tile : TILES) {
        const std::string name = std::string("Tile") + tile.digit;
        SceneBuilder item =
            SceneBuilder::Object(name)
                .At(tile.x, tile.y)
                .Tag(ITEM_TAG)
                .BoxCollider({TILE_SIZE, TILE_SIZE}, true)
                .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                    dragger.SetUpComponents();
                    dragger.dragBoundsCollider = &bounds;
                })
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
        // Text and face are separate children so that the digit can turn while the face and the
        // collider stay upright.
        SceneBuilder digit =
            item.Child(name + "Digit").Text(tile.digit, DIGIT_FONT_SIZE, Palette::WHITE).Order(3);
        // Carries the bump animation, so the small scale pulse leaves the digit and the collider
        // alone.
        SceneBuilder face = item.Child(name + "Face")
                                .Scale(TILE_SIZE, TILE_SIZE)
                                .Shape(Engine::SpriteShape::RoundedRect, tile.color)
                                .Order(2)
                                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                    trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.08f)};
                                });
        Level258::DragItem data;
        // Set by hand because the fallback would take the object's name, here Tile8, which does
        // not equal the 8 the level asks for.
        data.objectName = tile.digit;
        data.root = &item.Object().GetTransform();
        data.dragger = &item.Get<Tools::Dragger>();
        data.triggerEmitter = &item.Get<Tools::TriggerEmitter>();
        // Names the digit outright, so turning does not depend on the order of the tile's
        // children.
        data.rotateTarget = &digit.Object().GetTransform();
        data.rotateAnimationTrigger = &face.Get<AnimationTrigger>();
        // The level's Awake walks this list to record positions and listen to the emitters, so the
        // items have to be in it before Awake runs. The start position and rotation are left for
        // Awake to fill in.
        level._items.push_back(std::move(data));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
