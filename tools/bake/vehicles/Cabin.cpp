/*
 * Builds the shell, the glass and the mirrors of a vehicle's upper body from a recipe and the hull
 * beneath it. The work rests on two level outlines, one at the belt and one at the eaves: PlanAt
 * blends between them, Ring rounds their corners, and Belt and Roof supply the heights. Shell
 * lofts such rings into a skin. Windows projects flat outlines onto that skin, so the shell has to
 * be built first and handed in. SidePoint reads the same rings, which keeps side panes and mirrors
 * in step with the flank.
 */
#include "bake/vehicles/Cabin.h"

#include <algorithm>
#include <cmath>

#include "bake/kit/Patch.h"
#include "bake/kit/ShapeBuilder.h"
#include "bake/vehicles/VehicleMaterials.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

constexpr float creaseAngle = 36.0f;
constexpr float cornerChamfer = 0.07f;
constexpr float sinkDepth = 0.08f;  // into the hull, so that no gap shows where the hull's top bends
constexpr float rubberWidth = 0.025f;
constexpr float sillHeight = 0.05f;

// The gradient runs over the pane's own height, so a low pane goes from dark to full tint just as
// a tall one does.
Geometry Glazed(Geometry aPane, Color aTint) {
    const Bounds bounds = aPane.GetBounds();
    const Color deep{aTint.r * 0.22f, aTint.g * 0.25f, aTint.b * 0.3f, 1.0f};
    return aPane.Finish("Glass", aTint).ForEachVertex([&](Vertex& aVertex) {
        aVertex.color = Lerp(deep, aTint, InverseLerp(bounds.Min().y, bounds.Max().y, aVertex.position.y));
    });
}

}  // namespace

// The hull is held by reference and has to outlive the cabin. Without a width in the recipe the
// cabin stands just inside the hull's shoulder: a half width of 0.8 and a shoulder of 0.1 give
// 0.68 at the belt, less the lean at the eaves.
Cabin::Cabin(const CabinRecipe& aRecipe, const Hull& aHull) : recipe(aRecipe), hull(aHull) {
    const float middle = (recipe.base.x + recipe.base.y) * 0.5f;
    const float belt =
        recipe.halfWidth.value_or(hull.At(middle).halfWidth - hull.Recipe().shoulder.x - 0.02f);
    halfWidths = {belt, belt - recipe.lean};
}

Geometry Cabin::Shell() const {
    const auto ring = [&](Plan aPlan, auto aHeightAt) {
        Shapes::Ring points = Ring(aPlan);
        for (Vector3& point : points) point.y = aHeightAt(point.z);
        return points;
    };
    const auto shrunk = [&](float aDistance) {
        const Plan eaves = PlanAt(1.0f);
        // Both caps keep a small roof from folding over itself: a fifth of the length between the
        // bows and 30 percent of the half width remain. The 1.6 is the nose's bow plus the 0.6 of
        // it that Ring gives the tail.
        const float along = std::min(aDistance * 1.5f, (eaves.front - eaves.rear - recipe.bow * 1.6f) * 0.4f);
        return Plan{eaves.rear + along, eaves.front - along,
                    eaves.halfWidth - std::min(aDistance, eaves.halfWidth * 0.7f)};
    };
    const std::vector<Shapes::Ring> rings = {
        ring(PlanAt(0.0f), [&](float z) { return Belt(z) - sinkDepth; }),
        ring(PlanAt(0.0f), [&](float z) { return Belt(z); }),
        ring(PlanAt(1.0f), [&](float z) { return Roof(z) - recipe.dome; }),
        ring(shrunk(recipe.dome), [&](float z) { return Roof(z) - recipe.dome * 0.3f; }),
        ring(shrunk(recipe.dome * 3.0f), [&](float z) { return Roof(z); })};
    Geometry half = Shapes::Skin(rings, false);
    half.AddFace({rings.back().rbegin(), rings.back().rend()});
    return half.AddMirrorImage().Smooth(creaseAngle).Finish(recipe.material, recipe.color);
}

Geometry Cabin::Windows(const Geometry& aShell, Detail aDetail) const {
    Geometry windows;
    const auto project = [&](const Outline& anOutline, Side aSide, int aLayer) {
        Geometry patch = ProjectPatch(anOutline, ViewFrom(aSide), aShell, aLayer);
        return aSide == Side::Right ? patch.AddMirrorImage() : patch;
    };
    // The rubber's outline is larger than the glass by rubberWidth all round, so that a rim of it
    // shows.
    const auto addRubber = [&](const Outline& anOutline, Side aSide) {
        if (aDetail == Detail::Near) windows.Add(project(anOutline, aSide, 1).Finish("Matte", trimColor));
    };
    for (const Side side : {Side::Front, Side::Rear}) {
        if (!(side == Side::Front ? recipe.windscreen : recipe.rearWindow)) continue;
        addRubber(Screen(side == Side::Front, -rubberWidth), side);
        windows.Add(Glazed(project(Screen(side == Side::Front, 0.0f), side, 2), recipe.tint));
    }

    // No list means one pane along the whole base, while a list of fewer than two edges leaves the
    // flanks without glass.
    std::vector<float> edges = recipe.panes.value_or(std::vector<float>{recipe.base.x, recipe.base.y});
    if (edges.size() < 2) return windows;
    addRubber(SidePane(edges.front(), edges.back(), -rubberWidth), Side::Right);
    for (size_t i = 1; i < edges.size(); ++i) {
        // Only inner edges give way to a pillar. Edges -1, 0 and 1 with a pillar of 0.1 give panes
        // from -1 to -0.04 and from 0.04 to 1, before SidePoint holds the outer ends off the
        // corners.
        const float rear = edges[i - 1] + (i > 1 ? recipe.pillar * 0.4f : 0.0f);
        const float front = edges[i] - (i + 1 < edges.size() ? recipe.pillar * 0.4f : 0.0f);
        windows.Add(Glazed(project(SidePane(rear, front, 0.0f), Side::Right, 2), recipe.tint));
    }
    return windows;
}

Geometry Cabin::Mirrors() const {
    if (!recipe.mirrors) return {};
    const Vector2 place = SidePoint(recipe.base.y, recipe.glazing.x + 0.16f);
    // A cabin that rises 0.6 above its belt gets a housing 0.26 * 0.6 = 0.156 tall.
    const float size = Clamp(recipe.height - Belt(place.x), 0.45f, 0.9f);
    const Vector3 housing{0.2f, 0.26f * size, 0.09f};
    // Too small for a bevel to show at any distance that the game looks from.
    Geometry mirror = Shapes::Box(housing).Finish(VehicleMaterials::base, Color::white);
    mirror.Add(Shapes::Box({0.2f, 0.03f, 0.05f}).Finish("Matte", trimColor),
               Placement({-0.1f, -0.04f, 0.0f}));
    return mirror.Place(Placement({halfWidths.x + 0.14f, place.y, place.x - 0.05f}, {0.0f, 14.0f, 0.0f}))
        .AddMirrorImage();
}

Cabin::Plan Cabin::PlanAt(float aShareOfHeight) const {
    return {std::lerp(recipe.base.x, recipe.roof.x, aShareOfHeight),
            std::lerp(recipe.base.y, recipe.roof.y, aShareOfHeight),
            std::lerp(halfWidths.x, halfWidths.y, aShareOfHeight)};
}

// The right half, from the middle of the tail round to the middle of the nose.
Shapes::Ring Cabin::Ring(Plan aPlan) const {
    const float x = aPlan.halfWidth;
    // The bow shrinks with the width, so that narrower rings keep the curve in proportion: at half
    // the belt's width, a bow of 0.2 becomes 0.1 at the nose and 0.06 at the tail.
    const float front = recipe.bow * x / halfWidths.x;
    const float rear = front * 0.6f;
    // The cap keeps points 3 and 4, the ends of the straight flank, from passing each other.
    // SidePoint relies on their order.
    const float chamfer = std::min(cornerChamfer, (aPlan.front - aPlan.rear - front - rear) * 0.45f);
    return {{0.0f, 0.0f, aPlan.rear},
            {x * 0.5f, 0.0f, aPlan.rear + rear * 0.28f},
            {x - chamfer, 0.0f, aPlan.rear + rear},
            {x, 0.0f, aPlan.rear + rear + chamfer},
            {x, 0.0f, aPlan.front - front - chamfer},
            {x - chamfer, 0.0f, aPlan.front - front},
            {x * 0.5f, 0.0f, aPlan.front - front * 0.28f},
            {0.0f, 0.0f, aPlan.front}};
}

float Cabin::Belt(float aZ) const {
    return recipe.belt.value_or(hull.At(aZ).top);
}

float Cabin::Roof(float aZ) const {
    return recipe.height - recipe.slope * InverseLerp(recipe.roof.y, recipe.roof.x, aZ);
}

// A place on the flank as [z, y], kept a pillar's width away from the shell's ends.
Vector2 Cabin::SidePoint(float aZ, float aShareOfHeight) const {
    const Shapes::Ring ring = Ring(PlanAt(aShareOfHeight));
    const float rear = ring[3].z + recipe.pillar;
    // The upper limit is never let below the lower, as std::clamp requires. On a flank shorter
    // than two pillars, both ends of a pane meet at the rear limit.
    const float z = std::clamp(aZ, rear, std::max(ring[4].z - recipe.pillar, rear));
    const Shapes::Ring base = Ring(PlanAt(0.0f));
    // The shell's flank runs straight between points 3 and 4, while the hull's top may bend
    // between them. The higher of the two is used, so that no glass starts below the hull.
    const float belt = std::lerp(Belt(base[3].z), Belt(base[4].z), InverseLerp(base[3].z, base[4].z, z));
    return {z, std::lerp(std::max(belt, Belt(z)), Roof(z) - recipe.dome, aShareOfHeight)};
}

Outline Cabin::SidePane(float aRear, float aFront, float aMargin) const {
    const float middle = (recipe.roof.x + recipe.roof.y) * 0.5f;
    const float height = Roof(middle) - recipe.dome - Belt(middle);
    // Glazing limits are shares of the height, so lengths are divided by it: a sill of 0.05 on a
    // height of 0.5 adds 0.1. The room left at the top is what the rubber grows into.
    const float low = recipe.glazing.x + sillHeight / height;
    const float high = recipe.glazing.y - rubberWidth / height;
    const Outline pane = {SidePoint(aRear, low), SidePoint(aFront, low), SidePoint(aFront, high),
                          SidePoint(aRear, high)};
    return Outlines::Inset(pane, aMargin);
}

Outline Cabin::Screen(bool anIsFront, float aMargin) const {
    const float belt = Belt(anIsFront ? recipe.base.y - recipe.bow : recipe.base.x + recipe.bow);
    const float eaves = Roof(anIsFront ? recipe.roof.y : recipe.roof.x) - recipe.dome;
    // Belt gives the hull's top without its crown, by which the middle stands higher, so a screen
    // that rises from the hull has to clear that too.
    const float clearance = recipe.belt ? sillHeight : hull.Recipe().crown + rubberWidth * 1.5f;
    const float low = recipe.glazing.x + clearance / (eaves - belt);
    const float high = recipe.glazing.y - rubberWidth / (eaves - belt);
    const float pillar = cornerChamfer + recipe.pillar * (anIsFront ? 0.4f : 1.0f);
    const auto corner = [&](float aSign, float aShare) {
        return Vector2{aSign * (PlanAt(aShare).halfWidth - pillar), std::lerp(belt, eaves, aShare)};
    };
    return Outlines::Inset({corner(-1.0f, low), corner(1.0f, low), corner(1.0f, high), corner(-1.0f, high)},
                           aMargin);
}

}  // namespace bake
