/*
 * Builds the geometry of the road between two distances along the centreline. Surface, Barriers,
 * Distant and Walls pick their stations and hand Sweep a function that returns the cross section
 * at each one; SkidMarks, StartLine and GridBox lay their faces directly, slightly above the
 * asphalt. Runs cuts the barriers, their distant version and the walls at the openings collected
 * in the constructor, so all three leave the same gaps. IsCorner decides for kerbs and painted
 * blocks alike, which keeps both in the same bends.
 */
#include "bake/tracks/Roadway.h"

#include <algorithm>
#include <cmath>

#include "bake/tracks/Sweep.h"
#include "engine/base/Error.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

constexpr float longestStretch = 8.0f;
constexpr float mostDegrees = 4.0f;
constexpr float kerbBlock = 3.0f;     // the length of one coloured block of kerb
constexpr float barrierBlock = 4.0f;  // of one concrete block
constexpr float cornerTurn = 0.3f;    // degrees a unit, radius about 190, from which a bend gets kerbs
constexpr float cornerReach = 18.0f;  // how far before and after the bend they run
constexpr float kerbRise = 0.1f;
constexpr float wallHeight = 3.5f;
constexpr float skidTurn = 0.4f;  // degrees a unit, radius about 145, from which bends show rubber
constexpr float skidStep = 5.0f;
constexpr float skidTrack = 1.6f;  // between a car's wheels
constexpr float skidWidth = 0.5f;
constexpr float skidShift = 0.22f;  // of the road's width, towards the inside
constexpr float skidLift = 0.03f;
constexpr float skidDarkness = 0.6f;
constexpr float distantStretch = 24.0f;  // the far version's stations
constexpr float distantDegrees = 10.0f;

}  // namespace

Roadway::Roadway(const Centreline& aLine, const ThemeRecipe& aTheme, TrackMaterials aMaterials,
                 float aBarrierHeight, const std::vector<OpeningRecipe>& anOpenings)
    : line(aLine), theme(aTheme), materials(std::move(aMaterials)), barrierHeight(aBarrierHeight) {
    // An opening's place is a share of the lap and its length is in units: on a lap of 1000, at
    // 0.5 with length 20 gives 490 to 510. The side is reduced to exactly -1 or 1, with 0 counted
    // as 1, because Runs compares it for equality.
    for (const OpeningRecipe& opening : anOpenings) {
        const float middle = opening.at * line.Length(), half = opening.length * 0.5f;
        if (middle - half < 0.0f || middle + half > line.Length())
            Raise("openings: an opening may not reach across the start line");
        openings.push_back({middle - half, middle + half, opening.side < 0 ? -1.0f : 1.0f});
    }
}

// Splits the stations of one side into the stretches between its openings. The bounds of an
// opening become stations, so a barrier ends exactly there: 0, 8, 16, 24 with an opening from 10
// to 14 gives 0, 8, 10 and 14, 16, 24. aStations must not be empty, and aSide must be -1 or 1.
std::vector<std::vector<float>> Roadway::Runs(const std::vector<float>& aStations, float aSide) const {
    std::vector<float> stations = aStations;
    for (const Opening& opening : openings) {
        if (opening.side != aSide) continue;
        for (const float bound : {opening.from, opening.to}) {
            if (bound > stations.front() && bound < stations.back()) stations.push_back(bound);
        }
    }
    std::ranges::sort(stations);
    const auto open = [&](float aDistance) {
        return std::ranges::any_of(openings, [&](const Opening& anOpening) {
            return anOpening.side == aSide && aDistance > anOpening.from && aDistance < anOpening.to;
        });
    };
    std::vector<std::vector<float>> runs(1);
    for (size_t i = 0; i < stations.size(); ++i) {
        // The midpoint decides whether the piece between two stations is open, as the stations
        // themselves may lie on a bound. A run with one station cannot be swept, so it is cleared
        // and used again; this happens when a stretch begins inside an opening.
        if (i > 0 && open((stations[i - 1] + stations[i]) * 0.5f)) {
            if (runs.back().size() < 2)
                runs.back().clear();
            else
                runs.emplace_back();
        }
        // A station that two sources share is taken once, since a repeated one would give a piece
        // of no length.
        if (runs.back().empty() || runs.back().back() != stations[i]) runs.back().push_back(stations[i]);
    }
    // If the opening covers the end of the stretch, a lone station is left over. With the whole
    // stretch open the result is empty and the callers sweep nothing.
    if (runs.back().size() < 2) runs.pop_back();
    return runs;
}

// Looks at the bend every 3 units from 18 before to 18 after, so a straight bit close to a bend
// counts as corner too. Near the start line this asks the centreline for distances below zero or
// past the lap's length.
bool Roadway::IsCorner(float aDistance) const {
    for (float offset = -cornerReach; offset <= cornerReach; offset += 3.0f) {
        if (std::abs(line.At(aDistance + offset).turn) > cornerTurn) return true;
    }
    return false;
}

// The strict comparisons keep aFrom and aTo from appearing twice. Both ends are exact, so
// neighbouring stretches share their end station and meet there: stations 0, 8, 16, 24 cut to 8
// and 20 give 8, 16, 20.
std::vector<float> Roadway::StationsBetween(float aFrom, float aTo, float aLongest) const {
    std::vector<float> stations;
    for (const float station : line.Stations(aLongest, mostDegrees)) {
        if (station > aFrom && station < aTo) stations.push_back(station);
    }
    stations.insert(stations.begin(), aFrom);
    stations.push_back(aTo);
    return stations;
}

Geometry Roadway::Surface(float aFrom, float aTo) const {
    Geometry surface;
    const std::vector<float> stations = StationsBetween(aFrom, aTo, longestStretch);

    // A point's colour belongs to the strip that starts at it and runs to the next point. With a
    // half width of 10, an inset of 0.5 and a stripe of 0.2, the left line covers -9.5 to -9.3.
    const auto asphalt = [&](const RoadFrame& aFrame, int) {
        const float half = aFrame.width * 0.5f;
        const float inset = profile.lineInset, stripe = profile.line;
        return std::vector<CrossPoint>{
            {-half, 0, theme.asphalt, 0.85f},          {inset - half, 0, theme.line},
            {inset + stripe - half, 0, theme.asphalt}, {half - inset - stripe, 0, theme.line},
            {half - inset, 0, theme.asphalt},          {half, 0, theme.asphalt, 0.85f}};
    };
    Sweep(surface, line, stations, asphalt,
          {.material = materials.road,
           .mapping = SweepMapping::Road,
           .tile = theme.roadTile,
           .roadWidth = 20.0f});

    // Each side, from the road's edge out: kerb or verge, the strip under the barrier, and the bank.
    // Kerbs are painted in short blocks, so the stretches that have them are cut finer.
    std::vector<float> fine;
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const float from = stations[i], to = stations[i + 1];
        // A corner piece 8 long is cut into ceil(8 / 3) = 3 parts, each no longer than a block.
        // The end is left out here because the next piece begins with it; aTo closes the list
        // after the loop.
        const int pieces = IsCorner((from + to) * 0.5f)
                               ? std::max(1, static_cast<int>(std::ceil((to - from) / kerbBlock)))
                               : 1;
        for (int piece = 0; piece < pieces; ++piece)
            fine.push_back(Lerp(from, to, static_cast<float>(piece) / pieces));
    }
    fine.push_back(aTo);
    // The kerb, or a strip of verge in its place, along the fine stations; the rest of the verge, the strip
    // under the barrier and the bank along the coarse ones.
    const auto mirrored = [](std::vector<CrossPoint> aPoints, float aSide) {
        for (CrossPoint& point : aPoints) point.across *= aSide;
        // Negating the offsets makes the points run from right to left, so they are reversed to
        // rise again. The colours must then move down by one, as each belongs to the strip after
        // its point: strips 5 to 6 red and 6 to 7 white become -7 to -6 white and -6 to -5 red.
        // The last point starts no strip and keeps its colour.
        if (aSide < 0.0f) {
            std::ranges::reverse(aPoints);
            for (size_t j = 0; j + 1 < aPoints.size(); ++j) aPoints[j].color = aPoints[j + 1].color;
        }
        return aPoints;
    };
    for (const float side : {-1.0f, 1.0f}) {
        const auto kerb = [&, side](const RoadFrame& aFrame, int) {
            const float half = aFrame.width * 0.5f;
            // Kerb and plain verge both use three points, so the section keeps its shape along the
            // sweep and only height and colour change.
            const bool kerbed = IsCorner(aFrame.distance);
            const int block = static_cast<int>(std::floor(aFrame.distance / kerbBlock));
            // The colour follows the distance from the start line and not the station's index, so
            // the pattern runs on from one stretch to the next. At 10 the block is 3, which with
            // two colours picks the second. theme.kerb must hold at least one colour, even where
            // no kerb is in reach of the bend test, if a corner can occur.
            const Color color = kerbed ? theme.kerb[block % theme.kerb.size()] : theme.shoulder;
            return mirrored({{half, 0, color},
                             {half + profile.kerb * 0.5f, kerbed ? kerbRise : 0.0f, color},
                             {half + profile.kerb, 0.0f, theme.shoulder}},
                            side);
        };
        Sweep(surface, line, fine, kerb, {.material = materials.ground, .tile = theme.groundTile});
        // The verge starts where the kerb ends, at the same offset and height, so the two sweeps
        // join although their stations differ. Behind the barrier the ground slopes to -0.15, and
        // the barrier's outer foot reaches down to -0.2 so that it stays in the ground.
        const auto verge = [&, side](const RoadFrame& aFrame, int) {
            const float half = aFrame.width * 0.5f;
            return mirrored({{half + profile.kerb, 0.0f, theme.shoulder},
                             {profile.Barrier(half), 0.0f, theme.shoulder, 0.55f},
                             {profile.Barrier(half) + profile.barrierFoot + 2.5f, -0.15f, theme.sand[0]},
                             {profile.Reach(half), 0.0f, theme.sand[0], 1.0f, profile.drop}},
                            side);
        };
        Sweep(surface, line, stations, verge, {.material = materials.ground, .tile = theme.groundTile});
    }
    return surface;
}

Geometry Roadway::Barriers(float aFrom, float aTo) const {
    Geometry barriers;
    // Painted blocks take turns in the bends; elsewhere the concrete runs plain between the stations.
    std::vector<float> stations;
    const std::vector<float> coarse = StationsBetween(aFrom, aTo, longestStretch);
    for (size_t i = 0; i + 1 < coarse.size(); ++i) {
        const float from = coarse[i], to = coarse[i + 1];
        stations.push_back(from);
        if (!IsCorner((from + to) * 0.5f)) continue;
        // Stations go on multiples of the block length, so the paint changes at the same distances
        // whatever the stretch. From 10 to 18 this adds 12 and 16. A multiple within half a unit
        // of either end is left out, which avoids slivers and a second station at the start.
        for (float station = std::ceil(from / barrierBlock) * barrierBlock; station < to - 0.5f;
             station += barrierBlock) {
            if (station > from + 0.5f) stations.push_back(station);
        }
    }
    stations.push_back(aTo);

    for (const float side : {-1.0f, 1.0f}) {
        const auto block = [&, side](const RoadFrame& aFrame, int) {
            const float face = profile.Barrier(aFrame.width * 0.5f);
            // The small addition keeps a station on a block's edge in the block it starts when
            // rounding puts it a hair short: 11.9999 / 4 would otherwise fall into block 2 instead
            // of 3.
            const int number = static_cast<int>(std::floor(aFrame.distance / barrierBlock + 0.01f));
            const bool painted = IsCorner(aFrame.distance);
            // In a bend the even blocks are painted and the odd ones stay plain. With four
            // colours, blocks 0, 2 and 4 take colours 1, 3 and 2. The modulo needs at least two
            // colours in theme.barrier as soon as a bend is painted.
            const Color paint =
                painted ? theme.barrier[1 + number % (theme.barrier.size() - 1)] : theme.barrier[0];
            const Color color = painted && number % 2 ? theme.barrier[0] : paint;
            const float top = barrierHeight;
            // The block narrows towards the top. By the rule that a colour belongs to the strip
            // after its point, 1.05 lights the top, 0.9 shades the upper back and 0.8 the lower
            // back.
            std::vector<CrossPoint> points{{face, 0, color, 0.6f},
                                           {face + 0.12f, top * 0.25f, color},
                                           {face + 0.18f, top, color * 1.05f},
                                           {face + profile.barrierFoot - 0.18f, top, color * 0.9f},
                                           {face + profile.barrierFoot - 0.12f, top * 0.25f, color * 0.8f},
                                           {face + profile.barrierFoot, -0.2f, color, 0.6f}};
            for (CrossPoint& point : points) point.across *= side;
            // The same mirroring as in Surface: without the shift of colours the left barrier
            // would carry the top's brightness on a side face.
            if (side < 0.0f) {
                std::ranges::reverse(points);
                for (size_t j = 0; j + 1 < points.size(); ++j) points[j].color = points[j + 1].color;
            }
            return points;
        };
        // Each run is swept by itself; one sweep over all stations would bridge the openings.
        for (const std::vector<float>& run : Runs(stations, side))
            Sweep(barriers, line, run, block, {.material = "Matte"});
    }
    return barriers;
}

// A cheaper version of Surface and Barriers in one, with no lines, a flat kerb and a simpler
// block. It picks its own stations because StationsBetween fixes the limit of turn at the finer
// value, but it keeps aFrom and aTo exact, so it covers the same length as the near version.
Geometry Roadway::Distant(float aFrom, float aTo) const {
    Geometry distant;
    std::vector<float> stations;
    for (const float station : line.Stations(distantStretch, distantDegrees)) {
        if (station > aFrom && station < aTo) stations.push_back(station);
    }
    stations.insert(stations.begin(), aFrom);
    stations.push_back(aTo);

    const auto asphalt = [&](const RoadFrame& aFrame, int) {
        const float half = aFrame.width * 0.5f;
        return std::vector<CrossPoint>{{-half, 0, theme.asphalt}, {half, 0, theme.asphalt}};
    };
    Sweep(distant, line, stations, asphalt,
          {.material = materials.road,
           .mapping = SweepMapping::Road,
           .tile = theme.roadTile,
           .roadWidth = 20.0f});
    // From afar a kerb reads as its first colour, and painted blocks as their paint.
    for (const float side : {-1.0f, 1.0f}) {
        const auto verge = [&, side](const RoadFrame& aFrame, int) {
            const float half = aFrame.width * 0.5f;
            const bool corner = IsCorner(aFrame.distance);
            std::vector<CrossPoint> points{{half, 0, corner ? theme.kerb[0] : theme.shoulder},
                                           {half + profile.kerb, 0, theme.shoulder},
                                           {profile.Barrier(half), 0, theme.sand[0]},
                                           {profile.Reach(half), 0, theme.sand[0], 1.0f, profile.drop}};
            for (CrossPoint& point : points) point.across *= side;
            if (side < 0.0f) {
                std::ranges::reverse(points);
                for (size_t j = 0; j + 1 < points.size(); ++j) points[j].color = points[j + 1].color;
            }
            return points;
        };
        Sweep(distant, line, stations, verge, {.material = materials.ground, .tile = theme.groundTile});
        const auto block = [&, side](const RoadFrame& aFrame, int) {
            const float face = profile.Barrier(aFrame.width * 0.5f);
            const Color color = IsCorner(aFrame.distance) ? theme.barrier[1] : theme.barrier[0];
            std::vector<CrossPoint> points{{face, 0, color},
                                           {face + 0.18f, barrierHeight, color},
                                           {face + profile.barrierFoot - 0.18f, barrierHeight, color * 0.9f},
                                           {face + profile.barrierFoot, -0.2f, color}};
            for (CrossPoint& point : points) point.across *= side;
            if (side < 0.0f) {
                std::ranges::reverse(points);
                for (size_t j = 0; j + 1 < points.size(); ++j) points[j].color = points[j + 1].color;
            }
            return points;
        };
        // The openings stay at their exact bounds here, however coarse the stations are.
        for (const std::vector<float>& run : Runs(stations, side))
            Sweep(distant, line, run, block, {.material = "Matte"});
    }
    return distant;
}

// The wall stands 0.1 behind the barrier's near foot and rises to 3.5 whatever the barrier's
// height. It starts at -1, below the road, so no gap is left at the foot. Reversing the two points
// on the left side turns the face round; there is a single strip and no colour to shift.
Geometry Roadway::Walls(float aFrom, float aTo) const {
    Geometry walls;
    const std::vector<float> stations = StationsBetween(aFrom, aTo, longestStretch);
    for (const float side : {-1.0f, 1.0f}) {
        // Facing the road, so a car meets the front of each face.
        const auto face = [&, side](const RoadFrame& aFrame, int) {
            const float across = side * (profile.Barrier(aFrame.width * 0.5f) + 0.1f);
            std::vector<CrossPoint> points{{across, -1.0f}, {across, wallHeight}};
            if (side < 0.0f) std::ranges::reverse(points);
            return points;
        };
        for (const std::vector<float>& run : Runs(stations, side))
            Sweep(walls, line, run, face, {.material = "Matte"});
    }
    return walls;
}

Geometry Roadway::SkidMarks(float aFrom, float aTo) const {
    Geometry marks;
    // Rubber darkens the road where tyres scrub through the bends, most on the inside of the tightest, and
    // fades out as the bend opens.
    const auto strength = [&](const RoadFrame& aFrame) {
        // Noise along the distance breaks the rubber into patches: below 0.42 there is none, above
        // 0.56 it is full. The turn is weighed in the same way from 0.4 to 0.8 degrees a unit, so
        // a bend of 0.6 gives half strength where the patch is full.
        const float patch =
            SmoothStep(0.0f, 1.0f, InverseLerp(0.42f, 0.56f, PerlinNoise(aFrame.distance * 0.03f, 7.37f)));
        return patch * SmoothStep(0.0f, 1.0f, InverseLerp(skidTurn, skidTurn * 2.0f, std::abs(aFrame.turn)));
    };
    std::vector<float> stations;
    for (float station = aFrom; station < aTo; station += skidStep) stations.push_back(station);
    stations.push_back(aTo);
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const RoadFrame back = line.At(stations[i]), front = line.At(stations[i + 1]);
        // A piece is dropped only when both ends are bare. With rubber at one end it is kept, and
        // its colour fades to the plain asphalt at the other.
        if (strength(back) <= 0.0f && strength(front) <= 0.0f) continue;
        for (const float wheel : {-skidTrack * 0.5f, skidTrack * 0.5f}) {
            const auto corner = [&](const RoadFrame& aFrame, float aSide, float aDistance) {
                const float inside = aFrame.turn > 0.0f ? 1.0f : -1.0f;
                // On a road 10 wide that turns to the positive side, the shift is 2.2 and the
                // wheels run at 1.4 and 3.0, so the first mark covers 1.15 to 1.65.
                const float across = inside * aFrame.width * skidShift + wheel + aSide * skidWidth * 0.5f;
                // The 20 and the tile are the values that Surface gives to Sweep for the road. At
                // half strength the colour is 0.8 of the asphalt.
                return Vertex{.position = aFrame.At(across, skidLift),
                              .normal = aFrame.up,
                              .uv = {across / 20.0f + 0.5f, aDistance / theme.roadTile},
                              .color = Lerp(theme.asphalt, theme.asphalt * skidDarkness, strength(aFrame))};
            };
            // The corners go back left, front left, front right, back right, the same way round as
            // the faces in StartLine and GridBox.
            const Vertex a = corner(back, -1.0f, stations[i]), b = corner(front, -1.0f, stations[i + 1]),
                         c = corner(front, 1.0f, stations[i + 1]), d = corner(back, 1.0f, stations[i]);
            marks.AddTriangle({a, b, c}, materials.road);
            marks.AddTriangle({a, c, d}, materials.road);
        }
    }
    return marks;
}

// Sixteen squares fill the road between the edge stripes, and their size sets the number of rows.
// With squares of 1 unit a depth of 3.5 gives 3 rows, starting 1.75 behind aDistance; a depth
// below one square gives nothing. One frame serves the whole band, so it stays straight in a bend.
Geometry Roadway::StartLine(float aDistance, float aDepth) const {
    constexpr int squares = 16;
    constexpr float lift = 0.03f;
    Geometry band;
    const RoadFrame frame = line.At(aDistance);
    const float half = frame.width * 0.5f - profile.line;
    const float size = 2.0f * half / squares;
    for (int row = 0; row < static_cast<int>(aDepth / size); ++row) {
        for (int column = 0; column < squares; ++column) {
            const float left = -half + column * size, back = row * size - aDepth * 0.5f;
            const Color color = (row + column) % 2 ? Color{0.1f, 0.1f, 0.1f} : theme.line;
            const auto at = [&](float anAcross, float anAlong) {
                return frame.At(anAcross, lift) + frame.forward * anAlong;
            };
            band.AddFace(
                {at(left, back), at(left, back + size), at(left + size, back + size), at(left + size, back)},
                "Matte", color);
        }
    }
    return band;
}

// Three bars form a box 3.2 by 3.2 around the given point, open at the back. The side bars end at
// 1.38, where the front bar begins, so no two faces lie in the same plane on top of each other.
// The lift of 0.025 is just under that of the skid marks and the start line, which keeps them
// apart where they cross.
Geometry Roadway::GridBox(float aDistance, float anAcross) const {
    constexpr float lift = 0.025f, thick = 0.22f, halfWidth = 1.6f, length = 3.2f;
    Geometry box;
    const RoadFrame frame = line.At(aDistance);
    const auto bar = [&](float aLeft, float aBack, float aRight, float aFront) {
        const auto at = [&](float anAcross, float anAlong) {
            return frame.At(anAcross, lift) + frame.forward * anAlong;
        };
        box.AddFace({at(aLeft, aBack), at(aLeft, aFront), at(aRight, aFront), at(aRight, aBack)}, "Matte",
                    theme.line * 0.9f);
    };
    const float l = anAcross - halfWidth, r = anAcross + halfWidth;
    bar(l, length * 0.5f - thick, r, length * 0.5f);
    bar(l, -length * 0.5f, l + thick, length * 0.5f - thick);
    bar(r - thick, -length * 0.5f, r, length * 0.5f - thick);
    return box;
}

}  // namespace bake
