/*
 * Sinks the land under a track's water, then lays a flat surface over what has gone under and
 * streaks of lamplight along its edge. The free function works out a height from the recipe and
 * the numbers passed in, while the class asks the terrain for heights and compares them with the
 * water level. Water therefore appears beside the road only where the terrain already reports
 * sunken land. The class keeps no results: each call builds its geometry afresh from the track
 * data it refers to.
 */
#include "bake/tracks/Water.h"

#include <cmath>

#include "bake/tracks/Terrain.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace bake {
namespace {

constexpr float dryLift = 0.7f;  // of dry land above the surface
// Also sets how far apart the probes in Sheet stand, about 45 units from a corner to the middle,
// so a larger cell lets a wider hollow slip between them.
constexpr float sheetCell = 64.0f;
constexpr float horizonReach = 9000.0f;
// Holds the streaks just clear of the surface, since two faces at the same height would flicker.
constexpr float glintLift = 0.06f;

// Clockwise seen from above, as the terrain's faces are.
void AddLevelQuad(Geometry& aGeometry, float aLeft, float aBack, float aRight, float aFront, float aY,
                  const std::string& aMaterial, Color aColor) {
    aGeometry.AddFace({{aLeft, aY, aBack}, {aLeft, aY, aFront}, {aRight, aY, aFront}, {aRight, aY, aBack}},
                      aMaterial, aColor);
}

}  // namespace

// Multiplies two shares, so the land sinks only where it is both within a basin's reach and past
// the quay. With the default level of -3.6 and depth of 6, land at -5 is first lifted to -2.9,
// then falls to -9.6 where both shares are 1.
float ShoreHeight(const WaterRecipe& aWater, float aLand, float anX, float aZ, float aPastBank) {
    float open = 0.0f;
    for (const BasinRecipe& basin : aWater.basins) {
        const float distance = Vector2(anX - basin.at.x, aZ - basin.at.y).Length();
        // The strongest basin counts rather than the sum, so overlapping basins dig no deeper than
        // one. The share grows inwards: with radius 200 and fade 60 it is 0 at a distance of 260,
        // a half at 230 and 1 at 200.
        open = std::max(
            open, SmoothStep(0.0f, 1.0f, InverseLerp(basin.radius + basin.fade, basin.radius, distance)));
    }
    const float edge =
        SmoothStep(0.0f, 1.0f, InverseLerp(aWater.shore, aWater.shore + aWater.bank, aPastBank));
    const float dry = std::max(aLand, aWater.level + dryLift);
    return Lerp(dry, aWater.level - aWater.depth, open * edge);
}

// The line, recipe, profile and terrain are held by reference and must outlive this object; only
// the material name is its own.
WaterSurface::WaterSurface(const Centreline& aLine, const TrackRecipe& aRecipe, const RoadProfile& aProfile,
                           const Terrain& aTerrain, std::string aMaterial)
    : line(aLine), recipe(aRecipe), profile(aProfile), terrain(aTerrain), material(std::move(aMaterial)) {}

Geometry WaterSurface::Sheet() const {
    const WaterRecipe& water = recipe.water;
    const auto [left, back, right, front] = terrain.Extent();
    Geometry sheet;
    // Stopping a unit short keeps a rounding remainder in the extent from starting another row of
    // cells.
    for (float z = back; z < front - 1.0f; z += sheetCell) {
        for (float x = left; x < right - 1.0f; x += sheetCell) {
            // A cell is wet if any of its corners or its middle lies below the surface.
            bool wet = false;
            for (const Vector2 probe :
                 {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{0.5f, 0.5f}}) {
                wet = wet || terrain.HeightAt(x + probe.x * sheetCell, z + probe.y * sheetCell) < water.level;
            }
            if (wet)
                AddLevelQuad(sheet, x, z, x + sheetCell, z + sheetCell, water.level, material, water.color);
        }
    }
    // The open sea, from the tiles' edge out past the fog.
    const float y = water.level;
    // The strips behind and in front span the full width, corners included, so the left and right
    // ones run only between back and front. Overlapping them would draw the same water twice.
    const float farLeft = left - horizonReach, farRight = right + horizonReach;
    AddLevelQuad(sheet, farLeft, back - horizonReach, farRight, back, y, material, water.color);
    AddLevelQuad(sheet, farLeft, front, farRight, front + horizonReach, y, material, water.color);
    AddLevelQuad(sheet, farLeft, back, left, front, y, material, water.color);
    AddLevelQuad(sheet, right, back, farRight, front, y, material, water.color);
    sheet.ForEachVertex([](Vertex& aVertex) { aVertex.normal = Vector3::up; });
    return sheet;
}

std::vector<Placed> WaterSurface::Glints() const {
    const WaterRecipe& water = recipe.water;
    std::vector<Placed> glints;
    // Written as a negation so that NaN is turned away too. A spacing of 0 would never advance the
    // loop below.
    if (!(water.glintSpacing >= 1.0f)) return glints;
    // A fixed seed gives the same streaks on every bake of the same track.
    RandomSource random(419);
    for (const float side : {-1.0f, 1.0f}) {
        for (float distance = 0.0f; distance < line.Length(); distance += water.glintSpacing) {
            const RoadFrame frame = line.At(distance + random.Float(0.0f, water.glintSpacing * 0.5f));
            // Flattened first, so that a banked road doesn't tip the streaks out of the water's
            // plane.
            const Vector3 outward = (frame.right * side).WithY(0.0f).Normalized();
            const Vector3 along = Vector3{outward.z, 0.0f, -outward.x};
            // The first point past the quay that lies over water, if there is one close by.
            const float start = profile.Reach(frame.width * 0.5f) + water.shore;
            // Steps outwards a unit at a time until the land lies 0.4 below the surface, which
            // keeps streaks off the very edge. With the default bank of 4 it gives up after 16
            // units, and this spot gets no streak.
            float across = start;
            while (across < start + water.bank + 12.0f &&
                   terrain.HeightAt(frame.At(side * across).x, frame.At(side * across).z) >=
                       water.level - 0.4f)
                across += 1.0f;
            if (across >= start + water.bank + 12.0f) continue;
            const Vector3 origin = frame.At(side * across).WithY(water.level + glintLift);
            // A broken streak that fades outwards, as lamplight on a ripple does.
            Geometry streak;
            float reach = 0.0f;
            const float length = water.glintLength * random.Float(0.7f, 1.3f);
            const float halfWidth = random.Float(0.22f, 0.4f);
            for (int dash = 0; dash < 4 && reach < length; ++dash) {
                const float dashLength = length * random.Float(0.14f, 0.26f);
                const float fadeEnd = 1.0f - (reach + dashLength) / length;
                const float wobble = random.Float(-0.3f, 0.3f);
                const Vector3 a = origin + outward * reach + along * wobble;
                const Vector3 b = origin + outward * (reach + dashLength) + along * wobble;
                // At the streak's far end this is still half the starting width, so the fading is
                // left mostly to the colour.
                const float narrow = halfWidth * (0.5f + 0.5f * fadeEnd);
                Triangle near{Vertex{.position = a - along * halfWidth},
                              Vertex{.position = a + along * halfWidth},
                              Vertex{.position = b + along * narrow}};
                Triangle far{Vertex{.position = a - along * halfWidth},
                             Vertex{.position = b + along * narrow}, Vertex{.position = b - along * narrow}};
                for (Triangle* triangle : {&near, &far}) {
                    // Turns the triangle to face up, whichever way its corners were listed.
                    if (FaceNormal(*triangle).y < 0.0f) std::swap((*triangle)[1], (*triangle)[2]);
                    for (Vertex& vertex : *triangle) {
                        // Measured along the streak alone, so both triangles agree on their shared
                        // edge. A last dash may overrun the length, where the clamp holds it at
                        // black.
                        const float share = Dot(vertex.position - origin, outward) / length;
                        vertex.normal = Vector3::up;
                        vertex.color = water.glint * Clamp01(1.0f - share);
                    }
                    streak.AddTriangle(*triangle, "AdditiveGlow");
                }
                // Moves on by more than the dash itself, which leaves a gap of 0.3 to 0.8 of its
                // length.
                reach += dashLength * random.Float(1.3f, 1.8f);
            }
            glints.push_back({frame.distance, std::move(streak)});
        }
    }
    return glints;
}

}  // namespace bake
