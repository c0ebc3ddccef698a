/*
 * Ties each family's name to the function that plans its jobs and to a version text from its code
 * folders' hashes; Baker begins manifest keys with that name, so a renamed family finds no earlier
 * records.
 */
#include "bake/Families.h"

#include "bake/CodeVersion.h"
#include "bake/copy/CopyFamily.h"
#include "bake/data/DataFamily.h"
#include "bake/models/ModelFamily.h"
#include "bake/music/MusicFamily.h"
#include "bake/pages/PageFamily.h"
#include "bake/scenes/SceneFamily.h"
#include "bake/sounds/SoundFamily.h"
#include "bake/sprites/SpriteFamily.h"
#include "bake/textures/TextureFamily.h"
#include "bake/tracks/TrackFamily.h"
#include "bake/vehicles/VehicleFamily.h"

namespace bake {

// Each family names the folders whose code shapes its output.
std::vector<Family> AllFamilies() {
    // A folder missing from a list lets edits to it leave old outputs standing as up to date, and
    // one without a recorded hash raises an error.
    return {
        {"copy", PlanCopies, CodeVersion({"copy"})},
        {"data", PlanDataFiles, CodeVersion({"data"})},
        {"models", PlanModels, CodeVersion({"models", "kit", "recipe"})},
        {"music", PlanMusic, CodeVersion({"music", "sounds", "recipe"})},
        {"pages", PlanPages, CodeVersion({"pages", "sprites", "recipe"})},
        {"scenes", PlanScenes, CodeVersion({"scenes", "recipe"})},
        {"sounds", PlanSounds, CodeVersion({"sounds", "recipe"})},
        {"sprites", PlanSprites, CodeVersion({"sprites"})},
        {"textures", PlanTextures, CodeVersion({"textures", "recipe"})},
        {"tracks", PlanTracks, CodeVersion({"tracks", "kit", "textures", "recipe", "sprites"})},
        {"vehicles", PlanVehicles, CodeVersion({"vehicles", "kit", "recipe", "studio", "sprites"})},
    };
}

}  // namespace bake
