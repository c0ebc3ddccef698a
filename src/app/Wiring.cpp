#include "app/Wiring.h"

#include "engine/runtime/Engine.h"

void InstallGame(const std::filesystem::path& aContentFolder) {
    Engine::Install(aContentFolder);
}
