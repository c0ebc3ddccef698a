#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/kit/ModelRecipe.h"
#include "bake/textures/TextureRecipe.h"
#include "engine/render/Material.h"

// The records of a track recipe, as docs/content/tracks.md describes them. Places along the road are given
// as shares of the lap from the start line, and sides as -1 (left), 0 (over the road) and 1 (right).
namespace bake {

// The look of a track: its light, its sky and the colours that the baker paints the road and ground with.
struct ThemeRecipe {
    SkyLook sky;
    Vector2 sun{40.0f, 200.0f};  // elevation and compass heading in degrees; 0 heading shines along +z
    Color sunColor{1.0f, 0.92f, 0.76f};
    Color ambientSky{0.56f, 0.61f, 0.72f};
    Color ambientGround{0.42f, 0.39f, 0.38f};
    Vector2 fog{120.0f, 1500.0f};  // start and end; the colour is the sky's horizon

    TextureRecipe road;    // tiles once across the road and every `roadTile` units along it
    TextureRecipe ground;  // tiles every `groundTile` units
    float roadTile = 16.0f;
    float groundTile = 24.0f;
    Color asphalt{0.36f, 0.35f, 0.36f};
    Color line{0.94f, 0.92f, 0.85f};
    std::vector<Color> kerb{{0.8f, 0.12f, 0.08f}, {0.95f, 0.94f, 0.9f}};
    std::vector<Color> barrier{{0.72f, 0.7f, 0.66f}, {0.76f, 0.2f, 0.1f}};
    Color shoulder{0.7f, 0.55f, 0.38f};
    std::vector<Color> sand{{0.86f, 0.66f, 0.42f}, {0.78f, 0.52f, 0.32f}};  // low and high ground
    Color rock{0.62f, 0.36f, 0.24f};
    Color board{0.1f, 0.1f, 0.12f};
    Color arrow{1.0f, 0.78f, 0.1f};

    FIELDS(ThemeRecipe, sky, sun, sunColor, ambientSky, ambientGround, fog, road, ground, roadTile,
           groundTile, asphalt, line, kerb, barrier, shoulder, sand, rock, board, arrow)
};

// The land beyond the road: rolling dunes near, and a ring of mesas standing in the haze for a skyline.
struct TerrainRecipe {
    float margin = 700.0f;  // how far the ground runs past the road before it meets the horizon ring
    float relief = 14.0f;   // the height of the dunes
    float waveLength = 160.0f;
    float cell = 16.0f;  // near the camera; far away cells are four times as wide
    int seed = 1;
    // How far the land may fall below the road's bed away from it, over `fallWidth` past the blend, so
    // that a road along a ridge looks down into the valleys. 0 keeps the land within a few units of it.
    float fall = 0.0f;
    float fallWidth = 160.0f;
    float skylineRadius = 1150.0f;
    Vector2 skylineHeight{70.0f, 190.0f};
    int skylineCount = 22;
    bool skylineTowers = false;  // a city's blocks of flats and offices in place of mesas
    bool skylinePeaks = false;   // mountains in the rock colour with their tops in the first sand colour
    float slope = 70.0f;         // over which the land beside the road gives way to the dunes; short is steep

    FIELDS(TerrainRecipe, margin, relief, waveLength, cell, seed, fall, fallWidth, skylineRadius,
           skylineHeight, skylineCount, skylineTowers, skylinePeaks, slope)
};

// A kicker in the road: it climbs for `approach` units and falls away over `landing`.
struct JumpRecipe {
    float at = 0.5f;
    float height = 3.0f;
    float approach = 40.0f;
    float landing = 14.0f;

    FIELDS(JumpRecipe, at, height, approach, landing)
};

// One model set beside or over the road.
struct LandmarkRecipe {
    float at = 0.0f;
    int side = 1;
    float offset = 30.0f;   // from the middle of the road
    float turn = 0.0f;      // about y, on top of facing the road's direction
    float sink = 0.0f;      // below the ground
    float clearing = 0.0f;  // when above 0, no prop stands within this of its footprint
    ModelRecipe model;

    FIELDS(LandmarkRecipe, at, side, offset, turn, sink, clearing, model)
};

// Props strewn along both sides, each a model from the list chosen by chance.
struct ScatterRecipe {
    std::vector<ModelRecipe> models;
    std::vector<float> weights;   // one per model; equal when absent
    float spacing = 12.0f;        // along the road, per side
    Vector2 offset{3.0f, 26.0f};  // from the barrier outwards
    Vector2 scale{0.8f, 1.3f};
    int seed = 7;
    // A row of houses or lamps rather than a scatter: each stands square, its front (+z) to the road.
    bool facing = false;
    int side = 0;  // -1 or 1 for one side only
    // By the water: how much dry land a model needs behind it, so that houses leave the shore open.
    float inland = 0.0f;

    FIELDS(ScatterRecipe, models, weights, spacing, offset, scale, seed, facing, side, inland)
};

// Objects that the game breaks, named key + three digits, placed in small groups.
struct DestructibleRecipe {
    std::string key;
    std::vector<float> at;
    int side = 1;
    float offset = 2.0f;  // past the road's edge, inwards when negative
    int count = 3;
    ModelRecipe model;

    FIELDS(DestructibleRecipe, key, at, side, offset, count, model)
};

// A marker that the game builds a pickup on: "Pickup" + type + number.
struct PickupRecipe {
    std::string type;
    float at = 0.0f;
    float across = 0.0f;  // the share of the half width, from -1 to 1
    float offset = 0.0f;  // or a distance from the middle, for hidden ones off the road

    FIELDS(PickupRecipe, type, at, across, offset)
};

// A gap in the barriers on one side, where a drive leaves the road: a way into a yard or a pit.
struct OpeningRecipe {
    float at = 0.0f;  // its middle
    float length = 24.0f;
    int side = 1;

    FIELDS(OpeningRecipe, at, length, side)
};

// A model set down at a place of its own rather than along the road: a building, a yard, a workshop's
// fittings. With `collider` its geometry is also ground and wall on layer 0.
struct PlacedRecipe {
    Vector3 position;
    Vector3 rotation;
    bool collider = false;
    bool shadows = true;
    ModelRecipe model;

    FIELDS(PlacedRecipe, position, rotation, collider, shadows, model)
};

// An empty object under the root that the game finds by its name: a standing point, a camera's place, an
// anchor. `components` go into the scene file as they are.
struct MarkerRecipe {
    std::string name;
    Vector3 position;
    Vector3 rotation;
    Json components;

    FIELDS(MarkerRecipe, name, position, rotation, components)
};

// A basin of open water: the land within `radius` of `at` ([x, z]) sinks below the surface, and rises
// again over `fade` beyond it.
struct BasinRecipe {
    Vector2 at;
    float radius = 200.0f;
    float fade = 60.0f;

    FIELDS(BasinRecipe, at, radius, fade)
};

// Still water beside the road, for a harbour or a lake: basins where the land drops below a rippling
// surface at `level`, a quay's width of dry land past the road's embankment, and streaks of light on it.
// Keep the level below the land that the road's banks settle into (about 2.4 under the road).
struct WaterRecipe {
    std::vector<BasinRecipe> basins;  // no water without one
    float level = -3.6f;
    float depth = 6.0f;  // of the basins' floor below the surface
    float shore = 2.0f;  // of dry land past the embankment's foot
    float bank = 4.0f;   // over which the land falls to the floor
    Color color{0.04f, 0.1f, 0.2f};
    float gloss = 0.85f;
    // Lamplight mirrored on the water, one streak every `glintSpacing` units along the shore; 0 for none.
    Color glint{1.0f, 0.72f, 0.36f};
    float glintSpacing = 0.0f;
    float glintLength = 9.0f;

    bool IsPresent() const { return !basins.empty(); }

    FIELDS(WaterRecipe, basins, level, depth, shore, bank, color, gloss, glint, glintSpacing, glintLength)
};

struct TrackRecipe {
    // [x, z, height, width, bank]: the middle of the road through a closed loop, the first point on the
    // start line. Bank in degrees, positive leaning towards the right.
    std::vector<std::vector<float>> points;
    std::vector<JumpRecipe> jumps;
    ThemeRecipe theme;
    TerrainRecipe terrain;
    std::vector<LandmarkRecipe> landmarks;
    ScatterRecipe props;
    std::vector<ScatterRecipe> rows;  // more scatters, such as a street's frontages and its lamps
    std::vector<DestructibleRecipe> destructibles;
    std::vector<PickupRecipe> pickups;
    float waypointSpacing = 10.0f;
    float chunkLength = 120.0f;
    float propDistance = 220.0f;  // beyond which props are not drawn
    float barrierHeight = 1.1f;
    int tvCameras = 8;
    std::vector<OpeningRecipe> openings;
    std::vector<PlacedRecipe> placed;
    std::vector<MarkerRecipe> markers;
    WaterRecipe water;

    FIELDS(TrackRecipe, points, jumps, theme, terrain, landmarks, props, rows, destructibles, pickups,
           waypointSpacing, chunkLength, propDistance, barrierHeight, tvCameras, openings, placed, markers,
           water)
};

}  // namespace bake
