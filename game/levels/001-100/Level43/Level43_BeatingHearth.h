#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

class Level43;

// A draggable heart of level 43 that beats a fixed number of times in every burst of beats.
class Level43_BeatingHearth final : public Engine::Component {
public:
    // Seconds between two beats of a burst; a return to the start takes RESET_SECONDS.
    static constexpr float BEAT_INTERVAL = 0.6f;
    static constexpr float HAPTIC_GUARD_SECONDS = 0.1f;
    static constexpr float RESET_SECONDS = 0.6f;

    // When beat `beat` of a burst sounds, in seconds after the burst begins.
    static float BeatTime(int beat) { return BEAT_INTERVAL * static_cast<float>(beat); }
    // A beat haptic played within the last guard time, by any heart.
    static bool PlayedHaptic() { return playedHaptic; }

    Engine::Ref<AnimationTrigger> scalingHearth;
    Engine::Ref<Tools::Dragger> hearthDragger;
    // One outline per beat of the burst.
    std::vector<Engine::Ref<AnimationTrigger>> outerHearths;
    int CorrectBeatingAmount = 1;
    bool IsDragged = false;
    Engine::Ref<Level43> level43;

    void Initialize(Level43& level);
    // One burst of CorrectBeatingAmount beats with the sound group; nothing while dragged.
    void AnimateHearth(const std::string& hearthBeatSFX);
    // A single silent beat with the first outline.
    void AnimateHearthOnce();
    // Back to the start and draggable again; the count is not read.
    void ResetHearth(int beatingAmount);

    const glm::vec3& InitialPosition() const { return initialPosition; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Beat(int beat, const std::string& sound);
    void Pulse(int outline);
    void OnDragStarted();
    void OnDragEnded();

    glm::vec3 initialPosition{0.0f};
    // This heart set the shared flag and has not cleared it yet.
    bool _holdsHapticGuard = false;

    static bool playedHaptic;
};

}  // namespace Plumwick::Levels
