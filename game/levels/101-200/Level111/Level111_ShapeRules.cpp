/*
 * Decides which shape four points form, within angle and distance tolerances, and which unfound
 * shape a release earns. SortPointsByAngle first puts the corners in order round their centre; the
 * tests rely on that order, since sides and angles are read between neighbours. The rectangle and
 * trapezoid tests add a score from 0 to 1 to their hard limits. Some figures pass more than one
 * test, so FirstNewShape tries them in a fixed order and skips the shapes already found.
 */
#include "game/levels/101-200/Level111/Level111_ShapeRules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include <glm/geometric.hpp>

namespace Plumwick::Levels {
namespace {

using Corners = Level111_ShapeRules::Corners;
using Lengths = std::array<float, 4>;

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float MIN_NORMALISED_LENGTH = 0.00001f;
constexpr float MIN_LENGTH_PRODUCT = 1e-15f;

// Wraps round the figure: -1 gives corner 3 and 4 gives corner 0. Adding 4 is needed because %
// keeps the sign of a negative i.
const glm::vec3& At(const Corners& corners, int i) {
    return corners[static_cast<size_t>((i % 4 + 4) % 4)];
}

// Coinciding corners give a zero vector instead of a division by zero; AngleBetween then answers 0
// and ParallelMeasure 1.
glm::vec3 Normalised(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > MIN_NORMALISED_LENGTH ? v / length : glm::vec3(0.0f);
}

// Degrees; 0 with a zero vector.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < MIN_LENGTH_PRODUCT) {
        return 0.0f;
    }
    // Rounding can push the cosine slightly past 1 or -1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * DEGREES_PER_RADIAN;
}

// Stays within 0 to 180, so a corner dented inwards to 190 degrees reads 170.
float InteriorAngle(const Corners& p, int i) {
    return AngleBetween(Normalised(At(p, i - 1) - At(p, i)), Normalised(At(p, i + 1) - At(p, i)));
}

// 180 minus the interior angle: 90 at a right corner, near 0 where the figure folds back.
float TurningAngle(const Corners& p, int i) {
    return AngleBetween(Normalised(At(p, i) - At(p, i - 1)), Normalised(At(p, i + 1) - At(p, i)));
}

// Side i runs from corner i to corner i + 1, so 0 and 2 are opposite, as are 1 and 3.
Lengths Sides(const Corners& p) {
    Lengths sides{};
    for (int i = 0; i < 4; ++i) {
        sides[static_cast<size_t>(i)] = glm::length(At(p, i + 1) - At(p, i));
    }
    return sides;
}

float Mean(const Lengths& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

float MeanDeviation(const Lengths& values) {
    const float mean = Mean(values);
    float sum = 0.0f;
    for (const float value : values) {
        sum += std::abs(value - mean);
    }
    return sum / static_cast<float>(values.size());
}

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

template <class Predicate>
bool EveryTurn(const Corners& p, Predicate holds) {
    for (int i = 0; i < 4; ++i) {
        if (!holds(TurningAngle(p, i))) {
            return false;
        }
    }
    return true;
}

// Two sides given by their directions, drawn the same way round the figure.
struct SidePair {
    glm::vec3 u;
    glm::vec3 v;
};

// Sides P0→P1 and P3→P2 (bottom and top of a figure standing on P0P1).
SidePair PairA(const Corners& p) {
    return {p[1] - p[0], p[2] - p[3]};
}

// Sides P0→P3 and P1→P2.
SidePair PairB(const Corners& p) {
    return {p[3] - p[0], p[2] - p[1]};
}

// 0 for parallel sides (either way), up to 1 for perpendicular ones.
float ParallelMeasure(const SidePair& pair) {
    return std::abs(std::abs(glm::dot(Normalised(pair.u), Normalised(pair.v))) - 1.0f);
}

// The limit of 0.1 allows lines up to about 26 degrees apart, where the cosine is 0.9.
bool AreLinesParallel(const SidePair& pair) {
    return ParallelMeasure(pair) < 0.1f;
}

// The lengths of pair A's sides, then pair B's.
Lengths PairLengths(const Corners& p) {
    const SidePair a = PairA(p);
    const SidePair b = PairB(p);
    return {glm::length(a.u), glm::length(a.v), glm::length(b.u), glm::length(b.v)};
}

}  // namespace

// Counter-clockwise, starting from -180 degrees: the start square comes out lower left, lower
// right, upper right, upper left. Only x and y count for the angle, and points at the same angle
// keep their given order.
Corners Level111_ShapeRules::SortPointsByAngle(const Corners& corners) {
    const glm::vec3 centroid = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    Corners sorted = corners;
    std::stable_sort(sorted.begin(), sorted.end(), [&centroid](const glm::vec3& a, const glm::vec3& b) {
        return std::atan2(a.y - centroid.y, a.x - centroid.x) <
               std::atan2(b.y - centroid.y, b.x - centroid.x);
    });
    return sorted;
}

// Two ways to lose a corner: one lies nearly in line with its neighbours, or any two, opposite
// ones included, lie nearly on the same spot.
bool Level111_ShapeRules::IsTriangle(const Corners& sorted) const {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(InteriorAngle(sorted, i) - 180.0f) < 0.5f * angleTolerance) {
            return true;
        }
    }
    for (size_t i = 0; i < sorted.size(); ++i) {
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            if (glm::length(sorted[i] - sorted[j]) < distanceTolerance) {
                return true;
            }
        }
    }
    return false;
}

// A plain square must fail here: its angles and opposite sides are perfect, but its score is only
// 0.75 and its mean deviation 0.
bool Level111_ShapeRules::IsRectangle(const Corners& sorted) const {
    const Lengths s = Sides(sorted);
    const bool allRight =
        EveryTurn(sorted, [this](float t) { return std::abs(t - 90.0f) < 2.0f * angleTolerance; });
    const bool oppositeEqual =
        std::abs(s[0] - s[2]) < 2.0f * distanceTolerance && std::abs(s[1] - s[3]) < 2.0f * distanceTolerance;
    if (!oppositeEqual || !allRight) {
        return false;
    }
    // Sides 2.4 and 1.4 leaning 5 degrees score 0.97 and pass at once; leaning 20 degrees they
    // score 0.89 and pass only by the side lengths.
    if (GetRectangleScore(sorted) > 0.95f) {
        return true;
    }
    // Long and short side pairs far enough apart, whatever the score.
    return MeanDeviation(s) > 0.7f * distanceTolerance &&
           std::abs((s[0] + s[2]) / 2.0f - (s[1] + s[3]) / 2.0f) > 1.5f * distanceTolerance;
}

// Four equal parts: right angles, each of the two pairs of opposite sides alike, and long sides
// differing from short ones. The last is 0 for a square, which caps it at 0.75.
float Level111_ShapeRules::GetRectangleScore(const Corners& sorted) const {
    const Lengths s = Sides(sorted);
    const float k = 0.3f * Mean(s) + 0.1f;
    Lengths offRight{};
    for (int i = 0; i < 4; ++i) {
        offRight[static_cast<size_t>(i)] = std::abs(TurningAngle(sorted, i) - 90.0f);
    }
    const float a = Clamp01(1.0f - Mean(offRight) / (3.0f * angleTolerance));
    const float b = Clamp01(1.0f - std::abs(s[0] - s[2]) / k);
    const float c = Clamp01(1.0f - std::abs(s[1] - s[3]) / k);
    const float d = Clamp01(std::abs((s[0] + s[2]) / 2.0f - (s[1] + s[3]) / 2.0f) / k);
    return Clamp01(0.25f * (a + b + c + d));
}

bool Level111_ShapeRules::IsTrapezoid(const Corners& sorted) const {
    if (IsTriangle(sorted) || IsRectangle(sorted)) {
        return false;
    }
    // With a tolerance of 15, each turn must be over 30 degrees away from folding straight back
    // and over 22.5 away from a right angle.
    const bool noFold =
        EveryTurn(sorted, [this](float t) { return std::abs(t - 180.0f) > 2.0f * angleTolerance; });
    const bool noRight =
        EveryTurn(sorted, [this](float t) { return std::abs(t - 90.0f) > 1.5f * angleTolerance; });
    if (GetTrapezoidScore(sorted) > 0.8f) {
        return noFold && noRight;
    }
    const SidePair a = PairA(sorted);
    const SidePair b = PairB(sorted);
    const SidePair* parallel = nullptr;
    // A looser limit than in the score. Pair A is taken when both qualify, and pair B is then not
    // looked at.
    if (ParallelMeasure(a) < 0.15f) {
        parallel = &a;
    } else if (ParallelMeasure(b) < 0.15f) {
        parallel = &b;
    } else {
        return false;
    }
    return MeanDeviation(PairLengths(sorted)) > 0.3f * distanceTolerance &&
           std::abs(glm::length(parallel->u) - glm::length(parallel->v)) > 1.2f * distanceTolerance &&
           noFold && noRight;
}

// Averages how parallel the pair is, how much its two sides differ and how uneven all four are.
// Parallel sides 2.4 and 0.6 with legs of 1.84 give 1, 1 and 0.89, so 0.96.
float Level111_ShapeRules::GetTrapezoidScore(const Corners& sorted) const {
    const SidePair a = PairA(sorted);
    const SidePair b = PairB(sorted);
    const bool aParallel = AreLinesParallel(a);
    if (!aParallel && !AreLinesParallel(b)) {
        return 0.0f;
    }
    const SidePair& pair = aParallel ? a : b;
    const float lengthU = glm::length(pair.u);
    const float lengthV = glm::length(pair.v);
    const float e1 = 1.0f - ParallelMeasure(pair);
    const float e2 = Clamp01(std::abs(lengthU - lengthV) / (0.3f * (lengthU + lengthV) / 2.0f + 0.1f));
    const Lengths lengths = PairLengths(sorted);
    const float e3 = Clamp01(MeanDeviation(lengths) / (0.3f * Mean(lengths) + 0.1f));
    return (e1 + e2 + e3) / 3.0f;
}

// Side lengths may differ widely: 2.4 by 1.4 deviates by 0.5, under the limit of 0.75, so a
// leaning rectangle can pass too.
bool Level111_ShapeRules::IsRhombus(const Corners& sorted) const {
    const bool sidesAlike = MeanDeviation(Sides(sorted)) < 1.5f * distanceTolerance;
    // Half a degree keeps the square out.
    const bool noRight = EveryTurn(sorted, [](float t) { return std::abs(t - 90.0f) > 0.5f; });
    // Opposite sides run in opposite directions round the figure, hence the absolute value; 0.98
    // allows about 11 degrees.
    const bool oppositeParallel =
        std::abs(glm::dot(Normalised(sorted[1] - sorted[0]), Normalised(sorted[3] - sorted[2]))) > 0.98f &&
        std::abs(glm::dot(Normalised(sorted[2] - sorted[1]), Normalised(sorted[0] - sorted[3]))) > 0.98f;
    return sidesAlike && noRight && oppositeParallel;
}

// At most one shape is credited per call, and the order of the table decides which: a slightly
// leaning rectangle gives Rectangle first and Rhombus on a later call. The square has no test, and
// a type without an entry in found is passed over.
std::optional<Level111ShapeType> Level111_ShapeRules::FirstNewShape(
    const Corners& sorted, const std::map<Level111ShapeType, bool>& found) const {
    using Test = bool (Level111_ShapeRules::*)(const Corners&) const;
    const struct {
        Level111ShapeType type;
        Test test;
    } tests[] = {{Level111ShapeType::Triangle, &Level111_ShapeRules::IsTriangle},
                 {Level111ShapeType::Rectangle, &Level111_ShapeRules::IsRectangle},
                 {Level111ShapeType::Trapezoid, &Level111_ShapeRules::IsTrapezoid},
                 {Level111ShapeType::Rhombus, &Level111_ShapeRules::IsRhombus}};
    for (const auto& [type, test] : tests) {
        const auto entry = found.find(type);
        if (entry != found.end() && !entry->second && (this->*test)(sorted)) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace Plumwick::Levels
