/*
 * Checks how content files are found and shared, and how one scene replaces another. The fixture
 * writes a small content folder and makes it the resource root, so the tests read real files from
 * disk. Beacon notes its create, start and destroy hooks together with the partner it finds, which
 * shows the order of a scene swap and whether references were linked before the first hook.
 * Scene::Load only places a request: the swap happens in the next frame, and the returned object
 * then reports done, progress and error.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "support/Journal.h"
#include "support/TestSupport.h"

// Content is addressed by hand-typed paths, and tracks are loaded while a page shows their progress.

namespace {

using Entries = std::vector<std::string>;

class Beacon final : public Behaviour {
public:
    Handle<SceneObject> partner;
    FIELDS(Beacon, partner)

private:
    // A scene is whole before the first hook: the partner named in the file is there, with its beacon.
    void OnCreate() override {
        Journal::Note("{} create, partner {}", Object().Name(),
                      partner && partner->Get<Beacon>() ? partner->Name() : "missing");
    }
    void OnStart() override { Journal::Note("{} start", Object().Name()); }
    void OnDestroy() override { Journal::Note("{} destroy", Object().Name()); }
};

struct SceneLoading : testing::Test {
    SceneLoading() {
        ComponentRegistry::Add<Beacon>();
        // The two beacons name each other, so whichever is built first refers to an object that
        // does not exist yet. Names can be resolved only after both are there.
        content.Write("Scenes/Docks.scene", R"({"objects": [
            {"name": "North", "components": [{"class": "Beacon", "partner": "South"}]},
            {"name": "South", "components": [{"class": "Beacon", "partner": "North"}]}]})");
        content.Write("Scenes/Quarry.scene", R"({"objects": [{"name": "Pit"}]})");
        content.Write("Texts/Greeting.txt", "hello");
        // Lamp refers up to the root and Float across to its sibling. The root has no Beacon of
        // its own.
        content.Write("Prefabs/Buoy.scene", R"({"objects": [{"name": "Buoy", "children": [
            {"name": "Lamp", "components": [{"class": "Beacon", "partner": "Buoy"}]},
            {"name": "Float", "components": [{"class": "Beacon", "partner": "Lamp"}]}]}]})");
        Resources::SetRoot(content.Path());
    }

    // A member, so it is built before the constructor body writes into it and lives as long as the
    // test.
    ScratchFolder content;
};

}  // namespace

TEST_F(SceneLoading, ResourcesIgnoreCaseStayInsideTheRootAndAreShared) {
    ScratchFolder outside;
    outside.Write("Secret.txt", "keep out");
    // The address is relative to the root, in any case, and leaves out the file extension.
    const Asset<TextFile> greeting = Resources::Load<TextFile>("texts/GREETING");
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->text, "hello");
    EXPECT_EQ(Resources::Load<TextFile>("Texts/Greeting"), greeting);
    // The file at the end of this path does exist, so an empty result means that the path was
    // refused, not that nothing was found.
    const std::string escape = "../" + outside.Path().filename().string() + "/Secret";
    for (const std::string& address : {escape, std::string("Texts/Greeting.txt"),
                                       std::string("Texts/Nothing"), (outside.Path() / "Secret").string()}) {
        EXPECT_FALSE(Resources::Load<TextFile>(address)) << address;
    }
    // A failed address is kept as it was typed, which makes a misspelt path easy to find.
    const std::vector<std::string> missing = Resources::Missing();
    EXPECT_NE(std::ranges::find(missing, "Texts/Nothing"), missing.end());
}

TEST_F(SceneLoading, SwapsAtAFrameBoundaryKeepsSurvivorsAndIsDoneAfterTheStartHooks) {
    const Handle<SceneObject> shell = SceneObject::Create("Shell");
    shell->SurviveSceneLoads();
    const Handle<SceneObject> old = SceneObject::Create("Old");
    old->Add<Beacon>();
    Journal::Take();

    const auto load = Scene::Load("Docks");
    EXPECT_FALSE(load->done);
    EXPECT_TRUE(old);
    RunFrames(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(load->progress, 1.0f);
    EXPECT_TRUE(load->error.empty());
    // The old scene is torn down first, then both new objects are created, and only then do the
    // start hooks run. Each create hook already finds the other beacon.
    EXPECT_EQ(Journal::Take(), (Entries{"Old destroy", "North create, partner South",
                                        "South create, partner North", "North start", "South start"}));
    EXPECT_FALSE(old);
    EXPECT_TRUE(shell);
    EXPECT_EQ(Scene::Name(), "Docks");

    // A later request replaces one still waiting, and both report on it.
    const auto first = Scene::Load("Docks");
    const auto second = Scene::Load("Quarry");
    // One frame settles both requests. The first is done too, although its own scene was never
    // kept: the name is "Quarry", and North is not there.
    RunFrames(1);
    EXPECT_TRUE(first->done && second->done);
    EXPECT_EQ(Scene::Name(), "Quarry");
    EXPECT_TRUE(Scene::Find("Pit"));
    EXPECT_FALSE(Scene::Find("North"));
}

TEST_F(SceneLoading, AMissingSceneIsAnErrorAndTheOldSceneStays) {
    RunFrames(1);
    SceneObject::Create("Old");
    LogCapture log;
    const auto load = Scene::Load("Nowhere");
    RunFrames(1);
    EXPECT_EQ(Faults::Take(), 1);
    EXPECT_TRUE(load->done);
    // The message gives the file name with its extension, though the request was only "Nowhere".
    EXPECT_TRUE(Contains(load->error, "Nowhere.scene")) << load->error;
    EXPECT_TRUE(Scene::Find("Old"));
}

TEST_F(SceneLoading, AResourceRunsNoHookAndItsCopyIsWholeAndLinkedWithinItself) {
    const Handle<SceneObject> buoy = Resources::LoadObject("prefabs/buoy");
    ASSERT_TRUE(buoy);
    EXPECT_EQ(Resources::LoadObject("Prefabs/Buoy"), buoy);
    EXPECT_TRUE(buoy->Find("Lamp")->Get<Beacon>());  // readable without placing it
    // The loaded original stays inactive and cannot be found in the scene, so it serves as a
    // pattern to copy from, and repeated loads return the same one.
    EXPECT_FALSE(buoy->IsActive());
    EXPECT_FALSE(Scene::Find("Buoy"));
    EXPECT_TRUE(Journal::Take().empty());

    const Handle<SceneObject> copy = buoy->Instantiate(Vector3{0, 0, 5}, Quaternion::identity);
    EXPECT_TRUE(copy->IsActive());
    // Lamp notes "missing" although its partner is set: the partner is the root, and the hook also
    // asks for a Beacon there. The next check confirms that the handle points at the copied root,
    // not at the original.
    EXPECT_EQ(Journal::Take(), (Entries{"Lamp create, partner missing", "Float create, partner Lamp"}));
    EXPECT_EQ(copy->Find("Lamp")->Get<Beacon>()->partner, copy);
    EXPECT_EQ(copy->Find("Float")->Get<Beacon>()->partner, copy->Find("Lamp"));
    EXPECT_EQ(Scene::Find("Buoy"), copy);
}
