#pragma once

namespace bake {

class Plan;

// Bakes the model recipes below "models/". Each file maps resource addresses to models.
void PlanModels(Plan& aPlan);

}  // namespace bake
