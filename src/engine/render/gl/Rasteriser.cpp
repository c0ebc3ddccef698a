/*
 * Looks for Mesa's software drivers by name in GL_RENDERER; the first call needs a current context
 * and settles the answer.
 */
#include "engine/render/gl/Rasteriser.h"

#include <GLES3/gl3.h>

#include <string_view>

bool RasterisesInSoftware() {
    static const bool software = [] {
        const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer.find("llvmpipe") != std::string_view::npos ||
               renderer.find("softpipe") != std::string_view::npos;
    }();
    return software;
}
