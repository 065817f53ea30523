/*
 * Builds the board of cells, a small drawing of the goal, the level object, the two larger pieces
 * with their trigger places, the small draggable piece and the end point. Piece and WithTrace add
 * the parts as they go to the level's lists: the sprites that fall, the colour tweens for success
 * and the places to listen to. The larger pieces and the small one are children of the board, so
 * their positions count in cells, while the blueprint and the end point stand in world units. The
 * level object has to exist before the pieces, which register themselves with it.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/001-100/Level56/Level56.h"
#include "game/levels/001-100/Level56/Level56_PieceTE.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The board's cell (0, 0) in world units; cells are one unit.
constexpr float BOARD_X = 0.0f;
constexpr float BOARD_Y = -1.3f;
// The part of a unit cell that a piece fills, which leaves a margin of 0.05 on each side.
constexpr float PIECE_INSET = 0.9f;
// The small piece and the places use the same square, so they touch once their centres are less
// than 0.8 apart on both axes. From one cell to the next the distance is 1, so a piece resting in
// a neighbouring cell does not touch.
constexpr float PLACE_SIZE = 0.8f;
// Both ends are included: 5 columns by 6 rows, 30 cells.
constexpr int GRID_LEFT = -2;
constexpr int GRID_RIGHT = 2;
constexpr int GRID_BOTTOM = -3;
constexpr int GRID_TOP = 2;

// One spot where the small piece can pick up a larger one. In the tables below, attached is the
// negative of (x, y), so a larger piece stays where it is when the small one stands exactly on the
// place. For the first place of the long piece, centred at (-0.5, 2): -0.5 + 1.5 = 1 gives the
// board cell (1, 2), and from there 1 - 1.5 leads back to -0.5.
struct PlaceLook {
    float x;  // the place's cell, in the piece's own units
    float y;
    glm::vec3 attached;
    bool isTrue;
};

// The long piece lies at cells (-1, 2) and (0, 2); its right place makes it the figure's arm.
const PlaceLook SECOND_PLACES[] = {
    {1.5f, 0.0f, {-1.5f, 0.0f, 0.0f}, true},
    {-1.5f, 0.0f, {1.5f, 0.0f, 0.0f}, false},
    {-0.5f, -1.0f, {0.5f, 1.0f, 0.0f}, false},
};
// The tall piece stands at cells (2, -1) and (2, -2); its top place makes it the figure's leg.
const PlaceLook THIRD_PLACES[] = {
    {0.0f, 1.5f, {0.0f, -1.5f, 0.0f}, true},
    {-1.0f, 0.5f, {1.0f, -0.5f, 0.0f}, false},
    {0.0f, -1.5f, {0.0f, 1.5f, 0.0f}, false},
};

// Each trace fades to nothing within 0.35 s.
std::vector<TweenAnimationParams> TraceOut() {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = 0.0f;
    fade.Duration = 0.35f;
    return {fade};
}

// Used for the three sprites in fallingTransforms; Level56 looks up this component on them to
// switch it off for the fall and on again afterwards.
SceneBuilder& WithTrace(SceneBuilder& sprite) {
    return sprite.With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
        trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Rect);
        trace.traceInitialFade = 0.3f;
        trace.traceSpawningDistance = 0.35f;
        // A dragged sprite keeps its local position, since it is the parent that moves; only its
        // world position changes.
        trace.isLocalMove = false;
        trace.stopTracesWhenNotMoving = true;
        trace.traceOutParams = TraceOut();
    });
}

// A piece: its parent under the board, its sprite below that (the sprite falls) and its places.
SceneBuilder Piece(const std::string& name, Engine::Transform& board, float x, float y, float width,
                   float height, const Engine::Color& color, const PlaceLook* places, int count,
                   std::vector<Engine::Ref<Level56_PieceTE>>& placeList, Level56& level) {
    // The position is the centre of the piece, so a piece two cells long sits at a half coordinate
    // on that axis: -0.5 covers cells -1 and 0.
    SceneBuilder piece = SceneBuilder::Object(name, &board).At(x, y);
    SceneBuilder sprite =
        piece.Child(name + "Sprite")
            .Scale(width - (1.0f - PIECE_INSET), height - (1.0f - PIECE_INSET))
            .Shape(Engine::SpriteShape::RoundedRect, color, Engine::ShapeOptions{.cornerRadius = 0.15f})
            .Order(3)
            .With<Tools::AutoColorTween>([&color](Tools::AutoColorTween& tween) {
                tween.startColor = color;
                tween.targetColor = Palette::GREEN;
            });
    WithTrace(sprite);
    // Holds the sprite and not its parent, so a fall leaves the parent's position alone.
    level.fallingTransforms.emplace_back(&sprite.Get<Engine::SpriteRenderer>());
    level.AddColorItemOnSuccess(&sprite.Get<Tools::AutoColorTween>());
    for (int i = 0; i < count; ++i) {
        const PlaceLook& look = places[i];
        // Child of the piece and not of its scaled sprite, so its offset stays in whole cell units
        // and it travels with the piece.
        SceneBuilder place =
            piece.Child(name + "Place" + std::to_string(i))
                .At(look.x, look.y)
                .BoxCollider({PLACE_SIZE, PLACE_SIZE}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
        // The dot shows the player where to touch. True and false places look alike.
        place.Child(name + "Place" + std::to_string(i) + "Mark")
            .Scale(0.22f, 0.22f)
            .Shape(Engine::SpriteShape::Circle, color)
            .Order(2);
        Level56_PieceTE& te = place.Get<Level56_PieceTE>();
        te.AttachedLocalPosition = look.attached;
        te.TriggerEmitter = &place.Get<Tools::TriggerEmitter>();
        te.isTrueAttachPlace = look.isTrue;
        // Level56::Start goes through this list to subscribe to the emitters, so a place that is
        // not added would never respond.
        placeList.emplace_back(&te);
    }
    return piece;
}

}  // namespace

void BuildLevel56Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("56_Switch",
                        {Engine::SoundSynthesizer::Tone(600.0f, 0.08f, Engine::Waveform::Square)});

    SceneBuilder board = SceneBuilder::Object("Board").At(BOARD_X, BOARD_Y);
    for (int x = GRID_LEFT; x <= GRID_RIGHT; ++x) {
        for (int y = GRID_BOTTOM; y <= GRID_TOP; ++y) {
            // The name carries the coordinates, as in Cell-2_-3 for the lower left corner. The
            // tests find cells by these names.
            board.Child("Cell" + std::to_string(x) + "_" + std::to_string(y))
                .At(static_cast<float>(x), static_cast<float>(y), 0.1f)
                .Scale(0.96f, 0.96f)
                .Shape(Engine::SpriteShape::RoundedRect, Engine::Color{0.91f, 0.90f, 0.86f, 1.0f},
                       Engine::ShapeOptions{.cornerRadius = 0.12f})
                .Order(0);
        }
    }

    // A small drawing of the figure to build, above the board.
    SceneBuilder blueprint = SceneBuilder::Object("Blueprint").At(1.6f, 2.3f);
    const Engine::Color ink = Palette::INK_SOFT;
    // Arm to the left of the small square and leg below it, the same sides as the attached offsets
    // of the two true places.
    blueprint.Child("BlueprintArm")
        .At(-0.36f, 0.0f)
        .Scale(0.62f, 0.28f)
        .Shape(Engine::SpriteShape::Rect, ink)
        .Order(1);
    blueprint.Child("BlueprintSmall")
        .Scale(0.28f, 0.28f)
        .Shape(Engine::SpriteShape::Rect, Palette::ORANGE)
        .Order(2);
    blueprint.Child("BlueprintLeg")
        .At(0.0f, -0.5f)
        .Scale(0.28f, 0.62f)
        .Shape(Engine::SpriteShape::Rect, ink)
        .Order(1);

    // Created ahead of the pieces because Piece fills its lists.
    Level56& level = SceneBuilder::Object("Level56").With<Level56>().Get<Level56>();
    Engine::Transform& boardTransform = board.Object().GetTransform();
    // Centre (-0.5, 2) and size 2 by 1 cover the cells (-1, 2) and (0, 2).
    SceneBuilder second = Piece("ArmPiece", boardTransform, -0.5f, 2.0f, 2.0f, 1.0f, Palette::BLUE,
                                SECOND_PLACES, 3, level.secondPieceTEs, level);
    SceneBuilder third = Piece("LegPiece", boardTransform, 2.0f, -1.5f, 1.0f, 2.0f, Palette::PURPLE,
                               THIRD_PLACES, 3, level.thirdPieceTEs, level);

    // The tag is what the level's trigger callback checks for; without it no contact would attach
    // a piece.
    SceneBuilder small =
        SceneBuilder::Object("SmallPiece", &boardTransform)
            .Tag(Level56::SMALL_PIECE_TAG)
            .BoxCollider({PLACE_SIZE, PLACE_SIZE}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    SceneBuilder smallSprite = small.Child("SmallPieceSprite")
                                   .Scale(PIECE_INSET, PIECE_INSET)
                                   .Shape(Engine::SpriteShape::RoundedRect, Palette::ORANGE,
                                          Engine::ShapeOptions{.cornerRadius = 0.15f})
                                   .Order(4)
                                   .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                       tween.startColor = Palette::ORANGE;
                                       tween.targetColor = Palette::GREEN;
                                   });
    WithTrace(smallSprite);
    // The small piece falls along with the other two when a place was false.
    level.fallingTransforms.emplace_back(&smallSprite.Get<Engine::SpriteRenderer>());
    level.AddColorItemOnSuccess(&smallSprite.Get<Tools::AutoColorTween>());

    // Has no parent, so this is a world position. The small piece ends here with the figure around
    // it: the arm's centre at (-1.0, 0.2) and the leg's at (0.5, -1.3).
    SceneBuilder end = SceneBuilder::Object("ZeroEndPoint").At(0.5f, 0.2f);
    level.smallPieceDragger = &small.Get<Tools::Dragger>();
    level.secondPieceParent = &second.Object().GetTransform();
    level.thirdPieceParent = &third.Object().GetTransform();
    level.boardParentTransform = &boardTransform;
    level.zeroEndPointTransform = &end.Object().GetTransform();
    // Has to match the sound's name above.
    level.switchSFX = "56_Switch";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
