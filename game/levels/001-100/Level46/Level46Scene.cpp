/*
 * Assembles the level's scene in code and ends by creating the Level46 component and pointing its
 * references at the finished objects. Strip widths and strip colliders come from the fill
 * fractions times WIDTH_PER_FILL, so what is drawn and what can be hit stay in step. During play
 * the level changes the width of the fill sprite, and a small component defined here moves that
 * sprite so it grows to the right only. The button is a touch area with three drawn layers as
 * children, plus a text label that lives on the canvas and is placed over it by converting world
 * units to pixels.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/001-100/Level46/Level46.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherScalerOnClick.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float STRIP_HEIGHT = 0.55f;
constexpr float LONG_Y = 0.8f;
constexpr float SHORT_Y = -1.2f;
constexpr float BUTTON_Y = -3.0f;
constexpr glm::vec2 BUTTON_SIZE{2.8f, 1.0f};
// The canvas is 1920 reference pixels for the camera's 10 world units.
constexpr float PIXELS_PER_UNIT = 192.0f;
// The label's text before the strip is full.
constexpr int LOCKED_LABEL_INDEX = 1;

const Engine::Color TRACK{0.875f, 0.886f, 0.914f, 1.0f};

// A rounded shape drawn sliced at `size`, so its round ends keep their shape at any width.
SceneBuilder& Sliced(SceneBuilder& builder, glm::vec2 size, const Engine::Color& color, int order,
                     float cornerRadius = 0.45f) {
    builder.Shape(Engine::SpriteShape::RoundedRect, color, Engine::ShapeOptions{.cornerRadius = cornerRadius})
        .Order(order);
    // Shape has to run first, since the renderer fetched here is the one it sets up; draw mode and
    // size are then set on it directly.
    Engine::SpriteRenderer& sprite = builder.Get<Engine::SpriteRenderer>();
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sprite.SetSize(size);
    return builder;
}

// A strip drawn at a width the level sets.
SceneBuilder Strip(const std::string& name, float x, float y, float fill, const Engine::Color& color,
                   int order) {
    SceneBuilder strip = SceneBuilder::Object(name).At(x, y);
    // The width is the fraction times four units: a fill of 0.3 is drawn 1.2 units wide, and the
    // full track 4 units.
    Sliced(strip, {fill * Level46::WIDTH_PER_FILL, STRIP_HEIGHT}, color, order);
    return strip;
}

// Keeps a sprite's left edge where it was built while the level changes its width: the long strip
// fills from the left.
class KeepLeftEdge final : public Engine::Component {
public:
    float leftX = 0.0f;

protected:
    // Works from the sprite's current width each time, so the level only has to set the size and
    // never the position. Without a sprite the object stays where it is.
    void LateUpdate() override {
        if (auto* sprite = GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            glm::vec3 at = GetTransform().Position();
            // The position is the sprite's centre, so half the width is added to the edge. With
            // leftX at -2, a width of 2 puts the centre at -1, a width of 3.2 at -0.4 and the full
            // 4 at 0.
            at.x = leftX + 0.5f * sprite->Size().x;
            GetTransform().SetPosition(at);
        }
    }
};

SceneBuilder ShortStrip(const std::string& name, float x, float fill, const char* tag,
                        const Engine::Color& color) {
    // Order 4 draws a short strip above the track (1) and the fill (2) while it is dragged over
    // them.
    SceneBuilder strip = Strip(name, x, SHORT_Y, fill, color, 4);
    // The collider repeats the drawn size, 1.2 by 0.55 for the 0.3 strip, so the whole strip can
    // be grabbed. Both sizes must change together.
    strip.Tag(tag)
        .BoxCollider({fill * Level46::WIDTH_PER_FILL, STRIP_HEIGHT}, true)
        .With<Tools::Dragger>([](Tools::Dragger& dragger) {
            dragger.autoResetPositionOnRelease = true;
            dragger.SetUpComponents();
        });
    return strip;
}

// A second set of the level's texts, laid over the button.
::LevelText& ButtonLabel() {
    ::LevelText& label = SceneBuilder::Question(Palette::WHITE);
    // The new name tells this text apart from the question, which the same builder call makes;
    // Level46Test looks the two up by name.
    label.GetSceneObject().SetName("ButtonLabel");
    label.initializeOnStart = true;
    // Shows the locked text at first. The text for the open button is the next index,
    // Level46::BUTTON_TEXT_INDEX.
    label.initialIndex = LOCKED_LABEL_INDEX;
    auto* rect = label.GetSceneObject().GetComponent<Engine::RectTransform>();
    // With both anchors and the pivot in the middle, the size below is the full size and the
    // position is an offset from the parent's centre.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // 2.8 units become 537.6 pixels, less 40 to keep the text off the button's ends: 497.6 by 192.
    rect->SetSizeDelta({BUTTON_SIZE.x * PIXELS_PER_UNIT - 40.0f, BUTTON_SIZE.y * PIXELS_PER_UNIT});
    // -3 units become -576 pixels. The label is not a child of the button, so moving the button
    // means going through BUTTON_Y, which both use.
    rect->SetAnchoredPosition({0.0f, BUTTON_Y * PIXELS_PER_UNIT});
    label.text->SetFontSize(56.0f);
    return label;
}

}  // namespace

// A long strip half full, two short strips under it, and a button that stays shut until the long
// strip is full.
void BuildLevel46Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    // The two names must match startSFX and slideSFX, set at the end of this function.
    SceneBuilder::Sound("46_Start", {Engine::SoundSynthesizer::Sweep(300.0f, 600.0f, 0.3f)});
    SceneBuilder::Sound("46_Slide", {Engine::SoundSynthesizer::Sweep(500.0f, 900.0f, 0.15f)});

    SceneBuilder track = Strip("LongBar", 0.0f, LONG_Y, 1.0f, TRACK, 1);
    // The trigger is 0.4 taller than the strip, 4 by 0.95 units, so a short strip counts without
    // being lined up exactly.
    track.BoxCollider({Level46::WIDTH_PER_FILL, STRIP_HEIGHT + 0.4f}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // Built 2 units wide around x 0, then shifted by KeepLeftEdge until its left edge is at -2,
    // the track's own left end.
    SceneBuilder fill =
        Strip("LongBarFill", 0.0f, LONG_Y, Level46::START_FILL, Palette::BLUE, 2)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::BLUE;
                tween.targetColor = Palette::GREEN;
            })
            .With<KeepLeftEdge>([](KeepLeftEdge& keep) { keep.leftX = -0.5f * Level46::WIDTH_PER_FILL; });
    // 1.2 units wide around -1.1, it covers -1.7 to -0.5; the small one, 0.8 wide around 1.3,
    // covers 0.9 to 1.7. The pair is balanced about the middle and does not overlap.
    SceneBuilder medium =
        ShortStrip("MediumBar", -1.1f, Level46::MEDIUM_BAR_AMOUNT, Level46::MEDIUM_BAR_TAG, Palette::BLUE);
    SceneBuilder small =
        ShortStrip("SmallBar", 1.3f, Level46::SMALL_BAR_AMOUNT, Level46::SMALL_BAR_TAG, Palette::BLUE);

    // Collider and toucher sit on the parent, so the pulsing of the child layers does not change
    // the area that can be tapped.
    SceneBuilder button = SceneBuilder::Object("Button")
                              .At(0.0f, BUTTON_Y)
                              .BoxCollider(BUTTON_SIZE, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                              .With<::ToucherScalerOnClick>();
    SceneBuilder face = button.Child("ButtonFace");
    Sliced(face, BUTTON_SIZE, Palette::INK_SOFT, 3)
        .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
            tween.startColor = Palette::INK_SOFT;
            tween.targetColor = Palette::GREEN;
        });
    // Inset by 0.1 on each side and drawn just above the face. It stays inactive until the long
    // strip is full.
    SceneBuilder filling = button.Child("ButtonFilling");
    Sliced(filling, BUTTON_SIZE - glm::vec2(0.2f), Engine::Color{1.0f, 1.0f, 1.0f, 0.25f}, 4)
        .With<AnimationTrigger>([](AnimationTrigger& t) {
            t.animationParams = {Kit::ScaleYoyo(-0.08f, 0.5f, -1, Engine::Ease::InOutQuad)};
            t.autoPlayOnStart = true;
        })
        .Active(false);
    // Reaches 0.15 past the face on each side and is drawn below it, so only a rim shows. It
    // appears about a second after the filling layer.
    SceneBuilder outer = button.Child("ButtonOuter");
    Sliced(outer, BUTTON_SIZE + glm::vec2(0.3f), Engine::Color{0.180f, 0.800f, 0.443f, 0.35f}, 2)
        .With<AnimationTrigger>([](AnimationTrigger& t) {
            t.animationParams = {Kit::ScaleYoyo(0.15f, 0.6f, -1, Engine::Ease::InOutQuad)};
            t.autoPlayOnStart = true;
        })
        .Active(false);

    // Made last because the references below take the addresses of components that must already
    // exist.
    Level46& level = SceneBuilder::Object("Level46").With<Level46>().Get<Level46>();
    level.longBarTE = &track.Get<Tools::TriggerEmitter>();
    // The base point is the track, which stays centred at x 0, and not the fill, whose centre
    // shifts as it grows.
    level.longBarBasePoint = &track.Object().GetTransform();
    level.longBarSpriteRenderer = &fill.Get<Engine::SpriteRenderer>();
    // "First" is the medium strip and "third" the small one; swapping them would pair each sprite
    // with the wrong dragger below.
    level.firstBarSpriteRenderer = &medium.Get<Engine::SpriteRenderer>();
    level.thirdBarSpriteRenderer = &small.Get<Engine::SpriteRenderer>();
    level.buttonText = &ButtonLabel();
    level.levelText = &question;
    level.buttonToucher = &button.Get<Tools::Toucher>();
    level.buttonToucherScaler = &button.Get<::ToucherScalerOnClick>();
    level.buttonFillingAnimation = &filling.Object();
    level.buttonOuterAnimation = &outer.Object();
    level.smallBarDragger = &small.Get<Tools::Dragger>();
    level.mediumBarDragger = &medium.Get<Tools::Dragger>();
    level.startSFX = "46_Start";
    level.slideSFX = "46_Slide";
    // These two tweens, blue to green and grey to green, are handed over as the items to colour on
    // success.
    level.AddColorItemOnSuccess(&fill.Get<Tools::AutoColorTween>());
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
