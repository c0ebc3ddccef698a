#pragma once

// Whether the pictures are drawn by a software rasteriser on the processor, which pays for every sample and
// every texture fetch: anisotropic filtering stalls it, and multisampling a whole screen costs more than
// the scene. Asks the current context once.
bool RasterisesInSoftware();
