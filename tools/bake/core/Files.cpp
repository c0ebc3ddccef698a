/*
 * Resolves, lists and removes files by their paths below a root. Inside guards the paths that
 * Remove and List are given, by their spelling alone, without asking the disk. List's fixed order
 * matters beyond looks, since Fingerprints folds the names into a hash that depends on their
 * order.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Error.h"

namespace fs = std::filesystem;

namespace bake::Files {

void Remove(const fs::path& aRoot, const std::string& aFile) {
    std::error_code notEmpty;
    fs::remove(Inside(aRoot, aFile));
    for (fs::path folder = fs::path(aFile).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        // With an error code, removing a folder that still holds something returns false instead
        // of throwing. For "a/b/c.txt" this tries "a/b", then "a", and ends before the root.
        if (!fs::remove(aRoot / folder, notEmpty)) break;
    }
}

fs::path Inside(const fs::path& aRoot, const std::string& aPath) {
    // Normalizing first turns "a/../../b" into "../b", so checking the first part is enough.
    const fs::path path = fs::path(aPath).lexically_normal();
    if (path.is_absolute() || (!path.empty() && *path.begin() == "..")) {
        Raise("\"{}\" leads out of {}", aPath, aRoot.string());
    }
    return aRoot / path;
}

std::vector<std::string> List(const fs::path& aRoot, const std::string& aFolder, std::string_view aSuffix) {
    std::vector<std::string> files;
    const fs::path folder = Inside(aRoot, aFolder);
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(aSuffix)) {
            files.push_back(entry.path().lexically_relative(aRoot).generic_string());
        }
    }
    std::ranges::sort(files, [](const std::string& aLeft, const std::string& aRight) {
        return strverscmp(aLeft.c_str(), aRight.c_str()) < 0;
    });
    return files;
}

std::string Stem(const std::string& aPath) {
    return fs::path(aPath).stem().string();
}

}  // namespace bake::Files
