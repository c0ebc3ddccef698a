/*
 * Reads the settings file and passes its gravity, layer names and non-colliding pairs on to the
 * physics module and the layer table.
 */
#include "engine/runtime/ProjectSettings.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/physics/Physics.h"

void ProjectSettings::Apply(const std::filesystem::path& aFile) {
    const auto settings = FromJsonFile<ProjectSettings>(aFile);
    Physics::SetGravity(settings.gravity);
    // Names go in first, because the pairs below are looked up by name and an unknown one raises
    // an error.
    for (const auto& [name, layer] : settings.layers) NameLayer(layer, name);

    const auto layerOf = [&](const std::string& aName) {
        const int layer = LayerNamed(aName);
        if (layer < 0) Raise("{}: passThrough: there is no layer \"{}\"", aFile.string(), aName);
        return layer;
    };
    for (const auto& [name, others] : settings.passThrough) {
        for (const std::string& other : others)
            Physics::SetLayersCollide(layerOf(name), layerOf(other), false);
    }
}
