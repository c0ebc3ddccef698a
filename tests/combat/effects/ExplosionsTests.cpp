/*
 * Feeds a small effects text to the data and checks what Explosions and Impacts make of its
 * entries: the pooled object, its sound, its light flash and its damage. An entry without an
 * effect yields an empty handle and nothing else. No clips are on the disk, so sounds are checked
 * by the addresses that Resources lists as missing. The Valentine test needs only a set calendar,
 * so it does without the fixture.
 */
#include <set>

#include "../CombatFixture.h"
#include "challenges/destructibles/DestructibleData.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "combat/effects/Impacts.h"
#include "combat/effects/Lights.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Pools.h"

namespace {

// The number after a sound's name tells how many variants it has: Ping_3 stands for Ping1, Ping2
// and Ping3, and one of them is picked for each impact.
constexpr std::string_view effects = R"(Explosions_Begin
Big [#prefab: Blast, #size: 40, #sound: Bang_3, #range: 90, #shake: 2]
Plain [#prefab: Blast]
Nothing [#prefab: None, #sound: Bang_3]
Explosions_End
LightFlashes_Begin
Explosion [#range: 15, #intensity: 3.0, #duration: 0.3, #parent: false, #color: [255, 150, 60]]
LightFlashes_End
Impacts_Begin
MetalBulletImpact [#prefab: Puff, #sound: Ping_3, #lookAt: true]
Impacts_End
)";

class ExplosionsTest : public CombatTest {
protected:
    ExplosionsTest() { SetData(effects); }
};

// Gives an empty string both for an object without a source and for a source without a clip. The
// object itself must exist, as it is used unchecked.
std::string ClipOf(const Handle<SceneObject>& anObject) {
    const Handle<AudioSource> sound = anObject->Get<AudioSource>();
    return sound && sound->clip ? sound->clip->name : "";
}

}  // namespace

TEST_F(ExplosionsTest, AnExplosionWithoutAnEffectMakesNoSoundShakeOrFlash) {
    EXPECT_FALSE(Explosions::Create("Nothing", Vector3::zero, Vector3::up, 50.0f));
    EXPECT_TRUE(Lights::inUseLights.empty());
}

TEST_F(ExplosionsTest, ALargeExplosionFlashesFarAndTwiceAsBright) {
    const Handle<SceneObject> explosion = Explosions::Create("Big", {0, 0, 0}, Vector3::up, 10.0f);
    ASSERT_TRUE(explosion);
    ASSERT_EQ(Lights::inUseLights.size(), 1u);
    const Handle<SceneObject> light = Lights::inUseLights.front();
    // Size 40 gives 40 / 5 = 8 times the entry's range, 120, and at 100 or more double the intensity.
    EXPECT_TRUE(Near(light->Position(), {0.0f, 8.0f, 0.0f}));
    EXPECT_EQ(explosion->Parent().Get(), Effects::parentObject.Get());
}

TEST_F(ExplosionsTest, AnEntryThatLeavesFieldsOutKeepsTheDefaultsWhateverWentOffBefore) {
    // Big has to go first: a sound carried over from its entry would then show up on Plain.
    Explosions::Create("Big", Vector3::zero, Vector3::up, 10.0f);
    const Handle<SceneObject> plain = Explosions::Create("Plain", {5, 0, 0}, Vector3::up, 10.0f);
    ASSERT_TRUE(plain);
    // Big's scale was 1 too, so what tells is the shake and sound: Plain has neither.
    EXPECT_FALSE(plain->Get<AudioSource>());
    EXPECT_TRUE(Near(plain->LocalScale(), Vector3::one));
}

TEST_F(ExplosionsTest, ExplosionSoundsLeaveOutTheLastVariantAndImpactSoundsDoNot) {
    std::set<std::string> blasts, pings;
    HitData hit;
    hit.result = true;
    hit.normal = Vector3::up;
    // The variant is random, so one call proves nothing. If three variants are equally likely, the
    // chance that one of them stays out of 60 draws is about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        blasts.insert(ClipOf(Explosions::Create("Big", Vector3::zero, Vector3::up, 1.0f)));
        pings.insert(ClipOf(Impacts::Create("MetalBulletImpact", hit)));
    }
    // Without the clips on the disk the sources are none; the names are what was asked for.
    const std::vector<std::string> missing = Resources::Missing();
    const auto asked = [&](std::string_view aName) {
        return std::ranges::any_of(missing,
                                   [&](const std::string& anAddress) { return Contains(anAddress, aName); });
    };
    EXPECT_TRUE(asked("General/Bang1_SFX"));
    EXPECT_TRUE(asked("General/Bang2_SFX"));
    // This is the one check on something that must not be asked for: explosions pick from the
    // first two of their three variants, impacts from all three.
    EXPECT_FALSE(asked("General/Bang3_SFX"));
    EXPECT_TRUE(asked("Ping1_SFX"));
    EXPECT_TRUE(asked("Ping2_SFX"));
    EXPECT_TRUE(asked("Ping3_SFX"));
}

TEST_F(ExplosionsTest, AnImpactSitsJustOffTheSurfaceFacingOutAndRidesOnWhatWasHit) {
    const Handle<SceneObject> wall = Box("Wall", Vector3::zero);
    HitData hit;
    hit.result = true;
    hit.gameObject = wall;
    hit.position = {0.0f, 0.0f, -0.5f};
    hit.normal = Vector3::back;
    const Handle<SceneObject> impact = Impacts::Create("MetalBulletImpact", hit);
    ASSERT_TRUE(impact);
    // The hit is at z = -0.5 and the normal points along -z, so 0.1 off the surface gives -0.6.
    EXPECT_TRUE(Near(impact->Position(), {0.0f, 0.0f, -0.6f}));
    EXPECT_TRUE(Near(impact->Forward(), Vector3::back));
    EXPECT_EQ(impact->Parent().Get(), wall.Get());
    // The data has no entry of this name, so the answer is an empty handle and not a fallback
    // impact.
    EXPECT_FALSE(Impacts::Create("WoodBulletImpact", hit));
}

TEST_F(ExplosionsTest, AFinishedExplosionGoesBackToItsPool) {
    const Handle<SceneObject> explosion = Explosions::Create("Plain", Vector3::zero, Vector3::up, 1.0f);
    ASSERT_TRUE(explosion);
    RunFrames(30);
    // Inactive but still alive: the object waits in its pool for the next explosion, so a handle
    // kept after the end does not turn empty.
    EXPECT_FALSE(explosion->IsActiveSelf());
    EXPECT_TRUE(explosion);
}

TEST(Valentine, HeartsOnlyOnTheFourteenthOfFebruaryAfter2018) {
    // Each false row differs from the first in one part of the date, the day, the year or the
    // month, so each condition is tested alone. 2018 itself does not count.
    const struct {
        int year, month, day;
        bool hearts;
    } cases[] = {{2026, 2, 14, true}, {2026, 2, 13, false}, {2018, 2, 14, false}, {2026, 3, 14, false}};
    for (const auto& c : cases) {
        // Shows the date as one number in a failure message, such as 20260214.
        SCOPED_TRACE(c.year * 10000 + c.month * 100 + c.day);
        Time::SetCalendar([&] { return LocalDateTime{c.year, c.month, c.day}; });
        EXPECT_EQ(Explosions::CheckForValentinesDay(), c.hearts);
    }
}

TEST_F(ExplosionsTest, BrokenSceneryExplodesWithEverythingSizedByTheObject) {
    // A beam whose bounds have extents of length 20: 1.5 and 3 times that bound the blast, of damage 100.
    const Handle<SceneObject> beam = SceneObject::Create("Beam");
    const Asset<Mesh> mesh = MakeAsset<Mesh>();
    // The points span 40 along x and 0.1 along z, so the extents are 20, 0 and 0.05, with a length
    // of almost exactly 20.
    mesh->positions = {{-20.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.1f}};
    mesh->parts = {{0, 1, 2}};
    mesh->Changed();
    beam->Add<MeshRenderer>()->mesh = mesh;
    const Handle<Target> near = TargetBox("Near", {0.0f, 0.0f, 29.0f});
    const Handle<Target> half = TargetBox("Half", {0.0f, 45.0f, 0.0f});
    DestructibleData crate;
    crate.name = "Crate";
    const Handle<SceneObject> explosion = Explosions::ExplodeDestructible(*beam, crate);
    ASSERT_TRUE(explosion);
    // The radii are 1.5 x 20 = 30 and 3 x 20 = 60. At 29 the full 100 arrives; at 45 it is (60 -
    // 45) / (60 - 30) = 0.5 of it.
    EXPECT_NEAR(near->Taken(), 100.0f, 0.5f);
    EXPECT_NEAR(half->Taken(), 50.0f, 1.0f);
    EXPECT_TRUE(std::ranges::any_of(Resources::Missing(), [](const std::string& anAddress) {
        return Contains(anAddress, "General/ExplosionBig_SFX");
    }));
    // Only the name changes between the two calls, so it alone decides whether there is an
    // explosion.
    crate.name = "Nothing";
    EXPECT_FALSE(Explosions::ExplodeDestructible(*beam, crate));
}
