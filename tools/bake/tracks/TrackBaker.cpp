/*
 * Runs the whole bake of a track: the constructor checks the recipe, and Bake writes the textures
 * and materials, builds the centreline and from it the road, land, dressing, markers and water,
 * then hangs their geometry in one tree of nodes. Pieces that belong to a distance along the lap
 * are first sorted into buckets, one for each road chunk, and end up under that chunk's node. The
 * scene is written once the tree is complete, followed by the track's outline. Meshes and
 * materials are tied together by name alone, through Address.
 */
#include "bake/tracks/TrackBaker.h"

#include <cmath>

#include "bake/kit/ModelWriter.h"
#include "bake/recipe/Recipe.h"
#include "bake/textures/TextureRecipe.h"
#include "bake/tracks/Centreline.h"
#include "bake/tracks/Dressing.h"
#include "bake/tracks/Markers.h"
#include "bake/tracks/Placements.h"
#include "bake/tracks/Roadway.h"
#include "bake/tracks/Terrain.h"
#include "bake/tracks/TrackPictures.h"
#include "bake/tracks/Water.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

constexpr float startLineDepth = 2.4f;
constexpr float terrainFarDistance = 130.0f;
constexpr float roadFarDistance = 200.0f;
constexpr float landmarkFarDistance = 2000.0f;

// Drivable ground and what stops the cars: layer 0, with colliders but no bodies.
Json GroundCollider() {
    return {{"layer", 0}, {"components", Json::array({{{"class", "MeshCollider"}, {"mesh", "."}}})}};
}

// What the code below divides by or looks up without asking again.
TrackRecipe Checked(TrackRecipe aRecipe) {
    const ThemeRecipe& theme = aRecipe.theme;
    if (theme.kerb.empty()) Raise("theme.kerb: give at least one colour");
    if (theme.barrier.size() < 2) Raise("theme.barrier: give the plain colour and at least one paint");
    if (theme.sand.empty()) Raise("theme.sand: give at least one colour");
    const std::pair<const char*, float> lengths[] = {{"waypointSpacing", aRecipe.waypointSpacing},
                                                     {"chunkLength", aRecipe.chunkLength},
                                                     {"terrain.cell", aRecipe.terrain.cell},
                                                     {"terrain.waveLength", aRecipe.terrain.waveLength},
                                                     {"terrain.fallWidth", aRecipe.terrain.fallWidth},
                                                     {"terrain.slope", aRecipe.terrain.slope},
                                                     {"props.spacing", aRecipe.props.spacing},
                                                     {"theme.roadTile", theme.roadTile},
                                                     {"theme.groundTile", theme.groundTile}};
    for (const auto& [key, length] : lengths) {
        // Written as a negated test so that NaN is refused as well; a plain `length < 1` would let
        // it through.
        if (!(length >= 1.0f)) Raise("{}: give a length of at least 1", key);
    }
    for (const DestructibleRecipe& destructible : aRecipe.destructibles) {
        if (destructible.key.empty()) Raise("destructibles: every group needs a key");
    }
    // Negated for the same reason. The horizon's rim goes 1 below the water, so a level of -5 puts
    // it at -6.
    if (aRecipe.water.IsPresent() && !(aRecipe.water.level < -2.5f && aRecipe.water.depth > 0.0f))
        Raise("water: keep the level below -2.5, under the land beside the road, and give it a depth");
    for (const PickupRecipe& pickup : aRecipe.pickups) {
        if (pickup.type.empty()) Raise("pickups: every pickup needs a type");
    }
    return aRecipe;
}

// Repeat wraps the distance into the lap first: on a lap of 1000 in 10 chunks, -5 becomes 995 and
// falls in chunk 9. The clamp catches a quotient that rounds up to the number of chunks.
int ChunkOf(float aDistance, float aLength, int aChunks) {
    return std::clamp(static_cast<int>(Repeat(aDistance, aLength) / aLength * aChunks), 0, aChunks - 1);
}

}  // namespace

// A recipe that fails its checks raises here, before anything is written. The job is held by
// reference and must outlive the baker.
TrackBaker::TrackBaker(Job& aJob, std::string aName, TrackRecipe aRecipe)
    : job(aJob), name(std::move(aName)), recipe(Checked(std::move(aRecipe))) {}

// For a track called Oval, the kind Materials and the part Road give
// Materials/Tracks/OvalRoad_Material. Any kind other than Materials ends in _Texture.
std::string TrackBaker::Address(const std::string& aKind, const std::string& aPart) const {
    return fmt::format("{}/Tracks/{}{}_{}", aKind, name, aPart,
                       aKind == "Materials" ? "Material" : "Texture");
}

void TrackBaker::WriteLook() const {
    const ThemeRecipe& theme = recipe.theme;
    job.Write(Address("Textures", "Road") + ".png",
              Within("theme.road", [&] { return PaintTexture(theme.road); }).ToPng());
    job.Write(Address("Textures", "Ground") + ".png",
              Within("theme.ground", [&] { return PaintTexture(theme.ground); }).ToPng());
    for (const char* part : {"Road", "Ground"}) {
        // The texture is named by the same call that named its file, only without the ending.
        const Json material = {{"shader", "Lit"}, {"mainTexture", Address("Textures", part)}};
        job.Write(Address("Materials", part) + ".material", material.dump());
    }
    Json sky = {{"shader", "Sky"}, {"fog", false}};
    sky["sky"] = WriteJson(TypeOf<SkyLook>(), &theme.sky);
    job.Write(Address("Materials", "Sky") + ".material", sky.dump());
    if (recipe.water.IsPresent()) {
        const Json water = {{"shader", "Water"}, {"gloss", recipe.water.gloss}};
        job.Write(Address("Materials", "Water") + ".material", water.dump());
    }
}

ModelNode TrackBaker::Environment() const {
    const ThemeRecipe& theme = recipe.theme;
    const auto color = [](const Color& aColor) { return WriteJson(TypeOf<Color>(), &aColor); };
    ModelNode environment{"Environment"};
    // The fog has the colour of the sky's horizon, so that land fading out passes into the sky
    // without an edge; it starts at fog.x and ends at fog.y.
    environment.keys["components"] = Json::array({{{"class", "Environment"},
                                                   {"sky", Address("Materials", "Sky")},
                                                   {"ambientSky", color(theme.ambientSky)},
                                                   {"ambientGround", color(theme.ambientGround)},
                                                   {"fogColor", color(theme.sky.horizon)},
                                                   {"fogStart", theme.fog.x},
                                                   {"fogEnd", theme.fog.y}}});
    ModelNode sun{.name = "Sun", .rotation = {theme.sun.x, theme.sun.y, 0.0f}};
    sun.keys["components"] = Json::array({{{"class", "Light"},
                                           {"type", "Directional"},
                                           {"color", color(theme.sunColor)},
                                           {"shadows", "Soft"}}});
    environment.children.push_back(std::move(sun));
    return environment;
}

void TrackBaker::Bake() {
    WriteLook();
    // The order is fixed, as the objects below take earlier ones in their constructors. The
    // terrain gets the road's own profile, so that its bed is measured from the same banks that
    // the road draws.
    const Centreline line(recipe);
    const Roadway roadway(line, recipe.theme, {Address("Materials", "Road"), Address("Materials", "Ground")},
                          recipe.barrierHeight, recipe.openings);
    const Terrain terrain(line, recipe, roadway.Profile(), Address("Materials", "Ground"));
    const Dressing dressing(line, recipe, roadway, terrain);
    const Markers markers(line, recipe, dressing);
    // Built for a dry track too, although no water material is written then; its geometry is asked
    // for only where there is water.
    const WaterSurface water(line, recipe, roadway.Profile(), terrain, Address("Materials", "Water"));

    ModelNode root{name + "_Prefab"};
    root.children.push_back(Environment());

    // The road in chunks. The road and what lies flat on it casts no shadow; the props beside it do, and
    // they are left out further away, where the fog has them anyway.
    const int chunks = std::max(4, static_cast<int>(std::round(line.Length() / recipe.chunkLength)));
    // What goes into `flat` joins the chunk's near mesh and is not in its far one; `props` becomes
    // a node of its own with its own cull distance.
    std::vector<Geometry> flat(chunks), props(chunks);
    for (const Placed& piece : dressing.Props())
        props[ChunkOf(piece.distance, line.Length(), chunks)].Add(piece.geometry);
    for (const Placed& piece : dressing.ArrowBoards())
        flat[ChunkOf(piece.distance, line.Length(), chunks)].Add(piece.geometry);
    if (recipe.water.IsPresent()) {
        for (const Placed& glint : water.Glints())
            flat[ChunkOf(glint.distance, line.Length(), chunks)].Add(glint.geometry);
    }
    flat[0].Add(roadway.StartLine(0.0f, startLineDepth));
    // Places count from 1. ChunkOf wraps the distance, so a place just behind the start line lands
    // in the last chunk.
    for (int place = 1; place <= 8; ++place) {
        const auto [distance, across] = markers.GridPlace(place);
        flat[ChunkOf(distance, line.Length(), chunks)].Add(roadway.GridBox(distance, across));
    }
    ModelNode road{"Road"};
    for (int i = 0; i < chunks; ++i) {
        // Both ends come from the same formula, so one chunk's end is exactly the next one's start
        // and no slit opens.
        const float from = line.Length() * i / chunks, to = line.Length() * (i + 1) / chunks;
        // Serves twice, as the visible road and as the collider. Barriers, skid marks and paint
        // are added to the visible copy only, so they are no part of what the wheels roll on.
        const Geometry surface = roadway.Surface(from, to);
        ModelNode chunk{.name = fmt::format("RoadChunk{:02}", i),
                        .geometry = surface,
                        .farGeometry = roadway.Distant(from, to),
                        .renderer = {{"castShadows", false}, {"farDistance", roadFarDistance}}};
        chunk.geometry.Add(roadway.Barriers(from, to)).Add(roadway.SkidMarks(from, to)).Add(flat[i]);
        // Without a renderer, this node is there only for its collider.
        chunk.children.push_back({.name = fmt::format("RoadGround{:02}", i),
                                  .geometry = surface,
                                  .renderer = false,
                                  .keys = GroundCollider()});
        // An empty bucket gets no node. The geometry is moved out, so a bucket can be used only
        // once.
        if (!props[i].IsEmpty()) {
            chunk.children.push_back({.name = fmt::format("RoadProps{:02}", i),
                                      .geometry = std::move(props[i]),
                                      .renderer = {{"cullDistance", recipe.propDistance}}});
        }
        road.children.push_back(std::move(chunk));
        // These walls carry the collider that stops the cars; the barriers drawn with the chunk
        // have none.
        root.children.push_back({.name = fmt::format("{}InvisibleWall{:02}", name, i),
                                 .geometry = roadway.Walls(from, to),
                                 .renderer = false,
                                 .keys = GroundCollider()});
    }
    root.children.push_back(std::move(road));

    ModelNode land{"Land"};
    // The tiles are given no collider, so the land is there to be seen and not driven on.
    for (Terrain::Tile& tile : terrain.Tiles()) {
        land.children.push_back({.name = tile.name,
                                 .geometry = std::move(tile.near),
                                 .farGeometry = std::move(tile.far),
                                 .renderer = {{"castShadows", false}, {"farDistance", terrainFarDistance}},
                                 .keys = {{"layer", 0}}});
    }
    if (recipe.water.IsPresent()) {
        land.children.push_back(
            {.name = "Water", .geometry = water.Sheet(), .renderer = {{"castShadows", false}}});
    }
    land.children.push_back(
        {.name = "Horizon", .geometry = terrain.Horizon(), .renderer = {{"castShadows", false}}});
    land.children.push_back(
        {.name = "Skyline", .geometry = terrain.Skyline(), .renderer = {{"castShadows", false}}});
    root.children.push_back(std::move(land));

    ModelNode landmarks{"Landmarks"};
    for (ModelNode& landmark : dressing.Landmarks()) {
        landmark.renderer["farDistance"] = landmarkFarDistance;
        landmarks.children.push_back(std::move(landmark));
    }
    root.children.push_back(std::move(landmarks));
    // The node lives just long enough for the test and the move; a recipe that places no scenery
    // adds no empty node.
    if (ModelNode scenery = PlacedScenery(recipe); !scenery.children.empty())
        root.children.push_back(std::move(scenery));
    for (ModelNode& marker : NamedMarkers(recipe)) root.children.push_back(std::move(marker));

    root.children.push_back(markers.Waypoints());
    ModelNode starts{"StartPositions"};
    starts.children = markers.StartPlaces();
    root.children.push_back(std::move(starts));
    // Each list is copied out of the braces, whose elements are const; taken by reference, their
    // nodes could not be moved on.
    for (std::vector<ModelNode> nodes : {dressing.Destructibles(), markers.Pickups(), markers.TvCameras()}) {
        for (ModelNode& node : nodes) root.children.push_back(std::move(node));
    }
    // Has to follow the last addition to the root: a node added after this call would not reach
    // the scene.
    WriteModel(job, "Scenes/" + name, {root});
    WriteTrackOutline(job, name, line);
}

}  // namespace bake
