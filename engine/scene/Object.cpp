/*
 * Gives each object an instance id and a slot in a process-wide table, and resolves slot and
 * generation pairs back to objects. Releasing a slot raises its generation, so older handles stop
 * matching even after the slot is reused. For cloning, slots are reserved and mapped in a
 * CloneContext first; the clone constructor then claims them while handle copies are redirected to
 * them.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool reserved = false;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is null
    std::vector<uint32_t> free;
    size_t live = 0;
    int32_t nextInstanceId = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// May grow the slot vector, so a reference to a Slot must not be held across this call.
uint32_t Acquire() {
    auto& r = TheRegistry();
    if (!r.free.empty()) {
        const uint32_t slot = r.free.back();
        r.free.pop_back();
        return slot;
    }
    r.slots.push_back(Slot{});
    return static_cast<uint32_t>(r.slots.size() - 1);
}

void Bind(Object* object, uint32_t slot, uint32_t& outSlot, uint32_t& outGeneration) {
    auto& s = TheRegistry().slots[slot];
    s.object = object;
    s.reserved = false;
    outSlot = slot;
    outGeneration = s.generation;
    TheRegistry().live += 1;
}

// Slot 0 is ignored, which lets the destructor run after MarkDestroyed has already released the
// slot. For example, a handle to slot 5, generation 1 fails once the generation becomes 2, whoever
// owns slot 5 next.
void Release(uint32_t slot) {
    if (slot == 0) {
        return;
    }
    auto& r = TheRegistry();
    auto& s = r.slots[slot];
    s.object = nullptr;
    s.generation += 1;
    r.free.push_back(slot);
    r.live -= 1;
}

}  // namespace

Object::Object() : _instanceId(TheRegistry().nextInstanceId++) {
    Bind(this, Acquire(), _slot, _generation);
}

Object::Object(const Object& other, int) : _instanceId(TheRegistry().nextInstanceId++) {
    const auto* context = detail::CloneContext::Active();
    // Zero means there is no context or no unclaimed reservation for the original, and an ordinary
    // slot is acquired instead.
    const uint32_t reserved = context != nullptr ? context->TakeReserved(other._slot) : 0;
    Bind(this, reserved != 0 ? reserved : Acquire(), _slot, _generation);
}

Object::~Object() {
    Release(_slot);
}

void ObjectAccess::MarkDestroyed(Object& o) {
    Release(o._slot);
    o._slot = 0;
    o._generation = 0;
}

namespace detail {

Object* ObjectRegistry::Resolve(uint32_t slot, uint32_t generation) {
    const auto& slots = TheRegistry().slots;
    if (slot >= slots.size()) {
        return nullptr;
    }
    const Slot& s = slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

uint32_t ObjectRegistry::GenerationOf(uint32_t slot) {
    return TheRegistry().slots[slot].generation;
}

uint32_t ObjectRegistry::Reserve() {
    const uint32_t slot = Acquire();
    TheRegistry().slots[slot].reserved = true;
    return slot;
}

// Reserved slots don't count until an object is bound, and objects marked destroyed no longer
// count even before deletion.
size_t ObjectRegistry::LiveCount() {
    return TheRegistry().live;
}

// Contexts nest as a stack through _previous, so they must end in reverse order of creation.
CloneContext::CloneContext() : _previous(s_active) {
    s_active = this;
}

CloneContext::~CloneContext() {
    // Reserved slots nobody claimed (a copy that threw) go back to the free list.
    auto& r = TheRegistry();
    for (const Entry& e : _entries) {
        auto& s = r.slots[e.clone];
        if (s.reserved) {
            s.reserved = false;
            // Handles may already have been remapped to this slot, and the new generation keeps
            // them from matching its next owner.
            s.generation += 1;
            r.free.push_back(e.clone);
        }
    }
    s_active = _previous;
}

void CloneContext::Map(uint32_t originalSlot, uint32_t cloneSlot) {
    _entries.push_back(Entry{originalSlot, ObjectRegistry::GenerationOf(originalSlot), cloneSlot});
}

uint32_t CloneContext::TakeReserved(uint32_t originalSlot) const {
    for (const Entry& e : _entries) {
        if (e.original == originalSlot) {
            // Bind clears the reserved mark, so a second clone of the same original in this
            // context gets 0 here.
            return TheRegistry().slots[e.clone].reserved ? e.clone : 0;
        }
    }
    return 0;
}

bool CloneContext::Remap(uint32_t& slot, uint32_t& generation) const {
    for (const Entry& e : _entries) {
        // A stale handle to an object that once held the slot stays stale.
        if (e.original == slot && e.originalGeneration == generation) {
            slot = e.clone;
            // Binding leaves the generation alone, so a handle remapped before its target is
            // constructed starts to resolve once that clone exists.
            generation = ObjectRegistry::GenerationOf(slot);
            return true;
        }
    }
    return false;
}

}  // namespace detail
}  // namespace Engine
