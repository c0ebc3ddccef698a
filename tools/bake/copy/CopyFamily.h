#pragma once

namespace bake {

class Plan;

// Takes the files below "copy/" into the output as they are.
void PlanCopies(Plan& aPlan);

}  // namespace bake
