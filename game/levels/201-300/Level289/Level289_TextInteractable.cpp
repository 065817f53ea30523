/*
 * Turns taps on a text into counted letters and moves those letters until they are reset. On each
 * update a new press is matched to a character, Classify decides whether it counts, and its index
 * joins a set that AnimateLetters walks. When one B and two Os are in, the puzzle is marked solved
 * and OnAllBooLettersFound fires once; later presses are ignored.
 */
#include "game/levels/201-300/Level289/Level289_TextInteractable.h"

#include <array>
#include <cmath>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr int B_NEEDED = 1;
constexpr int O_NEEDED = 2;
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;

// Culture-invariant lower case: only the Latin capitals fold, so no locale turns an I or an O aside.
char32_t InvariantLower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

}  // namespace

// Depends on its arguments alone, so the rule can be tested without a scene. With one O found an
// 'O' gives CountedO, with two it gives Ignored.
Level289_TextInteractable::LetterCount Level289_TextInteractable::Classify(char32_t character, int foundB,
                                                                           int foundO) {
    const char32_t lower = InvariantLower(character);
    if (lower == U'o' && foundO < O_NEEDED) {
        return LetterCount::CountedO;
    }
    if (lower == U'b' && foundB < B_NEEDED) {
        return LetterCount::CountedB;
    }
    return LetterCount::Ignored;
}

void Level289_TextInteractable::Awake() {
    _text = GetSceneObject().GetComponent<Engine::TextRenderer>();
    _mainCamera = Engine::Camera::Main();
}

void Level289_TextInteractable::Update() {
    const Engine::PrimaryPointerState& pointer = Engine::Input::PrimaryPointer();
    if (!_isPuzzleSolved && pointer.downThisFrame) {
        TryLetterAt(pointer.position);
    }
    // Still runs after the puzzle is solved; ResetLetters ends the motion by emptying the set.
    if (!_clickedIndices.empty()) {
        AnimateLetters();
    }
}

void Level289_TextInteractable::TryLetterAt(const glm::vec2& screen) {
    if (_text == nullptr) {
        return;
    }
    // Looks again in case there was no main camera yet during Awake.
    if (_mainCamera == nullptr) {
        _mainCamera = Engine::Camera::Main();
    }
    const int index = _text->FindCharacterAt(screen, _mainCamera);
    if (index < 0 || _clickedIndices.contains(index)) {
        return;
    }
    const Engine::TextInfo& info = _text->GetTextInfo();
    if (index >= info.CharacterCount()) {
        return;
    }
    switch (Classify(info.characters[static_cast<size_t>(index)].character, _foundB, _foundO)) {
        case LetterCount::Ignored:
            return;
        case LetterCount::CountedB:
            ++_foundB;
            break;
        case LetterCount::CountedO:
            ++_foundO;
            break;
    }
    // Stored before the event fires, so a listener that calls ResetLetters clears this letter too.
    _clickedIndices.insert(index);
    PlayLetterClickSFX();
    if (_foundB >= B_NEEDED && _foundO >= O_NEEDED) {
        // Set before the event, so listeners already see the puzzle as solved.
        _isPuzzleSolved = true;
        OnAllBooLettersFound.Invoke();
    }
}

void Level289_TextInteractable::PlayLetterClickSFX() {
    // The counts are raised before this call, so the completing letter is silent.
    if (_foundB >= B_NEEDED && _foundO >= O_NEEDED) {
        return;
    }
    // Cuts off the previous click so that quick taps do not overlap.
    Engine::Audio::StopAllOfSound(_letterClickSFX);
    Kit::PlaySoundOnce(_letterClickSFX);
    PlayHaptic(HapticPresetType::Warning);
}

// Leaves the counts and the solved flag as they are. The rebuild puts the corners back, which
// would otherwise keep their last pose.
void Level289_TextInteractable::ResetLetters() {
    _clickedIndices.clear();
    if (_text != nullptr) {
        _text->ForceMeshUpdate();
    }
}

void Level289_TextInteractable::AnimateLetters() {
    if (_text == nullptr) {
        return;
    }
    // Starts from the rest pose in each frame; without it the changes would pile up.
    _text->ForceMeshUpdate();
    const float t = static_cast<float>(Engine::Time::TimeSinceStart());
    const float s = shakeSpeed;
    // Three waves of different speed share one clock. At t * s = pi / 2 the angle is the full 10
    // degrees, the scale is about 1.14 and the lift is 0. The absolute value keeps the lift from
    // going below rest.
    const float angle = shakeAngle * std::sin(t * s) * DEGREES_TO_RADIANS;
    const float scale = 1.0f + scaleAmount * std::sin(1.5f * t * s);
    const float lift = bounceAmount * std::fabs(std::sin(2.0f * t * s));
    const float cosA = std::cos(angle);
    const float sinA = std::sin(angle);
    for (const int index : _clickedIndices) {
        std::array<glm::vec3, 4> corners{};
        // Bottom-left, top-left, top-right, bottom-right; spaces have none.
        if (!_text->GetCharacterVertices(index, corners)) {
            continue;
        }
        const glm::vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        for (glm::vec3& corner : corners) {
            const glm::vec2 offset = (glm::vec2(corner) - centre) * scale;
            // Scaled and turned about the letter's own centre, then lifted, so the letter stays in
            // its place in the line.
            corner.x = centre.x + offset.x * cosA - offset.y * sinA;
            corner.y = centre.y + offset.x * sinA + offset.y * cosA + lift;
            corner.z *= scale;
        }
        _text->SetCharacterVertices(index, corners);
    }
}

}  // namespace Plumwick::Levels
