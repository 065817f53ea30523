/*
 * Checks level 111 at two depths. The parameterised figure cases feed hand-made corner sets
 * straight to Level111_ShapeRules, without a scene, and compare all four shape tests and the
 * credited shape. The other tests open the real level through LevelHarness, drag its corners and
 * read back positions, colours, scales, sound counts and the finish status. Scene objects are
 * looked up by the names the scene builder gives them, so renaming a corner, edge or word there
 * breaks the tests here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level111/Level111.h"
#include "game/levels/101-200/Level111/Level111_ShapeRules.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/SceneBuilder.h"
#include "tests/support/FramePicture.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level111;
using Plumwick::Levels::Level111_ShapeRules;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ColorsNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Shape = Plumwick::Levels::Level111ShapeType;
using Corners = Level111_ShapeRules::Corners;

constexpr int LEVEL_ID = 111;
// The two sound names and HALF repeat values from the scene builder and have to change together
// with them.
constexpr const char* WHOOSH_SFX = "111_Move_Whoosh";
constexpr const char* CHIME_SFX = "111_Chime";
constexpr float HALF = 1.2f;

Corners Quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    return {glm::vec3(a, 0.0f), glm::vec3(b, 0.0f), glm::vec3(c, 0.0f), glm::vec3(d, 0.0f)};
}

// Sides `a` (along x) and `b`, `degrees` between them at the first corner.
Corners Parallelogram(float a, float b, float degrees) {
    const glm::vec2 side = b * glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return Quad({0.0f, 0.0f}, {a, 0.0f}, glm::vec2(a, 0.0f) + side, side);
}

// The start square with its upper-left corner moved onto the diagonal between its neighbours, then
// off it so the corner's angle is `degreesOffStraight` short of 180.
Corners CornerNearTheDiagonal(float degreesOffStraight) {
    // The neighbours lie 1.70 either side of the diagonal's middle, so for an input of 7 an offset
    // of 1.70 * tan(3.5 degrees), about 0.10, leaves an interior angle of 173 degrees.
    const float halfDiagonal = HALF * std::sqrt(2.0f);
    const float off = halfDiagonal * std::tan(glm::radians(degreesOffStraight / 2.0f));
    const glm::vec2 corner = off * glm::normalize(glm::vec2(-1.0f, 1.0f));
    return Quad({-HALF, -HALF}, {HALF, -HALF}, {HALF, HALF}, corner);
}

// Every shape type has a word; the square and `alsoFound` are found.
std::map<Shape, bool> Found(std::initializer_list<Shape> alsoFound = {}) {
    // FirstNewShape passes over a type that has no entry, so the unfound shapes must be listed as
    // false rather than left out.
    std::map<Shape, bool> found = {{Shape::Square, true},
                                   {Shape::Trapezoid, false},
                                   {Shape::Triangle, false},
                                   {Shape::Rectangle, false},
                                   {Shape::Rhombus, false}};
    for (const Shape shape : alsoFound) {
        found[shape] = true;
    }
    return found;
}

// Which of the four tests the figure passes.
struct Passes {
    // All start false, so a case names only the tests it expects to pass, and {} means none.
    bool triangle = false;
    bool rectangle = false;
    bool trapezoid = false;
    bool rhombus = false;
};

// One figure with its expected results. The name becomes part of the test's name, so it has to be
// unique and may hold no spaces or punctuation.
struct FigureCase {
    const char* name;
    Corners corners;
    Passes passes;
    std::map<Shape, bool> found;
    std::optional<Shape> credited;
};

class Level111Shapes : public ::testing::TestWithParam<FigureCase> {};

// Each test is checked on its own as well as through FirstNewShape, because a figure may pass
// several and the credit then shows only the first in order.
TEST_P(Level111Shapes, TellsTheShapesAndCreditsTheFirstNotYetFound) {
    const FigureCase& c = GetParam();
    // The expected results are worked out for tolerances of 15 degrees and 0.5 units; changing the
    // defaults moves the limits that the cases sit beside.
    const Level111_ShapeRules rules;
    // The rules read neighbours from the order of the points, so unsorted corners could describe a
    // self-crossing figure.
    const Corners sorted = Level111_ShapeRules::SortPointsByAngle(c.corners);
    EXPECT_EQ(rules.IsTriangle(sorted), c.passes.triangle);
    EXPECT_EQ(rules.IsRectangle(sorted), c.passes.rectangle);
    EXPECT_EQ(rules.IsTrapezoid(sorted), c.passes.trapezoid);
    EXPECT_EQ(rules.IsRhombus(sorted), c.passes.rhombus);
    EXPECT_EQ(rules.FirstNewShape(sorted, c.found), c.credited);
}

// Some cases stand on either side of a limit: 7 and 8 degrees off straight around 7.5, and corners
// 0.28 and 0.55 apart around 0.5. The near-square with sides 2.5 and 2.4 scores about 0.78 as a
// rectangle, short of 0.95, and its mean side deviation of 0.05 is below the 0.35 that the
// fallback asks for.
INSTANTIATE_TEST_SUITE_P(
    Figures, Level111Shapes,
    ::testing::Values(
        FigureCase{"StartSquare",
                   Quad({-HALF, -HALF}, {HALF, -HALF}, {HALF, HALF}, {-HALF, HALF}),
                   {},
                   Found(),
                   std::nullopt},
        // The corners in crossing order draw the same square once sorted round their middle.
        FigureCase{"StartSquareCornersInCrossingOrder",
                   Quad({HALF, HALF}, {-HALF, -HALF}, {-HALF, HALF}, {HALF, -HALF}),
                   {},
                   Found(),
                   std::nullopt},
        // Equal side pairs keep the rectangle score at 0.75; the angle is too near 90 for a rhombus.
        FigureCase{"NearSquareLeaningByAFifthOfADegree",
                   Parallelogram(2.4f, 2.4f, 89.8f),
                   {},
                   Found(),
                   std::nullopt},
        FigureCase{"NearSquareOneSideATenthLonger",
                   Quad({0.0f, 0.0f}, {2.5f, 0.0f}, {2.5f, 2.4f}, {0.0f, 2.4f}),
                   {},
                   Found(),
                   std::nullopt},
        FigureCase{"CornerSevenDegreesOffTheLineOfItsNeighbours",
                   CornerNearTheDiagonal(7.0f),
                   {.triangle = true},
                   Found(),
                   Shape::Triangle},
        FigureCase{"CornerEightDegreesOffTheLineIsNoTriangle",
                   CornerNearTheDiagonal(8.0f),
                   {},
                   Found(),
                   std::nullopt},
        FigureCase{"TwoCornersOnTopOfEachOther",
                   Quad({-HALF, -HALF}, {HALF, -HALF}, {HALF, HALF}, {1.0f, 1.0f}),
                   {.triangle = true},
                   Found(),
                   Shape::Triangle},
        FigureCase{"CornersMoreThanHalfAUnitApartAreNoTriangle",
                   Quad({-HALF, -HALF}, {HALF, -HALF}, {HALF, HALF}, {HALF - 0.55f, HALF}),
                   {},
                   Found(),
                   std::nullopt},
        // Two right angles: every angle must be more than 22.5 degrees off 90.
        FigureCase{"RightTrapezoidIsNoTrapezoid",
                   Quad({-HALF, -HALF}, {HALF, -HALF}, {0.2f, 0.4f}, {-HALF, 0.4f}),
                   {},
                   Found(),
                   std::nullopt},
        FigureCase{"IsoscelesTrapezoid",
                   Quad({-HALF, -HALF}, {HALF, -HALF}, {0.3f, 0.4f}, {-0.3f, 0.4f}),
                   {.trapezoid = true},
                   Found(),
                   Shape::Trapezoid},
        FigureCase{"Rectangle",
                   Quad({-HALF, -HALF}, {HALF, -HALF}, {HALF, 0.4f}, {-HALF, 0.4f}),
                   {.rectangle = true},
                   Found(),
                   Shape::Rectangle},
        // Side pairs a unit apart, every angle 5 degrees off 90: both a rectangle and a rhombus.
        FigureCase{"SkewedRectangleCreditsTheRectangleFirst",
                   Parallelogram(2.4f, 1.4f, 85.0f),
                   {.rectangle = true, .rhombus = true},
                   Found(),
                   Shape::Rectangle},
        FigureCase{"SkewedRectangleCreditsTheRhombusOnceTheRectangleIsFound",
                   Parallelogram(2.4f, 1.4f, 85.0f),
                   {.rectangle = true, .rhombus = true},
                   Found({Shape::Rectangle}),
                   Shape::Rhombus},
        FigureCase{"Rhombus", Parallelogram(2.4f, 2.4f, 60.0f), {.rhombus = true}, Found(), Shape::Rhombus},
        FigureCase{"AFoundShapeIsNotCreditedAgain",
                   Quad({-HALF, -HALF}, {HALF, -HALF}, {0.3f, 0.4f}, {-0.3f, 0.4f}),
                   {.trapezoid = true},
                   Found({Shape::Trapezoid}),
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

Level111& LevelOf() {
    return Plumwick::Testing::TheComponent<Level111>();
}

// The count keeps growing, so callers compare it with one taken earlier.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

Engine::Transform& Corner(LevelHarness& harness, int corner) {
    return harness.Get("Corner" + std::to_string(corner)).GetTransform();
}

const Engine::Color& WordColor(LevelHarness& harness, Shape shape) {
    return harness.Get("Word" + std::to_string(static_cast<int>(shape)))
        .GetComponent<Engine::TextRenderer>()
        ->GetColor();
}

bool IsGreen(const Engine::Color& color) {
    const Engine::Color& green = Plumwick::Levels::Kit::Palette::GREEN;
    return ColorsNear(color, green, 0.02f);
}

// Equals the start square's centre only while no corner has moved, so the solve test takes it
// once, before the first drag.
glm::vec3 Middle(LevelHarness& harness) {
    glm::vec3 sum(0.0f);
    for (int corner = 0; corner < 4; ++corner) {
        sum += Corner(harness, corner).Position();
    }
    return sum / 4.0f;
}

// Drags a corner to a point given from the start square's middle and lets it go.
void MoveCorner(LevelHarness& harness, const glm::vec3& middle, int corner, glm::vec2 fromMiddle) {
    // Each drag starts from where the corner is now, and the two extra frames let the level react
    // to the release before anything is checked.
    harness.DragThrough({Corner(harness, corner).Position(), middle + glm::vec3(fromMiddle, 0.0f)});
    harness.Frames(2);
}

// One drag of the solution. The other three corners stay where earlier moves left them, so the
// moves only work in order. The triangle move, for example, puts corner 3 at (-0.45, -0.5),
// halfway between corner 0 at (-1.2, -1.2) and corner 2 at (0.3, 0.2), for an interior angle of
// 180.
struct Move {
    int corner;
    glm::vec2 to;
    // The shape this release credits, if any.
    std::optional<Shape> credits;
};

// Corners 0 to 3 start at the lower left, lower right, upper right and upper left of the square.
const std::vector<Move> SOLVE = {
    // Out and back: the start square again credits nothing.
    {0, {-1.6f, -1.5f}, std::nullopt},
    {0, {-HALF, -HALF}, std::nullopt},
    // One upper corner down, then the other.
    {3, {-HALF, 0.2f}, std::nullopt},
    {2, {HALF, 0.2f}, Shape::Rectangle},
    // The upper corners in, one at a time.
    {3, {-0.3f, 0.2f}, std::nullopt},
    {2, {0.3f, 0.2f}, Shape::Trapezoid},
    // Onto the diagonal between its neighbours.
    {3, {-0.45f, -0.5f}, Shape::Triangle},
    // A leaning figure with equal sides, in two moves.
    {2, {2.0f, 0.8f}, std::nullopt},
    {3, {-0.4f, 0.8f}, Shape::Rhombus},
};

class Level111Solve : public ::testing::TestWithParam<const char*> {};

// Plays SOLVE from the opening to the win. After every drag it checks the sounds, the credited
// word and one edge; after the last it checks that the corners are locked and that the level ends
// in success.
TEST_P(Level111Solve, FourReleasesCreditTheFourShapesLeftAndTheLastOneWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.8);
    const glm::vec3 middle = Middle(harness);
    EXPECT_TRUE(LevelOf().IsFound(Shape::Square));
    EXPECT_TRUE(IsGreen(WordColor(harness, Shape::Square))) << "the square is found from the start";
    EXPECT_FALSE(IsGreen(WordColor(harness, Shape::Rhombus)));

    // Starting counts are taken after the opening, so a sound played by then does not disturb the
    // comparisons.
    size_t chimes = Plays(CHIME_SFX);
    size_t whooshes = Plays(WHOOSH_SFX);
    std::vector<Shape> credited;
    for (const Move& move : SOLVE) {
        SCOPED_TRACE("corner " + std::to_string(move.corner) + " to " + std::to_string(move.to.x) + ", " +
                     std::to_string(move.to.y));
        ASSERT_EQ(harness.FinishStatus(), std::nullopt);
        MoveCorner(harness, middle, move.corner, move.to);
        EXPECT_EQ(Plays(WHOOSH_SFX), ++whooshes);
        if (move.credits) {
            EXPECT_TRUE(LevelOf().IsFound(*move.credits));
            EXPECT_EQ(Plays(CHIME_SFX), ++chimes);
            credited.push_back(*move.credits);
            const Engine::Transform& word =
                harness.Get("Word" + std::to_string(static_cast<int>(*move.credits))).GetTransform();
            harness.RunFor(0.25);
            EXPECT_GT(word.LocalScale().x, 1.1f) << "the word swells as it lights";
            // Skipped after the fourth credit: 0.25 and 0.45 seconds together would pass the half
            // second after which the level ends, and a check below needs it still unfinished.
            if (credited.size() < 4) {
                harness.RunFor(0.45);
                EXPECT_TRUE(IsGreen(WordColor(harness, *move.credits)));
                EXPECT_NEAR(word.LocalScale().x, 1.0f, 1e-4f) << "and settles";
            }
        } else {
            EXPECT_EQ(Plays(CHIME_SFX), chimes) << "a release that forms nothing new changes nothing";
        }
        // Edge 2 joins the third and fourth corners round the figure: the upper right and upper left.
        const Engine::SpriteRenderer& edge = *harness.Get("Edge2").GetComponent<Engine::SpriteRenderer>();
        // Holds because the sort leaves the corners in scene order after each move. It is close
        // once: with corner 2 at (2.0, 0.8) the centroid is at y -0.525 and corner 3 at -0.5. Just
        // below the centroid, corner 3 would sort first and edge 2 would join corners 1 and 2.
        const glm::vec3 upperRight = Corner(harness, 2).Position();
        const glm::vec3 upperLeft = Corner(harness, 3).Position();
        EXPECT_LT(glm::length(edge.GetTransform().Position() - (upperRight + upperLeft) / 2.0f), 1e-4f);
        EXPECT_NEAR(edge.Size().x, glm::length(upperRight - upperLeft), 1e-4f);
    }
    // One success preset per credited shape; the square, found from the start, adds none.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), credited.size());
    EXPECT_TRUE(LevelOf().LevelLocked());

    // The corners are locked once the last word lights.
    const glm::vec3 locked = Corner(harness, 0).Position();
    // A full unit upwards is far more than rounding could explain, so the exact comparison below
    // shows that the drag was ignored.
    harness.DragThrough({locked, locked + glm::vec3(0.0f, 1.0f, 0.0f)});
    EXPECT_EQ(Corner(harness, 0).Position(), locked);
    EXPECT_EQ(Plays(WHOOSH_SFX), whooshes);
    EXPECT_EQ(Plays(CHIME_SFX), chimes);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the level ends half a second after the last word";
    for (const Shape shape : credited) {
        EXPECT_TRUE(IsGreen(WordColor(harness, shape)));
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Arabic adds right-to-left words; the moves and the expected results are the same.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level111Solve, ::testing::Values("en", "ar"));

// Holds corner 1 down through the whole test and releases it only at the end, so the edge checks
// see the layout during a drag, not after a release.
TEST(Level111Test, TheEdgesFollowACornerWhileItIsDraggedAndTheCornersStayInTheirBounds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.2);
    const glm::vec3 start = Corner(harness, 1).Position();
    const glm::vec3 lowerLeft = Corner(harness, 0).Position();
    harness.Press(harness.ScreenPointOfWorld(start));
    harness.MoveTo(harness.ScreenPointOfWorld(start + glm::vec3(-0.5f, -0.3f, 0.0f)));
    harness.MoveTo(harness.ScreenPointOfWorld(start + glm::vec3(-1.0f, -0.6f, 0.0f)));
    // Edge 0 joins the lower corners; it follows before the corner is let go.
    const Engine::SpriteRenderer& edge = *harness.Get("Edge0").GetComponent<Engine::SpriteRenderer>();
    // The edge is compared with where the corner really is, not with the finger's target, so any
    // offset between the two does not matter.
    const glm::vec3 held = Corner(harness, 1).Position();
    EXPECT_GT(glm::length(held - start), 0.5f);
    EXPECT_LT(glm::length(edge.GetTransform().Position() - (held + lowerLeft) / 2.0f), 1e-4f);
    EXPECT_NEAR(edge.Size().x, glm::length(held - lowerLeft), 1e-4f);
    EXPECT_NEAR(edge.Size().y, LevelOf().edgeThickness, 1e-6f);
    // Turned along the edge, however the turn is written (-18 or 342 degrees).
    const float turn = glm::radians(edge.GetTransform().EulerAngles().z);
    const glm::vec3 along = glm::normalize(held - lowerLeft);
    EXPECT_NEAR(std::cos(turn), along.x, 1e-4f);
    EXPECT_NEAR(std::sin(turn), along.y, 1e-4f);

    // Far past the screen's edge the corner stops at the play area's.
    const glm::vec2 far = harness.ScreenPointOfWorld(start + glm::vec3(6.0f, -6.0f, 0.0f));
    harness.MoveTo(far);
    harness.Frames(30);
    harness.Release(far);
    const Engine::Bounds area = harness.Get("PageDragBounds").GetComponent<Engine::Collider2D>()->GetBounds();
    // The corner's own position, not the rim of its dot, stops at the boundary: here the right and
    // lower sides, 2.45 and -2.1 in the scene.
    EXPECT_NEAR(Corner(harness, 1).Position().x, area.center.x + area.extents.x, 1e-4f);
    EXPECT_NEAR(Corner(harness, 1).Position().y, area.center.y - area.extents.y, 1e-4f);
}

}  // namespace
