/*
 * Installs the engine on the content folder, then input and the user interface, and then registers
 * the component classes folder by folder; it also reads window sizes from text.
 */
#include "app/Wiring.h"

#include "challenges/ChallengesComponents.h"
#include "combat/CombatComponents.h"
#include "engine/base/Strings.h"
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

std::optional<Resolution> ParseSize(std::string_view aText) {
    // "1280x720" gives two parts; "1280x720x60" gives three and is refused.
    const std::vector<std::string> parts = Split(aText, 'x');
    if (parts.size() != 2) return std::nullopt;
    const auto width = ParseInt(parts[0]);
    const auto height = ParseInt(parts[1]);
    constexpr int smallest = 64;
    // The tests for a missing number come first because the comparisons read the values. "640x48"
    // fails on its height, 48 being below 64.
    if (!width || !height || *width < smallest || *height < smallest) return std::nullopt;
    return Resolution{*width, *height};
}
