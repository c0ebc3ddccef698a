#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/kit/Geometry.h"
#include "bake/tracks/Centreline.h"
#include "bake/tracks/Roadway.h"
#include "engine/math/Random.h"

namespace bake {

// The land around the road: dunes that settle into a bed a little below the road's banks, so that the
// banks sink into them, and that run out to a ring at the horizon and a skyline of mesas in the haze.
class Terrain {
public:
    Terrain(const Centreline& aLine, const TrackRecipe& aRecipe, const RoadProfile& aProfile,
            std::string aMaterial);

    float HeightAt(float anX, float aZ) const;
    // The tiled area: left, back, right and front.
    std::array<float, 4> Extent() const { return {left, back, right, front}; }

    struct Tile {
        std::string name;
        Geometry near;
        Geometry far;
    };
    std::vector<Tile> Tiles() const;
    // From the tiles' outer edge to far beyond the fog.
    Geometry Horizon() const;
    Geometry Skyline() const;

private:
    Geometry Grid(float aLeft, float aBack, float aSize, float aCell) const;
    Color ColorAt(Vector3 aPoint, Vector3 aNormal) const;
    float Dunes(float anX, float aZ) const;
    Geometry Peak(float aHeight, RandomSource& aRandom, int aSeed) const;

    const Centreline& line;
    const TrackRecipe& recipe;
    RoadProfile profile;
    std::string material;
    float left, back, right, front;  // of the tiled area
    float tileSize;
};

}  // namespace bake
