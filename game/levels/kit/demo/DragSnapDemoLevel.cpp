/*
 * Builds a level with one lock and one key, and wins it when the key snaps onto the lock.
 * BuildScene creates the two props first and the level component last, handing that component
 * references to the key's snapper and the lock's emitter. Start subscribes to the snapper, whose
 * event then leads to the win.
 */
#include "game/levels/kit/demo/DragSnapDemoLevel.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/Snapper.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels::Kit {

void DragSnapDemoLevel::BuildScene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder lock = SceneBuilder::Object("Lock");
    lock.At(0.0f, 2.5f)
        .Scale(1.6f, 1.6f)
        .Shape(Engine::SpriteShape::Ring, Palette::INK)
        .BoxCollider({0.6f, 0.6f}, true)
        .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    Tools::TriggerEmitter& emitter = lock.Get<Tools::TriggerEmitter>();
    Tools::AutoColorTween& solvedColor = lock.Get<Tools::AutoColorTween>();
    solvedColor.startColor = Palette::INK;
    solvedColor.targetColor = Palette::GREEN;

    SceneBuilder key = SceneBuilder::Object("Key");
    key.At(0.0f, -2.5f)
        .Scale(1.2f, 1.2f)
        .Shape(Engine::SpriteShape::Star, Palette::YELLOW)
        .Order(1)
        .BoxCollider({1.0f, 1.0f}, true)
        .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); })
        .With<Tools::Snapper>([&](Tools::Snapper& snapper) { snapper.snapConfigs.emplace_back(&emitter); });

    // The lambda captures the locals above by reference, so it reads components that must already
    // exist on the key and the lock.
    SceneBuilder::Object("Level").With<DragSnapDemoLevel>([&](DragSnapDemoLevel& level) {
        level.keySnapper = key.Get<Tools::Snapper>();
        level.lockEmitter = emitter;
        level.AddColorItemOnSuccess(&solvedColor);
    });
}

void DragSnapDemoLevel::Start() {
    if (Tools::Snapper* snapper = keySnapper.Get()) {
        Listen(snapper->onSnapped, &DragSnapDemoLevel::OnKeySnapped);
    }
}

void DragSnapDemoLevel::OnKeySnapped(Tools::TriggerEmitter& target) {
    // Compares addresses, so a snap onto another emitter does not count, and a snap after the
    // level is over cannot call Win again.
    if (!IsOver() && &target == lockEmitter.Get()) {
        Win(0.0f, 0.5f);
    }
}

}  // namespace Plumwick::Levels::Kit
