/*
 * Holds a name for each layer, at the layer's own index, and finds layers by name.
 */
#include "engine/scene/LayerMask.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Error.h"

namespace {

std::array<std::string, layerCount> names;

}  // namespace

int LayerNamed(std::string_view aName) {
    const auto match = std::find(names.begin(), names.end(), aName);
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    return aName.empty() || match == names.end() ? -1 : static_cast<int>(match - names.begin());
}

void NameLayer(int aLayer, std::string_view aName) {
    if (aLayer < 0 || aLayer >= layerCount) Raise("there is no layer {}", aLayer);
    names[aLayer] = aName;
}
