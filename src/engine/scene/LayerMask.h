#pragma once

#include <cstdint>
#include <string_view>

// One bit for each of the 32 layers.
using LayerMask = uint32_t;

constexpr int layerCount = 32;
constexpr LayerMask allLayers = ~LayerMask{0};

template <class... Layer>
constexpr LayerMask MaskOf(Layer... aLayers) {
    return (LayerMask{0} | ... | (LayerMask{1} << aLayers));
}

// By the names in the project settings; -1 for an unknown one.
int LayerNamed(std::string_view aName);
void NameLayer(int aLayer, std::string_view aName);
