/*
 * Keeps tyre marks in a ring and turns them into a mesh when one is asked for. AddMark numbers the
 * marks on and on and links each to its predecessor; Rebuild draws one quad for each link whose
 * two ends are still held. WorldBounds and Prepare both go through Rebuild, which does its work
 * only when marks were added since the last time.
 */
#include "engine/render/SkidStrip.h"

#include "engine/render/MeshBuilding.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float groundClearance = 0.03f;
constexpr float fadingShare = 0.25f;  // of the ring, at its old end
}  // namespace

void SkidStrip::OnCreate() {
    const MeshRenderer* host = Object().Get<MeshRenderer>();
    if (host && materials.empty()) materials = host->materials;
}

int SkidStrip::AddMark(Vector3 aPosition, Vector3 aNormal, float anIntensity, int aLastIndex) {
    // The ring's indices depend on its size, so a later change of the field must not reach it.
    if (count == 0) capacity = std::max(maxMarks, 1);
    Mark mark{aPosition + aNormal * groundClearance, aNormal, {}, Clamp01(anIntensity), -1};
    // An index that was overwritten meanwhile starts a new strip, as -1 does.
    if (Holds(aLastIndex)) {
        Mark& last = marks[aLastIndex % capacity];
        const Vector3 side = Cross(aNormal, mark.position - last.position).Normalized();
        mark.halfWidth = side == Vector3::zero ? last.halfWidth : side * (markWidth * 0.5f);
        mark.previous = aLastIndex;
        // A strip's first mark has no direction until the second one gives it.
        if (last.previous < 0) last.halfWidth = mark.halfWidth;
    }
    if (count < capacity) marks.emplace_back();
    marks[count % capacity] = mark;
    return count++;
}

void SkidStrip::Rebuild() const {
    if (std::exchange(drawnCount, count) == count) return;
    const auto addEdge = [this](int anIndex) {
        const Mark& mark = marks[anIndex % capacity];
        // With capacity 256 and count 300, mark 44 is the oldest and has room 0, so it is
        // invisible; from mark 108 on, room is 0.25 or more and the mark has its full intensity.
        const float room = static_cast<float>(anIndex - (count - capacity)) / static_cast<float>(capacity);
        const Color32 color =
            Color32::From(Color::white.WithAlpha(mark.intensity * Clamp01(room / fadingShare)));
        const auto along = static_cast<float>(anIndex % 2);
        AddVertex(drawn, mark.position + mark.halfWidth, {along, 0.0f}, color);
        AddVertex(drawn, mark.position - mark.halfWidth, {along, 1.0f}, color);
    };
    ClearForRebuild(drawn);
    for (int index = std::max(count - capacity, 0); index < count; ++index) {
        const int previous = marks[index % capacity].previous;
        if (!Holds(previous)) continue;
        addEdge(previous);
        addEdge(index);
        CloseQuad(drawn);
    }
    drawn.Changed();
}

Bounds SkidStrip::WorldBounds() const {
    Rebuild();
    return drawn.positions.empty() ? Bounds{Object().Position(), {}} : drawn.bounds;
}

Renderer::Geometry SkidStrip::Prepare(const Viewpoint&) {
    Rebuild();
    return {&drawn};
}
