/*
 * Builds the level's objects and hands their components to the Level211 component, which runs the
 * play. The letter supplies the text renderer, and each block supplies a dragger and an outline
 * trigger. The sounds are synthesized here and registered under the names that Level211 holds as
 * its defaults, so a name changed in one place must change in the other.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/201-300/Level211/Level211.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float S_FONT_SIZE = 40.0f;
// The S's rectangle, its top-right corner at the object: the S grows left and down from there,
// over the empty middle of the screen.
constexpr float S_RIGHT = 1.6f;
constexpr float S_TOP = 2.6f;
// With the pivot in the top-right corner, the rectangle at rest spans x from -1.4 to 1.6 and y
// from -1.6 to 2.6, above the blocks.
constexpr float S_WIDTH = 3.0f;
constexpr float S_HEIGHT = 4.2f;

constexpr float BLOCK_SIZE = 1.1f;
constexpr float BLOCK_Y = -3.4f;
constexpr float BLOCK_SPACING = 1.7f;
constexpr float OUTLINE_GROWTH = 1.5f;
constexpr float OUTLINE_SECONDS = 0.35f;

// One colour for each block; BuildBlock indexes this array unchecked, so more blocks need more
// colours.
const Engine::Color BLOCK_COLORS[] = {Palette::BLUE, Palette::ORANGE, Palette::PURPLE};

// Expects an index from 0 to 2. Index 1 is the middle block, so the centres lie at x = -1.7, 0 and
// 1.7, while the names count from Block1.
Level211::DraggableObject BuildBlock(int index) {
    const std::string name = "Block" + std::to_string(index + 1);
    const Engine::Color& color = BLOCK_COLORS[index];
    SceneBuilder block =
        SceneBuilder::Object(name)
            .At(BLOCK_SPACING * static_cast<float>(index - 1), BLOCK_Y)
            .Scale(BLOCK_SIZE, BLOCK_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, color)
            .Order(10)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
    // The outline: a ring clear at rest that swells and fades at a pick-up.
    SceneBuilder outline = block.Child(name + "Outline")
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(color, 0.0f))
                               .Order(9)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams =
                                       Kit::SwellAndFade(OUTLINE_GROWTH, OUTLINE_SECONDS);
                               });
    // InitialScale keeps its default here; Level211::Start fills it from the dragger's transform.
    Level211::DraggableObject data;
    data.Dragger = &block.Get<Tools::Dragger>();
    data.OutlineAnimation = &outline.Get<AnimationTrigger>();
    return data;
}

}  // namespace

// A big S in the middle of the screen and three blocks under it.
void BuildLevel211Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("4_Ball_Hit_Collision",
                        {Engine::SoundSynthesizer::Tone(220.0f, 0.08f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("5_Drag_Purple", {Engine::SoundSynthesizer::Sweep(300.0f, 900.0f, 0.4f)});

    Level211& level = SceneBuilder::Object("Level211").With<Level211>().Get<Level211>();
    SceneBuilder s = SceneBuilder::Object("LetterS").At(S_RIGHT, S_TOP).Text("S", S_FONT_SIZE, Palette::INK);
    Engine::TextRenderer& text = s.Get<Engine::TextRenderer>();
    text.SetRectSize({S_WIDTH, S_HEIGHT});
    level._textMeshPro = &text;
    // The vector has to be complete before Level211::Start runs, because the listeners made there
    // refer to its elements in place.
    for (int i = 0; i < 3; ++i) {
        level._draggableObjects.push_back(BuildBlock(i));
    }
}

}  // namespace Plumwick::Levels
