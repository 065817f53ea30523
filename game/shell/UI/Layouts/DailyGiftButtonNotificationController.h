#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Plumwick {

// The badge on the home screen's gift button: shown while a gift is ready, refreshed at every
// enabling and whenever the gift changes.
class DailyGiftButtonNotificationController final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> notificationIcon;

    // A red dot in the button's top corner with this controller on the button.
    static DailyGiftButtonNotificationController& BuildOn(Engine::RectTransform& button);

    Engine::Task<> RefreshAsync();
    void RefreshAsyncWrapper();

protected:
    void OnEnable() override;
};

}  // namespace Plumwick
