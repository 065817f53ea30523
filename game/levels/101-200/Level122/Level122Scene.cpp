/*
 * Builds the question, the answer field, the bar and the star, then hands the level references to
 * the parts it drives. The bar starts empty, and the star carries an animation that waits for the
 * level to trigger it. Level122 creates none of these itself, so each reference it uses has to be
 * set here.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level122/Level122.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Reference pixels of the 1080 x 1920 canvas.
const glm::vec2 BAR_SIZE{700.0f, 70.0f};
constexpr float BAR_Y = -80.0f;

}  // namespace

// The question, the answer field, and below it the bar the right answer fills.
void BuildLevel122Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    AnswerField answer = BuildAnswerField();
    // One character more than the answer "85" needs, so a wrong entry such as "850" can be typed
    // too.
    answer.input.SetCharacterLimit(3);
    MobileCaret& caret = AddPlaceholderAndCaret(answer);

    // Same size and place as the green bar, so it shows wherever the fill has not yet reached.
    AddUiImage("FillBack", answer.canvas, BAR_SIZE, {0.0f, BAR_Y}, {0.9f, 0.9f, 0.88f, 1.0f});
    Engine::Image& fill = AddUiImage("FillBar", answer.canvas, BAR_SIZE, {0.0f, BAR_Y}, Palette::GREEN);
    // As a filled image it shows the share given by its fill amount. Level122 moves that evenly
    // from 0 to 1 in 1.5 seconds, so after 0.75 seconds 350 of the 700 pixels are green.
    fill.SetType(Engine::Image::ImageType::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);

    // Built at full size and visible; Level122::Start is what hides it until the bar is full.
    SceneBuilder star =
        SceneBuilder::Object("Star")
            .At(0.0f, -2.4f)
            .Scale(1.4f, 1.4f)
            .Shape(Engine::SpriteShape::Star, Palette::YELLOW, {.points = 5, .innerRatio = 0.45f})
            .Order(5)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.4f, 0.2f)}; });

    Level122& level = SceneBuilder::Object("Level122").With<Level122>().Get<Level122>();
    // These are the fields that Level122 checks before use: an unset one would silently skip its
    // part of the level.
    level._inputField = &answer.input;
    level._fillImage = &fill;
    level._shapeAnimTrigger = &star.Get<AnimationTrigger>();
    level._dropAnimation = &answer.drop;
    level._mobileCaret = &caret;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
