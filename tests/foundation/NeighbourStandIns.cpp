// Stand-ins for the few definitions of neighbouring folders that the records here need and that are not in
// the tree yet. They are weak, so a real definition that the link takes in wins.
#include <array>

#include "vehicles/Vehicles.h"

__attribute__((weak)) std::span<const EnumEntry> EnumEntriesOf(Vehicles::Cars) {
#define VEHICLE_ENTRY(name) EnumEntry{#name, static_cast<int>(Vehicles::Cars::name)},
    static constexpr std::array entries{VEHICLE_NAMES(VEHICLE_ENTRY)};
#undef VEHICLE_ENTRY
    return entries;
}
