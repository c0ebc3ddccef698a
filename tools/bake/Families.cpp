#include "bake/Families.h"

#include "bake/CodeVersion.h"
#include "bake/copy/CopyFamily.h"
#include "bake/data/DataFamily.h"
#include "bake/models/ModelFamily.h"
#include "bake/scenes/SceneFamily.h"
#include "bake/textures/TextureFamily.h"

namespace bake {

// Each family names the folders whose code shapes its output.
std::vector<Family> AllFamilies() {
    return {
        {"copy", PlanCopies, CodeVersion({"copy"})},
        {"data", PlanDataFiles, CodeVersion({"data"})},
        {"models", PlanModels, CodeVersion({"models", "kit", "recipe"})},
        {"scenes", PlanScenes, CodeVersion({"scenes", "recipe"})},
        {"textures", PlanTextures, CodeVersion({"textures", "recipe"})},
    };
}

}  // namespace bake
