/*
 * Checks the object pools by taking and returning instances of one small effect that is written to
 * a scratch folder. A dynamic pool appears with its first request and grows when empty; a fixed
 * pool is created beforehand and takes back its oldest instance instead. The pools are static and
 * shared, so the fixture initializes them before each test, and the tests look into the pool's own
 * lists to see where an instance went.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/Pools.h"
#include "foundation/pools/PoolData.h"
#include "support/TestSupport.h"

namespace {

// Carried by the resource, so it survives a return with its state.
class Flicker final : public Behaviour {
public:
    // The resource gives no value for it, so anything but 0 was set by a test.
    int flashes = 0;
    FIELDS(Flicker, flashes)
};

// Added by a user, as effects add the component that returns them.
class SelfReturn final : public Behaviour {};

// Serves both as the resource's file name and as the key of its pool.
constexpr std::string_view sparks = "Sparks_Prefab";

// Content with one pooled effect, and the pools started as a track start does.
class PoolFixture : public testing::Test {
protected:
    // The component class is registered and the root set before anything is pooled, because the
    // resource names its component by class and is looked up below that root.
    PoolFixture() {
        ComponentRegistry::Add<Flicker>();
        folder.Write("Prefabs/Effects/Sparks_Prefab.scene",
                     R"({"objects": [{"name": "Sparks_Prefab", "components": [{"class": "Flicker"}],
                         "children": [{"name": "Glow"}]}]})");
        Resources::SetRoot(folder.Path());
        Pools::Initialize();
    }

    // The last argument allows the first request to create the pool.
    static Handle<SceneObject> Take() { return Pools::GetObjectFromPool("Effects/", sparks, true); }
    // Throws if the pool does not exist yet, so a test must take an instance or create the pool
    // first.
    static PoolData& Pool() { return *Pools::availablePools.at(std::string(sparks)); }

    ScratchFolder folder;
};

}  // namespace

// The first request creates two instances and hands out the first of them, active and without a
// parent. The third request finds none free and adds one, making three. A dynamic pool keeps no
// list of what is in use, as it never takes anything back by itself.
TEST_F(PoolFixture, StartsADynamicPoolWithTwoAndGrowsWhenEmpty) {
    const Handle<SceneObject> first = Take();
    ASSERT_TRUE(first);
    EXPECT_EQ(Pool().allObjects.size(), 2u);
    EXPECT_EQ(Pool().allObjects[0].Get(), first.Get());
    EXPECT_EQ(first->Name(), sparks);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(first->Parent());
    EXPECT_TRUE(Pool().inUseObjects.empty());

    const Handle<SceneObject> second = Take();
    const Handle<SceneObject> third = Take();
    EXPECT_EQ(Pool().allObjects.size(), 3u);
    EXPECT_NE(third.Get(), first.Get());
    EXPECT_NE(third.Get(), second.Get());
    EXPECT_EQ(Pools::poolVisualizer->allPoolData.size(), 1u);
}

// Asking for 1 gives two instances, as the final count shows. With both handed out, the third
// request recycles the oldest and strips its added component as a return would. The list in use
// stays ordered by age: the recycled instance moves to the end, leaving the newer one in front.
TEST_F(PoolFixture, AFixedPoolTakesBackTheOldestInstance) {
    PoolData* pool = Pools::CreatePool("Effects/", sparks, 1);
    ASSERT_TRUE(pool);
    EXPECT_FALSE(pool->allowNew);
    const Handle<SceneObject> oldest = Pools::GetObjectFromPool(sparks);
    const Handle<SceneObject> newer = Pools::GetObjectFromPool(sparks);
    oldest->Add<SelfReturn>();
    const Handle<SceneObject> again = Pools::GetObjectFromPool(sparks);
    EXPECT_EQ(again.Get(), oldest.Get());
    EXPECT_FALSE(again->Get<SelfReturn>());
    EXPECT_EQ(pool->allObjects.size(), 2u);
    ASSERT_EQ(pool->inUseObjects.size(), 2u);
    EXPECT_EQ(pool->inUseObjects[0].Get(), newer.Get());
}

// What the resource brought stays, including its changed values, so flashes is still 3 on the next
// use and users must reset such state themselves. Added components go, the pose is reset under the
// pool's holder, and the instance is switched off and put at the end of the free list.
TEST_F(PoolFixture, AReturnStripsAddedComponentsAndResetsThePose) {
    const Handle<SceneObject> instance = Take();
    instance->Add<SelfReturn>();
    instance->Get<Flicker>()->flashes = 3;
    instance->SetLocalScale({2.0f, 2.0f, 2.0f});
    instance->SetPosition({5.0f, 0.0f, 5.0f});
    Pools::ReturnObjectToPool(sparks, instance);

    EXPECT_FALSE(instance->Get<SelfReturn>());
    ASSERT_TRUE(instance->Get<Flicker>());
    EXPECT_EQ(instance->Get<Flicker>()->flashes, 3);
    EXPECT_TRUE(Near(instance->LocalScale(), Vector3::one, 0.0f));
    EXPECT_TRUE(Near(instance->LocalPosition(), Vector3::zero, 0.0f));
    EXPECT_EQ(instance->Parent().Get(), Pool().holder.Get());
    EXPECT_FALSE(instance->IsActiveSelf());
    EXPECT_EQ(Pool().freeObjects.back().Get(), instance.Get());
}

TEST_F(PoolFixture, KeepsTheAddedComponentsWhenAskedTo) {
    const Handle<SceneObject> instance = Take();
    instance->Add<SelfReturn>();
    // The last argument turns off the stripping of added components.
    Pools::ReturnObjectToPool(sparks, instance, false);
    EXPECT_TRUE(instance->Get<SelfReturn>());
}

// A second entry in the free list would let two later requests receive the same instance. The
// repeated return is therefore only logged.
TEST_F(PoolFixture, IgnoresTheSecondReturnOfAnInstance) {
    const Handle<SceneObject> instance = Take();
    Pools::ReturnObjectToPool(sparks, instance);
    LogCapture log;
    Pools::ReturnObjectToPool(sparks, instance);
    EXPECT_TRUE(log.Has("is already back in its pool"));
    EXPECT_EQ(std::ranges::count(Pool().freeObjects, instance), 1);
    const Handle<SceneObject> first = Take();
    const Handle<SceneObject> second = Take();
    EXPECT_NE(first.Get(), second.Get());  // never one instance for two users
}

// Without a pool of that name there is nowhere to keep the object, so it is destroyed. The return
// does not create a pool either, and the later request finds none.
TEST_F(PoolFixture, DestroysWhatComesBackWithoutAPool) {
    const Handle<SceneObject> stray = SceneObject::Create("Stray_Prefab");
    Pools::ReturnObjectToPool("Stray_Prefab", stray);
    RunFrames(1);
    EXPECT_FALSE(stray);
    EXPECT_FALSE(Pools::GetObjectFromPool("Stray_Prefab"));
}

TEST_F(PoolFixture, GivesNothingForAMissingResource) {
    LogCapture log;
    EXPECT_FALSE(Pools::GetObjectFromPool("Effects/", "Smoke_Prefab", true));
    EXPECT_FALSE(Pools::DoesPoolExist("Smoke_Prefab"));
    EXPECT_FALSE(Pools::GetObjectFromPool("Effects/", "Smoke_Prefab", true));
    // Two requests leave one message, so a missing resource does not fill the log however often it
    // is asked for.
    EXPECT_EQ(log.Count("There is no resource Prefabs/Effects/Smoke_Prefab to pool"), 1);
}

TEST_F(PoolFixture, AFixedPoolGetsOverInstancesThatWereDestroyed) {
    // A count of 0 gives a pool with a single instance, so losing it leaves nothing to hand out.
    Pools::CreatePool("Effects/", sparks, 0);
    const Handle<SceneObject> lost = Pools::GetObjectFromPool(sparks);
    // Destroyed behind the pool's back while still listed as in use. The next request has to drop
    // the dead handle and return an empty one.
    lost->DestroyNow();
    EXPECT_FALSE(Pools::GetObjectFromPool(sparks));  // nothing free and nothing to take back
    EXPECT_TRUE(Pool().inUseObjects.empty());
}

TEST_F(PoolFixture, ForgetsThePoolsAtAReset) {
    Take();
    EXPECT_TRUE(Pools::DoesPoolExist(sparks));
    Pools::Reset();
    EXPECT_FALSE(Pools::DoesPoolExist(sparks));
}
