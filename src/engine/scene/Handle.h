#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

// Something that handles can refer to: a scene object or a component.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // False from the moment of destruction, while the memory lasts to the end of the frame.
    bool IsAlive() const { return slot != 0; }

protected:
    // Makes every handle to this read as none.
    void Expire();

private:
    template <class T>
    friend class Handle;

    [[noreturn]] static void RaiseNone(const std::type_info& aPointerType);

    // Each live target owns a slot, whose generation rises when the target goes. Slot 0 is nobody's.
    static const uint32_t* generations;
    uint32_t slot;
};

// A reference that reads as none once its target is destroyed. Following a handle that is none raises an
// error. It converts to and from a plain pointer, which is for parameters and never for keeping. T may be
// an interface that a component implements, and need only be declared where the handle is stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class Target>
    requires std::is_convertible_v<Target*, T*> Handle(Target* aTarget) {
        if (const Tracked* tracked = AsTracked(aTarget); tracked && tracked->IsAlive()) {
            target = aTarget;
            slot = tracked->slot;
            generation = Tracked::generations[slot];
        }
    }

    template <class Target>
    requires std::is_convertible_v<Target*, T*> Handle(Target& aTarget) : Handle(&aTarget) {}

    template <class Other>
    requires std::is_convertible_v<Other*, T*> Handle(const Handle<Other>& anOther)
        : target(anOther.Get()), slot(anOther.slot), generation(anOther.generation) {}

    T* Get() const { return Tracked::generations[slot] == generation ? target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        T* live = Get();
        if (!live) [[unlikely]]
            Tracked::RaiseNone(typeid(T*));
        return live;
    }
    T& operator*() const { return *operator->(); }

    // None unless the target is an `Other`.
    template <class Other>
    Handle<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

private:
    template <class Other>
    friend class Handle;

    template <class Target>
    static const Tracked* AsTracked(const Target* aTarget) {
        if constexpr (std::is_base_of_v<Tracked, Target>) {
            return aTarget;
        } else {
            return dynamic_cast<const Tracked*>(aTarget);
        }
    }

    T* target = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};
