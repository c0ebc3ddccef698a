#pragma once

namespace bake {

class Plan;

// Bakes the texture recipes below "textures/". Each file maps resource addresses to textures.
void PlanTextures(Plan& aPlan);

}  // namespace bake
