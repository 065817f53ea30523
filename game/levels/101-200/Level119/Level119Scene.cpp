/*
 * Builds the scale, its two drop areas, the seven pieces and the sounds, and hands references to
 * them to the Level119 component. Plates hang from the beam and tilt with it, while areas and
 * pieces start outside it. The level object is made before the pieces because BuildPiece registers
 * each face with it for the success colouring. Bodies and colliders are not passed on: the level
 * finds them on each piece's object when it wakes.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level119/Level119.h"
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
using ShapeType = Level119::ShapeType;

// The same name registers the sound and goes into the level's field, so the two always match.
constexpr const char* WHOOSH_SFX = "119_Whoosh";
constexpr const char* HIT_SFX = "119_Hit";

// The beam turns about its middle on a post; each end carries a plate with a lip on both sides, and
// the pieces wait in a row at the bottom.
constexpr float BEAM_Y = 0.5f;
// Half of it, 2.65, is also where the plates end: PLATE_X plus half of PLATE_WIDTH is 1.6 + 1.05.
constexpr float BEAM_LENGTH = 5.3f;
constexpr float BEAM_THICKNESS = 0.14f;
constexpr float PLATE_X = 1.6f;
constexpr float PLATE_WIDTH = 2.1f;
constexpr float PLATE_THICKNESS = 0.1f;
constexpr float LIP_HEIGHT = 0.3f;
constexpr float POST_HEIGHT = 2.0f;
// The drop areas reach from the plates' outer lips to a narrow overlap over the post, where the beam
// itself catches a piece.
constexpr float AREA_X = 1.275f;
// Around AREA_X this spans -0.1 to 2.65 on the right and the mirror of that on the left, so the
// two areas share a strip 0.2 wide in the middle.
constexpr float AREA_WIDTH = 2.75f;
// With the top this gives a span from 0.2 to 2.7 in height, well above the waiting rows, so a
// piece let go near its start lies in neither area.
constexpr float AREA_BOTTOM = BEAM_Y - 0.3f;
constexpr float AREA_TOP = BEAM_Y + 2.2f;
constexpr float PIECE_SIZE = 0.52f;
constexpr float WEIGHT_FONT_SIZE = 3.2f;
constexpr float RING_SIZE = 1.6f;
constexpr float RING_SECONDS = 0.35f;

struct PieceLayout {
    // Names the piece's object and prefixes its children's names, so it has to be unique; the two
    // small circles differ by their suffix.
    const char* name;
    ShapeType type;
    int weight;
    float x;
    float y;
};
// The weights add up to thirteen, so one piece must stay off: the spare small circle. Left: the circle of 2,
// the triangle of 1 and the line; right: a circle of 1, the triangle of 2 and the square.
constexpr float UPPER_ROW = -2.5f;
constexpr float LOWER_ROW = -3.6f;
constexpr std::array<PieceLayout, 7> PIECES = {{{"Circle2", ShapeType::Circle, 2, -2.1f, UPPER_ROW},
                                                {"Triangle1", ShapeType::Triangle, 1, -0.7f, UPPER_ROW},
                                                {"Square3", ShapeType::Square, 3, 0.7f, UPPER_ROW},
                                                {"Circle1", ShapeType::Circle, 1, 2.1f, UPPER_ROW},
                                                {"Line3", ShapeType::Line, 3, -1.4f, LOWER_ROW},
                                                {"Triangle2", ShapeType::Triangle, 2, 0.0f, LOWER_ROW},
                                                {"Circle1b", ShapeType::Circle, 1, 1.4f, LOWER_ROW}}};

int IgnoreRaycastLayer() {
    return Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER);
}

// Side is -1 for left and 1 for right. The root sits on the beam's upper face, 0.07 above its
// middle, and stays unscaled because pieces are parented to it: the stretched plate and lips are
// its children, so their scale never reaches a piece.
Engine::Transform& Plate(Engine::Transform& beam, const std::string& name, float side) {
    SceneBuilder root = SceneBuilder::Object(name, &beam).At(side * PLATE_X, 0.5f * BEAM_THICKNESS);
    root.Child(name + "Plate")
        .At(0.0f, 0.5f * PLATE_THICKNESS)
        .Scale(PLATE_WIDTH, PLATE_THICKNESS)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(3)
        .BoxCollider({1.0f, 1.0f});
    // The lips stand 1.05 to either side of the plate's middle and keep pieces from sliding off
    // when the beam tilts.
    for (const float end : {-1.0f, 1.0f}) {
        root.Child(name + (end < 0.0f ? "LipLeft" : "LipRight"))
            .At(end * 0.5f * PLATE_WIDTH, 0.5f * LIP_HEIGHT)
            .Scale(0.08f, LIP_HEIGHT)
            .Shape(Engine::SpriteShape::Rect, Palette::INK)
            .Order(3)
            .BoxCollider({1.0f, 1.0f});
    }
    return root.Object().GetTransform();
}

// Made outside the beam's hierarchy, so the area stays upright while the plate below it tilts. Its
// collider is a trigger, so pieces fall through it to the plate.
Tools::TriggerEmitter& Area(const std::string& name, float side) {
    SceneBuilder area = SceneBuilder::Object(name)
                            .At(side * AREA_X, 0.5f * (AREA_BOTTOM + AREA_TOP))
                            .BoxCollider({AREA_WIDTH, AREA_TOP - AREA_BOTTOM}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    // The area covers the pieces lying on its plate; this layer keeps it from catching the press
    // meant for them.
    area.Object().SetLayer(IgnoreRaycastLayer());
    return area.Get<Tools::TriggerEmitter>();
}

Engine::Color ColorOf(ShapeType type) {
    switch (type) {
        case ShapeType::Line:
            return Palette::ORANGE;
        case ShapeType::Triangle:
            return Palette::GREEN;
        case ShapeType::Square:
            return Palette::PURPLE;
        // Circle leaves the switch for the blue below, which also gives the function a value on
        // every path.
        case ShapeType::Circle:
            break;
    }
    return Palette::BLUE;
}

// Puts collider, body and dragger on the piece's own object, where the level looks for them, and
// the visible parts on children. The piece's object stays unscaled, so the number keeps its
// proportions while the face is stretched to the shape's size.
Level119::Piece BuildPiece(Level119& level, int index) {
    const PieceLayout& layout = PIECES[static_cast<size_t>(index)];
    const std::string name = layout.name;
    SceneBuilder piece = SceneBuilder::Object(name).At(layout.x, layout.y);
    glm::vec2 size{PIECE_SIZE, PIECE_SIZE};
    Engine::SpriteShape shape = Engine::SpriteShape::Rect;
    switch (layout.type) {
        case ShapeType::Circle:
            shape = Engine::SpriteShape::Circle;
            piece.CircleCollider(0.5f * PIECE_SIZE);
            break;
        case ShapeType::Line:
            // A lying bar of about 0.83 by 0.31, with the collider set to the same size as the
            // face.
            size = {PIECE_SIZE * 1.6f, PIECE_SIZE * 0.6f};
            piece.BoxCollider(size);
            break;
        case ShapeType::Triangle: {
            shape = Engine::SpriteShape::Triangle;
            const float h = 0.5f * PIECE_SIZE;
            // The corners lie at 0.26 from the middle, so the outline fills the same square as the
            // other pieces and has its tip in the middle of the top edge.
            piece.Object().AddComponent<Engine::PolygonCollider2D>().SetPoints(
                {{-h, -h}, {h, -h}, {0.0f, h}});
            break;
        }
        case ShapeType::Square:
            piece.BoxCollider(size);
            break;
    }
    // Kinematic from the start, so a waiting piece doesn't fall; it turns dynamic when placed on a
    // plate.
    piece.Body(Engine::RigidbodyType2D::Kinematic);
    const Engine::Color color = ColorOf(layout.type);
    SceneBuilder face = piece.Child(name + "Face")
                            .Scale(size.x, size.y)
                            .Shape(shape, color)
                            .Order(10)
                            .With<Tools::AutoColorTween>([color](Tools::AutoColorTween& tween) {
                                tween.startColor = color;
                                tween.targetColor = Palette::GREEN;
                            });
    // A triangle's middle sits low: its number goes a little lower too.
    piece.Child(name + "Weight")
        .At(0.0f, layout.type == ShapeType::Triangle ? -0.1f : 0.0f)
        .Text(std::to_string(layout.weight), WEIGHT_FONT_SIZE, Palette::WHITE)
        .Order(11);
    // Starts fully transparent and drawn behind the face, so it shows only once a drop on a plate
    // triggers its animation.
    SceneBuilder ring = piece.Child(name + "Ring")
                            .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f),
                                   Engine::ShapeOptions{.innerRatio = 0.85f})
                            .Order(9)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(RING_SIZE, RING_SECONDS);
                            });
    Tools::Dragger& dragger = piece.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.SetUpComponents();
    level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());

    // The body, collider and starting pose are left empty here; Awake fills them in.
    Level119::Piece result;
    result.type = layout.type;
    result.weight = layout.weight;
    result.tr = &piece.Object().GetTransform();
    result.dragger = &dragger;
    result.colorTween = &face.Get<Tools::AutoColorTween>();
    result.ringFx = &ring.Get<AnimationTrigger>();
    return result;
}

}  // namespace

// A balance scale over two rows of weighted pieces: three circles, two triangles, a square and a line.
void BuildLevel119Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Noise(0.18f, 14.0f)});
    SceneBuilder::Sound(HIT_SFX, {Engine::SoundSynthesizer::Tone(240.0f, 0.1f, Engine::Waveform::Triangle)});

    Level119& level = SceneBuilder::Object("Level119").With<Level119>().Get<Level119>();

    // The post's middle lies half its height below the beam, so its tip ends exactly at the beam's
    // pivot, at 0.5.
    SceneBuilder::Object("Post")
        .At(0.0f, BEAM_Y - 0.5f * POST_HEIGHT)
        .Scale(0.7f, POST_HEIGHT)
        .Shape(Engine::SpriteShape::Triangle, Palette::INK_SOFT)
        .Order(1);
    // The pivot object carries no scale, since the plates hang from it; the long bar with its
    // collider is a child of its own.
    SceneBuilder beam = SceneBuilder::Object("Beam").At(0.0f, BEAM_Y);
    beam.Child("BeamBar")
        .Scale(BEAM_LENGTH, BEAM_THICKNESS)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(2)
        .BoxCollider({1.0f, 1.0f});
    Engine::Transform& beamTransform = beam.Object().GetTransform();
    level.beam = &beamTransform;
    level.leftPlateRoot = &Plate(beamTransform, "LeftPlateRoot", -1.0f);
    level.rightPlateRoot = &Plate(beamTransform, "RightPlateRoot", 1.0f);
    level.leftArea = &Area("LeftArea", -1.0f);
    level.rightArea = &Area("RightArea", 1.0f);
    for (int i = 0; i < static_cast<int>(PIECES.size()); ++i) {
        // The vector may move its elements while it grows, so addresses of pieces may be taken
        // only after this loop.
        level.pieces.push_back(BuildPiece(level, i));
    }
    level.move_Whoosh = WHOOSH_SFX;
    level.ball_Hit = HIT_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
