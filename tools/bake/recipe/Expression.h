#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace bake {

using NameLookUp = std::function<Json(const std::string& aName)>;

// Works out what stands between "${" and "}" in a recipe: numbers, 'texts' and names, a[i] and a.b,
// + - * / %, comparisons, ! && ||, c ? a : b, and a few functions (angles in degrees). A result that is a
// whole number comes back as an integer, so that it can serve as a count or as part of a name.
Json EvaluateExpression(std::string_view aText, const NameLookUp& aLookUp);

// False for false, 0, null and anything empty.
bool IsTrue(const Json& aValue);

}  // namespace bake
