/*
 * Builds the tile grid and hands each tile to the level as a piece with its starting step and a
 * target of 0. A tile is a parent object that carries the collider and toucher, with the face and
 * the arrow as children, so turning the parent turns both. The face also carries the effect and
 * the colour change used on success.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level179/Level179.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* WHOOSH_SFX = "179_Move_Whoosh_Short";

constexpr int COLUMNS = 3;
constexpr int ROWS = 4;
constexpr float PIECE_SIZE = 1.25f;
// Centre to centre: 1.5 less the 1.25 of a tile leaves a gap of 0.25, so neighbouring colliders
// don't overlap.
constexpr float SPACING = 1.5f;
constexpr float GRID_Y = -0.9f;
// Quarter turns each arrow starts at; none starts pointing up.
constexpr int START_STEPS[COLUMNS * ROWS] = {1, 2, 3, 3, 1, 2, 2, 3, 1, 1, 3, 2};

}  // namespace

// Twelve square tiles in four rows of three, each with an arrow; the arrow points up at step 0.
void BuildLevel179Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Noise(0.12f, 0.25f)});

    Level179& level = SceneBuilder::Object("Level179").With<Level179>().Get<Level179>();
    // Must match the name the sound was given above.
    level.move_Whoosh_Short_SFX = WHOOSH_SFX;
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const std::string name = "Piece" + std::to_string(i + 1);
        const int column = i % COLUMNS;
        const int row = i / COLUMNS;
        // Tiles run left to right from the top row. The first stands at x = -1.5, y = -0.9 + 1.5 *
        // 1.5 = 1.35, the last at x = 1.5, y = -3.15. Subtracting 1 from the column centres the
        // grid only while there are three columns.
        SceneBuilder piece =
            SceneBuilder::Object(name)
                .At(SPACING * static_cast<float>(column - 1),
                    GRID_Y + SPACING * (static_cast<float>(ROWS - 1) * 0.5f - static_cast<float>(row)))
                .BoxCollider({PIECE_SIZE, PIECE_SIZE}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        // The face is scaled on its own child, so its pulse changes neither the collider's object
        // nor the arrow beside it.
        SceneBuilder face = piece.Child(name + "Face")
                                .Scale(PIECE_SIZE, PIECE_SIZE)
                                .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE)
                                .Order(2)
                                .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                    trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.2f)};
                                })
                                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                    tween.startColor = Palette::BLUE;
                                    tween.targetColor = Palette::GREEN;
                                });
        // The arrow's quarter turn sits on the child, which leaves the parent's angle equal to its
        // step times 90.
        piece.Child(name + "Arrow")
            .Rotation(90.0f)
            .Scale(PIECE_SIZE * 0.7f, PIECE_SIZE * 0.55f)
            .Shape(Engine::SpriteShape::Arrow, Palette::WHITE)
            .Order(3);
        level.AddColorItemOnSuccess(&face.Get<Tools::AutoColorTween>());
        level.winFX.emplace_back(&face.Get<AnimationTrigger>());

        Level179::Piece entry;
        // The toucher is left unset here; BindEvents finds it on this transform's object.
        entry.tr = &piece.Object().GetTransform();
        // A tile starting at 1 needs three taps (2, 3, 0), one at 3 needs a single tap; the twelve
        // starts add up to 24 taps at the least.
        entry.currentStep = START_STEPS[i];
        entry.targetStep = 0;
        level.allPieces.push_back(entry);
    }
}

}  // namespace Plumwick::Levels
