#pragma once

#include <glm/mat4x4.hpp>
#include <optional>
#include <span>

#include "engine/render/gl/Candidates.h"
#include "engine/render/gl/GlObject.h"

// The sun's depth map: a fine cascade near the camera and a coarse one beside it. Both keep their size and
// move by whole texels, so shadow edges do not crawl as the camera moves.
class ShadowMap {
public:
    // Where the shadows of one picture are.
    struct Coverage {
        Vector3 center;
        float radius = 0.0f;  // 0 without shadows
        glm::mat4 worldToShadow{1.0f};
        glm::vec4 nearCascade{0.0f};
        int triangles = 0;
        int drawCalls = 0;
        bool soft = false;  // filtered over several texels, which costs four fetches instead of one

        bool Reaches(const Bounds& aBounds) const {
            return Distance(aBounds.ClosestPoint(center), center) < radius;
        }
    };

    // Leaves the map bound to its texture unit, and its own framebuffer bound.
    Coverage Draw(const View& aView, std::span<const Candidate> aCandidates);

private:
    void Allocate(int aSize, bool aSoft);
    // Leaves out what lies well inside the finer cascade, when there is one.
    void DrawCascade(int anIndex, const Affine& aWorldToCascade, const View& aView,
                     std::span<const Candidate> aCandidates, const std::optional<Affine>& aWorldToFiner,
                     Coverage& aCoverage) const;

    GlObject framebuffer{GlObject::Kind::Framebuffer};
    std::optional<GlObject> depth;
    int size = 0;  // of one cascade
};
