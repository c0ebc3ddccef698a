#pragma once

#include "bake/vehicles/Hull.h"

namespace bake {

// The upper body of a vehicle: a shell that rises from a hull to a roof, with its windows.
class Cabin {
public:
    Cabin(const CabinRecipe& aRecipe, const Hull& aHull);

    Geometry Shell() const;
    Geometry Windows(const Geometry& aShell, Detail aDetail) const;
    Geometry Mirrors() const;

private:
    // A level cut through the shell, seen from above.
    struct Plan {
        float rear, front, halfWidth;
    };

    Plan PlanAt(float aShareOfHeight) const;
    Shapes::Ring Ring(Plan aPlan) const;
    float Belt(float aZ) const;
    float Roof(float aZ) const;
    Vector2 SidePoint(float aZ, float aShareOfHeight) const;
    Outline SidePane(float aRear, float aFront, float aMargin) const;
    Outline Screen(bool anIsFront, float aMargin) const;

    CabinRecipe recipe;
    const Hull& hull;
    Vector2 halfWidths;  // at the belt and at the eaves
};

}  // namespace bake
