/*
 * Each job drops the path's first folder, so "copy/fonts/a.ttf" becomes "fonts/a.ttf".
 */
#include "bake/copy/CopyFamily.h"

#include "bake/core/Plan.h"

namespace bake {

void PlanCopies(Plan& aPlan) {
    aPlan.AddPerFile("copy", "", [](Job& aJob, const std::string& aFile) {
        aJob.Write(aFile.substr(aFile.find('/') + 1), aJob.Read(aFile));
    });
}

}  // namespace bake
