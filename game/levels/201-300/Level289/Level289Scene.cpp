/*
 * Builds the scene of level 289 and wires its objects into one Level289 component, which holds
 * references to the ghost, the hidden cry, the story, the letter taps and the two pieces. That
 * component is created early so that later steps can fill in its fields as their objects come into
 * being. BuildPiece makes a draggable circle with a ring around it and returns the component that
 * keeps the circle inside.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level289/Level289.h"
#include "game/levels/201-300/Level289/Level289_CircularDrag.h"
#include "game/levels/201-300/Level289/Level289_TextInteractable.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/text/WorldQuestion.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

const Engine::Color GHOST_COLOR{0.86f, 0.88f, 0.94f, 1.0f};
constexpr float GHOST_Y = 1.4f;
constexpr float GHOST_WIDTH = 1.5f;
constexpr float GHOST_HEIGHT = 1.9f;
constexpr float EYE_SIZE = 0.22f;
constexpr float EYE_X = 0.2f;
constexpr float EYE_Y = 0.15f;

constexpr float BOO_Y = 3.2f;
constexpr float BOO_SIZE = 12.0f;

// The story sits between the ghost and the draggable pieces; its letters are the ones to tap.
constexpr float STORY_Y = -1.1f;
constexpr glm::vec2 STORY_RECT{5.2f, 2.0f};
constexpr float STORY_SIZE = 4.5f;

constexpr float PIECE_Y = -3.55f;
constexpr float PIECE_X = 1.45f;
constexpr float PIECE_SIZE = 0.6f;
// Equals the default maxRadius of Level289_CircularDrag, which BuildPiece leaves as it is, so a
// change here needs the same change there or the drawn ring and the real limit drift apart. With
// PIECE_X at 1.45 a ring spans 0.25 to 2.65 from the middle, which leaves a gap of 0.5 between the
// two.
constexpr float RING_RADIUS = 1.2f;
// A thin outline of the circle each piece is held in.
const Engine::ShapeOptions RING_OPTIONS{.innerRatio = 0.93f};

// The index counts from 0 and the names from 1, so index 0 gives "Piece1" and "Piece1Centre",
// names the tests look up.
Engine::Ref<Level289_CircularDrag> BuildPiece(int index, float x, const Engine::Color& color) {
    const std::string name = "Piece" + std::to_string(index + 1);
    // The ring is a separate object and not a parent or child of the piece, so it stays put during
    // a drag and its transform can serve as the fixed centre. The scale is a diameter: 1.2 * 2 =
    // 2.4.
    SceneBuilder centre =
        SceneBuilder::Object(name + "Centre")
            .At(x, PIECE_Y)
            .Scale(RING_RADIUS * 2.0f, RING_RADIUS * 2.0f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::INK_SOFT, 0.35f), RING_OPTIONS)
            .Order(1);
    SceneBuilder piece =
        SceneBuilder::Object(name)
            .At(x, PIECE_Y)
            .Scale(PIECE_SIZE, PIECE_SIZE)
            .Shape(Engine::SpriteShape::Circle, color)
            .Order(10)
            .CircleCollider(0.5f, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    Level289_CircularDrag& drag = piece.Get<Level289_CircularDrag>();
    // LateUpdate does nothing while either of these two references is empty. Piece and ring start
    // at the same point, so the offset between them is zero until a drag.
    drag.centerPoint = &centre.Object().GetTransform();
    drag._dragger = &piece.Get<Tools::Dragger>();
    return &drag;
}

}  // namespace

// A ghost over a short story, the boo it cries hidden above it, and two pieces that roll in rings.
void BuildLevel289Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& levelText = SceneBuilder::Question(Palette::INK);
    levelText.initializeOnStart = true;
    SceneBuilder::Sound("289_Jumscare_Laugh", {Engine::SoundSynthesizer::Sweep(700.0f, 180.0f, 0.9f)});
    // The name has to match the default _letterClickSFX of Level289_TextInteractable.
    SceneBuilder::Sound("41_Morph_Transition", {Engine::SoundSynthesizer::Sweep(400.0f, 800.0f, 0.2f)});

    Level289& level = SceneBuilder::Object("Level289").With<Level289>().Get<Level289>();
    level._levelText = &levelText;

    SceneBuilder ghost = SceneBuilder::Object("Ghost").At(0.0f, GHOST_Y);
    // The size is set on the body and not on the root, so the eyes, being children of the root,
    // are not stretched by it, and scaling the root grows the whole ghost.
    SceneBuilder body = ghost.Child("GhostBody")
                            .Scale(GHOST_WIDTH, GHOST_HEIGHT)
                            .Shape(Engine::SpriteShape::RoundedRect, GHOST_COLOR)
                            .Order(5);
    level.ghostRoot = &ghost.Object().GetTransform();
    level.ghostSprite = &body.Get<Engine::SpriteRenderer>();
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -EYE_X : EYE_X;
        SceneBuilder eye = ghost.Child(side == 0 ? "GhostEyeLeft" : "GhostEyeRight")
                               .At(x, EYE_Y)
                               .Scale(EYE_SIZE, EYE_SIZE * 1.4f)
                               .Shape(Engine::SpriteShape::Circle, Palette::INK)
                               .Order(6);
        level.eyesSprites.emplace_back(&eye.Get<Engine::SpriteRenderer>());
    }

    SceneBuilder boo =
        SceneBuilder::Object("BooText").At(0.0f, BOO_Y).Text("BOO!", BOO_SIZE, Palette::PURPLE);
    boo.Get<Engine::TextRenderer>().SetRectSize({5.0f, 1.8f});
    boo.Active(false);
    level.booText = &boo.Get<Engine::TextRenderer>();

    Engine::TextRenderer& story =
        Kit::BuildWorldQuestion("text_289_2", 0.0f, STORY_Y, STORY_RECT, STORY_SIZE, Palette::INK);
    story.GetSceneObject().SetName("Story");
    level.questionText = &story;
    // Has to sit on the story's own object, because its Awake looks for the TextRenderer there.
    level._interactable = &story.GetSceneObject().AddComponent<Level289_TextInteractable>();

    level._circularDrags.push_back(BuildPiece(0, -PIECE_X, Palette::ORANGE));
    level._circularDrags.push_back(BuildPiece(1, PIECE_X, Palette::BLUE));
}

}  // namespace Plumwick::Levels
