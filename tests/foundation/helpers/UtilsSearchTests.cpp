/*
 * Checks how Utils finds objects in a tree, up a chain of parents, by layer and below a point, and
 * also how it creates folders and how the two-key dictionary grows. Each search test builds its
 * own tree through Make and compares raw object pointers, since several objects may share a name.
 * What separates the searches is their order, whether the starting object counts, and what they
 * return when nothing matches.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Utils.h"
#include "foundation/helpers/MultiKeyDictionary.h"
#include "support/TestSupport.h"

namespace {

Handle<SceneObject> Make(std::string_view aName, Handle<SceneObject> aParent = nullptr) {
    return SceneObject::Create(aName, aParent);
}

}  // namespace

// Later siblings win over earlier ones, and a match further down wins over the match it hangs
// below. FindChildSimple stops at the last matching sibling and ignores the deeper one.
TEST(UtilsSearch, FindChildPrefersTheLastChildAndTheDeepestMatch) {
    const auto root = Make("Mount");
    const auto first = Make("Gun_Dummy", root);
    const auto last = Make("Gun_Dummy", root);
    EXPECT_EQ(Utils::FindChild(root, "Gun_Dummy").Get(), last.Get());
    // The new object hangs two levels below the last sibling, so both it and that sibling match
    // the name.
    const auto deeper = Make("Gun_Dummy", Make("Barrel", last));
    EXPECT_EQ(Utils::FindChild(root, "Gun_Dummy").Get(), deeper.Get());
    EXPECT_EQ(Utils::FindChildSimple(root, "Gun_Dummy").Get(), last.Get());
    deeper->SetActive(false);
    EXPECT_EQ(Utils::FindChild(root, "Gun_Dummy").Get(), deeper.Get());  // inactive ones count
    (void)first;
}

// FindChild looks only below the object it is given, while Search also accepts that object. An
// empty start handle gives an empty result.
TEST(UtilsSearch, FindChildNeverReturnsTheObjectItself) {
    const auto root = Make("Turret");
    EXPECT_FALSE(Utils::FindChild(root, "Turret"));
    EXPECT_FALSE(Utils::FindChild(root, ""));
    EXPECT_FALSE(Utils::FindChild(nullptr, "Turret"));
    EXPECT_EQ(Utils::Search(root, "Turret").Get(), root.Get());
}

// Each name must be a direct child of the object found before it, so "Lamp" alone fails although a
// lamp exists deeper down. One missing step ends the whole search, and an empty path gives the
// start itself.
TEST(UtilsSearch, FollowsAPathOfDirectChildren) {
    const auto root = Make("Car");
    const auto body = Make("Body", root);
    const auto lamp = Make("Lamp", body);
    EXPECT_EQ(Utils::FindChildAbsolute(root, {}).Get(), root.Get());
    EXPECT_EQ(Utils::FindChildAbsolute(root, {"Body", "Lamp"}).Get(), lamp.Get());
    EXPECT_FALSE(Utils::FindChildAbsolute(root, {"Lamp"}));
    EXPECT_FALSE(Utils::FindChildAbsolute(root, {"Body", "Glass", "Lamp"}));
}

// A child's whole branch is searched before the next child. TrailLeft is therefore found below
// Fins before TrailRight, although TrailRight is nearer to the root. Any part of a name matches,
// and the root is tested too.
TEST(UtilsSearch, SearchesInPreOrderFromTheFirstChild) {
    const auto root = Make("Rocket");
    const auto early = Make("TrailLeft", Make("Fins", root));
    Make("TrailRight", root);
    EXPECT_EQ(Utils::FindChildByNameContains(root, "Trail").Get(), early.Get());
    EXPECT_EQ(Utils::FindChildByNameContains(root, "ocke").Get(), root.Get());
    EXPECT_FALSE(Utils::FindChildByNameContains(root, "Smoke"));
}

// The starting object need not match: the glass is on layer 3, yet asking for 8 climbs to the car,
// the highest object on that layer. When nothing up the chain matches, the start comes back and
// not an empty handle.
TEST(UtilsSearch, ClimbsToTheTopParentOfALayerOrTag) {
    const auto top = Make("Car");
    const auto body = Make("Body", top);
    const auto glass = Make("Glass", body);
    top->SetLayer(8);
    body->SetLayer(8);
    glass->SetLayer(3);
    EXPECT_EQ(Utils::FindTopParentInCurrentLayer(glass, 8).Get(), top.Get());
    EXPECT_EQ(Utils::FindTopParentInCurrentLayer(glass, 4).Get(), glass.Get());
    body->SetTag("Player");
    EXPECT_EQ(Utils::FindTopParentWithTag(glass, "Player").Get(), body.Get());
    EXPECT_EQ(Utils::FindTopParentWithTag(glass, "AI").Get(), glass.Get());
}

// Twenty parents stand above the bottom object and nothing sets a layer, so all of them match 0.
// The climb still ends at index 15, the fifteenth parent, and not at the top.
TEST(UtilsSearch, ClimbsAtMostFifteenSteps) {
    auto object = Make("Level0");
    const auto bottom = object;
    std::vector<Handle<SceneObject>> chain{object};
    for (int i = 1; i <= 20; ++i) {
        const auto parent = Make("Level" + std::to_string(i));
        chain.back()->SetParent(parent);
        chain.push_back(parent);
    }
    EXPECT_EQ(Utils::FindTopParentInCurrentLayer(bottom, 0).Get(), chain[15].Get());
}

// No match is reported as a missing value and not as an empty list, so callers have to test it
// before use. Inactive objects do not count.
TEST(UtilsSearch, FindsActiveObjectsOfALayerOrNothing) {
    EXPECT_FALSE(Utils::FindSceneObjectsWithLayer(17).has_value());
    const auto first = Make("Debris1");
    const auto second = Make("Debris2");
    const auto hidden = Make("Debris3");
    for (const auto& debris : {first, second, hidden}) debris->SetLayer(17);
    hidden->SetActive(false);
    const auto found = Utils::FindSceneObjectsWithLayer(17);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].Get(), second.Get());  // walked from the end
}

TEST(UtilsRuntime, CreatesTheFolderThatItIsAskedFor) {
    ScratchFolder folder;
    const auto path = folder.Path() / "Data" / "ScreenShots";
    Utils::CheckAndCreateDirectory(path.string());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    Utils::CheckAndCreateDirectory(path.string());  // again, harmlessly
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // A plain file now stands where a folder would be needed, so creation must fail. The failure
    // is written to the log and does not reach the caller as an error.
    folder.Write("File", "x");
    LogCapture log;
    Utils::CheckAndCreateDirectory((folder.Path() / "File" / "Below").string());
    EXPECT_TRUE(log.Has("[Utils] CheckAndCreateDirectory(). Cannot create"));
}

// Reading with square brackets inserts an inner dictionary even if it stays empty: looking at
// "Mine" brings the size from 1 to 2. ContainsKey is the way to ask without adding anything.
TEST(MultiKeyDictionary, MakesAnInnerDictionaryOnlyWhenItIsRead) {
    MultiKeyDictionary<std::string, int, float> table;
    EXPECT_FALSE(table.ContainsKey("Rocket", 1));
    EXPECT_EQ(table.size(), 0u);  // asking made nothing
    table["Rocket"][1] = 2.5f;
    EXPECT_TRUE(table.ContainsKey("Rocket", 1));
    EXPECT_FALSE(table.ContainsKey("Rocket", 2));
    EXPECT_TRUE(table["Mine"].empty());
    EXPECT_EQ(table.size(), 2u);
}

TEST(UtilsSearch, FindsWhatLiesBelowAPoint) {
    InstallPhysics();
    const Handle<SceneObject> road = Make("Road");
    // Centred at y = -0.5 with a height of 1, the box has its top face at y = 0 and reaches 5
    // units to each side. The point at x = 20 therefore misses it.
    road->Add<BoxCollider>()->SetBox({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    EXPECT_EQ(Utils::GetParentBelow({0.0f, 2.0f, 0.0f}).Get(), road.Get());
    EXPECT_EQ(Utils::GetParentBelow({0.0f, 0.0f, 0.0f}).Get(), road.Get());  // standing on it
    EXPECT_FALSE(Utils::GetParentBelow({20.0f, 2.0f, 0.0f}));
    EXPECT_FALSE(Utils::GetParentBelow({0.0f, 150.0f, 0.0f}));  // beyond the probe's reach
}
