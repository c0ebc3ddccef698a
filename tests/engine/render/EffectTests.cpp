#include "Stage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SkidStrip.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

// Particles are gameplay and run without anything drawing them; skid marks live in a bounded ring. These
// cases would make a weapon miss its hits or a long race run out of memory.

namespace {
Handle<ParticleSystem> MakeSystem() {
    InstallRender();
    const Handle<ParticleSystem> system = SceneObject::Create("Sparks")->Add<ParticleSystem>();
    system->Stop();  // it began to play when it was added
    system->startLifetime = 1.0f;
    return system;
}
}  // namespace

TEST(ParticleSystem, EmitsOnRequestInOrderAndDropsTheKilled) {
    const Handle<ParticleSystem> system = MakeSystem();
    system->emitting = false;
    system->startSpeed = 10.0f;
    system->shape = {.type = ParticleShape::Type::Cone, .radius = 0.0f, .angle = 0.0f};
    system->Object().SetRotation(Quaternion::Euler(0, 90, 0));  // its +z is the world's +x
    system->Emit(3);
    ASSERT_EQ(system->ParticleCount(), 3);
    for (int i = 0; i < 3; ++i) system->Particles()[i].size = static_cast<float>(i);

    system->Particles()[1].remainingLifetime = -1.0f;
    EXPECT_EQ(system->ParticleCount(), 2);
    RunFrames(6);  // a tenth of a second
    ASSERT_EQ(system->Particles().size(), 2u);
    EXPECT_EQ(system->Particles()[0].size, 0.0f);
    EXPECT_EQ(system->Particles()[1].size, 2.0f);
    EXPECT_TRUE(Near(system->Particles()[0].position, {1, 0, 0}, 1e-3f));
    EXPECT_TRUE(system->IsAlive());
    EXPECT_FALSE(system->IsPlaying());

    RunSeconds(1.0f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleSystem, PlayClearsAndStopLetsTheLivingFinish) {
    const Handle<ParticleSystem> system = MakeSystem();
    system->emissionRate = 60.0f;
    system->duration = 5.0f;
    system->delay = 0.5f;
    system->Emit(5);
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 0);
    RunSeconds(0.4f);
    // Waiting for its delay, it is alive with nothing to show.
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsAlive());
    RunSeconds(0.6f);
    EXPECT_NEAR(system->ParticleCount(), 30, 2);

    system->Stop();
    const int living = system->ParticleCount();
    RunSeconds(0.75f);
    EXPECT_NEAR(system->ParticleCount(), living / 2, 2);
    RunSeconds(0.3f);
    EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleSystem, NeverHoldsMoreThanItsLimit) {
    const Handle<ParticleSystem> system = MakeSystem();
    system->maxParticles = 10;
    system->Emit(25);
    EXPECT_EQ(system->ParticleCount(), 10);
    system->emissionRate = 600.0f;
    system->loop = true;
    system->Play();
    RunSeconds(0.5f);
    EXPECT_EQ(system->ParticleCount(), 10);
}

TEST(SkidStrip, ChainsMarksAndOverwritesTheOldestInABoundedRing) {
    InstallRender();
    const Handle<SkidStrip> strip = SceneObject::Create("Skids")->Add<SkidStrip>();
    strip->maxMarks = 8;
    int last = -1;
    for (int i = 0; i < 4; ++i) last = strip->AddMark({0, 0, static_cast<float>(i)}, Vector3::up, 1.0f, last);
    EXPECT_EQ(last, 3);
    // Three joints of two triangles each; a new strip is not joined to the old one.
    EXPECT_EQ(strip->Prepare({}).mesh->TriangleCount(), 6u);
    const int lone = strip->AddMark({5, 0, 0}, Vector3::up, 1.0f, -1);
    strip->AddMark({5, 0, 1}, Vector3::up, 1.0f, lone);
    EXPECT_EQ(strip->Prepare({}).mesh->TriangleCount(), 8u);
    // The marks lie a little above the ground and as wide as asked, across their path.
    const Bounds bounds = strip->WorldBounds();
    EXPECT_NEAR(bounds.Min().x, -0.15f, 1e-4f);
    EXPECT_GT(bounds.Min().y, 0.0f);

    for (int i = 0; i < 100; ++i)
        last = strip->AddMark({0, 0, static_cast<float>(i)}, Vector3::up, 1.0f, last);
    EXPECT_EQ(strip->Prepare({}).mesh->TriangleCount(), 14u);  // the ring holds eight marks, seven joints
    // Continuing from a mark that has been overwritten starts afresh.
    strip->AddMark({9, 0, 0}, Vector3::up, 1.0f, 0);
    EXPECT_EQ(strip->Prepare({}).mesh->TriangleCount(), 12u);

    // The ring keeps its size once it holds marks.
    strip->maxMarks = 1000;
    for (int i = 0; i < 20; ++i)
        last = strip->AddMark({0, 0, static_cast<float>(i)}, Vector3::up, 1.0f, last);
    EXPECT_EQ(strip->Prepare({}).mesh->TriangleCount(), 14u);
    strip->maxMarks = 0;
    strip->AddMark({0, 0, 21}, Vector3::up, 1.0f, last);
    EXPECT_EQ(strip->Prepare({}).mesh->TriangleCount(), 14u);
}

TEST(TrailRenderer, FacesTheCameraWhicheverWayItRunsAndFadesBehind) {
    InstallRender();
    const Handle<Camera> camera = stage::MakeCamera();
    for (const float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        const Handle<SceneObject> bullet = SceneObject::Create("Bullet");
        bullet->SetPosition({-3.0f * direction, 0, 10});
        const Handle<TrailRenderer> trail = bullet->Add<TrailRenderer>();
        trail->materials = {stage::Plain(Color::yellow)};
        trail->time = 0.5f;
        trail->widths = {0.5f};
        for (int frame = 0; frame < 20; ++frame) {
            bullet->SetPosition(bullet->Position() + Vector3::right * (0.3f * direction));
            RunFrames(1);
        }
        EXPECT_GT(trail->PointCount(), 10);
        const Image picture = Graphics::Render(*camera, 160, 90);
        EXPECT_EQ(stage::Sample(picture, 0.5f, 0.5f), (Color32{255, 255, 0}));

        // Standing still, it shrinks to its head as the points expire.
        RunSeconds(1.0f);
        EXPECT_LE(trail->PointCount(), 2);
        bullet->Destroy();
        RunFrames(1);
    }
}
