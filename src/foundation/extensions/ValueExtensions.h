#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Asset.h"

class UiText;
struct Sprite;

// Small conversions of plain values.

// Each raises an error when the array is too short.
namespace ArrayExtensions {
Vector3 ToVector3(std::span<const float> anArray);
Color ToColor(std::span<const float> anArray);
Quaternion ToQuaternion(std::span<const float> anArray);
}  // namespace ArrayExtensions

namespace QuaternionExtensions {
std::array<float, 4> ToArray(Quaternion q);
}

namespace ColorExtensions {
std::array<float, 4> ToArray(Color aColor);
// Alpha is the lowest byte and blue the highest.
int ToARGB(Color aColor);
float GetBrightness(Color aColor);
}  // namespace ColorExtensions

namespace IntegerExtensions {
// The next number, or `wrap` once that would pass `max`.
int WrapAdd(int i, int max, int wrap = 1);
Color FromARGB(int aInt);
}  // namespace IntegerExtensions

namespace StringExtensions {
std::string FirstCharToUpper(std::string_view str);
std::string FirstCharToLower(std::string_view str);
}  // namespace StringExtensions

namespace TextExtension {
void SetAlpha(UiText& aText, float anAlpha);
}

namespace SpriteExtension {
Asset<Sprite> GetSpriteByName(const std::vector<Asset<Sprite>>& sprites, std::string_view aName);
}
