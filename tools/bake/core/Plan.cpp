/*
 * Collects named jobs in the order of the calls; AddPerFile adds one for each listed file that
 * passes IsRecipe, while List returns what Files::List finds with no filter of its own.
 */
#include "bake/core/Plan.h"

#include "bake/core/Files.h"

namespace bake {

void Plan::Add(std::string aName, Work aWork, Stage aStage) {
    entries.push_back({std::move(aName), std::move(aWork), aStage});
}

void Plan::AddPerFile(const std::string& aFolder, const std::string& aSuffix, const FileWork& aWork,
                      Stage aStage) {
    for (const std::string& file : List(aFolder, aSuffix)) {
        // The lambda copies the work and the file name, because it runs after this call's
        // references are gone.
        if (IsRecipe(file))
            Add(
                file, [aWork, file](Job& aJob) { aWork(aJob, file); }, aStage);
    }
}

std::vector<std::string> Plan::List(const std::string& aFolder, const std::string& aSuffix) const {
    return Files::List(sourceFolder, aFolder, aSuffix);
}

bool IsRecipe(const std::string& aSourceFile) {
    return !Files::Stem(aSourceFile).starts_with('_');
}

}  // namespace bake
