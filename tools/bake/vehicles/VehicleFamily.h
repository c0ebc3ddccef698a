#pragma once

namespace bake {

class Plan;

// Bakes each recipe in "vehicles/" into the vehicle of the file's name, then the sheet of their icons and the
// table of their paints.
void PlanVehicles(Plan& aPlan);

}  // namespace bake
