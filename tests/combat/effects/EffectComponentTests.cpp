/*
 * Steps small effect components frame by frame on bare scene objects and checks where they move,
 * when they stop and what they leave behind. The components end in different ways: some remove
 * just themselves, some destroy their object, and some hand it back to its pool. The checks tell
 * these apart: an empty handle means destroyed, while a live but inactive object has gone back to
 * the pool. Frames last a sixtieth of a second unless a test passes its own step.
 */
#include "../CombatFixture.h"
#include "challenges/Challenges.h"
#include "combat/effects/DebrisScript.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/DestroyOnTrailRendererDone.h"
#include "combat/effects/EffectComponents.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Rotator.h"
#include "engine/physics/Contact.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Pools.h"

TEST_F(CombatTest, AMuzzleFlashShootsForwardAndSnapsBackOnceItIsOutByItsOffset) {
    const struct {
        float speed;
        std::vector<float> offsets;
    } cases[] = {{600.0f, {0.0f, 0.0f, 0.0f}}, {30.0f, {0.5f, 0.0f, 0.5f, 0.0f}}};
    // At 30 a frame moves the flash 30 / 60 = 0.5; the next step would reach 1.0, and it is back
    // at 0 instead. At 600 a single frame covers 10, so it is out at once and is never seen away
    // from 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        const Handle<SceneObject> flash = SceneObject::Create("Flash");
        const Handle<MuzzleFlash> muzzle = flash->Add<MuzzleFlash>();
        muzzle->speed = c.speed;
        for (const float offset : c.offsets) {
            RunFrames(1);
            EXPECT_NEAR(flash->LocalPosition().z, offset, 1e-4f);
        }
    }
}

TEST_F(CombatTest, ABlastEasesOutToItsFullOffsetAndStaysThere) {
    const Handle<SceneObject> blast = SceneObject::Create("Blast");
    blast->Add<BlastScript>();
    RunFrames(6);  // it starts facing +z, and its first frame counts
    // Six frames are 0.1 s, half of the quarter sine wave, so the blast has already covered 10 x
    // 0.707 = 7.1 of its 10.
    EXPECT_NEAR(blast->Position().z, 10.0f * std::sin(0.25f * 3.14159265f), 0.2f);
    RunSeconds(1.0f);
    EXPECT_NEAR(blast->Position().z, 10.0f, 1e-4f);
}

TEST_F(CombatTest, AnArtilleryColumnRisesFourTimesItsHeightInFourTimesItsTimeAndThenLetsGo) {
    const Handle<SceneObject> column = SceneObject::Create("Column");
    column->Add<ArtilleryExplosion>();
    RunSeconds(1.5f);
    // The bounds are four times 21 and four times 34; the height is checked as a range, not as one
    // value.
    EXPECT_GE(column->Position().y, 84.0f);
    EXPECT_LE(column->Position().y, 136.0f);
    // The component has removed itself, while the column stays where it rose to, at four times its
    // size.
    EXPECT_FALSE(column->Get<ArtilleryExplosion>());
    EXPECT_TRUE(Near(column->LocalScale(), Vector3::one * 4.0f));
}

TEST_F(CombatTest, AColourFilterKeepsItsAmountsWithinWhatThePictureCanTake) {
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    const Handle<ColorFilter> filter = camera->Add<ColorFilter>();
    filter->saturationAmount = 5.0f;
    filter->brightnessAmount = -1.0f;
    RunFrames(1);
    // The test never adds a ColorGrading: the filter puts one on its own object, writes the
    // clamped amounts into it and takes it away again when disabled. Here 5 becomes 2 and -1
    // becomes 0.
    const Handle<ColorGrading> grading = camera->Get<ColorGrading>();
    ASSERT_TRUE(grading);
    EXPECT_FLOAT_EQ(grading->saturation, 2.0f);
    EXPECT_FLOAT_EQ(grading->brightness, 0.0f);
    filter->SetEnabled(false);
    EXPECT_FALSE(camera->Get<ColorGrading>());
}

TEST_F(CombatTest, ARotatorTurnsOneAxisOnlyAtItsSpeed) {
    const Handle<SceneObject> wheel = SceneObject::Create("Wheel");
    const Handle<Rotator> rotator = wheel->Add<Rotator>();
    rotator->axis = Rotator::Axis::Y;
    RunSeconds(1.0f);
    // The speed is left at its default, which this pins at 50 degrees a second.
    EXPECT_NEAR(wheel->LocalEulerAngles().y, 50.0f, 0.01f);
    EXPECT_NEAR(wheel->LocalEulerAngles().x, 0.0f, 0.01f);
}

TEST_F(CombatTest, AnEffectStaysWhileAnyOfItsSystemsLivesAndThenGoesBackToItsPool) {
    const Handle<SceneObject> effect = Pools::GetObjectFromPool("Effects/Explosions/", "Blast_Prefab", true);
    ASSERT_TRUE(effect);
    // The longer system hangs on a child, so the component has to look below its own object too.
    // Its particles live 1 s: at 0.5 s they hold the effect back, at 1.5 s they no longer do.
    const Handle<ParticleSystem> longer = SceneObject::Create("Longer", effect)->Add<ParticleSystem>();
    longer->startLifetime = 1.0f;
    longer->burst = 2;
    longer->Play();
    effect->Add<DestroyOnParticlesDone>();
    RunSeconds(0.5f);
    EXPECT_TRUE(effect->IsActiveSelf());
    RunSeconds(1.0f);
    EXPECT_FALSE(effect->IsActiveSelf());
}

TEST_F(CombatTest, AnObjectWithoutTrailsKeepsNoTrailTimerAndStays) {
    const Handle<SceneObject> plain = SceneObject::Create("Plain");
    plain->Add<DestroyOnTrailRendererDone>();
    // The component is gone without a single frame having run, so it takes itself off while it is
    // being added.
    EXPECT_FALSE(plain->Get<DestroyOnTrailRendererDone>());
    RunSeconds(1.0f);
    EXPECT_TRUE(plain);

    const Handle<SceneObject> trailed = SceneObject::Create("Trailed");
    SceneObject::Create("Trail", trailed)->Add<TrailRenderer>()->time = 0.5f;
    trailed->Add<DestroyOnTrailRendererDone>();
    RunSeconds(0.6f);
    EXPECT_FALSE(trailed);  // no pool of its name: destroyed
}

TEST_F(CombatTest, DebrisStrikesSparksOnlyOnHardContactsAndFallsOffTheWorldAtOnce) {
    const Handle<SceneObject> piece = SceneObject::Create("Piece");
    const Handle<DebrisScript> debris = piece->Add<DebrisScript>();
    debris->Initialize(false);
    const Handle<ParticleSystem> sparks =
        Effects::parentObject->Find("Sparks_Prefab")->Child(0)->Get<ParticleSystem>();
    ASSERT_TRUE(sparks);
    // The two speeds lie on either side of the limit, and 5.0 itself counts as hard. The contact
    // is handed straight to the script as a ContactListener, so no real collision has to be
    // staged.
    for (const float speed : {4.9f, 5.0f}) {
        Contact contact;
        contact.relativeVelocity = {speed, 0.0f, 0.0f};
        dynamic_cast<ContactListener&>(*debris).OnContactBegin(contact);
    }
    // One particle for two contacts: the softer one struck nothing.
    EXPECT_EQ(sparks->ParticleCount(), 1);
    piece->SetPosition({0.0f, -51.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(piece);
}

TEST_F(CombatTest, OfManyPiecesAboutOneInThreeBurnsAndLivesLonger) {
    int burning = 0;
    constexpr int count = 300;
    for (int i = 0; i < count; ++i) {
        const Handle<SceneObject> piece = SceneObject::Create("Piece");
        piece->Add<DebrisScript>()->Initialize();
        if (piece->ChildCount() > 0) ++burning;  // the glow and the sparks hang on the piece
    }
    // The choice is random, so the bounds are wide: about 100 of 300 should burn, and 60 to 150
    // are accepted. With a chance of one in three the spread is about 8, which makes a failure by
    // bad luck very unlikely.
    EXPECT_GT(burning, count / 5);
    EXPECT_LT(burning, count / 2);
}

TEST_F(CombatTest, AFuelCloudIgnitesOnceWhenItsFuelIsSpentWithABlastSizedByTheCloud) {
    SetData(R"(LightFlashes_Begin
Explosion [#range: 15, #parent: false, #color: [255, 150, 60]]
LightFlashes_End
)");
    const Handle<SceneObject> cloud =
        Pools::GetObjectFromPool("Effects/Explosions/", "FuelCloud_Prefab", true);
    ASSERT_TRUE(cloud);
    const Handle<Target> inside = TargetBox("Inside", {0.0f, 0.0f, 3.0f});
    const Handle<Target> outside = TargetBox("Outside", {0.0f, 0.0f, 40.0f});
    const Handle<FuelAirExplosionScript> fuelAir = cloud->Add<FuelAirExplosionScript>();
    fuelAir->Initialize(SceneObject::Create("Sender"));
    // The fuel lives 0.05 s: after two frames of 0.02 s no more than a frame's time of it is left.
    RunFrames(1, 0.02f);
    EXPECT_TRUE(inside->hits.empty());
    RunFrames(1, 0.02f);
    ASSERT_EQ(inside->hits.size(), 1u);
    // The damage falls in a straight line from 150 at the centre to 0 at 22.5: 3 out leaves 150 x
    // 0.867 = 130. The target at 40 is beyond that reach and gets no hit at all.
    EXPECT_NEAR(inside->hits[0].damage, 150.0f * (1.0f - 3.0f / 22.5f), 15.0f);
    EXPECT_TRUE(outside->hits.empty());
    RunSeconds(1.0f);
    EXPECT_EQ(inside->hits.size(), 1u);  // and never a second time
}
