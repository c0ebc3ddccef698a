#pragma once

#include <vector>

#include "bake/tracks/TrackRecipe.h"
#include "engine/math/Vector3.h"

namespace bake {

// The road's frame at one place: its middle on the surface, and axes that lean with the banking.
struct RoadFrame {
    float distance = 0.0f;  // from the start line, along the road
    Vector3 position;
    Vector3 forward;
    Vector3 right;
    Vector3 up;
    float width = 20.0f;
    float turn = 0.0f;  // degrees of heading a unit, positive to the right

    Vector3 At(float anAcross, float anUp = 0.0f) const { return position + right * anAcross + up * anUp; }
    float Heading() const;  // degrees about y, 0 along +z
};

// The middle of the road as a closed curve through the recipe's points, measured by length so that places
// can be given as distances and waypoints come out evenly.
class Centreline {
public:
    explicit Centreline(const TrackRecipe& aRecipe);

    float Length() const { return length; }
    // Any distance, wrapped round the lap.
    RoadFrame At(float aDistance) const;
    // Distances from the start at which to cut the road, closer where it bends or climbs. The last is the
    // length of the lap.
    std::vector<float> Stations(float aLongest, float aMostDegrees) const;

    struct Nearest {
        float distance;  // along the road
        float across;    // on the ground, from the middle
        float height;    // of the road there
        float halfWidth;
    };
    // Of the whole lap, from a point on the ground.
    Nearest NearestTo(float anX, float aZ) const;

private:
    // Raises, naming them all, for points banked against their bends.
    void CheckBanking(const std::vector<float>& aBanks, const std::vector<float>& aDistances) const;

    std::vector<RoadFrame> table;  // every unit of the lap
    float length = 0.0f;
};

}  // namespace bake
