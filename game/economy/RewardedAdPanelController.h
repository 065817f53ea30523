#pragma once

#include "core/Utilities/SingletonBehaviour.h"
#include "engine/scene/Ref.h"

class RewardedAdPanel;

// Holds the older leave-the-shop offer, which the older shop panel opens when it closes.
class RewardedAdPanelController final : public SingletonBehaviour<RewardedAdPanelController> {
public:
    Engine::Ref<RewardedAdPanel> rewardedAdPanel;

    // Switches the panel's object on and opens it.
    void EnablePanel();
};
