#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Handle.h"

class SceneObject;

struct ResourceFile {
    std::filesystem::path path;
    std::string name;     // the file's name without folder and extension, in its own letter case
    std::string address;  // as Load takes it
};

// The baked content, addressed by "/" paths without extension, ignoring case. Only files found under the
// content root have an address, so a path cannot leave it. A missing resource is none; a damaged one raises
// an error that names its file. Each is loaded once and shared.
//
// A resource class declares how it is read:
//
//     static constexpr std::array extensions{".png"};
//     static Asset<Texture> Load(const ResourceFile& aFile);
//
// One that lives inside a larger file, addressed as "File#Name", declares instead:
//
//     using Container = Model;  // a resource class with `Asset<Mesh> Find(std::string_view aName) const`
class Resources {
public:
    // Indexes the folder; raises an error when there is none.
    static void SetRoot(const std::filesystem::path& aFolder);
    static const std::filesystem::path& Root();

    template <class T>
    static Asset<T> Load(std::string_view anAddress) {
        if constexpr (requires { typename T::Container; }) {
            const size_t mark = std::min(anAddress.find('#'), anAddress.size());
            const auto container = Load<typename T::Container>(anAddress.substr(0, mark));
            return container ? container->Find(anAddress.substr(std::min(mark + 1, anAddress.size())))
                             : nullptr;
        } else {
            const auto read = [](const ResourceFile& aFile) -> std::shared_ptr<void> {
                return T::Load(aFile);
            };
            return std::static_pointer_cast<T>(LoadAny(anAddress, typeid(T), T::extensions, read));
        }
    }

    // A scene-object resource: a dormant tree that can be read and copied, and never runs a hook.
    static Handle<SceneObject> LoadObject(std::string_view anAddress);

    // The addresses of the files with this extension below a folder, sorted.
    static std::vector<std::string> List(std::string_view aFolder, std::string_view anExtension);

    // Every address that was asked for and had no file, for content checks.
    static std::vector<std::string> Missing();

    // Drops the resources that nothing else holds. A scene load does this.
    static void ReleaseUnused();

private:
    using Reader = std::shared_ptr<void> (*)(const ResourceFile&);
    static std::shared_ptr<void> LoadAny(std::string_view anAddress, std::type_index aType,
                                         std::span<const char* const> anExtensions, Reader aReader);
};

// A text resource, as it is in its file.
struct TextFile {
    static constexpr std::array extensions{".txt", ".json"};
    static Asset<TextFile> Load(const ResourceFile& aFile);

    std::string name;
    std::string text;
};
