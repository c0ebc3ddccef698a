#pragma once

#include <vector>

#include "bake/core/Family.h"

namespace bake {

// Every kind of content that the baker knows.
std::vector<Family> AllFamilies();

}  // namespace bake
