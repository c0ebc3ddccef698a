#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

// Reads a ".scene" file: a scene under "Scenes/", or a scene-object resource, which has one root.
//
//     {"objects": [{
//         "name": "Lamp_Prefab", "tag": "", "layer": "Effects", "active": true,
//         "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//         "prefab": "Prefabs/Misc/Post_Prefab",
//         "components": [{"class": "Flicker", "enabled": true, "speed": 2, "bulb": "Bulb"}],
//         "children": [{"name": "Bulb"}]
//     }]}
//
// Every key of an object is optional. A layer is a name or a number, and a rotation is Euler angles or the
// four parts of a quaternion. With "prefab" the object starts as a copy of that resource, and the other keys
// change it or add to it.
//
// An Asset field takes a resource's address. A Handle field takes "." for the component's own object, "@"
// and an address for a scene-object resource, or a name (or a "/" path that begins with one): the nearest
// object of that name, searched below the component's object, then below each ancestor, then in the whole
// file. A handle to a component takes that object's first one of its class.
class SceneFile {
public:
    static constexpr std::array extensions{".scene"};
    static Asset<SceneFile> Load(const ResourceFile& aFile);

    // Builds the objects, dormant. An error names `aFileName` and the key, and leaves nothing behind.
    SceneFile(std::string_view aText, std::string_view aFileName);
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;
    ~SceneFile();

    // For tools that show content without the game: a component of an unregistered class is left out.
    static inline bool skipsUnknownClasses = false;

    const std::vector<Handle<SceneObject>>& Roots() const { return roots; }

    // Hands the objects over to the live scene, where their hooks run.
    std::vector<Handle<SceneObject>> Place();

private:
    class Reader;

    std::vector<Handle<SceneObject>> roots;
};
