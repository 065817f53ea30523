/*
 * Builds the playable scene for level 111: a square of four draggable corners, the edges between
 * them and five shape words below. Small helpers each make one group of objects and return what
 * the level needs, and BuildLevel111Scene calls them and hands the results to the Level111
 * component. The collider that limits dragging has to exist before the corners, which take a
 * pointer to it. Corners and words are placed from the constants at the top, while the edges get
 * their place from the level once it runs.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <utility>
#include <vector>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedString.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/101-200/Level111/Level111.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::LocalizationExtensions::FontLocalizer;
using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using ShapeType = Level111::ShapeType;

constexpr const char* WHOOSH_SFX = "111_Move_Whoosh";
constexpr const char* CHIME_SFX = "111_Chime";

// The starting square, its corners counter-clockwise from the lower left.
constexpr float FIGURE_X = 0.0f;
constexpr float FIGURE_Y = 0.7f;
// With the centre above, the corners start at x -1.2 and 1.2 and at y -0.5 and 1.9, inside the
// drag bounds. The level test repeats this value.
constexpr float HALF_SIDE = 1.2f;
constexpr float CORNERS[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
constexpr float CORNER_SIZE = 0.55f;
// Local to the corner's scale: a finger a little outside the dot still takes it.
constexpr float CORNER_GRAB_RADIUS = 0.75f;
constexpr float EDGE_THICKNESS = 0.14f;

// Where the corners may go: clear of the question above and of the words below.
constexpr float BOUNDS_LEFT = -2.45f;
constexpr float BOUNDS_RIGHT = 2.45f;
constexpr float BOUNDS_BOTTOM = -2.1f;
constexpr float BOUNDS_TOP = 3.0f;

// The words in two rows under the figure, in the order of the string table.
struct WordPlace {
    // The enum value names the word's object, while the row's position in WORDS picks its text, so
    // rows cannot be swapped without the string table.
    ShapeType type;
    float x;
    float y;
};
constexpr WordPlace WORDS[] = {{ShapeType::Square, -1.75f, -3.0f},
                               {ShapeType::Trapezoid, 0.0f, -3.0f},
                               {ShapeType::Triangle, 1.75f, -3.0f},
                               {ShapeType::Rectangle, -0.9f, -3.85f},
                               {ShapeType::Rhombus, 0.9f, -3.85f}};
constexpr float WORD_WIDTH = 1.7f;
constexpr float WORD_HEIGHT = 0.6f;
constexpr float WORD_TEXT_SIZE = 3.4f;
constexpr float WORD_TEXT_SIZE_MIN = 1.8f;

// The area is centred at (0, 0.45) and measures 4.9 by 5.1. Its object carries the name that
// Dragger defines for it.
Engine::BoxCollider2D& BuildDragBounds() {
    return SceneBuilder::Object(Tools::Dragger::PAGE_DRAG_BOUNDS_NAME)
        .At(0.5f * (BOUNDS_LEFT + BOUNDS_RIGHT), 0.5f * (BOUNDS_BOTTOM + BOUNDS_TOP))
        .BoxCollider({BOUNDS_RIGHT - BOUNDS_LEFT, BOUNDS_TOP - BOUNDS_BOTTOM}, true)
        .Get<Engine::BoxCollider2D>();
}

// The index is the same in CORNERS, in the object's name and in the returned list, and Corner0 is
// the lower left. The bounds must outlive this call because each dragger is given their address.
std::vector<Engine::Ref<Tools::Dragger>> BuildCorners(Engine::BoxCollider2D& bounds) {
    std::vector<Engine::Ref<Tools::Dragger>> corners;
    for (size_t i = 0; i < std::size(CORNERS); ++i) {
        SceneBuilder corner =
            SceneBuilder::Object("Corner" + std::to_string(i))
                .At(FIGURE_X + CORNERS[i][0] * HALF_SIDE, FIGURE_Y + CORNERS[i][1] * HALF_SIDE)
                .Scale(CORNER_SIZE, CORNER_SIZE)
                .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                .Order(5)
                .CircleCollider(CORNER_GRAB_RADIUS, true)
                .With<Tools::Dragger>([&bounds](Tools::Dragger& dragger) {
                    dragger.dragBoundsCollider = &bounds;
                    dragger.SetUpComponents();
                });
        corners.emplace_back(&corner.Get<Tools::Dragger>());
    }
    return corners;
}

// The two lists run in step: entry i of each belongs to the object named Edge i.
struct Edges {
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    std::vector<Tools::AutoColorTween*> colorTweens;
};

// No position or size is set here, because both depend on the corners; the level stretches each
// edge between two of them.
Edges BuildEdges() {
    Edges edges;
    for (size_t i = 0; i < std::size(CORNERS); ++i) {
        SceneBuilder edge = SceneBuilder::Object("Edge" + std::to_string(i))
                                .Shape(Engine::SpriteShape::Rect, Palette::INK)
                                .Order(2)
                                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                    tween.startColor = Palette::INK;
                                    tween.targetColor = Palette::GREEN;
                                });
        edges.sprites.emplace_back(&edge.Get<Engine::SpriteRenderer>());
        edges.colorTweens.push_back(&edge.Get<Tools::AutoColorTween>());
    }
    return edges;
}

std::vector<Level111::WordItem> BuildWords() {
    std::vector<Level111::WordItem> words;
    for (size_t i = 0; i < std::size(WORDS); ++i) {
        const WordPlace& place = WORDS[i];
        // The name uses the enum value, not i, so that a word can be found from its shape type
        // alone, as the level test does.
        SceneBuilder word = SceneBuilder::Object("Word" + std::to_string(static_cast<int>(place.type)))
                                .At(place.x, place.y)
                                .Text("", WORD_TEXT_SIZE, Palette::INK_SOFT)
                                .Order(4)
                                .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                                    tween.startColor = Palette::INK_SOFT;
                                    tween.targetColor = Palette::GREEN;
                                    tween.duration = 0.3f;
                                });
        Engine::TextRenderer& text = word.Get<Engine::TextRenderer>();
        // A long translation shrinks to fit the 1.7 by 0.6 box, down to size 1.8, and a short one
        // grows to 3.4 at most.
        text.SetRectSize({WORD_WIDTH, WORD_HEIGHT});
        text.SetAutoSize(true);
        text.SetFontSizeMin(WORD_TEXT_SIZE_MIN);
        text.SetFontSizeMax(WORD_TEXT_SIZE);
        auto& localized = word.Object().AddComponent<Engine::LocalizeStringEvent>();
        localized.SetTextTarget(&text);
        // Each word takes its language's font, and right-to-left words are shaped.
        word.With<FontLocalizer>([](FontLocalizer& fonts) {
            fonts.fontMapSource = FontLocalizer::FontMapSource::Shared;
            fonts.followStringEvent = true;
        });
        // Keys start at 2: the first row of WORDS reads text_111_2 and the last text_111_6.
        localized.SetStringReference(
            Engine::LocalizedString("MainLevelsStringTable", "text_111_" + std::to_string(i + 2)));
        Level111::WordItem item;
        item.word = &word.Object();
        item.shapeType = place.type;
        words.push_back(item);
    }
    return words;
}

}  // namespace

// Four blue corners of a square joined by dark edges, and under them the five shape words.
void BuildLevel111Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(WHOOSH_SFX, {Engine::SoundSynthesizer::Noise(0.12f, 20.0f)});
    SceneBuilder::Sound(CHIME_SFX, {Engine::SoundSynthesizer::Chord({659.3f, 784.0f, 987.8f}, 0.35f)});

    Engine::BoxCollider2D& bounds = BuildDragBounds();
    const Edges edges = BuildEdges();
    std::vector<Engine::Ref<Tools::Dragger>> corners = BuildCorners(bounds);
    std::vector<Level111::WordItem> words = BuildWords();

    // Made last, so each word's colour tween has shown its start colour before the level lights
    // the square's word.
    Level111& level = SceneBuilder::Object("Level111").With<Level111>().Get<Level111>();
    // The component already exists when these fields are filled, so code that runs while it is
    // being added sees the header's defaults, such as an edge thickness of 0.2 instead of 0.14.
    level.moveWhooshSFX = WHOOSH_SFX;
    level.chimeButtonSFX = CHIME_SFX;
    level.edgeThickness = EDGE_THICKNESS;
    level.SetLevelTextColor(Palette::INK);
    level.circleDraggers = std::move(corners);
    // Copied rather than moved: edges is const, and its tweens are still read in the loop below.
    level.edgeSprites = edges.sprites;
    for (Tools::AutoColorTween* tween : edges.colorTweens) {
        level.AddColorItemOnSuccess(tween);
    }
    level.words = std::move(words);
}

}  // namespace Plumwick::Levels
