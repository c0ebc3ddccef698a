// Empty bodies for the calls that the foundation, the vehicles and the weapons make into the challenges, the
// interface and the services before those folders define them, and the hooks that give those folders' classes
// their type information where another folder looks for them. With them the game links, starts and reaches
// its first screen, which stays empty. Each goes as soon as its folder defines the same function: the linker
// then names this file as the second definition.

#include "challenges/Achievements.h"
#include "challenges/ChallengeProgressData.h"
#include "challenges/Challenges.h"
#include "challenges/ChallengesComponents.h"
#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/pickups/PickUps.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "interface/PanelScript.h"
#include "interface/hud/GamePanelScript.h"
// The challenge's sequences go on without their pages, fades, plates and banners.
