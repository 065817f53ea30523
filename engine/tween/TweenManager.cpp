/*
 * Owns the tweens in a table of slots and advances the root ones each frame or fixed step. Handles
 * hold a slot and generation pair that Find turns into a pointer, or null once the tween is dead.
 * A killed tween is only queued; Sweep destroys it when no update pass is running, so the raw
 * pointers in the root list stay valid while callbacks kill tweens. Tweens added during a pass
 * wait for the next one.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

namespace Engine::detail {
namespace {

// Generation 0 marks a free slot; ids handed out start at 1.
struct Slot {
    std::unique_ptr<TweenCore> core;
    uint32_t generation = 0;
};

// Only slots own tweens; roots and retired point into them, so a tween must leave both lists when
// its slot is emptied.
struct TweenTable {
    // Slot 0 stays empty: it is the id of no tween.
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<uint32_t> freeSlots;
    std::vector<TweenCore*> roots;
    std::vector<TweenCore*> retired;
    int passDepth = 0;
    bool rootsChanged = false;
};

TweenTable s_table;
// Never reset, so that no handle kept from an earlier boot names a tween of this one.
uint32_t s_lastGeneration = 0;

}  // namespace

void TweenManager::Register(std::unique_ptr<TweenCore> core) {
    uint32_t slot = 0;
    if (!s_table.freeSlots.empty()) {
        slot = s_table.freeSlots.back();
        s_table.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(s_table.slots.size());
        s_table.slots.emplace_back();
    }
    // Taken after the table has grown, since growing moves the slots and would leave an earlier
    // reference dangling.
    Slot& entry = s_table.slots[slot];
    entry.generation = ++s_lastGeneration;
    core->_id = TweenId{slot, entry.generation};
    // Every tween starts as a root; one that is nested later is skipped by the passes and dropped
    // from the list by Sweep.
    s_table.roots.push_back(core.get());
    entry.core = std::move(core);
}

TweenCore* TweenManager::Find(TweenId id) {
    if (id.slot == 0 || id.slot >= s_table.slots.size()) {
        return nullptr;
    }
    const Slot& entry = s_table.slots[id.slot];
    // A reused slot has a newer generation, so old ids fail here. The alive test covers tweens
    // killed but not yet swept.
    if (entry.generation != id.generation || !entry.core || !entry.core->IsAlive()) {
        return nullptr;
    }
    return entry.core.get();
}

void TweenManager::Retire(TweenCore& core) {
    s_table.retired.push_back(&core);
}

// Nesting a tween retires nothing, so this flag is what makes the next Sweep filter the root list.
void TweenManager::RootsChanged() {
    s_table.rootsChanged = true;
}

void TweenManager::UpdateFrame(double scaledSeconds, double unscaledSeconds) {
    ++s_table.passDepth;
    // The count is fixed up front and entries are read by index, because a callback may add tweens
    // and make the vector reallocate.
    const size_t count = s_table.roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = s_table.roots[i];
        if (!tween->IsAlive() || tween->IsNested()) {
            continue;
        }
        switch (tween->UpdateType()) {
            case TweenUpdateType::Scaled:
                tween->UpdateRoot(scaledSeconds);
                break;
            case TweenUpdateType::Unscaled:
                tween->UpdateRoot(unscaledSeconds);
                break;
            case TweenUpdateType::PhysicsStep:
                // Frames without a fixed step still end tweens whose target is gone.
                if (!tween->TargetAlive()) {
                    tween->KillQuietly();
                }
                break;
        }
    }
    // Lowered before Sweep, which does nothing while a pass is still open.
    --s_table.passDepth;
    Sweep();
}

void TweenManager::UpdatePhysicsStep(double fixedSeconds) {
    ++s_table.passDepth;
    const size_t count = s_table.roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = s_table.roots[i];
        if (tween->IsAlive() && !tween->IsNested() && tween->UpdateType() == TweenUpdateType::PhysicsStep) {
            tween->UpdateRoot(fixedSeconds);
        }
    }
    --s_table.passDepth;
    Sweep();
}

// Destroys nothing itself, so it may be called from a callback in the middle of a pass; the killed
// tweens wait for the next Sweep.
int TweenManager::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
    int killed = 0;
    // Completing runs callbacks that may add tweens; those are not part of this kill.
    const size_t count = s_table.roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = s_table.roots[i];
        if (!tween->IsAlive() || tween->IsNested() || !match(*tween)) {
            continue;
        }
        // A tween whose target is gone still counts as killed, but runs no callbacks even when
        // complete is set.
        if (!tween->TargetAlive()) {
            tween->KillQuietly();
        } else {
            tween->Kill(complete);
        }
        ++killed;
    }
    return killed;
}

int TweenManager::CountWhere(const std::function<bool(const TweenCore&)>& match) {
    int found = 0;
    // Iterates the vector directly, so match must not create tweens.
    for (const TweenCore* tween : s_table.roots) {
        if (tween->IsAlive() && !tween->IsNested() && match(*tween)) {
            ++found;
        }
    }
    return found;
}

int TweenManager::ChangeWhere(const std::function<bool(const TweenCore&)>& match,
                              const std::function<void(TweenCore&)>& change) {
    int changed = 0;
    const size_t count = s_table.roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = s_table.roots[i];
        // Tweens with a destroyed target are left out, unlike in CountWhere, so change always gets
        // one it can render.
        if (tween->IsAlive() && !tween->IsNested() && tween->TargetAlive() && match(*tween)) {
            change(*tween);
            ++changed;
        }
    }
    return changed;
}

// Destroys the tweens without killing them, so no on-kill runs. It must not be called during a
// pass, which would go on using freed tweens.
void TweenManager::Reset() {
    s_table = TweenTable{};
}

void TweenManager::Sweep() {
    if (s_table.passDepth > 0 || (s_table.retired.empty() && !s_table.rootsChanged)) {
        return;
    }
    s_table.rootsChanged = false;
    // The filter reads each tween, so it has to run before the retired ones are freed below.
    std::erase_if(s_table.roots,
                  [](const TweenCore* tween) { return !tween->IsAlive() || tween->IsNested(); });
    auto retired = std::move(s_table.retired);
    s_table.retired.clear();
    for (TweenCore* tween : retired) {
        const uint32_t slot = tween->Id().slot;
        Slot& entry = s_table.slots[slot];
        if (entry.core.get() != tween) {
            continue;
        }
        entry.core.reset();
        // Ids of the destroyed tween stop matching at once, even before the slot is used again.
        entry.generation = 0;
        s_table.freeSlots.push_back(slot);
    }
}

}  // namespace Engine::detail
