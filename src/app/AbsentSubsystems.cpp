// Empty bodies for the calls that the start-up, the pause switch and the per-track managers make into the
// challenges, the interface and the services before those folders define them. With them the game links,
// starts and reaches its first screen, which stays empty. Each goes as soon as its folder defines the same
// function: the linker then names this file as the second definition.

#include "challenges/Challenges.h"
#include "challenges/ChallengesComponents.h"
#include "challenges/destructibles/DestructibleScript.h"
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

// Scenery that cannot yet be hit: no damage reaches it and it never dies.
bool Breakable::Damage(const DamageData& /*aDamageData*/) {
    return false;
}
bool Breakable::Die(const DamageData& /*aDamageData*/) {
    return false;
}
void DestructibleScript::DestroyDestructible() {}
void DestructibleScript::OnFrame() {}
void DestructibleScript::OnContactBegin(const Contact& /*aContact*/) {}
void DestructibleScript::Explode() {}

void Interface::ShowPreloader() {}
bool Interface::GetVisibility() {
    return true;
}
void Interface::SetVisibility(bool /*aState*/) {}

void RegisterChallengesComponents() {}
void RegisterInterfaceComponents() {}
void RegisterServicesComponents() {}
