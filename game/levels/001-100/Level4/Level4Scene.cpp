/*
 * Builds the tilting stage with the box on the left, then adds what fills the box and the level
 * object that drives it. The stage gives the box's edges, from which the mask and the filling are
 * measured, so it has to be built first. Level4 is given the filling's renderer and the ball's
 * trace maker and changes both when the ball lands.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level4/Level4.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/tilt/TiltBallIntoBoxScene.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The filling grows to 6 of its own units about its middle, which sits on the box's floor; a mask
// over the box's inside shows its upper half, so the box fills from the bottom up to just under
// the floor.
constexpr float FILLING_SCALE = 0.45f;

// The colour is passed by value, so the palette's own entry keeps its alpha.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The trail: each trace shrinks and fades away.
std::vector<TweenAnimationParams> TraceOut() {
    TweenAnimationParams shrink;
    shrink.AnimationTypo = AnimationType::Scale;
    // Not relative: 0.15 is the scale to end at, not a change to the current one.
    shrink.IsRelative = false;
    shrink.endValueV3 = {0.15f, 0.15f, 1.0f};
    shrink.Duration = 0.35f;
    shrink.EaseType = Engine::Ease::InQuad;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.35f;
    fade.EaseType = Engine::Ease::Linear;
    return {shrink, fade};
}

}  // namespace

void BuildLevel4Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;

    const Engine::Color box = Palette::ORANGE;
    TiltBallStage stage = TiltBallStage::Build(TiltBallStage::BoxSide::Left, box, TraceOut());

    constexpr float WALL = TiltBallStage::WALL;
    // One wall width comes off in total, half at each side, since boxMiddle stays the centre.
    const float innerWidth = stage.boxRight - stage.boxLeft - WALL;
    const float innerBottom = TiltBallStage::BOX_BOTTOM + WALL * 0.5f;
    const float boxMiddle = (stage.boxLeft + stage.boxRight) * 0.5f;
    // The mask covers the inside from innerBottom up to the floor's top; what the filling draws
    // outside it stays hidden.
    SceneBuilder::Object("BoxInside")
        .At(boxMiddle, (innerBottom + TiltBallStage::FLOOR_TOP) * 0.5f)
        .Scale(innerWidth, TiltBallStage::FLOOR_TOP - innerBottom)
        .Object()
        .AddComponent<Engine::SpriteMask>()
        .SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    // At full height the filling measures 6 * 0.45 = 2.7 and, centred on innerBottom, reaches 1.35
    // above it.
    SceneBuilder filling = SceneBuilder::Object("Filling")
                               .At(boxMiddle, innerBottom)
                               .Scale(FILLING_SCALE, FILLING_SCALE)
                               .Shape(Engine::SpriteShape::Rect, WithAlpha(Palette::BLUE, 0.85f))
                               .Order(1);
    Engine::SpriteRenderer& fillingRenderer = filling.Get<Engine::SpriteRenderer>();
    fillingRenderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    fillingRenderer.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    // Dividing by the scale cancels it, so the drawn width equals innerWidth. Height 0 leaves the
    // box empty until OnBallInBox.
    fillingRenderer.SetSize({innerWidth / FILLING_SCALE, 0.0f});

    SceneBuilder::Object("Level4").With<Level4>([&](Level4& level) {
        stage.Wire(level, question, "14_Ball_Bounce", box);
        level.fillingEffect = &fillingRenderer;
        level.traceMaker = &stage.ball.Get<Tools::TraceMaker>();
    });
}

}  // namespace Plumwick::Levels
