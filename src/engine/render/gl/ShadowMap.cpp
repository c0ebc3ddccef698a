/*
 * Renders the sun's shadow casters into one depth texture that holds two cascades side by side,
 * the fine one on the left and the coarse one on the right. Draw fits a sphere to each cascade,
 * derives the matrices and calls DrawCascade for each. That culls the candidates, draws casters
 * with special materials at once and gathers the plain ones, which DrawPlainCasters then draws in
 * instanced groups. The returned Coverage carries what is needed to look the shadows up again, and
 * its counters grow along the way.
 */
#include "engine/render/gl/ShadowMap.h"

#include <GLES3/gl3.h>

#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/gl/SurfacePass.h"
#include "engine/render/gl/View.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr int cascadeSizes[] = {512, 1024, 2048};  // by Quality::ShadowResolution
constexpr float lead = 0.7f;                       // radii by which a cascade lies ahead of the camera
constexpr float smallestCaster = 2.5f;             // radius in texels
// Both push the stored depth away from the sun, by the slope of the surface and by a fixed amount,
// so that a lit surface does not shadow itself.
constexpr float slopeBias = 2.0f;
constexpr float constantBias = 4.0f;
// A caster whose footprint lies this far inside the fine cascade shades only what reads the fine one, even
// through the coarse one's filter, so the coarse one can leave it out.
constexpr float wellInside = 0.9f;

// Takes the shadow sphere's depth of -5 to 1, which the surface shader expects, into the clip volume.
constexpr Affine depthIntoClip{.z = {0.0f, 0.0f, 1.0f / 3.0f}, .origin = {0.0f, 0.0f, 2.0f / 3.0f}};

struct Sphere {
    Vector3 center;  // in the sun's axes
    float radius;
};

Sphere FitCascade(const View& aView, float aDistance, int aTexels) {
    // The centre lies 0.7 radii ahead, so the far edge is 1.7 radii away and 0.3 radii remain
    // behind the camera. A distance of 85 gives radius 50, a centre 35 ahead and 15 covered
    // behind.
    const float radius = aDistance / (1.0f + lead);
    const Vector3 ahead =
        aView.viewpoint.position + aView.viewpoint.rotation * Vector3::forward * (radius * lead);
    const Vector3 center = aView.sun->Object().InverseTransformDirection(ahead);
    // The centre moves in whole texels, or shadow edges would shimmer as the camera moves. Radius
    // 64 over 1024 texels makes a texel 0.125, so x = 3.3 becomes 26 * 0.125 = 3.25. Depth does
    // not shift the grid and stays as it is.
    const float texel = 2.0f * radius / static_cast<float>(aTexels);
    return {{Round(center.x / texel) * texel, Round(center.y / texel) * texel, center.z}, radius};
}

bool CastsShadow(const Asset<Material>& aMaterial) {
    return aMaterial && !aMaterial->IsBlended();
}

const ShaderProgram& CasterProgram(bool aCutout, bool anInstanced) {
    // Remembers the four variants, which saves building the defines and searching the maps for
    // each draw.
    static const ShaderProgram* programs[2][2] = {};
    const ShaderProgram*& program = programs[aCutout][anInstanced];
    if (!program) {
        const std::string copies = anInstanced ? ShaderDefine("INSTANCED", 1) : std::string();
        program = &ShaderProgram::Get(ShaderSources::shadowCaster, ShaderDefine("CUTOUT", aCutout) + copies);
    }
    return *program;
}

// A mesh whose every material is opaque and single-sided casts in one piece, and copies of it together.
struct PlainCaster {
    const Mesh* mesh;
    Affine placement;
    bool mirrored;
};

// Needs at least one material: all_of would accept an empty list as plain, and size() - 1 below
// would wrap around. DrawCascade ensures it by asking for one that casts.
void DrawCaster(Renderer& aRenderer, const Affine& aWorldToCascade, const Viewpoint& aViewpoint,
                std::vector<PlainCaster>& aPlain, ShadowMap::Coverage& aCoverage) {
    const Renderer::Geometry geometry = aRenderer.Prepare(aViewpoint);
    const auto isPlain = [](const Asset<Material>& aMaterial) {
        return aMaterial && aMaterial->blend == Material::Blend::Opaque && !aMaterial->doubleSided;
    };
    if (std::ranges::all_of(aRenderer.materials, isPlain)) {
        // A negative determinant means the placement mirrors the mesh, which turns the winding of
        // its triangles round.
        aPlain.push_back({geometry.mesh, geometry.placement, geometry.placement.Determinant() < 0.0f});
        return;
    }
    const glm::mat4 placement = ToGl(aWorldToCascade * geometry.placement);
    for (size_t part = 0; part < geometry.mesh->parts.size(); ++part) {
        // Parts beyond the last material share it: four parts with two materials use 0, 1, 1, 1.
        const Asset<Material>& material = aRenderer.materials[std::min(part, aRenderer.materials.size() - 1)];
        if (!CastsShadow(material)) continue;
        // Without a texture there is no pattern to cut out, so the cheaper program will do.
        const bool holes = material->blend == Material::Blend::Cutout && material->mainTexture;
        const ShaderProgram& program = CasterProgram(holes, false);
        program.Use();
        glUniformMatrix4fv(program.model, 1, GL_FALSE, &placement[0][0]);
        SetFaces(*material, geometry.placement);
        if (holes) SetMainTexture(*material, program);
        aCoverage.triangles += GpuMesh::Draw(*geometry.mesh, part);
        ++aCoverage.drawCalls;
    }
}

// Groups casters by mesh and by mirroring, because one front face setting serves a whole instanced
// draw. Each caster takes all later matches with it and marks them, so none is drawn twice.
// Regrouping does no harm, as the depth test keeps the nearest surface in whatever order they
// come.
void DrawPlainCasters(std::span<const PlainCaster> aCasters, const Affine& aWorldToCascade,
                      ShadowMap::Coverage& aCoverage) {
    static std::vector<bool> taken;
    static std::vector<Affine> placements;
    taken.assign(aCasters.size(), false);
    glEnable(GL_CULL_FACE);
    for (size_t first = 0; first < aCasters.size(); ++first) {
        if (taken[first]) continue;
        const PlainCaster& caster = aCasters[first];
        placements.assign(1, caster.placement);
        for (size_t other = first + 1; other < aCasters.size(); ++other) {
            if (taken[other] || aCasters[other].mesh != caster.mesh ||
                aCasters[other].mirrored != caster.mirrored)
                continue;
            taken[other] = true;
            placements.push_back(aCasters[other].placement);
        }
        const bool copies = placements.size() > 1;
        const ShaderProgram& program = CasterProgram(false, copies);
        program.Use();
        // Copies bring their placements as instance data, so the matrix holds just the step into
        // the cascade; a lone caster has both multiplied together.
        const glm::mat4 model = ToGl(copies ? aWorldToCascade : aWorldToCascade * caster.placement);
        glUniformMatrix4fv(program.model, 1, GL_FALSE, &model[0][0]);
        glFrontFace(caster.mirrored ? GL_CCW : GL_CW);
        aCoverage.triangles += copies ? GpuMesh::DrawInstances(*caster.mesh, GpuMesh::allParts, placements)
                                      : GpuMesh::DrawAllParts(*caster.mesh);
        ++aCoverage.drawCalls;
    }
}
}  // namespace

// Prepares the map for a size and filter and leaves its framebuffer bound for Draw. Storage made
// by glTexStorage2D cannot be resized, so a new size needs a new texture. With an unchanged size
// nothing is bound again, and the filter goes to what shadowUnit holds; that unit has to stay
// reserved for the map.
void ShadowMap::Allocate(int aSize, bool aSoft) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glActiveTexture(GL_TEXTURE0 + ShaderProgram::shadowUnit);
    if (std::exchange(size, aSize) != aSize) {
        depth.emplace(GlObject::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, *depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, 2 * size, size);
        // Fetches now return the result of a depth comparison, so the linear filter chosen below
        // blends lit and shaded texels into a softer edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *depth, 0);
        // The framebuffer has no colour attachment to draw to.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
    }
    const GLenum filter = aSoft ? GL_LINEAR : GL_NEAREST;
    SetSampling(filter, filter, false);
}

ShadowMap::Coverage ShadowMap::Draw(const View& aView, std::span<const Candidate> aCandidates) {
    const Light* sun = aView.sun;
    if (!sun || sun->shadows == Light::Shadows::None || Quality::shadows == Quality::Shadows::Off ||
        Quality::shadowDistance <= 0.0f) {
        return {};
    }
    const bool soft =
        Quality::shadows == Quality::Shadows::HardAndSoft && sun->shadows == Light::Shadows::Soft;
    // The setting is used as an index, so it has to stay within the three entries of cascadeSizes.
    Allocate(cascadeSizes[static_cast<int>(Quality::shadowResolution)], soft);

    const Quaternion sunRotation = sun->Object().Rotation();
    const Sphere coarse = FitCascade(aView, Quality::shadowDistance, size);
    Coverage coverage{.center = sunRotation * coarse.center, .radius = coarse.radius, .soft = soft};
    // Moves the coarse sphere's centre to the origin, turns the world into the sun's axes and
    // divides by the radius, so the sphere becomes the unit ball.
    const Affine worldToShadow = Affine::From({}, Quaternion::identity, Vector3::one / coarse.radius) *
                                 Affine::From(coverage.center, sunRotation).Inverse();
    coverage.worldToShadow = ToGl(worldToShadow);

    // glClear leaves depth alone while the depth mask is off. It ignores the viewport, so one call
    // empties both halves.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(slopeBias, constantBias);

    // A zoom of 0 and a shift of 2 send each point to (2, 2), outside the range of -1 to 1.
    coverage.nearCascade = {0.0f, 2.0f, 2.0f, 0.0f};  // which nothing falls into
    std::optional<Affine> worldToFine;
    // A count above two still gives two cascades, with the second split as the reach of the fine
    // one.
    if (Quality::shadowCascades > 1) {
        const Sphere fine =
            FitCascade(aView, Quality::shadowDistance * Quality::shadowCascadeSplits[1], size);
        // Takes coarse coordinates to fine ones. With radii 60 and 15 and centres 31.5 apart along
        // x, zoom is 4 and shift 2.1; the fine centre lies at -31.5 / 60 = -0.525 in the coarse
        // map, and -0.525 * 4 + 2.1 = 0. Depth keeps the coarse scale in both, so one depth value
        // compares with either.
        const float zoom = coarse.radius / fine.radius;
        const Vector3 shift = ((coarse.center - fine.center) / fine.radius).WithZ(0.0f);
        coverage.nearCascade = {zoom, shift.x, shift.y, 0.0f};
        worldToFine =
            depthIntoClip * Affine::From(shift, Quaternion::identity, {zoom, zoom, 1.0f}) * worldToShadow;
        DrawCascade(0, *worldToFine, aView, aCandidates, std::nullopt, coverage);
    }
    // With a single cascade worldToFine is empty, so nothing is left out here.
    DrawCascade(1, depthIntoClip * worldToShadow, aView, aCandidates, worldToFine, coverage);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return coverage;
}

void ShadowMap::DrawCascade(int anIndex, const Affine& aWorldToCascade, const View& aView,
                            std::span<const Candidate> aCandidates,
                            const std::optional<Affine>& aWorldToFiner, Coverage& aCoverage) const {
    // The sun looks along z in both, so a caster's footprint is its box's x and y.
    const auto isWellInside = [&](const Bounds& aBounds) {
        if (!aWorldToFiner) return false;
        const Bounds inFiner = aBounds.Transformed(*aWorldToFiner);
        // A centre at 0.5 with extent 0.3 reaches 0.8 and counts as inside; with extent 0.45 it
        // reaches 0.95 and is drawn in both.
        return std::max(std::abs(inFiner.center.x) + inFiner.extents.x,
                        std::abs(inFiner.center.y) + inFiner.extents.y) < wellInside;
    };
    glViewport(anIndex * size, 0, size, size);
    // The coarse cascade cannot show what the detailed meshes would add.
    Viewpoint viewpoint = aView.viewpoint;
    // Changes a copy, so the caller's view keeps its own scale.
    if (anIndex == 1) viewpoint.distanceScale = 1000.0f;

    // Static to keep its memory between calls, and emptied because the last cascade's casters are
    // still in it.
    static std::vector<PlainCaster> plain;
    plain.clear();
    for (const auto& [renderer, bounds] : aCandidates) {
        if (!renderer->castShadows) continue;
        const Bounds inCascade = bounds.Transformed(aWorldToCascade);
        // The clip volume reaches five radii towards the sun, since -5 / 3 + 2 / 3 = -1, so
        // casters well outside the sphere still throw shadows into it.
        if (!inCascade.Intersects({{}, Vector3::one}) || isWellInside(bounds)) continue;
        // An extent of 1 spans size / 2 texels. At size 1024 an extent of 0.004 is about 2 texels
        // and is dropped, while 0.005 is 2.56 and stays.
        if (std::max(inCascade.extents.x, inCascade.extents.y) * static_cast<float>(size / 2) <
            smallestCaster)
            continue;
        if (std::ranges::any_of(renderer->materials, CastsShadow))
            DrawCaster(*renderer, aWorldToCascade, viewpoint, plain, aCoverage);
    }
    DrawPlainCasters(plain, aWorldToCascade, aCoverage);
}
