/*
 * Draws a list of cameras into one destination. DrawCameras picks the targets: with image effects
 * the scene goes to a target of its own first, and with smoothing through a multisampled one
 * before that. DrawInOrder then lets each camera draw over what the earlier ones left, and
 * DrawCamera keeps a fixed order: gather, shadows, clear, uniforms, opaque surfaces, sky, blended
 * surfaces. The uniform buffer, the shadow map and the candidate list are reused from camera to
 * camera, so one must finish before the next begins.
 */
#include "engine/render/gl/CameraPass.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ImageEffectPass.h"
#include "engine/render/gl/Rasteriser.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/gl/SurfacePass.h"
#include "engine/render/gl/View.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {
// Mirrors the shaders' View block.
struct ViewUniforms {
    glm::mat4 viewProjection;
    glm::mat4 worldToShadow;
    glm::vec4 nearCascade;
    glm::vec4 eye;
    glm::vec4 toSun;
    glm::vec4 sunColor;
    glm::vec4 ambientSky;
    glm::vec4 ambientGround;
    glm::vec4 fogColor;
    glm::vec4 fogRange;
    glm::vec4 zenith;
    glm::vec4 horizon;
};

void UploadViewUniforms(const View& aView, const ShadowMap::Coverage& aShadows) {
    const Environment& environment = aView.environment;
    const Light* sun = aView.sun;
    // Distance times this rate, less fogStart times it, runs from 0 at the start to 1 at the end:
    // for 50 to 250 the rate is 0.005 and the offset -0.25, which gives 0.5 at 150. An empty range
    // gives 0, not a division by zero.
    const float fogRate =
        environment.fogEnd > environment.fogStart ? 1.0f / (environment.fogEnd - environment.fogStart) : 0.0f;
    // The spare fourth components carry numbers: the time beside the eye, the shadow strength
    // beside the sun's direction.
    const ViewUniforms uniforms{
        .viewProjection = aView.viewProjection,
        .worldToShadow = aShadows.worldToShadow,
        .nearCascade = aShadows.nearCascade,
        .eye = ToGl(aView.viewpoint.position, Time::Now()),
        .toSun = sun ? ToGl(-sun->Object().Forward(), sun->shadowStrength) : ToGl(Vector3::down, 0.0f),
        .sunColor = ToGl(sun ? sun->color * sun->intensity : Color::black, 0.0f),
        .ambientSky = ToGl(environment.ambientSky, 0.0f),
        .ambientGround = ToGl(environment.ambientGround, 0.0f),
        .fogColor = ToGl(environment.fogColor, 0.0f),
        .fogRange = {fogRate, -environment.fogStart * fogRate, 0.0f, 0.0f},
        .zenith = ToGl(environment.sky ? environment.sky->sky.zenith : environment.ambientSky, 0.0f),
        .horizon = ToGl(environment.sky ? environment.sky->sky.horizon : environment.fogColor, 0.0f),
    };
    static const GlObject buffer(GlObject::Kind::Buffer);
    // This also binds the buffer to the general target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderProgram::viewBlockBinding, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

// After the opaque surfaces, so that only the pixels left over are shaded.
void DrawSky(const View& aView, const SkyLook& aSky) {
    const ShaderProgram& program =
        ShaderProgram::Get(ShaderSources::sky, ShaderDefine("CLOUDS", aSky.cloudCover > 0.0f) +
                                                   ShaderDefine("STARS", aSky.stars > 0.0f));
    // Undoes the projection's scale, so that a point on the screen becomes a direction before the
    // rotation turns it into the world. A factor of 0.5 gives a spread of 2.
    const Vector3 spread{1.0f / aView.projection[0][0], 1.0f / aView.projection[1][1], 1.0f};
    const glm::mat4 toDirections = ToGl(Affine::From({}, aView.viewpoint.rotation, spread));
    const float turn = ToRadians(aSky.rotation);
    // A cosine never reaches 1.01, so that value switches the sun's disc off.
    const float sunEdge = aView.sun && aSky.sunSize > 0.0f ? std::cos(ToRadians(aSky.sunSize)) : 1.01f;
    const glm::vec4 settings[] = {
        ToGl(Lerp(aSky.horizon, aSky.ground, aSky.ground.a), aSky.verticalOffset),
        ToGl(aSky.cloudColor, aSky.cloudCover),
        ToGl(aSky.cloudShade, aSky.stars),
        {std::cos(turn), std::sin(turn), sunEdge, aSky.sunGlow},
    };
    program.Use();
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &toDirections[0][0]);
    glUniform4fv(program.settings, std::size(settings), &settings[0][0]);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    GpuMesh::DrawScreenTriangle();
}

void ClearViewport(const glm::ivec4& aViewport, std::optional<Color> aColor) {
    glViewport(aViewport.x, aViewport.y, aViewport.z, aViewport.w);
    // A clear ignores the viewport and keeps only to the scissor box.
    glScissor(aViewport.x, aViewport.y, aViewport.z, aViewport.w);
    glEnable(GL_SCISSOR_TEST);
    // Clearing depth needs depth writes, which DrawSky leaves off.
    glDepthMask(GL_TRUE);
    // The colour is stored multiplied by its alpha: red 1 at alpha 0.5 clears to 0.5.
    if (aColor) glClearColor(aColor->r * aColor->a, aColor->g * aColor->a, aColor->b * aColor->a, aColor->a);
    glClear(GL_DEPTH_BUFFER_BIT | (aColor ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

glm::ivec4 PixelViewport(const Camera& aCamera, const Destination& aDestination) {
    const Rect& share = aCamera.viewport;
    const glm::vec4 size(aDestination.width, aDestination.height, aDestination.width, aDestination.height);
    // Adding 0.5 rounds to the nearest pixel. A size of at least 1 keeps the division in ViewOf
    // from meeting a zero height.
    return glm::max(glm::ivec4(glm::vec4(share.x, share.y, share.width, share.height) * size + 0.5f),
                    {0, 0, 1, 1});
}

View ViewOf(Camera& aCamera, const Destination& aDestination) {
    const glm::vec4 viewport = PixelViewport(aCamera, aDestination);
    return {aCamera, viewport.z / viewport.w};
}

void DrawCamera(Camera& aCamera, const Destination& aDestination, bool aBackdropDrawn, AlphaUse anAlphaUse,
                DrawStatistics& aStatistics) {
    static ShadowMap shadowMap;
    static std::vector<Candidate> candidates;

    const View view = ViewOf(aCamera, aDestination);
    GatherCandidates(view, candidates);
    // Far scenery, the only thing that a camera with chosen layers shows, lies beyond the shadows.
    const ShadowMap::Coverage shadows =
        aCamera.onlyLayers.empty() ? shadowMap.Draw(view, candidates) : ShadowMap::Coverage{};
    aStatistics.shadowTriangles += shadows.triangles;
    aStatistics.shadowDrawCalls += shadows.drawCalls;
    const SurfacePass surfaces(view, candidates, shadows, anAlphaUse);

    const bool wantsSky = aCamera.clear == Camera::Clear::Sky && !aBackdropDrawn;
    const bool drawsSky = wantsSky && view.environment.sky;
    // A sky camera without a sky fills with its background colour; one above a drawn backdrop
    // clears depth alone and keeps the colours.
    const bool fills = aCamera.clear == Camera::Clear::Color || (wantsSky && !drawsSky);
    // Bound after the shadow map was drawn, so that whatever target that used is no longer
    // current.
    aDestination.Bind();
    ClearViewport(PixelViewport(aCamera, aDestination),
                  fills ? std::optional(aCamera.background) : std::nullopt);
    UploadViewUniforms(view, shadows);
    surfaces.DrawOpaque(aStatistics);
    surfaces.ProbeFlares();
    if (drawsSky) DrawSky(view, view.environment.sky->sky);
    // Last, because blending needs the finished colours behind it, sky included.
    surfaces.DrawBlended(aStatistics);
}

DrawStatistics DrawInOrder(std::span<Camera* const> aCameras, const Destination& aDestination,
                           AlphaUse anAlphaUse) {
    const Camera* first = aCameras.empty() ? nullptr : aCameras.front();
    // Unless the first camera covers the whole destination and fills it, pixels from an earlier
    // picture could remain.
    if (!first || first->clear == Camera::Clear::DepthOnly ||
        first->viewport != Rect{0.0f, 0.0f, 1.0f, 1.0f}) {
        aDestination.Bind();
        ClearViewport({0, 0, aDestination.width, aDestination.height}, Color::black);
    }
    DrawStatistics statistics;
    for (size_t i = 0; i < aCameras.size(); ++i) {
        // Only the camera directly before counts, and only with the same viewport.
        const bool backdropDrawn = i > 0 && aCameras[i - 1]->viewport == aCameras[i]->viewport;
        DrawCamera(*aCameras[i], aDestination, backdropDrawn, anAlphaUse, statistics);
    }
    return statistics;
}
}  // namespace

DrawStatistics DrawCameras(std::span<Camera* const> aCameras, const Destination& aDestination, bool aSmooth) {
    using Purpose = RenderTarget::Purpose;
    std::optional<ImageEffectPass> effects;
    for (Camera* camera : aCameras) {
        // One pass serves the whole picture; if several cameras want effects, the last one's view
        // is used.
        if (ImageEffectPass::IsWanted(*camera)) effects.emplace(ViewOf(*camera, aDestination));
    }
    // Effects read the scene while writing the destination, so the two must be separate.
    const auto scene =
        effects ? RenderTarget::Get(Purpose::Scene, aDestination.width, aDestination.height) : nullptr;
    const Destination resolved = scene ? scene->AsDestination() : aDestination;
    const AlphaUse alphaUse = effects ? AlphaUse::StandingWorld : AlphaUse::Coverage;

    // A software rasteriser smooths only the pictures that are asked for, such as icons: every frame of the
    // screen would cost more than the scene itself.
    DrawStatistics statistics;
    if (Quality::antiAliasing && (aSmooth || (effects && !RasterisesInSoftware()))) {
        const auto samples =
            RenderTarget::Get(Purpose::Multisampled, aDestination.width, aDestination.height);
        statistics = DrawInOrder(aCameras, samples->AsDestination(), alphaUse);
        // Depth is resolved only when an effect needs it.
        samples->ResolveInto(resolved, effects && effects->NeedsDepth());
    } else {
        statistics = DrawInOrder(aCameras, resolved, alphaUse);
    }
    if (effects) effects->Apply(*scene, aDestination);
    return statistics;
}
