#include "game/levels/001-100/Level50/Level50_PaintingUnit.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/render/SpriteRenderer.h"

namespace Plumwick::Levels {

void Level50_PaintingUnit::DisableAndEnableView(float delay) {
    Engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    sprite->SetEnabled(false);
    // A later call keeps the sprite hidden until its own delay ends.
    StopCoroutine(_pendingShow);
    const Engine::Ref<Engine::SpriteRenderer> shown = spriteRenderer;
    _pendingShow = ExtensionMethods::WaitAndDo(*this, delay, [shown] {
        if (Engine::SpriteRenderer* view = shown.Get()) {
            view->SetEnabled(true);
        }
    });
}

}  // namespace Plumwick::Levels
