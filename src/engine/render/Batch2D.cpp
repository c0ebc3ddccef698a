/*
 * Collects vertices in one list and divides it into runs, each a contiguous range with one texture
 * and clip. Quads take the same path as loose triangles.
 */
#include "engine/render/Batch2D.h"

void Batch2D::AddTriangles(std::span<const Vertex2D> aVertices, const Texture* aTexture) {
    if (aVertices.empty()) return;
    // Only the last run can grow, which preserves the drawing order. Two like quads give one run
    // of 12; a new clip between them gives two runs of 6.
    if (runs.empty() || runs.back().texture != aTexture || runs.back().clip != clip) {
        runs.push_back({aTexture, clip, static_cast<int>(vertices.size()), 0});
    }
    runs.back().count += static_cast<int>(aVertices.size());
    vertices.insert(vertices.end(), aVertices.begin(), aVertices.end());
}

void Batch2D::AddQuad(Rect aRect, Color32 aColor, const Texture* aTexture, Rect aUv) {
    const auto corner = [&](Vector2 aShare) {
        return Vertex2D{aRect.Min() + Scale(aRect.Size(), aShare), aUv.Min() + Scale(aUv.Size(), aShare),
                        aColor};
    };
    const Vertex2D quad[] = {corner({0, 0}), corner({0, 1}), corner({1, 0}),
                             corner({1, 0}), corner({0, 1}), corner({1, 1})};
    AddTriangles(quad, aTexture);
}

void Batch2D::Clear() {
    vertices.clear();
    runs.clear();
    clip.reset();
}
