#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/math/Affine.h"
#include "engine/scene/Component.h"

// A named node of the scene with a pose, children and components. Every look-up returns a handle, so
// following one that found nothing raises an error. Look-ups by class match base classes and interfaces.
class SceneObject final : public Tracked {
public:
    // What a change of parent keeps.
    enum class Keep { WorldPose, LocalPose };
    enum class Search { ActiveOnly, IncludeInactive };

    // Active, at its parent's origin.
    static Handle<SceneObject> Create(std::string_view aName, SceneObject* aParent = nullptr);

    // Copies a resource or a live subtree under the same name, with the same local pose or at the given
    // world pose. Fields in a FIELDS table are copied, and references inside the subtree point into the copy.
    // The copy is built whole before any hook runs.
    Handle<SceneObject> Instantiate(SceneObject* aParent = nullptr) const;
    Handle<SceneObject> Instantiate(Vector3 aPosition, Quaternion aRotation,
                                    SceneObject* aParent = nullptr) const;

    // At the end of the frame, or after that much game time, or at once; children go along. All are harmless
    // twice, and the memory always lasts to the end of the frame.
    void Destroy();
    void DestroyAfter(float aSeconds);
    void DestroyNow();
    bool IsDestroyRequested() const { return destroyRequested; }

    // For a root: it and its descendants outlast scene loads.
    void SurviveSceneLoads() { survives = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string_view aName);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view aTag) { tag = aTag; }
    int Layer() const { return layer; }
    void SetLayer(int aLayer);
    std::string Path() const;

    // Activation is synchronous and recursive, parents first.
    void SetActive(bool anActive);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }  // it and all its ancestors

    // Hierarchy

    Handle<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    void SetParent(SceneObject* aParent, Keep aKeep = Keep::WorldPose);
    bool IsChildOf(const SceneObject& anAncestor) const;  // at any depth, or the same object

    int ChildCount() const { return static_cast<int>(children.size()); }
    Handle<SceneObject> Child(int anIndex) const;  // none outside the range
    // A snapshot, so a loop over it may move or destroy children.
    std::vector<Handle<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int anIndex);  // clamped

    // A direct child by name, or a deeper one by a "/" path; then any descendant, depth first. Inactive ones
    // are found too. Scene::Find searches the whole scene.
    Handle<SceneObject> Find(std::string_view aPath) const;
    Handle<SceneObject> FindDescendant(std::string_view aName) const;

    // This object and then its descendants, depth first. The visitor must not rearrange them.
    void Walk(Search aSearch, FunctionRef<void(SceneObject&)> aVisitor) const;

    // Pose

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 aPosition);
    void SetLocalRotation(Quaternion aRotation);
    void SetLocalScale(Vector3 aScale);
    void ResetLocalPose();

    // Angles that were written read back as written, wrapped into 0 up to 360, so that adding to one
    // passes 90 smoothly.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 anAngles);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 anAngles);

    const Affine& LocalToWorld() const {
        if (poseStale) RefreshPose();
        return localToWorld;
    }
    Vector3 Position() const { return LocalToWorld().origin; }
    Quaternion Rotation() const {
        if (poseStale) RefreshPose();
        return rotation;
    }
    Vector3 WorldScale() const;  // an approximation under a parent that is turned and unevenly scaled
    void SetPosition(Vector3 aPosition);
    void SetRotation(Quaternion aRotation);
    void SetPose(Vector3 aPosition, Quaternion aRotation);

    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    void SetForward(Vector3 aDirection);
    void SetUp(Vector3 aDirection);

    // A point takes the scale into account and a direction does not.
    Vector3 TransformPoint(Vector3 aLocalPoint) const { return LocalToWorld().TransformPoint(aLocalPoint); }
    Vector3 InverseTransformPoint(Vector3 aWorldPoint) const;
    Vector3 TransformDirection(Vector3 aLocalDirection) const { return Rotation() * aLocalDirection; }
    Vector3 InverseTransformDirection(Vector3 aDirection) const { return Rotation().Inverse() * aDirection; }

    // Along and about its own axes; the move is not scaled.
    void MoveBy(Vector3 aLocalOffset);
    void TurnBy(Vector3 aLocalAngles);
    void TurnAround(Vector3 aWorldPoint, Vector3 aWorldAxis, float aDegrees);

    // Looking at its own position changes nothing.
    void LookAt(Vector3 aWorldPoint, Vector3 anUp = Vector3::up);

    // Components

    // On an active object the create and enable hooks run inside the call. The registry adds by name.
    template <class T>
    Handle<T> Add() {
        auto component = std::make_unique<T>();
        const Handle<T> handle = component.get();
        Attach(std::move(component));
        return handle;
    }
    void Attach(std::unique_ptr<Component> aComponent);

    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components) {
            if (T* match = Cast<T>(*component)) return match;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetOrAdd() {
        const Handle<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    template <class T = Component>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> found;
        AppendAll(found);
        return found;
    }

    // On this object or the nearest ancestor.
    template <class T>
    Handle<T> GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (const Handle<T> match = object->Get<T>()) return match;
        }
        return nullptr;
    }

    // On this object or its descendants, depth first. "Active only" skips the descendants that are
    // themselves switched off, with what is below them, so it also works on a resource or a pooled object.
    template <class T>
    Handle<T> GetInChildren(Search aSearch = Search::ActiveOnly) const {
        Handle<T> match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) {
            if (children[i]->IsSearched(aSearch)) match = children[i]->GetInChildren<T>(aSearch);
        }
        return match;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search aSearch = Search::ActiveOnly) const {
        std::vector<Handle<T>> found;
        Walk(aSearch, [&](SceneObject& anObject) { anObject.AppendAll(found); });
        return found;
    }

    // For walks that must not allocate. The visitor may add and remove components.
    void ForEachComponent(FunctionRef<void(Component&)> aVisitor) const;

    ~SceneObject() override;

private:
    friend class Component;
    friend class Scene;
    friend class SceneFile;
    friend class ObjectCopier;

    SceneObject(std::string_view aName, SceneObject* aParent, bool aDormant);

    template <class T>
    static T* Cast(Component& aComponent) {
        if constexpr (std::is_final_v<T>) {
            return typeid(aComponent) == typeid(T) ? static_cast<T*>(&aComponent) : nullptr;
        } else {
            return dynamic_cast<T*>(&aComponent);
        }
    }

    template <class T>
    void AppendAll(std::vector<Handle<T>>& aFound) const {
        for (const auto& component : components) {
            if (T* match = Cast<T>(*component)) aFound.push_back(match);
        }
    }

    bool IsSearched(Search aSearch) const { return activeSelf || aSearch == Search::IncludeInactive; }

    std::vector<SceneObject*>& Siblings() const;
    void Wake();
    void RefreshActivity();
    bool UpdateActiveFlags();
    void Teardown();
    void Bury();
    void InvalidatePose();
    void RefreshPose() const;

    mutable Affine localToWorld;
    mutable Quaternion rotation;
    mutable bool poseStale = true;
    bool hasWrittenAngles = false;
    bool hasPoseWatcher = false;
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;  // a resource, or a tree still being built: never active
    bool survives = false;
    bool destroyRequested = false;
    bool dying = false;
    int layer = 0;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one;
    Vector3 writtenAngles;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};
