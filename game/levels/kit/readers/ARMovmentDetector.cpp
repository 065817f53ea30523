/*
 * Each Update asks for a camera position, keeps the first one it gets as the start, and from then
 * on logs the straight-line distance to it. The AR session's own pose comes first, and xrCamera is
 * asked only while the session gives none.
 */
#include "game/levels/kit/readers/ARMovmentDetector.h"

#include <cstdio>
#include <optional>

#include "engine/device/ArSession.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace {

std::optional<glm::vec3> CameraPosition(const Engine::Ref<Engine::Transform>& xrCamera) {
    if (const std::optional<glm::vec3> tracked = Engine::ArSession::CameraPosition()) {
        return tracked;
    }
    if (const Engine::Transform* camera = xrCamera.Get()) {
        return camera->Position();
    }
    return std::nullopt;
}

}  // namespace

std::string ARMovmentDetector::FormatPosition(const glm::vec3& position) {
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", position.x, position.y, position.z);
    return text;
}

void ARMovmentDetector::Update() {
    const std::optional<glm::vec3> position = CameraPosition(xrCamera);
    if (!position) {
        return;
    }
    // The start is the first frame that has a position, which may come well after the first
    // Update.
    if (!_started) {
        _startPosition = *position;
        _started = true;
        Engine::Log::Info("Başlangıç pozisyonu kaydedildi: " + FormatPosition(_startPosition));
        return;
    }
    // All three axes count: 3 metres along x and 4 along z log 5.00.
    const float distance = glm::distance(*position, _startPosition);
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", distance);
    Engine::Log::Info(std::string("Mevcut mesafe: ") + text + " metre");
    if (distance >= distanceThreshold) {
        Engine::Log::Info("Oyuncu hedefe yürüdü!");
    }
}
