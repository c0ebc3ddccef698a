#pragma once

#include <string>

#include "engine/base/Json.h"

namespace bake {

class Job;

// Writes a vehicle's part of the data files. What the entries are is content: "vehicles/_entries.json" makes
// them from the facts given here, which are the recipe's "data" and what was measured on the model.
void WriteEntries(Job& aJob, const std::string& aVehicle, const Json& aFacts);

}  // namespace bake
