/*
 * Plans a job for each JSON file of model recipes, which bakes every entry to its address and,
 * where the recipe has debris, a second model to the debris's own address.
 */
#include "bake/models/ModelFamily.h"

#include "bake/core/Files.h"
#include "bake/core/Plan.h"
#include "bake/kit/ModelRecipe.h"
#include "bake/kit/ModelWriter.h"
#include "bake/recipe/Recipe.h"

namespace bake {
namespace {

void WriteNamed(Job& aJob, const std::string& anAddress, ModelNode aRoot) {
    // A name that is already set stays; only a nameless root is called after its address.
    if (aRoot.name.empty()) aRoot.name = Files::Stem(anAddress);
    WriteModel(aJob, anAddress, {aRoot});
}

void BakeModels(Job& aJob, const std::string& aFile) {
    for (const auto& entry : ReadRecipe<std::map<std::string, ModelRecipe>>(aJob, aFile)) {
        Within(entry.first, [&] {
            const auto& [address, recipe] = entry;
            WriteNamed(aJob, address, BuildModel(recipe));
            if (recipe.debris) WriteNamed(aJob, recipe.debris->address, BuildDebris(recipe));
        });
    }
}

}  // namespace

void PlanModels(Plan& aPlan) {
    aPlan.AddPerFile("models", ".json", BakeModels);
}

}  // namespace bake
