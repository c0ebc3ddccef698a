/*
 * Answers queries about the live scene, swaps scenes and clears up at the end of a frame. Load
 * only notes a request; SwapIfRequested later carries it out and reports through the shared
 * SceneLoad. Objects die in FinishFrame, which the swap and Clear also call, so that nothing of
 * the old scene is left when they go on. The Announce calls pass events of the application to the
 * running behaviours.
 */
#include "engine/scene/Scene.h"

#include <bit>

#include "engine/base/Error.h"
#include "engine/scene/Frame.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Timers.h"
#include "engine/scene/World.h"

namespace {

std::string sceneName;
std::string requestedName;
std::shared_ptr<SceneLoad> request;
std::vector<std::function<void(bool)>> backgroundWork;

// Each piece of work has its own try, so one that fails does not keep the rest from running.
void RunBackgroundWork(bool anInBackground) {
    for (const auto& work : backgroundWork) {
        try {
            work(anInBackground);
        } catch (const std::exception& error) {
            Faults::Report("engine", error.what());
        }
    }
}

void ForEachRunningBehaviour(FunctionRef<void(Behaviour&)> aCall) {
    // Walks a list of handles and tests each one just before its call, since an earlier hook may
    // have destroyed or stopped a later behaviour.
    for (const Handle<Behaviour>& behaviour : Scene::FindAll<Behaviour>()) {
        if (behaviour && behaviour->IsRunning()) Guarded(*behaviour, [&] { aCall(*behaviour); });
    }
}

// Destroy hooks may ask for more, so the list is walked by index.
template <class T>
void DestroyAll(std::vector<Handle<T>>& aList) {
    for (size_t i = 0; i < aList.size(); ++i) {
        if (T* target = aList[i]) target->DestroyNow();
    }
    aList.clear();
}

}  // namespace

// For "Car/Wheel/Left" each object named Car is asked for "Wheel/Left" below it. Inactive finds
// are passed over, so a later namesake can still match.
Handle<SceneObject> Scene::Find(std::string_view aNameOrPath) {
    const size_t slash = aNameOrPath.find('/');
    const auto& byName = World::Get().byName;
    const auto namesakes = byName.find(aNameOrPath.substr(0, slash));
    if (namesakes == byName.end()) return nullptr;
    for (SceneObject* object : namesakes->second) {
        if (slash != std::string_view::npos) object = object->Find(aNameOrPath.substr(slash + 1));
        if (object && object->IsActive()) return object;
    }
    return nullptr;
}

std::vector<Handle<SceneObject>> Scene::FindAllWithTag(std::string_view aTag) {
    std::vector<Handle<SceneObject>> found;
    WalkActive([&](SceneObject& anObject) {
        if (anObject.Tag() == aTag) found.emplace_back(anObject);
    });
    return found;
}

std::vector<Handle<SceneObject>> Scene::Roots() {
    return {World::Get().roots.begin(), World::Get().roots.end()};
}

void Scene::WalkActive(FunctionRef<void(SceneObject&)> aVisitor) {
    for (const SceneObject* root : World::Get().roots) {
        if (root->IsActive()) root->Walk(SceneObject::Search::ActiveOnly, aVisitor);
    }
}

std::shared_ptr<const SceneLoad> Scene::Load(std::string_view aName) {
    requestedName = aName;
    // Calls made before the swap share one request, and the last name wins.
    if (!request) request = std::make_shared<SceneLoad>();
    return request;
}

const std::string& Scene::Name() {
    return sceneName;
}

void Scene::SwapIfRequested() {
    if (!request) return;
    // Moved out before any hook runs, so that a Load from within the swap makes a new request and
    // is not lost with this one.
    const std::shared_ptr<SceneLoad> load = std::move(request);
    const std::string name = requestedName;
    try {
        // Read before the old scene is touched: if the file is missing or damaged, the current
        // scene stays.
        Asset<SceneFile> file = Resources::Load<SceneFile>("Scenes/" + name);
        if (!file) Raise("there is no scene {}", (Resources::Root() / "Scenes" / (name + ".scene")).string());
        for (const Handle<SceneObject>& root : Roots()) {
            if (root && !root->survives && !root->parent) root->DestroyNow();
        }
        FinishFrame();
        sceneName = name;
        file->Place();
        // This handle would count as a user and keep the scene file loaded. The release comes
        // after placing, so that what the new scene holds is not dropped and read again.
        file = nullptr;
        Resources::ReleaseUnused();
        HookLists::RunStarts();
    } catch (const std::exception& error) {
        load->error = error.what();
        Faults::Report("loading a scene", load->error);
    }
    // Set after a failure too, so whoever waits for done has to look at the error as well.
    load->progress = 1.0f;
    load->done = true;
}

void Scene::FinishFrame() {
    World& world = World::Get();
    // Drops entries whose object is already gone and destroys those whose time has come, including
    // a time equal to now.
    std::erase_if(world.doomed, [](const World::Doomed& aDoomed) {
        if (aDoomed.object && aDoomed.time > Time::Now()) return false;
        if (aDoomed.object) aDoomed.object->Destroy();
        return true;
    });
    // Destroying from one list may add to the other, so both are repeated until they are empty.
    while (!world.componentsToDestroy.empty() || !world.objectsToDestroy.empty()) {
        DestroyAll(world.componentsToDestroy);
        DestroyAll(world.objectsToDestroy);
    }
    Timers::FreeStopped();
    // A destructor may drop a resource, whose objects then join the list.
    while (!world.graveyard.empty()) {
        // Taken off the list before it dies at the end of the pass, because its destructor may add
        // to the same list.
        const std::unique_ptr<Tracked> last = std::move(world.graveyard.back());
        world.graveyard.pop_back();
    }
}

void Scene::AnnounceFocus(bool aFocused) {
    ForEachRunningBehaviour([&](Behaviour& aBehaviour) { aBehaviour.OnFocusChanged(aFocused); });
}

void Scene::AnnounceBackground(bool anInBackground) {
    ForEachRunningBehaviour([&](Behaviour& aBehaviour) { aBehaviour.OnBackgroundChanged(anInBackground); });
    RunBackgroundWork(anInBackground);
}

void Scene::AnnounceQuit() {
    ForEachRunningBehaviour([](Behaviour& aBehaviour) { aBehaviour.OnQuit(); });
    // Quitting counts as going to the background for this work.
    RunBackgroundWork(true);
}

void Scene::WhenBackgroundChanges(std::function<void(bool)> aWork) {
    backgroundWork.push_back(std::move(aWork));
}

void Scene::Clear() {
    // Takes every root, also those that would survive a swap.
    for (const Handle<SceneObject>& root : Roots()) root->Destroy();
    FinishFrame();
}

int Scene::ObjectCount() {
    return World::Get().objectCount;
}

// Depends on the order of the walk as well as on the values. Floats go in by their bits, so even 0
// and -0 give different hashes.
uint64_t Scene::StateHash(LayerMask aLayers) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    const auto mix = [&](uint32_t aBits) { hash = (hash ^ aBits) * 0x100000001b3; };
    WalkActive([&](SceneObject& anObject) {
        // Skips only this object; the walk still goes on to its children.
        if (!(aLayers & MaskOf(anObject.Layer()))) return;
        for (const char letter : anObject.Name()) mix(static_cast<unsigned char>(letter));
        const Vector3 p = anObject.Position();
        const Quaternion q = anObject.Rotation();
        for (const float part : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(std::bit_cast<uint32_t>(part));
    });
    return hash;
}
