/*
 * Lays out the level in code: a floating area at the top, three open boxes at the bottom, six
 * draggable balls and a covered picture that looks like a scan code. Box and Ball each build one
 * piece, wire its component to its collider, emitter or dragger, and return it for the level's
 * lists. Level80 subscribes through those references when it starts, so they have to be filled in
 * here. Layout sizes are derived from the constants, and drawing orders stack card, modules,
 * cover, rings and balls from back to front.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level80/Level80.h"
#include "game/levels/001-100/Level80/Level80_Ball.h"
#include "game/levels/001-100/Level80/Level80_Box.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The balls float in the upper area; the boxes stand on the bottom, open at the top, with the
// number each must hold printed above it.
constexpr float AREA_TOP = 2.3f;
// The area ends at -0.2 and the boxes begin at -2.2. That gap of 2 units is wider than a ball's
// 0.6, so a ball cannot touch the area and a box at once.
constexpr float AREA_BOTTOM = -0.2f;
constexpr float BALL_RADIUS = 0.3f;
constexpr float BOX_INNER_WIDTH = 1.5f;
constexpr float BOX_WALL = 0.12f;
constexpr float BOX_TOP = -2.2f;
constexpr float BOX_FLOOR = -4.3f;
// A box is 1.5 + 2 * 0.12 = 1.74 wide with its walls, which leaves 0.06 between neighbours. Wider
// boxes or walls need a larger spacing.
constexpr float BOX_SPACING = 1.8f;
// The box's trigger keeps clear of its own walls and floor, which are no balls.
constexpr float TRIGGER_INSET = 0.05f;
constexpr float LABEL_Y = -1.65f;
constexpr float LABEL_FONT_SIZE = 6.0f;
// The counts add up to six, the number of entries in BALL_PLACES, so a solution uses up all the
// balls. Change one and the other has to follow.
constexpr std::array<int, 3> BOX_COUNTS = {1, 3, 2};
// The code picture in the upper left, covered, with one ball resting on its cover.
constexpr float CODE_X = -1.9f;
constexpr float CODE_Y = 1.45f;
constexpr float CODE_SIZE = 1.1f;
constexpr int CODE_MODULES = 11;

struct BallPlace {
    float x;
    float y;
};
// The first place is the centre of the picture, and ball 0, which gets the cover's tag, is put
// there. The order of the entries therefore matters.
constexpr std::array<BallPlace, 6> BALL_PLACES = {
    {{CODE_X, CODE_Y}, {-0.4f, 1.45f}, {1.1f, 1.45f}, {-1.2f, 0.3f}, {0.3f, 0.3f}, {1.8f, 0.3f}}};

const Engine::Color OUTSIDE = Palette::BLUE;
const Engine::Color INSIDE = Palette::ORANGE;
// Shown only while it plays.
const Engine::Color RING{Palette::ORANGE.r, Palette::ORANGE.g, Palette::ORANGE.b, 0.0f};

// Looks the layer up by the name the dragger declares, so the scene and the dragger cannot
// disagree about it. The triggers go on this layer because they lie over the places where balls
// are picked up.
int SceneLayerIgnoringRaycasts() {
    return Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER);
}

// A module of the picture is dark at the three corner marks and on a fixed scatter: it looks like a
// scan code and reads as nothing.
bool DarkModule(int column, int row) {
    const int last = CODE_MODULES - 1;
    const auto within = [](int c, int r, int reach) { return c < reach && r < reach; };
    // Mirrors the position so that one test near zero serves three corners: as it is, from the
    // right edge, and from the bottom edge. The bottom right corner gets no mark.
    for (const auto& [c, r] :
         {std::pair{column, row}, std::pair{last - column, row}, std::pair{column, last - row}}) {
        // Each mark takes a block of 4 by 4 modules, of which the outer 3 by 3 are dark. Column 3,
        // row 0 falls in the block but outside the mark, so it stays light and does not reach the
        // scatter below.
        if (within(c, r, 4)) {
            // A solid mark with a light margin.
            return within(c, r, 3);
        }
    }
    // The same picture comes out each time, as nothing here is random. Column 5, row 5 gives 35 +
    // 15 + 25 = 75, remainder 0, so dark; column 5, row 4 gives 67, remainder 2, so light.
    return (column * 7 + row * 3 + column * row) % 5 < 2;
}

// The white card, and its modules under a holder of their own at the origin, so the card's size
// does not scale them.
void CodePicture() {
    SceneBuilder::Object("CodePicture")
        .At(CODE_X, CODE_Y)
        .Scale(CODE_SIZE + 0.16f, CODE_SIZE + 0.16f)
        .Shape(Engine::SpriteShape::Rect, Palette::WHITE)
        .Order(1);
    const SceneBuilder modules = SceneBuilder::Object("CodeModules");
    // 1.1 / 11 makes each module 0.1 wide.
    const float module = CODE_SIZE / CODE_MODULES;
    for (int row = 0; row < CODE_MODULES; ++row) {
        for (int column = 0; column < CODE_MODULES; ++column) {
            if (!DarkModule(column, row)) {
                continue;
            }
            // Counts from the middle module, number 5, so column 0 lies 0.5 to the left of the
            // centre. The row is subtracted because y points up, which puts row 0 at the top.
            modules.Child("CodeModule")
                .At(CODE_X + (static_cast<float>(column) - (CODE_MODULES - 1) * 0.5f) * module,
                    CODE_Y - (static_cast<float>(row) - (CODE_MODULES - 1) * 0.5f) * module)
                .Scale(module, module)
                .Shape(Engine::SpriteShape::Rect, Palette::INK)
                .Order(2);
        }
    }
}

// Builds one box from solid floor and wall pieces and a separate inside that acts as the trigger.
// The floor and walls hold the balls in; the inside only reports them.
Level80_Box& Box(Level80& level, int index) {
    const std::string name = "Box" + std::to_string(index);
    // Centres the three boxes on the screen: indices 0, 1 and 2 give -1.8, 0 and 1.8.
    const float x = (static_cast<float>(index) - 1.0f) * BOX_SPACING;
    const float height = BOX_TOP - BOX_FLOOR;
    const float middle = 0.5f * (BOX_TOP + BOX_FLOOR);
    const float outer = BOX_INNER_WIDTH + 2.0f * BOX_WALL;
    // Lowered by half its thickness, so its upper face lies exactly at BOX_FLOOR. It spans the
    // outer width and closes the corners under both walls.
    SceneBuilder::Object(name + "Floor")
        .At(x, BOX_FLOOR - BOX_WALL * 0.5f)
        .Scale(outer, BOX_WALL)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(3)
        .BoxCollider({1.0f, 1.0f});
    // The wall centres lie 0.81 from the middle, which puts their inner faces at 0.75, half the
    // inner width.
    for (const float side : {-1.0f, 1.0f}) {
        SceneBuilder::Object(name + (side < 0.0f ? "WallLeft" : "WallRight"))
            .At(x + side * (BOX_INNER_WIDTH + BOX_WALL) * 0.5f, middle)
            .Scale(BOX_WALL, height)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(3)
            .BoxCollider({1.0f, 1.0f});
    }
    // The collider size is a fraction of the object's scale. Here 1 - 0.1 / 1.5 leaves a trigger
    // 1.4 wide, and 1 - 0.1 / 2.1 leaves it 2.0 high, 0.05 short of the box on each side.
    SceneBuilder inside =
        SceneBuilder::Object(name)
            .At(x, middle)
            .Scale(BOX_INNER_WIDTH, height)
            .Shape(Engine::SpriteShape::Rect, Palette::WHITE)
            .Order(1)
            .BoxCollider(
                {1.0f - 2.0f * TRIGGER_INSET / BOX_INNER_WIDTH, 1.0f - 2.0f * TRIGGER_INSET / height}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::WHITE;
                tween.targetColor = {0.85f, 0.96f, 0.89f, 1.0f};
            })
            .With<Level80_Box>();
    inside.Object().SetLayer(SceneLayerIgnoringRaycasts());
    SceneBuilder::Object(name + "Count")
        .At(x, LABEL_Y)
        .Text(std::to_string(BOX_COUNTS[static_cast<size_t>(index)]), LABEL_FONT_SIZE, Palette::INK)
        .Order(4);
    Level80_Box& box = inside.Get<Level80_Box>();
    // Level80 listens to the box through this reference and passes over a box that lacks it, so
    // without it the balls inside would not be counted.
    box.BoxTriggerEmitter = &inside.Get<Tools::TriggerEmitter>();
    // Taken from the same table as the printed label, so the number shown and the number required
    // cannot drift apart.
    box.CorrectHoldingBallCount = BOX_COUNTS[static_cast<size_t>(index)];
    level.AddColorItemOnSuccess(&inside.Get<Tools::AutoColorTween>());
    return box;
}

// A ball starts as a kinematic body with a trigger collider, so it hangs where it is placed until
// the level switches its physics. The collider's 0.5 times the scale of 0.6 gives the drawn radius
// of 0.3.
Level80_Ball& Ball(Level80& level, int index) {
    const BallPlace& place = BALL_PLACES[static_cast<size_t>(index)];
    const std::string name = "Ball" + std::to_string(index);
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(place.x, place.y)
                            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, OUTSIDE)
                            .Order(10)
                            .CircleCollider(0.5f, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 1.0f)
                            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                tween.startColor = OUTSIDE;
                                tween.targetColor = INSIDE;
                                tween.duration = 0.25f;
                            })
                            .With<Level80_Ball>();
    // On a child: a drag stops the ball's own animations and puts it back where they began.
    SceneBuilder ring =
        ball.Child(name + "Ring")
            .Scale(1.5f, 1.5f)
            .Shape(Engine::SpriteShape::Ring, RING, Engine::ShapeOptions{.innerRatio = 0.8f})
            .Order(9)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                // The fade is what makes the ring visible, since its own colour has zero alpha.
                // Both effects are yoyos, so they run out and back.
                trigger.animationParams = {Kit::FadeYoyo(1.0f, 0.15f), Kit::ScaleYoyo(0.3f, 0.15f)};
            });
    // Ball 0 lies on the picture, and with this tag its leaving makes the cover fade. The other
    // balls stay untagged and can pass over without effect.
    if (index == 0) {
        ball.Tag(Level80::COVER_TAG);
    }
    Tools::Dragger& dragger = ball.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.SetUpComponents();
    Level80_Ball& result = ball.Get<Level80_Ball>();
    // Level80 finds the ball behind a trigger event by comparing against this collider; left
    // unset, the ball would not be recognised by any box or by the floating area.
    result.CircleCollider = &ball.Get<Engine::CircleCollider2D>();
    result.circleRigidbody = &ball.Get<Engine::Rigidbody2D>();
    result.circleColorChanger = &ball.Get<Tools::AutoColorTween>();
    result.circleDragger = &dragger;
    result.circleOuterAnimation = &ring.Get<AnimationTrigger>();
    level.AddColorItemOnSuccess(&ball.Get<Tools::AutoColorTween>());
    return result;
}

}  // namespace

// Six blue balls float over three open boxes marked 1, 3 and 2; one rests on a black square in the
// corner, and the square fades to show a code picture once that ball is taken off it.
void BuildLevel80Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The name has to match the one stored in subBassSFX below, which the level plays when a ball
    // enters a box.
    SceneBuilder::Sound("80_Sub_Bass",
                        {Engine::SoundSynthesizer::Tone(55.0f, 0.25f, Engine::Waveform::Sine)});

    Level80& level = SceneBuilder::Object("Level80").With<Level80>().Get<Level80>();

    // A bare trigger with nothing drawn, centred at 1.05 and 2.5 high so that it spans AREA_BOTTOM
    // to AREA_TOP. All the starting places lie inside it.
    SceneBuilder area = SceneBuilder::Object("FloatingArea")
                            .At(0.0f, 0.5f * (AREA_TOP + AREA_BOTTOM))
                            .BoxCollider({5.6f, AREA_TOP - AREA_BOTTOM}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    area.Object().SetLayer(SceneLayerIgnoringRaycasts());
    level.ballsTriggerCollider = &area.Get<Tools::TriggerEmitter>();

    CodePicture();
    // At 1.3 a side it is slightly larger than the white card's 1.26, so no light rim shows around
    // it. Order 5 puts it over the modules and under the balls.
    SceneBuilder cover =
        SceneBuilder::Object("CodeCover")
            .At(CODE_X, CODE_Y)
            .Scale(CODE_SIZE + 0.2f, CODE_SIZE + 0.2f)
            .Shape(Engine::SpriteShape::Rect, {0.0f, 0.0f, 0.0f, 1.0f})
            .Order(5)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    cover.Object().SetLayer(SceneLayerIgnoringRaycasts());
    level.qrCodeBlackFrontSpriteRenderer = &cover.Get<Engine::SpriteRenderer>();
    level.qrCodeTE = &cover.Get<Tools::TriggerEmitter>();

    // A box's position in this list is the index its trigger events carry, and it is also the
    // index into BOX_COUNTS.
    for (int i = 0; i < static_cast<int>(BOX_COUNTS.size()); ++i) {
        level.boxes.emplace_back(&Box(level, i));
    }
    for (int i = 0; i < static_cast<int>(BALL_PLACES.size()); ++i) {
        level.balls.emplace_back(&Ball(level, i));
    }
    level.subBassSFX = "80_Sub_Bass";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
