/*
 * Models the land as a height function of x and z and cuts meshes out of it. The constructor fixes
 * a rectangle of whole tiles around the lap; the tiles fill it, the horizon ring starts on its
 * edge, and the skyline stands around its middle. The far tiles and the ring sample the height at
 * the same edge points, which is what makes them meet. The centreline and the recipe are held by
 * reference, so both must outlive the object.
 */
#include "bake/tracks/Terrain.h"

#include <cmath>

#include "bake/kit/Placement.h"
#include "bake/kit/Shapes.h"
#include "bake/tracks/Water.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace bake {
namespace {

constexpr int cellsPerTile = 16;
// Must divide the cells of a tile: 16 / 4 gives a far grid of 4 by 4 cells, with 32 triangles on
// top in place of 512.
constexpr int farCellFactor = 4;
constexpr float bedRise = 0.6f;  // of the bed above the banks' lowest edge
constexpr float horizonReach = 9000.0f;
constexpr float skirtDepth = 8.0f;

}  // namespace

Terrain::Terrain(const Centreline& aLine, const TrackRecipe& aRecipe, const RoadProfile& aProfile,
                 std::string aMaterial)
    : line(aLine), recipe(aRecipe), profile(aProfile), material(std::move(aMaterial)) {
    float minX = infinity, minZ = infinity, maxX = -infinity, maxZ = -infinity;
    for (float distance = 0.0f; distance < line.Length(); distance += 5.0f) {
        const Vector3 at = line.At(distance).position;
        minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
        minZ = std::min(minZ, at.z), maxZ = std::max(maxZ, at.z);
    }
    tileSize = recipe.terrain.cell * cellsPerTile;
    const float margin = recipe.terrain.margin;
    const auto snap = [&](float aValue) { return std::floor(aValue / tileSize) * tileSize; };
    // Rounds outwards to whole tiles: with tiles of 128, -300 goes to -384 and 300 to 384, six
    // tiles in all. The tile size has to be set before this, as snap reads it.
    left = snap(minX - margin), back = snap(minZ - margin);
    right = snap(maxX + margin) + tileSize, front = snap(maxZ + margin) + tileSize;
}

// Three octaves of noise weigh 1, 0.45 and 0.2025, about 1.65 together, so the division brings the
// sum back to the range of a single one. The seed only shifts where the noise is read.
float Terrain::Dunes(float anX, float aZ) const {
    const TerrainRecipe& terrain = recipe.terrain;
    const float seed = static_cast<float>(terrain.seed) * 17.13f;
    float height = 0.0f, amplitude = 1.0f, frequency = 1.0f / terrain.waveLength;
    for (int octave = 0; octave < 3; ++octave) {
        height += amplitude * PerlinNoise(anX * frequency + seed, aZ * frequency - seed);
        amplitude *= 0.45f;
        frequency *= 2.3f;
    }
    return terrain.relief * (height / 1.65f) - 2.0f;
}

// Works outwards from the road: the bed as far as the banks reach, then a blend into the dunes
// over `slope`, then a lower limit that sinks over `fallWidth`. With a half width of 6 the banks
// end at 6 + 2.1 + 0.5 + 14 = 22.6, and a slope of 40 ends the blend at 62.6.
float Terrain::HeightAt(float anX, float aZ) const {
    const Centreline::Nearest nearest = line.NearestTo(anX, aZ);
    // Beside a road at height 10 the bed lies at 10 - 3 + 0.6 = 7.6, which buries the lowest 0.6
    // of the banks.
    const float bed = nearest.height - profile.drop + bedRise;
    const float corridor = profile.Reach(nearest.halfWidth);
    const float slope = recipe.terrain.slope;
    const float blend = SmoothStep(0.0f, 1.0f, InverseLerp(corridor, corridor + slope, nearest.across));
    const float reach = corridor + slope;
    const float fall =
        recipe.terrain.fall *
        SmoothStep(0.0f, 1.0f, InverseLerp(reach, reach + recipe.terrain.fallWidth, nearest.across));
    // The fall does not lower the dunes, only the limit that holds them up. With a bed of 7.6,
    // dunes at 0 count as 3.6 before the fall begins; once a fall of 20 is complete the limit is
    // -16.4 and they stay at 0.
    const float land = Lerp(bed, std::max(Dunes(anX, aZ), bed - 4.0f - fall), blend);
    if (!recipe.water.IsPresent()) return land;
    return ShoreHeight(recipe.water, land, anX, aZ, nearest.across - corridor);
}

Color Terrain::ColorAt(Vector3 aPoint, Vector3 aNormal) const {
    const ThemeRecipe& theme = recipe.theme;
    const float height = InverseLerp(-2.0f, recipe.terrain.relief, aPoint.y);
    const float mottle = PerlinNoise(aPoint.x * 0.021f + 3.0f, aPoint.z * 0.021f);
    Color color =
        Lerp(theme.sand[0], theme.sand[theme.sand.size() - 1], Clamp01(height * 0.7f + mottle * 0.5f - 0.1f));
    // The normal's y is the cosine of the slope: rock begins to show at about 22 degrees and has
    // taken over at about 41.
    const float steep = InverseLerp(0.93f, 0.75f, aNormal.y);
    color = Lerp(color, theme.rock, steep);
    return color * (0.94f + 0.06f * mottle);
}

Geometry Terrain::Grid(float aLeft, float aBack, float aSize, float aCell) const {
    const int cells = static_cast<int>(std::round(aSize / aCell));
    std::vector<Vector3> points;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float x = aLeft + column * aCell, z = aBack + row * aCell;
            points.push_back({x, HeightAt(x, z), z});
        }
    }
    Geometry grid;
    // Points lie row by row, cells + 1 to a row: with 2 cells, column 1 of row 2 is point 7.
    const auto at = [&](int aColumn, int aRow) { return points[aRow * (cells + 1) + aColumn]; };
    const auto face = [&](Vector3 a, Vector3 b, Vector3 c) {
        Triangle triangle{Vertex{.position = a}, Vertex{.position = b}, Vertex{.position = c}};
        const Vector3 normal = FaceNormal(triangle);
        // One colour for the whole triangle, taken at its centre, keeps the facets flat. The uv
        // below comes from the world's x and z, so the texture runs on from tile to tile.
        const Color color = ColorAt(Centroid(triangle), normal);
        for (Vertex& vertex : triangle) {
            vertex.normal = normal;
            vertex.uv = {vertex.position.x / recipe.theme.groundTile,
                         vertex.position.z / recipe.theme.groundTile};
            vertex.color = color;
        }
        grid.AddTriangle(triangle, material);
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Vector3 a = at(column, row), b = at(column, row + 1), c = at(column + 1, row + 1),
                          d = at(column + 1, row);
            // The diagonal turns from cell to cell like a chequerboard, so that the facets don't
            // all lean one way.
            if ((row + column) % 2) {
                face(a, b, c), face(a, c, d);
            } else {
                face(a, b, d), face(b, c, d);
            }
        }
    }
    // A skirt hangs from every edge, facing out, to fill the slits where a tile meets one of another detail.
    const auto skirt = [&](Vector3 aFrom, Vector3 aTo, Vector3 anOutward) {
        const Vector3 drop = Vector3::down * skirtDepth;
        Triangle first{Vertex{.position = aFrom}, Vertex{.position = aTo}, Vertex{.position = aTo + drop}};
        Triangle second{Vertex{.position = aFrom}, Vertex{.position = aTo + drop},
                        Vertex{.position = aFrom + drop}};
        for (Triangle* triangle : {&first, &second}) {
            // Swapping two corners turns the triangle round, so an edge may be given in either
            // direction.
            if (Dot(FaceNormal(*triangle), anOutward) < 0.0f) std::swap((*triangle)[1], (*triangle)[2]);
            // A skirt hangs straight down and its normal is level, so ColorAt paints it as rock.
            face((*triangle)[0].position, (*triangle)[1].position, (*triangle)[2].position);
        }
    };
    for (int i = 0; i < cells; ++i) {
        skirt(at(i, 0), at(i + 1, 0), Vector3::back);
        skirt(at(i, cells), at(i + 1, cells), Vector3::forward);
        skirt(at(0, i), at(0, i + 1), Vector3::left);
        skirt(at(cells, i), at(cells, i + 1), Vector3::right);
    }
    return grid;
}

std::vector<Terrain::Tile> Terrain::Tiles() const {
    std::vector<Tile> tiles;
    // The position grows by repeated adding; stopping 1 short keeps a rounding error from starting
    // a tile past the edge.
    for (float z = back; z < front - 1.0f; z += tileSize) {
        for (float x = left; x < right - 1.0f; x += tileSize) {
            const int column = static_cast<int>(std::round((x - left) / tileSize));
            const int row = static_cast<int>(std::round((z - back) / tileSize));
            tiles.push_back({fmt::format("Terrain{:02}{:02}", row, column),
                             Grid(x, z, tileSize, recipe.terrain.cell),
                             Grid(x, z, tileSize, recipe.terrain.cell * farCellFactor)});
        }
    }
    return tiles;
}

Geometry Terrain::Horizon() const {
    // This is the far tiles' cell, so the ring's inner points fall on the far tiles' edge points.
    const float step = recipe.terrain.cell * farCellFactor;
    const Vector3 middle{(left + right) * 0.5f, 0.0f, (back + front) * 0.5f};
    // The tiles' edge, clockwise seen from above.
    std::vector<Vector3> edge;
    const auto walk = [&](Vector3 aFrom, Vector3 aTo) {
        const int steps = static_cast<int>(std::round(Distance(aFrom, aTo) / step));
        // The end corner is left out because the next walk starts with it; a doubled point would
        // make a face without width.
        for (int i = 0; i < steps; ++i) {
            const Vector3 at = Lerp(aFrom, aTo, static_cast<float>(i) / steps);
            edge.push_back(at.WithY(HeightAt(at.x, at.z)));
        }
    };
    walk({left, 0, back}, {left, 0, front});
    walk({left, 0, front}, {right, 0, front});
    walk({right, 0, front}, {right, 0, back});
    walk({right, 0, back}, {left, 0, back});

    Geometry horizon;
    const Color far = recipe.theme.sand[0];
    // By the sea the land sinks under it, so that the water runs on to the horizon.
    const float rim = recipe.water.IsPresent() ? recipe.water.level - 1.0f : -2.0f;
    for (size_t i = 0; i < edge.size(); ++i) {
        const Vector3 a = edge[i], b = edge[(i + 1) % edge.size()];
        const auto out = [&](Vector3 aPoint) {
            // Flattened before it is normalised, so that a point's height does not shorten its
            // reach.
            return (middle + (aPoint - middle).WithY(0).Normalized() * horizonReach).WithY(rim);
        };
        horizon.AddFace({out(a), out(b), b, a}, material, far);
    }
    // The same mapping as in Grid, so that the ground texture crosses the tiles' edge unbroken.
    horizon.ForEachVertex([&](Vertex& aVertex) {
        aVertex.uv = {aVertex.position.x / recipe.theme.groundTile,
                      aVertex.position.z / recipe.theme.groundTile};
    });
    return horizon;
}

// A mountain for the skyline: a broad, craggy cone whose upper part lies under snow, the snow line
// falling a little lower on the taller ones.
Geometry Terrain::Peak(float aHeight, RandomSource& aRandom, int aSeed) const {
    const ThemeRecipe& theme = recipe.theme;
    // The draws advance the skyline's own source, so one more or one fewer here changes the peaks
    // that follow.
    const float radius = aHeight * aRandom.Float(0.9f, 1.6f);
    const float shoulder = aRandom.Float(0.5f, 0.75f);
    // For a height of 100, a radius of 120 and a shoulder of 0.6, the outline goes in from 120 to
    // 72, 39.6 and 14.4 before the tip.
    Geometry peak = Shapes::Lathe({{radius, 0.0f},
                                   {radius * shoulder, aHeight * 0.3f},
                                   {radius * shoulder * 0.55f, aHeight * 0.6f},
                                   {radius * 0.12f, aHeight * 0.9f},
                                   {0.0f, aHeight}},
                                  7);
    peak.Roughen(radius * 0.1f, aSeed);
    peak.Finish("Matte", Lerp(theme.rock, theme.sand[theme.sand.size() - 1], aRandom.Float(0.0f, 0.3f)));
    const float snowLine = aHeight * aRandom.Float(0.45f, 0.6f);
    // The snow goes on after Finish has given the whole peak its rock colour.
    peak.ForEachVertex([&](Vertex& aVertex) {
        if (aVertex.position.y > snowLine) aVertex.color = theme.sand[0];
    });
    return peak;
}

Geometry Terrain::Skyline() const {
    const TerrainRecipe& terrain = recipe.terrain;
    // Seeded from the recipe alone, so that baking again gives the same skyline.
    RandomSource random(static_cast<uint64_t>(terrain.seed) * 7919u + 11u);
    const Vector3 middle{(left + right) * 0.5f, 0.0f, (back + front) * 0.5f};
    Geometry skyline;
    for (int i = 0; i < terrain.skylineCount; ++i) {
        // Each place shifts by up to 0.3 of a step: with 12 of them, 30 degrees apart, neighbours
        // keep at least 12 degrees between them.
        const float angle =
            (static_cast<float>(i) + random.Float(-0.3f, 0.3f)) * 360.0f / terrain.skylineCount;
        const float distance = terrain.skylineRadius * random.Float(0.85f, 1.35f);
        const float height = random.Float(terrain.skylineHeight.x, terrain.skylineHeight.y);
        const Vector3 at =
            middle + Vector3{std::sin(ToRadians(angle)), 0.0f, std::cos(ToRadians(angle))} * distance;
        if (terrain.skylineTowers) {
            // Sheer, square and slim: a tower block reads as one against the haze, a mesa as a hill.
            const float width = height * random.Float(0.18f, 0.4f);
            Geometry tower = Shapes::Box({width, height, width * random.Float(0.7f, 1.3f)});
            tower.Finish("Matte", Lerp(recipe.theme.rock, recipe.theme.sand[1], random.Float(0.0f, 0.5f)));
            // The box is placed by its middle: 80 high, it is centred at 34 and stands from -6 to
            // 74.
            skyline.Add(tower, Placement(at + Vector3::up * (height * 0.5f - 6.0f), {0.0f, angle, 0.0f}));
            continue;
        }
        if (terrain.skylinePeaks) {
            // A peak is built up from its base at 0, so there is no half height to add.
            skyline.Add(Peak(height, random, i), Placement(at + Vector3::down * 6.0f, {0.0f, angle, 0.0f}));
            continue;
        }
        const float radius = height * random.Float(0.9f, 2.2f);
        Geometry mesa = Shapes::Cylinder(radius, radius * random.Float(0.55f, 0.8f), height, 6);
        mesa.Roughen(radius * 0.12f, i);
        const Color rock = Lerp(recipe.theme.rock, recipe.theme.sand[1], random.Float(0.0f, 0.4f));
        mesa.Finish("Matte", rock);
        skyline.Add(mesa,
                    Placement(at + Vector3::up * (height * 0.5f - 6.0f), {0.0f, random.Float(0, 360), 0.0f}));
    }
    return skyline;
}

}  // namespace bake
