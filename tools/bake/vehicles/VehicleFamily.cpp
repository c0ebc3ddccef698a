/*
 * Plans the vehicle tasks: one bake per recipe file, then an icon sheet and a paint table over all
 * of them. The bakes share no list in memory; each leaves a small row file, and the two later
 * tasks find the vehicles by listing those.
 */
#include "bake/vehicles/VehicleFamily.h"

#include "bake/core/Files.h"
#include "bake/core/Plan.h"
#include "bake/recipe/Recipe.h"
#include "bake/sprites/SheetWriter.h"
#include "bake/studio/Studio.h"
#include "bake/vehicles/VehicleBaker.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace bake {
namespace {

// Each vehicle that was baked leaves its row of the paint table here.
const std::string rowFolder = ".bake/paints";

void BakeVehicle(Job& aJob, const std::string& aFile) {
    const std::string name = Files::Stem(aFile);
    const auto recipe = ReadRecipe<VehicleRecipe>(aJob, aFile);
    // The row below is written once this has returned, so a listed vehicle has its model for the
    // icons. Bake also insists on a paint, so "colors" is never missing.
    VehicleBaker(aJob, name, recipe).Bake();

    Json row = {{"name", name}};
    // The table takes the base colours alone, in the order of the skins.
    for (const PaintRecipe& paint : recipe.paints)
        row["colors"].push_back(WriteJson(TypeOf<Color>(), &paint.base));
    aJob.Write(fmt::format("{}/{}.json", rowFolder, name), row.dump());
}

void BakePaintTable(Job& aJob) {
    Json rows = Json::array();
    for (const std::string& file : aJob.ListBaked(rowFolder, ".json"))
        rows.push_back(ParseJson(aJob.ReadBaked(file)));
    aJob.Write("Data/VehiclesColorData.json", Json{{"vehicles", rows}}.dump());
}

// As the game stands an animal's rig upright at set-up, so does its picture.
void StandRigsUp(SceneObject& aModel) {
    // Cancels the quarter turn that the baker laid the rig back by. Models without a skinned mesh
    // stay as they are.
    for (const Handle<SkinnedMeshRenderer>& skin : aModel.GetAllInChildren<SkinnedMeshRenderer>())
        skin->Object().TurnBy({VehicleBaker::rigSetUpTurn, 0.0f, 0.0f});
}

void BakeIcons(Job& aJob) {
    constexpr IconShot shot{.width = 384, .height = 240, .yaw = 48.0f, .pitch = 15.0f};
    Studio studio(aJob);
    std::vector<SheetSprite> icons;
    // The rows serve as the list of vehicles here; their contents are not read, as the file's stem
    // gives the name and the name gives the model's address.
    for (const std::string& file : aJob.ListBaked(rowFolder, ".json")) {
        const std::string name = Files::Stem(file);
        icons.push_back({name, studio.Icon(VehicleBaker::ModelAddress(name), shot, StandRigsUp)});
    }
    WriteSheet(aJob, "Textures/2D/VehicleIcons_Texture", icons);
}

}  // namespace

void PlanVehicles(Plan& aPlan) {
    aPlan.AddPerFile("vehicles", ".json", BakeVehicle);
    // Both tasks read the rows, so they belong in stages after the bakes.
    aPlan.Add("vehicles/icons", BakeIcons, Stage::Render);
    aPlan.Add("vehicles/paint table", BakePaintTable, Stage::Gather);
}

}  // namespace bake
