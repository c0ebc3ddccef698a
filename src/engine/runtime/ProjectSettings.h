#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

// What the content decides for the engine: gravity, the layers' names and which of them collide.
struct ProjectSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::map<std::string, int> layers;
    std::map<std::string, std::vector<std::string>> passThrough;  // a layer, and those that it never touches
    FIELDS(ProjectSettings, gravity, layers, passThrough)

    static void Apply(const std::filesystem::path& aFile);
};
