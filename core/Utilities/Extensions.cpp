/*
 * Implements operations on angles, movement, text, screen units, matrices and the children of a
 * transform. The vector angle getters share PositiveDegrees, while the unstepped LookAt2D methods
 * call atan2 directly and keep its sign. Both stepping variants pass a position and rotation to
 * SteppedLook and write back only if it returns a result, as a quaternion for a transform or as z
 * degrees for a body. The one variable kept between calls is the text buffer of
 * SplitOnCapitalLetters; MoveSmooth leaves its velocity with the caller.
 */
#include "core/Utilities/Extensions.h"

#include "engine/render/Screen.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "core/Utilities/LogInfo.h"
#include "engine/content/Formatters.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// Reused by every split, emptied before and after each use.
std::string s_capitalLettersSb;

float ScreenDpi() {
    return Engine::Screen::Dpi();
}

float PositiveDegrees(float y, float x) {
    // atan2 gives -180 to 180 degrees, so a negative result gains one turn: y = -1, x = 0 gives
    // -90 and then 270.
    float degrees = std::atan2(y, x) * Engine::Mathf::RAD2DEG;
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

std::string FormatMilliseconds(double milliseconds) {
    char buffer[64];
    // Without a format argument, to_chars writes the shortest text that reads back as the same
    // double, independent of locale. It adds no terminator, so result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, milliseconds);
    return std::string(buffer, result.ptr);
}

}  // namespace

void Extensions::LogError(std::string_view text) {
    Engine::Log::Error(text);
}

glm::vec3 Extensions::MoveSmooth(glm::vec3 current, glm::vec3 target,
                                 float distanceThresholdForMoveTypeTransition, glm::vec3& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime) {
    // Only this far branch uses currentVelocity; the straight step below leaves it as it was. The
    // caller must pass the same variable on successive calls for the damping to carry on smoothly.
    if (glm::distance(current, target) > distanceThresholdForMoveTypeTransition) {
        return Engine::Mathf::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    const float maxStep = maxSpeed * deltaTime;
    // Landing exactly on the target avoids overshooting it. The zero test matters if maxStep is
    // negative, when a distance of 0 would otherwise reach the division below.
    if (distance <= maxStep || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxStep;
}

bool Extensions::ContainsLayer(int32_t layerMask, int layer) {
    // Two's-complement low five bits: layer mod 32, as a shift count.
    const uint32_t bit = static_cast<uint32_t>(layer) & 31u;
    // The shift is done on unsigned values so that bit 31 can be tested too. Layer 33 tests bit 1,
    // and layer -1 tests bit 31.
    return (static_cast<uint32_t>(layerMask) & (1u << bit)) != 0;
}

void Extensions::SetLayerWeight(Engine::ClipPlayer& animator, std::string_view layerName, float weight) {
    animator.SetLayerWeight(animator.GetLayerIndex(layerName), weight);
}

float Extensions::GetLayerWeight(const Engine::ClipPlayer& animator, std::string_view layerName) {
    return animator.GetLayerWeight(animator.GetLayerIndex(layerName));
}

float Extensions::GetAngle(glm::vec2 vector) {
    return PositiveDegrees(vector.y, vector.x);
}

float Extensions::GetAngleXY(glm::vec3 vector) {
    return PositiveDegrees(vector.y, vector.x);
}

float Extensions::GetAngleYZ(glm::vec3 vector) {
    // Here z takes the place of x, so the angle is measured from the z axis towards y.
    return PositiveDegrees(vector.y, vector.z);
}

bool Extensions::CheckChance(float chance) {
    return Engine::Random::Range(0.0f, 99.0f) < chance * 100.0f;
}

std::string Extensions::SplitOnCapitalLetters(std::string_view text) {
    s_capitalLettersSb.clear();
    const auto append = [](std::string_view part) {
        if (part.empty()) {
            return;
        }
        if (!s_capitalLettersSb.empty()) {
            s_capitalLettersSb += ' ';
        }
        s_capitalLettersSb += part;
    };
    // Splits around each "([A-Z][a-z]+)" word, keeping the words.
    size_t last = 0;
    size_t i = 0;
    // A word needs a capital and a small letter after it, so the scan stops one short of the end.
    // Runs of capitals stay together: "getHTTPServer" gives "getHTTP Server", as only "Server"
    // matches.
    while (i + 1 < text.size()) {
        if (!IsUpper(text[i]) || !IsLower(text[i + 1])) {
            ++i;
            continue;
        }
        size_t end = i + 2;
        while (end < text.size() && IsLower(text[end])) {
            ++end;
        }
        // The stretch between the previous word and this one goes first to keep the text's order;
        // it is empty when two words touch, and append then adds no extra space.
        append(text.substr(last, i - last));
        append(text.substr(i, end - i));
        last = end;
        i = end;
    }
    append(text.substr(last));
    std::string result = s_capitalLettersSb;
    s_capitalLettersSb.clear();
    return result;
}

std::string Extensions::Clip(std::optional<std::string_view> text, int desiredTextLength) {
    if (!text) {
        return std::string();
    }
    if (desiredTextLength < 0) {
        throw std::invalid_argument("desiredTextLength: must not be negative");
    }
    // Byte offset of the code point after the first desiredTextLength ones.
    int seen = 0;
    for (size_t i = 0; i < text->size(); ++i) {
        const auto byte = static_cast<unsigned char>((*text)[i]);
        // Bytes of the form 10xxxxxx continue a code point, so they are not counted and the cut
        // never falls before one.
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        // The cut waits until one more code point is found, so a text of exactly the desired
        // length comes back whole. "hello" at 3 gives "hel..", and at 5 stays "hello"; the two
        // dots come on top of the length.
        if (seen == desiredTextLength) {
            return std::string(text->substr(0, i)) + "..";
        }
        ++seen;
    }
    return std::string(*text);
}

std::string Extensions::ToKMB(int32_t num) {
    // Comparing against both bounds avoids taking an absolute value, which the smallest int32_t
    // does not have; that number simply falls through to the billions.
    if (num >= -999 && num <= 999) {
        return std::to_string(num);
    }
    if (num >= -999999 && num <= 999999) {
        return Engine::Formatters::FormatNumber(num, "0,.#K");
    }
    if (num >= -999999999 && num <= 999999999) {
        return Engine::Formatters::FormatNumber(num, "0,,.##M");
    }
    return Engine::Formatters::FormatNumber(num, "0,,,.###B");
}

float Extensions::ToDpSize(int pixelSize) {
    // At 320 dots per inch, 100 pixels give 160 / 320 * 100 = 50. ToPixelSize reverses this but
    // rounds to whole pixels.
    return BASE_LINE_DP / ScreenDpi() * static_cast<float>(pixelSize);
}

int Extensions::ToPixelSize(float dpSize) {
    return RoundToInt(ScreenDpi() / BASE_LINE_DP * dpSize);
}

int Extensions::RoundToInt(double value) {
    return Engine::Mathf::RoundToInt(value);
}

int Extensions::RoundToInt(float value) {
    return Engine::Mathf::RoundToInt(value);
}

std::string Extensions::Stop(KerboStudio::Core::Utilities::Stopwatch& stopwatch, std::string_view caller,
                             std::string_view message, std::optional<Engine::Color> color) {
    // Stopping comes first so that building and logging the text is not part of the measured time.
    stopwatch.Stop();
    std::string text;
    if (color) {
        text += "<color=#";
        text += KerboStudio::Core::Utilities::LogInfo::ToHex(*color);
        text += '>';
    }
    text += caller;
    text += " --> ";
    text += message;
    text += " --> ";
    text += FormatMilliseconds(stopwatch.ElapsedMilliseconds());
    text += "ms";
    if (color) {
        text += "</color>";
    }
    Engine::Log::Info(text);
    return text;
}

std::chrono::sys_seconds Extensions::ToDateTime(int64_t seconds) {
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

glm::vec3 Extensions::GetPosition(const glm::mat4& matrix) {
    // glm indexes a matrix by column, and the conversion to vec3 drops the fourth component.
    return glm::vec3(matrix[3]);
}

// Column 2 is normalized to take the scale out of it, so it must not have zero length.
glm::quat Extensions::GetRotation(const glm::mat4& matrix) {
    // Forward is +z and the frame left-handed, as the engine's rotations are.
    return glm::quatLookAtLH(glm::normalize(glm::vec3(matrix[2])), glm::vec3(matrix[1]));
}

// Lengths carry no sign, so a mirrored axis comes back with a positive scale.
glm::vec3 Extensions::GetScale(const glm::mat4& matrix) {
    return glm::vec3(glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])),
                     glm::length(glm::vec3(matrix[2])));
}

Engine::Transform& Extensions::LookAt2D(Engine::Transform& transform, glm::vec3 target, float angleOffset) {
    const glm::vec3 d = target - transform.Position();
    // The offset is in degrees: a target straight above gives 90, and an offset of -90 turns that
    // into 0. The new rotation replaces the old one entirely, including any tilt about x or y.
    const float angle = glm::degrees(std::atan2(d.y, d.x)) + angleOffset;
    transform.SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    return transform;
}

namespace {

// The stepped look rotation for an object at `position` turned by `rotation`, or none when the
// target lies on the object.
std::optional<glm::quat> SteppedLook(glm::vec3 position, glm::quat rotation, glm::vec3 target, float step) {
    const glm::vec3 toTarget = target - position;
    // A zero vector has no direction and could not be normalized below.
    if (glm::length(toTarget) <= 0) {
        return std::nullopt;
    }
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 wanted = glm::normalize(toTarget);
    // Rotate the right axis towards the target by at most `step` radians.
    const float angle = std::acos(std::clamp(glm::dot(right, wanted), -1.0f, 1.0f));
    glm::vec3 direction = wanted;
    // A target already within reach of the step keeps the exact wanted direction, so the turn does
    // not overshoot.
    if (angle > step && angle > 0) {
        glm::vec3 axis = glm::cross(right, wanted);
        // Opposite vectors have a cross product near zero, which gives no usable axis, so the half
        // turn goes about z instead.
        if (glm::length(axis) < 1e-6f) {
            axis = glm::vec3(0, 0, 1);
        }
        direction = glm::angleAxis(step, glm::normalize(axis)) * right;
    }
    const glm::quat look = glm::quatLookAtLH(glm::normalize(direction), rotation * glm::vec3(0, 1, 0));
    // Dropping x and y leaves a turn about z alone but shortens the quaternion, hence the second
    // normalization.
    return glm::normalize(glm::quat(look.w, 0, 0, look.z));
}

}  // namespace

void Extensions::LookAt2DWithStepping(Engine::Transform& transform, glm::vec3 target, float step) {
    if (const auto turned = SteppedLook(transform.Position(), transform.Rotation(), target, step)) {
        transform.SetRotation(*turned);
    }
}

void Extensions::LookAt2D(Engine::Rigidbody2D& body, glm::vec3 target) {
    const glm::vec2 d = glm::vec2(target) - body.Position();
    body.SetRotation(glm::degrees(std::atan2(d.y, d.x)));
}

void Extensions::LookAt2D(Engine::Rigidbody2D& body, glm::vec3 target, float step) {
    // The body's position has only x and y, so z is taken from its transform to compare with a
    // three-dimensional target.
    const glm::vec3 position(body.Position(), body.GetTransform().Position().z);
    const glm::quat rotation = glm::angleAxis(glm::radians(body.Rotation()), glm::vec3(0, 0, 1));
    if (const auto turned = SteppedLook(position, rotation, target, step)) {
        body.SetRotation(Engine::Mathf::ToEuler(*turned).z);
    }
}

Engine::Transform& Extensions::PickRandomChild(Engine::Transform& transform) {
    // The index is drawn from 0 up to but not including the child count, so the transform must
    // have at least one child.
    return transform.GetChild(Engine::Random::Range(0, transform.ChildCount()));
}

int Extensions::GetActiveSelfChildCount(const Engine::Transform& transform) {
    int count = 0;
    for (const Engine::Transform* child : transform.Children()) {
        count += child->GetSceneObject().ActiveSelf() ? 1 : 0;
    }
    return count;
}

int Extensions::GetActiveInHierarchyChildCount(const Engine::Transform& transform) {
    int count = 0;
    for (const Engine::Transform* child : transform.Children()) {
        count += child->GetSceneObject().ActiveInHierarchy() ? 1 : 0;
    }
    return count;
}

int Extensions::GetActiveSiblingIndex(const Engine::Transform& transform) {
    const Engine::Transform* parent = transform.Parent();
    if (parent == nullptr) {
        // Without a parent the transform counts as its own only sibling, which gives 1 - 1 = 0 or
        // 0 - 1 = -1.
        return transform.GetSceneObject().ActiveSelf() ? 0 : -1;
    }
    int count = 0;
    for (const Engine::Transform* sibling : parent->Children()) {
        count += sibling->GetSceneObject().ActiveSelf() ? 1 : 0;
        // The test follows the count so that this transform is included. In the order active,
        // inactive, active, the third gets 2 - 1 = 1. An inactive one gets the index of the
        // nearest active sibling before it, or -1 when there is none.
        if (sibling == &transform) {
            break;
        }
    }
    return count - 1;
}
