/*
 * Creates off-screen framebuffers, hands them out from a small cache and moves their pixels on. A
 * multisampled target is backed by renderbuffers, so it has to go through ResolveInto before
 * anything can sample or read it; the others are backed by textures. Binding is global GL state,
 * and creating, resolving and reading each leave their framebuffer bound, so a caller binds its
 * own destination again before drawing.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/render/gl/GpuTexture.h"

namespace {
constexpr size_t targetsKept = 8;
constexpr int samples = 4;

GlObject::Kind StorageKind(RenderTarget::Purpose aPurpose) {
    return aPurpose == RenderTarget::Purpose::Multisampled ? GlObject::Kind::Renderbuffer
                                                           : GlObject::Kind::Texture;
}

// Undoes premultiplied alpha: a part of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
// divides by 1 instead, and a part larger than its alpha stops at 255.
Color32 Straightened(Color32 aPixel) {
    const auto part = [&](int aPart) {
        return static_cast<uint8_t>(std::min(aPart * 255 / std::max<int>(aPixel.a, 1), 255));
    };
    return {part(aPixel.r), part(aPixel.g), part(aPixel.b), aPixel.a};
}
}  // namespace

void Destination::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

// Two requests with the same purpose and size get the same target, so the second user draws over
// what the first left there.
std::shared_ptr<RenderTarget> RenderTarget::Get(Purpose aPurpose, int aWidth, int aHeight) {
    static std::vector<std::shared_ptr<RenderTarget>> kept;  // the latest last
    const auto found = std::ranges::find_if(kept, [&](const auto& aTarget) {
        return aTarget->purpose == aPurpose && aTarget->width == aWidth && aTarget->height == aHeight;
    });
    if (found != kept.end()) {
        // Moves the match to the end and keeps the order of the rest: A B C with B found becomes A
        // C B. The front is thus the one unused for longest.
        std::rotate(found, found + 1, kept.end());
    } else {
        // A caller that still holds the dropped target keeps it alive through its shared_ptr.
        if (kept.size() == targetsKept) kept.erase(kept.begin());
        kept.push_back(std::make_shared<RenderTarget>(aPurpose, aWidth, aHeight));
    }
    return kept.back();
}

RenderTarget::RenderTarget(Purpose aPurpose, int aWidth, int aHeight)
    : purpose(aPurpose),
      width(aWidth),
      height(aHeight),
      color(StorageKind(aPurpose)),
      depth(StorageKind(aPurpose)) {
    const bool isAnalysis = purpose == Purpose::Analysis || purpose == Purpose::SmoothedAnalysis;
    const auto attach = [&](GLuint aName, GLenum aFormat, GLenum anAttachment) {
        if (purpose == Purpose::Multisampled) {
            glBindRenderbuffer(GL_RENDERBUFFER, aName);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, aFormat, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, anAttachment, GL_RENDERBUFFER, aName);
        } else {
            // The smoothing shader needs the linear filter, as each of its four fetches averages 2
            // by 2 pixels. A depth texture read without comparison is incomplete in OpenGL ES 3
            // under a linear filter.
            const GLenum filter = isAnalysis ? GL_LINEAR : GL_NEAREST;
            glBindTexture(GL_TEXTURE_2D, aName);
            glTexStorage2D(GL_TEXTURE_2D, 1, aFormat, width, height);
            SetSampling(filter, filter, false);
            glFramebufferTexture2D(GL_FRAMEBUFFER, anAttachment, GL_TEXTURE_2D, aName, 0);
        }
    };
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (!isAnalysis) attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Raise("the graphics device cannot draw a picture of {} by {}", width, height);
    }
}

void RenderTarget::ResolveInto(const Destination& aDestination, bool aWithDepth) const {
    aDestination.Bind();
    // Bind has set both the drawing and the reading framebuffer, so the source can only be put in
    // place after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Resolving samples in OpenGL ES 3 demands equal rectangles and matching formats, and depth
    // can only be copied with GL_NEAREST.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT | (aWithDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

void RenderTarget::BindColor(int aUnit) const {
    glActiveTexture(GL_TEXTURE0 + aUnit);
    glBindTexture(GL_TEXTURE_2D, color);
}

// Not for analysis targets, whose depth texture never gets storage, nor for multisampled ones.
void RenderTarget::BindDepth(int aUnit) const {
    glActiveTexture(GL_TEXTURE0 + aUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
}

Image RenderTarget::Read(bool aKeepAlpha) const {
    Image image(width, height);
    AsDestination().Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL returns the bottom row first, so rows trade places from the outside in; with an odd
    // height the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
    }
    for (Color32& pixel : image.pixels)
        pixel = aKeepAlpha ? Straightened(pixel) : Color32{pixel.r, pixel.g, pixel.b};
    return image;
}
