// Empty bodies for the calls that the start-up, the pause switch and the per-track managers make into the
// challenges, the interface and the services before those folders define them. With them the game links,
// starts and reaches its first screen, which stays empty. Each goes as soon as its folder defines the same
// function: the linker then names this file as the second definition.

#include "challenges/Challenges.h"
#include "challenges/ChallengesComponents.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/pickups/PickUps.h"
#include "interface/Interface.h"
#include "interface/InterfaceComponents.h"
#include "services/ServicesComponents.h"

void Challenges::Create(int /*aChallengeNumber*/) {}

void Destructibles::Initialize() {}
void Destructibles::Reset() {}
void PickUps::Initialize() {}
void PickUps::Reset() {}

void Interface::ShowPreloader() {}

void RegisterChallengesComponents() {}
void RegisterInterfaceComponents() {}
void RegisterServicesComponents() {}
