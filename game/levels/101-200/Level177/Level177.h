/*
 * Declares the level's settings, its burst count and the references it caches to the hint button.
 * The public fields can be set before Start reads them, while Count, Won and GlowImage let outside
 * code follow the progress without changing it. Objects of the scene are held through Refs, which
 * are checked for null before use.
 */
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Canvas;
class Collider2D;
class EventSystem;
class GraphicRaycaster;
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerInteractableWithUI;
}

namespace Plumwick::Levels {

// Balls dragged until the finger is over the game's own hint button burst there and the button
// glows; seven bursts win. Nothing is a wrong move.
class Level177 final : public MainLevelBase {
public:
    // Compared with >=, so bursts beyond the seventh do no harm to the win check.
    static constexpr int BALLS_TO_WIN = 7;
    static constexpr float GONE_AFTER_SECONDS = 1.0f;

    std::string _requiredTag = "CustomTag1";
    std::string _hintBtnTag = "HintBtn";
    float _glowFadeIn = 0.1f;
    float _glowHold = 0.05f;
    float _glowFadeOut = 0.35f;
    std::string explosion;

    int Count() const { return _count; }
    bool Won() const { return _won; }
    Engine::Image* GlowImage() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FindHintRefs();
    bool IsPointerOverHintBtn();
    void TryConsumeBall(Tools::DraggerInteractableWithUI& dragger);
    void OnBallEntered(Engine::Collider2D& ball, Tools::DraggerInteractableWithUI& dragger);
    void DisableAfterParticles(Engine::SceneObject& ball, Engine::ParticleSystem* particles);
    void PlayGlow();

    // Bursts so far; it goes up when a ball bursts, before the ball's object is deactivated.
    int _count = 0;
    bool _won = false;
    Engine::Ref<Engine::SceneObject> _hintBtnGO;
    Engine::Ref<Engine::RectTransform> _hintBtnRect;
    Engine::Ref<Engine::GraphicRaycaster> _raycaster;
    Engine::Ref<Engine::EventSystem> _eventSystem;
    Engine::Ref<Engine::Canvas> _hintCanvas;
    // Colliders already taken; the pointers serve as identities only and are not followed.
    std::unordered_set<const Engine::Collider2D*> _processed;
    std::vector<Engine::Ref<Tools::DraggerInteractableWithUI>> _ballDraggers;
    Engine::Ref<Engine::Image> _glowImage;
    // The one running glow; PlayGlow kills it before building the next.
    Engine::Sequence _glowSeq;
};

}  // namespace Plumwick::Levels
