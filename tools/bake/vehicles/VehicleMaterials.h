#pragma once

#include "engine/math/Color.h"

namespace bake {

inline const Color underbodyColor{0.07f, 0.07f, 0.08f, 1.0f};
inline const Color trimColor{0.09f, 0.095f, 0.11f, 1.0f};

// Besides the kit's materials, a vehicle's shapes may use these. They only exist while baking.
namespace VehicleMaterials {

// All three become the vehicle's paint material, and so change with its skin.
inline constexpr const char* livery = "Paint";  // shows whatever the livery has at that place
inline constexpr const char* base = "Base";     // the plain first colour
inline constexpr const char* accent = "Accent";

// These also mark where the lights and the nitro flames go.
inline constexpr const char* headLamp = "HeadGlow";
inline constexpr const char* tailLamp = "TailGlow";
inline constexpr const char* exhaust = "Exhaust";

}  // namespace VehicleMaterials
}  // namespace bake
