/*
 * Builds the scene of level 256 from the STAGES table: three stages on the same spot, each with
 * three boxes as children of its root. BuildBox makes one box and returns the references that the
 * Level256 component works with, and these are collected into a StageData for each stage. Nothing
 * is hidden here; the component shrinks the later stages and switches off the markers and opened
 * looks when it starts. The order in which a box gets its children matters, because the component
 * finds them by index.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level256/Level256.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float STAGE_Y = -0.4f;
// Boxes of 1.5 placed 1.9 apart sit at -1.9, 0 and 1.9 with gaps of 0.4, and the outer edges reach
// 2.65.
constexpr float BOX_STEP = 1.9f;
constexpr float BOX_SIZE = 1.5f;
constexpr float NUMBER_FONT_SIZE = 7.0f;
constexpr float LID_Y = 0.62f;
constexpr float GIFT_SIZE = 0.8f;
// The right box swells a little while it fades.
constexpr float CORRECT_SWELL = 1.3f;
const Engine::Color INSIDE{0.996f, 0.894f, 0.718f, 1.0f};

// Three boxes a stage; the player looks for the largest number each time.
struct StageNumbers {
    // Labels are plain text and are never compared as numbers. The index of the largest is set by
    // hand and counts from 0, so new labels need a new index: for -7, -2 and 0 it is 2.
    std::array<const char*, 3> labels;
    int correct;
};
constexpr std::array<StageNumbers, 3> STAGES{{
    {{"3", "8", "5"}, 1},
    {{"21", "12", "19"}, 0},
    {{"-7", "-2", "0"}, 2},
}};

// A box: a hidden marker, the hidden opened look (a gift inside the right one), drawn over the
// closed box, and its number on top.
Level256::BoxData BuildBox(Engine::Transform& stage, const std::string& name, float x, const char* label,
                           bool correct) {
    // The root itself is not scaled, so the collider takes the full box size here and the children
    // bring their own sizes. The number therefore is not stretched with the box.
    SceneBuilder box = SceneBuilder::Object(name, &stage)
                           .At(x, 0.0f)
                           .BoxCollider({BOX_SIZE, BOX_SIZE}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // This must stay the first child and the opened look the second, as Level256 addresses them as
    // children 0 and 1.
    box.Child(name + "Marker")
        .Scale(BOX_SIZE * 1.15f, BOX_SIZE * 1.15f)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.6f), {.innerRatio = 0.9f})
        .Order(1);
    // A parent without a shape of its own, so that switching it on or off shows or hides the
    // inside, the lid and the gift together, and its animation moves them as one.
    SceneBuilder opened = box.Child(name + "Opened").With<AnimationTrigger>([](AnimationTrigger& trigger) {
        trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.25f, 4)};
    });
    opened.Child(name + "Inside")
        .Scale(BOX_SIZE, BOX_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, INSIDE)
        .Order(3);
    opened.Child(name + "Lid")
        .At(-0.3f, LID_Y + 0.25f)
        .Rotation(25.0f)
        .Scale(BOX_SIZE, 0.25f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE)
        .Order(4);
    if (correct) {
        opened.Child(name + "Gift")
            .Scale(GIFT_SIZE, GIFT_SIZE)
            .Shape(Engine::SpriteShape::Star, Palette::YELLOW)
            .Order(5);
    }
    // Only this sprite is disabled or faded by the level. The number is a separate child with the
    // highest order, so it stays readable on an opened box.
    SceneBuilder closed = box.Child(name + "Closed")
                              .Scale(BOX_SIZE, BOX_SIZE)
                              .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE)
                              .Order(2);
    box.Child(name + "Number").Text(label, NUMBER_FONT_SIZE, Palette::INK).Order(6);

    // The start scale keeps its default here, since the level reads it from the root in Awake.
    Level256::BoxData data;
    data.root = &box.Object().GetTransform();
    data.toucher = &box.Get<Tools::Toucher>();
    data.spriteRenderer = &closed.Get<Engine::SpriteRenderer>();
    return data;
}

}  // namespace

// Three stages on the same spot, each of three numbered boxes; only the first shows at the start.
void BuildLevel256Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both names must match the default sound names in Level256, which this scene does not
    // override.
    SceneBuilder::Sound("131_Space_Explosion_Poof", {Engine::SoundSynthesizer::Noise(0.6f, 5.0f)});
    SceneBuilder::Sound("33_Slide_Set", {Engine::SoundSynthesizer::Sweep(500.0f, 900.0f, 0.15f)});

    Level256& level = SceneBuilder::Object("Level256").With<Level256>().Get<Level256>();
    // Replaces the default of 1.0, with which the right box would fade without swelling.
    level._correctTargetScale = CORRECT_SWELL;
    for (size_t s = 0; s < STAGES.size(); ++s) {
        const std::string stageName = "Stage" + std::to_string(s + 1);
        SceneBuilder stage = SceneBuilder::Object(stageName).At(0.0f, STAGE_Y);
        Level256::StageData data;
        data.root = &stage.Object().GetTransform();
        data.correctBoxIndex = STAGES[s].correct;
        for (int b = 0; b < 3; ++b) {
            // Subtracting 1 centres the row on the stage: b of 0, 1 and 2 gives -1.9, 0 and 1.9.
            const float x = BOX_STEP * static_cast<float>(b - 1);
            data.boxes.push_back(BuildBox(stage.Object().GetTransform(),
                                          stageName + "Box" + std::to_string(b + 1), x,
                                          STAGES[s].labels[static_cast<size_t>(b)], b == STAGES[s].correct));
        }
        level._stages.push_back(std::move(data));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
