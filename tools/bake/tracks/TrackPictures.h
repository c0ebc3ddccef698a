#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace bake {

class Centreline;
class Job;

// The small maps of the tracks that the menus show: each track's own centreline seen from above, on a plate
// coloured by the kind of challenge ("ResourceTrack4RaceImage", ...Battle, ...Boss, ...Menu), with the
// start line and the way round marked. Baking a track leaves its outline behind; the sheet is drawn once
// every track has been baked, so a new track needs nothing but its recipe to get its pictures. A track that
// the campaign names but that has no recipe yet gets plates with an empty, dashed ring.
void WriteTrackOutline(Job& aJob, const std::string& aName, const Centreline& aLine);
// For a road without a lap, from one ground point (x, z) to another in its direction of travel: it runs off
// the picture at both ends, with what lies ahead drawn across it.
void WriteOpenRoadOutline(Job& aJob, const std::string& aName, Vector2 aFrom, Vector2 aTo);
void BakeTrackPictures(Job& aJob);

}  // namespace bake
