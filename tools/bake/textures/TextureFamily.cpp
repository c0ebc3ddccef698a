/*
 * Plans one job for each texture recipe file; the job paints the file's entries one after another
 * and writes each as a PNG under the entry's own address.
 */
#include "bake/textures/TextureFamily.h"

#include "bake/core/Plan.h"
#include "bake/recipe/Recipe.h"
#include "bake/textures/TextureRecipe.h"

namespace bake {
namespace {

void BakeTextures(Job& aJob, const std::string& aFile) {
    for (const auto& entry : ReadRecipe<std::map<std::string, TextureRecipe>>(aJob, aFile)) {
        aJob.Write(entry.first + ".png",
                   Within(entry.first, [&] { return PaintTexture(entry.second); }).ToPng());
    }
}

}  // namespace

void PlanTextures(Plan& aPlan) {
    aPlan.AddPerFile("textures", ".json", BakeTextures);
}

}  // namespace bake
