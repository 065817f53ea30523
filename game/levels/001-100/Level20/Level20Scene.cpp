#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/UI/MenuButtonFace.h"
#include "game/levels/001-100/Level20/Level20.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Where the shell's menu button stands on a 9:16 screen; the level moves the copy onto the real
// button's exact place once the layout is there.
constexpr float COPY_X = -2.2f;
constexpr float COPY_Y = 4.35f;
// The menu button is 140 of the layout's 1920 reference pixels across; the world is 10 units tall.
constexpr float COPY_DIAMETER = 140.0f / 1920.0f * 10.0f;
constexpr float SQUARE = 1.1f;
constexpr float SQUARE_SPACING = 1.55f;
constexpr float SQUARES_Y = -1.2f;
// The hole is the button's round shape, whatever the language's word: as tall as a line of the
// question, and a little larger than the copy sunk into it at half its size.
constexpr float HOLE_DIAMETER = 0.56f * COPY_DIAMETER;

// A bounce of a square's face, which is drawn at SQUARE scale.
TweenAnimationParams Pulse() {
    TweenAnimationParams pulse;
    pulse.AnimationTypo = AnimationType::Scale;
    pulse.IsRelative = false;
    pulse.endValueV3 = {1.18f * SQUARE, 1.18f * SQUARE, 1.0f};
    pulse.Duration = 0.1f;
    pulse.loops = 2;
    pulse.loopType = Engine::LoopType::Yoyo;
    return pulse;
}

// The menu button's dark face (the one it shows in a level that sets no colour theme), drawn from
// the button's own description. The object keeps scale 1 and the plate is drawn at the button's
// size, so sinking to half scale reads as half the button.
SceneBuilder BuildMenuButtonCopy() {
    SceneBuilder copy = SceneBuilder::Object("MenuButtonCopy");
    copy.At(COPY_X, COPY_Y)
        .Shape(Engine::SpriteShape::Circle, MenuButtonFace::DARK)
        .Order(20)
        .Tag(Level20::DRAGGABLE_TAG)
        .CircleCollider(0.5f * COPY_DIAMETER, true)
        .With<Tools::Dragger>([](Tools::Dragger& dragger) {
            dragger.autoResetPositionOnRelease = true;
            dragger.SetUpComponents();
        });
    Engine::SpriteRenderer& plate = copy.Get<Engine::SpriteRenderer>();
    plate.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    plate.SetSize({COPY_DIAMETER, COPY_DIAMETER});
    int bar = 1;
    for (const float y : MenuButtonFace::BAR_CENTRES) {
        copy.Child("Bar" + std::to_string(bar++))
            .At(0.0f, y * COPY_DIAMETER)
            .Scale(MenuButtonFace::BAR_WIDTH * COPY_DIAMETER, MenuButtonFace::BAR_HEIGHT * COPY_DIAMETER)
            .Shape(Engine::SpriteShape::Rect, MenuButtonFace::LIGHT)
            .Order(21);
    }
    return copy;
}

Level20::ClickableSquare BuildSquare(int number, float x, const Engine::Color& color) {
    SceneBuilder parent = SceneBuilder::Object("Square" + std::to_string(number));
    parent.At(x, SQUARES_Y);
    parent.Object().GetTransform().SetLocalScale(glm::vec3(0.0f));
    Engine::Color clear = color;
    clear.a = 0.0f;
    SceneBuilder face = parent.Child("Square" + std::to_string(number) + "Face");
    face.Scale(SQUARE, SQUARE)
        .Shape(Engine::SpriteShape::RoundedRect, clear, Engine::ShapeOptions{.cornerRadius = 0.24f})
        .Order(4)
        .BoxCollider({1.0f, 1.0f}, true)
        .With<Tools::Toucher>()
        .With<AnimationTrigger>([](AnimationTrigger& trigger) { trigger.animationParams = {Pulse()}; });

    Level20::ClickableSquare square;
    square.squareToucher = &face.Get<Tools::Toucher>();
    square.clickedAnimationTriggers = {&face.Get<AnimationTrigger>()};
    square.squareSpriteRenderer = &face.Get<Engine::SpriteRenderer>();
    square.squareParentTransform = &parent.Object().GetTransform();
    return square;
}

}  // namespace

// Three squares that only bounce, a hole laid over the question's tricky word, and the copy of the
// menu button, which is the one button that fits.
void BuildLevel20Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question();

    SceneBuilder copy = BuildMenuButtonCopy();

    // The setter lays the clear spot over the word; the hole in it keeps the button's shape.
    SceneBuilder spot = SceneBuilder::Object("HoleSpot");
    spot.Shape(Engine::SpriteShape::Rect, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    spot.Active(false);
    SceneBuilder hole = spot.Child("Hole");
    hole.Scale(HOLE_DIAMETER, HOLE_DIAMETER)
        .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
        .CircleCollider(0.5f, true);
    hole.With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });

    SceneBuilder setterObject = SceneBuilder::Object("TrickyPlaceSetter");
    setterObject.With<Tools::TrickyPlaceSetter>([&spot](Tools::TrickyPlaceSetter& setter) {
        Tools::TrickyPlaceSetter::TrickyConfigs config;
        config.worldSprite = &spot.Get<Engine::SpriteRenderer>();
        config.sizeMultiplier = {1.0f, 1.0f, 1.0f};
        config.index = 0;
        setter.trickyConfigs.push_back(config);
    });

    Level20& level = SceneBuilder::Object("Level20").With<Level20>().Get<Level20>();
    level.squares = {
        BuildSquare(1, -SQUARE_SPACING, Palette::RED),
        BuildSquare(2, 0.0f, Palette::YELLOW),
        BuildSquare(3, SQUARE_SPACING, Palette::BLUE),
    };
    level.menuButtonOnSprite = &copy.Object().GetTransform();
    level.trickyPlaceSetter = &setterObject.Get<Tools::TrickyPlaceSetter>();
    level.questionText = question.text;
    level.levelText = &question;
    level.circleTE = &hole.Get<Tools::TriggerEmitter>();
    level.circleDragger = &copy.Get<Tools::Dragger>();
    level.bellSFX = "20_Positive_Bell";
}

}  // namespace Plumwick::Levels
