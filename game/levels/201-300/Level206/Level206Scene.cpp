/*
 * Builds a skewer with an entry point at each end and three coloured pieces around it. Piece turns
 * one row of PIECES into a draggable body with an outline and returns the references the level
 * needs. BuildLevel206Scene sets up walls and drag bounds first, then the level object and skewer,
 * and adds the pieces last. The entry points mark positions for the level and have no collider of
 * their own.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level206/Level206.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Used both to register the sound and to tell the level which one to play, so the two cannot drift
// apart.
constexpr const char* SKEWER_SFX = "206_Skewer";

constexpr float FIELD_TOP = 1.8f;
constexpr float FIELD_BOTTOM = -4.4f;
constexpr float BAR_Y = -1.0f;
// Distance from the skewer's middle to each end. The stretch of 4 has room for all three pieces,
// whose widths add up to 0.6 + 0.5 + 0.6 = 1.7.
constexpr float BAR_END = 2.0f;
constexpr float BAR_THICKNESS = 0.12f;

// One row describes one piece. The size scales both the picture and the collider, so what is seen
// is also what collides.
struct PieceSpot {
    const char* name;
    glm::vec2 at;
    glm::vec2 size;
    Engine::Color color;
};

// The meat and the pepper start above the skewer at -1 and the onion below it, all clear of the
// entry points' reach.
const PieceSpot PIECES[] = {
    {"Meat", {-1.0f, 0.8f}, {0.6f, 0.6f}, Palette::RED},
    {"Pepper", {0.8f, 0.6f}, {0.5f, 0.7f}, Palette::GREEN},
    {"Onion", {1.2f, -2.8f}, {0.6f, 0.5f}, Palette::PURPLE},
};

Level206::DraggableObject Piece(const PieceSpot& spot) {
    // The tag has to equal Level206::targetTag, or bumps between pieces would flash nothing. The
    // body starts dynamic without gravity, and the level makes it kinematic in its Start.
    SceneBuilder piece = SceneBuilder::Object(spot.name)
                             .At(spot.at.x, spot.at.y)
                             .Scale(spot.size.x, spot.size.y)
                             .Shape(Engine::SpriteShape::RoundedRect, spot.color, {.cornerRadius = 0.25f})
                             .Order(5)
                             .Tag("CustomTag1")
                             .BoxCollider({1.0f, 1.0f})
                             .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                             .With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
                                 dragger.SetUpComponents();
                                 dragger.useBounds = dragger.UsePageDragBounds();
                             });
    // Drawn one order below the piece and 1.3 times its size, so it shows as a pale rim. The flash
    // scales this child only, which leaves the piece's collider, and with it the measured width,
    // unchanged.
    SceneBuilder outline = piece.Child(std::string(spot.name) + "Outline")
                               .Scale(1.3f, 1.3f)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(spot.color, 0.35f),
                                      {.cornerRadius = 0.3f})
                               .Order(4)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.12f)};
                               });
    // The contact reporter is left to the level, which adds one where a piece has none.
    Level206::DraggableObject object;
    object.OutlineAnimation = &outline.Get<AnimationTrigger>();
    object.Dragger = &piece.Get<Tools::DraggerWithPhysics>();
    object.PhysicsBody = &piece.Get<Engine::Rigidbody2D>();
    // It must be the box collider, since the level works out the piece's width from it.
    object.BodyShape = &piece.Get<Engine::BoxCollider2D>();
    return object;
}

}  // namespace

// A skewer across the middle and three pieces around it, each to be pushed on from one of its ends.
void BuildLevel206Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(SKEWER_SFX, {Engine::SoundSynthesizer::Sweep(700.0f, 300.0f, 0.15f)});
    SceneBuilder::ScreenWalls(FIELD_TOP, FIELD_BOTTOM);
    // Created before the pieces, because each of them calls UsePageDragBounds() while it is built.
    // The area is centred at (1.8 - 4.4) / 2 = -1.3 and is 6.2 - 0.4 = 5.8 high, which keeps 0.2
    // clear of the field at top and bottom.
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, (FIELD_TOP + FIELD_BOTTOM) * 0.5f)
        .Scale(5.2f, FIELD_TOP - FIELD_BOTTOM - 0.4f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level206& level = SceneBuilder::Object("Level206").With<Level206>().Get<Level206>();

    // The length goes into the collider and not into the object's scale, so the children below
    // keep their own proportions.
    SceneBuilder stick =
        SceneBuilder::Object("Skewer").At(0.0f, BAR_Y).BoxCollider({2.0f * BAR_END, BAR_THICKNESS});
    // Only for show: the bar is drawn 0.2 longer than the collider at each end.
    stick.Child("SkewerLook")
        .Scale(2.0f * BAR_END + 0.4f, BAR_THICKNESS * 0.6f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(3);
    stick.Child("SkewerTip")
        .At(BAR_END + 0.3f, 0.0f)
        .Rotation(-90.0f)
        .Scale(0.2f, 0.2f)
        .Shape(Engine::SpriteShape::Triangle, Palette::INK_SOFT)
        .Order(3);
    level._stickCollider = &stick.Get<Engine::BoxCollider2D>();
    // These positions do double duty: they are where a piece can be threaded, and they set the
    // limits it slides between. Their height also becomes the bar's height in the level.
    for (const float x : {-BAR_END, BAR_END}) {
        SceneBuilder entry = SceneBuilder::Object(x < 0.0f ? "EntryLeft" : "EntryRight")
                                 .At(x, BAR_Y)
                                 .Scale(0.22f, 0.22f)
                                 .Shape(Engine::SpriteShape::Circle, Palette::INK)
                                 .Order(3);
        (x < 0.0f ? level.leftEntryPoint : level.rightEntryPoint) = &entry.Object();
    }
    for (const PieceSpot& spot : PIECES) {
        // The order here gives each piece its index in the level: meat 0, pepper 1, onion 2.
        level.draggers.push_back(Piece(spot));
    }
    // Replaces the field's default name with that of the sound registered above.
    level.skewerSFX = SKEWER_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
