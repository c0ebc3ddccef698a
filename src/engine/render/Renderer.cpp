/*
 * Gives access to the first material slot and, on request, replaces a shared material there by a
 * private copy.
 */
#include "engine/render/Renderer.h"

Asset<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetMaterial(Asset<Material> aMaterial) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(aMaterial);
}

Asset<Material> Renderer::OwnMaterial() {
    const Asset<Material> present = SharedMaterial();
    // Copies again if another material was put in the slot since.
    if (!ownMaterial || ownMaterial != present) {
        ownMaterial = present ? MakeAsset<Material>(*present) : MakeAsset<Material>();
        SetMaterial(ownMaterial);
    }
    return ownMaterial;
}
