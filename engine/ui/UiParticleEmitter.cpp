/*
 * Steps a particle system by hand and turns its live particles into canvas triangles. Awake
 * switches the system off as a component, Start may begin playback, Update advances the
 * simulation, and PopulateMesh reads the resulting particles. Mesh and texture both come from
 * DrawnSprite, which falls back to a circle when the system has no sprite. Drawing is const, so
 * its particle buffer and cached circle are mutable.
 */
#include "engine/ui/UiParticleEmitter.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/ScreenPixels.h"

namespace Engine {
namespace {

// Below this even a tiny particle looks square.
constexpr int MIN_CIRCLE_SEGMENTS = 12;

}  // namespace

// Looked up on each call rather than cached. Even this const getter adds the component when it is
// missing, so callers always get a system.
ParticleSystem& UiParticleEmitter::System() const {
    if (ParticleSystem* system = GetComponent<ParticleSystem>()) {
        return *system;
    }
    return GetSceneObject().AddComponent<ParticleSystem>();
}

void UiParticleEmitter::Awake() {
    Graphic::Awake();
    // Overwrites a value set before Awake; turn raycasts on afterwards.
    SetRaycastTarget(false);
    // Off as a component: not drawn by the world pass and not stepped by its own Update.
    System().SetEnabled(false);
}

void UiParticleEmitter::Start() {
    // A Stop made before Start must hold too, so the flag records both calls and not just Play.
    if (!_toldToPlayOrStop && System().Main().playOnAwake) {
        System().Play(false);
    }
}

void UiParticleEmitter::Update() {
    ParticleSystem& system = System();
    system.Simulate(system.Main().useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void UiParticleEmitter::Play(bool withChildren) {
    _toldToPlayOrStop = true;
    System().Play(withChildren);
}

void UiParticleEmitter::Stop(bool withChildren) {
    _toldToPlayOrStop = true;
    System().Stop(withChildren);
}

void UiParticleEmitter::Clear(bool withChildren) {
    System().Clear(withChildren);
}

bool UiParticleEmitter::IsPlaying() const {
    return System().IsPlaying();
}

int UiParticleEmitter::ParticleCount() const {
    return System().ParticleCount();
}

const std::shared_ptr<const Sprite>& UiParticleEmitter::DrawnSprite() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::shared_ptr<const Sprite> s_circle = Sprite::Shape(SpriteShape::Circle);
    const std::shared_ptr<const Sprite>& own = System().GetSprite();
    return own != nullptr ? own : s_circle;
}

std::shared_ptr<const Texture> UiParticleEmitter::MainTexture() const {
    return DrawnSprite()->GetTexture();
}

void UiParticleEmitter::PopulateMesh(UiMesh& mesh) const {
    const ParticleSystem& system = System();
    std::vector<Particle>& particles = _drawnParticles;
    particles.resize(static_cast<size_t>(system.ParticleCount()));
    if (system.GetParticles(particles) == 0) {
        return;
    }
    const std::shared_ptr<const Sprite>& sprite = DrawnSprite();
    const Mesh2D* shape = &sprite->Mesh();
    float largest = 0.0f;
    for (const Particle& particle : particles) {
        largest = std::max(largest, particle.startSize);
    }
    // The largest particle's size in pixels on each axis. At 2 pixels per unit a size of 40 gives
    // 80, so the radius passed below is 40.
    const glm::vec2 pixels = ScreenPixelsPerUnit(*this) * largest;
    if (system.GetSprite() == nullptr && pixels.x > 0.0f && pixels.y > 0.0f) {
        // Small particles need few outline points; the largest one decides.
        const int segments =
            ShapeMesh::SegmentsForRadius(0.5f * std::max(pixels.x, pixels.y), MIN_CIRCLE_SEGMENTS);
        // Rebuilt only when the segment count changes, as particle sizes can differ from frame to
        // frame.
        if (segments != _circleSegments) {
            ShapeOptions options;
            options.segments = segments;
            _circle = ShapeMesh::Build(SpriteShape::Circle, options);
            _circleSegments = segments;
        }
        shape = &_circle;
    }
    const Mesh2D& quad = *shape;
    // An upper bound: particles skipped below leave some of it unused.
    mesh.vertices.reserve(mesh.vertices.size() + particles.size() * quad.positions.size());
    mesh.indices.reserve(mesh.indices.size() + particles.size() * quad.indices.size());
    // The mesh is in local space, so world-space centres are converted. Sizes are not, and stay in
    // canvas units.
    const bool world = system.Main().simulationSpace == ParticleSimulationSpace::World;
    const Transform& transform = GetTransform();
    const Color& tint = GetColor();
    for (const Particle& particle : particles) {
        Color color = system.GetCurrentColor(particle);
        color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        // Skipped before any vertex is added, so the next particle's base index stays right.
        if (color.a <= 0.0f || particle.startSize <= 0.0f) {
            continue;
        }
        const glm::vec3 centre =
            world ? transform.InverseTransformPoint(particle.position) : particle.position;
        // The shape's indices start at 0 for each particle. With a four-corner shape the second
        // particle's base is 4, so its index 2 becomes 6.
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        // For a size of 10, shape positions 0 and 1 land 5 units either side of the centre.
        for (size_t i = 0; i < quad.positions.size(); ++i) {
            // The sprite's mesh runs 0..1; centre it on the particle.
            const glm::vec2 corner = (quad.positions[i] - glm::vec2(0.5f)) * particle.startSize;
            mesh.AddVertex(
                {glm::vec3(centre.x + corner.x, centre.y + corner.y, centre.z), color, quad.uvs[i]});
        }
        for (size_t i = 0; i + 2 < quad.indices.size(); i += 3) {
            mesh.AddTriangle(base + quad.indices[i], base + quad.indices[i + 1], base + quad.indices[i + 2]);
        }
    }
}

}  // namespace Engine
