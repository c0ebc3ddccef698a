#pragma once

#include <string>

#include "engine/base/Json.h"

namespace bake {

// A JSON value as a value of the game's data-file format: objects become dictionaries, arrays lists. The game
// reads a list as either all whole or all fractional numbers, so one fraction in a list decides for all.
std::string DataText(const Json& aValue, bool anIsFractional = false);

}  // namespace bake
