/*
 * Builds the scene of level 6: the question, the 6 that is laid over it, the hidden button, the
 * gravity reader and the hint. The parts are made first and the Level6 object after them, because
 * it is given pointers to their components. The 6, the button and the hint all start inactive; the
 * placement brings out the first, and the level's own code switches the other two.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/001-100/Level6/Level6.h"
#include "game/levels/001-100/Level6/Level6QuestionSix.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/CircleButtonOnSprite.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/GravityDirectionSetter.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The placement gives the 6 the question's font size; this only holds until then.
constexpr float SIX_FONT_SIZE = 4.0f;
constexpr float BUTTON_Y = -3.1f;
constexpr float BUTTON_DIAMETER = 1.3f;

// Works on its own copy of the colour, so the palette entry passed in keeps its alpha.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The hint: a small phone that keeps turning over.
void BuildTutorial(Level6& level) {
    SceneBuilder tutorial = SceneBuilder::Object("Tutorial").At(1.7f, -3.1f);
    SceneBuilder phone = tutorial.Child("TutorialPhone")
                             .Scale(0.55f, 1.0f)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT)
                             .Order(1);
    // Child scales multiply with the phone's 0.55 by 1.0, so the screen is 0.44 wide and 0.8 high
    // and leaves a dark rim around it.
    phone.Child("TutorialScreen")
        .Scale(0.8f, 0.8f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER)
        .Order(2);
    // A dark strip near one end of the screen. Without it the phone would look the same at 0 and
    // at 180 degrees, and the turn would be hard to read.
    phone.Child("TutorialTop")
        .At(0.0f, 0.3f)
        .Scale(0.4f, 0.06f)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(3);
    TweenAnimationParams turn;
    turn.AnimationTypo = AnimationType::LocalRotate;
    turn.IsRelative = false;
    turn.endValueV3 = {0.0f, 0.0f, 180.0f};
    turn.Duration = 1.0f;
    turn.EaseType = Engine::Ease::InOutQuad;
    // Repeats without end, and Yoyo runs every second pass backwards: one second from 0 to 180
    // degrees, the next one back to 0.
    turn.loops = -1;
    turn.loopType = Engine::LoopType::Yoyo;
    phone.With<AnimationTrigger>([&](AnimationTrigger& trigger) {
        trigger.animationParams = {turn};
        trigger.autoPlayOnStart = true;
        trigger.useLocalRotationForOrigin = true;
    });
    // The level's hint loop decides when this is seen.
    tutorial.Active(false);
    level.tutorialObject = &tutorial.Object();
}

}  // namespace

void BuildLevel6Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    // Level6QuestionSix loads the texts itself, to place the 6 once they are laid out.
    question.initializeOnStart = false;

    // Reads which way is down; it turns only its own, unseen object.
    SceneBuilder gravity = SceneBuilder::Object("GravityDirection").With<Tools::GravityDirectionSetter>();

    // The question's own 6 is not drawn: this one stands in its place, shown once placed.
    SceneBuilder six = SceneBuilder::Object("Six").Text("6", SIX_FONT_SIZE, Palette::INK);
    // The duration equals Level6::SIX_SCALE_SECONDS, so recolouring and growing take equally long.
    six.With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
        tween.startColor = Palette::INK;
        tween.targetColor = Palette::GREEN;
        tween.duration = 0.4f;
    });
    six.Active(false);
    SceneBuilder setter = SceneBuilder::Object("QuestionSix")
                              .With<Tools::TrickyPlaceSetter>([&](Tools::TrickyPlaceSetter& placer) {
                                  placer.trickyConfigs.emplace_back(&six.Get<Engine::TextRenderer>(), 0);
                              });
    // Added in a second step because it needs the address of the TrickyPlaceSetter, which must
    // already be on the object.
    setter.With<Level6QuestionSix>([&](Level6QuestionSix& placement) {
        placement.levelText = &question;
        placement.trickyPlaceSetter = &setter.Get<Tools::TrickyPlaceSetter>();
    });

    // The disc and its icon start with alpha 0, the value from which the level fades them in. The
    // collider radius is in the object's own units: 0.5 at scale 1.3 gives 0.65, half of
    // BUTTON_DIAMETER.
    SceneBuilder button = SceneBuilder::Object("Button")
                              .At(0.0f, BUTTON_Y)
                              .Scale(BUTTON_DIAMETER, BUTTON_DIAMETER)
                              .Shape(Engine::SpriteShape::Circle, WithAlpha(Palette::GREEN, 0.0f))
                              .Order(1)
                              .CircleCollider(0.5f, true);
    // The button component and the level both point to this one toucher, so the level can shut off
    // taps through isActive while the button is still fading.
    Tools::Toucher& toucher = button.With<Tools::Toucher>().Get<Tools::Toucher>();
    toucher.SetUpCollider();
    toucher.isActive = false;
    button.With<Tools::CircleButtonOnSprite>(
        [&](Tools::CircleButtonOnSprite& circle) { circle.toucher = &toucher; });
    // The icon's size follows from its parent: 0.55 of 1.3 is about 0.72.
    SceneBuilder icon = button.Child("ButtonIcon")
                            .Scale(0.55f, 0.55f)
                            .Shape(Engine::SpriteShape::Star, WithAlpha(Palette::WHITE, 0.0f))
                            .Order(2);

    SceneBuilder::Object("Level6").With<Level6>([&](Level6& level) {
        level.gravityDirectionSetter = &gravity.Get<Tools::GravityDirectionSetter>();
        level.sixTextColorTween = &six.Get<Tools::AutoColorTween>();
        level.circleButtonOnSprite = &button.Get<Tools::CircleButtonOnSprite>();
        level.buttonToucher = &toucher;
        // The icon is listed beside the disc because the level fades each renderer by itself; one
        // left out would stay at alpha 0.
        level.buttonSpriteRenderers = {&button.Get<Engine::SpriteRenderer>(),
                                       &icon.Get<Engine::SpriteRenderer>()};
        BuildTutorial(level);
        level.AddColorItemOnSuccess(&six.Get<Tools::AutoColorTween>());
        level.SetLevelTextColor(Palette::INK);
    });
    button.Active(false);
}

}  // namespace Plumwick::Levels
