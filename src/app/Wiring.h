#pragma once

#include <filesystem>

// Installs the engine and registers every component class of the game.
void InstallGame(const std::filesystem::path& aContentFolder);
