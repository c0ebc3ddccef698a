/*
 * Turns a closed ring of recipe points into a table of road frames about one unit apart, from
 * which the later questions are answered. The points are checked and filled in, joined by a curve,
 * measured finely and then sampled again evenly by length. A second pass over the table adds the
 * axes, the least height and the turn. The check of the banking comes last, since it reads the
 * finished frames through At. After construction the table and the length stay as they are.
 */
#include "bake/tracks/Centreline.h"

#include <cmath>

#include "engine/base/Error.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

constexpr int stepsPerSpan = 64;
constexpr float tableStep = 1.0f;
constexpr float turnReach = 6.0f;  // over which the heading's change is measured
// A point's bank must lean into the bend that it stands in. A straight may carry a little either way as
// the bank swings over between bends; a bend gentler than the least here is taken for a straight.
constexpr float bankTolerance = 1.0f;  // degrees
constexpr float bendReach = 20.0f;     // units either side of the point over which its bend is measured
constexpr float leastBend = 0.05f;     // degrees of heading a unit, about radius 1,150

struct Knot {
    Vector3 position;  // with the height as y
    float width, bank;
};

// Centripetal Catmull-Rom through p1 and p2, which never loops or overshoots in a tight corner.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // Spaces the curve by the square root of the distance between points: two that are 100 apart
    // get an interval of 10. The floor of 0.001 keeps the divisions below from meeting a zero
    // where two points coincide.
    const auto knot = [](float aT, Vector3 a, Vector3 b) {
        return aT + std::max(std::sqrt(Distance(a, b)), 1e-3f);
    };
    const float t0 = 0.0f, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
    // At t = 0 the blends below come down to p1 and at t = 1 to p2, so each span starts where the
    // one before it ends.
    const float u = Lerp(t1, t2, t);
    const Vector3 a1 = p0 * ((t1 - u) / (t1 - t0)) + p1 * ((u - t0) / (t1 - t0));
    const Vector3 a2 = p1 * ((t2 - u) / (t2 - t1)) + p2 * ((u - t1) / (t2 - t1));
    const Vector3 a3 = p2 * ((t3 - u) / (t3 - t2)) + p3 * ((u - t2) / (t3 - t2));
    const Vector3 b1 = a1 * ((t2 - u) / (t2 - t0)) + a2 * ((u - t0) / (t2 - t0));
    const Vector3 b2 = a2 * ((t3 - u) / (t3 - t1)) + a3 * ((u - t1) / (t3 - t1));
    return b1 * ((t2 - u) / (t2 - t1)) + b2 * ((u - t1) / (t2 - t1));
}

std::vector<Knot> Knots(const TrackRecipe& aRecipe) {
    if (aRecipe.points.size() < 4) Raise("points: a closed road needs at least four");
    std::vector<Knot> knots;
    for (size_t i = 0; i < aRecipe.points.size(); ++i) {
        const std::vector<float>& point = aRecipe.points[i];
        if (point.size() < 2 || point.size() > 5) Raise("points[{}]: give x, z, height, width and bank", i);
        // Parts may be left off from the end: a point of [10, 20] becomes position (10, 0, 20),
        // width 20 and bank 0.
        const auto part = [&](size_t anIndex, float aDefault) {
            return point.size() > anIndex ? point[anIndex] : aDefault;
        };
        if (part(2, 0.0f) < 0.0f) Raise("points[{}]: the road stays at or above height 0", i);
        if (part(3, 20.0f) < 8.0f) Raise("points[{}]: a road is at least 8 wide", i);
        knots.push_back({{point[0], part(2, 0.0f), point[1]}, part(3, 20.0f), part(4, 0.0f)});
    }
    return knots;
}

// The height that the jumps add at a distance along the road.
float JumpLift(const TrackRecipe& aRecipe, float aLength, float aDistance) {
    float lift = 0.0f;
    for (const JumpRecipe& jump : aRecipe.jumps) {
        const float lip = jump.at * aLength;
        // What is left to the lip, the short way round the lap, negative once past it. With a lap
        // of 1,000, a lip at 10 and a place at 990 this gives 20, not -980, so an approach may
        // begin before the start line.
        const float before = Repeat(lip - aDistance + aLength * 0.5f, aLength) - aLength * 0.5f;
        if (before >= 0.0f && before < jump.approach) {
            // The square starts the ramp level and makes it steepest at the lip. With a height of
            // 4 and an approach of 20, the lift is 1 at 10 before the lip and 4 at the lip.
            const float climb = 1.0f - before / jump.approach;
            lift += jump.height * climb * climb;
        } else if (before < 0.0f && -before < jump.landing) {
            lift += jump.height * SmoothStep(1.0f, 0.0f, -before / jump.landing);
        }
    }
    return lift;
}

}  // namespace

float RoadFrame::Heading() const {
    return ToDegrees(std::atan2(forward.x, forward.z));
}

Centreline::Centreline(const TrackRecipe& aRecipe) {
    const std::vector<Knot> knots = Knots(aRecipe);
    const size_t count = knots.size();

    // A fine polyline first, to measure by.
    struct Fine {
        Vector3 position;
        float width, bank, distance;
    };
    std::vector<Fine> fine;
    for (size_t i = 0; i < count; ++i) {
        const Knot& k0 = knots[(i + count - 1) % count];
        const Knot& k1 = knots[i];
        const Knot& k2 = knots[(i + 1) % count];
        const Knot& k3 = knots[(i + 2) % count];
        for (int step = 0; step < stepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / stepsPerSpan;
            const float smooth = SmoothStep(0.0f, 1.0f, t);
            fine.push_back({CatmullRom(k0.position, k1.position, k2.position, k3.position, t),
                            Lerp(k1.width, k2.width, smooth), Lerp(k1.bank, k2.bank, smooth), 0.0f});
        }
    }
    fine.push_back(fine.front());
    for (size_t i = 1; i < fine.size(); ++i)
        fine[i].distance = fine[i - 1].distance + Distance(fine[i - 1].position, fine[i].position);
    length = fine.back().distance;
    std::vector<float> knotDistances;
    for (size_t i = 0; i < count; ++i) knotDistances.push_back(fine[i * stepsPerSpan].distance);

    // Then one frame every unit, evenly by length.
    const int entries = static_cast<int>(std::ceil(length / tableStep));
    // This only moves forward, as the distances asked for rise. It stays inside the polyline
    // because each of them is less than the length, which is the last fine point's distance.
    size_t span = 0;
    for (int i = 0; i < entries; ++i) {
        // Sharing the length out among the entries leaves no short step at the end: 1,000.4 gives
        // 1,001 entries about 0.9994 apart.
        const float distance = length * static_cast<float>(i) / static_cast<float>(entries);
        while (fine[span + 1].distance < distance) ++span;
        const Fine& a = fine[span];
        const Fine& b = fine[span + 1];
        const float t = InverseLerp(a.distance, b.distance, distance);
        RoadFrame frame;
        frame.distance = distance;
        frame.position = Lerp(a.position, b.position, t);
        frame.position.y += JumpLift(aRecipe, length, distance);
        frame.width = Lerp(a.width, b.width, t);
        frame.up.x = Lerp(a.bank, b.bank, t);  // the bank waits here until the axes are known
        table.push_back(frame);
    }

    const int size = static_cast<int>(table.size());
    const auto at = [&](int anIndex) -> RoadFrame& { return table[(anIndex % size + size) % size]; };
    const int reach = static_cast<int>(turnReach / tableStep);
    std::vector<Vector3> forwards(table.size());
    // Finished for the whole table first, because the next loop raises positions, and directions
    // taken meanwhile would mix raised neighbours with others not yet raised.
    for (int i = 0; i < size; ++i) forwards[i] = (at(i + 1).position - at(i - 1).position).Normalized();
    for (int i = 0; i < size; ++i) {
        RoadFrame& frame = table[i];
        const float bank = ToRadians(frame.up.x);
        frame.forward = forwards[i];
        // Without bank these are the road's right and up. A positive bank drops the right edge: at
        // 10 degrees on a road 20 wide that does not climb, to about 1.74 below the middle.
        const Vector3 level = Cross(Vector3::up, frame.forward).Normalized();
        const Vector3 lift = Cross(frame.forward, level);
        frame.right = level * std::cos(bank) - lift * std::sin(bank);
        frame.up = lift * std::cos(bank) + level * std::sin(bank);
        // The game takes anything below height 0 for a car that fell off, so a banked road rises until its
        // low edge stays above it.
        const float lowEdge = frame.position.y - std::abs(frame.right.y) * frame.width * 0.5f;
        if (lowEdge < 0.0f) frame.position.y -= lowEdge;
        const Vector3 back = forwards[(i - reach + size) % size], ahead = forwards[(i + reach) % size];
        // Headings jump by 360 where the road runs along -z, and DeltaAngle takes the jump out:
        // from 175 to -175 is -350, which becomes 10 to the right, or about 0.83 a unit over the
        // 12 units measured.
        const float change = ToDegrees(std::atan2(ahead.x, ahead.z) - std::atan2(back.x, back.z));
        frame.turn = DeltaAngle(0.0f, change) / (2.0f * turnReach);
    }

    std::vector<float> banks;
    for (const Knot& knot : knots) banks.push_back(knot.bank);
    CheckBanking(banks, knotDistances);
}

void Centreline::CheckBanking(const std::vector<float>& aBanks, const std::vector<float>& aDistances) const {
    std::string wrong;
    for (size_t i = 0; i < aBanks.size(); ++i) {
        if (std::abs(aBanks[i]) <= bankTolerance) continue;
        float turn = 0.0f;
        // Averages 41 samples, from 20 units before the point to 20 after, so one short kink does
        // not decide which way the bend goes.
        const int samples = static_cast<int>(2.0f * bendReach / tableStep);
        for (int step = 0; step <= samples; ++step)
            turn += At(aDistances[i] - bendReach + static_cast<float>(step) * tableStep).turn;
        turn /= static_cast<float>(samples + 1);
        if (std::abs(turn) < leastBend || turn * aBanks[i] > 0.0f) continue;
        wrong += fmt::format("{}{} ({} in a {} bend of radius {:.0f})", wrong.empty() ? "" : ", ", i,
                             aBanks[i], turn > 0.0f ? "right" : "left", ToDegrees(1.0f) / std::abs(turn));
    }
    // A road that leans out of its bend throws the cars at its outer wall.
    if (!wrong.empty())
        Raise("points {} are banked against their bends; positive leans into a right-hand bend", wrong);
}

RoadFrame Centreline::At(float aDistance) const {
    const float wrapped = Repeat(aDistance, length);
    // Scaled by the table's size and not by tableStep, as the entries are seldom exactly one unit
    // apart.
    const float place = wrapped / length * static_cast<float>(table.size());
    const size_t index = static_cast<size_t>(place) % table.size();
    const RoadFrame& a = table[index];
    const RoadFrame& b = table[(index + 1) % table.size()];
    const float t = place - std::floor(place);
    RoadFrame frame = a;
    // Set and not blended: between the last entry and the first, a blend would run back from the
    // lap's end to 0.
    frame.distance = wrapped;
    frame.position = Lerp(a.position, b.position, t);
    frame.forward = Lerp(a.forward, b.forward, t).Normalized();
    frame.right = Lerp(a.right, b.right, t).Normalized();
    frame.up = Lerp(a.up, b.up, t).Normalized();
    frame.width = Lerp(a.width, b.width, t);
    frame.turn = Lerp(a.turn, b.turn, t);
    return frame;
}

std::vector<float> Centreline::Stations(float aLongest, float aMostDegrees) const {
    std::vector<float> stations{0.0f};
    float last = 0.0f;
    Vector3 lastForward = table.front().forward;
    for (const RoadFrame& frame : table) {
        // Measured from the last cut, not the last frame, so that gentle bends and climbs add up.
        // The clamp is for rounding, which can take the product just past 1, where acos gives no
        // number.
        const float angle = ToDegrees(std::acos(std::clamp(Dot(frame.forward, lastForward), -1.0f, 1.0f)));
        if (frame.distance - last >= aLongest || (angle >= aMostDegrees && frame.distance > last)) {
            stations.push_back(frame.distance);
            last = frame.distance;
            lastForward = frame.forward;
        }
    }
    // Avoids a sliver at the end: with aLongest 20, a cut at 996 on a lap of 1,000 is dropped, and
    // the piece before it runs on to 1,000, even if that makes it longer than aLongest.
    if (length - stations.back() < aLongest * 0.3f) stations.pop_back();
    stations.push_back(length);
    return stations;
}

// Answers with the closest table entry as it stands, without blending between entries. Height
// plays no part in the choice, and the distance across has no sign, so it does not tell the side.
Centreline::Nearest Centreline::NearestTo(float anX, float aZ) const {
    float best = infinity;
    size_t bestIndex = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const float dx = table[i].position.x - anX, dz = table[i].position.z - aZ;
        const float squared = dx * dx + dz * dz;
        if (squared < best) {
            best = squared;
            bestIndex = i;
        }
    }
    const RoadFrame& frame = table[bestIndex];
    return {frame.distance, std::sqrt(best), frame.position.y, frame.width * 0.5f};
}

}  // namespace bake
