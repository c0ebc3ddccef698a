#pragma once

// Still water beside a track: how its basins sink the land, and the surface and lamplight laid over them.
// The water is a look only: nothing floats or drowns, and a car that falls in is below height 0, where the
// game puts it back on the road.

#include <string>

#include "bake/kit/Geometry.h"
#include "bake/tracks/Centreline.h"
#include "bake/tracks/Dressing.h"
#include "bake/tracks/Roadway.h"
#include "bake/tracks/TrackRecipe.h"

namespace bake {

class Terrain;

// The height of the land once the water's basins have sunk it: `aLand` as the terrain would have it,
// `aPastBank` the distance beyond the road's embankment. Dry land is kept above the surface, so that the
// dunes leave no puddles, and inside a basin the land falls steeply a quay's width past the road.
float ShoreHeight(const WaterRecipe& aWater, float aLand, float anX, float aZ, float aPastBank);

// The water's surface over the tiled land and out to the horizon, and the lamplight mirrored on it. The
// surface is flat: the ripples are the material's, so a few large quads carry it.
class WaterSurface {
public:
    WaterSurface(const Centreline& aLine, const TrackRecipe& aRecipe, const RoadProfile& aProfile,
                 const Terrain& aTerrain, std::string aMaterial);

    // Only over the tiles that dip below it, and the open sea beyond them.
    Geometry Sheet() const;
    // Streaks of light reaching out from the shore, additive, so black is clear; each goes with the stretch
    // of road that it lies beside, to be drawn and culled with it.
    std::vector<Placed> Glints() const;

private:
    const Centreline& line;
    const TrackRecipe& recipe;
    const RoadProfile& profile;
    const Terrain& terrain;
    std::string material;
};

}  // namespace bake
