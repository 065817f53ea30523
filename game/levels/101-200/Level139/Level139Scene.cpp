/*
 * Builds the gauge of level 139 from ring images on a canvas placed in the world: a band marking
 * the target range, a full background ring and the fill on top of its track. The level is made
 * first, since its default range and starting amount shape the band and the fill. The background
 * also carries the collider and Toucher that take the presses. At the end the level gets the fill,
 * the background and the outline.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/101-200/Level139/Level139.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Shared by the canvas and the outline, which is a sprite outside it, so both keep one centre.
const glm::vec2 GAUGE_AT{0.0f, -0.6f};
// A hundred canvas units to the world unit.
constexpr float CANVAS_SCALE = 0.01f;
// 4.2 world units across at CANVAS_SCALE.
constexpr float GAUGE_SIZE = 420.0f;
constexpr float GAUGE_HOLE = 0.7f;
// The press area reaches a little past the ring, so the arc's end is easy to take.
constexpr float TOUCH_RADIUS = 260.0f;
// With the hole of 0.87 used below, the band's inner edge is 435 across, just outside the gauge's
// 420.
constexpr float BAND_SIZE = 500.0f;

Engine::Image& RingImage(const std::string& name, Engine::Transform& canvas, float size, float hole,
                         const Engine::Color& color) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &canvas);
    rect.SetSizeDelta({size, size});
    Engine::Image& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Ring, {.segments = 96, .innerRatio = hole}));
    image.SetColor(color);
    // The rings take no UI presses; these are meant for the collider on the background.
    image.SetRaycastTarget(false);
    return image;
}

// Part of a ring, filled from the top clockwise.
void FillFromTop(Engine::Image& image, float amount) {
    image.SetType(Engine::Image::ImageType::Filled);
    image.SetFillMethod(Engine::Image::FillMethod::Radial360);
    // Top and clockwise must agree with how Level139 measures angles, or the arc's end would not
    // be where a press is tested.
    image.SetFillOrigin(static_cast<int>(Engine::Image::OriginRadial360::Top));
    image.SetFillClockwise(true);
    image.SetFillAmount(amount);
}

}  // namespace

// The gauge in the middle of the screen, the arc it should end in marked outside its ring.
void BuildLevel139Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    Level139& level = SceneBuilder::Object("Level139").With<Level139>().Get<Level139>();

    Engine::RectTransform& root = Engine::RectTransform::Create("GaugeCanvas");
    Engine::SceneObject& canvasObject = root.GetSceneObject();
    Engine::Canvas& canvas = Engine::OverlayCanvas::AddTo(canvasObject);
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    // Sizes below are in canvas units and shrink by this scale, while the canvas's own position,
    // GAUGE_AT, stays in world units.
    root.GetTransform().SetLocalScale(glm::vec3(CANVAS_SCALE, CANVAS_SCALE, 1.0f));
    root.SetAnchoredPosition(GAUGE_AT);
    root.SetSizeDelta({BAND_SIZE, BAND_SIZE});
    Engine::Transform& parent = canvasObject.GetTransform();

    Engine::Image& band = RingImage("GaugeTarget", parent, BAND_SIZE, 0.87f, Palette::GREEN);
    // With the defaults 0.95 - 0.85 = 0.1, an arc of 36 degrees. Turned by -306 degrees it covers
    // 306 to 342 clockwise from the top.
    FillFromTop(band, level.maxWinAmount - level.minWinAmount);
    // Its arc turned to start where the winning range does.
    band.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * level.minWinAmount});

    // Left whole, as the track under the fill. Its position is also the centre around which the
    // level measures the pointer's angle.
    Engine::Image& background = RingImage("GaugeBackground", parent, GAUGE_SIZE, GAUGE_HOLE,
                                          Palette::Faded(Palette::INK_SOFT, 0.25f));
    Engine::SceneObject& touchArea = background.GetSceneObject();
    // Pressed through the physics raycast, not as UI, so the level's touches reach it.
    touchArea.SetLayer(0);
    Engine::CircleCollider2D& collider = touchArea.AddComponent<Engine::CircleCollider2D>();
    // In canvas units: 2.6 in the world, against 2.1 for the ring's outer edge.
    collider.SetRadius(TOUCH_RADIUS);
    collider.SetIsTrigger(true);
    // Level139::Start finds this Toucher and adds none of its own.
    touchArea.AddComponent<Tools::Toucher>().SetUpCollider();

    // Same size and hole as the background, so the arc lies exactly on its track. A start of 0.15
    // shows 54 degrees.
    Engine::Image& fill = RingImage("GaugeFill", parent, GAUGE_SIZE, GAUGE_HOLE, Palette::ORANGE);
    FillFromTop(fill, level.startAmount);

    // The inner edge is 5.4 * 0.97, about 5.24 across, which clears the target band's 5.0.
    SceneBuilder outline =
        SceneBuilder::Object("GaugeOutline")
            .At(GAUGE_AT.x, GAUGE_AT.y)
            .Scale(5.4f, 5.4f)
            .Shape(Engine::SpriteShape::Ring, Palette::INK, {.segments = 96, .innerRatio = 0.97f})
            .Order(1)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.4f, 0.25f)}; });

    level.fillImage = &fill;
    level.bgImage = &background;
    level._outlineAnimation = &outline.Get<AnimationTrigger>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
