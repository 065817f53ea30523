#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A figure of fixed shapes and tappable ones: a tap swaps a shape for its next variant; when every
// tappable shape shows its target variant the figure takes the complete colour and the level is won.
class Level227 final : public MainLevelBase {
public:
    // The tappable shapes; the first child of each holds its variants, in cycling order.
    std::vector<Engine::Ref<Tools::Toucher>> _touchers;
    std::vector<int> _targetIndexes;
    float _scaleDuration = 0.2f;
    std::vector<Engine::Ref<Engine::SceneObject>> defaultShapes;
    std::vector<Engine::Ref<Engine::SceneObject>> _lineObjects;
    Engine::Ref<Engine::SpriteRenderer> _centerCircleSprite;
    Engine::Ref<Engine::SceneObject> _centerCircleMask;
    Engine::Color _completeColor{0.180f, 0.800f, 0.443f, 1.0f};
    float _colorTweenDuration = 1.0f;
    std::string woodenBlockSetSfx;

    const std::vector<int>& CurrentIndexes() const { return _currentIndex; }
    bool Solved() const { return _solved; }
    void OnToucherClick(int index);

protected:
    void Start() override;

private:
    Engine::SceneObject* VariantHolder(size_t index) const;
    Engine::SceneObject* Variant(size_t index, int variant) const;
    void CheckWin();
    void PlayWinSequence();
    void TintToComplete(Engine::SceneObject* object) const;

    std::vector<int> _currentIndex;
    std::vector<std::vector<glm::vec3>> _initialScales;
    bool _solved = false;
};

}  // namespace Plumwick::Levels
