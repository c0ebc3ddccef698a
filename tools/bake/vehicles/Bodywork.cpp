/*
 * Assembles a vehicle's rigid body at two levels of detail, and its wheels likewise. The body
 * grows in a fixed order: hulls, cabins set on those hulls, then loose shapes built against the
 * finished shell. The far mesh gets coarser hulls and windows and only those fittings that would
 * be noticed at a distance.
 */
#include "bake/vehicles/Bodywork.h"

#include "bake/kit/ShapeBuilder.h"
#include "bake/recipe/Recipe.h"
#include "bake/vehicles/Cabin.h"
#include "bake/vehicles/HiddenFaces.h"
#include "bake/vehicles/VehicleMaterials.h"

namespace bake {
namespace {

// A thing shows from afar when it is broad in two directions, or very long in one.
bool ShowsFromAfar(const Geometry& aPiece) {
    const Vector3 size = aPiece.GetBounds().Size();
    std::array sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    // Multiplies the two longest sides: 0.5 by 0.5 gives 0.25 and shows, as does a bar of 2.4 by
    // 0.1, but 0.4 by 0.5 gives 0.2 and doesn't.
    return sides[2] * sides[1] > 0.22f;
}

}  // namespace

Bodywork::Bodywork(const VehicleRecipe& aRecipe) {
    Geometry shell =
        aRecipe.rig ? Within("rig", [&] { return BuildNode(*aRecipe.rig).Flattened(); }) : Geometry();
    std::vector<Hull> hulls;
    for (const HullRecipe& recipe : aRecipe.hulls) {
        // The list's size before the new hull is added is that hull's index, so an error names the
        // right entry.
        Within(fmt::format("hulls[{}]", hulls.size()), [&] { hulls.emplace_back(recipe, aRecipe.axles); });
        shell.Add(hulls.back().Build(Detail::Near));
        far.Add(hulls.back().Build(Detail::Far));
    }
    // Waits for the whole hull list, so a cabin may name any hull and the vector no longer moves
    // its elements.
    for (const CabinRecipe& recipe : aRecipe.cabins) {
        if (recipe.hull < 0 || recipe.hull >= std::ssize(hulls))
            Raise("cabins: there is no hull {}", recipe.hull);
        const Cabin cabin(recipe, hulls[recipe.hull]);
        const Geometry cabinShell = cabin.Shell();
        shell.Add(cabinShell);
        near.Add(cabin.Windows(cabinShell, Detail::Near)).Add(cabin.Mirrors());
        far.Add(cabinShell).Add(cabin.Windows(cabinShell, Detail::Far));
    }

    ShapeBuilder builder(shell);
    const Geometry fittings = builder.Add(aRecipe.shapes).Result();
    near.Add(shell).Add(fittings);
    for (const Geometry& piece : builder.Pieces()) {
        if (ShowsFromAfar(piece)) far.Add(piece);
    }
    for (const char* lamp : {VehicleMaterials::headLamp, VehicleMaterials::tailLamp}) {
        // Lamps are kept however small. Assigning the whole surface, rather than adding to it,
        // avoids doubling a lamp that was broad enough to be added above.
        if (fittings.surfaces.contains(lamp)) far.surfaces[lamp] = fittings.surfaces.at(lamp);
    }
    if (!aRecipe.rig) {
        // Comes last, when all the covering parts are in place, and treats each mesh alone: a face
        // behind a small fitting in the near mesh may be open in the far one.
        DropHiddenFaces(near);
        DropHiddenFaces(far);
    }
}

Geometry BuildWheel(const VehicleRecipe& aRecipe, const AxleRecipe& anAxle) {
    if (anAxle.hidden)
        return Shapes::Box({anAxle.width, anAxle.radius * 2.0f, 0.1f}).Finish("Matte", trimColor);
    Geometry wheel = ShapeBuilder().Add(aRecipe.wheel, "wheel").Result();
    if (wheel.IsEmpty()) Raise("wheel: there are no shapes");
    // Half the modelled height is brought to the axle's radius: 0.5 modelled for a radius of 0.35
    // scales by 0.7. Width is multiplied directly, so the recipe's wheel should be modelled one
    // unit wide.
    const float scale = anAxle.radius / wheel.GetBounds().extents.y;
    wheel.Place(Placement({}, {}, {anAxle.width, scale, scale}));
    // A wheel turns as one piece, so what it hides of itself stays hidden.
    DropHiddenFaces(wheel);
    return wheel;
}

Geometry BuildFarWheel(const AxleRecipe& anAxle) {
    constexpr int sides = 8;
    // Makes up for the flats of an octagon: with corners at 1.04 of the radius, the flats lie at
    // about 0.96.
    const float radius = anAxle.radius * 1.04f;
    Geometry wheel = Shapes::Cylinder(radius, radius, anAxle.width, sides).Finish("Matte", trimColor);
    // Sets the hub disc 0.02 proud of the tyre's end so the two don't flicker. Only this end has
    // one, and the final turn points it towards +x.
    const float face = anAxle.width * 0.5f + 0.02f;
    wheel.Add(Shapes::Lathe({{radius * 0.55f, face}, {0.0f, face}}, sides).Finish("Matte", Color::gray));
    return wheel.Place(Placement({}, {0.0f, 0.0f, -90.0f}));
}

}  // namespace bake
