/*
 * Checks how Loader turns a path into a scene object, a material or a text, using a small content
 * folder written for each case. Results are remembered by path, missing ones included, and the
 * cache also ties a path to the kind first asked for. Scene objects are placed as new copies,
 * while a material is shared unless a copy is requested. Paths that lead out of the content find
 * nothing.
 */
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Data.h"
#include "foundation/Loader.h"
#include "support/TestSupport.h"

namespace {

// A content folder with one scene-object resource, one material and one text.
class Content {
public:
    Content() {
        folder.Write("Prefabs/Effects/Sparks_Prefab.scene",
                     R"({"objects": [{"name": "Sparks_Prefab", "position": [1, 2, 3],
                         "children": [{"name": "Core", "children": [{"name": "Glow"}]}]}]})");
        folder.Write("Materials/Kit/Red.material", R"({"color": [1, 0, 0, 1]})");
        folder.Write("data/Notes.txt", "hello");
        // Written beside the content folder, so a loader that followed ".." would really find it.
        // Without the file, the refusal test would pass for the wrong reason.
        folder.Write("../Outside.txt", "outside");
        Resources::SetRoot(folder.Path());
    }

private:
    ScratchFolder folder;
};

}  // namespace

TEST(Loader, PlacesANewNamedCopyOfAResourceEachTime) {
    Content content;
    const Handle<SceneObject> first = Loader::LoadSceneObject("Effects/Sparks_Prefab");
    const Handle<SceneObject> second = Loader::LoadSceneObject("Effects/Sparks_Prefab");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first->Name(), "Sparks_Prefab");
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(Near(first->Position(), {1.0f, 2.0f, 3.0f}));
    // Two copies were placed from one cached resource: the cache holds the resource, not the
    // copies.
    EXPECT_EQ(Data::cachedResources.size(), 1u);

    // Glow sits two levels below the root, so the search goes deeper than direct children. An
    // unknown name gives an empty handle.
    const Handle<SceneObject> glow = Loader::LoadChildObject("Effects/Sparks_Prefab", "Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->Name(), "Glow");
    EXPECT_FALSE(Loader::LoadChildObject("Effects/Sparks_Prefab", "Smoke"));
}

TEST(Loader, NamesACopyAfterAPathWithoutFoldersAsTheWholePath) {
    ScratchFolder folder;
    // The object in the file has another name, so the name checked below can only come from the
    // path. With folders, the part after the last slash is used.
    folder.Write("Prefabs/Crate_Prefab.scene", R"({"objects": [{"name": "Other"}]})");
    Resources::SetRoot(folder.Path());
    EXPECT_EQ(Loader::LoadSceneObject("Crate_Prefab")->Name(), "Crate_Prefab");
}

TEST(Loader, RemembersAMissingResourceWithoutAskingAgain) {
    ScratchFolder folder;
    Resources::SetRoot(folder.Path());
    LogCapture log;
    EXPECT_FALSE(Loader::LoadSceneObject("Effects/Smoke_Prefab"));
    // The file exists from here on, but the miss is already remembered, so the second request
    // still gives nothing. Neither request logs anything.
    folder.Write("Prefabs/Effects/Smoke_Prefab.scene", R"({"objects": [{"name": "Smoke_Prefab"}]})");
    Resources::SetRoot(folder.Path());  // the engine would find it now
    EXPECT_FALSE(Loader::LoadSceneObject("Effects/Smoke_Prefab"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(Loader, SharesAMaterialUnlessACopyIsAskedFor) {
    Content content;
    const Asset<Material> shared = Loader::LoadMaterial("Kit/Red");
    ASSERT_TRUE(shared);
    EXPECT_EQ(Loader::LoadMaterial("Kit/Red").get(), shared.get());
    // Passing true gives a separate material at each call, so changing one leaves the shared
    // material and other copies alone.
    const Asset<Material> copy = Loader::LoadMaterial("Kit/Red", true);
    const Asset<Material> another = Loader::LoadMaterial("Kit/Red", true);
    EXPECT_NE(copy.get(), shared.get());
    EXPECT_NE(copy.get(), another.get());
    EXPECT_EQ(copy->color.r, 1.0f);
    EXPECT_FALSE(Loader::LoadMaterial("Kit/Blue"));
}

TEST(Loader, FindsNothingOutsideTheContent) {
    Content content;
    // The valid path comes first, to show that the refusals below are due to the paths and not to
    // a broken folder.
    EXPECT_TRUE(Loader::LoadTextFile("data/Notes"));
    // The paths climb directly, climb from inside a folder, start at the file system's root, use
    // backslashes, or name a drive.
    for (const char* path :
         {"../Outside", "data/../../Outside", "/etc/passwd", "data\\..\\..\\Outside", "C:/x"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Loader::LoadTextFile(path));
    }
    EXPECT_FALSE(Loader::LoadSceneObject("../../Prefabs/Effects/Sparks_Prefab"));
}

TEST(Loader, RefusesAPathAsASecondKind) {
    Content content;
    ASSERT_TRUE(Loader::LoadTextFile("data/Notes"));
    // A mismatch of kinds raises an error instead of giving an empty result, so it cannot be
    // mistaken for a missing file.
    EXPECT_EQ(ErrorOf([] { Loader::LoadObject<Material>("data/Notes"); }),
              "The resource \"data/Notes\" was first asked for as another kind of resource");
}
