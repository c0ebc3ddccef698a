#pragma once

#include <span>

#include "engine/render/Graphics.h"
#include "engine/render/gl/RenderTarget.h"

// Draws cameras that share a destination, in the order given, with the image effects of the last one that
// has any. aSmooth asks for anti-aliasing even without image effects.
DrawStatistics DrawCameras(std::span<Camera* const> aCameras, const Destination& aDestination, bool aSmooth);
