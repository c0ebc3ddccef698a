/*
 * Drives small behaviours that work on their own object: spinning, texture scrolling, blinking and
 * the delayed start of particles. They share no state with each other.
 */
#include "combat/effects/BlinkerScript.h"
#include "combat/effects/DelayParticles.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/Rotate.h"
#include "combat/effects/Rotator.h"
#include "combat/effects/TextureScrollingScript.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "foundation/Extensions.h"
#include "foundation/TimeLord.h"

void Rotate::OnFrame() {
    // Multiplying on the right turns about the object's own axis; at 90 degrees a second a frame
    // of 0.02 seconds adds 1.8 degrees.
    Object().SetLocalRotation(Object().LocalRotation() *
                              Quaternion::AngleAxis(Time::Delta() * rotateAngle, rotateAxis));
}

void Rotator::OnFrame() {
    Vector3 angles;
    // The enum's order doubles as the index of the angle, so it must stay X, Y, Z.
    angles[static_cast<int>(axis)] = Time::Delta() * speed;
    Object().SetLocalEulerAngles(Object().LocalEulerAngles() + angles);
}

void TextureScrollingScript::OnStart() {
    // An image's material comes first; the mesh is used when there is no image or it has no
    // material.
    if (const Handle<Graphic> image = Object().Get<Graphic>(); image && image->material) {
        material = image->material;
    } else if (const Handle<MeshRenderer> renderer = Object().Get<MeshRenderer>()) {
        material = renderer->OwnMaterial();
    }
    if (material) sourceOffset = material->textureOffset;
}

void TextureScrollingScript::OnFrame() {
    if (material) material->textureOffset += offset * speed * Time::Delta();
}

void TextureScrollingScript::OnDestroy() {
    if (material) material->textureOffset = sourceOffset;
}

void BlinkerScript::OnCreate() {
    blinker = TimeLord::CreateBlinker(BlinkerTemplates::PickUp());
}

void BlinkerScript::OnFrame() {
    if (!blinker) return;
    if (const Handle<MeshRenderer> renderer = Object().Get<MeshRenderer>())
        renderer->SetEnabled(!blinker->State());
    // Once the blinker is no longer active the whole object goes, not just this behaviour.
    if (!blinker->active) Object().Destroy();
}

void DelayParticlesEmission::OnCreate() {
    SceneObjectExtensions::SetEmissionInChildren(Object(), false);
}

void DelayParticlesEmission::OnFrame() {
    // A count of 0 starts on the first frame, 2 on the third. The decrement below also takes the
    // counter off zero, so a further call before the component goes would not start it again.
    if (framesUntilEmission == 0) {
        SceneObjectExtensions::SetEmissionInChildren(Object(), true);
        if (destroyOnParticlesDone) Object().GetOrAdd<DestroyOnParticlesDone>();
        Destroy();
    }
    --framesUntilEmission;
}

void DelayParticlesPlay::OnCreate() {
    // Stops the systems themselves and plays them later, where the other behaviour just holds back
    // emission.
    SceneObjectExtensions::StopInChildren(Object());
}

void DelayParticlesPlay::OnFrame() {
    if (framesUntilEmission == 0) {
        SceneObjectExtensions::PlayInChildren(Object());
        if (destroyOnParticlesDone) Object().GetOrAdd<DestroyOnParticlesDone>();
        Destroy();
    }
    --framesUntilEmission;
}
