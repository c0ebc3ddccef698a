#pragma once

namespace bake {

class Plan;

// One scene for each recipe in "tracks/", with its meshes, textures and materials.
void PlanTracks(Plan& aPlan);

}  // namespace bake
