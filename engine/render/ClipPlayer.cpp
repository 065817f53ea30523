/*
 * Keeps one clock per layer and feeds the time of the layer's current state to that state's tracks
 * and callback. Layers and states sit in vectors and are found by position; they are appended or
 * replaced in place but not removed, so an index stays good once given out. AddState makes a
 * layer's first state current, Play switches state and restarts the clock, and Update advances the
 * clocks and calls Apply. The stored time is never wrapped or clamped: LocalTime does that on each
 * read, which lets NormalizedTime still count whole cycles.
 */
#include "engine/render/ClipPlayer.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

// The base layer is made here, so index 0, the default of the query methods, and AddState's
// default layer exist from the start.
ClipPlayer::ClipPlayer() {
    _layers.push_back(Layer{std::string(BASE_LAYER), 1.0f, {}, -1, 0.0f});
}

int ClipPlayer::AddLayer(std::string_view name, float weight) {
    const int existing = GetLayerIndex(name);
    // A layer that already exists keeps its own weight; the weight passed in is used only for a
    // new one.
    if (existing >= 0) {
        return existing;
    }
    _layers.push_back(Layer{std::string(name), weight, {}, -1, 0.0f});
    return static_cast<int>(_layers.size()) - 1;
}

int ClipPlayer::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < _layers.size(); ++i) {
        if (_layers[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const ClipPlayer::Layer* ClipPlayer::CheckedLayer(int index) const {
    if (index < 0 || index >= LayerCount()) {
        Log::Error("ClipPlayer: invalid layer index " + std::to_string(index));
        return nullptr;
    }
    return &_layers[static_cast<size_t>(index)];
}

const std::string& ClipPlayer::GetLayerName(int index) const {
    // The result is a reference, so the fallback must outlive the call; a local string would leave
    // it dangling.
    static const std::string s_none;
    const Layer* layer = CheckedLayer(index);
    return layer != nullptr ? layer->name : s_none;
}

float ClipPlayer::GetLayerWeight(int index) const {
    const Layer* layer = CheckedLayer(index);
    return layer != nullptr ? layer->weight : 0.0f;
}

void ClipPlayer::SetLayerWeight(int index, float weight) {
    if (CheckedLayer(index) != nullptr) {
        _layers[static_cast<size_t>(index)].weight = weight;
    }
}

// State names are unique across all layers, which lets Play find a state by name alone. A known
// name is therefore replaced on the layer that holds it, whatever layer is passed, though the
// passed layer must still exist.
void ClipPlayer::AddState(std::string_view name, ClipState state, std::string_view layerName) {
    const int index = GetLayerIndex(layerName);
    if (index < 0) {
        throw std::invalid_argument("layer");
    }
    for (Layer& layer : _layers) {
        for (NamedState& named : layer.states) {
            if (named.name == name) {
                // Position and clock stay as they are, so a state that is playing carries on from
                // the same time with the new clip.
                named.state = std::move(state);
                return;
            }
        }
    }
    Layer& layer = _layers[static_cast<size_t>(index)];
    layer.states.push_back(NamedState{std::string(name), std::move(state)});
    // Becoming current applies nothing yet; the first values go out on the next Update that plays
    // this layer.
    if (layer.current < 0) {
        layer.current = 0;
        layer.time = 0.0f;
    }
}

bool ClipPlayer::HasState(std::string_view name) const {
    for (const Layer& layer : _layers) {
        for (const NamedState& named : layer.states) {
            if (named.name == name) {
                return true;
            }
        }
    }
    return false;
}

void ClipPlayer::Play(std::string_view state) {
    for (Layer& layer : _layers) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == state) {
                layer.current = static_cast<int>(i);
                layer.time = 0.0f;
                Apply(layer);
                return;
            }
        }
    }
    Log::Warning("ClipPlayer: no state named \"" + std::string(state) + "\"");
}

std::string ClipPlayer::CurrentStateName(int index) const {
    const Layer* layer = CheckedLayer(index);
    if (layer == nullptr || layer->current < 0) {
        return "";
    }
    return layer->states[static_cast<size_t>(layer->current)].name;
}

float ClipPlayer::StateTime(int index) const {
    const Layer* layer = CheckedLayer(index);
    return layer != nullptr && layer->current >= 0 ? LocalTime(*layer) : 0.0f;
}

float ClipPlayer::NormalizedTime(int index) const {
    const Layer* layer = CheckedLayer(index);
    if (layer == nullptr || layer->current < 0) {
        return 0.0f;
    }
    const ClipState& state = layer->states[static_cast<size_t>(layer->current)].state;
    if (state.length <= 0.0f) {
        return 1.0f;
    }
    // With length 2 and time 5, a looping state gives 2.5, while any other is clamped to 2 seconds
    // and gives 1.
    return state.loop ? layer->time / state.length : LocalTime(*layer) / state.length;
}

// Callers must make sure the layer has a current state, since `current` is used as an index
// unchecked.
float ClipPlayer::LocalTime(const Layer& layer) {
    const ClipState& state = layer.states[static_cast<size_t>(layer.current)].state;
    if (state.length <= 0.0f) {
        return 0.0f;
    }
    if (!state.loop) {
        return std::fmin(std::fmax(layer.time, 0.0f), state.length);
    }
    const float wrapped = std::fmod(layer.time, state.length);
    // fmod keeps the sign of the time, which a negative speed can drive below zero: with length 2,
    // -0.5 stays -0.5 and becomes 1.5 here.
    return wrapped < 0.0f ? wrapped + state.length : wrapped;
}

void ClipPlayer::Apply(const Layer& layer) {
    if (layer.current < 0) {
        return;
    }
    const ClipState& state = layer.states[static_cast<size_t>(layer.current)].state;
    const float time = LocalTime(layer);
    for (const ClipTrack& track : state.tracks) {
        if (track.apply) {
            track.apply(track.curve.Evaluate(time));
        }
    }
    if (state.onFrame) {
        state.onFrame(time);
    }
}

void ClipPlayer::Update() {
    const float delta = (_updateMode == ClipUpdateMode::UnscaledTime ? Engine::Time::UnscaledDeltaTime()
                                                                     : Engine::Time::DeltaTime()) *
                        _speed;
    // At speed 0 nothing is applied either, so values set elsewhere are not overwritten while
    // paused.
    if (_speed == 0.0f) {
        return;
    }
    for (Layer& layer : _layers) {
        if (layer.current < 0 || layer.weight <= 0.0f) {
            continue;
        }
        layer.time += delta;
        Apply(layer);
    }
}

}  // namespace Engine
