/*
 * Holds the GLSL for flat 2D batches and for a camera's image effects. For the effects,
 * depthAnalysis reads the depth buffer, smoothing averages what it wrote, and composite applies
 * that to the scene. The first and last of these share an encoding: motion is a share of the
 * longest streak, stored times 127/255 plus 128/255, so no motion is byte 128. Composite subtracts
 * the same 128/255 and multiplies by twice the longest streak. A change to the offset, the scale
 * or the longest streak on one side has to be matched on the other.
 */
#include "engine/render/gl/ShaderSources.h"

// Vertices come in pixels from the lower left corner: on a screen 800 wide uSettings[0].x is 2 /
// 800, so x = 200 lands at 200 * 0.0025 - 1 = -0.5. The vertex stage multiplies the colour by its
// alpha because DrawBatch blends with GL_ONE and GL_ONE_MINUS_SRC_ALPHA, which would add a faint
// colour at full strength otherwise. The texture is multiplied in as it is, so the product stays
// premultiplied only if the texels are too. TEXTURED has to be defined, as 0 or 1, since GLSL ES
// rejects an undefined name in #if.
const char* const ShaderSources::screen = R"glsl(
VARYING vec4 vColor;
#if TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 uSettings[1];  // 2 / the size in pixels

void main() {
    gl_Position = vec4(aPosition.xy * uSettings[0].xy - 1.0, 0.0, 1.0);
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
#if TEXTURED
    vUv = aUv;
#endif
}
#else
uniform sampler2D uMainTexture;

void main() {
    oColor = vColor;
#if TEXTURED
    oColor *= texture(uMainTexture, vUv);
#endif
}
#endif
)glsl";

// Puts a fragment stage behind the vertex stage that covers the viewport.
#define FULL_SCREEN(aFragmentStage)                       \
    "VARYING vec2 vUv;\n"                                 \
    "#ifdef VERTEX\n"                                     \
    "void main() {\n"                                     \
    "    gl_Position = vec4(ScreenCorner(), 0.0, 1.0);\n" \
    "    vUv = gl_Position.xy * 0.5 + 0.5;\n"             \
    "}\n"                                                 \
    "#else\n" aFragmentStage "#endif\n"

// Runs at reduced size and writes what the depth buffer tells: openness in red, screen motion in green and
// blue.
const char* const ShaderSources::depthAnalysis = FULL_SCREEN(R"glsl(
uniform sampler2D uMainTexture;  // depth
uniform mat4 uModel;             // from this frame's clip space to the last one's
// 1 / distance = depth * x + y, occlusion radius and strength; viewport share of one unit at distance 1,
// exposure, longest streak; size of the depth buffer.
uniform vec4 uSettings[3];

float Distance(float depth) { return 1.0 / (depth * uSettings[0].x + uSettings[0].y); }

// Depth is linear across the picture of a plane, so two opposite samples average to the centre on any
// flat surface and to something nearer in a crease.
float Openness(ivec2 pixel, float depth) {
    float away = Distance(depth);
    float radius = min(uSettings[0].z, away * 0.07);
    vec2 reach = uSettings[1].xy * uSettings[2].xy * (radius / away);
    ivec2 room = min(pixel, ivec2(uSettings[2].xy) - 1 - pixel);
    // Each pixel of a block of 4 by 4 samples elsewhere, and the smoothing pass averages the block.
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    float turn = float(cell.x + cell.y * 4) / 16.0;
    vec2 direction = normalize(vec2(1.0 - 2.0 * turn, 1.0 - abs(1.0 - 2.0 * turn)));
    float sum = 0.0;
    for (int i = 0; i < OCCLUSION_PAIRS; ++i) {
        float share = 0.15 + 0.85 * (float(i) + fract(turn * 7.0)) / float(OCCLUSION_PAIRS);
        ivec2 offset = clamp(ivec2(direction * share * reach), -room, room);
        float first = texelFetch(uMainTexture, pixel + offset, 0).r;
        float second = texelFetch(uMainTexture, pixel - offset, 0).r;
        float crease = (away - Distance((first + second) * 0.5)) / radius;
        float gap = abs(Distance(first) - Distance(second)) / radius;  // wide across a silhouette
        sum += Saturate(crease * 2.5 / share - 0.1) * Saturate(2.0 - gap * 0.45);
        direction = mat2(-0.36, 0.933, -0.933, -0.36) * direction;
    }
    return 1.0 - uSettings[0].w * sum / float(max(OCCLUSION_PAIRS, 1)) * Saturate(1.5 - away / 100.0);
}

void main() {
    ivec2 pixel = ivec2(vUv * uSettings[2].xy);
    float depth = texelFetch(uMainTexture, pixel, 0).r;
    vec2 here = vUv * 2.0 - 1.0;
    vec4 before = uModel * vec4(here, depth * 2.0 - 1.0, 1.0);
    vec2 motion = (here - before.xy / max(before.w, 1e-6)) * (0.5 * uSettings[1].z / uSettings[1].w);
    motion /= max(1.0, length(motion));
    oColor = vec4(Openness(pixel, depth), motion * (127.0 / 255.0) + 128.0 / 255.0, 1.0);
}
)glsl");

// The mean of 4 by 4 pixels, from four filtered fetches.
const char* const ShaderSources::smoothing = FULL_SCREEN(R"glsl(
uniform sampler2D uSecondTexture;
uniform vec4 uSettings[1];  // the size of a pixel

void main() {
    vec4 corners = vUv.xyxy + uSettings[0].xyxy * vec4(-1.5, -1.5, 0.5, 0.5);
    oColor = 0.25 * (texture(uSecondTexture, corners.xy) + texture(uSecondTexture, corners.zy) +
                     texture(uSecondTexture, corners.xw) + texture(uSecondTexture, corners.zw));
}
)glsl");

// The scene's alpha says how much of a pixel is the standing world: smoke and objects that travel with the
// camera take neither occlusion nor blur.
const char* const ShaderSources::composite = FULL_SCREEN(R"glsl(
uniform sampler2D uMainTexture;    // the scene
uniform sampler2D uSecondTexture;  // the depth analysis
uniform vec4 uSettings[1];         // brightness, saturation, contrast, longest streak

void main() {
    vec4 scene = texture(uMainTexture, vUv);
    vec3 color = scene.rgb;
#if ANALYSED
    vec3 analysis = texture(uSecondTexture, vUv).rgb;
#if BLUR_TAPS > 0
    vec2 streak = (analysis.gb - 128.0 / 255.0) * (2.0 * uSettings[0].w * scene.a);
    float weight = 1.0;
    for (int i = 1; i <= BLUR_TAPS; ++i) {
        vec4 tap = texture(uMainTexture, vUv - streak * (float(i) / float(BLUR_TAPS)));
        color += tap.rgb * tap.a;
        weight += tap.a;
    }
    color /= weight;
#endif
    color *= mix(1.0, analysis.r, scene.a);
#endif
    color *= uSettings[0].x;
    color = mix(vec3(dot(color, vec3(0.2125, 0.7154, 0.0721))), color, uSettings[0].y);
    oColor = vec4(mix(vec3(0.5), color, uSettings[0].z), 1.0);
}
)glsl");
