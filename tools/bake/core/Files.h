#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Files named by "/" paths below a root folder. Jobs go through their
// Job, which also remembers what they touched.
namespace bake::Files {

// Also removes the folders below the root that this leaves empty.
void Remove(const std::filesystem::path& aRoot, const std::string& aFile);

// Refuses a path that would lead out of the root.
std::filesystem::path Inside(const std::filesystem::path& aRoot, const std::string& aPath);

// Paths relative to the root, in natural order. A missing folder is empty.
std::vector<std::string> List(const std::filesystem::path& aRoot, const std::string& aFolder,
                              std::string_view aSuffix = "");

// "vehicles/A7.json" gives "A7".
std::string Stem(const std::string& aPath);

}  // namespace bake::Files
