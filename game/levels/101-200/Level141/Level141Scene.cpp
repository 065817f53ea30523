/*
 * Builds the level's scene from a table: one root object per chapter, and under it a row of shapes
 * with a face, a ring and a touch area. Chapters supplies names, looks and the correct answer,
 * BuildShape turns one entry into objects and returns the references the level needs, and
 * BuildLevel141Scene assembles them in the Level141 component. The component's Start reads those
 * chapters, so they must be complete before it runs. Object, shape and sound names link the parts,
 * so a name has to be changed wherever it is used.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level141/Level141.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float SHAPE_SIZE = 1.35f;
// Measured from centre to centre: with shapes 1.35 wide, 0.40 stays free between neighbours.
constexpr float SHAPE_GAP = 1.75f;
constexpr float CHAPTER_Y = -0.4f;

// One entry of the table. Options and angle have defaults, so a plain upright shape gives only its
// name, form and colour.
struct ShapeLook {
    const char* name;
    Engine::SpriteShape shape;
    Engine::Color color;
    Engine::ShapeOptions options = {};
    // Degrees around z, applied to the face alone.
    float angle = 0.0f;
};

// The text in correct must equal the name of one entry in shapes, because Level141 compares the
// two; with no match, no tap could finish the chapter.
struct ChapterLook {
    const char* correct;
    std::vector<ShapeLook> shapes;
};

// The word of each chapter names one of its shapes; the others come close: a three-pointed star
// among the triangles, a ring beside the circle.
const std::vector<ChapterLook>& Chapters() {
    // Built on the first call and kept, so the returned reference stays valid. The order of the
    // shapes is their order on screen from left to right.
    static const std::vector<ChapterLook> chapters = {
        {"Heart",
         {{"Circle", Engine::SpriteShape::Circle, Palette::BLUE},
          {"Heart", Engine::SpriteShape::Heart, Palette::RED},
          {"Drop", Engine::SpriteShape::Triangle, Palette::ORANGE, {}, 180.0f}}},
        {"Star",
         {{"Hexagon", Engine::SpriteShape::Polygon, Palette::PURPLE, {.sides = 6}},
          {"Flower", Engine::SpriteShape::Polygon, Palette::PINK, {.sides = 10}},
          {"Star", Engine::SpriteShape::Star, Palette::ORANGE, {.points = 5, .innerRatio = 0.45f}}}},
        {"Triangle",
         {{"Tripod", Engine::SpriteShape::Star, Palette::GREEN, {.points = 3, .innerRatio = 0.35f}},
          {"Triangle", Engine::SpriteShape::Triangle, Palette::BLUE},
          {"Arrow", Engine::SpriteShape::Arrow, Palette::RED, {}, 90.0f}}},
        {"Circle",
         {{"Ring", Engine::SpriteShape::Ring, Palette::PINK, {.innerRatio = 0.6f}},
          {"Octagon", Engine::SpriteShape::Polygon, Palette::ORANGE, {.sides = 8}},
          {"Circle", Engine::SpriteShape::Circle, Palette::PURPLE}}},
    };
    return chapters;
}

// The root carries the touch area and the shake, while the face and the ring are children that
// move along with it. Correctness and the starting position are not filled in here; Level141 works
// them out in Start.
Level141::Shape BuildShape(const std::string& chapterName, const ShapeLook& look, float x,
                           Engine::Transform& parent) {
    // The chapter name is part of the object name, as in Chapter1Heart, which tells apart shapes
    // that have the same name in different chapters.
    const std::string name = chapterName + look.name;
    SceneBuilder root = SceneBuilder::Object(name, &parent)
                            .At(x, 0.0f)
                            .BoxCollider({SHAPE_SIZE, SHAPE_SIZE}, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                // This trigger shakes the whole shape; the ring has a trigger of
                                // its own, so a correct tap can play the ring without the shake.
                                trigger.animationParams = {Kit::Shake(0.12f, 0.05f, 6)};
                            });
    SceneBuilder face = root.Child(name + "Face")
                            .Scale(SHAPE_SIZE, SHAPE_SIZE)
                            .Shape(look.shape, look.color, look.options)
                            .Order(3);
    // Turning the child leaves the touch box upright, and the shake and the fall act on a root
    // that starts unturned.
    face.Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, look.angle});
    // Hidden at scale 0 until a tap swells it out around the shape and back.
    SceneBuilder ring = root.Child(name + "Ring")
                            .Scale(0.0f, 0.0f)
                            .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, {.innerRatio = 0.88f})
                            .Order(2)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                // Grows to 1.35 * 1.25 = 1.6875, a little larger than the face, so
                                // that it can be seen around it.
                                trigger.animationParams = {Kit::ScaleYoyo(SHAPE_SIZE * 1.25f, 0.15f)};
                            });

    Level141::Shape shape;
    shape.shapeRoot = &root.Object().GetTransform();
    // The level fades this renderer, so it has to be the one on the face; the root gets no shape
    // drawn on it.
    shape.shapeRenderer = &face.Get<Engine::SpriteRenderer>();
    shape.shapeToucher = &root.Get<Tools::Toucher>();
    shape.shapeAnimation = &root.Get<AnimationTrigger>();
    shape.ringAnimation = &ring.Get<AnimationTrigger>();
    shape.shapeName = look.name;
    return shape;
}

}  // namespace

// Four chapters of three shapes in a row; the question line names the shape to tap in each.
void BuildLevel141Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;
    // The level plays its sounds by name, so these names must match the ones assigned to
    // correctShapeSfx and wrongShapeSfx below.
    SceneBuilder::Sound("141_Correct_Shape", {Engine::SoundSynthesizer::Chord({523.3f, 659.3f}, 0.3f)});
    SceneBuilder::Sound("141_Wrong_Shape",
                        {Engine::SoundSynthesizer::Tone(130.0f, 0.3f, Engine::Waveform::Square)});

    Level141& level = SceneBuilder::Object("Level141").With<Level141>().Get<Level141>();
    const std::vector<ChapterLook>& looks = Chapters();
    for (size_t c = 0; c < looks.size(); ++c) {
        const std::string chapterName = "Chapter" + std::to_string(c + 1);
        SceneBuilder root = SceneBuilder::Object(chapterName).At(0.0f, CHAPTER_Y);
        Level141::Chapter chapter;
        chapter.chapterRoot = &root.Object().GetTransform();
        chapter.correctShapeName = looks[c].correct;
        // The text number runs one ahead of the chapter number: Chapter1 takes text_141_2 and
        // Chapter4 takes text_141_5.
        chapter.targetWord =
            Engine::LocalizedString("MainLevelsStringTable", "text_141_" + std::to_string(c + 2));
        // Centres the row on the chapter root. For three shapes, first is -1.75 * 2 * 0.5 = -1.75,
        // which places them at -1.75, 0 and 1.75; a single shape would stand at 0.
        const float first = -SHAPE_GAP * static_cast<float>(looks[c].shapes.size() - 1) * 0.5f;
        for (size_t s = 0; s < looks[c].shapes.size(); ++s) {
            chapter.shapes.push_back(BuildShape(chapterName, looks[c].shapes[s],
                                                first + SHAPE_GAP * static_cast<float>(s),
                                                root.Object().GetTransform()));
        }
        level.chapters.push_back(std::move(chapter));
    }
    // Without this reference Level141 builds no line and leaves the label alone.
    level.levelText = question.text;
    level.correctTextColor = Palette::GREEN;
    level.correctShapeSfx = "141_Correct_Shape";
    level.wrongShapeSfx = "141_Wrong_Shape";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
