#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider2D;
class ParticleSystem;
class Sprite;

// A value that is either constant or picked at random between two bounds for each particle.
struct ParticleMinMax final {
    float min = 0.0f;
    float max = 0.0f;

    ParticleMinMax() = default;
    ParticleMinMax(float constant) : min(constant), max(constant) {}  // a plain number is a constant
    ParticleMinMax(float low, float high) : min(low), max(high) {}
    float Constant() const { return max; }
    float ConstantMax() const { return max; }
};

// A colour that is either constant or picked at random between two colours for each particle.
struct ParticleMinMaxColor final {
    Color min{1.0f, 1.0f, 1.0f, 1.0f};
    Color max{1.0f, 1.0f, 1.0f, 1.0f};

    ParticleMinMaxColor() = default;
    ParticleMinMaxColor(const Color& constant)
        : min(constant), max(constant) {}  // a plain colour is a constant
    ParticleMinMaxColor(const Color& low, const Color& high) : min(low), max(high) {}
    const Color& Constant() const { return max; }
};

// Colour keys over a particle's life (0 at birth, 1 at death), blended linearly; none is white.
struct ParticleGradient final {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

struct ParticleBurst final {
    float time = 0.0f;  // seconds into the cycle
    int count = 0;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Point, Circle, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleTriggerEventType { Enter, Inside };

// One live particle. Position and velocity are in the system's simulation space. Setting
// remainingLifetime to 0 and writing the particle back removes it.
struct Particle final {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};

    // 0 at birth, 1 at death.
    float NormalizedAge() const;
};

// Implemented by components that want to hear of particles entering the trigger colliders of a
// particle system on their object; they read and write the particles through the system.
class IParticleTriggerListener {
public:
    virtual void OnParticleTrigger(ParticleSystem& system) = 0;

protected:
    ~IParticleTriggerListener() = default;
};

// Emits, moves and draws particles, each a quad of the shape sprite at its size and colour.
// Simulated once per frame in Update with scaled time (or unscaled when asked).
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() = default;
    // A clone gets the settings, not the live particles or the play state.
    ParticleSystem(const ParticleSystem& other);

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        ParticleMinMax startLifetime{5.0f};
        ParticleMinMax startSpeed{5.0f};
        ParticleMinMax startSize{1.0f};
        ParticleMinMaxColor startColor;
        float gravityModifier = 0.0f;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleShapeType shapeType = ParticleShapeType::Circle;
        // Circle: particles start inside it and fly outwards. Box: inside scale, flying up.
        float radius = 1.0f;
        glm::vec3 scale{1.0f};
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        ParticleGradient color;
    };
    struct TriggerModule {
        bool enabled = false;
        std::vector<Ref<Collider2D>> colliders;
    };

    MainModule& Main() { return _main; }
    const MainModule& Main() const { return _main; }
    EmissionModule& Emission() { return _emission; }
    const EmissionModule& Emission() const { return _emission; }
    ShapeModule& Shape() { return _shape; }
    const ShapeModule& Shape() const { return _shape; }
    ColorOverLifetimeModule& ColorOverLifetime() { return _colorOverLifetime; }
    const ColorOverLifetimeModule& ColorOverLifetime() const { return _colorOverLifetime; }
    TriggerModule& Trigger() { return _trigger; }
    const TriggerModule& Trigger() const { return _trigger; }

    // Null draws the built-in circle.
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

    // Starts (or resumes) emitting from the cycle's start; with children, every particle system
    // below this object too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle; playing goes on.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances by `seconds` as a frame would.
    void Simulate(float seconds);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && !_stoppedEmitting; }
    bool IsStopped() const { return !_playing && _particles.empty(); }
    // Playing or with live particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return _time; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // Copies up to `out.size()` live particles (all when out is empty and resizes); returns the count.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `count` of `particles`; those with no lifetime left go.
    void SetParticles(const std::vector<Particle>& particles, int count);
    void SetParticles(const std::vector<Particle>& particles) {
        SetParticles(particles, static_cast<int>(particles.size()));
    }
    // The particle's colour now: its start colour through colour over lifetime.
    Color GetCurrentColor(const Particle& particle) const;

    // During OnParticleTrigger: the particles that entered (or are inside) a trigger collider this
    // frame. Writing them back updates those same particles.
    int GetTriggerParticles(ParticleTriggerEventType type, std::vector<Particle>& out) const;
    void SetTriggerParticles(ParticleTriggerEventType type, const std::vector<Particle>& particles);

    Bounds GetBounds() const override;
    void BuildDrawItem(DrawItem& item) const override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Live {
        Particle particle;
        bool inside = false;
    };

    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void EmitOne();
    void Advance(float seconds);
    void RunTriggers();
    glm::vec3 ToWorld(const glm::vec3& position) const;
    const std::vector<size_t>& TriggerIndices(ParticleTriggerEventType type) const;

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    ColorOverLifetimeModule _colorOverLifetime;
    TriggerModule _trigger;
    std::shared_ptr<const Sprite> _sprite;

    std::vector<Live> _particles;
    std::vector<size_t> _entered;
    std::vector<size_t> _inside;
    bool _playing = false;
    bool _stoppedEmitting = false;
    bool _toldToPlayOrStop = false;
    float _time = 0.0f;
    float _emitCarry = 0.0f;
};

}  // namespace Engine
