#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

// What a Sky material shows. The sun stands where the scene's directional light comes from.
struct SkyLook {
    Color zenith{0.2f, 0.45f, 0.85f};
    Color horizon{0.75f, 0.85f, 0.95f};    // give the fog this colour too
    Color ground{0.0f, 0.0f, 0.0f, 0.0f};  // well below the horizon; transparent keeps the horizon's colour
    float sunSize = 2.5f;                  // radius in degrees; 0 hides it
    float sunGlow = 1.0f;
    float cloudCover = 0.4f;  // 0 to 1
    Color cloudColor = Color::white;
    Color cloudShade{0.78f, 0.83f, 0.92f};
    float stars = 0.0f;           // brightness
    float rotation = 0.0f;        // of clouds and stars, in degrees
    float verticalOffset = 0.0f;  // a positive one lowers the horizon
    FIELDS(SkyLook, zenith, horizon, ground, sunSize, sunGlow, cloudCover, cloudColor, cloudShade, stars,
           rotation, verticalOffset)
};

// How a surface is drawn: vertex colour times `color` times `mainTexture`, lit as the shader says, plus the
// emission. A ".material" file is this record as JSON. Copy one with MakeAsset<Material>(*shared).
struct Material {
    static constexpr std::array extensions{".material"};
    static Asset<Material> Load(const ResourceFile& aFile);

    enum class Shader {
        Lit,
        Paint,  // lit, and mirrors the sky by its gloss: bodywork, glass, chrome, ice
        Water,  // paint with moving ripples
        Unlit,
        Sky,
    };
    NESTED_ENUM_NAMES(Shader, Lit, Paint, Water, Unlit, Sky)
    enum class Blend { Opaque, Cutout, Alpha, Additive };
    NESTED_ENUM_NAMES(Blend, Opaque, Cutout, Alpha, Additive)

    std::string name;  // the file's, unless it gives one
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    Color color = Color::white;
    Asset<Texture> mainTexture;
    Vector2 textureOffset;
    Vector2 textureScale = Vector2::one;
    Vector2 scroll;  // texture coordinates a second, in the picture only
    Color emissionColor = Color::black;
    Asset<Texture> emissionTexture;  // multiplies the emission colour
    float gloss = 0.6f;              // 0 to 1
    float rim = 0.0f;  // up to 1 fades the faces that look at the camera, down to -1 those seen edge-on
    bool fog = true;
    bool doubleSided = false;
    float depthBias = 0.0f;  // 1 or 2 wins against a surface in the same plane: road markings
    int order = 0;           // blended materials are drawn in rising order, and within one from far to near
    SkyLook sky;

    // Named values that the shaders above have no field for, kept for whoever reads them.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Asset<Texture>, std::less<>> textures;
    std::vector<std::string> keywords;
    FIELDS(Material, name, shader, blend, color, mainTexture, textureOffset, textureScale, scroll,
           emissionColor, emissionTexture, gloss, rim, fog, doubleSided, depthBias, order, sky, floats,
           colors, textures, keywords)

    // "_Color", "_TintColor", "_EmissionColor", "_MainTex", "_ShadowTex", "_Rotation" and "_VerticalOffset"
    // name the fields above. A property that the material lacks reads as 0, clear or none.
    bool HasProperty(std::string_view aName) const;
    float GetFloat(std::string_view aName) const;
    void SetFloat(std::string_view aName, float aValue);
    Color GetColor(std::string_view aName) const;
    void SetColor(std::string_view aName, Color aColor);
    Asset<Texture> GetTexture(std::string_view aName) const;
    void SetTexture(std::string_view aName, Asset<Texture> aTexture);
    bool HasKeyword(std::string_view aKeyword) const;
    void SetKeyword(std::string_view aKeyword, bool anEnabled);

    bool IsBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};
