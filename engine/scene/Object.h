#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The base of everything a scene holds. Each object has a stable instance id and a slot in the
// object registry through which Ref<T> handles find it; the slot is released the moment the object
// is destroyed, so handles read empty at once even though deletion waits for the end of the frame.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Orderable, unique for the run, usable as a map key.
    int32_t GetInstanceID() const { return _instanceId; }
    // True from the call to Destroy on, also before the end of the frame.
    bool IsDestroyed() const { return _slot == 0; }

protected:
    Object();
    // For clones: the copy gets a fresh identity, never the original's.
    Object(const Object& other, int /*cloneTag*/);

private:
    template <class T>
    friend class Ref;
    friend struct ObjectAccess;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
    int32_t _instanceId = 0;
};

namespace detail {

// Slot table behind Ref<T>. Slot 0 is the null slot. Main thread only.
struct ObjectRegistry final {
    static Object* Resolve(uint32_t slot, uint32_t generation);
    static uint32_t GenerationOf(uint32_t slot);
    // Used when cloning a hierarchy: slots are reserved first so references between the clones can
    // be remapped while the clones are being copied.
    static uint32_t Reserve();
    static size_t LiveCount();
};

// While a hierarchy is being cloned, maps each original object's slot to its clone's slot; Ref<T>
// copies consult it so references inside the clone point into the clone.
class CloneContext final {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(uint32_t originalSlot, uint32_t cloneSlot);
    // The reserved slot for the next object constructed as a clone of `original`.
    uint32_t TakeReserved(uint32_t originalSlot) const;
    bool Remap(uint32_t& slot, uint32_t& generation) const;

    static const CloneContext* Active() { return s_active; }

private:
    struct Entry {
        uint32_t original;
        uint32_t originalGeneration;
        uint32_t clone;
    };
    std::vector<Entry> _entries;
    const CloneContext* _previous = nullptr;
    static inline const CloneContext* s_active = nullptr;
};

}  // namespace detail

// Grants the scene code access to identity internals without making them public.
struct ObjectAccess final {
    static uint32_t Slot(const Object& o) { return o._slot; }
    static void MarkDestroyed(Object& o);
};

}  // namespace Engine
