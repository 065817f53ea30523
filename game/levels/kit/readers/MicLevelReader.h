#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// Reports the microphone's input level in decibels (dBFS, 0 is full scale) every frame. Consent is
// asked by the level's permission step before the level opens; this reader asks nothing.
class MicLevelReader final : public Engine::Component {
public:
    // Reported while the device gives no microphone reading (no microphone, no consent, headless).
    float debugMicLevelDesibel = -60.0f;
    Engine::Event<float> onMicLevelReaded;

    bool HasMicPermission() const;
    // 0 not asked yet, 1 granted, 2 denied or restricted.
    int MicPermissionStatus() const;

    // This frame's level: the device's reading, else debugMicLevelDesibel.
    float CurrentLevel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
};
