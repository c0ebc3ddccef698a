/*
 * Builds, rearranges, switches on and off and destroys the nodes of the scene tree. A live object
 * stands in its parent's child list or, as a root, in the world's root list, and is entered in the
 * World as long as it is not dormant. Teardown, activation and reparenting call components through
 * a ComponentSnapshot instead of the live lists, since hooks may change those. Destruction has two
 * stages: Teardown runs while the tree is still whole, then Bury takes it apart and leaves the
 * memory to the graveyard.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/Frame.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

SceneObject::SceneObject(std::string_view aName, SceneObject* aParent, bool aDormant)
    : dormant(aDormant || (aParent && aParent->dormant)), parent(aParent), name(aName) {
    if (parent && !parent->IsAlive()) Raise("\"{}\" cannot be put under a destroyed object", aName);
    active = !dormant && (!parent || parent->active);
    // A dormant root goes into no list, so whoever creates it must keep hold of it until Wake adds
    // it to the world's roots.
    if (parent || !dormant) Siblings().push_back(this);
    if (!dormant) World::Get().Enter(*this);
}

SceneObject::~SceneObject() = default;

Handle<SceneObject> SceneObject::Create(std::string_view aName, SceneObject* aParent) {
    return new SceneObject(aName, aParent, false);
}

Handle<SceneObject> SceneObject::Instantiate(SceneObject* aParent) const {
    const Handle<SceneObject> copy = ObjectCopier::Copy(*this, aParent);
    // Under a dormant parent neither this nor the next call changes anything, and the copy stays
    // dormant with it.
    copy->Wake();
    copy->RefreshActivity();
    return copy;
}

Handle<SceneObject> SceneObject::Instantiate(Vector3 aPosition, Quaternion aRotation,
                                             SceneObject* aParent) const {
    const Handle<SceneObject> copy = ObjectCopier::Copy(*this, aParent);
    // Placed while no hook has run yet, so the create hooks already see the final pose.
    copy->SetPose(aPosition, aRotation);
    copy->Wake();
    copy->RefreshActivity();
    return copy;
}

// Ends dormancy for the whole subtree but leaves the active flags alone; the caller has to update
// them afterwards.
void SceneObject::Wake() {
    if (parent && parent->dormant) return;
    // Only a root is missing from its list; a dormant child was added to its parent's when it was
    // built.
    if (!parent) World::Get().roots.push_back(this);
    Walk(Search::IncludeInactive, [](SceneObject& anObject) {
        anObject.dormant = false;
        World::Get().Enter(anObject);
    });
}

void SceneObject::Destroy() {
    // The flag lets repeated requests queue the object only once.
    if (std::exchange(destroyRequested, true)) return;
    World::Get().objectsToDestroy.emplace_back(this);
}

void SceneObject::DestroyAfter(float aSeconds) {
    // Leaves destroyRequested alone. At time 10 a delay of 2.5 makes the object due at 12.5.
    World::Get().doomed.push_back({this, Time::Now() + aSeconds});
}

void SceneObject::DestroyNow() {
    // Also stops a hook that destroys its own object again from within Teardown.
    if (dying) return;
    Teardown();
    if (!IsAlive()) return;  // a hook destroyed an ancestor
    // The same condition under which the constructor listed it. Descendants need no such step, as
    // Bury pops them from their parent's list.
    if (parent || !dormant) std::erase(Siblings(), this);
    Bury();
}

// A hook may still rescue a child by moving it away, or hang a new one here, so the search starts afresh
// whenever the list changed.
void SceneObject::Teardown() {
    dying = destroyRequested = true;
    ForEachComponent([](Component& aComponent) { aComponent.Teardown(); });
    for (size_t i = 0; i < children.size(); ++i) {
        SceneObject* child = children[i];
        if (child->dying) continue;
        child->Teardown();
        // The increment wraps the largest value round to 0. With children A, B, C, if A's hook
        // moves A to the end, index 0 holds B; the restart then tears down B and C and skips A,
        // which is already dying.
        if (i >= children.size() || children[i] != child) i = static_cast<size_t>(-1);
    }
}

void SceneObject::Bury() {
    World& world = World::Get();
    dying = true;
    active = false;
    // Called again for components that a hook added after Teardown had passed; children hung here
    // late get the same through their own Bury.
    ForEachComponent([](Component& aComponent) { aComponent.Teardown(); });
    while (!children.empty()) {
        SceneObject* child = children.back();
        children.pop_back();
        child->Bury();
    }
    for (const auto& component : components) component->Expire();
    // Must come before Expire clears the object's life; a dormant object was never entered.
    if (!dormant) world.Leave(*this);
    Expire();
    parent = nullptr;
    // Not deleted here, because a DestroyNow further up the stack may still check this object
    // after a hook has buried it.
    world.graveyard.emplace_back(this);
}

void SceneObject::SetName(std::string_view aName) {
    if (name == aName) return;
    const bool listed = IsAlive() && !dormant;
    // Leave has to see the old name and Enter the new one, so the assignment stands between them.
    if (listed) World::Get().Leave(*this);
    name = aName;
    if (listed) World::Get().Enter(*this);
}

void SceneObject::SetLayer(int aLayer) {
    if (aLayer < 0 || aLayer >= layerCount) Raise("there is no layer {}", aLayer);
    if (std::exchange(layer, aLayer) == aLayer) return;
    // This runs over the live list, so OnLayerChanged must not add or remove components.
    for (const auto& component : components) component->OnLayerChanged();
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool anActive) {
    if (activeSelf == anActive) return;
    activeSelf = anActive;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    if (!UpdateActiveFlags()) return;
    ComponentSnapshot snapshot;
    // The search goes by activeSelf, not by active, so on switching off it still reaches the
    // descendants whose flag has just changed.
    Walk(Search::ActiveOnly, [&](SceneObject& anObject) { snapshot.Add(anObject.components); });
    snapshot.Visit([](Component& aComponent) { aComponent.Reconcile(); });
}

// The whole subtree changes before any hook runs, so a parent's hook finds its children as it will leave
// them.
bool SceneObject::UpdateActiveFlags() {
    const bool shouldBeActive = activeSelf && !dormant && IsAlive() && (!parent || parent->active);
    // If this flag stays the same, nothing below can change through it, so the subtree is skipped.
    if (active == shouldBeActive) return false;
    active = shouldBeActive;
    if (!active) {
        for (const auto& component : components) component->EndTimedWork(false);
    }
    // Each child reads this object's flag, which therefore has to be set first.
    for (SceneObject* child : children) child->UpdateActiveFlags();
    return true;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : World::Get().roots;
}

void SceneObject::SetParent(SceneObject* aParent, Keep aKeep) {
    if (aParent == parent || dying) return;
    // IsChildOf counts the object itself, so this also refuses an object as its own parent.
    if (aParent && aParent->IsChildOf(*this)) Raise("\"{}\" cannot be put under itself", Path());
    if (aParent && !aParent->IsAlive()) Raise("\"{}\" cannot be put under a destroyed object", Path());
    if (dormant || (aParent && aParent->dormant)) Raise("\"{}\": a resource cannot be rearranged", Path());

    // Read before the move, since afterwards these would be worked out from the new parent.
    const Vector3 position = Position();
    const Quaternion turn = Rotation();
    const Vector3 scale = WorldScale();
    std::erase(Siblings(), this);
    parent = aParent;
    Siblings().push_back(this);
    InvalidatePose();
    if (aKeep == Keep::WorldPose) {
        SetPose(position, turn);
        // With a local scale of one, the world scale is just what the new parents contribute. An
        // old world scale of 2 under an inherited 4 gives 2 / 4 = 0.5; an inherited 0 gives 1 to
        // avoid the division.
        SetLocalScale(Vector3::one);
        const Vector3 inherited = WorldScale();
        const auto share = [&](int anAxis) {
            return inherited[anAxis] != 0.0f ? scale[anAxis] / inherited[anAxis] : 1.0f;
        };
        SetLocalScale({share(0), share(1), share(2)});
    }

    {
        ComponentSnapshot snapshot;
        // Told before activity is refreshed, so the components running under the old parent hear
        // of the move even if it is about to switch them off.
        Walk(Search::ActiveOnly, [&](SceneObject& anObject) { snapshot.Add(anObject.components); });
        snapshot.Visit([](Component& aComponent) {
            if (aComponent.running) aComponent.RunHook(&Component::OnParentChanged);
        });
    }
    RefreshActivity();
}

bool SceneObject::IsChildOf(const SceneObject& anAncestor) const {
    return this == &anAncestor || (parent && parent->IsChildOf(anAncestor));
}

Handle<SceneObject> SceneObject::Child(int anIndex) const {
    return anIndex >= 0 && anIndex < ChildCount() ? children[anIndex] : nullptr;
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    return {children.begin(), children.end()};
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    // An object in no list, such as a dormant root, gets the length of the world's root list.
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int anIndex) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts places in the list without this object: in A, B, C, moving A to 1 gives B,
    // A, C, and 99 is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(anIndex, 0, static_cast<int>(siblings.size())), this);
}

Handle<SceneObject> SceneObject::Find(std::string_view aPath) const {
    const size_t slash = aPath.find('/');
    for (SceneObject* child : children) {
        if (child->name != aPath.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A failure below one child goes on to the next of the same name, so "Arm/Hand" is found
        // even if only the second "Arm" has a "Hand".
        if (const Handle<SceneObject> deeper = child->Find(aPath.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view aName) const {
    for (SceneObject* child : children) {
        if (child->name == aName) return child;
        // Goes to the bottom of one child before trying the next, so a match deep below the first
        // child beats a second child of that name.
        if (const Handle<SceneObject> deeper = child->FindDescendant(aName)) return deeper;
    }
    return nullptr;
}

void SceneObject::Walk(Search aSearch, FunctionRef<void(SceneObject&)> aVisitor) const {
    // The starting object is visited even when it is switched off; the search mode filters only
    // what is below it.
    aVisitor(const_cast<SceneObject&>(*this));
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->IsSearched(aSearch)) children[i]->Walk(aSearch, aVisitor);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> aComponent) {
    if (!IsAlive()) Raise("a {} cannot be added to the destroyed \"{}\"", aComponent->ClassName(), name);
    Component& component = *components.emplace_back(std::move(aComponent));
    component.object = this;
    // Comes last, because hooks may run here and need the object pointer and the entry in the
    // list. The reference stays valid if they add more components, as the list holds pointers.
    component.Reconcile();
}

void SceneObject::ForEachComponent(FunctionRef<void(Component&)> aVisitor) const {
    ComponentSnapshot snapshot;
    snapshot.Add(components);
    snapshot.Visit(aVisitor);
}
