/*
 * Turns the candidates that one camera sees into two lists of draw items and replays them through
 * GL. The constructor does all the choosing: it culls, prepares geometry, picks lamps, shadows and
 * a shader program for each mesh part, adds the flares and sorts. The drawing methods then only
 * read the lists, with DrawOpaque first, since it sets up the depth test that DrawBlended relies
 * on. Items hold bare pointers to materials, and the pass refers to its view, so both must outlive
 * it.
 */
#include "engine/render/gl/SurfacePass.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/Flare.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/gl/FlareOcclusion.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/gl/View.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {
using Shader = Material::Shader;
using Blend = Material::Blend;

// SHADOWS needs LIT in the shader, so Add takes the shadows from whatever fails here.
bool IsLit(const Material& aMaterial) {
    return aMaterial.shader != Shader::Unlit && aMaterial.shader != Shader::Sky;
}

// Lamps come in twos, which halves the variants that may have to be compiled in the middle of a race.
// Shadows are 0 for none, 1 for hard and 2 for soft.
const ShaderProgram& ChooseProgram(const Material& aMaterial, int aShadows, int aLampCount) {
    const std::pair<const char*, int> features[] = {
        {"LIT", IsLit(aMaterial)},
        {"REFLECTIVE", aMaterial.shader == Shader::Paint || aMaterial.shader == Shader::Water},
        {"WATER", aMaterial.shader == Shader::Water},
        {"TEXTURED", aMaterial.mainTexture != nullptr},
        {"EMISSION_MAP", aMaterial.emissionTexture != nullptr},
        {"CUTOUT", aMaterial.blend == Blend::Cutout},
        {"BLENDED", aMaterial.IsBlended()},
        {"SHADOWS", aShadows},
        {"LIGHTS", (aLampCount + 1) / 2 * 2},
    };
    // Reads the values as digits in base Lamps::most + 1, so two sets get different keys as long
    // as no value exceeds Lamps::most. A feature that changes the shader has to be in the list, or
    // its variants would share one program.
    size_t key = 0;
    for (const auto& [name, value] : features) key = key * (Lamps::most + 1) + value;

    static std::unordered_map<size_t, const ShaderProgram*> programs;
    const ShaderProgram*& program = programs[key];
    if (!program) {
        std::string defines;
        for (const auto& [name, value] : features) defines += ShaderDefine(name, value);
        program = &ShaderProgram::Get(ShaderSources::surface, defines);
    }
    return *program;
}

void SetEnabled(GLenum aCapability, bool anEnabled) {
    anEnabled ? glEnable(aCapability) : glDisable(aCapability);
}
}  // namespace

void SetFaces(const Material& aMaterial, const Affine& aPlacement) {
    SetEnabled(GL_CULL_FACE, !aMaterial.doubleSided);
    // A mirrored placement, such as a scale of (-1, 1, 1) with determinant -1, turns the winding
    // round; without the switch its insides would show.
    glFrontFace(aPlacement.Determinant() < 0.0f ? GL_CCW : GL_CW);
}

void SetMainTexture(const Material& aMaterial, const ShaderProgram& aProgram) {
    if (aMaterial.mainTexture) GpuTexture::Bind(*aMaterial.mainTexture, ShaderProgram::mainUnit);
    // Whole repeats are dropped below, so that the numbers stay small and precise after long play:
    // a scroll of 0.3 at time 25 gives 7.5, sent as 0.5.
    const Vector2 offset = aMaterial.textureOffset + aMaterial.scroll * Time::Now();
    glUniform4f(aProgram.uvTransform, aMaterial.textureScale.x, aMaterial.textureScale.y,
                std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f));
}

SurfacePass::SurfacePass(const View& aView, std::span<const Candidate> aCandidates,
                         const ShadowMap::Coverage& aShadows, AlphaUse anAlphaUse)
    : view(aView), lamps(aView), alphaUse(anAlphaUse), softShadows(aShadows.soft) {
    for (const Candidate& candidate : aCandidates) {
        if (view.Sees(candidate.bounds)) AddRenderer(candidate, aShadows);
    }
    AddFlares();

    // Within a doubling of the distance, saving changes of state matters more than the exact order.
    std::ranges::stable_sort(opaque, {}, [](const Item& anItem) {
        // Distances under 8 share a band, then 8 to 24, 24 to 56 and so on; within a band items
        // group by program.
        return std::tuple(std::ilogb(anItem.distance + 8.0f), anItem.program->Number());
    });
    // Equal distances keep the order they were added in, so the parts of one mesh do not swap
    // between pictures.
    std::ranges::stable_sort(
        blended, {}, [](const Item& anItem) { return std::pair(anItem.material->order, -anItem.distance); });
}

void SurfacePass::AddRenderer(const Candidate& aCandidate, const ShadowMap::Coverage& aShadows) {
    Renderer& renderer = *aCandidate.renderer;
    // Runs before Prepare, so that its changes to the renderer still reach this picture.
    if (renderer.beforeDraw) Guarded(renderer, [&] { renderer.beforeDraw(view.camera); });
    Item item{
        .geometry = renderer.Prepare(view.viewpoint),
        .distance = Distance(view.viewpoint.position, aCandidate.bounds.center),
        .lamps = lamps.Reaching(aCandidate.bounds),
        .shadowed = renderer.receiveShadows && aShadows.Reaches(aCandidate.bounds),
        .travels = alphaUse == AlphaUse::StandingWorld && renderer.Object().GetInParents<MotionBlurObject>(),
    };
    // An empty material list has to stop here, as size() - 1 below would wrap round.
    if (!item.geometry.mesh || renderer.materials.empty()) return;
    for (; item.part < item.geometry.mesh->parts.size(); ++item.part) {
        // Parts beyond the list take the last material: with two materials, four parts get 0, 1,
        // 1, 1.
        item.material = renderer.materials[std::min(item.part, renderer.materials.size() - 1)].get();
        if (item.material && !item.geometry.mesh->parts[item.part].empty()) Add(item);
    }
}

void SurfacePass::AddFlares() {
    for (const Light* light : Light::Running()) {
        if (!light->flare || !light->flare->material || light->type == Light::Type::Directional) continue;
        const Vector3 position = light->Object().Position();
        if (!view.Sees({position, Vector3::one * light->flare->size.x})) continue;
        // Listed before the strength is known, so that a hidden lamp is still probed and its flare
        // can come back.
        flaredLights.push_back(light);
        const Vector3 toEye = view.viewpoint.position - position;
        float strength = Clamp01(light->intensity) * FlareOcclusion::Visibility(view.camera, *light);
        // Full strength holds until the cosine falls to 2/3, about 48 degrees off the axis; a
        // cosine of 0.4 gives 0.6, and from behind there is nothing.
        if (light->type == Light::Type::Spot)
            strength *= Clamp01(Dot(toEye.Normalized(), light->Object().Forward()) * 1.5f);
        if (strength <= 0.0f) continue;
        Add({.geometry =
                 PlaceFlare(*light->flare, position, light->color.WithAlpha(strength), view.viewpoint),
             .material = light->flare->material.get(),
             .distance = toEye.Length()});
    }
}

void SurfacePass::Add(Item anItem) {
    const Material& material = *anItem.material;
    // Layers of smoke would each pay for lamps and shadows that hardly show on them.
    if (!IsLit(material) || (material.IsBlended() && material.shader == Shader::Lit)) {
        // Cleared before the program is chosen, which is built for one kind of shadow and lamp
        // count.
        anItem.lamps = 0;
        anItem.shadowed = false;
    }
    const int shadows = anItem.shadowed ? (softShadows ? 2 : 1) : 0;
    anItem.program = &ChooseProgram(material, shadows, std::popcount(anItem.lamps));
    (material.IsBlended() ? blended : opaque).push_back(anItem);
}

void SurfacePass::DrawOpaque(DrawStatistics& aStatistics) const {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Item& item : opaque) Draw(item, aStatistics);
    // Draw leaves the offset as the last item had it, so it is switched off for whatever follows.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SurfacePass::ProbeFlares() const {
    if (!flaredLights.empty()) FlareOcclusion::Probe(view, flaredLights);
}

void SurfacePass::DrawBlended(DrawStatistics& aStatistics) const {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours arrive premultiplied. Coverage adds up, 0.25 over 0.5 giving 0.625, while for the
    // image effects a surface only lowers what is there, from 1 to 0.75.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, alphaUse == AlphaUse::Coverage ? GL_ONE : GL_ZERO,
                        GL_ONE_MINUS_SRC_ALPHA);
    for (const Item& item : blended) Draw(item, aStatistics);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SurfacePass::Draw(const Item& anItem, DrawStatistics& aStatistics) const {
    const Material& material = *anItem.material;
    const ShaderProgram& program = *anItem.program;
    program.Use();

    const glm::mat4 model = ToGl(anItem.geometry.placement);
    const Color color = material.color * anItem.geometry.tint;
    // For a blended surface 0 means that it only adds light; an opaque one writes this as its
    // alpha, 0 marking what travels.
    const bool leavesAlpha = material.IsBlended() ? material.blend == Blend::Alpha : !anItem.travels;
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &model[0][0]);
    glUniform4f(program.color, color.r, color.g, color.b, color.a);
    glUniform4f(program.surface, material.gloss, material.rim, material.fog, leavesAlpha);
    glUniform4f(program.emission, material.emissionColor.r, material.emissionColor.g,
                material.emissionColor.b, 0.0f);
    if (anItem.lamps) {
        const Lamps::Uniforms packed = lamps.Pack(anItem.lamps);
        glUniform4fv(program.lights, packed.size(), &packed[0][0]);
    }
    SetMainTexture(material, program);
    if (material.emissionTexture) GpuTexture::Bind(*material.emissionTexture, ShaderProgram::secondUnit);

    SetFaces(material, anItem.geometry.placement);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.depthBias != 0.0f);
    // Negative values pull the surface towards the eye: a bias of 1 gives a factor of -1 and units
    // of -2.
    if (material.depthBias != 0.0f) glPolygonOffset(-material.depthBias, -2.0f * material.depthBias);

    aStatistics.triangles += GpuMesh::Draw(*anItem.geometry.mesh, anItem.part);
    ++aStatistics.drawCalls;
}
