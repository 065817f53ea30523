/*
 * Lays out the number carousel level and connects its parts to the level component. The labels
 * share one spot between two arrows, with the shared answer field and submit button below. The
 * level gets references only; it looks up sprites, caret and colours itself in Start, so the
 * references must be set before Start runs and the child order under the submit button must be
 * kept.
 */
#include "game/levels/kit/carousel/NumberCarouselScene.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/TypedAnswerScene.h"
#include "game/levels/kit/carousel/NumberCarouselLevel.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float LABEL_Y = 1.4f;
constexpr float LABEL_FONT_SIZE = 9.0f;
constexpr float ARROW_X = 2.0f;
constexpr float ARROW_SIZE = 1.1f;
constexpr float SUBMIT_Y = -2.6f;
// The size of the shared submit face.
constexpr float SUBMIT_WIDTH = 2.6f;
constexpr float SUBMIT_HEIGHT = 1.0f;
constexpr float PULSE_SIZE = 2.9f;
constexpr float PULSE_SWELL = 3.5f;
// Reference pixels of the 1080 x 1920 canvas: the field sits between the labels and the button.
constexpr float FIELD_Y = -250.0f;
constexpr float FIELD_WIDTH = 520.0f;

const Engine::Color LABEL_COLOR = Palette::INK;
const Engine::Color ARROW_COLOR = Palette::BLUE;

// One arrow shape serves both sides: a turn of 180 degrees gives the left arrow and 0 the right.
Tools::Toucher& Arrow(const std::string& name, float x, float turn) {
    SceneBuilder arrow = SceneBuilder::Object(name)
                             .At(x, LABEL_Y)
                             .Rotation(turn)
                             .Scale(ARROW_SIZE, ARROW_SIZE)
                             .Shape(Engine::SpriteShape::Arrow, ARROW_COLOR)
                             .Order(2)
                             .BoxCollider({1.0f, 1.0f}, true)
                             .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                 toucher.SetUpCollider();
                                 toucher.bounceOnClick = true;
                             });
    return arrow.Get<Tools::Toucher>();
}

}  // namespace

void BuildNumberCarouselScene(NumberCarouselLevel& level, const std::array<std::string, 4>& labels) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // The array index is the page order, so labels[0] is the page shown first. All labels stand at
    // the same position and are created visible; the level's Start then makes all but the first
    // transparent.
    for (size_t i = 0; i < labels.size(); ++i) {
        SceneBuilder label = SceneBuilder::Object("Label" + std::to_string(i))
                                 .At(0.0f, LABEL_Y)
                                 .Text(labels[i], LABEL_FONT_SIZE, LABEL_COLOR)
                                 .Order(3);
        level._texts[i] = &label.Get<Engine::TextRenderer>();
    }
    level._leftButton = &Arrow("LeftArrow", -ARROW_X, 180.0f);
    level._rightButton = &Arrow("RightArrow", ARROW_X, 0.0f);

    AnswerField answer = BuildAnswerField("AnswerField", {0.0f, FIELD_Y}, FIELD_WIDTH);
    // The returned caret is not needed here, because the level finds it from the input field.
    AddPlaceholderAndCaret(answer);

    // AddSubmitFace has its 2.6 by 1 size written in, so SUBMIT_WIDTH and SUBMIT_HEIGHT must
    // change together with it or the touch area no longer fits the face.
    SceneBuilder submit = SceneBuilder::Object("SubmitButton")
                              .At(0.0f, SUBMIT_Y)
                              .BoxCollider({SUBMIT_WIDTH, SUBMIT_HEIGHT}, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                  toucher.SetUpCollider();
                                  toucher.bounceOnClick = true;
                              });
    // Called before the pulse is added, so the face is the button's first child. The level reads
    // the submit sprite from that child and would recolour the ring if the order were swapped.
    Tools::AutoColorTween& face = AddSubmitFace(submit.Object().GetTransform());
    // A ring that swells out of the button when an answer is judged; hidden until then.
    SceneBuilder pulse = submit.Child("SubmitPulse")
                             .Scale(PULSE_SIZE, PULSE_SIZE)
                             .Shape(Engine::SpriteShape::Ring, Palette::BLUE, {.innerRatio = 0.9f})
                             .Order(1)
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 trigger.animationParams = Kit::SwellAndFade(PULSE_SWELL, 0.5f);
                             });

    level._submitButton = &submit.Get<Tools::Toucher>();
    // The level takes the ring's sprite from the object this trigger is on, so shape and trigger
    // have to stay on the same object. Start then sets that sprite's alpha to 0.
    level._submintAnimation = &pulse.Get<AnimationTrigger>();
    level._inputField = &answer.input;
    level.dropAnimation = &answer.drop;
    level.AddColorItemOnSuccess(&face);
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
