#pragma once

#include <vector>

#include "bake/kit/Geometry.h"
#include "bake/kit/Shapes.h"
#include "bake/vehicles/VehicleRecipe.h"

namespace bake {

enum class Detail { Near, Far };

// The lower body of a vehicle: cross-sections lofted along its side profile, with arches cut out over the
// wheels and wings that swell to cover them.
class Hull {
public:
    // The profile at one place along the vehicle.
    struct Station {
        float z, top, halfWidth, bottom;
    };

    Hull(const HullRecipe& aRecipe, const std::vector<AxleRecipe>& anAxles);

    Geometry Build(Detail aDetail) const;

    Station At(float aZ) const;
    float Rear() const { return stations.front().z; }
    float Front() const { return stations.back().z; }
    const HullRecipe& Recipe() const { return recipe; }

private:
    // An opening as [z, y] points from its rear foot to its front foot.
    struct Arch {
        Outline edge;
        float innerX;
    };

    std::vector<Arch> Arches(Detail aDetail) const;
    std::vector<float> SectionPlaces(const std::vector<Arch>& anArches, Detail aDetail) const;
    Shapes::Ring Section(float aZ, const std::vector<Arch>& anArches) const;
    Shapes::Ring EndSection(Shapes::Ring aSection, float aZ) const;
    float SideX(const Station& aStation, float aY) const;
    float WingLine(float aZ) const;
    float Swell(float aZ) const;
    Vector3 Bowed(Vector3 aPoint) const;
    Geometry Lip(const Arch& anArch) const;

    HullRecipe recipe;
    std::vector<AxleRecipe> axles;  // only those that cut into this hull
    std::vector<Station> stations;
};

}  // namespace bake
