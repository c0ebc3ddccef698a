#pragma once

#include <filesystem>

// Installs the engine and registers every component class of the game, so that scene files and choices by
// name find them. Raises an error when the content is missing or malformed.
void InstallGame(const std::filesystem::path& aContentFolder);
