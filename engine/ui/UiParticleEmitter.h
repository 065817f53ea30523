#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// Particles drawn inside a canvas (coin bursts on a panel): a ParticleSystem on the same object
// does the emitting and moving, and this graphic draws its particles in the canvas, in its own
// local space (so sizes, speeds and the shape are canvas units). The system is switched off as a
// renderer, so it is not drawn a second time in the world; this component steps it each frame.
// Not a raycast target unless set so.
class UiParticleEmitter final : public Graphic {
public:
    // The system on this object (added on Awake when missing).
    ParticleSystem& System() const;

    // Forwarded to the system.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying() const;
    int ParticleCount() const;

    // One quad of the system's sprite per live particle, tinted by the particle's colour now and
    // this graphic's colour.
    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<const Texture> MainTexture() const override;

protected:
    // Particles move every frame.
    bool KeepsMesh() const override { return false; }
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const std::shared_ptr<const Sprite>& DrawnSprite() const;

    // Play or Stop before the first frame win over the system's play on awake.
    bool _toldToPlayOrStop = false;
    // The particles of the last draw; kept so that every frame reuses the buffer.
    mutable std::vector<Particle> _drawnParticles;
    // The built-in circle, cut for the largest particle's size on screen.
    mutable Mesh2D _circle;
    mutable int _circleSegments = 0;
};

}  // namespace Engine
