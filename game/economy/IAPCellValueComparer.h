#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Decimal;
class UIText;
}  // namespace Engine

namespace Plumwick {

class IAPCell;

// A localized percentage of how many more coins per unit of money cell B gives than cell A; hidden
// when B is not better by at least one percent or a cell has no price yet.
class IAPCellValueComparer final : public Engine::Component {
public:
    Engine::Ref<IAPCell> cellA;
    Engine::Ref<IAPCell> cellB;
    // One argument: the whole percentage.
    Engine::LocalizedString moreLocalizedText;
    Engine::Ref<Engine::UIText> resultLabel;

    Engine::Task<> Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCellDataChanged();
    void OnLanguageChanged(const std::string& languageCode);
    Engine::Routine RefreshAfterInitialFrame();
    static bool TryGetCoinAndPrice(const IAPCell* cell, int& coins, Engine::Decimal& price);
    void SetResultVisible(bool visible);

    Engine::RoutineHandle _initialRefreshRoutine;
};

}  // namespace Plumwick
