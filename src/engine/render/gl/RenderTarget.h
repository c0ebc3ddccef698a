#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

// Somewhere to draw: a render target, or with framebuffer 0 the window.
struct Destination {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;

    // For drawing and reading, with the whole of it as the viewport.
    void Bind() const;
};

// Colour and depth off screen. The last few that were asked for are kept, so a steady frame allocates none.
class RenderTarget {
public:
    enum class Purpose {
        Output,
        Scene,         // what image effects read
        Multisampled,  // can only be resolved into another
        Analysis,      // colour alone, filtered
        SmoothedAnalysis,
    };

    static std::shared_ptr<RenderTarget> Get(Purpose aPurpose, int aWidth, int aHeight);
    RenderTarget(Purpose aPurpose, int aWidth, int aHeight);

    Destination AsDestination() const { return {framebuffer, width, height}; }
    void ResolveInto(const Destination& aDestination, bool aWithDepth) const;
    void BindColor(int aUnit) const;
    void BindDepth(int aUnit) const;
    Image Read(bool aKeepAlpha) const;

private:
    Purpose purpose;
    int width;
    int height;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject color;
    GlObject depth;
};
