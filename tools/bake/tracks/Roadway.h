#pragma once

#include <string>

#include "bake/kit/Geometry.h"
#include "bake/tracks/Centreline.h"
#include "bake/tracks/TrackRecipe.h"

namespace bake {

// The materials of a track's own surfaces, besides the kit's.
struct TrackMaterials {
    std::string road;    // textured asphalt; edge lines are its vertex colour
    std::string ground;  // textured sand, for shoulders, banks and the land
};

// Where things stand across the road, from its middle: the same on both sides.
struct RoadProfile {
    float line = 0.45f;       // the edge lines' width
    float lineInset = 0.35f;  // of the lines from the road's edge
    float kerb = 1.3f;        // outside the edge
    float verge = 2.1f;       // from the edge to the barrier's foot
    float barrierFoot = 0.5f;
    float barrierTop = 0.28f;
    float bank = 14.0f;  // the embankment's reach past the barrier
    float drop = 3.0f;   // and its fall

    // From the middle to the barrier's face at its foot, and to the embankment's end.
    float Barrier(float aHalfWidth) const { return aHalfWidth + verge; }
    float Reach(float aHalfWidth) const { return Barrier(aHalfWidth) + barrierFoot + bank; }
};

// Builds one stretch of road, from one distance to another, as the game sees it (the ground that wheels
// roll on, the walls that stop them) and as the player sees it.
class Roadway {
public:
    Roadway(const Centreline& aLine, const ThemeRecipe& aTheme, TrackMaterials aMaterials,
            float aBarrierHeight, const std::vector<OpeningRecipe>& anOpenings = {});

    Geometry Surface(float aFrom, float aTo) const;   // asphalt, kerbs, verges and banks
    Geometry Barriers(float aFrom, float aTo) const;  // concrete blocks on both sides
    Geometry Walls(float aFrom, float aTo) const;     // invisible, taller than the barriers
    // All of the above but the walls, for seeing from afar: coarser, with kerbs and paint in one colour.
    Geometry Distant(float aFrom, float aTo) const;
    // Dark rubber through the bends, just above the road.
    Geometry SkidMarks(float aFrom, float aTo) const;
    // A chequered band across the road, just above it.
    Geometry StartLine(float aDistance, float aDepth) const;
    // A painted box around each grid place.
    Geometry GridBox(float aDistance, float anAcross) const;

    const RoadProfile& Profile() const { return profile; }
    bool IsCorner(float aDistance) const;

private:
    std::vector<float> StationsBetween(float aFrom, float aTo, float aLongest) const;
    // The stations cut into the runs that the barriers of one side follow, around the openings there.
    std::vector<std::vector<float>> Runs(const std::vector<float>& aStations, float aSide) const;

    struct Opening {
        float from, to, side;
    };

    const Centreline& line;
    const ThemeRecipe& theme;
    TrackMaterials materials;
    RoadProfile profile;
    float barrierHeight;
    std::vector<Opening> openings;
};

}  // namespace bake
