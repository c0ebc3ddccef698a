#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/Screen.h"

// Installs the engine and registers every component class of the game, so that scene files and choices by
// name find them. Raises an error when the content is missing or malformed.
void InstallGame(const std::filesystem::path& aContentFolder);

// A window or screen size written as WIDTHxHEIGHT, such as 1280x720; none when it is malformed or smaller
// than 64 either way.
std::optional<Resolution> ParseSize(std::string_view aText);
