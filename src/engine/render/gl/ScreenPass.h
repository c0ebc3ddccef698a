#pragma once

#include "engine/render/gl/RenderTarget.h"

class Batch2D;

// Draws a batch over the destination, which is aScale times as large as the batch's screen.
void DrawBatch(const Batch2D& aBatch, const Destination& aDestination, int aScale);
