/*
 * Plans one job for each sprite sheet, whatever the number of files in its folder, and one more
 * that copies the listed fonts. The set merges the files that belong to the same sheet.
 */
#include "bake/sprites/SpriteFamily.h"

#include "bake/core/Plan.h"
#include "bake/recipe/Recipe.h"
#include "bake/sprites/SpriteLibrary.h"

namespace bake {
namespace {

const std::string fontList = "fonts.json";

void CopyFonts(Job& aJob) {
    if (!aJob.Exists(fontList)) return;
    for (const auto& [output, installed] : ReadRecipe<std::map<std::string, std::string>>(aJob, fontList)) {
        aJob.Write(output, aJob.ReadInstalled(installed));
    }
}

}  // namespace

void PlanSprites(Plan& aPlan) {
    std::set<std::string> sheets;
    for (const std::string& file : aPlan.List("sprites", ".svg")) sheets.insert(SpriteLibrary::SheetOf(file));
    sheets.erase("");
    for (const std::string& sheet : sheets) {
        // The name is captured by copy, because the set it comes from ends with this call.
        aPlan.Add("sprites/" + sheet, [sheet](Job& aJob) {
            WriteSheet(aJob, SpriteLibrary::SheetAddress(sheet), SpriteLibrary(aJob).Draw(sheet));
        });
    }
    aPlan.Add(fontList, CopyFonts);
}

}  // namespace bake
