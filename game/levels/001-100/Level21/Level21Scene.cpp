/*
 * Builds the level's scene: a framed picture, a screenshot listener, a hidden flash and a hidden
 * play button, then hands the level references to the parts it drives. The picture is only scenery
 * apart from its frame, which carries the colour tween for the end of the level. Draw order does
 * much of the work, letting plain shapes overlap into a sunset and keeping the flash above the
 * rest.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level21/Level21.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ScreenshotController.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

const Engine::Color SKY{0.996f, 0.851f, 0.702f, 1.0f};
const Engine::Color SEA{0.204f, 0.514f, 0.737f, 1.0f};

constexpr float VIEW_Y = 0.2f;
constexpr float VIEW_WIDTH = 4.4f;
constexpr float VIEW_HEIGHT = 3.4f;
constexpr float FRAME_BORDER = 0.16f;
constexpr float PLAY_BUTTON_Y = -3.4f;

// Takes the colour by value, so the shared palette entry passed in stays as it is.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Turns green with the level's end colours.
void ToGreen(SceneBuilder& object, const Engine::Color& from) {
    object.With<Tools::AutoColorTween>([&from](Tools::AutoColorTween& tween) {
        tween.startColor = from;
        tween.targetColor = Palette::GREEN;
        tween.duration = 0.3f;
    });
}

// A sunset over the sea in a frame: a view worth keeping.
SceneBuilder BuildView() {
    // Drawn behind the sky and larger by the border on each side, 4.72 by 3.72 against 4.4 by 3.4,
    // so a rim of 0.16 shows around the picture.
    SceneBuilder frame = SceneBuilder::Object("ViewFrame")
                             .At(0.0f, VIEW_Y)
                             .Scale(VIEW_WIDTH + 2.0f * FRAME_BORDER, VIEW_HEIGHT + 2.0f * FRAME_BORDER)
                             .Shape(Engine::SpriteShape::RoundedRect, Palette::INK,
                                    Engine::ShapeOptions{.cornerRadius = 0.06f})
                             .Order(0);
    ToGreen(frame, Palette::INK);
    SceneBuilder::Object("ViewSky")
        .At(0.0f, VIEW_Y)
        .Scale(VIEW_WIDTH, VIEW_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, SKY)
        .Order(1);
    // The sun reaches down to -0.55 while the sea's top edge is at -0.14. Being drawn under the
    // sea, it loses its lower part and seems to be setting.
    SceneBuilder::Object("ViewSun")
        .At(0.9f, VIEW_Y - 0.1f)
        .Scale(1.3f, 1.3f)
        .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
        .Order(2);
    // The lower 40 percent of the view: 1.36 high and centred at -0.82, it runs from -1.5, the
    // view's bottom edge, up to -0.14. A change to either factor has to keep that bottom edge in
    // line.
    SceneBuilder::Object("ViewSea")
        .At(0.0f, VIEW_Y - VIEW_HEIGHT * 0.3f)
        .Scale(VIEW_WIDTH, VIEW_HEIGHT * 0.4f)
        .Shape(Engine::SpriteShape::Rect, SEA)
        .Order(3);
    // The horizon is at VIEW_Y - VIEW_HEIGHT * 0.1, or -0.14, and 0.35 is half the island's
    // height, so its base rests on the waterline.
    SceneBuilder::Object("ViewIsland")
        .At(-1.1f, VIEW_Y - VIEW_HEIGHT * 0.1f + 0.35f)
        .Scale(1.6f, 0.7f)
        .Shape(Engine::SpriteShape::Triangle, Palette::INK_SOFT)
        .Order(4);
    // Returned because the level needs the frame's colour tween; the other pieces are not touched
    // again.
    return frame;
}

}  // namespace

void BuildLevel21Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder frame = BuildView();

    SceneBuilder screenshots = SceneBuilder::Object("ScreenshotController").With<::ScreenshotController>();

    // Over everything but the shell's own screens.
    SceneBuilder flash = SceneBuilder::Object("Flash")
                             .Scale(20.0f, 20.0f)
                             .Shape(Engine::SpriteShape::Rect, WithAlpha(Palette::WHITE, 0.0f))
                             .Order(50)
                             .Active(false);

    // The button object keeps scale 1 and its size is set on the collider and the face, so the
    // icon, a sibling of the face, is not stretched with it. The collider and the face share the
    // size 2.0 by 0.95 and should change together.
    SceneBuilder playButton = SceneBuilder::Object("PlayButton")
                                  .At(0.0f, PLAY_BUTTON_Y)
                                  .BoxCollider({2.0f, 0.95f}, true)
                                  .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                                      toucher.bounceOnClick = true;
                                      toucher.bounceAmount = {0.1f, 0.1f};
                                      toucher.SetUpCollider();
                                  })
                                  .Active(false);
    SceneBuilder playFace = playButton.Child("PlayButtonFace")
                                .Scale(2.0f, 0.95f)
                                .Shape(Engine::SpriteShape::RoundedRect, Palette::GREEN,
                                       Engine::ShapeOptions{.cornerRadius = 0.3f})
                                .Order(2);
    // The play sign, pointing right.
    SceneBuilder playIcon = playButton.Child("PlayIcon")
                                .Rotation(-90.0f)
                                .Scale(0.42f, 0.42f)
                                .Shape(Engine::SpriteShape::Triangle, Palette::WHITE)
                                .Order(3);

    SceneBuilder::Object("Level21").With<Level21>([&](Level21& level) {
        level.screenshotController = &screenshots.Get<::ScreenshotController>();
        // Both sprites are built opaque, and the level clears and fades only those listed here.
        // One left out would appear at full strength as soon as the button is activated.
        level.playButtonViews = {&playFace.Get<Engine::SpriteRenderer>(),
                                 &playIcon.Get<Engine::SpriteRenderer>()};
        level.playButtonToucher = &playButton.Get<Tools::Toucher>();
        level.flashView = &flash.Get<Engine::SpriteRenderer>();
        // Registers the frame's tween with the end colours, which the level runs when the flash is
        // over.
        level.AddColorItemOnSuccess(&frame.Get<Tools::AutoColorTween>());
        level.SetLevelTextColor(Palette::INK);
        // The end colours ran when the flash ended; replaying them at the win would flash the
        // frame back to ink first.
        level.autoTriggerLevelEndColorChangerOnSuccess = false;
    });
}

}  // namespace Plumwick::Levels
