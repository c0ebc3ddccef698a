/*
 * Covers the two ways an object tree is made from existing data: Instantiate, which copies a live
 * tree, and SceneFile, which builds one from JSON text. Linker holds handles directly, in a
 * vector, in a nested struct and in an optional, and the keys in the scene texts match the names
 * in its FIELDS list. Its OnCreate hook writes to the Journal, which shows whether the tree was
 * complete when the hook ran. The error cases look for file, object and key in the message, and
 * the event case presses buttons wired by handler name. Journal::Take empties the journal, so a
 * test reads it in stages.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EventBinding.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "support/Journal.h"
#include "support/TestSupport.h"

// A copied car must steer its own wheels, not the original's, and a scene file with a typo must say where.

namespace {

class Linker;

// Has a FIELDS list of its own, so a handle one level down is still reached: a copy repoints
// mount.point, and an error in a file can name Linker.mount.point.
struct Mount {
    std::string name;
    Handle<SceneObject> point;
    FIELDS(Mount, name, point)
};

class Linker final : public Behaviour {
public:
    float speed = 1.0f;
    Handle<SceneObject> target;
    Handle<Linker> partner;
    std::vector<Handle<SceneObject>> wheels;
    Mount mount;
    std::optional<Mount> spare;
    FIELDS(Linker, speed, target, partner, wheels, mount, spare)

private:
    // The copy must be whole by now: its children, their components and every field.
    void OnCreate() override {
        // The wheel carries a Linker too and runs this same hook, so without the name check a
        // copied car would leave two notes instead of one.
        if (Object().Name() != "Car") return;
        // Each handle is tested before it is followed, so a car without a wheel notes false
        // instead of raising.
        Journal::Note("wheel linked {}", Object().Find("Wheel") && Object().Find("Wheel")->Get<Linker>() &&
                                             target && target->IsChildOf(Object()));
    }
};

// A button as a scene file wires it, and a page that handles what it sends.
class Pressable final : public Component {
public:
    EventBinding onPress;
    FIELDS(Pressable, onPress)
};

// Has no fields to fill from a file. Its methods are reached through the handler names that the
// fixture registers.
class Page final : public Component {
public:
    void Open() { Journal::Note("{} open", Object().Name()); }
    void Pick(int aSlot) { Journal::Note("{} pick {}", Object().Name(), aSlot); }
};

struct Fixture : testing::Test {
    Fixture() {
        ComponentRegistry::Add<Linker, Pressable, Page>();
        // The first argument is the name a scene file writes under "handler"; the method's own
        // name does not appear there.
        ComponentRegistry::AddHandler("OnOpen", &Page::Open);
        ComponentRegistry::AddHandler("OnPick", &Page::Pick);
    }
};

using SceneCopy = Fixture;
using SceneFileErrors = Fixture;
using SceneFileEvents = Fixture;

}  // namespace

TEST_F(SceneCopy, RepointsInnerReferencesAndKeepsOuterOnes) {
    const Handle<SceneObject> road = SceneObject::Create("Road");
    const Handle<SceneObject> car = SceneObject::Create("Car");
    const Handle<SceneObject> wheel = SceneObject::Create("Wheel", car);
    const Handle<Linker> carLinker = car->Add<Linker>();
    const Handle<Linker> wheelLinker = wheel->Add<Linker>();
    carLinker->speed = 7.5f;
    carLinker->target = wheel;
    carLinker->partner = wheelLinker;
    // One entry for each outcome: a handle into the copied tree is repointed, one to an object
    // outside it is kept, and an empty one stays empty.
    carLinker->wheels = {wheel, road, nullptr};
    carLinker->mount = {"front", wheel};
    carLinker->spare = Mount{"back", road};
    // Closes a circle between car and wheel, so neither can be copied first with all its
    // references already resolvable.
    wheelLinker->partner = carLinker;
    // Drops what the setup noted, so the next Take holds only what the copy wrote.
    Journal::Take();

    const Handle<SceneObject> copy = car->Instantiate(Vector3{5, 0, 0}, Quaternion::identity);
    // No frame has run since Instantiate, so the hook ran inside that call, and it already saw the
    // new wheel, its Linker and the repointed target.
    EXPECT_EQ(Journal::Take(), (std::vector<std::string>{"wheel linked true"}));
    const Handle<SceneObject> copiedWheel = copy->Find("Wheel");
    const Handle<Linker> copied = copy->Get<Linker>();
    ASSERT_TRUE(copiedWheel && copied);
    EXPECT_EQ(copied->speed, 7.5f);
    EXPECT_EQ(copied->target, copiedWheel);
    EXPECT_EQ(copied->partner, copiedWheel->Get<Linker>());
    // The reference from child up to parent is repointed as well, not only those from parent to
    // child.
    EXPECT_EQ(copiedWheel->Get<Linker>()->partner, copied);
    EXPECT_EQ(copied->wheels, (std::vector<Handle<SceneObject>>{copiedWheel, road, nullptr}));
    EXPECT_EQ(copied->mount.point, copiedWheel);
    EXPECT_EQ(copied->mount.name, "front");
    ASSERT_TRUE(copied->spare);
    EXPECT_EQ(copied->spare->point, road);
    EXPECT_TRUE(Near(copy->Position(), {5, 0, 0}));

    // The original is untouched.
    EXPECT_EQ(carLinker->target, wheel);
    EXPECT_EQ(carLinker->partner, wheelLinker);
}

TEST_F(SceneCopy, ACopyOfAnInactiveSubtreeStaysInactiveAndRunsNoHook) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->Add<Linker>();
    car->SetActive(false);
    Journal::Take();
    const Handle<SceneObject> copy = car->Instantiate();
    EXPECT_FALSE(copy->IsActive());
    EXPECT_TRUE(Journal::Take().empty());
    // OnCreate was held back while the copy was inactive and runs on the first activation. It
    // notes false because this car was never given a wheel.
    copy->SetActive(true);
    EXPECT_EQ(Journal::Take(), (std::vector<std::string>{"wheel linked false"}));
}

TEST_F(SceneFileErrors, NameTheFileAndTheKey) {
    // Each text has one mistake. The parts are matched as separate substrings, so the wording
    // between them may change, but file, object path and key must stay in the message.
    const struct {
        const char* text;
        std::vector<const char*> parts;  // each must appear in the message
    } cases[] = {
        {R"({"objects": [{"name": "Car", "components": [{"class": "Linker", "speed": "fast"}]}]})",
         {"Broken.scene", "Car", "Linker.speed", "expected a number"}},
        {R"({"objects": [{"name": "Car", "colour": 3}]})", {"Broken.scene", "Car", "unknown key \"colour\""}},
        {R"({"objects": [{"name": "Car", "components": [{"class": "Flier"}]}]})",
         {"Broken.scene", "Car", "class", "Flier"}},
        {R"({"objects": [{"name": "Car", "components": [{"class": "Linker", "target": "Nowhere"}]}]})",
         {"Broken.scene", "Linker.target", "Nowhere"}},
        {R"({"objects": [{"name": "Car", "components": [{"class": "Linker", "mount": {"point": 4}}]}]})",
         {"Broken.scene", "Linker.mount.point"}},
        {R"({"objects": [{"name": "Car", "children": [{"name": "Wheel", "layer": 40}]}]})",
         {"Broken.scene", "Car/Wheel", "layer"}},
        {"{\"objects\": [{\"name\": \"Car\",\n \"position\": [1, 2 3]}]}", {"Broken.scene", "line 2"}},
        {R"({"objects": [], "extra": 1})", {"Broken.scene", "objects"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A text may fail after some of its objects were already described, as with the bad layer
        // on Car/Wheel. The count must be the same afterwards, so that no half-built tree is left
        // in the scene.
        const int objects = Scene::ObjectCount();
        const std::string message = ErrorOf([&] { SceneFile(c.text, "Scenes/Broken.scene"); });
        ASSERT_FALSE(message.empty());
        for (const char* part : c.parts) EXPECT_TRUE(Contains(message, part)) << message;
        EXPECT_EQ(Scene::ObjectCount(), objects);
    }
}

TEST_F(SceneFileErrors, AMalformedSceneLeavesTheOldSceneInPlaceAndReportsTheFile) {
    ScratchFolder content;
    content.Write("Scenes/Good.scene", R"({"objects": [{"name": "Track"}]})");
    // This is well-formed JSON with a value of the wrong type, so the failure has to name the key
    // "rotation".
    content.Write("Scenes/Broken.scene", R"({"objects": [{"name": "Car", "rotation": "up"}]})");
    Resources::SetRoot(content.Path());

    const auto good = Scene::Load("Good");
    EXPECT_FALSE(good->done);  // never inside the call
    RunFrames(1);
    EXPECT_TRUE(good->done);
    EXPECT_TRUE(Scene::Find("Track"));

    LogCapture log;
    const auto broken = Scene::Load("Broken");
    RunFrames(1);
    // The failure does not come out of Load as an exception. It is counted as one fault, and the
    // load object still becomes done, with the reason in its error text.
    EXPECT_EQ(Faults::Take(), 1);
    EXPECT_TRUE(broken->done);
    EXPECT_TRUE(Contains(broken->error, "Broken.scene")) << broken->error;
    EXPECT_TRUE(Contains(broken->error, "rotation")) << broken->error;
    EXPECT_TRUE(Scene::Find("Track"));
    EXPECT_EQ(Scene::Name(), "Good");
}

TEST_F(SceneFileEvents, CallTheNamedHandlerWithItsNumberOnTheTargetOrTheNearestAncestor) {
    // Slot names no target and has no Page itself, so its call climbs to the Page on Garage. Back
    // names Menu, which wins over the nearer Garage. Broken has a handler name that nobody
    // registered.
    SceneFile file(R"({"objects": [
        {"name": "Garage", "components": [{"class": "Page"}], "children": [
            {"name": "Slot", "components": [{"class": "Pressable", "onPress": {"handler": "OnPick", "argument": 3}}]},
            {"name": "Back", "components": [{"class": "Pressable", "onPress": {"target": "Menu", "handler": "OnOpen"}}]},
            {"name": "Broken", "components": [{"class": "Pressable", "onPress": {"handler": "OnFly"}}]}]},
        {"name": "Menu", "components": [{"class": "Page"}]}]})",
                   "Scenes/Garage.scene");
    file.Place();
    const auto press = [](std::string_view aPath) {
        const Handle<SceneObject> button = Scene::Find(aPath);
        // The button passes itself in, which gives a binding without a target the place to start
        // its search upwards.
        button->Get<Pressable>()->onPress.Invoke(*button);
    };
    press("Garage/Slot");
    press("Garage/Back");
    EXPECT_EQ(Journal::Take(), (std::vector<std::string>{"Garage pick 3", "Menu open"}));
    LogCapture log;
    // The unknown handler did not stop the file from loading or being placed. It shows up only on
    // the press, as one fault that names the handler.
    press("Garage/Broken");
    EXPECT_EQ(Faults::Take(), 1);
    EXPECT_TRUE(Contains(Faults::Last(), "OnFly"));
}
