#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// Reports the microphone's input level in decibels (dBFS, 0 is full scale) every frame. Consent is
// asked by the level's permission step before the level opens; this reader asks nothing.
class MicLevelReader final : public Engine::Component {
public:
    // A sound's pressure level (dB SPL) is the full-scale reading plus this offset: the usual phone
    // microphone clips at 120 dB SPL (94 dB SPL reads about -26 dBFS). So an 85 dB trigger is
    // -35 dBFS and a 100 dB one -20 dBFS: a clap or a shout near the phone; a quiet room (40 to
    // 60 dB) reads -80 to -60 dBFS.
    static constexpr float FULL_SCALE_SPL = 120.0f;

    // The sound pressure level of a full-scale reading.
    static constexpr float SoundPressureOf(float dbfs) { return dbfs + FULL_SCALE_SPL; }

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
