/*
 * Simulates particles on the CPU and draws each as a sprite quad. Update calls Simulate, which
 * ages, moves and emits particles in Advance and then reports collider hits in RunTriggers. Play
 * and Stop mostly set flags and the cycle clock; the emission they control happens in the next
 * Advance. Positions and velocities are kept in the simulation space, so triggers, bounds and
 * drawing convert them when that space is local. The trigger index lists refer to slots in the
 * particle list and are filled only while listeners are being called.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// Shorter cycles would make the emission loop spin.
constexpr float MIN_DURATION = 0.05f;

Color LerpColor(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Pick(const ParticleMinMax& value) {
    // Equal bounds give a constant and draw no random number.
    return value.min == value.max ? value.max : Random::Range(value.min, value.max);
}

glm::vec3 RandomDirection() {
    const float angle = Random::Range(0.0f, 6.2831853f);
    return glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
}

const std::shared_ptr<const Sprite>& DefaultSprite() {
    // Created on first use, then shared by the systems that have no sprite of their own.
    static const std::shared_ptr<const Sprite> s_circle = Sprite::Shape(SpriteShape::Circle);
    return s_circle;
}

}  // namespace

// Expects keys in ascending time order. Times before the first key or after the last take that
// key's colour. With keys at 0.2 and 0.6, time 0.5 blends 75% towards the second. Two keys at the
// same time make a hard step: that exact time gives the first one's colour, and later times blend
// onward from the second.
Color ParticleGradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    if (time <= keys.front().time) {
        return keys.front().color;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
            return LerpColor(keys[i - 1].color, keys[i].color, t);
        }
    }
    return keys.back().color;
}

// A lifetime of 4 with 3 remaining gives 0.25. A particle without a positive start lifetime counts
// as fully aged, which also avoids the division.
float Particle::NormalizedAge() const {
    if (startLifetime <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(1.0f - remainingLifetime / startLifetime, 0.0f, 1.0f);
}

// Copies the settings only; live particles, the cycle clock and the play state stay behind.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      _main(other._main),
      _emission(other._emission),
      _shape(other._shape),
      _colorOverLifetime(other._colorOverLifetime),
      _trigger(other._trigger),
      _sprite(other._sprite) {}

void ParticleSystem::Start() {
    // Play or Stop called before the first frame wins over play on awake.
    if (_main.playOnAwake && !_toldToPlayOrStop) {
        PlaySelf();
    }
}

void ParticleSystem::Update() {
    Simulate(_main.useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());
}

void ParticleSystem::Play(bool withChildren) {
    PlaySelf();
    if (withChildren) {
        for (ParticleSystem* child : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) {
            // This system has already been started above, so it is skipped if the search returns
            // it too.
            if (child != this) {
                child->PlaySelf();
            }
        }
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    StopSelf(behavior);
    if (withChildren) {
        for (ParticleSystem* child : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
            if (child != this) {
                child->StopSelf(behavior);
            }
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    if (withChildren) {
        for (ParticleSystem* child : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
            child->_particles.clear();
        }
    }
}

void ParticleSystem::PlaySelf() {
    _toldToPlayOrStop = true;
    // Playing while already emitting must not restart the cycle, or repeated calls would fire the
    // early bursts again.
    if (IsEmitting()) {
        return;
    }
    _playing = true;
    _stoppedEmitting = false;
    _time = 0.0f;
    // Drops the fraction left from an earlier run, so it cannot bring the first particle forward.
    // Particles still alive are kept.
    _emitCarry = 0.0f;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    _toldToPlayOrStop = true;
    _playing = false;
    _stoppedEmitting = true;
    // Without the clear, live particles keep moving and ageing, because Advance updates them
    // whatever the play state.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        _particles.clear();
    }
}

// Does not look at the play state, so it also works on a stopped system; a count of zero or less
// does nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    // At the limit a particle is dropped, not queued for later.
    if (static_cast<int>(_particles.size()) >= _main.maxParticles) {
        return;
    }
    glm::vec3 local(0.0f);
    // Straight up is the direction for the box shape and for a disabled shape; the other shapes
    // replace it.
    glm::vec3 direction(0.0f, 1.0f, 0.0f);
    if (_shape.enabled) {
        switch (_shape.shapeType) {
            case ParticleShapeType::Point:
                direction = RandomDirection();
                break;
            case ParticleShapeType::Circle: {
                const glm::vec2 inside = Random::InsideUnitCircle() * _shape.radius;
                local = glm::vec3(inside.x * _shape.scale.x, inside.y * _shape.scale.y, 0.0f);
                // Particles fly outward from the centre. Too close to it there is no usable
                // direction to normalize, so a random one is taken.
                direction = glm::length(local) > 1e-6f ? glm::normalize(local) : RandomDirection();
                break;
            }
            case ParticleShapeType::Box:
                // Scale is the full side length: 4 gives positions from -2 to 2.
                local = glm::vec3(Random::Range(-0.5f, 0.5f) * _shape.scale.x,
                                  Random::Range(-0.5f, 0.5f) * _shape.scale.y, 0.0f);
                break;
        }
    }
    Particle particle;
    const float speed = Pick(_main.startSpeed);
    // World particles use the transform only at birth and do not follow the object afterwards.
    // Local ones are converted when drawn, so they move with it.
    if (_main.simulationSpace == ParticleSimulationSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(local);
        particle.velocity = transform.TransformDirection(direction) * speed;
    } else {
        particle.position = local;
        particle.velocity = direction * speed;
    }
    particle.startLifetime = Pick(_main.startLifetime);
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = Pick(_main.startSize);
    const ParticleMinMaxColor& color = _main.startColor;
    // One random value drives all four channels, so the result lies on the line between the two
    // colours.
    particle.startColor =
        color.min == color.max ? color.max : LerpColor(color.min, color.max, Random::Value());
    if (particle.remainingLifetime > 0.0f) {
        // Starting as not inside means a particle born within a trigger collider still counts as
        // entering it.
        _particles.push_back(Live{particle, false});
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Triggers run second, so they test the moved positions and include particles born in this
    // step.
    Advance(seconds);
    RunTriggers();
}

void ParticleSystem::Advance(float seconds) {
    if (seconds < 0.0f) {
        seconds = 0.0f;
    }
    // Age and move the live ones first; those born below start with their whole lifetime.
    glm::vec3 gravity(Physics2D::Gravity() * _main.gravityModifier, 0.0f);
    if (_main.simulationSpace == ParticleSimulationSpace::Local) {
        // Gravity is given in world space, but local particles store local velocities.
        gravity = GetTransform().InverseTransformDirection(gravity);
    }
    for (Live& live : _particles) {
        Particle& particle = live.particle;
        particle.remainingLifetime -= seconds;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, gravity -10 over 0.1 s gives velocity -1 and a move of -0.1.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(_particles, [](const Live& live) { return live.particle.remainingLifetime <= 0.0f; });

    const float duration = std::max(_main.duration, MIN_DURATION);
    float remaining = seconds;
    while (IsEmitting() && remaining > 0.0f) {
        // Splits the frame at cycle ends. With a duration of 1, a clock at 0.9 and 0.3 s to run,
        // the first pass takes 0.1 to the end and, when looping, the second takes 0.2 of the next
        // cycle.
        const float step = std::min(remaining, duration - _time);
        const float from = _time;
        const float to = _time + step;
        const bool cycleEnds = to >= duration;
        if (_emission.enabled) {
            for (const ParticleBurst& burst : _emission.bursts) {
                // The range includes its start but not its end, so a burst on the border of two
                // steps fires once. The last step of a cycle also includes the end, or a burst set
                // exactly at the duration would never fire.
                if (burst.time >= from && (burst.time < to || (cycleEnds && burst.time <= duration))) {
                    Emit(burst.count);
                }
            }
            // Carries fractions between steps: rate 10 over 0.16 s adds 1.6, which emits 1 and
            // leaves 0.6. Without this, low rates at short frames would emit nothing.
            _emitCarry += _emission.rateOverTime * step;
            // The small slack keeps float sums such as 60 x (10 / 60) from falling one short.
            const float whole = std::floor(_emitCarry + 1e-4f);
            if (whole > 0.0f) {
                // The slack can leave this slightly below zero, which the next steps make up.
                _emitCarry -= whole;
                Emit(static_cast<int>(whole));
            }
        }
        _time = to;
        remaining -= step;
        if (cycleEnds) {
            if (_main.loop) {
                _time = 0.0f;
            } else {
                _time = duration;
                _stoppedEmitting = true;
            }
        }
    }
    // A system that has run out its cycle still counts as playing until its last particle dies.
    if (_playing && _stoppedEmitting && _particles.empty()) {
        _playing = false;
    }
}

void ParticleSystem::RunTriggers() {
    _entered.clear();
    _inside.clear();
    if (!_trigger.enabled || _trigger.colliders.empty()) {
        return;
    }
    for (size_t i = 0; i < _particles.size(); ++i) {
        Live& live = _particles[i];
        // Colliders are tested in world space against the particle's centre; its size and z play
        // no part.
        const glm::vec3 world = ToWorld(live.particle.position);
        bool inside = false;
        for (const Ref<Collider2D>& ref : _trigger.colliders) {
            const Collider2D* collider = ref.Get();
            if (collider != nullptr && collider->IsActiveAndEnabled() &&
                collider->OverlapPoint(glm::vec2(world.x, world.y))) {
                inside = true;
                break;
            }
        }
        if (inside) {
            _inside.push_back(i);
            // Compares with the result of the previous pass, so a particle that stays inside
            // enters only once.
            if (!live.inside) {
                _entered.push_back(i);
            }
        }
        live.inside = inside;
    }
    // Listeners are called only when something entered; particles that merely remain inside do not
    // cause a call, but can be read during one.
    if (!_entered.empty()) {
        // Copy first: a listener may add or remove components.
        std::vector<IParticleTriggerListener*> listeners;
        for (const std::unique_ptr<Component>& component : GetSceneObject().Components()) {
            if (auto* listener = dynamic_cast<IParticleTriggerListener*>(component.get())) {
                listeners.push_back(listener);
            }
        }
        for (IParticleTriggerListener* listener : listeners) {
            listener->OnParticleTrigger(*this);
        }
        // A listener can kill particles by writing back a remaining lifetime of 0. They are
        // removed only after the last listener, since erasing earlier would shift the slots the
        // index lists point to.
        std::erase_if(_particles, [](const Live& live) { return live.particle.remainingLifetime <= 0.0f; });
    }
    _entered.clear();
    _inside.clear();
}

const std::vector<size_t>& ParticleSystem::TriggerIndices(ParticleTriggerEventType type) const {
    return type == ParticleTriggerEventType::Enter ? _entered : _inside;
}

int ParticleSystem::GetTriggerParticles(ParticleTriggerEventType type, std::vector<Particle>& out) const {
    out.clear();
    for (const size_t index : TriggerIndices(type)) {
        // A listener may have called Clear, which empties the particles but leaves these indices
        // in place.
        if (index < _particles.size()) {
            out.push_back(_particles[index].particle);
        }
    }
    return static_cast<int>(out.size());
}

void ParticleSystem::SetTriggerParticles(ParticleTriggerEventType type,
                                         const std::vector<Particle>& particles) {
    const std::vector<size_t>& indices = TriggerIndices(type);
    const size_t count = std::min(indices.size(), particles.size());
    for (size_t i = 0; i < count; ++i) {
        if (indices[i] < _particles.size()) {
            // Pairs entries by order, so pass the list from GetTriggerParticles without reordering
            // it. The inside flag is kept, and surplus entries are ignored.
            _particles[indices[i]].particle = particles[i];
        }
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // A non-empty vector sets the maximum number to copy, while an empty one is sized to hold them
    // all. Elements past the returned count are left as they were.
    if (out.empty()) {
        out.resize(_particles.size());
    }
    const size_t count = std::min(out.size(), _particles.size());
    for (size_t i = 0; i < count; ++i) {
        out[i] = _particles[i].particle;
    }
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // number.
    const size_t used = std::min(particles.size(), static_cast<size_t>(std::max(count, 0)));
    std::vector<Live> next;
    next.reserve(used);
    for (size_t i = 0; i < used; ++i) {
        if (particles[i].remainingLifetime > 0.0f) {
            // The inside flag belongs to the slot, so writing back the same particles in the same
            // order does not make them enter again.
            next.push_back(Live{particles[i], i < _particles.size() && _particles[i].inside});
        }
    }
    _particles = std::move(next);
    // Indices of an ongoing trigger callback no longer match.
    _entered.clear();
    _inside.clear();
}

Color ParticleSystem::GetCurrentColor(const Particle& particle) const {
    if (!_colorOverLifetime.enabled) {
        return particle.startColor;
    }
    // The gradient multiplies the start colour: alpha 0.8 under a gradient alpha of 0.5 gives 0.4.
    const Color over = _colorOverLifetime.color.Evaluate(particle.NormalizedAge());
    const Color& start = particle.startColor;
    return Color{start.r * over.r, start.g * over.g, start.b * over.b, start.a * over.a};
}

glm::vec3 ParticleSystem::ToWorld(const glm::vec3& position) const {
    return _main.simulationSpace == ParticleSimulationSpace::World ? position
                                                                   : GetTransform().TransformPoint(position);
}

Bounds ParticleSystem::GetBounds() const {
    if (_particles.empty()) {
        return Bounds(GetTransform().Position(), glm::vec3(0.0f));
    }
    // Starts from a real particle, so the box does not stretch to the world origin.
    Bounds bounds(ToWorld(_particles.front().particle.position), glm::vec3(0.0f));
    for (const Live& live : _particles) {
        const glm::vec3 centre = ToWorld(live.particle.position);
        const glm::vec3 half(live.particle.startSize * 0.5f, live.particle.startSize * 0.5f, 0.0f);
        bounds.Encapsulate(centre - half);
        bounds.Encapsulate(centre + half);
    }
    return bounds;
}

void ParticleSystem::BuildDrawItem(DrawItem& item) const {
    if (_particles.empty()) {
        return;
    }
    const std::shared_ptr<const Sprite>& sprite = _sprite != nullptr ? _sprite : DefaultSprite();
    const Mesh2D& mesh = sprite->Mesh();
    item.texture = sprite->GetTexture();
    const bool local = _main.simulationSpace == ParticleSimulationSpace::Local;
    const Transform& transform = GetTransform();
    for (const Live& live : _particles) {
        const Particle& particle = live.particle;
        const Color color = GetCurrentColor(particle);
        // Particles that would not be visible add no vertices.
        if (color.a <= 0.0f || particle.startSize <= 0.0f) {
            continue;
        }
        // Each particle gets its own copy of the mesh, with indices offset by the vertices already
        // in the item.
        const uint32_t base = static_cast<uint32_t>(item.vertices.size());
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // The sprite's mesh runs 0..1; centre it on the particle.
            const glm::vec3 corner((mesh.positions[i] - glm::vec2(0.5f)) * particle.startSize, 0.0f);
            const glm::vec3 position =
                local ? transform.TransformPoint(particle.position + corner) : particle.position + corner;
            item.vertices.push_back(DrawVertex{position, color, mesh.uvs[i]});
        }
        for (const uint32_t index : mesh.indices) {
            item.indices.push_back(base + index);
        }
    }
}

}  // namespace Engine
