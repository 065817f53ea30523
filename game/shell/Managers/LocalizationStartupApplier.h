#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/content/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Plumwick {

// At start-up, selects the saved language, or on a first run the device's language when the
// content has it (else the default) and saves that choice.
class LocalizationStartupApplier final : public Engine::Component {
public:
    std::string defaultLanguageCode = "en";
    bool normalizeChineseToZhTW = true;

    // The one live applier; empty when none.
    static LocalizationStartupApplier* Instance() { return s_instance.Get(); }

    // Fails when reading or saving the first choice fails; the change itself never does.
    Engine::Task<> InitAsync();

    static std::string GetDeviceLanguageCode(bool normalizeChineseToZhTW);
    static std::string ToIsoCode(Engine::SystemLanguage language);
    // The language the device reports, taken from its culture.
    static Engine::SystemLanguage DeviceLanguage();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<LocalizationStartupApplier> s_instance;
};

}  // namespace Plumwick
