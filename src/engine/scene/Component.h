#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Handle.h"

class SceneObject;
struct ComponentClass;

// A part of a scene object. Make one with SceneObject::Add; its constructor runs before it has an object
// and before its fields are read from a file, so set-up belongs in OnCreate.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    const char* ClassName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool anEnabled);

    // Enabled on an object that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    // Takes this component off its object, at the end of the frame or at once. Both are harmless twice, and
    // the second is safe from inside the component's own method.
    void Destroy();
    void DestroyNow();

protected:
    // Once, when the object is first active, whether or not this is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only after OnCreate has run. Handles to this are still good here.
    virtual void OnDestroy() {}

    // After WatchPose, the first change of the object's world pose since that pose was last read, also
    // through an ancestor. It comes in the middle of the change, so only take a note.
    void WatchPose();
    virtual void OnPoseChanged() {}

    // The object's layer or parent was changed.
    virtual void OnLayerChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class SceneFile;

    // Brings the hooks that have run in line with the object's activity and the enabled flag.
    void Reconcile();
    void Teardown();
    void RunHook(void (Component::*aHook)());
    virtual void Schedule(bool /*aRunning*/) {}
    virtual void EndTimedWork(bool /*aDestroyed*/) {}

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool dying = false;
    bool watchesPose = false;
};
