#pragma once

#include <string>
#include <vector>

#include "bake/kit/ModelRecipe.h"
#include "engine/render/Material.h"

// The records of a hand-laid scripted track: no lap to follow, but whole scene objects as authored, two
// skies, and camera shots that are written as where the camera stands and what it looks at.
namespace bake {

// One animated camera point of the shot holder. Each key is [time, x, y, z, look x, look y, look z] or with a
// roll in degrees at the end; the baker turns the point so that it looks at the look point.
struct CameraShotRecipe {
    std::string name;
    std::string blend = "Smooth";
    std::vector<std::vector<float>> keys;

    FIELDS(CameraShotRecipe, name, blend, keys)
};

struct FinaleRecipe {
    SkyLook sky;
    SkyLook fallingSky;          // the sky while the top part falls: the horizon tilts and shudders
    Vector2 sun{20.0f, 200.0f};  // elevation and compass heading in degrees
    Color sunColor{1.0f, 0.8f, 0.6f};
    Color ambientSky{0.5f, 0.55f, 0.65f};
    Color ambientGround{0.45f, 0.38f, 0.32f};
    Vector2 fog{300.0f, 2600.0f};
    std::vector<ModelRecipe> roots;  // the scene's top objects, each with its own occlusion
    std::string shotHolder;          // the name of the shot holder's root
    std::vector<CameraShotRecipe> shots;

    FIELDS(FinaleRecipe, sky, fallingSky, sun, sunColor, ambientSky, ambientGround, fog, roots, shotHolder,
           shots)
};

class Job;

// Writes "Scenes/<name>", the two sky materials "Materials/Tracks/<name>/<name>Skybox_Material" and
// "...SkyboxFalling_Material", and the shot holder "Prefabs/Tracks/Animations/<name>Animations_Prefab".
void BakeFinale(Job& aJob, const std::string& aName, const FinaleRecipe& aRecipe);

}  // namespace bake
