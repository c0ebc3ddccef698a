#include "bake/tracks/TrackPictures.h"

#include <cmath>
#include <map>
#include <optional>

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
    bool open = false;            // a road that runs on past both ends of the picture, with no lap
};

// Seen from above with +z up the page: a right-hand bend turns clockwise, as the driver sees it.
PlateOutline Fitted(const Json& aRow) {
    std::vector<Vector2> world;
    for (const Json& point : aRow.at("points"))
        world.push_back({point[0].get<float>(), -point[1].get<float>()});
    if (world.size() < 2) Raise("a track outline needs at least two points");
    Vector2 low = world[0], high = world[0];
    for (Vector2 point : world) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const Vector2 size{std::max(high.x - low.x, 1.0f), std::max(high.y - low.y, 1.0f)};
    const float scale = std::min((plateWidth - 2 * inset) / size.x, (plateHeight - 2 * inset) / size.y);
    const Vector2 middle = (low + high) * 0.5f, plateMiddle{plateWidth * 0.5f, plateHeight * 0.5f};
    PlateOutline outline{.open = aRow.value("open", false)};
    for (Vector2 point : world) outline.points.push_back(plateMiddle + (point - middle) * scale);
    return outline;
}

std::string PathOf(const PlateOutline& anOutline) {
    std::string path;
    for (size_t i = 0; i < anOutline.points.size(); ++i) {
        path +=
            fmt::format("{}{:.1f} {:.1f} ", i == 0 ? 'M' : 'L', anOutline.points[i].x, anOutline.points[i].y);
    }
    return anOutline.open ? path : path + "Z";
}

// Degrees on the page of the road's direction at a point of the outline.
float DirectionAt(const PlateOutline& anOutline, size_t anIndex) {
    const size_t count = anOutline.points.size();
    const size_t from = anOutline.open ? std::max(anIndex, size_t{1}) - 1 : (anIndex + count - 1) % count;
    const size_t to = anOutline.open ? std::min(anIndex + 1, count - 1) : (anIndex + 1) % count;
    const Vector2 ahead = anOutline.points[to] - anOutline.points[from];
    return ToDegrees(std::atan2(ahead.y, ahead.x));
}

// The plate of a mode's colour under whatever is drawn on it.
std::string PlateSvg(const Mode& aMode, const std::string& aBody) {
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">)svg"
        R"svg(<defs><linearGradient id="hot" x2="0" y2="1"><stop stop-color="#ffc22e"/>)svg"
        R"svg(<stop offset=".5" stop-color="#ff7a1a"/><stop offset="1" stop-color="#e8420f"/></linearGradient></defs>)svg"
        R"svg(<rect x="2" y="2" width="{pw}" height="{ph}" rx="8" fill="{plate}" stroke="#0b0d11" stroke-width="3"/>)svg"
        R"svg({body}</svg>)svg",
        fmt::arg("w", plateWidth), fmt::arg("h", plateHeight), fmt::arg("pw", plateWidth - 4),
        fmt::arg("ph", plateHeight - 4), fmt::arg("plate", aMode.plate), fmt::arg("body", aBody));
}

// Across the road at its first point: the start line of a lap, or on an open road what waits down it.
constexpr const char* startMark =
    R"svg(<rect x="-2.2" y="-7.5" width="4.4" height="15" rx="1" fill="#0b0d11"/>)svg"
    R"svg(<rect x="-1.2" y="-6.5" width="2.4" height="13" fill="url(#hot)"/>)svg";
constexpr const char* openMark =
    R"svg(<g transform="translate(40 0)"><rect x="-15" y="-11" width="30" height="22" )svg"
    R"svg(rx="3" fill="#3a3432" stroke="#0b0d11" stroke-width="2"/>)svg"
    R"svg(<rect x="4" y="-8" width="8" height="16" fill="#5c534e"/>)svg"
    R"svg(<circle cx="-10" cy="-6" r="2.2" fill="url(#hot)"/>)svg"
    R"svg(<circle cx="-10" cy="6" r="2.2" fill="url(#hot)"/></g>)svg";

std::string PictureSvg(const PlateOutline& anOutline, const Mode& aMode) {
    const std::string road = PathOf(anOutline);
    const Vector2 start = anOutline.points.front();
    // The arrow stands a little way along the lap, so that it reads apart from the start line.
    const size_t arrowAt = anOutline.open ? anOutline.points.size() / 4 : anOutline.points.size() / 14;
    const Vector2 arrow = anOutline.points[arrowAt];
    return PlateSvg(
        aMode,
        fmt::format(
            R"svg(<path d="{road}" transform="translate(1.5 2)" fill="none" stroke="#0b0d11" )svg"
            R"svg(stroke-opacity="0.35" stroke-width="9" stroke-linejoin="round"/>)svg"
            R"svg(<path d="{road}" fill="none" stroke="#0b0d11" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>)svg"
            R"svg(<path d="{road}" fill="none" stroke="#e4e9ef" stroke-width="4" stroke-linejoin="round" )svg"
            R"svg(stroke-linecap="round"/>)svg"
            R"svg(<g transform="translate({ax:.1f} {ay:.1f}) rotate({ad:.1f})">)svg"
            R"svg(<path d="M-2.6 -3.2 L3.2 0 L-2.6 3.2 Z" fill="#0b0d11" stroke="#0b0d11" stroke-width="1.6" )svg"
            R"svg(stroke-linejoin="round"/><path d="M-2.6 -3.2 L3.2 0 L-2.6 3.2 Z" fill="url(#hot)"/></g>)svg"
            R"svg(<g transform="translate({sx:.1f} {sy:.1f}) rotate({sd:.1f})">{mark}</g>)svg",
            fmt::arg("road", road), fmt::arg("ax", arrow.x), fmt::arg("ay", arrow.y),
            fmt::arg("ad", DirectionAt(anOutline, arrowAt)), fmt::arg("sx", start.x), fmt::arg("sy", start.y),
            fmt::arg("sd", DirectionAt(anOutline, 0)),
            fmt::arg("mark", anOutline.open ? openMark : startMark)));
}

// For a track of the campaign that has no road yet: a dashed ring where its map will be, so that the menus
// still show a plate of the right kind.
std::string PendingSvg(const Mode& aMode) {
    return PlateSvg(
        aMode, R"svg(<rect x="30" y="22" width="100" height="52" rx="24" fill="none" stroke="#e4e9ef" )svg"
               R"svg(stroke-opacity="0.45" stroke-width="4" stroke-dasharray="8 6"/>)svg");
}

// "Track0" to the last of the campaign's track names.
std::vector<std::string> CampaignTracks(Job& aJob) {
    const std::string campaign = "challenges/Campaign.json";
    if (!aJob.Exists(campaign)) return {};
    const Json names =
        Json::parse(aJob.Read(campaign), nullptr, true, true).value("trackNames", Json::array());
    std::vector<std::string> tracks;
    for (size_t i = 0; i < names.size(); ++i) tracks.push_back(fmt::format("Track{}", i));
    return tracks;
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

void WriteOpenRoadOutline(Job& aJob, const std::string& aName, Vector2 aFrom, Vector2 aTo) {
    Json points = Json::array();
    for (int i = 0; i <= 8; ++i) {
        const Vector2 at = aFrom + (aTo - aFrom) * (static_cast<float>(i) / 8.0f);
        points.push_back({at.x, at.y});
    }
    aJob.Write(fmt::format("{}/{}.json", outlineFolder, aName),
               Json{{"name", aName}, {"points", points}, {"open", true}}.dump());
}

void BakeTrackPictures(Job& aJob) {
    std::map<std::string, std::optional<PlateOutline>> tracks;
    for (const std::string& name : CampaignTracks(aJob)) tracks[name];
    for (const std::string& file : aJob.ListBaked(outlineFolder, ".json")) {
        tracks[Files::Stem(file)] = Within(file, [&] { return Fitted(ParseJson(aJob.ReadBaked(file))); });
    }
    std::vector<SheetSprite> pictures;
    for (const auto& [name, outline] : tracks) {
        for (const Mode& mode : modes) {
            const std::string sprite = fmt::format("Resource{}{}Image", name, mode.name);
            const std::string svg = outline ? PictureSvg(*outline, mode) : PendingSvg(mode);
            pictures.push_back({sprite, Within(sprite, [&] {
                                    return RasteriseSvg(svg, RoundToInt(plateWidth * sheetDensity),
                                                        RoundToInt(plateHeight * sheetDensity));
                                })});
        }
    }
    WriteSheet(aJob, SpriteLibrary::SheetAddress("TrackImages_Texture"), pictures);
}

}  // namespace bake
