#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/kit/Geometry.h"
#include "bake/tracks/Centreline.h"

namespace bake {

// One corner of a cross-section. The strip from it to the next point takes its colour; the shade darkens
// only this corner, as baked occlusion would.
struct CrossPoint {
    float across;
    float up;  // along the road's banked up; `drop` goes straight down instead
    Color color = Color::white;
    float shade = 1.0f;
    float drop = 0.0f;
};

enum class SweepMapping {
    Road,    // u from 0 to 1 across the given width, v along the road
    Ground,  // both from the world's x and z, so that it meets the land without a seam
};

struct SweepStyle {
    std::string material;
    SweepMapping mapping = SweepMapping::Ground;
    float tile = 16.0f;
    float roadWidth = 1.0f;  // for Road mapping: the across that u = 1 stands for, from -half to +half
};

// The cross-section for the stretch that starts at a station; the number of the stretch lets colours take
// turns. Every call for one sweep gives equally many points, from left to right over the top.
using CrossSection = std::function<std::vector<CrossPoint>(const RoadFrame& aFrame, int aStretch)>;

// Draws the cross-section along the road through the stations, flat-shaded.
void Sweep(Geometry& aGeometry, const Centreline& aLine, const std::vector<float>& aStations,
           const CrossSection& aSection, const SweepStyle& aStyle);

}  // namespace bake
