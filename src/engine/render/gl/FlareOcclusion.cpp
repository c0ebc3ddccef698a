/*
 * Turns occlusion queries into a flare's shown share without waiting for the device. Probe draws
 * an invisible quad at the lamp inside a query, and both Probe and Visibility collect finished
 * answers through TakeAnswer into a Watch kept for the pair of camera and light. Visibility then
 * moves the shown share towards the last answer by real time. It creates no watch itself, so a
 * pair that has none counts as fully visible.
 */
#include "engine/render/gl/FlareOcclusion.h"

#include <GLES3/gl3.h>

#include <map>
#include <optional>

#include "engine/render/Flare.h"
#include "engine/render/Light.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/gl/View.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {
constexpr float probeShare = 0.1f;  // of the flare's size
constexpr float fadeRate = 8.0f;    // of the whole flare, per real second
constexpr int forgottenAfter = 30;  // frames without a probe

// Holds at most one query in flight: Probe sets asked, and until TakeAnswer clears it no new query
// is begun.
struct Watch {
    GlObject query{GlObject::Kind::Query};
    bool asked = false;
    std::optional<bool> seen;  // the last answer
    bool fading = false;       // the first answer counts at once
    float shown = 1.0f;
    float lastReal = Time::Real();
    int64_t probedFrame = Time::FrameCount();
};

// The keys are only compared, not followed, so an entry may outlast its camera or light until
// Probe drops it.
std::map<std::pair<const Camera*, const Light*>, Watch>& Watches() {
    static std::map<std::pair<const Camera*, const Light*>, Watch> watches;
    return watches;
}

// Reading a result that is not ready would stall this thread until the device caught up, so
// availability is asked first and the earlier answer stands meanwhile.
void TakeAnswer(Watch& aWatch) {
    if (!aWatch.asked) return;
    GLuint available = GL_FALSE;
    glGetQueryObjectuiv(aWatch.query, GL_QUERY_RESULT_AVAILABLE, &available);
    if (!available) return;
    GLuint passed = GL_FALSE;
    glGetQueryObjectuiv(aWatch.query, GL_QUERY_RESULT, &passed);
    aWatch.seen = passed != GL_FALSE;
    aWatch.asked = false;
}
}  // namespace

float FlareOcclusion::Visibility(const Camera& aCamera, const Light& aLight) {
    const auto found = Watches().find({&aCamera, &aLight});
    if (found == Watches().end()) return 1.0f;
    Watch& watch = found->second;
    TakeAnswer(watch);
    if (!watch.seen) return watch.shown;
    // Later answers fade, so that a lamp passing behind a post does not blink.
    const float target = *watch.seen ? 1.0f : 0.0f;
    const float elapsed = Time::Real() - std::exchange(watch.lastReal, Time::Real());
    // The first answer is taken whole, so a lamp that starts out hidden does not fade away on
    // entry. After that, a frame of 1/60 s moves the share by 8/60, or 0.13, and a full fade takes
    // 0.125 s.
    watch.shown =
        std::exchange(watch.fading, true) ? MoveTowards(watch.shown, target, elapsed * fadeRate) : target;
    return watch.shown;
}

void FlareOcclusion::Probe(const View& aView, const std::vector<const Light*>& someLights) {
    static const ShaderProgram& solid =
        ShaderProgram::Get(ShaderSources::shadowCaster, ShaderDefine("CUTOUT", 0));
    std::erase_if(Watches(), [](const auto& anEntry) {
        return Time::FrameCount() - anEntry.second.probedFrame > forgottenAfter && !anEntry.second.asked;
    });
    // The probe must leave no trace in colour or depth; only the samples that pass the depth test
    // matter. The colour mask is put back at the end, but the depth and culling settings stay as
    // set here for whatever draws next.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    solid.Use();
    for (const Light* light : someLights) {
        Watch& watch = Watches()[{&aView.camera, light}];
        TakeAnswer(watch);
        watch.probedFrame = Time::FrameCount();
        if (watch.asked) continue;
        // Where the flare itself would stand, clear of the lamp's own housing.
        Renderer::Geometry probe =
            PlaceFlare(*light->flare, light->Object().Position(), Color::white, aView.viewpoint);
        // Shrinking two axes to a tenth gives a flat quad a hundredth of the flare's area, still
        // around the same origin.
        probe.placement.x = probe.placement.x * probeShare;
        probe.placement.y = probe.placement.y * probeShare;
        const glm::mat4 toClip = aView.viewProjection * ToGl(probe.placement);
        glUniformMatrix4fv(solid.model, 1, GL_FALSE, &toClip[0][0]);
        glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, watch.query);
        GpuMesh::DrawAllParts(*probe.mesh);
        glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
        watch.asked = true;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}
