#include "app/Wiring.h"

#include "challenges/ChallengesComponents.h"
#include "combat/CombatComponents.h"
#include "engine/input/InputModule.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationComponents.h"
#include "interface/InterfaceComponents.h"
#include "services/ServicesComponents.h"
#include "vehicles/VehiclesComponents.h"

void InstallGame(const std::filesystem::path& aContentFolder) {
    Engine::Install(aContentFolder);
    InstallInput();
    LoadInputMap();
    InstallUi();
    RegisterFoundationComponents();
    RegisterVehiclesComponents();
    RegisterCombatComponents();
    RegisterChallengesComponents();
    RegisterInterfaceComponents();
    RegisterServicesComponents();
}
