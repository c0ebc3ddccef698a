/*
 * Turns the JSON text of a scene into a dormant object tree and later hands that tree to the live
 * world. The constructor lets a Reader make two passes: the first creates objects and components,
 * the second fills in component fields, when references can be resolved against the finished tree.
 * An error in either pass destroys the roots built so far and is raised again with the file name
 * and the object's path. Place wakes the roots and gives up the list, so the destructor destroys
 * only what was never placed.
 */
#include "engine/scene/SceneFile.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/World.h"

namespace {

const Json& ListAt(const Json& aJson, std::string_view aKey) {
    if (!aJson.is_array()) Raise("{}: expected a list", aKey);
    return aJson;
}

SceneObject& LoadResource(std::string_view anAddress) {
    const Handle<SceneObject> resource = Resources::LoadObject(anAddress);
    if (!resource) Raise("there is no resource \"{}\"", anAddress);
    return *resource;
}

// `aScope` itself or a descendant, by a name or a path that begins with one.
SceneObject* FindWithin(SceneObject& aScope, std::string_view aPath) {
    // A direct child wins over anything deeper, and the scope's own name is tried last.
    if (SceneObject* child = aScope.Find(aPath)) return child;
    for (int i = 0; i < aScope.ChildCount(); ++i) {
        if (SceneObject* deeper = FindWithin(*aScope.Child(i), aPath)) return deeper;
    }
    if (aPath == aScope.Name()) return &aScope;
    // For a scope named "Lamp" and the path "Lamp/Bulb", the first 5 characters are cut off and
    // "Bulb" is looked up below the scope.
    return aPath.starts_with(aScope.Name() + "/") ? aScope.Find(aPath.substr(aScope.Name().size() + 1)).Get()
                                                  : nullptr;
}

}  // namespace

// Builds every object and component first and reads their fields afterwards, so that a reference may point
// anywhere in the file.
class SceneFile::Reader : public JsonReader {
public:
    explicit Reader(std::vector<Handle<SceneObject>>& aRoots) : roots(aRoots) {}

    void ReadFile(const Json& aFile) {
        if (!aFile.is_object() || aFile.size() != 1 || !aFile.contains("objects")) {
            Raise("expected an object with the one key \"objects\"");
        }
        for (const Json& object : ListAt(aFile["objects"], "objects")) ReadObject(object, nullptr);
        // The stored pointers lead into aFile, so they may be followed only during this call.
        for (const auto& [json, component] : components) ReadFields(*json, *component);
    }

    // The object being read, for messages.
    std::string Place() const { return current ? current->Path() + ": " : ""; }

private:
    void ReadObject(const Json& aJson, SceneObject* aParent) {
        // Until the object exists, messages name its parent; for a root the place stays empty.
        current = aParent;
        if (!aJson.is_object()) Raise("expected an object, found {}", aJson.type_name());
        SceneObject& object =
            aJson.contains("prefab")
                ? ObjectCopier::Copy(LoadResource(FromJsonValue<std::string>(aJson["prefab"], "prefab")),
                                     aParent)
                : *new SceneObject("", aParent, true);
        // Listed before its properties are read, so that an error further down still finds this
        // root for the clean-up.
        if (!aParent) roots.emplace_back(object);
        // Set ahead of the loop, so that messages about the other keys and the children show the
        // final path.
        if (aJson.contains("name")) object.SetName(FromJsonValue<std::string>(aJson["name"], "name"));
        for (const auto& [key, value] : aJson.get_ref<const Json::object_t&>()) {
            // Set again for each key, because reading "children" leaves it on a descendant.
            current = &object;
            if (key != "name" && key != "prefab") ReadProperty(key, value, object);
        }
    }

    void ReadProperty(const std::string& aKey, const Json& aValue, SceneObject& anObject) {
        if (aKey == "tag") {
            anObject.SetTag(FromJsonValue<std::string>(aValue, aKey));
        } else if (aKey == "layer") {
            const int layer =
                aValue.is_string() ? LayerNamed(aValue.get<std::string>()) : FromJsonValue<int>(aValue, aKey);
            // Checks both forms at once and quotes the value as the file has it.
            if (layer < 0 || layer >= layerCount) Raise("layer: there is no layer {}", aValue.dump());
            anObject.SetLayer(layer);
        } else if (aKey == "active") {
            // The object is dormant, so this only records activeSelf; no hook runs until Place.
            anObject.SetActive(FromJsonValue<bool>(aValue, aKey));
        } else if (aKey == "position") {
            anObject.SetLocalPosition(FromJsonValue<Vector3>(aValue, aKey));
        } else if (aKey == "rotation" && aValue.size() == 4) {
            // Only the length tells the two forms apart: four parts are a quaternion, and
            // everything else goes on to be read as Euler angles.
            anObject.SetLocalRotation(FromJsonValue<Quaternion>(aValue, aKey));
        } else if (aKey == "rotation") {
            anObject.SetLocalEulerAngles(FromJsonValue<Vector3>(aValue, aKey));
        } else if (aKey == "scale") {
            anObject.SetLocalScale(FromJsonValue<Vector3>(aValue, aKey));
        } else if (aKey == "components") {
            for (const Json& component : ListAt(aValue, aKey)) AddComponent(component, anObject);
        } else if (aKey == "children") {
            for (const Json& child : ListAt(aValue, aKey)) ReadObject(child, &anObject);
        } else {
            Raise("unknown key \"{}\"", aKey);
        }
    }

    void AddComponent(const Json& aJson, SceneObject& anObject) {
        if (!aJson.contains("class")) Raise("components: each needs the key \"class\"");
        const auto name = FromJsonValue<std::string>(aJson["class"], "class");
        const ComponentClass* entry = ComponentRegistry::Find(name);
        // The component's keys are then never checked either, as it does not reach the second
        // pass.
        if (!entry && skipsUnknownClasses) return;
        if (!entry) Raise("class: there is no component \"{}\"", name);
        components.emplace_back(&aJson, entry->AddTo(anObject));
    }

    void ReadFields(const Json& aJson, Component& aComponent) {
        // References in the fields are resolved from here, so this has to precede the loop.
        current = &aComponent.Object();
        const ComponentClass& entry = *ComponentRegistry::Find(typeid(aComponent));
        for (const auto& [key, value] : aJson.get_ref<const Json::object_t&>()) {
            // The class's own fields are looked up first, so a field named "enabled" would hide
            // the common switch.
            if (const FieldInfo* field = entry.fields ? entry.fields->FindField(key) : nullptr) {
                Read(value, field->type(), field->locate(entry.record(aComponent)), entry.name + "." + key);
            } else if (key == "enabled") {
                aComponent.SetEnabled(FromJsonValue<bool>(value, key));
            } else if (key != "class") {
                Raise("{}: unknown key \"{}\"", entry.name, key);
            }
        }
    }

    void ReadLink(std::string_view aText, const TypeInfo& aType, void* aValue) override {
        // Only handles are resolved against the tree; other links are left to the base reader.
        if (!aType.handle) return JsonReader::ReadLink(aText, aType, aValue);
        if (!aType.handle->setFromObject(aValue, Resolve(aText)))
            Raise("\"{}\" has no component of the field's class", aText);
    }

    SceneObject& Resolve(std::string_view aReference) const {
        if (aReference == ".") return *current;
        if (aReference.starts_with('@')) return LoadResource(aReference.substr(1));
        // FindWithin also matches the scope itself, so an ancestor can be named directly. For a
        // component on "Post/Lamp" the text "Bulb" finds "Post/Lamp/Bulb" first, and "Post/Bulb"
        // only if Lamp has no such descendant.
        for (SceneObject* scope = current; scope; scope = scope->Parent()) {
            if (SceneObject* match = FindWithin(*scope, aReference)) return *match;
        }
        for (const Handle<SceneObject>& root : roots) {
            if (SceneObject* match = FindWithin(*root, aReference)) return *match;
        }
        Raise("there is no object \"{}\"", aReference);
    }

    std::vector<Handle<SceneObject>>& roots;
    // Each component with the JSON it came from, waiting for the second pass.
    std::vector<std::pair<const Json*, Component*>> components;
    // Serves two purposes: the place named in messages and the start of reference searches.
    SceneObject* current = nullptr;
};

Asset<SceneFile> SceneFile::Load(const ResourceFile& aFile) {
    return MakeAsset<SceneFile>(::ReadFile(aFile.path), aFile.path.string());
}

SceneFile::SceneFile(std::string_view aText, std::string_view aFileName) {
    Reader reader(roots);
    try {
        // Parsing is inside the try as well, so malformed text is also reported with the file
        // name.
        reader.ReadFile(ParseJson(aText));
    } catch (const std::exception& error) {
        // The path is taken first, because destroying the objects cuts the parent links it is
        // built from. The roots must be destroyed here, since the destructor does not run for an
        // object whose constructor throws.
        const std::string place = reader.Place();
        for (const Handle<SceneObject>& root : roots) root->DestroyNow();
        Raise("{}: {}{}", aFileName, place, error.what());
    }
}

SceneFile::~SceneFile() {
    for (const Handle<SceneObject>& root : roots) {
        if (root) root->DestroyNow();
    }
}

std::vector<Handle<SceneObject>> SceneFile::Place() {
    ComponentSnapshot snapshot;
    for (const Handle<SceneObject>& root : roots) {
        // Waking comes before the flags, as a dormant object cannot become active. All roots pass
        // through this loop before the first hook runs, so a hook in the first root finds the
        // others already live.
        root->Wake();
        root->UpdateActiveFlags();
        root->Walk(SceneObject::Search::ActiveOnly,
                   [&](SceneObject& anObject) { snapshot.Add(anObject.components); });
    }
    // The list is emptied before the hooks run; from here on this file no longer destroys the
    // objects.
    std::vector<Handle<SceneObject>> placed = std::exchange(roots, {});
    snapshot.Visit([](Component& aComponent) { aComponent.Reconcile(); });
    return placed;
}
