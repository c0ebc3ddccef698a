/*
 * Keeps the GLSL source of the surface, shadow caster and sky programs, with a prelude that
 * declares what they share. Each program's text holds both stages, split by VERTEX, and VARYING
 * turns into out or in, so a single declaration serves both. In the surface program the vertex
 * stage works out fog, sunlight and texture coordinates, and the fragment stage adds shadows,
 * lamps, textures and reflections. Feature macros such as LIT and SHADOWS are tested by value and
 * must therefore be defined even when they are 0, while VERTEX and INSTANCED count by being
 * defined at all.
 */
#include "engine/render/gl/ShaderSources.h"

// Has to come before a program's text, which uses its VARYING, View block and helpers. The
// fragment stage of GLSL ES has no default precision for float or sampler2DShadow, so both are
// stated. InstancePlacement transposes because mat4 takes columns and the attributes hold rows.
// ScreenCorner gives (-1, -1), (-1, 3) and (3, -1) for vertices 0 to 2, a triangle whose long side
// passes through (1, 1), so the whole viewport lies inside. The View block holds only vec4 and
// mat4, which std140 packs without gaps; moving a field here but not in ViewUniforms would make
// the shaders read wrong values.
const char* const ShaderSources::prelude = R"glsl(
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
// Each instance's placement by rows, the last row being 0, 0, 0, 1.
layout(location = 4) in vec4 aPlacementRow0;
layout(location = 5) in vec4 aPlacementRow1;
layout(location = 6) in vec4 aPlacementRow2;
mat4 InstancePlacement() {
    return transpose(mat4(aPlacementRow0, aPlacementRow1, aPlacementRow2, vec4(0.0, 0.0, 0.0, 1.0)));
}
#endif
// One triangle that covers the viewport, drawn without vertex data.
vec2 ScreenCorner() { return vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0); }
#else
#define VARYING in
out vec4 oColor;
#endif

// Mirrors ViewUniforms.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uWorldToShadow;  // the shadowed sphere becomes the unit sphere, with the sun along +z
    vec4 uNearCascade;    // scale in x, offset in yz, from the far cascade's coordinates
    vec4 uEye;            // the time in w
    vec4 uToSun;          // shadow strength in w
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientGround;
    vec4 uFogColor;
    vec4 uFogRange;       // share of fog = depth * x + y
    vec4 uZenith;
    vec4 uHorizon;
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Square(float x) { return x * x; }
)glsl";

const char* const ShaderSources::surface = R"glsl(
#if LIGHTS > 0 || REFLECTIVE
#define PER_PIXEL
#endif

VARYING vec4 vColor;  // without the sun when there are shadows
VARYING float vFog;
#if SHADOWS
VARYING vec3 vSunlight;
VARYING vec3 vShadow;
#endif
#if TEXTURED || EMISSION_MAP
VARYING vec2 vUv;
#endif
#ifdef PER_PIXEL
VARYING vec3 vFromEye;
VARYING vec3 vNormal;
#endif
#if LIGHTS > 0
VARYING vec3 vAlbedo;
#endif

uniform vec4 uSurface;  // gloss, rim, fog (0 or 1), alpha written (opaque) or coverage (blended)

#ifdef VERTEX
uniform mat4 uModel;
uniform vec4 uColor;
uniform vec4 uUvTransform;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vFog = (gl_Position.w * uFogRange.x + uFogRange.y) * uSurface.z;

    // Dividing by the squared scale turns the model matrix into its inverse transpose.
    mat3 axes = mat3(uModel);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / max(squaredScale, 1e-12)) + vec3(0.0, 1e-12, 0.0));

    vec4 albedo = aColor * uColor;
    float facing = abs(dot(normal, normalize(world.xyz - uEye.xyz)));
    albedo.a *= mix(1.0, uSurface.y > 0.0 ? 1.0 - facing : facing, abs(uSurface.y));
    vColor = albedo;
#if LIT
    // Colours are display values; summing their squares is close to adding light physically.
    vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5);
    vec3 sunlit = sqrt(ambient * ambient + uSunColor.rgb * uSunColor.rgb * max(dot(normal, uToSun.xyz), 0.0));
#if SHADOWS
    vColor.rgb *= ambient;
    vSunlight = albedo.rgb * (sunlit - ambient);
    vShadow = (uWorldToShadow * world).xyz;
#else
    vColor.rgb *= sunlit;
#endif
#endif
#if TEXTURED || EMISSION_MAP
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef PER_PIXEL
    vFromEye = world.xyz - uEye.xyz;
    vNormal = normal;
#endif
#if LIGHTS > 0
    vAlbedo = albedo.rgb;
#endif
}

#else
uniform sampler2D uMainTexture;
uniform sampler2D uSecondTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uEmission;

#if SHADOWS
// Hard shadows take one fetch; soft ones four filtered fetches on a turned square, which together
// weigh 4 × 4 texels like a tent and leave no stairs along a slanted edge.
float ShadowTaps(vec3 place) {
#if SHADOWS > 1
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    return 0.25 * (texture(uShadowMap, vec3(place.xy + vec2(-0.5, -1.5) * texel, place.z)) +
                   texture(uShadowMap, vec3(place.xy + vec2(1.5, -0.5) * texel, place.z)) +
                   texture(uShadowMap, vec3(place.xy + vec2(0.5, 1.5) * texel, place.z)) +
                   texture(uShadowMap, vec3(place.xy + vec2(-1.5, 0.5) * texel, place.z)));
#else
    return texture(uShadowMap, place);
#endif
}

// The two cascades lie side by side in one map, so either costs the same fetches. The margin keeps soft
// taps inside their own cascade. They reach from -5 to 1 in depth, to catch tall things far towards the sun.
float SunVisibility() {
    vec2 near = vShadow.xy * uNearCascade.x + uNearCascade.yz;
    bool isNear = max(abs(near.x), abs(near.y)) < 0.99;
    vec2 place = isNear ? near : vShadow.xy;
    vec2 uv = place * vec2(0.25, 0.5) + vec2(isNear ? 0.25 : 0.75, 0.5);
    float visible = ShadowTaps(vec3(uv, (vShadow.z + 5.0) / 6.0));
    float reach = Saturate((1.0 - dot(vShadow, vShadow)) * 4.0);
    return mix(1.0, visible, reach * uToSun.w);
}
#endif

#if LIGHTS > 0
// Per light: position from the eye and 1 / range squared; colour and cone offset; scaled cone axis.
uniform vec4 uLights[LIGHTS * 3];

vec3 LampLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LIGHTS * 3; i += 3) {
        vec3 toLight = uLights[i].xyz - vFromEye;
        float squared = dot(toLight, toLight) + 1e-4;
        toLight *= inversesqrt(squared);
        float falloff = Square(Saturate(1.0 - squared * uLights[i].w));
        float cone = Saturate(uLights[i + 1].w - dot(toLight, uLights[i + 2].xyz));
        // Wrapped, because headlights only graze the road that they are meant to show.
        sum += uLights[i + 1].rgb * (falloff * cone * Saturate(dot(normal, toLight) * 0.6 + 0.4));
    }
    return sum;
}
#endif

#if WATER
float Wave(float x) {
    float t = fract(x) * 2.0 - 1.0;
    return t * (1.0 - abs(t)) * 4.0;
}

vec3 Ripple(vec3 normal) {
    vec2 p = (vFromEye + uEye.xyz).xz * 0.11;
    float t = uEye.w * 0.3;
    float a = Wave(p.x * 0.7 + p.y * 0.4 + t + 0.2 * Wave(p.y * 0.37 - t));
    float b = Wave(p.y * 1.3 - p.x * 0.6 - t * 1.2 + 0.3 * a);
    float c = Wave(p.x * 2.3 + p.y * 1.7 + t * 1.7 + 0.3 * b);
    float calm = 0.05 / (1.0 + dot(vFromEye, vFromEye) * 2e-5);
    return normalize(normal + vec3(a + c * 0.6, 0.0, b - c * 0.5) * calm);
}
#endif

#if REFLECTIVE
// The sky's gradient over dark ground, with a glint of the sun.
vec3 Reflect(vec3 color, vec3 normal, float sun) {
    vec3 view = normalize(vFromEye);
    vec3 ray = reflect(view, normal);
    vec3 sky = mix(uHorizon.rgb, uZenith.rgb, Saturate(ray.y * 1.6));
    vec3 mirrored = mix(uAmbientGround.rgb * 0.45, sky, Saturate(ray.y * 9.0 + 0.6));
    float grazing = Square(Square(1.0 - abs(dot(view, normal))));
    float toSun = Saturate(dot(ray, uToSun.xyz));
    float glint = Square(Saturate(toSun * 30.0 - 29.0)) + 0.22 * Square(Saturate(toSun * 3.0 - 2.0));
    return mix(color, mirrored, uSurface.x * (0.2 + 0.65 * grazing)) + uSunColor.rgb * (glint * sun * uSurface.x);
}
#endif

void main() {
    vec4 color = vColor;
    float sun = 1.0;
#if SHADOWS
    sun = SunVisibility();
    color.rgb += vSunlight * sun;
#endif
#if WATER
    vec3 normal = Ripple(vNormal);
#elif REFLECTIVE
    vec3 normal = normalize(vNormal);
#elif LIGHTS > 0
    vec3 normal = vNormal;
#endif
#if LIGHTS > 0
    vec3 lamp = vAlbedo * LampLight(normal);
    color.rgb = sqrt(color.rgb * color.rgb + lamp * lamp);
#endif
#if TEXTURED
    vec4 texel = texture(uMainTexture, vUv);
#if BLENDED || CUTOUT
    texel.rgb /= max(texel.a, 0.001);
#endif
    color *= texel;
#endif
#if CUTOUT
    if (color.a < 0.5) discard;
#endif
#if REFLECTIVE
    color.rgb = Reflect(color.rgb, normal, sun);
#endif
#if EMISSION_MAP
    color.rgb += uEmission.rgb * texture(uSecondTexture, vUv).rgb;
#else
    color.rgb += uEmission.rgb;
#endif
    float clearAir = 1.0 - Saturate(vFog);
    float fog = 1.0 - clearAir * (0.5 + 0.5 * clearAir);
#if BLENDED
    // Premultiplied. Without coverage the surface only adds light, and fog can only dim it.
    float alpha = Saturate(color.a);
    oColor = vec4(mix(color.rgb, uFogColor.rgb * uSurface.w, fog) * alpha, alpha * uSurface.w);
#else
    oColor = vec4(mix(color.rgb, uFogColor.rgb, fog), uSurface.w);
#endif
}
#endif
)glsl";

// Only depth comes out of this, so the fragment stage writes no colour and, without CUTOUT, is
// empty. uModel changes meaning with INSTANCED: with it the instance's placement leads to the
// world and uModel on into the cascade; without it uModel must already hold both steps multiplied.
// Uploading the wrong one would misplace the shadows. The texture coordinates follow the same
// formula as in the surface shader, so the holes of a scaled or scrolled cutout fall in the same
// places in its shadow. A texel with alpha 0.4 is discarded and leaves the depth as it was, while
// 0.5 casts.
const char* const ShaderSources::shadowCaster = R"glsl(
#if CUTOUT
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform mat4 uModel;  // straight into the cascade, or from the world there when instanced
uniform vec4 uUvTransform;

void main() {
#ifdef INSTANCED
    gl_Position = uModel * (InstancePlacement() * vec4(aPosition, 1.0));
#else
    gl_Position = uModel * vec4(aPosition, 1.0);
#endif
#if CUTOUT
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}
#else
uniform sampler2D uMainTexture;

void main() {
#if CUTOUT
    if (texture(uMainTexture, vUv).a < 0.5) discard;
#endif
}
#endif
)glsl";

// With z and w both 1 the sky gets the farthest depth, so under a less-or-equal test it fills only
// what nothing nearer has covered. Only the stars and clouds turn with uSettings[3]; the gradient
// and the sun use the unturned direction. The three noise layers weigh 1 in all, and cover shifts
// the threshold: at cover 0 a cloud needs a density above 0.82, at cover 1 above 0.2. A star needs
// a cell whose hash exceeds about 0.843. Ground colour begins below a height of -0.025 and is full
// at -0.275. The 1e-7 keeps a sun of radius 0 from dividing by zero.
const char* const ShaderSources::sky = R"glsl(
VARYING vec3 vDirection;

#ifdef VERTEX
uniform mat4 uModel;  // from the viewport's corners to directions

void main() {
    gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
    vDirection = (uModel * gl_Position).xyz;
}
#else
// Ground colour and vertical offset; cloud colour and cover; cloud shade and stars; cosine and sine of the
// rotation, cosine of the sun's radius, sun glow.
uniform vec4 uSettings[4];

float Hash(vec2 cell) {
    vec2 p = fract(cell * vec2(0.3183099, 0.3678794) + vec2(0.71, 0.113)) * 50.0;
    return fract(p.x * p.y * (p.x + p.y));
}

float Noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = p - cell;
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), f.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), f.x), f.y);
}

float Stars(vec2 around, float height) {
    vec2 p = around / (1.0 + abs(height)) * 90.0;
    vec2 cell = floor(p);
    float chance = Hash(cell);
    vec2 offset = p - cell - 0.2 - 0.6 * fract(chance * vec2(91.7, 417.3));
    return Saturate(1.0 - dot(offset, offset) * 70.0) * Square(Saturate(chance * 7.0 - 5.9));
}

// Flat-toned banks with a lit edge, to sit with faceted scenery.
vec3 AddClouds(vec3 sky, vec2 around, float height, float glow) {
    vec2 p = around / (max(height, 0.0) + 0.22) * 1.5 + vec2(uEye.w * 0.012, 0.0);
    float density = Noise(p) * 0.62 + Noise(p * 2.3 + 7.0) * 0.26 + Noise(p * 5.9) * 0.12;
    float thickness = density - 0.82 + uSettings[1].w * 0.62;
    vec3 cloud = mix(uSettings[1].rgb, uSettings[2].rgb, smoothstep(0.04, 0.2, thickness));
    cloud += uSunColor.rgb * glow * 0.3;
    return mix(sky, cloud, Saturate(thickness * 22.0) * Saturate(height * 6.0 - 0.15) * 0.92);
}

void main() {
    vec3 direction = normalize(vDirection);
    float height = direction.y + uSettings[0].w;
    vec2 around = mat2(uSettings[3].x, uSettings[3].y, -uSettings[3].y, uSettings[3].x) * direction.xz;

    float lowness = 1.0 - Saturate(height);
    vec3 color = mix(uZenith.rgb, uHorizon.rgb, Square(Square(lowness)) * lowness);
#if STARS
    color += Stars(around, height) * uSettings[2].w * Saturate(height * 4.0);
#endif
    float toSun = dot(direction, uToSun.xyz);
    float glow = (0.25 * Square(Square(Saturate(toSun))) + 0.5 * Square(Square(Saturate(toSun * 14.0 - 13.0)))) *
                 uSettings[3].w;
    // The glow dies at the horizon, where the sky has to meet fogged ground without a seam.
    color += uSunColor.rgb * (1.0 - color) * (glow * Saturate(height * 14.0));
    float disc = Saturate((toSun - uSettings[3].z) / max((1.0 - uSettings[3].z) * 0.2, 1e-7));
    color = mix(color, uSunColor.rgb * 0.5 + 0.62, disc * Saturate(height * 60.0));
#if CLOUDS
    color = AddClouds(color, around, height, glow);
#endif
    oColor = vec4(mix(color, uSettings[0].rgb, Saturate(height * -4.0 - 0.1)), 1.0);
}
#endif
)glsl";
