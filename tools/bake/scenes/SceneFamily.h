#pragma once

namespace bake {

class Plan;

// Expands the files below "scenes/", each of which maps resource addresses to JSON resources: scene files,
// materials and the like.
void PlanScenes(Plan& aPlan);

}  // namespace bake
