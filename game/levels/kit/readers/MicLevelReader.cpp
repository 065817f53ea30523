/*
 * Feeds the microphone level to listeners while the component is enabled: enabling starts
 * monitoring, each update sends one level, disabling stops it. When the device gives no reading, a
 * settable fallback is sent instead, so listeners get a number every frame. Gaining focus and
 * being destroyed both restart the audio output through a detached task.
 */
#include "game/levels/kit/readers/MicLevelReader.h"

#include "engine/async/Task.h"
#include "engine/audio/Audio.h"
#include "engine/device/Microphone.h"
#include "engine/device/Permissions.h"

namespace {

// Opening the microphone can leave the audio output muted on phones; restarting it two frames
// later brings it back. Runs as a task so it outlives a destroyed reader.
Engine::Task<> RestartAudioOutputAsync() {
    // The stop and the start must stay on different frames, hence the two waits between them.
    Engine::Audio::StopOutput();
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    Engine::Audio::StartOutput();
}

}  // namespace

bool MicLevelReader::HasMicPermission() const {
    return Engine::Permissions::GetState(Engine::PermissionKind::Microphone) ==
           Engine::PermissionState::Granted;
}

int MicLevelReader::MicPermissionStatus() const {
    switch (Engine::Permissions::GetState(Engine::PermissionKind::Microphone)) {
        case Engine::PermissionState::Granted:
            return 1;
        case Engine::PermissionState::NotDetermined:
            return 0;
        case Engine::PermissionState::DeniedOrRestricted:
            return 2;
    }
    // Reached only by a state outside the three cases, which then counts as not asked yet.
    return 0;
}

float MicLevelReader::CurrentLevel() const {
    return Engine::Microphone::LevelDbfs().value_or(debugMicLevelDesibel);
}

void MicLevelReader::OnEnable() {
    Engine::Microphone::StartMonitoring();
}

void MicLevelReader::OnDisable() {
    Engine::Microphone::StopMonitoring();
}

void MicLevelReader::Update() {
    onMicLevelReaded.Invoke(CurrentLevel());
}

void MicLevelReader::OnApplicationFocus(bool focused) {
    if (focused) {
        RestartAudioOutputAsync().Forget();
    }
}

void MicLevelReader::OnDestroy() {
    Engine::Microphone::StopMonitoring();
    // Forget detaches the task, so the output still starts again after this object is gone.
    RestartAudioOutputAsync().Forget();
}
