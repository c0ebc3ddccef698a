#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "bake/core/Job.h"
#include "bake/recipe/Templates.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace bake {

// Runs the work and puts the place (a file or a key) in front of any error that it raises.
template <class Work>
auto Within(const std::string& aPlace, const Work& aWork) {
    try {
        return aWork();
    } catch (const std::exception& error) {
        Raise("{}: {}", aPlace, error.what());
    }
}

// Expands a recipe's templates and reads the result through T's field table. An unknown key or a wrong
// value raises an error that names the file and the key.
template <class T>
T ReadRecipe(Job& aJob, const std::string& aFile) {
    const Json json = Templates::Expand(aJob, aFile);
    return Within(aFile, [&] { return FromJsonValue<T>(json); });
}

}  // namespace bake
