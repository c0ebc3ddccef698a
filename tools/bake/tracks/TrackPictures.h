#pragma once

#include <string>

namespace bake {

class Centreline;
class Job;

// The small maps of the tracks that the menus show: each track's own centreline seen from above, on a plate
// coloured by the kind of challenge ("ResourceTrack4RaceImage", ...Battle, ...Boss, ...Menu), with the
// start line and the way round marked. Baking a track leaves its outline behind; the sheet is drawn once
// every track has been baked, so a new track needs nothing but its recipe to get its pictures.
void WriteTrackOutline(Job& aJob, const std::string& aName, const Centreline& aLine);
void BakeTrackPictures(Job& aJob);

}  // namespace bake
