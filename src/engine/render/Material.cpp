/*
 * Loads materials from JSON and reads and writes their values by name. The Find templates decide
 * where a name lives, a field or one of the maps, and the getters, setters and HasProperty go
 * through them, so that they agree. On an unknown name a getter returns a default, while a setter
 * adds a map entry.
 */
#include "engine/render/Material.h"

#include "engine/base/Json.h"
#include "engine/scene/LinkFields.h"

namespace {
// Each gives the place of a named property in a material, const or not, or none.
template <class Map>
auto* FindIn(Map& aMap, std::string_view aName) {
    // The maps compare with std::less<>, so this lookup needs no temporary string.
    const auto found = aMap.find(aName);
    return found == aMap.end() ? nullptr : &found->second;
}

template <class AnyMaterial>
auto* FindFloat(AnyMaterial& aMaterial, std::string_view aName) {
    // These names reach the sky only while the shader is Sky. Under another shader they go to the
    // map, and a value stored there is not carried over when the shader changes.
    if (aMaterial.shader == Material::Shader::Sky) {
        if (aName == "_Rotation") return &aMaterial.sky.rotation;
        if (aName == "_VerticalOffset") return &aMaterial.sky.verticalOffset;
    }
    return FindIn(aMaterial.floats, aName);
}

template <class AnyMaterial>
auto* FindColor(AnyMaterial& aMaterial, std::string_view aName) {
    // Both names share one field, so setting either changes the other.
    if (aName == "_Color" || aName == "_TintColor") return &aMaterial.color;
    if (aName == "_EmissionColor") return &aMaterial.emissionColor;
    return FindIn(aMaterial.colors, aName);
}

template <class AnyMaterial>
auto* FindTexture(AnyMaterial& aMaterial, std::string_view aName) {
    if (aName == "_MainTex" || aName == "_ShadowTex") return &aMaterial.mainTexture;
    return FindIn(aMaterial.textures, aName);
}
}  // namespace

Asset<Material> Material::Load(const ResourceFile& aFile) {
    auto material = MakeAsset<Material>(FromJsonFile<Material>(aFile.path));
    if (material->name.empty()) material->name = aFile.name;
    return material;
}

bool Material::HasProperty(std::string_view aName) const {
    // This asks whether the name has a place, not whether it holds something: "_MainTex" is
    // present even with no texture.
    return FindFloat(*this, aName) || FindColor(*this, aName) || FindTexture(*this, aName);
}

float Material::GetFloat(std::string_view aName) const {
    const float* value = FindFloat(*this, aName);
    return value ? *value : 0.0f;
}

void Material::SetFloat(std::string_view aName, float aValue) {
    // Only a missing name builds a string key and adds an entry.
    float* value = FindFloat(*this, aName);
    (value ? *value : floats[std::string(aName)]) = aValue;
}

Color Material::GetColor(std::string_view aName) const {
    const Color* value = FindColor(*this, aName);
    return value ? *value : Color::clear;
}

void Material::SetColor(std::string_view aName, Color aColor) {
    Color* value = FindColor(*this, aName);
    (value ? *value : colors[std::string(aName)]) = aColor;
}

Asset<Texture> Material::GetTexture(std::string_view aName) const {
    const Asset<Texture>* value = FindTexture(*this, aName);
    return value ? *value : nullptr;
}

void Material::SetTexture(std::string_view aName, Asset<Texture> aTexture) {
    Asset<Texture>* value = FindTexture(*this, aName);
    (value ? *value : textures[std::string(aName)]) = std::move(aTexture);
}

bool Material::HasKeyword(std::string_view aKeyword) const {
    return std::ranges::find(keywords, aKeyword) != keywords.end();
}

void Material::SetKeyword(std::string_view aKeyword, bool anEnabled) {
    // Erasing first keeps an enabled keyword from being listed twice; it moves to the end.
    std::erase(keywords, aKeyword);
    if (anEnabled) keywords.emplace_back(aKeyword);
}
