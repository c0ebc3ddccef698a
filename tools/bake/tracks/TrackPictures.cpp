#include "bake/tracks/TrackPictures.h"

#include <cmath>

#include "bake/core/Files.h"
#include "bake/core/Job.h"
#include "bake/recipe/Recipe.h"
#include "bake/sprites/SpriteLibrary.h"
#include "bake/tracks/Centreline.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

const std::string outlineFolder = ".bake/trackmaps";
constexpr int outlinePoints = 240;

// The plate, in canvas units, and the room that the road keeps from its edge.
constexpr float plateWidth = 160.0f, plateHeight = 96.0f, inset = 13.0f;

struct Mode {
    const char* name;
    const char* plate;
};
// Race blue, battle red, boss purple and the garage green: the colours that the menus give the modes.
constexpr Mode modes[] = {
    {"Race", "#2b5f8a"}, {"Battle", "#8a2b2b"}, {"Boss", "#5a2b8a"}, {"Menu", "#2b6e4a"}};

struct PlateOutline {
    std::vector<Vector2> points;  // on the plate, the first on the start line
};

// Seen from above with +z up the page: a right-hand bend turns clockwise, as the driver sees it.
PlateOutline Fitted(const Json& aRow) {
    std::vector<Vector2> world;
    for (const Json& point : aRow.at("points"))
        world.push_back({point[0].get<float>(), -point[1].get<float>()});
    if (world.size() < 3) Raise("a track outline needs at least three points");
    Vector2 low = world[0], high = world[0];
    for (Vector2 point : world) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const Vector2 size{std::max(high.x - low.x, 1.0f), std::max(high.y - low.y, 1.0f)};
    const float scale = std::min((plateWidth - 2 * inset) / size.x, (plateHeight - 2 * inset) / size.y);
    const Vector2 middle = (low + high) * 0.5f, plateMiddle{plateWidth * 0.5f, plateHeight * 0.5f};
    PlateOutline outline;
    for (Vector2 point : world) outline.points.push_back(plateMiddle + (point - middle) * scale);
    return outline;
}

std::string PathOf(const PlateOutline& anOutline) {
    std::string path;
    for (size_t i = 0; i < anOutline.points.size(); ++i) {
        path +=
            fmt::format("{}{:.1f} {:.1f} ", i == 0 ? 'M' : 'L', anOutline.points[i].x, anOutline.points[i].y);
    }
    return path + "Z";
}

// Degrees on the page of the road's direction at a point of the outline.
float DirectionAt(const PlateOutline& anOutline, size_t anIndex) {
    const size_t count = anOutline.points.size();
    const Vector2 ahead =
        anOutline.points[(anIndex + 1) % count] - anOutline.points[(anIndex + count - 1) % count];
    return ToDegrees(std::atan2(ahead.y, ahead.x));
}

std::string PictureSvg(const PlateOutline& anOutline, const Mode& aMode) {
    const std::string road = PathOf(anOutline);
    const Vector2 start = anOutline.points.front();
    // The arrow stands a little way along the lap, so that it reads apart from the start line.
    const size_t arrowAt = anOutline.points.size() / 14;
    const Vector2 arrow = anOutline.points[arrowAt];
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">)svg"
        R"svg(<defs><linearGradient id="hot" x2="0" y2="1"><stop stop-color="#ffc22e"/>)svg"
        R"svg(<stop offset=".5" stop-color="#ff7a1a"/><stop offset="1" stop-color="#e8420f"/></linearGradient></defs>)svg"
        R"svg(<rect x="2" y="2" width="{pw}" height="{ph}" rx="8" fill="{plate}" stroke="#0b0d11" stroke-width="3"/>)svg"
        R"svg(<path d="{road}" transform="translate(1.5 2)" fill="none" stroke="#0b0d11" stroke-opacity="0.35" )svg"
        R"svg(stroke-width="9" stroke-linejoin="round"/>)svg"
        R"svg(<path d="{road}" fill="none" stroke="#0b0d11" stroke-width="9" stroke-linejoin="round"/>)svg"
        R"svg(<path d="{road}" fill="none" stroke="#e4e9ef" stroke-width="4" stroke-linejoin="round"/>)svg"
        R"svg(<g transform="translate({ax:.1f} {ay:.1f}) rotate({ad:.1f})">)svg"
        R"svg(<path d="M-2.6 -3.2 L3.2 0 L-2.6 3.2 Z" fill="#0b0d11" stroke="#0b0d11" stroke-width="1.6" )svg"
        R"svg(stroke-linejoin="round"/><path d="M-2.6 -3.2 L3.2 0 L-2.6 3.2 Z" fill="url(#hot)"/></g>)svg"
        R"svg(<g transform="translate({sx:.1f} {sy:.1f}) rotate({sd:.1f})">)svg"
        R"svg(<rect x="-2.2" y="-7.5" width="4.4" height="15" rx="1" fill="#0b0d11"/>)svg"
        R"svg(<rect x="-1.2" y="-6.5" width="2.4" height="13" fill="url(#hot)"/></g></svg>)svg",
        fmt::arg("w", plateWidth), fmt::arg("h", plateHeight), fmt::arg("pw", plateWidth - 4),
        fmt::arg("ph", plateHeight - 4), fmt::arg("plate", aMode.plate), fmt::arg("road", road),
        fmt::arg("ax", arrow.x), fmt::arg("ay", arrow.y), fmt::arg("ad", DirectionAt(anOutline, arrowAt)),
        fmt::arg("sx", start.x), fmt::arg("sy", start.y), fmt::arg("sd", DirectionAt(anOutline, 0)));
}

}  // namespace

void WriteTrackOutline(Job& aJob, const std::string& aName, const Centreline& aLine) {
    Json points = Json::array();
    for (int i = 0; i < outlinePoints; ++i) {
        const Vector3 at = aLine.At(aLine.Length() * i / outlinePoints).position;
        points.push_back({std::round(at.x * 10.0f) / 10.0f, std::round(at.z * 10.0f) / 10.0f});
    }
    aJob.Write(fmt::format("{}/{}.json", outlineFolder, aName),
               Json{{"name", aName}, {"points", points}}.dump());
}

void BakeTrackPictures(Job& aJob) {
    std::vector<SheetSprite> pictures;
    for (const std::string& file : aJob.ListBaked(outlineFolder, ".json")) {
        const std::string name = Files::Stem(file);
        const PlateOutline outline = Within(file, [&] { return Fitted(ParseJson(aJob.ReadBaked(file))); });
        for (const Mode& mode : modes) {
            const std::string sprite = fmt::format("Resource{}{}Image", name, mode.name);
            pictures.push_back({sprite, Within(sprite, [&] {
                                    return RasteriseSvg(PictureSvg(outline, mode),
                                                        RoundToInt(plateWidth * sheetDensity),
                                                        RoundToInt(plateHeight * sheetDensity));
                                })});
        }
    }
    WriteSheet(aJob, SpriteLibrary::SheetAddress("TrackImages_Texture"), pictures);
}

}  // namespace bake
