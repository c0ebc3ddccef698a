/*
 * Registers a bake step that expands a recipe file and writes one output file per resource in it,
 * working out the file extension and the scene wrapping where the recipe leaves them out.
 */
#include "bake/scenes/SceneFamily.h"

#include "bake/core/Files.h"
#include "bake/core/Plan.h"
#include "bake/recipe/Recipe.h"

namespace bake {
namespace {

const std::string sceneExtension = ".scene";

// The flare suffix is tested first, so it wins even for an address below "Materials/".
std::string ImpliedExtension(const std::string& anAddress, const Json& aResource) {
    if (anAddress.ends_with("Flare_Prefab")) return ".flare";
    if (anAddress.starts_with("PhysicsMaterials/")) return ".physic";
    if (anAddress.starts_with("Materials/") || aResource.contains("shader")) return ".material";
    return sceneExtension;
}

// A lone object is short for a scene file with that root, named after the resource.
Json WholeScene(const std::string& anAddress, Json aResource) {
    if (aResource.contains("objects")) return aResource;
    if (!aResource.contains("name")) aResource["name"] = Files::Stem(anAddress);
    return {{"objects", Json::array({aResource})}};
}

void BakeResources(Job& aJob, const std::string& aFile) {
    const Json resources = Templates::Expand(aJob, aFile);
    for (const auto& [address, resource] : resources.items()) {
        if (!resource.is_object()) Raise("{}: a resource is an object", address);
        // A dot inside the last part of an address counts as the start of an extension, so
        // "Level.1" gets none added.
        const bool hasExtension = std::filesystem::path(address).has_extension();
        const std::string file = hasExtension ? address : address + ImpliedExtension(address, resource);
        // The final file name decides, so an address that spells out ".scene" is wrapped as well.
        aJob.Write(file, (file.ends_with(sceneExtension) ? WholeScene(address, resource) : resource).dump());
    }
}

}  // namespace

void PlanScenes(Plan& aPlan) {
    aPlan.AddPerFile("scenes", ".json", BakeResources);
}

}  // namespace bake
