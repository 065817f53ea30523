/*
 * Builds the scene of one level from constants and wires its objects into a Level130 component.
 * The level object is created first; the track, beam, boxes, bins, gap and kill zones follow, and
 * references to them are stored in its fields. Positions are worked out from the constants above
 * the helpers, so the track, walls and trigger areas move together when a size changes. Area and
 * Wall turn edges and sizes into objects, Bin combines them, and Box returns a partly filled piece
 * for the level's list.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level130/Level130.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The beam runs on its track over the chutes and starts with its right end just short of the gap:
// shaking at once drops a box between the bins. Its middle travels between the two stops.
constexpr float BEAM_Y = 0.9f;
// With the middle at -1.1 the right end lies at -1.1 + 0.7 = -0.4, just left of the gap, which
// opens at -0.35.
constexpr float BEAM_LENGTH = 1.4f;
constexpr float BEAM_THICKNESS = 0.2f;
constexpr float BEAM_START_X = -1.1f;
// At either stop the beam's right end hangs 0.05 past the left inner edge of a bin: -2.0 + 0.7 =
// -1.3 against -1.35 for the left bin, and -0.2 + 0.7 = 0.5 against 0.45 for the right. Changing a
// stop, the beam's length or the bins' position breaks that match.
constexpr float BEAM_MIN_X = -2.0f;
constexpr float BEAM_MAX_X = -0.2f;
constexpr float TRACK_THICKNESS = 0.05f;
constexpr float BOX_SIZE = 0.36f;
// Measured from the beam's middle. Neighbours are 0.45 apart and 0.36 wide, so 0.09 stays free
// between them, and the outer boxes end at 0.63, inside the beam's half length of 0.7.
constexpr std::array<float, 3> BOX_OFFSETS = {-0.45f, 0.0f, 0.45f};
const std::array<Engine::Color, 3> BOX_COLORS = {Palette::ORANGE, Palette::BLUE, Palette::PURPLE};
// Tall chutes under the beam: the two bins with the gap between them, kill zones outside both. A box
// falling off the beam's end lands a little past it.
constexpr float GROUND_Y = -3.9f;
constexpr float GROUND_THICKNESS = 0.3f;
constexpr float BIN_TOP = 0.1f;
constexpr float BIN_CENTER_X = 0.9f;
constexpr float BIN_INNER_WIDTH = 0.9f;
constexpr float BIN_WALL = 0.1f;
constexpr float SCREEN_HALF_WIDTH = 2.8125f;
// The bins' and the gap's triggers keep clear of the walls, which are no boxes.
constexpr float TRIGGER_INSET = 0.04f;

float Mid(float a, float b) {
    return 0.5f * (a + b);
}

// Takes world edges and turns them into a centre and a scale, so the drawn rectangle and the 1 by
// 1 collider cover the same area. Edges -0.31 and 0.31 give centre 0 and width 0.62. The returned
// reference is to the component, not to the local builder, which ends with this call.
Tools::TriggerEmitter& Area(const std::string& name, float left, float right, float bottom, float top,
                            const Engine::Color& color) {
    SceneBuilder area = SceneBuilder::Object(name)
                            .At(Mid(left, right), Mid(bottom, top))
                            .Scale(right - left, top - bottom)
                            .Shape(Engine::SpriteShape::Rect, color)
                            .Order(0)
                            .BoxCollider({1.0f, 1.0f}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    return area.Get<Tools::TriggerEmitter>();
}

// Unlike Area, x and y are the wall's centre. The unit collider grows with the scale, so the solid
// part matches the drawing.
void Wall(const std::string& name, float x, float y, float width, float height) {
    SceneBuilder::Object(name)
        .At(x, y)
        .Scale(width, height)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(3)
        .BoxCollider({1.0f, 1.0f});
}

// A bin's two walls and the trigger between them; `side` is -1 for the left bin, 1 for the right.
Tools::TriggerEmitter& Bin(const std::string& name, float side) {
    // For the right bin x is 0.9 and half is 0.45: the walls centre on 0.4 and 1.4, leaving 0.45
    // to 1.35 open between them.
    const float x = side * BIN_CENTER_X;
    const float half = BIN_INNER_WIDTH * 0.5f;
    const float wallHeight = BIN_TOP - GROUND_Y;
    for (const float edge : {-1.0f, 1.0f}) {
        Wall(name + (edge < 0.0f ? "WallLeft" : "WallRight"), x + edge * (half + BIN_WALL * 0.5f),
             Mid(GROUND_Y, BIN_TOP), BIN_WALL, wallHeight);
    }
    // The sides and the bottom are inset but the top is level with the walls, so a falling box
    // meets the trigger at the rim, well before it reaches the ground.
    return Area(name, x - half + TRIGGER_INSET, x + half - TRIGGER_INSET, GROUND_Y + TRIGGER_INSET, BIN_TOP,
                Palette::Faded(Palette::GREEN, 0.18f));
}

// The index picks both the offset and the colour, so it must stay below 3, the length of both
// arrays.
Level130::BoxPiece Box(int index, Engine::Transform& beam) {
    const std::string name = "Box" + std::to_string(index);
    const Engine::Color& color = BOX_COLORS[static_cast<size_t>(index)];
    SceneBuilder box = SceneBuilder::Object(name)
                           .At(BEAM_START_X + BOX_OFFSETS[static_cast<size_t>(index)],
                               BEAM_Y + (BEAM_THICKNESS + BOX_SIZE) * 0.5f)
                           .Scale(BOX_SIZE, BOX_SIZE)
                           .Shape(Engine::SpriteShape::RoundedRect, color)
                           .Order(6)
                           .BoxCollider({1.0f, 1.0f})
                           .Body(Engine::RigidbodyType2D::Dynamic)
                           .With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) {
                               // The reference captured here points into the namespace-level
                               // colour array, not to a local of this function.
                               tween.startColor = color;
                               tween.targetColor = Palette::GREEN;
                           });
    // Four segments make the ring a square, and the 45 degree turn lines its sides up with the
    // box. Its colour starts at zero alpha, so it is unseen until animated.
    SceneBuilder ring = box.Child(name + "Ring")
                            .Scale(1.6f, 1.6f)
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f),
                                   Engine::ShapeOptions{.segments = 4, .innerRatio = 0.8f})
                            .Rotation(45.0f)
                            .Order(7)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(2.2f, 0.4f);
                            });
    // The position given above already contains BEAM_START_X and BEAM_Y, so it is a world position
    // and not an offset from the beam.
    box.Object().GetTransform().SetParent(&beam, true);
    // The body, collider, start pose and start parent keep their defaults here.
    Level130::BoxPiece piece;
    piece.tr = &box.Object().GetTransform();
    piece.ringFx = &ring.Get<AnimationTrigger>();
    piece.colorTween = &box.Get<Tools::AutoColorTween>();
    return piece;
}

}  // namespace

// A beam on a track carrying three boxes over two bins with a gap between them, the ground outside
// the bins marked as lost.
void BuildLevel130Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level130& level = SceneBuilder::Object("Level130").With<Level130>().Get<Level130>();

    // The beam's ends reach half a length past its middle, so the track runs from -2.7 to 0.5.
    const float trackLeft = BEAM_MIN_X - BEAM_LENGTH * 0.5f;
    const float trackRight = BEAM_MAX_X + BEAM_LENGTH * 0.5f;
    SceneBuilder::Object("Track")
        .At(Mid(trackLeft, trackRight), BEAM_Y)
        .Scale(trackRight - trackLeft, TRACK_THICKNESS)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1);
    // These two are bare positions for the beam's middle. The visible stops below stand at the
    // track's ends, where the beam's ends arrive.
    SceneBuilder minStop = SceneBuilder::Object("BeamMinLimit").At(BEAM_MIN_X, BEAM_Y);
    SceneBuilder maxStop = SceneBuilder::Object("BeamMaxLimit").At(BEAM_MAX_X, BEAM_Y);
    for (const auto& [name, x] :
         {std::pair{"TrackStopLeft", trackLeft}, std::pair{"TrackStopRight", trackRight}}) {
        SceneBuilder::Object(name)
            .At(x, BEAM_Y)
            .Scale(0.08f, 0.4f)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(1);
    }

    // The beam keeps its size in the collider and in a separate face child instead of its own
    // scale; a stretched scale here would also stretch the boxes parented to it.
    SceneBuilder beam = SceneBuilder::Object("Beam")
                            .At(BEAM_START_X, BEAM_Y)
                            .BoxCollider({BEAM_LENGTH, BEAM_THICKNESS})
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    beam.Child("BeamFace")
        .Scale(BEAM_LENGTH, BEAM_THICKNESS)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, Engine::ShapeOptions{.cornerRadius = 0.04f})
        .Order(4);
    level.beam = &beam.Object().GetTransform();
    level.beamRb = &beam.Get<Engine::Rigidbody2D>();
    level.beamCollider = &beam.Get<Engine::BoxCollider2D>();
    level.beamMinLimit = &minStop.Object().GetTransform();
    level.beamMaxLimit = &maxStop.Object().GetTransform();

    // Boxes are added from left to right, so boxes[2] is the one nearest the right end. The tests
    // rely on this order.
    for (int i = 0; i < static_cast<int>(BOX_OFFSETS.size()); ++i) {
        level.boxes.push_back(Box(i, beam.Object().GetTransform()));
        level.AddColorItemOnSuccess(level.boxes.back().colorTween.Get());
    }

    SceneBuilder::Object("Ground")
        .At(0.0f, GROUND_Y - GROUND_THICKNESS * 0.5f)
        .Scale(SCREEN_HALF_WIDTH * 2.0f, GROUND_THICKNESS)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(3)
        .BoxCollider({1.0f, 1.0f});
    level.leftContainer = &Bin("LeftBin", -1.0f);
    level.rightContainer = &Bin("RightBin", 1.0f);
    // Works out to 0.9 - 0.45 - 0.1 = 0.35, so the gap's trigger spans -0.31 to 0.31 after the
    // inset.
    const float innerWall = BIN_CENTER_X - BIN_INNER_WIDTH * 0.5f - BIN_WALL;
    level.stuckZone = &Area("Gap", -innerWall + TRIGGER_INSET, innerWall - TRIGGER_INSET,
                            GROUND_Y + TRIGGER_INSET, BIN_TOP, Palette::Faded(Palette::INK_SOFT, 0.12f));
    // Works out to 0.9 + 0.45 + 0.1 = 1.45; the kill zones start at 1.49 on both sides and run to
    // the screen's edge.
    const float outerWall = BIN_CENTER_X + BIN_INNER_WIDTH * 0.5f + BIN_WALL;
    level.killZones = {&Area("KillZoneLeft", -SCREEN_HALF_WIDTH, -outerWall - TRIGGER_INSET,
                             GROUND_Y + TRIGGER_INSET, BIN_TOP, Palette::Faded(Palette::RED, 0.25f)),
                       &Area("KillZoneRight", outerWall + TRIGGER_INSET, SCREEN_HALF_WIDTH,
                             GROUND_Y + TRIGGER_INSET, BIN_TOP, Palette::Faded(Palette::RED, 0.25f))};

    level.shakeDetector =
        &SceneBuilder::Object("ShakeDetector").With<Tools::ShakeDetector>().Get<Tools::ShakeDetector>();
    level.thud_Place_Set_SFX = "93_Thud_Place_Set";
    level.wrong_Shake_SFX = "24_Wrong_Shake";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
