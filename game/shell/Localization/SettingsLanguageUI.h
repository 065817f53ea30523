#pragma once

#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ScalableButton;

namespace Engine {
class Button;
class SceneObject;
class UIText;
struct Locale;
}  // namespace Engine

namespace Plumwick {

class ILevelCountSource;

// The settings screen's language choice: English, or the device's own language, with the level
// count of each level order under its button.
class SettingsLanguageUI final : public Engine::Component {
public:
    static constexpr float SelectedAlpha = 1.0f;
    // 120/255.
    static constexpr float UnselectedAlpha = 0.47058824f;

    Engine::Ref<Engine::SceneObject> languageButtonsParent;
    Engine::Ref<Engine::Button> continueEnglishButton;
    Engine::Ref<Engine::Button> switchToNativeButton;
    Engine::Ref<ScalableButton> continueEnglishScalableButton;
    Engine::Ref<ScalableButton> switchToNativeScalableButton;
    Engine::Ref<Engine::UIText> englishButtonLabel;
    Engine::Ref<Engine::UIText> nativeButtonLabel;
    std::string defaultLanguageCode = "en";
    bool normalizeChineseToZhTW = true;
    Engine::Ref<Engine::UIText> englishLevelText;
    Engine::Ref<Engine::UIText> globalsLevelText;
    // A format with one argument, the level count.
    Engine::LocalizedString levelCountLocalizedText;

    // Resolved device language; no locale when the content lacks it.
    const Engine::Locale* deviceLocale = nullptr;
    std::string deviceLanguageCode;

    // The level flow, until the service locator hands it over; none while it does not exist.
    static void SetLevelCountSource(std::shared_ptr<ILevelCountSource> source);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindListeners();
    void RefreshView();
    void ResolveDeviceLocale();
    void RefreshButtons();
    void StartLevelTextRoutine();
    void OnContinueEnglishClicked();
    void OnSwitchToNativeClicked();
    void OnLanguageChanged(const std::string& languageCode);
    Engine::Routine RefreshAfterFrameRoutine();
    Engine::Routine ForceApplyLevelTextRoutine();
    Engine::Task<> ApplyLevelTextsLocalized();

    Engine::RoutineHandle _refreshRoutine;
    Engine::RoutineHandle _forceRoutine;
    bool _isEnabled = false;

    static inline std::shared_ptr<ILevelCountSource> s_levelCountSource;
};

}  // namespace Plumwick
