#pragma once

namespace bake {

class Plan;

// Each folder of SVG files in "sprites/" becomes a sprite sheet, and "fonts.json" names the typefaces to
// bring along.
void PlanSprites(Plan& aPlan);

}  // namespace bake
