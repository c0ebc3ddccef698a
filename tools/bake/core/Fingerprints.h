#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "bake/core/Folders.h"

namespace bake {

// Hashes of the present state of job inputs, by content rather than by date, so that switching branches
// or touching a file rebakes nothing. Each input is read once per instance.
class Fingerprints {
public:
    // The kinds of input, spelled as the manifest stores them.
    static std::string SourceFile(const std::string& aFile) { return "file:" + aFile; }
    static std::string SourceListing(const std::string& aFolder) { return "list:" + aFolder; }
    static std::string BakedFiles(const std::string& aPrefix) { return "baked:" + aPrefix; }
    // A file of the system's, such as a font from a package, by its absolute path.
    static std::string InstalledFile(const std::filesystem::path& aFile) {
        return "installed:" + aFile.string();
    }

    // The baked files are those of finished stages; what the running stage writes is no input to it.
    Fingerprints(Folders aFolders, std::set<std::string> aBakedFiles);

    uint64_t Of(std::string_view aCodeVersion, const std::set<std::string>& anInputs);

private:
    uint64_t Of(const std::string& anInput);
    uint64_t Measure(const std::string& anInput) const;

    Folders folders;
    std::set<std::string> bakedFiles;
    std::map<std::string, uint64_t> known;
};

}  // namespace bake
