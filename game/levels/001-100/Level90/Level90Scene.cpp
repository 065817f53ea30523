/*
 * Builds the scene of the compass level: camera, question, a ring with a centre dot and four
 * fillable triangles made from one table. Each table row becomes an object with an animation
 * trigger and a fill sprite, and references to both go into the level's triangle list. The fill's
 * colour tween is also registered with the level for its success colours.
 */
#include "game/levels/BuiltLevels.h"

#include <array>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level90/Level90.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/FillableTriangle.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The compass rose stands below the question, in the middle of the free screen.
constexpr float CENTRE_Y = -1.3f;
// Distance of each triangle from the centre. With the centre at y -1.3, north stands at 0.25 and
// south at -2.85.
constexpr float ARM = 1.55f;
constexpr float TRIANGLE_SIZE = 1.25f;
constexpr float OUTLINE_SIZE = 1.45f;
constexpr float RING_SIZE = 1.5f;

struct TriangleDef {
    const char* name;
    Level90::Direction direction;
    float x;
    float y;
    // Where the tip points, degrees counter-clockwise from +x.
    float pointing;
    Engine::Color color;
};

// Laid out like a map, and the angle agrees with the position, so each tip points away from the
// centre: south sits below it and points to 270 degrees.
const std::array<TriangleDef, 4> TRIANGLES = {{
    {"TriangleNorth", Level90::Direction::North, 0.0f, ARM, 90.0f, Palette::RED},
    {"TriangleEast", Level90::Direction::East, ARM, 0.0f, 0.0f, Palette::BLUE},
    {"TriangleSouth", Level90::Direction::South, 0.0f, -ARM, 270.0f, Palette::YELLOW},
    {"TriangleWest", Level90::Direction::West, -ARM, 0.0f, 180.0f, Palette::PURPLE},
}};

Level90::Triangle BuildTriangle(const TriangleDef& def) {
    SceneBuilder parent = SceneBuilder::Object(def.name).At(def.x, CENTRE_Y + def.y);
    parent.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.15f)}; });
    Engine::SpriteRenderer& fillRenderer =
        Kit::FillableTriangle(parent, def.name, def.pointing, TRIANGLE_SIZE, OUTLINE_SIZE, def.color);
    // Fill time and target keep their defaults: the triangle starts empty and needs 3 seconds.
    Level90::Triangle triangle;
    triangle.direction = def.direction;
    triangle.TriangleFillingSpriteRenderer = &fillRenderer;
    triangle.TriangleOuterAnimationTrigger = &parent.Get<AnimationTrigger>();
    return triangle;
}

}  // namespace

// Four triangles round a ring, one for each compass direction, north on top.
void BuildLevel90Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    SceneBuilder::Object("CompassRing")
        .At(0.0f, CENTRE_Y)
        .Scale(RING_SIZE, RING_SIZE)
        .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, Engine::ShapeOptions{.innerRatio = 0.85f})
        .Order(1);
    SceneBuilder::Object("CompassCentre")
        .At(0.0f, CENTRE_Y)
        .Scale(0.25f, 0.25f)
        .Shape(Engine::SpriteShape::Circle, Palette::INK)
        .Order(1);

    Level90& level = SceneBuilder::Object("Level90").With<Level90>().Get<Level90>();
    for (const TriangleDef& def : TRIANGLES) {
        level.triangles.push_back(BuildTriangle(def));
        // The tween is looked up on the fill sprite's own object. Nothing here adds it, so it has
        // to come from Kit::FillableTriangle.
        level.AddColorItemOnSuccess(
            level.triangles.back().TriangleFillingSpriteRenderer->GetComponent<Tools::AutoColorTween>());
    }
    level.sub_bass_loop_SFX = "52_Sub_Bass_Loop";
    level.positive_bell_SFX = "20_Positive_Bell";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
