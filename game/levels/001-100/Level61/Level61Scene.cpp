/*
 * Lays out the blue circle between two side circles inside four trigger borders and wires them
 * into the level component. The side circles come from a small table, and BuildSide turns a row of
 * it into an object with its view, its two resting places and the struct the level keeps. The
 * circles are kinematic triggers, so nothing here blocks movement physically: the level moves them
 * and reacts to the trigger events. The level's fields are filled after the component is added and
 * must be complete before its Start subscribes to them.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level61/Level61.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float ROW_Y = -0.8f;
constexpr float BLUE_RADIUS = 0.5f;
constexpr float SIDE_RADIUS = 0.55f;
// The blue circle's edge is at 0.5 and a side circle's inner edge at 2.0 - 0.55 = 1.45, a gap of
// 0.95. One push of the level's default 1.0 units just closes it, so a larger SIDE_X or smaller
// radii would put the side circles out of reach of a single push.
constexpr float SIDE_X = 2.0f;
// The play area the borders close: clear of the question above.
constexpr float AREA_LEFT = -2.75f;
constexpr float AREA_RIGHT = 2.75f;
constexpr float AREA_BOTTOM = -4.0f;
constexpr float AREA_TOP = 1.9f;
constexpr float BORDER_THICKNESS = 0.3f;

// One row per side circle; its position in the table becomes the index the level's handlers
// receive.
struct SideDef {
    const char* name;
    float x;
    // Where it flees to, and back.
    float escapeY;
    Engine::Color color;
};
const std::array<SideDef, 2> SIDES = {{
    {"LeftCircle", -SIDE_X, 1.0f, Palette::PINK},
    {"RightCircle", SIDE_X, -3.0f, Palette::YELLOW},
}};

// A trigger and not a solid wall, since a kinematic circle would not be stopped by one. It has no
// sprite, so the player does not see it.
Tools::TriggerEmitter& Border(const std::string& name, float x, float y, float width, float height) {
    SceneBuilder border = SceneBuilder::Object(name).At(x, y).BoxCollider({width, height}, true);
    return border.With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
        .Get<Tools::TriggerEmitter>();
}

// The returned struct just points at parts that live in the scene, so it can be handed back by
// value and stored in the level's list.
Level61::SideCircle BuildSide(const SideDef& def) {
    SceneBuilder circle = SceneBuilder::Object(def.name)
                              .At(def.x, ROW_Y)
                              .CircleCollider(SIDE_RADIUS, true)
                              .Body(Engine::RigidbodyType2D::Kinematic);
    circle.With<Tools::TriggerEmitter>().With<Tools::ToucherMultiTouch>();
    // The sprite is a child so that its scale, the diameter of 1.1, does not enlarge the collider
    // and its 0.55 radius.
    SceneBuilder view = circle.Child(std::string(def.name) + "View")
                            .Scale(SIDE_RADIUS * 2.0f, SIDE_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, def.color)
                            .Order(1);
    Level61::SideCircle side;
    side.circleToucher = &circle.Get<Tools::ToucherMultiTouch>();
    side.circleTE = &circle.Get<Tools::TriggerEmitter>();
    side.circleRigidbody2D = &circle.Get<Engine::Rigidbody2D>();
    // The escape point and the home point are objects of their own, not children of the circle,
    // and so stay put while it moves between them.
    side.escapePoint = &SceneBuilder::Object(std::string(def.name) + "Escape")
                            .At(def.x, def.escapeY)
                            .Object()
                            .GetTransform();
    side.originalPoint =
        &SceneBuilder::Object(std::string(def.name) + "Home").At(def.x, ROW_Y).Object().GetTransform();
    // The circle's own transform, so unlike originalPoint it moves along with the circle.
    side.CircleMiddlePoint = &circle.Object().GetTransform();
    side.CircleViewSpriteRenderer = &view.Get<Engine::SpriteRenderer>();
    return side;
}

}  // namespace

void BuildLevel61Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    Level61& level = SceneBuilder::Object("Level61").With<Level61>().Get<Level61>();

    SceneBuilder blue = SceneBuilder::Object("BlueCircle")
                            .At(0.0f, ROW_Y)
                            .Tag(Level61::BLUE_CIRCLE_TAG)
                            .CircleCollider(BLUE_RADIUS, true)
                            .Body(Engine::RigidbodyType2D::Kinematic)
                            .With<Tools::ToucherMultiTouch>();
    // Drawn with a higher order than the side circles, so the blue circle shows on top where they
    // overlap.
    SceneBuilder face = blue.Child("BlueCircleView")
                            .Scale(BLUE_RADIUS * 2.0f, BLUE_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                            .Order(2)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = Palette::BLUE;
                                tween.targetColor = Palette::GREEN;
                            });
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
    level.blueCircle = &blue.Get<Tools::ToucherMultiTouch>();
    level.blueCircleRigidbody2D = &blue.Get<Engine::Rigidbody2D>();
    level.blueCircleCollider2D = &blue.Get<Engine::CircleCollider2D>();

    for (const SideDef& def : SIDES) {
        level.sideCircles.push_back(BuildSide(def));
    }
    const float width = AREA_RIGHT - AREA_LEFT;
    const float height = AREA_TOP - AREA_BOTTOM;
    // -1.05 here, which centres the two side borders on a height of 5.9.
    const float midY = (AREA_TOP + AREA_BOTTOM) * 0.5f;
    // The centres lie half a thickness outside the area, so the inner faces fall exactly on its
    // edges: the top border sits at y 2.05 and begins at 1.9.
    level.constraints = {
        &Border("BorderTop", 0.0f, AREA_TOP + BORDER_THICKNESS * 0.5f, width, BORDER_THICKNESS),
        &Border("BorderBottom", 0.0f, AREA_BOTTOM - BORDER_THICKNESS * 0.5f, width, BORDER_THICKNESS),
        &Border("BorderLeft", AREA_LEFT - BORDER_THICKNESS * 0.5f, midY, BORDER_THICKNESS, height),
        &Border("BorderRight", AREA_RIGHT + BORDER_THICKNESS * 0.5f, midY, BORDER_THICKNESS, height),
    };
    // The blue circle's starting place, so after a win it glides back to the middle with the held
    // circle attached.
    level.circleWinPoint = &SceneBuilder::Object("CircleWinPoint").At(0.0f, ROW_Y).Object().GetTransform();
    level.whooshSFX = "57_Move_Whoosh_1";
    level.wrongSFX = "14_Wrong";
    level.fluteSFX = "61_Flute_Triumph_Positive";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
