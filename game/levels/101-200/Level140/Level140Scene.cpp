/*
 * Builds the battery level from primitive shapes and synthesized sounds. The battery is a stack of
 * images on an overlay canvas, while the cable, the particles and the collider that catches them
 * are world objects, so both halves are placed from the same centre. The particle system's trigger
 * watches that collider, and the listener beside it reports hits to Level140. The level component
 * comes last because it is handed pointers to the parts made before it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/101-200/Level140/Level140.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trace/ParticleFillListener.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The battery in reference pixels of the 1080 x 1920 canvas (192 to a world unit), from the middle.
constexpr float PIXELS_PER_UNIT = 192.0f;
// In world units, used twice: times 192 it places the images at -76.8 pixels, and unscaled it
// places the collider behind them. Moving the battery through this value keeps the two aligned.
constexpr float BATTERY_Y = -0.4f;
// The sizes nest evenly: the frame exceeds the body by 23 pixels on each side (430 - 384 and 700 -
// 654, halved), and the fill sits 17 pixels inside the body.
constexpr glm::vec2 FRAME_SIZE{430.0f, 700.0f};
constexpr glm::vec2 BODY_SIZE{384.0f, 654.0f};
constexpr glm::vec2 FILL_SIZE{350.0f, 620.0f};
constexpr glm::vec2 CAP_SIZE{170.0f, 56.0f};
// Outlasts the level's colour changes, since tinting replaces the hue and leaves the alpha alone.
constexpr float BACKGROUND_ALPHA = 0.18f;
// The cable stands under the battery; its particles fly up into it.
constexpr float CABLE_TOP_Y = -3.35f;

// Anchors and pivot sit in the middle, so y is the distance of the image's centre from the
// canvas's centre, in reference pixels.
Engine::Image& BatteryImage(const std::string& name, Engine::Transform& canvas, glm::vec2 size, float y,
                            const Engine::Color& color) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
    rect.GetTransform().SetParent(&canvas, false);
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, y});
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.SetSprite(
        Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect, Engine::ShapeOptions{.cornerRadius = 0.08f}));
    image.SetColor(color);
    // The battery is for looking at; it takes no touches.
    image.SetRaycastTarget(false);
    return image;
}

// Position and size are relative to the group, so when the level shrinks or moves the group, the
// parts go with it as one piece.
Engine::SpriteRenderer& CablePart(SceneBuilder& group, const char* name, float x, float y, float w, float h,
                                  Engine::SpriteShape shape, int order) {
    return group.Child(name)
        .At(x, y)
        .Scale(w, h)
        .Shape(shape, Palette::ORANGE)
        .Order(order)
        .Get<Engine::SpriteRenderer>();
}

}  // namespace

// A battery in the middle of the screen and, under it, the cable that comes in when the phone is
// plugged in, its sparks flying into the battery.
void BuildLevel140Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    // The three names repeat the defaults of Level140's sound fields, which is how the level finds
    // them; rename both sides together.
    SceneBuilder::Sound("8_Static_Loop", {Engine::SoundSynthesizer::Noise(1.0f, 0.0f)}, true);
    SceneBuilder::Sound("126_Spark_Electricity_2",
                        {Engine::SoundSynthesizer::Sweep(1800.0f, 300.0f, 0.18f, Engine::Waveform::Square)});
    SceneBuilder::Sound("140_Sequence_Charging",
                        {Engine::SoundSynthesizer::Arpeggio({392.0f, 523.3f, 659.3f}, 0.12f)});

    Engine::SceneObject& canvas = Engine::SceneObject::Create("BatteryCanvas");
    Engine::OverlayCanvas::AddTo(canvas, -10);
    const float centre = BATTERY_Y * PIXELS_PER_UNIT;
    // The cap's centre comes to -76.8 + 350 + 28 - 6 = 295.2, so its lower edge is at 267.2 while
    // the frame's top is at 273.2. The 6 pixels of overlap leave no gap between them.
    BatteryImage("BatteryCap", canvas.GetTransform(), CAP_SIZE,
                 centre + FRAME_SIZE.y / 2.0f + CAP_SIZE.y / 2.0f - 6.0f, Palette::INK);
    Engine::Image& frame =
        BatteryImage("BatteryFrame", canvas.GetTransform(), FRAME_SIZE, centre, Palette::RED);
    // The frame shows as a rim round the paper inside it; the background tints that inside faintly.
    BatteryImage("BatteryInside", canvas.GetTransform(), BODY_SIZE, centre, Palette::PAPER);
    // White is a placeholder: the level gives it the current hue at the start and keeps the alpha
    // set here.
    Engine::Image& body = BatteryImage("BatteryBackground", canvas.GetTransform(), BODY_SIZE, centre,
                                       {1.0f, 1.0f, 1.0f, BACKGROUND_ALPHA});
    Engine::Image& fill = BatteryImage("BatteryFill", canvas.GetTransform(), FILL_SIZE, centre, Palette::RED);
    // Makes the fill amount show as height from the bottom: at 0.5 the lower 310 of the 620 pixels
    // are visible. Without the filled type, progress would not show.
    fill.SetType(Engine::Image::ImageType::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Vertical);
    fill.SetFillOrigin(static_cast<int>(Engine::Image::OriginVertical::Bottom));
    // The pulse that Level140 triggers through outlineAnimation on winning.
    frame.GetSceneObject().AddComponent<AnimationTrigger>().animationParams = {Kit::ScaleYoyo(0.08f, 0.15f)};
    // Registered with the level below as a success item, so its starting colour follows the
    // battery's current colour.
    Tools::AutoColorTween& endColor = frame.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    endColor.targetColor = Palette::GREEN;

    // The battery's catchment for the particles, in the world under the canvas.
    SceneBuilder catchment =
        SceneBuilder::Object("BatteryTrigger")
            .At(0.0f, BATTERY_Y)
            .BoxCollider({BODY_SIZE.x / PIXELS_PER_UNIT, BODY_SIZE.y / PIXELS_PER_UNIT}, true);

    // Level140 hides, shrinks and moves this one object; everything that should come and go with
    // the cable has to be its child, the emitter included.
    SceneBuilder group = SceneBuilder::Object("ChargingGroup").At(0.0f, CABLE_TOP_Y);
    // Centred 1.15 below the group's origin and 2.3 long, the cable ends exactly at the origin,
    // where the plug covers its tip.
    Engine::SpriteRenderer& cable =
        CablePart(group, "Cable", 0.0f, -1.15f, 0.24f, 2.3f, Engine::SpriteShape::Rect, 1);
    Engine::SpriteRenderer& plug =
        CablePart(group, "Plug", 0.0f, 0.1f, 0.75f, 0.55f, Engine::SpriteShape::RoundedRect, 2);
    // The prongs reach from 0.35 to 0.65 and the plug ends at 0.375, so they start slightly inside
    // it, and their lower order keeps that part behind the plug.
    Engine::SpriteRenderer& prongLeft =
        CablePart(group, "ProngLeft", -0.17f, 0.5f, 0.09f, 0.3f, Engine::SpriteShape::Rect, 1);
    Engine::SpriteRenderer& prongRight =
        CablePart(group, "ProngRight", 0.17f, 0.5f, 0.09f, 0.3f, Engine::SpriteShape::Rect, 1);
    Engine::SpriteRenderer& sparkLeft =
        CablePart(group, "SparkLeft", -0.7f, 0.55f, 0.36f, 0.36f, Engine::SpriteShape::Star, 2);
    Engine::SpriteRenderer& sparkRight =
        CablePart(group, "SparkRight", 0.7f, 0.55f, 0.3f, 0.3f, Engine::SpriteShape::Star, 2);

    // Just above the prongs, at -3.35 + 0.7 = -2.65 in the world. The collider's lower edge is at
    // about -0.4 - 1.7 = -2.1, so a particle at speed 3.5 needs roughly 0.16 s to reach it.
    SceneBuilder emitter = group.Child("ChargingParticles").At(0.0f, 0.7f);
    Engine::ParticleSystem& particles = emitter.Get<Engine::ParticleSystem>();
    // The level starts the particles itself once the cable has arrived.
    particles.Main().playOnAwake = false;
    particles.Main().loop = true;
    particles.Main().startLifetime = 1.2f;
    particles.Main().startSpeed = 3.5f;
    particles.Main().startSize = 0.14f;
    particles.Main().startColor = Palette::ORANGE;
    // Particles in flight do not follow the group when it moves or shrinks.
    particles.Main().simulationSpace = Engine::ParticleSimulationSpace::World;
    // Sets the pace of the level: at 14 a second and 0.02 of the battery each, the fifty that are
    // needed take about 3.6 s.
    particles.Emission().rateOverTime = 14.0f;
    particles.Shape().shapeType = Engine::ParticleShapeType::Box;
    particles.Shape().scale = {0.4f, 0.05f, 1.0f};
    particles.Trigger().enabled = true;
    particles.Trigger().colliders.emplace_back(catchment.Object().GetComponent<Engine::BoxCollider2D>());
    // In front of the cable's parts, which use orders 1 and 2.
    particles.SetSortingOrder(3);
    Tools::ParticleFillListener& listener = emitter.Get<Tools::ParticleFillListener>();

    Level140& level = SceneBuilder::Object("Level140").With<Level140>().Get<Level140>();
    level.bgImage = &body;
    level.fillImage = &fill;
    level.frameImage = &frame;
    level.levelText = &question;
    level.chargingParent = &group.Object().GetTransform();
    // All six sprites of the cable, so that they change colour with the battery; the cap and the
    // paper inside are not handed over and keep theirs.
    level.chargingSprites = {&cable, &plug, &prongLeft, &prongRight, &sparkLeft, &sparkRight};
    level.outlineAnimation = frame.GetSceneObject().GetComponent<AnimationTrigger>();
    level.chargingParticles = &particles;
    level.particleListener = &listener;
    level.AddColorItemOnSuccess(&endColor);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
