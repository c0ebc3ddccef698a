#pragma once

#include <vector>

#include "bake/kit/Geometry.h"
#include "bake/kit/ShapeRecipe.h"

namespace bake {

// The unit vector that points out of a side.
Vector3 Outward(Side aSide);
// For ProjectPatch: figures are drawn in [x, y] on the ends, [z, y] on the flanks and [x, z] on top.
Affine ViewFrom(Side aSide);

// Turns shape recipes into geometry, in order, so that a shape can sit on or be painted onto those before it.
class ShapeBuilder {
public:
    // The base is something more to build on; it is no part of the result.
    explicit ShapeBuilder(Geometry aBase = {}) : solids(std::move(aBase)) {}

    // An error names the faulty shape as aKey[index].
    ShapeBuilder& Add(const std::vector<ShapeRecipe>& aShapes, const std::string& aKey = "shapes");

    Geometry Result() const;
    // Every solid by itself, mirror images and repeats included, without the flat figures.
    const std::vector<Geometry>& Pieces() const { return pieces; }

private:
    struct Finish {
        std::string material = "Matte";
        Color color = Color::white;
        std::optional<Color> topColor;
        std::optional<float> tile;
        bool tileAlongZ = false;
    };

    void AddList(const std::vector<ShapeRecipe>& aShapes, const std::string& aKey, const Affine& aParent,
                 const Finish& aFinish);
    void AddCopies(const ShapeRecipe& aShape, const Affine& aParent, Finish aFinish);
    void AddOne(const ShapeRecipe& aShape, const Affine& aParent, const Finish& aFinish);
    Affine RestedOnSolids(const ShapeRecipe& aShape, const Affine& aParent) const;
    static void Apply(const Finish& aFinish, Geometry& aGeometry);

    Geometry solids;
    Geometry figures;
    std::vector<Geometry> pieces;
};

}  // namespace bake
