#pragma once

#include <set>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class Camera;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Levels {

// Taps on the letters of its own world text: one B and two Os (any case) are counted, and every
// counted letter wobbles, bobs and pulses in place until the letters are reset.
class Level289_TextInteractable final : public Engine::Component {
public:
    // The result of a tap on one character.
    enum class LetterCount { Ignored, CountedB, CountedO };

    Engine::Event<> OnAllBooLettersFound;
    float bounceAmount = 3.0f;
    float scaleAmount = 0.2f;
    float shakeAngle = 10.0f;
    float shakeSpeed = 15.0f;
    std::string _letterClickSFX = "41_Morph_Transition";

    // Whether a tapped character counts, given the letters counted so far.
    static LetterCount Classify(char32_t character, int foundB, int foundO);

    // The letters counted so far, at rest again.
    void ResetLetters();
    void PlayLetterClickSFX();

    int FoundB() const { return _foundB; }
    int FoundO() const { return _foundO; }
    bool IsPuzzleSolved() const { return _isPuzzleSolved; }
    const std::set<int>& ClickedIndices() const { return _clickedIndices; }

protected:
    void Awake() override;
    void Update() override;

private:
    void TryLetterAt(const glm::vec2& screen);
    void AnimateLetters();

    Engine::TextRenderer* _text = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    std::set<int> _clickedIndices;
    int _foundB = 0;
    int _foundO = 0;
    bool _isPuzzleSolved = false;
};

}  // namespace Plumwick::Levels
