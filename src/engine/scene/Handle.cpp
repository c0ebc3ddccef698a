/*
 * Hands out the slots by which handles tell whether their target still lives. A handle keeps the
 * slot and generation that it saw; Expire raises the slot's generation, so all the handles to that
 * target stop matching at once.
 */
#include "engine/scene/Handle.h"

#include <vector>

#include "engine/base/Error.h"
#include "engine/scene/Asset.h"
#include "engine/scene/TypeName.h"

namespace {

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

// Never freed, so that a handle in a static variable can still be read while the program ends.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

constexpr uint32_t nobodysGeneration = 0;

std::string_view PointeeName(const std::type_info& aPointerType) {
    const std::string_view name = TypeName(aPointerType);
    return name.substr(0, name.size() - 1);
}

}  // namespace

// Lets an empty handle be read before the first target exists: its slot 0 finds generation 0 here.
const uint32_t* Tracked::generations = &nobodysGeneration;

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer that handles read through is
        // renewed.
        generations = slots.generations.data();
    } else {
        slot = slots.free.back();
        slots.free.pop_back();
    }
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!IsAlive()) return;
    // A handle made at generation 1 fails against 2, and the slot's next owner starts at 2.
    ++TheSlots().generations[slot];
    TheSlots().free.push_back(slot);
    slot = 0;
}

void Tracked::RaiseNone(const std::type_info& aPointerType) {
    Raise("followed a handle to a {} that is missing or was destroyed", PointeeName(aPointerType));
}

void RaiseMissingAsset(const std::type_info& aPointerType) {
    Raise("used a {} that is missing", PointeeName(aPointerType));
}
