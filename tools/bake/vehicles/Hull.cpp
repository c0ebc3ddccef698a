/*
 * Turns a profile of rows along the vehicle into its lower body, with wheel arches, wings, an
 * optional hollow and an underbody. The constructor makes stations of the rows, and At blends
 * between them for the other methods. Build picks places along z, cuts a Section at each, adds
 * narrowed copies as ends, bows them all and skins them in strips. Sections share the same ten
 * points in the same order, and Strip, the end caps and the point constants depend on that. One
 * half is made and then mirrored.
 */
#include "bake/vehicles/Hull.h"

#include <algorithm>
#include <cmath>

#include "bake/vehicles/SparseSkin.h"
#include "bake/vehicles/VehicleMaterials.h"
#include "engine/base/Error.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

constexpr float creaseAngle = 28.0f;
constexpr float endBevel = 0.05f;
constexpr float closestSections = 0.015f;
constexpr float wingThickness = 0.07f;  // the least metal left above an arch
constexpr float hipShare = 0.5f;        // the height of the widest line, from sill to shoulder
constexpr float wingFall = 0.15f;
constexpr float bowLength = 0.55f;
constexpr float hollowWall = 0.1f;
// A section runs from the middle of the floor round to the middle of the top; these are its points.
constexpr int sillPoint = 3;
constexpr int hipPoint = 4;
constexpr int rimPoint = 7;
// How far a section that the upper body leaves out may lie from the straight line that replaces it.
constexpr float flatness = 0.025f;

// A row may leave out its width and its bottom, which then run evenly between the rows that give them.
float Column(const std::vector<std::vector<float>>& aRows, size_t aRow, size_t aColumn) {
    // Both walks stop in time because CheckProfile has made sure that the first and last rows are
    // complete. Between widths of 0.7 at z -2 and 0.9 at z 2, a row at z 0 without a width gets
    // 0.8.
    size_t before = aRow;
    size_t after = aRow;
    while (aRows[before].size() <= aColumn) --before;
    while (aRows[after].size() <= aColumn) ++after;
    const float share = InverseLerp(aRows[before][0], aRows[after][0], aRows[aRow][0]);
    return std::lerp(aRows[before][aColumn], aRows[after][aColumn], share);
}

// Has to pass before Column runs. Strictly rising z also keeps the spans that At divides by longer
// than zero. Values go by position, so a row that gives its bottom has to give its width too.
void CheckProfile(const std::vector<std::vector<float>>& aRows) {
    if (aRows.size() < 2 || aRows.front().size() != 4 || aRows.back().size() != 4) {
        Raise("profile: the first and the last row give [z, top, half width, bottom]");
    }
    for (size_t i = 1; i < aRows.size(); ++i) {
        if (aRows[i].size() < 2 || aRows[i][0] <= aRows[i - 1][0]) {
            Raise("profile[{}]: rows give at least [z, top] and run from the tail to the nose", i);
        }
    }
}

// The edge holds [z, height] from rear to front. The zero outside it lets the max in Section fall
// back on the hull's own bottom.
float HeightAt(const Outline& anEdge, float aZ) {
    for (size_t i = 1; i < anEdge.size(); ++i) {
        if (aZ >= anEdge[i - 1].x && aZ <= anEdge[i].x) {
            return std::lerp(anEdge[i - 1].y, anEdge[i].y, InverseLerp(anEdge[i - 1].x, anEdge[i].x, aZ));
        }
    }
    return 0.0f;
}

// Sections run round the body, while the rows returned here each follow one point along it: points
// 3 to 4 of twelve sections give two rows of twelve.
std::vector<Shapes::Ring> Strip(const std::vector<Shapes::Ring>& aSections, int aFirstPoint, int aLastPoint) {
    std::vector<Shapes::Ring> rows(aLastPoint - aFirstPoint + 1);
    for (const Shapes::Ring& section : aSections) {
        for (int i = aFirstPoint; i <= aLastPoint; ++i) rows[i - aFirstPoint].push_back(section[i]);
    }
    return rows;
}

}  // namespace

Hull::Hull(const HullRecipe& aRecipe, const std::vector<AxleRecipe>& anAxles) : recipe(aRecipe) {
    const auto& rows = recipe.profile;
    CheckProfile(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        stations.push_back({rows[i][0], rows[i][1], Column(rows, i, 2), Column(rows, i, 3)});
    }
    for (const AxleRecipe& axle : anAxles) {
        // An axle left out here loses more than its arch, since WingLine and Swell walk the same
        // list.
        if (recipe.arches != ArchShape::None && !axle.hidden && axle.z > Rear() && axle.z < Front())
            axles.push_back(axle);
    }
}

// A place beyond either end uses the nearest pair of stations. With stations at -2, 0 and 2, z 1
// stops at i = 2 and lies halfway between the last two.
Hull::Station Hull::At(float aZ) const {
    size_t i = 1;
    while (i + 1 < stations.size() && stations[i].z < aZ) ++i;
    const Station& a = stations[i - 1];
    const Station& b = stations[i];
    const float t = InverseLerp(a.z, b.z, aZ);
    return {aZ, std::lerp(a.top, b.top, t), std::lerp(a.halfWidth, b.halfWidth, t),
            std::lerp(a.bottom, b.bottom, t)};
}

Geometry Hull::Build(Detail aDetail) const {
    const std::vector<Arch> arches = Arches(aDetail);
    std::vector<Shapes::Ring> sections;
    for (float z : SectionPlaces(arches, aDetail)) sections.push_back(Section(z, arches));
    // The ends are made before the bowing, because EndSection looks up its neighbour's width by a
    // z that the whole section still shares.
    sections.insert(sections.begin(), EndSection(sections.front(), Rear()));
    sections.push_back(EndSection(sections.back(), Front()));
    for (Shapes::Ring& section : sections) {
        for (Vector3& point : section) point = Bowed(point);
    }

    const int lastPoint = static_cast<int>(sections.front().size()) - 1;
    Geometry shell = Shapes::Skin(Strip(sections, sillPoint, hipPoint), false);
    const std::vector<Shapes::Ring> upper = Strip(sections, hipPoint + 1, lastPoint);
    // The arches and the swell over them crowd the sections together, while the body above them mostly
    // runs straight between the profile's rows.
    const std::vector<size_t> kept = SectionsNeeded(upper, flatness);
    // The hip row has all the sections and the row above it only the kept ones. The seam joins the
    // two, so that no gap opens between the dense skin and the sparse one.
    shell.Add(Seam(Strip(sections, hipPoint, hipPoint).front(), upper.front(), kept));
    shell.Add(Shapes::Skin(Picked(upper, kept), false));
    // The ends are closed in upright strips, so that they can follow the bow.
    for (const bool isFront : {false, true}) {
        const Shapes::Ring& end = isFront ? sections.back() : sections.front();
        Geometry cap;
        // Point 1 is passed over, as it falls on point 2 where no arch lifts the sill.
        cap.AddFace({end[0], end[2], end[rimPoint + 1], end[lastPoint]});
        cap.AddFace({end[2], end[3], end[rimPoint], end[rimPoint + 1]});
        cap.AddFace({end[3], end[4], end[5], end[6], end[rimPoint]});
        // Both caps list their points in the same order, so one of them has to be turned to face
        // the other way.
        shell.Add(isFront ? cap : cap.TurnInsideOut());
    }
    // Mirroring comes before smoothing, so that the join along the middle is smoothed with the
    // rest. The trim is added after the finish because it has materials of its own.
    Geometry hull = shell.AddMirrorImage().Smooth(creaseAngle).Finish(recipe.material, recipe.color);

    // The floor is flat wherever the arches leave it alone, so its middle line needs few sections.
    const std::vector<Shapes::Ring> floor = Strip(sections, 0, 1);
    Geometry trim = Seam(floor[1], floor[0], SectionsNeeded({floor[0]}, flatness)).TurnInsideOut();
    trim.Add(Shapes::Skin(Strip(sections, 1, sillPoint), false)).Finish("Matte", underbodyColor);
    if (recipe.lip > 0.0f && aDetail == Detail::Near) {
        // The lips go in after the underbody has its finish, so that they keep theirs.
        for (const Arch& arch : arches) trim.Add(Lip(arch));
    }
    return hull.Add(trim.AddMirrorImage());
}

std::vector<Hull::Arch> Hull::Arches(Detail aDetail) const {
    // For a wheel of radius 1, from the rear foot up to the middle.
    const Outline round = {{-1.0f, -1.0f}, {-0.98f, 0.2f}, {-0.74f, 0.69f}, {-0.28f, 0.98f}};
    const Outline square = {{-1.2f, -1.0f}, {-1.02f, 0.35f}, {-0.62f, 0.97f}};
    const Outline coarse = {{-1.15f, -1.0f}, {-0.65f, 0.95f}};
    const Outline& half = aDetail == Detail::Far               ? coarse
                          : recipe.arches == ArchShape::Square ? square
                                                               : round;

    std::vector<Arch> arches;
    for (const AxleRecipe& axle : axles) {
        const float radius = axle.radius + recipe.gap;
        const float sill = At(axle.z).bottom;
        // A bottom this high leaves next to nothing of the wheel to cut around. A wheel of 0.35
        // with a gap of 0.05 has its limit at 0.35 + 0.4 * 0.9 = 0.71.
        if (sill > axle.radius + radius * 0.9f) continue;
        // The inner wall stands 0.12 clear of the wheel's inner side, but stays off the middle
        // line.
        Arch arch{{}, std::max(axle.x - axle.width * 0.5f - 0.12f, 0.05f)};
        for (size_t i = 0; i < half.size() * 2; ++i) {
            const bool isFrontHalf = i >= half.size();
            // The front half reads the same points backwards with z flipped: of eight points, i =
            // 4 takes point 3 and i = 7 takes point 0.
            const Vector2 p = half[isFrontHalf ? half.size() * 2 - 1 - i : i];
            const float z = axle.z + (isFrontHalf ? -p.x : p.x) * radius;
            // The wheel stands on y 0, so its centre is one wheel radius up. The feet would end
            // below the ground by the gap, and the max lifts them to the hull's bottom.
            arch.edge.push_back({z, std::max(axle.radius + p.y * radius, At(z).bottom)});
        }
        // In a round arch of radius 0.4 the first two points are only 0.008 apart, and
        // SectionPlaces would refuse the second. Moving the foot out makes that 0.023.
        arch.edge.front().x -= closestSections;
        arch.edge.back().x += closestSections;
        arches.push_back(arch);
    }
    return arches;
}

std::vector<float> Hull::SectionPlaces(const std::vector<Arch>& anArches, Detail aDetail) const {
    const float first = Rear() + endBevel;
    const float last = Front() - endBevel;
    std::vector<float> places = {first, last};
    // A place gives way to those already taken within aRoom, so the order of the calls is their
    // priority: ends, arches, hollow, stations, extras. With an arch point at 1.0, a station at
    // 1.03 is dropped and one at 1.06 stays.
    const auto add = [&](float aZ, float aRoom) {
        const auto isNear = [&](float anOther) { return std::abs(anOther - aZ) < aRoom; };
        if (aZ > first && aZ < last && std::ranges::none_of(places, isNear)) places.push_back(aZ);
    };
    for (const Arch& arch : anArches) {
        for (const Vector2& point : arch.edge) add(point.x, closestSections);
    }
    if (recipe.hollow) {
        // Two sections 0.03 apart at each end of the hollow make a steep wall there. Their room is
        // tiny, so that a nearby arch point seldom costs one of them.
        for (float z : {recipe.hollow->x, recipe.hollow->y}) {
            add(z - closestSections, 0.001f);
            add(z + closestSections, 0.001f);
        }
    }
    for (const Station& station : stations) add(station.z, 0.05f);
    if (aDetail == Detail::Near) {
        for (const AxleRecipe& axle : axles) {
            for (float side : {-1.0f, 1.0f}) add(axle.z + side * axle.radius * 2.0f, 0.15f);
        }
    }
    std::ranges::sort(places);
    return places;
}

Shapes::Ring Hull::Section(float aZ, const std::vector<Arch>& anArches) const {
    const Station station = At(aZ);
    float sill = station.bottom;
    float innerX = station.halfWidth * 0.55f;
    for (const Arch& arch : anArches) {
        sill = std::max(sill, HeightAt(arch.edge, aZ));
        // The narrowest arch counts along the whole hull, so that the floor's edge does not jump
        // inwards at each arch.
        innerX = std::min(innerX, arch.innerX);
    }
    const float drop = std::min(recipe.shoulder.y, (station.top - station.bottom) * 0.4f);
    // Over a wheel of 0.35 with a gap of 0.05, WingLine gives 0.75, so the shoulder is at least
    // 0.82. If the top is 0.8 and the drop 0.1, the wing then rises to 0.89, above the bonnet. The
    // shoulder is always above the sill, which the clamp for the hip needs.
    const float shoulder = std::max(station.top - drop, std::max(sill, WingLine(aZ)) + wingThickness);
    const float wing = std::max(station.top, shoulder + std::min(drop, wingThickness));
    const float hip = std::clamp(std::lerp(station.bottom, station.top - drop, hipShare), sill, shoulder);
    const float edgeX = station.halfWidth - recipe.shoulder.x + Swell(aZ) * 0.4f;

    Vector2 rim{edgeX - hollowWall, wing + recipe.crown * 0.2f};
    Vector2 deck{std::min(innerX, rim.x * 0.8f), station.top + recipe.crown * 0.75f};
    float middle = station.top + recipe.crown;
    if (recipe.hollow && aZ > recipe.hollow->x && aZ < recipe.hollow->y) {
        // Just inside the rim the deck falls to the hollow's floor, which is held above the sill
        // so that an arch below cannot break through it.
        deck = {rim.x - 0.02f, std::max(recipe.hollow->z, sill + 0.03f)};
        middle = deck.y;
    }
    const Outline points = {{0.0f, station.bottom},
                            {innerX, station.bottom},
                            {innerX, std::min(sill, deck.y - 0.03f)},
                            {SideX(station, sill), sill},
                            {SideX(station, hip), hip},
                            {SideX(station, shoulder), shoulder},
                            {edgeX, wing},
                            rim,
                            deck,
                            {0.0f, middle}};
    Shapes::Ring section;
    for (const Vector2& point : points) section.push_back({point.x, point.y, aZ});
    return section;
}

Shapes::Ring Hull::EndSection(Shapes::Ring aSection, float aZ) const {
    const Station station = At(aZ);
    const float bottom = aSection.front().y;
    const float top = aSection.back().y;
    // Dividing by the neighbour's width lets the end follow a profile that tapers: from 0.8 to
    // 0.78 the factor is 0.73 / 0.8, or about 0.91. Points on the middle line stay at x 0, where
    // the halves meet.
    const float narrowing = (station.halfWidth - endBevel) / At(aSection.front().z).halfWidth;
    for (Vector3& point : aSection) {
        const float share = (point.y - bottom) / (top - bottom);
        point = {
            point.x * narrowing,
            std::lerp(station.bottom + endBevel * 0.5f, station.top + recipe.crown - endBevel * 0.8f, share),
            aZ};
    }
    return aSection;
}

// The flank is widest at the hip and draws in towards both the sill and the shoulder.
float Hull::SideX(const Station& aStation, float aY) const {
    const float shoulder =
        aStation.top - std::min(recipe.shoulder.y, (aStation.top - aStation.bottom) * 0.4f);
    const float hip = std::lerp(aStation.bottom, shoulder, hipShare);
    // The hip comes from the station and not from a sill raised by an arch, so points lifted by an
    // arch slide along the same flank, and Lip finds that flank too. A tuck of 0.1 draws the
    // bottom in by 0.1 and the shoulder by 0.03.
    const float inset = aY < hip ? recipe.tuck * InverseLerp(hip, aStation.bottom, aY)
                                 : recipe.tuck * 0.3f * InverseLerp(hip, shoulder, aY);
    return aStation.halfWidth - inset + Swell(aStation.z);
}

// A long, flat curve over each arch, so that a wing that has to rise above the bonnet does so gently.
float Hull::WingLine(float aZ) const {
    float height = 0.0f;
    for (const AxleRecipe& axle : axles) {
        const float offset = (aZ - axle.z) / axle.radius;
        // For a wheel of 0.35 and a gap of 0.05 the line is 0.75 high at the axle and still 0.54
        // two radii away.
        height = std::max(height, axle.radius * (2.0f - wingFall * offset * offset) + recipe.gap);
    }
    return height;
}

float Hull::Swell(float aZ) const {
    float share = 0.0f;
    for (const AxleRecipe& axle : axles) {
        // The swell begins two radii from the axle and is full at 0.9 of one. Taking the larger
        // share keeps two close axles from adding up.
        share = std::max(share, InverseLerp(axle.radius * 2.0f, axle.radius * 0.9f, std::abs(aZ - axle.z)));
    }
    return share * recipe.swell;
}

// Sweeps the corners of the nose and the tail back, so that neither is a flat wall.
Vector3 Hull::Bowed(Vector3 aPoint) const {
    // The square keeps the middle in place, so the hull's length holds and the halves still meet.
    // With a bow of 0.2, the corner of the nose moves back by 0.2 and a point halfway out by 0.05.
    const float offCenter = std::pow(aPoint.x / At(aPoint.z).halfWidth, 2.0f);
    const float tail = recipe.bow.x * InverseLerp(Rear() + bowLength, Rear(), aPoint.z);
    const float nose = recipe.bow.y * InverseLerp(Front() - bowLength, Front(), aPoint.z);
    return {aPoint.x, aPoint.y, aPoint.z + (tail - nose) * offCenter};
}

Geometry Hull::Lip(const Arch& anArch) const {
    Outline outer = Outlines::Inset(anArch.edge, -recipe.lip);
    // The feet move only along z, so that the lip ends at the same height as the arch.
    outer.front() = anArch.edge.front() - Vector2{recipe.lip, 0.0f};
    outer.back() = anArch.edge.back() + Vector2{recipe.lip, 0.0f};
    const auto row = [&](const Outline& anEdge, float anOutset) {
        Shapes::Ring points;
        // The same flank and bow as for the sections, so that the lip follows the panel round the
        // nose and the tail.
        for (const Vector2& p : anEdge) points.push_back(Bowed({SideX(At(p.x), p.y) + anOutset, p.y, p.x}));
        return points;
    };
    const float outset = recipe.lip * 0.6f;
    // A rolled rim: up from inside the opening to its edge, and back down into the panel.
    return Shapes::Skin({row(anArch.edge, -0.02f), row(anArch.edge, outset), row(outer, -recipe.shoulder.x)},
                        false)
        .Smooth(45.0f)
        .Finish(recipe.lipMaterial, recipe.lipMaterial == "Matte" ? trimColor : Color::white);
}

}  // namespace bake
