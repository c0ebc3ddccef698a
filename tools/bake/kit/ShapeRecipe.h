#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/kit/Outline.h"
#include "engine/base/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace bake {

enum class Axis { X, Y, Z };
ENUM_NAMES(Axis, X, Y, Z)

enum class Side { Front, Rear, Left, Right, Top, Bottom };
ENUM_NAMES(Side, Front, Rear, Left, Right, Top, Bottom)

// Copies of a shape, each moved and turned a step further about the origin of the shape's parent.
struct RepeatRecipe {
    int count = 1;
    Vector3 step;
    Vector3 turn;

    FIELDS(RepeatRecipe, count, step, turn)
};

// One entry of a "shapes" list, as docs/content/models.md describes it. The key that is present among the
// first block says which shape it is.
struct ShapeRecipe {
    std::optional<Vector3> box;
    std::vector<float> cylinder;  // radius and length, or bottom radius, top radius and length
    std::optional<Vector2> cone;  // radius and length
    std::optional<float> sphere;
    std::vector<Vector2> lathe;
    Outline extrude;
    std::vector<std::vector<float>> loft;  // z, width, height and optionally the centre's y and x
    std::vector<Vector3> tube;
    std::vector<ShapeRecipe> group;
    // Flat figures laid onto the shapes before them, from the side named by `on`.
    Outline patch;
    std::optional<Vector2> panel;  // width and height
    std::optional<Vector2> disc;   // the two radii

    std::optional<Axis> axis;
    std::optional<int> sides;
    float bevel = 0.0f;
    float depth = 1.0f;    // extrude
    float radius = 0.05f;  // tube
    std::optional<float> endRadius;
    float round = 0.0f;         // loft: 0 keeps the corners, 1 makes each section an ellipse
    int layer = 1;              // flat figures
    Vector2 taper{1.0f, 1.0f};  // the scale of the top in x and z
    Vector2 lean;               // the shift of the top in x and z
    float rough = 0.0f;
    std::optional<float> smooth;  // crease angle
    bool insideOut = false;

    Vector3 at;
    Vector3 turn;
    Vector3 scale = Vector3::one;
    std::optional<Side> on;
    bool mirror = false;
    RepeatRecipe repeat;

    // A group hands these down to the shapes that give none.
    std::optional<std::string> material;
    std::optional<Color> color;
    std::optional<Color> topColor;
    std::optional<float> tile;  // world units per texture repeat
    bool tileAlongZ = false;    // exchanges u and v, so that u runs along z on level faces

    FIELDS(ShapeRecipe, box, cylinder, cone, sphere, lathe, extrude, loft, tube, group, patch, panel, disc,
           axis, sides, bevel, depth, radius, endRadius, round, layer, taper, lean, rough, smooth, insideOut,
           at, turn, scale, on, mirror, repeat, material, color, topColor, tile, tileAlongZ)
};

}  // namespace bake
