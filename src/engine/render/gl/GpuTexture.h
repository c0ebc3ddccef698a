#pragma once

#include <optional>

#include "engine/render/gl/GlObject.h"

class Texture;

// A texture's pixels on the device, kept with the texture. They are premultiplied there, so that filtering
// leaves no dark fringe around transparent parts.
class GpuTexture {
public:
    static void Bind(const Texture& aTexture, int aUnit);
    // Replaces its pixels with those of the framebuffer that is bound for reading.
    static void CopyFromFramebuffer(const Texture& aTexture);

private:
    void Upload(const Texture& aTexture);

    GlObject name{GlObject::Kind::Texture};
    std::optional<int> revision;
};

// Sets how the bound texture is sampled.
void SetSampling(unsigned aMinification, unsigned aMagnification, bool aRepeats);
