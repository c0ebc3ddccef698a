#include <algorithm>
#include <cmath>

#include "bake/core/Job.h"
#include "bake/kit/ModelWriter.h"
#include "bake/recipe/Recipe.h"
#include "bake/tracks/FinaleRecipe.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

Json ColorJson(const Color& aColor) {
    return WriteJson(TypeOf<Color>(), &aColor);
}

std::string SkyAddress(const std::string& aName, const char* aKind) {
    return fmt::format("Materials/Tracks/{}/{}{}_Material", aName, aName, aKind);
}

void WriteSkies(Job& aJob, const std::string& aName, const FinaleRecipe& aRecipe) {
    for (const auto& [kind, look] :
         {std::pair{"Skybox", &aRecipe.sky}, std::pair{"SkyboxFalling", &aRecipe.fallingSky}}) {
        Json sky = {{"shader", "Sky"}, {"fog", false}};
        sky["sky"] = WriteJson(TypeOf<SkyLook>(), look);
        aJob.Write(SkyAddress(aName, kind) + ".material", sky.dump());
    }
}

ModelNode Environment(const std::string& aName, const FinaleRecipe& aRecipe) {
    ModelNode environment{"Environment"};
    environment.keys["components"] = Json::array({{{"class", "Environment"},
                                                   {"sky", SkyAddress(aName, "Skybox")},
                                                   {"ambientSky", ColorJson(aRecipe.ambientSky)},
                                                   {"ambientGround", ColorJson(aRecipe.ambientGround)},
                                                   {"fogColor", ColorJson(aRecipe.sky.horizon)},
                                                   {"fogStart", aRecipe.fog.x},
                                                   {"fogEnd", aRecipe.fog.y}}});
    ModelNode sun{.name = "Sun", .rotation = {aRecipe.sun.x, aRecipe.sun.y, 0.0f}};
    sun.keys["components"] = Json::array({{{"class", "Light"},
                                           {"type", "Directional"},
                                           {"color", ColorJson(aRecipe.sunColor)},
                                           {"shadows", "Soft"}}});
    environment.children.push_back(std::move(sun));
    return environment;
}

// Euler angles for a point that the game turns by -90° about its y before the camera rides it, so that its
// -x is what looks at the target: heading + 90 about y, and the pitch as a roll about its z.
Vector3 ShotAngles(Vector3 aFrom, Vector3 aTarget, float aRoll, float aPreviousHeading) {
    const Vector3 look = aTarget - aFrom;
    const float flat = std::sqrt(look.x * look.x + look.z * look.z);
    float heading = std::atan2(look.x, look.z) * 180.0f / pi + 90.0f;
    // Angles blend as numbers, so keep each key within half a turn of the one before.
    while (heading - aPreviousHeading > 180.0f) heading -= 360.0f;
    while (heading - aPreviousHeading < -180.0f) heading += 360.0f;
    const float pitch = -std::atan2(look.y, flat) * 180.0f / pi;
    return {aRoll, heading, pitch};
}

// One track of the shot clip, and the point placed at its first key.
std::pair<Json, ModelNode> Shot(const CameraShotRecipe& aShot) {
    if (aShot.name.empty()) Raise("name: every shot needs one");
    if (aShot.keys.empty()) Raise("{}: keys: give at least one", aShot.name);
    Json positions = Json::array(), rotations = Json::array();
    float heading = 0.0f;
    ModelNode point{aShot.name};
    for (size_t i = 0; i < aShot.keys.size(); ++i) {
        const std::vector<float>& key = aShot.keys[i];
        if (key.size() != 7 && key.size() != 8)
            Raise("{}: keys[{}]: give [time, x, y, z, look x, y, z]", aShot.name, i);
        const Vector3 from{key[1], key[2], key[3]};
        const Vector3 angles = ShotAngles(from, {key[4], key[5], key[6]}, key.size() == 8 ? key[7] : 0.0f,
                                          i == 0 ? 0.0f : heading);
        heading = angles.y;
        positions.push_back({key[0], from.x, from.y, from.z});
        rotations.push_back({key[0], angles.x, angles.y, angles.z});
        if (i == 0) {
            point.position = from;
            point.rotation = angles;
        }
    }
    return {
        {{"target", aShot.name}, {"blend", aShot.blend}, {"position", positions}, {"rotation", rotations}},
        point};
}

void WriteShots(Job& aJob, const std::string& aName, const FinaleRecipe& aRecipe) {
    if (aRecipe.shots.empty()) return;
    ModelNode holder{aRecipe.shotHolder.empty() ? aName + "Animations_Prefab" : aRecipe.shotHolder};
    Json tracks = Json::array();
    for (size_t i = 0; i < aRecipe.shots.size(); ++i) {
        Within(fmt::format("shots[{}]", i), [&] {
            auto [track, point] = Shot(aRecipe.shots[i]);
            tracks.push_back(std::move(track));
            holder.children.push_back(std::move(point));
        });
    }
    holder.keys["components"] =
        Json::array({{{"class", "AnimationPlayer"},
                      {"playOnEnable", false},
                      {"clips", Json::array({{{"name", aName + "Shots"}, {"tracks", tracks}}})}}});
    WriteModel(aJob, "Prefabs/Tracks/Animations/" + holder.name, {holder});
}

// The track's map for the challenge cards: the highway, drawn as a long narrow loop, since the finale has no
// lap of its own.
void WriteOutline(Job& aJob, const std::string& aName) {
    constexpr int points = 240;
    constexpr float halfLength = 600.0f, halfWidth = 60.0f;
    Json outline = Json::array();
    for (int i = 0; i < points; ++i) {
        const float turn = 2.0f * pi * static_cast<float>(i) / points;
        // A stadium: straight sides, round ends.
        const float x = halfWidth * std::sin(turn);
        const float z = std::clamp(std::cos(turn) * 1.6f, -1.0f, 1.0f) * halfLength;
        outline.push_back({std::round(x * 10.0f) / 10.0f, std::round(z * 10.0f) / 10.0f});
    }
    aJob.Write(".bake/trackmaps/" + aName + ".json", Json{{"name", aName}, {"points", outline}}.dump());
}

}  // namespace

void BakeFinale(Job& aJob, const std::string& aName, const FinaleRecipe& aRecipe) {
    WriteSkies(aJob, aName, aRecipe);
    std::vector<ModelNode> roots;
    for (size_t i = 0; i < aRecipe.roots.size(); ++i)
        roots.push_back(Within(fmt::format("roots[{}]", i), [&] { return BuildModel(aRecipe.roots[i]); }));
    if (roots.empty()) Raise("roots: give the track's objects");
    // A root of its own, since a scripted track may hide any of the others.
    roots.insert(roots.begin(), Environment(aName, aRecipe));
    WriteModel(aJob, "Scenes/" + aName, roots);
    WriteShots(aJob, aName, aRecipe);
    WriteOutline(aJob, aName);
}

}  // namespace bake
