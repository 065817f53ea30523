#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level58/Level58.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/FillableTriangle.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float TRIANGLE_SIZE = 1.9f;
constexpr float OUTLINE_SIZE = 2.15f;
// World units a swipe must run, for its direction and for the wrong-way check alike, so that both
// are seen in the same frame.
constexpr float SWIPE_LENGTH = 0.5f;
// Half of each option's range of swipe angles either side of its direction.
constexpr float HALF_RANGE = 45.0f;

struct TriangleDef {
    const char* name;
    float x;
    float y;
    // Where the tip points, degrees counter-clockwise from +x.
    float direction;
    Engine::Color color;
};

constexpr float TOP_ROW_Y = 0.9f;
constexpr float BOTTOM_ROW_Y = -2.0f;
constexpr float COLUMN_X = 1.35f;

const std::array<TriangleDef, 4> TRIANGLES = {{
    {"TriangleUp", -COLUMN_X, TOP_ROW_Y, 90.0f, Palette::RED},
    {"TriangleRight", COLUMN_X, TOP_ROW_Y, 0.0f, Palette::BLUE},
    {"TriangleDown", -COLUMN_X, BOTTOM_ROW_Y, 270.0f, Palette::YELLOW},
    {"TriangleLeft", COLUMN_X, BOTTOM_ROW_Y, 180.0f, Palette::PURPLE},
}};

// The option of a direction; around 0 its negative lower end makes it read angles -180..180.
Tools::Swiper::SwipeOption OptionFor(float direction) {
    return Tools::Swiper::SwipeOption(direction - HALF_RANGE, direction + HALF_RANGE, SWIPE_LENGTH);
}

Level58::Triangle BuildTriangle(const TriangleDef& def) {
    SceneBuilder parent =
        SceneBuilder::Object(def.name).At(def.x, def.y).BoxCollider({OUTLINE_SIZE, OUTLINE_SIZE}, true);
    Tools::Swiper& swiper = parent.With<Tools::Swiper>().Get<Tools::Swiper>();
    swiper.SetUpCollider();
    swiper.dragSize = SWIPE_LENGTH;
    // The other three directions are plain wrong ones; only the first option fills.
    swiper.swipeOptions = {OptionFor(def.direction)};
    parent.With<AnimationTrigger>(
        [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.12f)}; });
    Engine::SpriteRenderer& fillRenderer =
        Kit::FillableTriangle(parent, def.name, def.direction, TRIANGLE_SIZE, OUTLINE_SIZE, def.color);
    return Level58::Triangle{.TriangleParentTransform = &parent.Object().GetTransform(),
                             .TriangleSwiper = &swiper,
                             .TriangleFillingSpriteRenderer = &fillRenderer,
                             .OuterAnimationTrigger = &parent.Get<AnimationTrigger>()};
}

}  // namespace

void BuildLevel58Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    Level58& level = SceneBuilder::Object("Level58").With<Level58>().Get<Level58>();
    for (const TriangleDef& def : TRIANGLES) {
        level.triangles.push_back(BuildTriangle(def));
        level.AddColorItemOnSuccess(
            level.triangles.back().TriangleFillingSpriteRenderer->GetComponent<Tools::AutoColorTween>());
    }
    level.growSFX = "58_Grow_Fill_Set_Slide";
    level.shakeSFX = "24_Wrong_Shake";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
