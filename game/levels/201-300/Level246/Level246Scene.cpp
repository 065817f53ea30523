/*
 * Builds the camera, the question, the drop sound, the level component and then seven draggable
 * boxes. The level has to exist before the boxes, because each box registers its success tween
 * with it while being built. The references collected for a box go into the level's list, where
 * its position becomes the index the level uses for it.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level246/Level246.h"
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

// The level's own sound name is not set in this file, so its default has to match this string or
// the registered sound is not the one asked for.
constexpr const char* WHOOSH_SFX = "147_Move_Whoosh_Short";
constexpr glm::vec2 BOX_SIZE{1.1f, 0.8f};
constexpr float GLOW_SWELL = 1.25f;
constexpr float GLOW_SECONDS = 0.3f;

// Strewn over the screen below the question.
constexpr std::array<glm::vec2, Level246::BOX_COUNT> BOXES = {{
    {-1.6f, 1.3f},
    {1.5f, 1.6f},
    {0.0f, 0.2f},
    {-1.7f, -1.1f},
    {1.6f, -1.4f},
    {-0.8f, -2.9f},
    {1.1f, -3.9f},
}};
// Matched to the positions by index, so both arrays need one entry per box.
const std::array<Engine::Color, Level246::BOX_COUNT> COLORS = {
    Palette::RED,  Palette::ORANGE, Palette::YELLOW, Palette::GREEN,
    Palette::BLUE, Palette::PURPLE, Palette::PINK,
};

// Returns references to the box's parts, with the animation trigger taken from the glow and the
// sprite from the box itself. The level measures alignment on that sprite, so the swelling glow
// cannot shift the result.
Level246::BoxData BuildBox(Level246& level, int index) {
    const std::string name = "Box" + std::to_string(index + 1);
    const glm::vec2 at = BOXES[static_cast<size_t>(index)];
    const Engine::Color& color = COLORS[static_cast<size_t>(index)];
    SceneBuilder box =
        SceneBuilder::Object(name)
            .At(at.x, at.y)
            .Scale(BOX_SIZE.x, BOX_SIZE.y)
            .Shape(Engine::SpriteShape::RoundedRect, color, {.cornerRadius = 0.12f})
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                dragger.SetUpComponents();
                dragger.isBoundDrag = false;
            })
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    // A glow around the box, so its nod leaves the box's own bounds alone.
    SceneBuilder glow = box.Child(name + "Glow")
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.0f),
                                   {.cornerRadius = 0.12f})
                            .Order(0)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(GLOW_SWELL, GLOW_SECONDS);
                            });
    auto& tween = box.Object().AddComponent<Tools::AutoColorTween>();
    // Starting from the box's own colour avoids a jump on success. The fourth box is green already
    // and so keeps its colour.
    tween.startColor = color;
    tween.targetColor = Palette::GREEN;
    level.AddColorItemOnSuccess(&tween);
    Level246::BoxData data;
    data.root = &box.Object().GetTransform();
    data.dragger = &box.Get<Tools::Dragger>();
    data.triggerEmitter = &box.Get<Tools::TriggerEmitter>();
    data.spriteRenderer = &box.Get<Engine::SpriteRenderer>();
    data.animationTrigger = &glow.Get<AnimationTrigger>();
    return data;
}

}  // namespace

// The question and seven boxes of seven colours strewn below it.
void BuildLevel246Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Sweep(300.0f, 600.0f, 0.12f)});

    Level246& level = SceneBuilder::Object("Level246").With<Level246>().Get<Level246>();
    level.SetLevelTextColor(Palette::INK);
    for (int i = 0; i < Level246::BOX_COUNT; ++i) {
        level._boxes.push_back(BuildBox(level, i));
    }
}

}  // namespace Plumwick::Levels
