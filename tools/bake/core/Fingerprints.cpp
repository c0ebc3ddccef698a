/*
 * Turns a job's code version and inputs into one number, folding in the inputs in their set's
 * sorted order. Each input's text names its kind before the first colon, and Measure hashes
 * contents, names or both accordingly. Results are kept by that text, so an instance repeats its
 * first answer even if the file changes later.
 */
#include "bake/core/Fingerprints.h"

#include "bake/core/Files.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

// Only ever compared with hashes made by the same build, so the standard library's will do.
uint64_t Hash(std::string_view aBytes) {
    return std::hash<std::string_view>{}(aBytes);
}

// Mixing the old value before adding makes the order count: a then b differs from b then a.
uint64_t Combine(uint64_t aSoFar, uint64_t aNext) {
    constexpr uint64_t oddMultiplier = 0x9e3779b97f4a7c15;
    return (aSoFar ^ (aSoFar >> 29)) * oddMultiplier + aNext;
}

// A missing file gives 0, so its appearing later changes the fingerprint.
uint64_t HashFile(const std::filesystem::path& aFile) {
    return std::filesystem::is_regular_file(aFile) ? Hash(ReadFile(aFile)) : 0;
}

}  // namespace

Fingerprints::Fingerprints(Folders aFolders, std::set<std::string> aBakedFiles)
    : folders(std::move(aFolders)), bakedFiles(std::move(aBakedFiles)) {}

uint64_t Fingerprints::Of(std::string_view aCodeVersion, const std::set<std::string>& anInputs) {
    uint64_t hash = Hash(aCodeVersion);
    for (const std::string& input : anInputs) hash = Combine(hash, Of(input));
    return hash;
}

uint64_t Fingerprints::Of(const std::string& anInput) {
    const auto [entry, isNew] = known.try_emplace(anInput);
    if (isNew) entry->second = Measure(anInput);
    return entry->second;
}

uint64_t Fingerprints::Measure(const std::string& anInput) const {
    const std::string path = anInput.substr(anInput.find(':') + 1);
    if (anInput == SourceFile(path)) return HashFile(folders.source / path);
    if (anInput == InstalledFile(path)) return HashFile(path);

    uint64_t hash = 0;
    if (anInput == SourceListing(path)) {
        // Only names count here; a job that also reads the files records each as an input of its
        // own.
        for (const std::string& file : Files::List(folders.source, path)) hash = Combine(hash, Hash(file));
        return hash;
    }
    // The set is sorted, so the files that share a prefix stand together, starting at the lower
    // bound.
    for (auto file = bakedFiles.lower_bound(path); file != bakedFiles.end() && file->starts_with(path);
         ++file) {
        hash = Combine(Combine(hash, Hash(*file)), HashFile(folders.output / *file));
    }
    return hash;
}

}  // namespace bake
