/*
 * Makes the challenge module's behaviours known to the engine's component registry, from the
 * challenge script and tracks to pickups, garage and finale. It is a single call without state of
 * its own.
 */
#include "challenges/ChallengesComponents.h"

#include "challenges/ChallengeScript.h"
#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/finale/BossTurretScript.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/Challenge37Trigger.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/DestructibleCustomScript.h"
#include "challenges/finale/FinaleProps.h"
#include "challenges/finale/SmallTurretScript.h"
#include "challenges/garage/GarageMarkerScript.h"
#include "challenges/garage/Track0Manager.h"
#include "challenges/pickups/PickUpScript.h"
#include "challenges/tracks/MovePack.h"
#include "challenges/tracks/TrackIntro.h"
#include "challenges/tracks/TrackOutro.h"
#include "challenges/tracks/TrackScript.h"
#include "engine/scene/ComponentRegistry.h"

// The types are passed as template arguments, so a new behaviour needs both its header included
// above and its name in this list; one that is left out is simply not registered here.
void RegisterChallengesComponents() {
    ComponentRegistry::Add<ChallengeScript, TrackScript, TrackIntro, TrackOutro, DestructibleScript,
                           PickUpScript, Track0Manager, GarageMarkerScript, WaypointPath, MovePack,
                           Challenge37Script, Challenge37Trigger, DestructibleCustomScript, SmallTurretScript,
                           BossTurretScript, CrawlerScript, WorldMoverScript, DoorOpenScript,
                           HatchOpenScript>();
}
