/*
 * Registers the render components and hooks their per-frame work into stages: overlay and debug
 * lines begin at Input, particles move at Animate, trails follow after the late hooks, and the
 * picture is made at Draw.
 */
#include "engine/render/RenderModule.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Decal.h"
#include "engine/render/Environment.h"
#include "engine/render/Flare.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkidStrip.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

void InstallRender() {
    static bool installed = false;
    // A second set of hooks would simulate every particle system twice a frame, so later calls do
    // nothing.
    if (std::exchange(installed, true)) return;

    ComponentRegistry::Add<Camera, Light, Environment, MeshRenderer, SkinnedMeshRenderer, ParticleSystem,
                           TrailRenderer, SkidStrip, Decal, Projector, LensFlare, AmbientOcclusion,
                           MotionBlur, MotionBlurObject, ColorGrading>();

    Frame::Attach(Frame::Stage::Input, [] {
        Overlay::BeginFrame();
        DebugLines::BeginFrame();
    });
    Frame::Attach(Frame::Stage::Animate, [] {
        // Walks the live list, so a step must not enable or disable a particle system.
        for (ParticleSystem* system : ParticleSystem::Running()) system->Simulate(Time::Delta());
    });
    Frame::Attach(Frame::Stage::AfterLateHooks, [] {
        for (TrailRenderer* trail : TrailRenderer::Running()) trail->Advance();
    });
    Frame::Attach(Frame::Stage::Draw, Graphics::DrawWhenDue);
}
