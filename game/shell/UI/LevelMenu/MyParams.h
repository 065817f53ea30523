#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingList.h"

namespace Engine {
class RectTransform;
}

namespace Plumwick {

// The level list's settings: one item template per item kind.
class MyParams final : public Engine::RecyclingListParams {
public:
    Engine::Ref<Engine::RectTransform> mainPrefab;
    Engine::Ref<Engine::RectTransform> dailyPrefab;
    Engine::Ref<Engine::RectTransform> masterPrefab;
    Engine::Ref<Engine::RectTransform> rumblePrefab;

    // After the list's own checks, each template must have a width and a height
    // (std::invalid_argument naming it).
    void InitIfNeeded(Engine::RecyclingListBase& list) override;
};

}  // namespace Plumwick
