#pragma once

namespace bake {

class Plan;

// Each file in "pages/prefabs/" becomes the resource "Prefabs/2D/" + its name, with the pages that it names
// joined in. docs/content/pages.md describes the recipes.
void PlanPages(Plan& aPlan);

}  // namespace bake
