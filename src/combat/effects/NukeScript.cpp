/*
 * Grows and cools a mushroom cloud made of two children, the first fire and the second smoke.
 * OnCreate shrinks it to almost nothing and prepares the materials. OnFrame then enlarges it, at
 * constant rates in Hold and in Cool with decaying rates, thickening smoke and, after a delay,
 * fading fire.
 */
#include "combat/effects/NukeScript.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

// One step multiplies the rate and stops at the floor: 0.2 becomes 0.194, then 0.18818. It runs
// per frame, whatever the frame's length.
void Decay(std::array<float, 3>& aRate) {
    aRate[0] = std::max(aRate[0] * aRate[1], aRate[2]);
}

Asset<Material> OwnCopy(const Handle<SceneObject>& aChild, std::string_view aName) {
    const Handle<Renderer> renderer = aChild ? aChild->Get<Renderer>() : nullptr;
    if (!renderer) return nullptr;
    Asset<Material> material = renderer->OwnMaterial();
    if (material) material->name = aName;
    return material;
}

}  // namespace

void NukeScript::OnCreate() {
    Initialize(Object().Position());
}

void NukeScript::Initialize(Vector3 aPosition) {
    Object().SetPosition(aPosition);
    fire = Object().Child(0);
    smoke = Object().Child(1);
    if (smoke) smoke->SetLocalScale(smoke->LocalScale() * 0.99f);
    fireMaterial = OwnCopy(fire, "NukeFire_Material (Instance)");
    smokeMaterial = OwnCopy(smoke, "NukeSmoke_Material (Instance)");
    if (fireMaterial) fireMaterialColor = fireMaterial->color;
    if (smokeMaterial) {
        smokeMaterialColor = smokeMaterial->color;
        // The smoke starts invisible; OnFrame raises its alpha by 0.66 a second, reaching 0.99
        // after 1.5 seconds of Cool.
        smokeMaterialColor.a = 0.0f;
        smokeMaterial->color = smokeMaterialColor;
    }
    localScale = Vector3::one * 0.0001f;
    Object().SetLocalScale(localScale);
}

void NukeScript::OnFrame() {
    const float deltaTime = Time::Delta();
    localScale.x += deltaTime * XZScale[0];
    localScale.y += deltaTime * YScale[0];
    localScale.z = localScale.x;
    if (state == States::Cool) {
        Decay(XZScale);
        Decay(YScale);
        smokeMaterialColor.a = std::min(smokeMaterialColor.a + deltaTime * 0.66f, 0.99f);
        if (smokeMaterial) smokeMaterial->color = smokeMaterialColor;
        Decay(fireScrollList);
        Decay(smokeScrollList);
        // These 3 seconds count from the start of Cool. After them a frame takes off 1% of what is
        // left, so the colours approach their end without a jump.
        fireCoolDelay = std::max(0.0f, fireCoolDelay - deltaTime);
        if (fireCoolDelay == 0.0f && fireMaterial) {
            fireMaterial->color = Lerp(fireMaterial->color, Color{0, 0, 0, 0}, 0.01f);
            fireMaterial->emissionColor = Lerp(fireMaterial->emissionColor, Color{0, 0, 0, 1}, 0.01f);
        }
    } else {
        timer = std::max(0.0f, timer - deltaTime);
        if (timer == 0.0f) state = States::Cool;
    }
    if (fireMaterial) fireMaterial->textureOffset += Vector2{1.0f, 1.0f} * fireScrollList[0];
    if (smokeMaterial) smokeMaterial->textureOffset.y -= smokeScrollList[0];
    // The factor stays out of localScale, so the growth is not multiplied again frame after frame.
    Object().SetLocalScale(localScale * scale);
}
