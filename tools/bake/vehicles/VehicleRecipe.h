#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/kit/ModelRecipe.h"

// The records of a vehicle recipe, as docs/content/vehicles.md describes them. Everything is measured in
// the frame of the vehicle's root: from the ground, with the nose towards +z.
namespace bake {

enum class ArchShape { Round, Square, None };
ENUM_NAMES(ArchShape, Round, Square, None)

struct HullRecipe {
    std::vector<std::vector<float>> profile;  // [z, top, half width, bottom], from the tail to the nose
    Vector2 shoulder{0.1f, 0.12f};            // the width and the height of the upper edge's chamfer
    float crown = 0.05f;                      // the rise of the top towards its middle
    float tuck = 0.07f;                       // how far the sill is drawn in
    Vector2 bow{0.08f, 0.16f};                // how far the corners of the tail and the nose sweep back
    ArchShape arches = ArchShape::Round;
    float gap = 0.06f;   // between tyre and arch
    float swell = 0.0f;  // the extra half width over the wheels
    float lip = 0.05f;   // the width of the rim around each arch
    std::string lipMaterial = "Paint";
    std::optional<Vector3> hollow;  // a load bed or cockpit: its rear, its front and its floor
    std::string material = "Paint";
    Color color = Color::white;

    FIELDS(HullRecipe, profile, shoulder, crown, tuck, bow, arches, gap, swell, lip, lipMaterial, hollow,
           material, color)
};

struct CabinRecipe {
    Vector2 base;  // rear and front z at the belt line
    Vector2 roof;
    float height = 1.4f;
    float slope = 0.0f;  // the roof's drop towards its rear
    float dome = 0.07f;  // the roof's rise over the eaves
    float lean = 0.18f;  // how much narrower each side is at the eaves
    float bow = 0.16f;   // the curve of the windscreen
    std::optional<float> halfWidth;
    std::optional<float> belt;  // a level belt line; otherwise it follows the hull's top
    int hull = 0;
    std::optional<std::vector<float>> panes;  // the z of each side window's edges
    float pillar = 0.07f;
    Vector2 glazing{0.0f, 1.0f};  // the share of the height that the windows start and end at
    bool windscreen = true;
    bool rearWindow = true;
    bool mirrors = true;
    Color tint{0.33f, 0.5f, 0.64f, 1.0f};
    std::string material = "Paint";
    Color color = Color::white;

    FIELDS(CabinRecipe, base, roof, height, slope, dome, lean, bow, halfWidth, belt, hull, panes, pillar,
           glazing, windscreen, rearWindow, mirrors, tint, material, color)
};

struct AxleRecipe {
    float z = 0.0f;
    float x = 0.85f;  // of the right wheel's middle
    float radius = 0.4f;
    float width = 0.32f;
    bool hidden = false;  // inside a caterpillar track: it only carries the springs

    FIELDS(AxleRecipe, z, x, radius, width, hidden)
};

enum class LiveryView { Side, Top, Front, Rear };
ENUM_NAMES(LiveryView, Side, Top, Front, Rear)

// One brush stroke of a livery, drawn in [z, y] on both sides, [x, z] on top and [x, y] on the ends.
struct StrokeRecipe {
    LiveryView on = LiveryView::Side;
    std::vector<float> rect;  // two opposite corners
    Outline points;
    std::optional<Vector3> disc;  // centre and radius
    std::string text;             // centred on `at`, and readable from both sides
    Vector2 at;
    float size = 0.3f;             // of the text's capitals
    float line = 0.0f;             // when above 0, the figure's edge is drawn this wide instead of filling it
    bool curved = false;           // rounds the corners of `points` into a smooth figure
    bool mirror = false;           // in x
    std::string color = "accent";  // "base", "accent" or "#rrggbb"
    float opacity = 1.0f;

    FIELDS(StrokeRecipe, on, rect, points, disc, text, at, size, line, curved, mirror, color, opacity)
};

struct PaintRecipe {
    Color base;
    Color accent;

    FIELDS(PaintRecipe, base, accent)
};

// Where weapons go, as two coordinates each; the third comes from the body's surface.
struct MountsRecipe {
    std::optional<Outline> front;  // [x, z] on the bonnet
    std::optional<Outline> side;   // [z, y], for left and right alike
    std::optional<Outline> rear;   // [x, y] on the tail
    Outline top;                   // [x, z]
    // [x, z] on the roof, or [x, y, z] on a floor below it.
    std::vector<float> special;

    FIELDS(MountsRecipe, front, side, rear, top, special)
};

struct VehicleRecipe {
    std::vector<PaintRecipe> paints;  // one for each skin
    std::vector<HullRecipe> hulls;
    std::vector<CabinRecipe> cabins;
    std::vector<AxleRecipe> axles;   // the steered one first
    std::vector<ShapeRecipe> wheel;  // a right wheel of radius 1 and width 1 about the x axis
    std::vector<ShapeRecipe> shapes;
    std::vector<NodeRecipe> parts;  // that the game moves
    std::optional<NodeRecipe> rig;  // an animal has this skeleton instead of hulls and wheels
    std::vector<StrokeRecipe> livery;
    std::optional<std::vector<float>> doors;  // the z of the seams between them
    float wear = 0.15f;                       // dirt and rust, from 0 to 1
    MountsRecipe mounts;
    Json data;  // for "vehicles/_entries.json"

    FIELDS(VehicleRecipe, paints, hulls, cabins, axles, wheel, shapes, parts, rig, livery, doors, wear,
           mounts, data)
};

}  // namespace bake
