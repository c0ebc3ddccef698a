#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Mesh.h"

// Tyre marks on the ground: a ring of points in the world, of which the oldest fade and are overwritten.
// Without a material of its own it takes that of the mesh renderer on its object when it is added.
class SkidStrip final : public Renderer {
public:
    // Continues from the mark with the given index, or starts a strip with -1. Returns the new mark's index.
    int AddMark(Vector3 aPosition, Vector3 aNormal, float anIntensity, int aLastIndex);

    Bounds WorldBounds() const override;
    bool IsEmpty() const override { return marks.size() < 2; }
    Geometry Prepare(const Viewpoint& aViewpoint) override;

    float markWidth = 0.3f;
    int maxMarks = 256;  // fixed once the first mark is made
    DERIVED_FIELDS(SkidStrip, Renderer, markWidth, maxMarks)

private:
    struct Mark {
        Vector3 position;
        Vector3 normal;
        Vector3 halfWidth;
        float intensity;
        int previous;
    };

    void OnCreate() override;
    bool Holds(int anIndex) const { return anIndex >= 0 && anIndex < count && anIndex >= count - capacity; }
    void Rebuild() const;

    std::vector<Mark> marks;  // mark n lives at n modulo capacity
    int capacity = 0;         // maxMarks, at the first mark
    int count = 0;
    mutable int drawnCount = 0;
    mutable Mesh drawn;
};
