#pragma once

#include <optional>
#include <vector>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "engine/device/ReviewFlow.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Plumwick {

class RateUsStar;
class RateUsSubmitButton;

// Asks the player for a star rating. Four or five stars mark the game rated for good and hand the
// player to the store's in-app review (or the store page while the review is not ready); fewer
// only close the popup.
class RateUsPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    static constexpr const char* SCRIPT_NAME = "RateUsPopupController";
    static constexpr const char* TABLE = "GeneralStringTable";
    static constexpr const char* TITLE_KEY = "Links_RateUsTitle";
    static constexpr const char* MESSAGE_KEY = "Links_RateUsMessage";
    static constexpr const char* SUBMIT_KEY = "Links_RateUsSubmit";
    static constexpr const char* STORE_PAGE_PREFIX = "market://details?id=";
    // Ratings above this are high: they mark the game rated.
    static constexpr int HIGHEST_LOW_RATING = 3;

    // Designer-set, on the screen template.
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _rateUsButton;
    Engine::Ref<RateUsSubmitButton> _rateUsSubmitButton;
    // First star first.
    std::vector<Engine::Ref<RateUsStar>> _rateUsStars;

    RateUsPopupController() = default;
    RateUsPopupController(const RateUsPopupController&) = default;

    static void BuildTemplate(Engine::SceneObject& root);

    // Puts the popup on the navigation stack, empties the stars, hides the submit button and
    // starts preparing the review; the caller then activates the popup.
    void Show();
    void SetChoosenStar(int staramount);

    int ChoosenStar() const { return _choosenStar; }
    bool IsReviewReadyToLunch() const { return isReviewReadyToLunch; }

    // The submit press; never fails (errors are logged and close the popup).
    Engine::Task<> OnRateUsButtonPressedAsync();

protected:
    void OnEnable() override;

private:
    void OnRateUsButtonPressed();
    void OnCloseButtonPressed();
    Engine::Task<> PrepareReviewObjectAsync();
    // True when the review ran; false leaves the popup open.
    Engine::Task<bool> LaunchFlowOperationAsync();
    Engine::Task<> ClosePopupAsync();

    int _choosenStar = 0;
    bool isReviewReadyToLunch = false;
    std::optional<Engine::ReviewInfo> _playReviewInfo;
};

}  // namespace Plumwick
