#pragma once

namespace bake {

class Plan;

// Bakes the sound recipes into "Audio/SFX/<name>_SFX.wav", 44.1 kHz 16-bit mono: every file below "sounds/",
// and the files below "effects/" whose names end in "Sounds.json". Each file maps names to recipes.
void PlanSounds(Plan& aPlan);

}  // namespace bake
