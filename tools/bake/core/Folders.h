#pragma once

#include <filesystem>

namespace bake {

// The two ends of a bake.
struct Folders {
    std::filesystem::path source;
    std::filesystem::path output;
};

}  // namespace bake
