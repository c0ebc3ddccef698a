/*
 * Draws the runs of a 2D batch in their order, so later ones cover earlier ones. The vertices are
 * uploaded once, and each run then picks its program, texture and clip and draws its own range.
 * Depth testing and culling are left off and blending on, so a pass that follows has to set what
 * it needs.
 */
#include "engine/render/gl/ScreenPass.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/Batch2D.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderSources.h"

namespace {
void Upload(const std::vector<Vertex2D>& aVertices) {
    static const GlObject layout(GlObject::Kind::VertexArray);
    static const GlObject buffer(GlObject::Kind::Buffer);
    // The vertex array has to be bound before the attributes are described, since it records them
    // along with the buffer bound at that moment.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(aVertices) * sizeof(Vertex2D), aVertices.data(), GL_STREAM_DRAW);
    DescribeAttribute(GpuMesh::positionAttribute, 2, GL_FLOAT, sizeof(Vertex2D),
                      offsetof(Vertex2D, position));
    DescribeAttribute(GpuMesh::uvAttribute, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    DescribeAttribute(GpuMesh::colorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex2D),
                      offsetof(Vertex2D, color));
}

void SetClip(const std::optional<Rect>& aClip, float aScale) {
    if (!aClip) return glDisable(GL_SCISSOR_TEST);
    // Rounds the edges rather than the size, so that neighbouring clips meet: an edge at 15.8
    // becomes 16 for the clip that ends there and for the one that starts there.
    const int left = RoundToInt(aClip->x * aScale);
    const int bottom = RoundToInt(aClip->y * aScale);
    glEnable(GL_SCISSOR_TEST);
    // A negative size is an error to glScissor; an empty clip has to hide its run instead.
    glScissor(left, bottom, std::max(RoundToInt(aClip->Max().x * aScale) - left, 0),
              std::max(RoundToInt(aClip->Max().y * aScale) - bottom, 0));
}
}  // namespace

void DrawBatch(const Batch2D& aBatch, const Destination& aDestination, int aScale) {
    if (aBatch.Runs().empty()) return;
    static const ShaderProgram& plain =
        ShaderProgram::Get(ShaderSources::screen, ShaderDefine("TEXTURED", 0));
    static const ShaderProgram& textured =
        ShaderProgram::Get(ShaderSources::screen, ShaderDefine("TEXTURED", 1));

    aDestination.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Upload(aBatch.Vertices());

    const auto scale = static_cast<float>(aScale);
    for (const Batch2D::Run& run : aBatch.Runs()) {
        const ShaderProgram& program = run.texture ? textured : plain;
        program.Use();
        // With scale 2 and a destination 1600 wide the factor is 0.0025, so x = 400 of the batch's
        // 800 lands in the middle, at 0.
        glUniform4f(program.settings, 2.0f * scale / static_cast<float>(aDestination.width),
                    2.0f * scale / static_cast<float>(aDestination.height), 0.0f, 0.0f);
        if (run.texture) GpuTexture::Bind(*run.texture, ShaderProgram::mainUnit);
        SetClip(run.clip, scale);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    // The scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}
