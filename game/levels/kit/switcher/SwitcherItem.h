#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/switcher/SwitcherChangeType.h"

namespace Plumwick::Tools {

class Dragger;
class SwitcherPlace;

// A draggable item of a switcher's row; its object carries the dragger that moves it.
class SwitcherItem final : public Engine::Component {
public:
    // Raised after every release of any item, once its switch or its glide back has started.
    static inline Engine::Event<> OnItemReleased;

    // The item's own dragger, taken when the component wakes.
    Engine::Ref<Tools::Dragger> dragger;

    SwitcherItem() = default;
    // A copy belongs to no place and listens to nothing yet.
    SwitcherItem(const SwitcherItem& other) : Engine::Component(other), _changeType(other._changeType) {}

    // Starts listening to the dragger's releases.
    void Initialize(SwitcherChangeType changeType);
    void SetSwitcherPlace(Tools::SwitcherPlace& place);
    // The foreign place the item was last dragged onto (release mode).
    void SetAsCandidate(Tools::SwitcherPlace& place);
    // Forgets the candidate when it is `place`; any other place is an error and the candidate stays.
    void SetAsFree(Tools::SwitcherPlace& place);

    Tools::SwitcherPlace* SwitcherPlace() const;
    Tools::SwitcherPlace* CandidatePlace() const;

protected:
    void Awake() override;

private:
    void OnDragEnded();

    SwitcherChangeType _changeType = SwitcherChangeType::OnRelease;
    Engine::Ref<Tools::SwitcherPlace> _switcherPlace;
    Engine::Ref<Tools::SwitcherPlace> _candidatePlace;
    bool _listening = false;
};

}  // namespace Plumwick::Tools
