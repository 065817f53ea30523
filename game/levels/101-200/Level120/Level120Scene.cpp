#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/device/ArOrigin.h"
#include "engine/device/ArSessionComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level120/Level120.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using Direction = Level120::ArrowDirection;

// The column of arrows, top to bottom, in the order they are done.
const std::array<Direction, 4> ARROWS = {Direction::Up, Direction::Down, Direction::Down, Direction::Up};
constexpr float TOP_Y = 0.8f;
constexpr float SPACING = 1.5f;
// An arrow's length runs along the column (the shape points along its x before turning).
constexpr float ARROW_LENGTH = 1.2f;
constexpr float ARROW_WIDTH = 1.2f;
const Engine::Color EMPTY_COLOR{0.451f, 0.471f, 0.529f, 0.28f};
// The mask stretched to 1.5 covers an arrow from tail to head.
constexpr float MASK_WIDTH = 1.6f;

Level120::ArrowData BuildArrow(size_t index, Direction direction) {
    const std::string name = "Arrow" + std::to_string(index + 1);
    const float turn = direction == Direction::Up ? 90.0f : -90.0f;
    SceneBuilder root = SceneBuilder::Object(name).At(0.0f, TOP_Y - SPACING * static_cast<float>(index));
    root.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.12f)}; });
    // The arrow's place, pale until its fill is swept in over it.
    root.Child(name + "Empty")
        .Rotation(turn)
        .Scale(ARROW_LENGTH, ARROW_WIDTH)
        .Shape(Engine::SpriteShape::Arrow, EMPTY_COLOR)
        .Order(1);
    SceneBuilder fill = root.Child(name + "Fill")
                            .Rotation(turn)
                            .Scale(ARROW_LENGTH, ARROW_WIDTH)
                            .Shape(Engine::SpriteShape::Arrow, Palette::ORANGE)
                            .Order(3);
    Level120::ArrowData arrow;
    arrow.ArrowSprite = &fill.Get<Engine::SpriteRenderer>();
    arrow.TargetDirection = direction;
    arrow.FailAnimationTrigger = &root.Get<AnimationTrigger>();
    return arrow;
}

}  // namespace

// A column of arrows to follow with the whole phone, each filled by a mask sweeping from its tail.
void BuildLevel120Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("10_Chime_Button", {Engine::SoundSynthesizer::Chord({1568.0f, 2093.0f}, 0.35f)});

    SceneBuilder mask = SceneBuilder::Object("FillMask");
    mask.Child("FillMaskShape")
        .At(0.0f, 0.5f)
        .Scale(MASK_WIDTH, 1.0f)
        .With<Engine::SpriteMask>([](Engine::SpriteMask& shape) {
            shape.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
        });

    // The phone's camera rig: the session runs while the scene is open, and the rig's camera
    // follows the phone from the world origin.
    SceneBuilder session = SceneBuilder::Object("AR Session").With<Engine::ArSessionComponent>();
    SceneBuilder origin = SceneBuilder::Object("XR Origin").With<Engine::ArOrigin>();
    origin.Get<Engine::ArOrigin>().camera = &origin.Child("AR Camera").Object().GetTransform();

    Level120& level = SceneBuilder::Object("Level120").With<Level120>().Get<Level120>();
    level.arSession = &session.Get<Engine::ArSessionComponent>();
    level.xrOrigin = &origin.Get<Engine::ArOrigin>();
    for (size_t i = 0; i < ARROWS.size(); ++i) {
        level._arrows.push_back(BuildArrow(i, ARROWS[i]));
    }
    level._sharedFillMask = &mask.Object().GetTransform();
    level.fillSFX = "10_Chime_Button";
    level.failSFX = "45_Poof_Explosion_Pop";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
