#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/levels/001-100/Level33/Level33.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherScalerOnClick.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/DeviceOrientationDetector.h"
#include "game/levels/kit/text/TrickyPlaceSetter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
using Tools::TrickyPlaceSetter;
namespace Palette = Kit::Palette;

constexpr float BUTTON_Y = -2.6f;
constexpr float BUTTON_WIDTH = 3.6f;
constexpr float BUTTON_HEIGHT = 1.1f;
// The fill is drawn in a quarter-size space, so its full drawn height covers the button.
constexpr float FILL_SCALE = BUTTON_HEIGHT / Level33::FILL_HEIGHT;
// Canvas units per world unit on the button word's canvas, which follows the screen's height as
// the camera does (1920 reference units over 10 world units).
constexpr float CANVAS_PER_WORLD = 192.0f;
constexpr float BUTTON_FONT_SIZE = 84.0f;
// How far the loose pieces of the question stand off their line.
constexpr float PIECE_LIFT = 0.17f;
// World sprites and texts placed over the level's canvases draw just under them; the button draws
// under its word.
constexpr int BUTTON_ORDER = -40;

TweenAnimationParams PopIn(float size) {
    TweenAnimationParams pop;
    pop.AnimationTypo = AnimationType::Scale;
    pop.IsRelative = false;
    pop.endValueV3 = {size, size, 1.0f};
    pop.Duration = 0.3f;
    pop.EaseType = Engine::Ease::OutBack;
    return pop;
}

// A loose piece: a world text the setter lays over its word, hidden until then.
Engine::TextRenderer& Piece(const char* name, Engine::Transform* parent = nullptr) {
    SceneBuilder piece = SceneBuilder::Object(name, parent);
    piece.Text("", 1.0f, Palette::INK).Active(false);
    return piece.Get<Engine::TextRenderer>();
}

// Where a piece belongs: a clear spot the setter lays over the piece's word.
Engine::SpriteRenderer& Spot(const char* name) {
    SceneBuilder spot = SceneBuilder::Object(name);
    spot.Shape(Engine::SpriteShape::Rect, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}).Active(false);
    return spot.Get<Engine::SpriteRenderer>();
}

TrickyPlaceSetter::TrickyConfigs Config(Engine::TextRenderer* text, Engine::SpriteRenderer* sprite, int index,
                                        float lift) {
    TrickyPlaceSetter::TrickyConfigs config;
    config.worldText = text;
    config.worldSprite = sprite;
    config.sizeMultiplier = {1.0f, 1.0f, 1.0f};
    config.offset = {0.0f, lift, 0.0f};
    config.index = index;
    return config;
}

// The button word: a second level text (the level's second text) on a canvas of its own that
// follows the screen's height, so a canvas point stays on the same world point on any screen.
::LevelText& BuildButtonWord() {
    ::LevelText& word = SceneBuilder::Question(Palette::WHITE);
    word.initialIndex = 1;
    word.GetSceneObject().SetName("ButtonWordText");
    Engine::SceneObject& canvas = word.GetTransform().Parent()->GetSceneObject();
    canvas.SetName("ButtonWordCanvas");
    canvas.GetComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
    Engine::RectTransform& rect = *word.GetComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({BUTTON_WIDTH * CANVAS_PER_WORLD, BUTTON_HEIGHT * CANVAS_PER_WORLD});
    rect.SetAnchoredPosition({0.0f, BUTTON_Y * CANVAS_PER_WORLD});
    word.text->SetFontSize(BUTTON_FONT_SIZE);
    word.text->SetWordWrap(false);
    return word;
}

}  // namespace

// The question with the level's word in three loose pieces (two of them off the line), a button
// whose word has its first letter at the wrong end, and a phone that nods at each mend.
void BuildLevel33Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Sound("33_Slide", {Engine::SoundSynthesizer::Sweep(320.0f, 760.0f, 0.18f)});
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    ::LevelText& buttonWord = BuildButtonWord();

    // The question's word, in the order it is written: its first piece is lifted off the line, its
    // second dropped below it, its third stays.
    Engine::TextRenderer& le = Piece("PieceLE");
    Engine::TextRenderer& v = Piece("PieceV");
    Engine::TextRenderer& el = Piece("PieceEL");
    Engine::SpriteRenderer& leSpot = Spot("PieceLESpot");
    Engine::SpriteRenderer& vSpot = Spot("PieceVSpot");
    SceneBuilder questionSetter = SceneBuilder::Object("QuestionPieces");
    questionSetter.With<TrickyPlaceSetter>([&](TrickyPlaceSetter& setter) {
        setter.trickyConfigs = {Config(&le, nullptr, 0, PIECE_LIFT), Config(nullptr, &leSpot, 0, 0.0f),
                                Config(&v, nullptr, 1, -PIECE_LIFT), Config(nullptr, &vSpot, 1, 0.0f),
                                Config(&el, nullptr, 2, 0.0f)};
    });

    // The button word is written with its first letter at the far end: after the rest in a
    // left-to-right language, before it (so, on its right) in a right-to-left one.
    SceneBuilder wordParent = SceneBuilder::Object("ButtonWord");
    Engine::TextRenderer& first = Piece("ButtonWordFirst", &wordParent.Object().GetTransform());
    Engine::TextRenderer& rest = Piece("ButtonWordRest", &wordParent.Object().GetTransform());
    const bool rightToLeft = LocalizationHelper::IsCurrentLanguageRTL();
    SceneBuilder wordSetter = SceneBuilder::Object("ButtonWordPieces");
    wordSetter.With<TrickyPlaceSetter>([&](TrickyPlaceSetter& setter) {
        setter.trickyConfigs = {Config(&rest, nullptr, rightToLeft ? 1 : 0, 0.0f),
                                Config(&first, nullptr, rightToLeft ? 0 : 1, 0.0f)};
    });

    SceneBuilder button = SceneBuilder::Object("FinishButton");
    button.At(0.0f, BUTTON_Y)
        .BoxCollider({BUTTON_WIDTH, BUTTON_HEIGHT}, true)
        .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
        .With<::ToucherScalerOnClick>();
    button.Child("FinishButtonFace")
        .Scale(BUTTON_WIDTH, BUTTON_HEIGHT)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT,
               Engine::ShapeOptions{.cornerRadius = 0.3f})
        .Order(BUTTON_ORDER);
    SceneBuilder fill = button.Child("FinishButtonFill");
    fill.Scale(FILL_SCALE, FILL_SCALE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN, Engine::ShapeOptions{.cornerRadius = 0.3f})
        .Order(BUTTON_ORDER + 1);
    Engine::SpriteRenderer& fillSprite = fill.Get<Engine::SpriteRenderer>();
    fillSprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    fillSprite.SetSize({BUTTON_WIDTH / FILL_SCALE, 0.0f});

    std::vector<Engine::Ref<AnimationTrigger>> greens;
    for (const float side : {-1.0f, 1.0f}) {
        SceneBuilder green = SceneBuilder::Object(side < 0.0f ? "GreenSquareLeft" : "GreenSquareRight");
        green.At(side * (BUTTON_WIDTH * 0.5f + 0.45f), BUTTON_Y)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN,
                   Engine::ShapeOptions{.cornerRadius = 0.2f})
            .Order(BUTTON_ORDER)
            .Active(false)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {PopIn(0.45f)}; });
        green.Object().GetTransform().SetLocalScale(glm::vec3(0.0f));
        greens.push_back(&green.Get<AnimationTrigger>());
    }

    SceneBuilder phone = SceneBuilder::Object("PhoneSquare");
    phone.At(0.0f, -0.2f)
        .Scale(1.0f, 1.7f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.15f})
        .Order(0)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.15f, 0.15f)}; })
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::INK;
            tween.targetColor = Palette::GREEN;
        });
    phone.Child("PhoneScreen")
        .Scale(0.82f, 0.8f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::PAPER, Engine::ShapeOptions{.cornerRadius = 0.1f})
        .Order(1);

    SceneBuilder root = SceneBuilder::Object("Level33");
    root.With<DeviceOrientationDetector>();
    Level33& level = root.With<Level33>().Get<Level33>();
    level.levelTextTrickyPlaceSetter = &questionSetter.Get<TrickyPlaceSetter>();
    level.finishTextTrickyPlaceSetter = &wordSetter.Get<TrickyPlaceSetter>();
    level.levelText = question.text;
    level.finishText = buttonWord.text;
    level.levelTextLevelText = &question;
    level.finishTextLevelText = &buttonWord;
    level.levelTextLE = &le;
    level.levelTextV = &v;
    level.levelTextEL = &el;
    level.finishTextF = &first;
    level.finishTextInish = &rest;
    level.buttonView = &button.Object().GetTransform();
    level.orientationDetector = &root.Get<DeviceOrientationDetector>();
    level.buttonToucher = &button.Get<Tools::Toucher>();
    level.buttonToucherScaler = &button.Get<::ToucherScalerOnClick>();
    level.fillingEffect = &fillSprite;
    level.squareAnimation = &phone.Get<AnimationTrigger>();
    level.squareGreenAnimations = greens;
    level.leTextTargetPoint = &leSpot.GetTransform();
    level.vTextTargetPoint = &vSpot.GetTransform();
    level.finishTextParent = &wordParent.Object().GetTransform();
    level.slideSFX = "33_Slide";
    level.AddColorItemOnSuccess(&phone.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
