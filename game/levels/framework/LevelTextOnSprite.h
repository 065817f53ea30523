#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"

// A level's question drawn as world text on a sprite: the level's numbered texts keyed by the
// level NUMBER (not the level id), shown with a short pop-in.
class LevelTextOnSprite final : public Engine::Component {
public:
    static constexpr const char* KEY_PREFIX = "text_";
    static constexpr float POP_IN_SECONDS = 0.2f;

    Engine::Ref<Engine::TextRenderer> text;
    std::vector<std::string> existingKeys;
    int32_t initialIndex = 0;
    bool initializeOnStart = false;

    // Fire-and-forget; -1 shows initialIndex, any other index becomes it. Errors are logged.
    void Initialize(int32_t index);
    void ShowText(int32_t textIndex);
    void ShowNextText();

    const std::string& LevelBasedKeyPrefix() const { return _levelBasedKeyPrefix; }
    int32_t ShowingTextIndex() const { return _showingTextIndex; }

protected:
    void Start() override;

private:
    Engine::Task<> InitializeAsync(int32_t index);

    std::string _levelBasedKeyPrefix;
    int32_t _showingTextIndex = 0;
    Engine::Tweener<glm::vec3> _popIn;
};
