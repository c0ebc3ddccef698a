#pragma once

// The GLSL of the engine's few shaders. Each text holds both stages, told apart by VERTEX, and its
// variants are chosen with #defines rather than uniforms: a software rasteriser pays for both sides
// of every branch. There arithmetic is also far cheaper than a texture fetch.
namespace ShaderSources {
extern const char* const prelude;  // precision, the View block, shared functions
extern const char* const surface;
extern const char* const shadowCaster;
extern const char* const sky;
extern const char* const screen;
extern const char* const depthAnalysis;
extern const char* const smoothing;
extern const char* const composite;
}  // namespace ShaderSources
