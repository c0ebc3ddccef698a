/*
 * Finds content files by address and shares what is read from them. SetRoot indexes the folder
 * under lower-case paths, and LoadAny looks there, calls the type's reader and keeps the result
 * until ReleaseUnused finds it held by nobody else. All state sits in one Library, so SetRoot has
 * to come before any load.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneFile.h"

namespace fs = std::filesystem;

namespace {

struct Library {
    fs::path root;
    std::map<std::string, std::string> files;  // each path below the root, by its lower-case form
    // The type is part of the key, so one address can hold resources of several types.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
    std::set<std::pair<std::type_index, std::string>> loading;
    std::set<Asset<SceneFile>> objects;  // handles do not hold these, so they stay for good
    std::set<std::string> missing;
};

// Never freed: what drawing and sound keep with a resource may not outlive their devices.
Library& TheLibrary() {
    static Library& library = *new Library;
    return library;
}

}  // namespace

void Resources::SetRoot(const fs::path& aFolder) {
    if (!fs::is_directory(aFolder)) Raise("there is no content folder {}", aFolder.string());
    Library& library = TheLibrary();
    library.root = fs::absolute(aFolder).lexically_normal();
    library.files.clear();
    // What was loaded belongs to the old root, where the same address may have meant another file.
    library.loaded.clear();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(library.root)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().lexically_relative(library.root).generic_string();
        library.files[ToLower(path)] = path;
    }
}

const fs::path& Resources::Root() {
    return TheLibrary().root;
}

std::shared_ptr<void> Resources::LoadAny(std::string_view anAddress, std::type_index aType,
                                         std::span<const char* const> anExtensions, Reader aReader) {
    Library& library = TheLibrary();
    const std::pair key(aType, ToLower(anAddress));
    if (const auto known = library.loaded.find(key); known != library.loaded.end()) return known->second;

    // The first extension with a file wins, so a TextFile prefers .txt to .json.
    for (const char* extension : anExtensions) {
        const auto file = library.files.find(key.second + extension);
        if (file == library.files.end()) continue;
        // Takes the spelling from disk: asking for "cars/red" with a file Cars/Red.png gives the
        // address "Cars/Red" and the name "Red".
        const std::string address = file->second.substr(0, anAddress.size());
        const fs::path path = library.root / file->second;
        // The key is in the set only while its reader runs. Finding it there means that the reader
        // has asked for its own resource again, which would never end.
        if (!library.loading.insert(key).second) Raise("{} refers to itself", path.string());
        try {
            std::shared_ptr<void> resource = aReader({path, address.substr(address.rfind('/') + 1), address});
            library.loading.erase(key);
            // Only a success is kept; after an error the next request reads the file again.
            return library.loaded[key] = std::move(resource);
        } catch (const std::exception& error) {
            library.loading.erase(key);
            // Adds the path unless the message already has it, so an error from a nested resource
            // gains one path for each level.
            if (Contains(error.what(), path.string())) throw;
            Raise("{}: {}", path.string(), error.what());
        }
    }
    library.missing.emplace(anAddress);
    return nullptr;
}

Handle<SceneObject> Resources::LoadObject(std::string_view anAddress) {
    const Asset<SceneFile> file = Load<SceneFile>(anAddress);
    if (!file) return nullptr;
    if (file->Roots().size() != 1) Raise("{}.scene: a scene-object resource has exactly one root", anAddress);
    TheLibrary().objects.insert(file);
    return file->Roots().front();
}

std::vector<std::string> Resources::List(std::string_view aFolder, std::string_view anExtension) {
    std::string prefix = ToLower(aFolder);
    // The slash keeps "cars" from matching a folder such as "carsold". Keys are lower-case, so the
    // extension has to be as well.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> addresses;
    for (const auto& [key, path] : TheLibrary().files) {
        if (key.starts_with(prefix) && key.ends_with(anExtension)) {
            addresses.push_back(path.substr(0, path.size() - anExtension.size()));
        }
    }
    return addresses;
}

std::vector<std::string> Resources::Missing() {
    return {TheLibrary().missing.begin(), TheLibrary().missing.end()};
}

// A use count of one is the library's own share.
void Resources::ReleaseUnused() {
    // Dropping a material may leave its textures unused in turn.
    while (std::erase_if(TheLibrary().loaded,
                         [](const auto& anEntry) { return anEntry.second.use_count() <= 1; })) {
    }
}

Asset<TextFile> TextFile::Load(const ResourceFile& aFile) {
    return MakeAsset<TextFile>(TextFile{aFile.name, ReadFile(aFile.path)});
}
