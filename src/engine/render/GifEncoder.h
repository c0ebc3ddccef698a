#pragma once

#include <span>
#include <string>

#include "engine/base/FunctionRef.h"
#include "engine/render/Image.h"

struct GifFormat {
    int framesPerSecond = 15;
    int repeat = 0;  // -1 plays once, 0 for ever
    // The one palette is made from every nth pixel of every nth frame.
    int pixelStep = 1;
    int frameStep = 1;
};

// The bytes of an animated GIF of frames that share one size. aProgress gets the share done after each.
std::string EncodeGif(std::span<const Image> aFrames, const GifFormat& aFormat,
                      FunctionRef<void(float)> aProgress);
