/*
 * Turns shape recipes into placed and coloured geometry, one after another. Control runs from Add
 * through AddList and AddCopies to AddOne, which goes back to AddList for a group and hands its
 * placement and finish down. The base and each finished solid gather in one geometry that later
 * shapes rest on and flat figures are projected onto, so the order of the recipes matters, also
 * across several calls of Add. Result joins the figures and the pieces.
 */
#include "bake/kit/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "bake/kit/Patch.h"
#include "bake/kit/RayCaster.h"
#include "bake/kit/Shapes.h"
#include "engine/base/Error.h"

namespace bake {
namespace {

constexpr int defaultSides = 10;
constexpr int defaultTubeSides = 5;
constexpr float farOutside = 500.0f;

// Flat figures are drawn in [z, y], [x, z] or [x, y], whichever end of the axis they are seen from.
Affine PlaneAcross(Vector3 anAxis) {
    // Only the third column follows the sign of the axis. Right, up and forward make a plain
    // frame, but right, up and -forward a mirrored one, so whatever uses the frame must allow for
    // mirroring.
    if (anAxis.x != 0.0f) return {Vector3::forward, Vector3::up, anAxis};
    return {Vector3::right, anAxis.y != 0.0f ? Vector3::forward : Vector3::up, anAxis};
}

Vector3 UnitAlong(Axis anAxis) {
    return anAxis == Axis::X ? Vector3::right : anAxis == Axis::Y ? Vector3::up : Vector3::forward;
}

Geometry LoftSections(const ShapeRecipe& aShape) {
    // Cutting this share of a square's side off each corner leaves a regular octagon. A 2 by 2
    // section with a round of 0.5 gets a chamfer of 2 * 0.293 * 0.5 = 0.293.
    constexpr float octagonChamfer = 0.293f;
    std::vector<Shapes::Ring> rings;
    for (std::vector<float> section : aShape.loft) {
        if (section.size() < 3 || section.size() > 5) Raise("a section is [z, width, height, y, x]");
        // The loop takes a copy so that it can be padded here: a section of three numbers gets its
        // centre at 0, 0.
        section.resize(5);
        const Vector2 size{section[1], section[2]};
        const Vector2 center{section[4], section[3]};
        const float chamfer = std::min(size.x, size.y) * octagonChamfer * aShape.round;
        const Outline outline =
            aShape.round < 1.0f ? Outlines::Rectangle(center, size, chamfer)
                                : Outlines::Ellipse(center, size * 0.5f, aShape.sides.value_or(defaultSides));
        Shapes::Ring& ring = rings.emplace_back();
        for (const Vector2& point : outline) ring.push_back({point.x, point.y, section[0]});
    }
    return Shapes::Loft(rings).Smooth(aShape.round < 1.0f ? 0.0f : 55.0f);
}

// The shapes that are made along y.
Geometry Turned(const ShapeRecipe& aShape) {
    const int sides = aShape.sides.value_or(defaultSides);
    const std::vector<float>& size = aShape.cylinder;
    if (aShape.sphere) return Shapes::Sphere(*aShape.sphere, sides);
    if (aShape.cone) return Shapes::Cylinder(aShape.cone->x, 0.0f, aShape.cone->y, sides);
    if (!aShape.lathe.empty()) return Shapes::Lathe(aShape.lathe, sides);
    if (size.size() != 2 && size.size() != 3)
        Raise("a cylinder is [radius, length] or [bottom, top, length]");
    // The last number but one is the top radius: in [0.5, 2] that is 0.5 again, a straight
    // cylinder, and in [0.5, 0.3, 2] it is 0.3.
    return Shapes::Cylinder(size[0], size[size.size() - 2], size.back(), sides, aShape.bevel);
}

// Expects a shape that passed CheckOneKind and is neither a figure nor a group, since whatever is
// left at the end goes to Turned, which takes it for a cylinder if nothing else fits.
Geometry Solid(const ShapeRecipe& aShape) {
    if (aShape.box) return Shapes::Box(*aShape.box, aShape.bevel);
    if (!aShape.loft.empty()) return LoftSections(aShape);
    if (!aShape.tube.empty()) {
        return Shapes::Tube(aShape.tube, aShape.radius, aShape.endRadius.value_or(aShape.radius),
                            aShape.sides.value_or(defaultTubeSides));
    }
    if (!aShape.extrude.empty()) {
        return Shapes::Extrude(aShape.extrude, aShape.depth, aShape.bevel)
            .Place(PlaneAcross(UnitAlong(aShape.axis.value_or(Axis::Z))));
    }
    const Axis axis = aShape.axis.value_or(Axis::Y);
    // Turns +y onto +z or +x, so that a cylinder's bottom lies at the lower end of the chosen
    // axis.
    return Turned(aShape).Place(
        Placement({}, {axis == Axis::Z ? 90.0f : 0.0f, 0.0f, axis == Axis::X ? -90.0f : 0.0f}));
}

// An empty outline tells AddOne that the shape is a solid or a group.
Outline Figure(const ShapeRecipe& aShape) {
    if (aShape.panel) return Outlines::Rectangle({}, *aShape.panel, aShape.bevel);
    if (aShape.disc) return Outlines::Ellipse({}, *aShape.disc, aShape.sides.value_or(defaultSides));
    return aShape.patch;
}

// From 0 at the bottom of the bounds to 1 at their top.
float HeightShare(const Bounds& aBounds, Vector3 aPoint) {
    // A level, flat geometry has no height to divide by, so all its points count as bottom.
    return aBounds.extents.y > 0.0f ? (aPoint.y - aBounds.Min().y) / aBounds.Size().y : 0.0f;
}

Geometry Deformed(Geometry aSolid, const ShapeRecipe& aShape, int aSeed) {
    if (aShape.taper != Vector2{1.0f, 1.0f} || aShape.lean != Vector2{}) {
        // Measured before any vertex moves, so that all of them are judged by the same bounds.
        const Bounds bounds = aSolid.GetBounds();
        aSolid.ForEachVertex([&](Vertex& aVertex) {
            Vector3& p = aVertex.position;
            const float share = HeightShare(bounds, p);
            // The bottom stays and the top gets the full change. With a taper of 0.5 and a lean of
            // 0.3, the top corner at x = 1 of a centred box moves by -0.5 + 0.3 to 0.8, and a
            // point halfway up moves half as far.
            p.x += ((p.x - bounds.center.x) * (aShape.taper.x - 1.0f) + aShape.lean.x) * share;
            p.z += ((p.z - bounds.center.z) * (aShape.taper.y - 1.0f) + aShape.lean.y) * share;
        });
        Geometry withoutSlivers;
        for (const Triangle& triangle : aSolid.Triangles()) withoutSlivers.AddTriangle(triangle);
        aSolid = withoutSlivers.Smooth(aShape.box || !aShape.extrude.empty() ? 0.0f : 40.0f);
    }
    // Comes before the recipe's own crease angle, which thus judges the roughened faces.
    if (aShape.rough > 0.0f) aSolid.Roughen(aShape.rough, aSeed);
    if (aShape.smooth) aSolid.Smooth(*aShape.smooth);
    return aShape.insideOut ? aSolid.TurnInsideOut() : aSolid;
}

// Figure and Solid take the first kind they find, so a second one would be dropped without a word
// if this check were gone.
void CheckOneKind(const ShapeRecipe& aShape) {
    const bool kinds[] = {aShape.box.has_value(),    !aShape.cylinder.empty(), aShape.cone.has_value(),
                          aShape.sphere.has_value(), !aShape.lathe.empty(),    !aShape.extrude.empty(),
                          !aShape.loft.empty(),      !aShape.tube.empty(),     !aShape.group.empty(),
                          !aShape.patch.empty(),     aShape.panel.has_value(), aShape.disc.has_value()};
    if (std::ranges::count(kinds, true) != 1) {
        Raise(
            "a shape has exactly one of box, cylinder, cone, sphere, lathe, extrude, loft, tube, group, "
            "patch, panel and disc");
    }
}

}  // namespace

Vector3 Outward(Side aSide) {
    // In the order of the Side enum, whose value is the index; change both together.
    const Vector3 directions[] = {Vector3::forward, -Vector3::forward, -Vector3::right,
                                  Vector3::right,   Vector3::up,       -Vector3::up};
    return directions[static_cast<int>(aSide)];
}

Affine ViewFrom(Side aSide) {
    return PlaneAcross(Outward(aSide));
}

ShapeBuilder& ShapeBuilder::Add(const std::vector<ShapeRecipe>& aShapes, const std::string& aKey) {
    AddList(aShapes, aKey, {}, {});
    return *this;
}

Geometry ShapeBuilder::Result() const {
    Geometry result = figures;
    for (const Geometry& piece : pieces) result.Add(piece);
    return result;
}

void ShapeBuilder::AddList(const std::vector<ShapeRecipe>& aShapes, const std::string& aKey,
                           const Affine& aParent, const Finish& aFinish) {
    for (size_t i = 0; i < aShapes.size(); ++i) {
        try {
            AddCopies(aShapes[i], aParent, aFinish);
        } catch (const std::exception& error) {
            // Groups pass through here too, so messages nest, as in "shapes[2]: group[0]: ...".
            Raise("{}[{}]: {}", aKey, i, error.what());
        }
    }
}

void ShapeBuilder::AddCopies(const ShapeRecipe& aShape, const Affine& aParent, Finish aFinish) {
    CheckOneKind(aShape);
    aFinish.material = aShape.material.value_or(aFinish.material);
    aFinish.color = aShape.color.value_or(aFinish.color);
    // A colour of its own also drops the inherited top colour; otherwise a plain shape in a graded
    // group would still fade to the group's.
    if (aShape.color || aShape.topColor) aFinish.topColor = aShape.topColor;
    if (aShape.tile) aFinish.tile = aShape.tile;
    // Once a group has set this, its children cannot unset it.
    aFinish.tileAlongZ |= aShape.tileAlongZ;

    for (int i = 0; i < aShape.repeat.count; ++i) {
        const float steps = static_cast<float>(i);
        const Affine copy = Placement(aShape.repeat.step * steps, aShape.repeat.turn * steps);
        AddOne(aShape, aParent * copy, aFinish);
        // The step comes first and the mirror second, so the whole row is reflected in the
        // parent's space: a copy moved to x = 2 has its twin at x = -2.
        if (aShape.mirror) AddOne(aShape, aParent * mirrorX * copy, aFinish);
    }
}

void ShapeBuilder::AddOne(const ShapeRecipe& aShape, const Affine& aParent, const Finish& aFinish) {
    if (const Outline figure = Figure(aShape); !figure.empty()) {
        if (!aShape.on) Raise("a flat figure needs \"on\"");
        const Affine view = aParent * Placement(aShape.at, aShape.turn, aShape.scale) * ViewFrom(*aShape.on);
        // Figures are kept out of the solids, so later shapes neither rest on them nor get
        // projected onto them.
        Geometry patch = ProjectPatch(figure, view, solids, aShape.layer);
        Apply(aFinish, patch);
        figures.Add(patch);
        return;
    }
    const Affine placement = RestedOnSolids(aShape, aParent);
    if (!aShape.group.empty()) return AddList(aShape.group, "group", placement, aFinish);

    // The number of pieces so far is the seed, so each copy has its own. Inserting a solid earlier
    // in the list changes the seeds of those after it.
    Geometry solid = Deformed(Solid(aShape), aShape, static_cast<int>(pieces.size())).Place(placement);
    Apply(aFinish, solid);
    // Must come before the move on the next line, which gives the solid's contents away.
    solids.Add(solid);
    pieces.push_back(std::move(solid));
}

// With "on", the coordinate along that side's axis counts from the surface met there.
Affine ShapeBuilder::RestedOnSolids(const ShapeRecipe& aShape, const Affine& aParent) const {
    Affine placement = aParent * Placement(aShape.at, aShape.turn, aShape.scale);
    if (!aShape.on) return placement;
    const Vector3 outward = Outward(*aShape.on);
    // Drops the part of the position along the side. With "on" Top and at [1, 5, 2] in an unmoved
    // parent, the foot is [1, 0, 2]; a surface met at y = 3 shifts the shape by 3, to y = 8.
    const Vector3 foot = aParent.TransformPoint(aShape.at - outward * Dot(aShape.at, outward));
    const Vector3 direction = Unit(aParent.TransformVector(outward));
    // Starts outside and looks inwards, so it meets the outermost surface. The tree is built anew
    // because the solids grow between calls.
    const auto hit = RayCaster(solids).Cast(foot + direction * farOutside, -direction);
    if (!hit) Raise("there is nothing to stand \"on\" at [{}, {}, {}]", foot.x, foot.y, foot.z);
    placement.origin += hit->point - foot;
    return placement;
}

void ShapeBuilder::Apply(const Finish& aFinish, Geometry& aGeometry) {
    aGeometry.Finish(aFinish.material, aFinish.color);
    if (aFinish.tile) aGeometry.MapTexture(*aFinish.tile);
    if (aFinish.tileAlongZ)
        aGeometry.ForEachVertex([](Vertex& aVertex) { std::swap(aVertex.uv.x, aVertex.uv.y); });
    if (!aFinish.topColor) return;
    // Solids arrive here already placed, so the gradient follows the final height even on a turned
    // shape, and each copy spans it in full.
    const Bounds bounds = aGeometry.GetBounds();
    aGeometry.ForEachVertex([&](Vertex& aVertex) {
        aVertex.color = Lerp(aFinish.color, *aFinish.topColor, HeightShare(bounds, aVertex.position));
    });
}

}  // namespace bake
