#pragma once

namespace bake {

class Plan;

// Bakes each score below "music/" into "Audio/Music/<file name>_MSC.ogg", stereo Ogg Vorbis. A score is a
// job of its own, so the pieces render side by side.
void PlanMusic(Plan& aPlan);

}  // namespace bake
