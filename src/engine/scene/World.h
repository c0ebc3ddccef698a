#pragma once

#include <memory>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"

// The scene module's own book-keeping. It is never freed: no hook may run while the program ends.
struct World {
    struct Doomed {
        Handle<SceneObject> object;
        float time;
    };

    static World& Get();

    void Enter(SceneObject& anObject);
    void Leave(SceneObject& anObject);

    std::vector<SceneObject*> roots;
    StringMap<std::vector<SceneObject*>> byName;
    int objectCount = 0;

    std::vector<Handle<SceneObject>> objectsToDestroy;
    std::vector<Handle<Component>> componentsToDestroy;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Tracked>> graveyard;  // destroyed, and freed at the end of the frame

    std::vector<Handle<Component>> snapshots;
};

// The components that a walk is going to call, noted beforehand because a hook may add, destroy or move
// anything. Snapshots nest like calls do, so they share one stack and do not allocate.
class ComponentSnapshot {
public:
    ComponentSnapshot() : stack(World::Get().snapshots), begin(stack.size()) {}
    ComponentSnapshot(const ComponentSnapshot&) = delete;
    ComponentSnapshot& operator=(const ComponentSnapshot&) = delete;
    ~ComponentSnapshot() { stack.resize(begin); }

    void Add(const std::vector<std::unique_ptr<Component>>& aComponents) {
        for (const auto& component : aComponents) stack.emplace_back(component.get());
    }

    // Skips those that were destroyed meanwhile.
    void Visit(FunctionRef<void(Component&)> aVisitor) const {
        for (size_t i = begin, end = stack.size(); i < end; ++i) {
            if (Component* component = stack[i]) aVisitor(*component);
        }
    }

private:
    std::vector<Handle<Component>>& stack;
    size_t begin;
};
