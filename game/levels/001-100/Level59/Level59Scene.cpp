/*
 * Builds the board of level 59 in code: two draggable triangles, three places and three loose
 * points, all wired into the level component. The level object comes first because BuildTriangle
 * already registers a colour item with it. Sizes follow from the level's star offset, so the
 * shapes, their centre triggers and the snap distance agree. The tags and emitters set here are
 * what the level's trigger handlers rely on to tell a triangle's centre from a point.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/001-100/Level59/Level59.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// An equilateral triangle three times the star offset tall: laid 0.5 apart, the two centres meet.
constexpr float TRIANGLE_HEIGHT = 3.0f * Level59::STAR_OFFSET;
constexpr float TRIANGLE_WIDTH = TRIANGLE_HEIGHT * 1.1547f;
// The centre of a triangle's area, from the middle of its box towards its base.
constexpr float CENTROID_DROP = TRIANGLE_HEIGHT / 6.0f;
constexpr float CENTER_RADIUS = 0.25f;
// Shared by points and places, which therefore touch within 0.44 of each other. The columns are
// 1.4 apart, so a point cannot touch two places at once.
constexpr float POINT_RADIUS = 0.22f;
constexpr float PLACE_Y = -3.7f;
// The middle point sits 0.3 lower, at 1.5, and the outer ones stand at x -1.82 and 1.82, which is
// 1.3 times their columns.
constexpr float POINTS_Y = 1.8f;
constexpr std::array<float, 3> COLUMNS_X = {-1.4f, 0.0f, 1.4f};

// The root carries the dragger and the box, while the picture and the centre are separate
// children. Only the picture is turned and scaled, so the centre's radius and offset stay in the
// root's plain units.
Level59::Triangle BuildTriangle(const std::string& name, float x, float y, bool reversed,
                                const Engine::Color& color, Level59& level) {
    SceneBuilder root = SceneBuilder::Object(name).At(x, y).BoxCollider({TRIANGLE_WIDTH, TRIANGLE_HEIGHT});
    Tools::Dragger& dragger = root.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.SetUpComponents();
    SceneBuilder shape = root.Child(name + "Shape")
                             .Rotation(reversed ? 180.0f : 0.0f)
                             .Scale(TRIANGLE_WIDTH, TRIANGLE_HEIGHT)
                             .Shape(Engine::SpriteShape::Triangle, color)
                             .Order(reversed ? 2 : 1)
                             .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
                                 tween.startColor = color;
                                 tween.targetColor = Palette::GREEN;
                             });
    // The punch sits on the shape, not on the root that glides into the star: a trigger puts its
    // object back where its last punch began, which would pull the root back to the drop point.
    shape.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.12f)}; });
    level.AddColorItemOnSuccess(&shape.Get<Tools::AutoColorTween>());
    // The offset changes sign by hand because the root is not turned. With the upright root 0.5
    // above the reversed one, its centre lies at 0.5 - 0.25 = 0.25 and the other at 0 + 0.25 =
    // 0.25, so they meet.
    SceneBuilder center = root.Child(name + "Center")
                              .At(0.0f, reversed ? CENTROID_DROP : -CENTROID_DROP)
                              .CircleCollider(CENTER_RADIUS, true)
                              .Body(Engine::RigidbodyType2D::Kinematic);
    // Presses go to the triangle's own collider, never to its centre's.
    center.Object().SetLayer(Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER));
    Level59::Triangle triangle{.TriangleDragger = &dragger,
                               .OuterAnimationTrigger = &shape.Get<AnimationTrigger>()};
    // One triangle gets the tag and the other the emitter, so a meeting of the two is reported
    // from one side only. The reversed triangle's TriangleCenterTE stays unset.
    if (reversed) {
        center.Tag(Level59::TRIANGLE_CENTER_TAG);
    } else {
        triangle.TriangleCenterTE =
            &center.With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
                 .Get<Tools::TriggerEmitter>();
    }
    return triangle;
}

}  // namespace

void BuildLevel59Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    Level59& level = SceneBuilder::Object("Level59").With<Level59>().Get<Level59>();
    // The centres start 2.4 apart in x, far beyond the 0.5 at which they touch, so the level does
    // not open with a match.
    level.normalTriangle = BuildTriangle("NormalTriangle", -1.2f, 0.2f, false, Palette::BLUE, level);
    level.reversedTriangle = BuildTriangle("ReversedTriangle", 1.2f, -1.6f, true, Palette::PINK, level);

    for (size_t i = 0; i < COLUMNS_X.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        SceneBuilder place = SceneBuilder::Object("PointPlace" + number)
                                 .At(COLUMNS_X[i], PLACE_Y)
                                 .CircleCollider(POINT_RADIUS, true);
        // The ring is scaled to 0.572 and the dot to 0.44, so the ring still shows around a placed
        // dot.
        place.Child("PointPlace" + number + "Ring")
            .Scale(POINT_RADIUS * 2.6f, POINT_RADIUS * 2.6f)
            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT)
            .Order(1);
        // The length of this list is the number of placed points that Check waits for, so there
        // must be at least as many loose points as places.
        level.circlePointTEs.emplace_back(
            &place.With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
                 .Get<Tools::TriggerEmitter>());
        place.With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.12f)}; });
        level.outerAnimationTriggers.emplace_back(&place.Get<AnimationTrigger>());

        // The loose points start apart from the places, and glide back when dropped elsewhere.
        SceneBuilder point = SceneBuilder::Object("Point" + number)
                                 .At(COLUMNS_X[i] * 1.3f, POINTS_Y - 0.3f * static_cast<float>(i % 2))
                                 .Tag(Level59::POINT_TAG)
                                 .CircleCollider(POINT_RADIUS, true);
        Tools::Dragger& dragger = point.With<Tools::Dragger>().Get<Tools::Dragger>();
        dragger.autoResetPositionOnRelease = true;
        dragger.autoResetDuration = 0.3f;
        dragger.SetUpComponents();
        SceneBuilder dot = point.Child("Point" + number + "Dot")
                               .Scale(POINT_RADIUS * 2.0f, POINT_RADIUS * 2.0f)
                               .Shape(Engine::SpriteShape::Circle, Palette::YELLOW)
                               .Order(3);
        // The punch sits on the dot, not on the point that glides into the place. OnPointEntered
        // finds it by searching the point's children.
        dot.With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.4f, 0.12f)}; });
    }
    // Reuses the triggers that also punch when a triangle locks. With the three places this makes
    // five bumps at the win.
    for (const Level59::Triangle* triangle : {&level.normalTriangle, &level.reversedTriangle}) {
        level.outerAnimationTriggers.push_back(triangle->OuterAnimationTrigger);
    }
    level.switchSFX = "38_Switch_Turn";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
