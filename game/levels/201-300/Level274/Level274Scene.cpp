/*
 * Builds the level in code: camera, question, sound, the Level274 component and its row of
 * tappable shapes. The component is made before the shapes because Picture registers colour
 * changes with it. A shape gets a circle and a triangle as children with one of them active, and
 * from that activity Level274 works out the starting shape. The items have to be in _items before
 * the level's Start runs, as it records and listens to what it finds there.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level274/Level274.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float ROW_Y = 0.3f;
constexpr float SPACING = 0.76f;
constexpr float SHAPE_SIZE = 0.62f;
// The first six must read circle, circle, triangle, circle, triangle, circle; the seventh is spare.
constexpr std::array<bool, 7> STARTS_AS_CIRCLE = {false, true, true, false, false, false, true};

SceneBuilder Picture(Level274& level, const SceneBuilder& shape, const char* name, Engine::SpriteShape kind,
                     const Engine::Color& color, bool shown) {
    SceneBuilder picture = shape.Child(name)
                               .Scale(SHAPE_SIZE, SHAPE_SIZE)
                               .Shape(kind, color)
                               .Order(3)
                               .Active(shown)
                               .With<Tools::AutoColorTween>([color](Tools::AutoColorTween& tween) {
                                   tween.startColor = color;
                                   tween.targetColor = Palette::GREEN;
                               });
    // Has to stay the picture's first child, since the level looks for the click trigger there.
    // Alpha 0 keeps it unseen until the animation runs.
    picture.Child(std::string(name) + "Click")
        .Shape(kind, Palette::Faded(color, 0.0f))
        .Order(2)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.6f, 0.3f); });
    // Both pictures of a pair are registered, shown or not, because the spare shape may end as
    // either.
    level.AddColorItemOnSuccess(&picture.Get<Tools::AutoColorTween>());
    return picture;
}

}  // namespace

// A row of seven shapes under the question, each a circle or a triangle.
void BuildLevel274Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name must match the level's transition field, which is what a morph asks to play.
    SceneBuilder::Sound("112_Sub_Bass_Transition_Short",
                        {Engine::SoundSynthesizer::Sweep(90.0f, 40.0f, 0.4f)});

    Level274& level = SceneBuilder::Object("Level274").With<Level274>().Get<Level274>();
    level._minScale = 0.1f;
    // Centres the row on x = 0: six gaps of 0.76, halved, put the first shape at -2.28 and the
    // last at 2.28.
    const float left = -SPACING * static_cast<float>(STARTS_AS_CIRCLE.size() - 1) / 2.0f;
    // Measured against the winning pattern, shapes 1, 3, 4 and 6 start wrong, so four morphs are
    // the fewest that win.
    for (size_t i = 0; i < STARTS_AS_CIRCLE.size(); ++i) {
        // The collider is as wide as the spacing, so neighbouring tap areas meet without
        // overlapping; its height is 0.62 * 1.4 = 0.868.
        SceneBuilder shape =
            SceneBuilder::Object("Shape" + std::to_string(i + 1))
                .At(left + SPACING * static_cast<float>(i), ROW_Y)
                .BoxCollider({SPACING, SHAPE_SIZE * 1.4f}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        Level274::MorphItem item;
        item.ParentToucher = &shape.Get<Tools::Toucher>();
        item.Circle =
            &Picture(level, shape, "Circle", Engine::SpriteShape::Circle, Palette::BLUE, STARTS_AS_CIRCLE[i])
                 .Get<Engine::SpriteRenderer>();
        item.Triangle = &Picture(level, shape, "Triangle", Engine::SpriteShape::Triangle, Palette::ORANGE,
                                 !STARTS_AS_CIRCLE[i])
                             .Get<Engine::SpriteRenderer>();
        level._items.push_back(item);
    }
}

}  // namespace Plumwick::Levels
