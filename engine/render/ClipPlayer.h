#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace Engine {

// One animated property: the curve's value at the state's time is handed to `apply`.
struct ClipTrack final {
    AnimationCurve curve;
    std::function<void(float)> apply;
};

// A named state of a clip player: keyframed tracks and/or a callback that gets the state's time in
// seconds each frame. Looping states wrap at `length`; others hold their last frame.
struct ClipState final {
    float length = 1.0f;
    bool loop = true;
    std::vector<ClipTrack> tracks;
    std::function<void(float)> onFrame;
};

enum class ClipUpdateMode { Normal, UnscaledTime };

// Plays looped animations made of named states, one state at a time on each named layer; layers
// apply in order, so a later layer overrides an earlier one. A layer with weight 0 is paused (it
// neither advances nor applies); any other weight plays it in full, as nothing here blends.
class ClipPlayer final : public Component {
public:
    static constexpr std::string_view BASE_LAYER = "Base Layer";

    ClipPlayer();

    // Adds a layer at the end and returns its index; a name already there returns that index.
    int AddLayer(std::string_view name, float weight = 1.0f);
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    const std::string& GetLayerName(int index) const;
    // An invalid index logs an error; Get then returns 0.
    float GetLayerWeight(int index) const;
    void SetLayerWeight(int index, float weight);

    // The first state of a layer is the one it plays until told otherwise; a state name used before
    // is replaced. An unknown layer is a programming error.
    void AddState(std::string_view name, ClipState state, std::string_view layer = BASE_LAYER);
    bool HasState(std::string_view name) const;
    // Plays the state from its start on its own layer and applies its first frame at once. An
    // unknown name logs a warning and changes nothing.
    void Play(std::string_view state);

    // 1 is normal; 0 pauses every layer.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    ClipUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(ClipUpdateMode mode) { _updateMode = mode; }

    // The layer's current state ("" when it has none) and its time in seconds and in cycles.
    std::string CurrentStateName(int layer = 0) const;
    float StateTime(int layer = 0) const;
    // Keeps counting past 1 for looping states (2.5 is half way through the third cycle).
    float NormalizedTime(int layer = 0) const;

protected:
    void Update() override;

private:
    struct NamedState {
        std::string name;
        ClipState state;
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        std::vector<NamedState> states;
        int current = -1;
        float time = 0.0f;  // seconds since the state started, unwrapped
    };

    const Layer* CheckedLayer(int index) const;
    static void Apply(const Layer& layer);
    static float LocalTime(const Layer& layer);

    std::vector<Layer> _layers;
    float _speed = 1.0f;
    ClipUpdateMode _updateMode = ClipUpdateMode::Normal;
};

}  // namespace Engine
