/*
 * Draws the finished picture from the rendered scene, with the occlusion, motion blur and grading
 * enabled on the view's camera. The constructor looks up the effects and works out how the camera
 * moved since the last frame. Apply then runs AnalyseDepth if depth is needed, which leaves a
 * half-size analysis on the second texture unit, and composites it with the scene's colour from
 * the main unit. Effects that are off turn into neutral settings or zero counts in the shader
 * defines.
 */
#include "engine/render/gl/ImageEffectPass.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {
constexpr int occlusionPairs[] = {2, 3, 6};  // by preset
constexpr int blurTaps[] = {2, 3, 4, 6};     // by quality level
constexpr float longestStreak = 0.012f;      // share of the picture
// More than this in one frame is a cut to another shot.
constexpr float longestMove = 8.0f;
constexpr float widestTurn = 15.0f;

// Null stands for both a missing and a disabled effect, so callers need a single test.
template <class Effect>
const Effect* Enabled(const Camera& aCamera) {
    const Effect* effect = aCamera.Object().Get<Effect>();
    return effect && effect->IsEnabled() ? effect : nullptr;
}

// Where the camera was in the frame before this one, if it drew then. A frame may draw several pictures.
std::optional<Viewpoint> PreviousViewpoint(const View& aView) {
    struct Seen {
        Handle<Camera> camera;
        int64_t frame = -1;
        Viewpoint viewpoint;
    };
    static Seen latest, before;
    // Only the first picture of a frame moves latest to before, so further pictures leave the
    // earlier frame's viewpoint in place. One camera is remembered per frame, the last one asked
    // about: if A and then B ask in frame 7, only B gets an answer in frame 8.
    if (latest.frame != Time::FrameCount()) before = latest;
    latest = {aView.camera, Time::FrameCount(), aView.viewpoint};
    if (before.camera.Get() != &aView.camera || before.frame != latest.frame - 1) return std::nullopt;
    return before.viewpoint;
}

// Maps this frame's clip space to the last frame's: back through the projection, from this camera
// to the earlier one, and through the projection again. There is no value after a cut, nor for a
// camera that barely moved, which spares it the blur.
std::optional<glm::mat4> Reprojection(const View& aView) {
    const Viewpoint& now = aView.viewpoint;
    const std::optional<Viewpoint> then = PreviousViewpoint(aView);
    if (!then) return std::nullopt;
    const float move = Distance(now.position, then->position);
    const float turn = Angle(now.rotation, then->rotation);
    if (move > longestMove || turn > widestTurn || (move < 0.02f && turn < 0.1f)) return std::nullopt;
    // This camera is put at the origin, so only the difference in position enters and precision
    // holds up far from the world's origin.
    const Affine nowToThen = Affine::From(then->position - now.position, then->rotation).Inverse() *
                             Affine::From({}, now.rotation);
    return aView.projection * ToGl(nowToThen) * glm::inverse(aView.projection);
}

// Replaces the analysis on its texture unit.
void Smooth(const Destination& anAnalysis) {
    // A texture cannot be read while it is drawn to, hence the second target. The input is the
    // analysis that AnalyseDepth has just bound to the second unit.
    const auto smoothed =
        RenderTarget::Get(RenderTarget::Purpose::SmoothedAnalysis, anAnalysis.width, anAnalysis.height);
    const ShaderProgram& program = ShaderProgram::Get(ShaderSources::smoothing);
    smoothed->AsDestination().Bind();
    program.Use();
    glUniform4f(program.settings, 1.0f / static_cast<float>(anAnalysis.width),
                1.0f / static_cast<float>(anAnalysis.height), 0.0f, 0.0f);
    GpuMesh::DrawScreenTriangle();
    smoothed->BindColor(ShaderProgram::secondUnit);
}
}  // namespace

bool ImageEffectPass::IsWanted(const Camera& aCamera) {
    return Enabled<AmbientOcclusion>(aCamera) || Enabled<MotionBlur>(aCamera) ||
           Enabled<ColorGrading>(aCamera);
}

// The reprojection reads blur, so blur must be declared before it. Working it out also records the
// viewpoint for the next frame; with blur disabled nothing is recorded, so the first frame after
// enabling it has no reprojection.
ImageEffectPass::ImageEffectPass(const View& aView)
    : view(aView),
      occlusion(Enabled<AmbientOcclusion>(aView.camera)),
      blur(Enabled<MotionBlur>(aView.camera)),
      grading(Enabled<ColorGrading>(aView.camera)),
      reprojection(blur ? Reprojection(aView) : std::nullopt) {}

void ImageEffectPass::AnalyseDepth(const RenderTarget& aScene, const Destination& aFullSize) const {
    // Half size, rounded up: 1280 by 719 becomes 640 by 360, and a single pixel does not become
    // zero.
    const auto analysis = RenderTarget::Get(RenderTarget::Purpose::Analysis, (aFullSize.width + 1) / 2,
                                            (aFullSize.height + 1) / 2);
    const int pairs = occlusion ? occlusionPairs[static_cast<int>(occlusion->preset)] : 0;
    const ShaderProgram& program =
        ShaderProgram::Get(ShaderSources::depthAnalysis, ShaderDefine("OCCLUSION_PAIRS", pairs));
    // An exposure of 0.01 s gives 0.5 in a frame of 0.02 s and 1 in a frame of 0.005 s, so the
    // share does not exceed the whole move. Blur can be followed here because a reprojection
    // exists only with it.
    const float exposedShare =
        reprojection ? blur->exposure / std::max(Time::UnscaledDelta(), blur->exposure) : 0.0f;
    // The first two numbers describe a line over depth that is 1 / nearPlane at depth 0 and 1 /
    // farPlane at depth 1, which is the reciprocal of distance under a perspective projection.
    const glm::vec4 settings[] = {
        {1.0f / view.farPlane - 1.0f / view.nearPlane, 1.0f / view.nearPlane,
         occlusion ? occlusion->radius : 1.0f, occlusion ? occlusion->intensity : 0.0f},
        {view.projection[0][0] * 0.5f, view.projection[1][1] * 0.5f, exposedShare, longestStreak},
        {aFullSize.width, aFullSize.height, 0.0f, 0.0f},
    };
    const glm::mat4 toLastFrame = reprojection.value_or(glm::mat4(1.0f));

    analysis->AsDestination().Bind();
    program.Use();
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &toLastFrame[0][0]);
    glUniform4fv(program.settings, std::size(settings), &settings[0][0]);
    aScene.BindDepth(ShaderProgram::mainUnit);
    GpuMesh::DrawScreenTriangle();
    analysis->BindColor(ShaderProgram::secondUnit);
    if (occlusion) Smooth(analysis->AsDestination());
}

void ImageEffectPass::Apply(const RenderTarget& aScene, const Destination& aDestination) const {
    // The full-screen triangles must replace what is in their targets, whatever state the scene
    // left. These settings are not put back afterwards.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (NeedsDepth()) AnalyseDepth(aScene, aDestination);

    // Without a reprojection there is nothing to blur along, so the taps drop to 0 even with the
    // effect enabled. A quality level of 9 counts as 3 and gives 6 taps.
    const int taps = reprojection ? blurTaps[std::clamp(blur->qualityLevel, 0, 3)] : 0;
    const ShaderProgram& program = ShaderProgram::Get(
        ShaderSources::composite, ShaderDefine("ANALYSED", NeedsDepth()) + ShaderDefine("BLUR_TAPS", taps));
    // Has to follow AnalyseDepth, which binds targets of its own.
    aDestination.Bind();
    program.Use();
    glUniform4f(program.settings, grading ? grading->brightness : 1.0f, grading ? grading->saturation : 1.0f,
                grading ? grading->contrast : 1.0f, longestStreak);
    aScene.BindColor(ShaderProgram::mainUnit);
    GpuMesh::DrawScreenTriangle();
}
