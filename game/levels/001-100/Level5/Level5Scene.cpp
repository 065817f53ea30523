#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/001-100/Level5/Level5.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BAR_LENGTH = 2.8f;
constexpr float BAR_WIDTH = 0.4f;
// Half the width of the 9:16 screen, ten units tall.
constexpr float HALF_SCREEN_WIDTH = 2.8125f;
constexpr float HALF_SCREEN_HEIGHT = 5.0f;
// The lying bar's centre: just above the bottom edge's zone, where the standing bar's lower end
// comes to rest over it.
constexpr float LYING_BAR_Y = -4.35f;
// The standing bar starts in the middle, clear of the lying bar.
constexpr float STANDING_BAR_Y = 0.3f;

Tools::TriggerEmitter& Zone(const std::string& name, float x, float y, float width, float height) {
    return SceneBuilder::Object(name)
        .At(x, y)
        .BoxCollider({width, height}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
        .Get<Tools::TriggerEmitter>();
}

Tools::Dragger& Bar(const std::string& name, float width, float height, const Engine::Color& color,
                    Tools::DraggerBase::DragType dragType, int order) {
    SceneBuilder bar = SceneBuilder::Object(name)
                           .At(0.0f, 0.0f)
                           .Scale(width, height)
                           .Tag(Level5::BAR_TAG)
                           .Shape(Engine::SpriteShape::Rect, color)
                           .Order(order)
                           .BoxCollider({1.0f, 1.0f});
    bar.With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
        tween.startColor = color;
        tween.targetColor = Palette::GREEN;
    });
    Tools::Dragger& dragger = bar.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.dragType = dragType;
    dragger.autoResetPositionOnRelease = true;
    dragger.autoResetDuration = 0.3f;
    dragger.SetUpComponents();
    return dragger;
}

}  // namespace

void BuildLevel5Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    auto& questionTween = question.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    questionTween.startColor = Palette::INK;
    questionTween.targetColor = Palette::RED;
    questionTween.duration = 0.3f;

    // The lying bar rests near the bottom and wakes only once the standing bar, pushed down over it
    // to the bottom edge, sticks to it.
    Tools::Dragger& horizontal = Bar("HorizontalBar", BAR_LENGTH, BAR_WIDTH, Palette::BLUE,
                                     Tools::DraggerBase::DragType::Horizontal, 1);
    horizontal.GetTransform().SetPosition({0.0f, LYING_BAR_Y, 0.0f});
    horizontal.isActive = false;
    horizontal.GetComponent<Engine::BoxCollider2D>()->SetEnabled(false);
    Tools::Dragger& vertical =
        Bar("VerticalBar", BAR_WIDTH, BAR_LENGTH, Palette::RED, Tools::DraggerBase::DragType::Vertical, 2);
    vertical.GetTransform().SetPosition({0.0f, STANDING_BAR_Y, 0.0f});

    // Resting points: the standing bar on the bottom edge, the lying bar against the right edge.
    Engine::Transform& verticalRest = SceneBuilder::Object("VerticalBarRest")
                                          .At(0.0f, -HALF_SCREEN_HEIGHT + BAR_LENGTH * 0.5f)
                                          .Object()
                                          .GetTransform();
    Engine::Transform& horizontalRest = SceneBuilder::Object("HorizontalBarRest")
                                            .At(HALF_SCREEN_WIDTH - BAR_LENGTH * 0.5f, LYING_BAR_Y)
                                            .Object()
                                            .GetTransform();

    // The level puts the edge zones on the screen's edges when it starts. The bottom one stays
    // clear of the lying bar; the right one runs along the whole edge, down to the lying bar.
    Tools::TriggerEmitter& bottomEdge = Zone("BottomEdge", 0.0f, -HALF_SCREEN_HEIGHT, 1.2f, 0.6f);
    Tools::TriggerEmitter& rightEdge =
        Zone("RightEdge", HALF_SCREEN_WIDTH, 0.0f, 0.6f, 2.0f * HALF_SCREEN_HEIGHT);
    // Where the question text stands under the shell's top bar.
    Tools::TriggerEmitter& questionZone = Zone("QuestionZone", 0.0f, 2.9f, 2.0f * HALF_SCREEN_WIDTH, 1.8f);

    SceneBuilder::Object("Level5").With<Level5>([&](Level5& level) {
        level.verticalDragger = &vertical;
        level.verticalDraggerSnapPointTE = &bottomEdge;
        level.verticalDraggerSnapPoint = &verticalRest;
        level.horizontalDragger = &horizontal;
        level.horizontalDraggerSnapPointTE = &rightEdge;
        level.horizontalDraggerSnapPoint = &horizontalRest;
        level.levelTextDraggerTE = &questionZone;
        level.levelTextColorTween = &questionTween;
        level.dragSFX = "33_Slide_Set";
        level.AddColorItemOnSuccess(vertical.GetComponent<Tools::AutoColorTween>());
        level.AddColorItemOnSuccess(horizontal.GetComponent<Tools::AutoColorTween>());
        level.SetLevelTextColor(Palette::INK);
    });
}

}  // namespace Plumwick::Levels
