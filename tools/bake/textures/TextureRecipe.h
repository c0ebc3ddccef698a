#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace bake {

enum class LayerBlend { Over, Multiply, Add, Erase, Keep };
ENUM_NAMES(LayerBlend, Over, Multiply, Add, Erase, Keep)

// One coat of a texture, as docs/content/textures.md describes it. Its strength at a point is the product
// of the patterns that it gives; with none it covers everything. Places run from 0 to 1, from the bottom
// left.
struct LayerRecipe {
    std::optional<std::array<float, 4>> rect;  // left, bottom, right, top
    std::optional<std::array<float, 3>> disc;  // centre and radius: 1 in the middle, falling to 0
    std::optional<std::array<float, 4>> ramp;  // from 0 at the first point to 1 at the second
    std::optional<Vector2> noise;              // bumps across and up; it tiles
    std::optional<Vector2> cells;              // 0 along cracks, rising inside the cells; it tiles
    std::optional<float> specks;               // the share of pixels

    std::array<int, 2> repeat{1, 1};  // of rect, disc and ramp
    float stagger = 0.0f;             // the shift of every other row of repeats, as for bricks
    float chance = 1.0f;              // the share of repeats that are drawn
    float vary = 0.0f;                // how much weaker a repeat may be
    float soft = 0.0f;                // the width of a rect's edge
    float warp = 0.0f;                // how far noise pushes the patterns about
    int octaves = 4;
    int seed = 0;
    Vector2 levels{0.0f, 1.0f};  // the strengths that become none and full; swap them to invert
    float power = 1.0f;

    Color color = Color::white;
    LayerBlend blend = LayerBlend::Over;

    FIELDS(LayerRecipe, rect, disc, ramp, noise, cells, specks, repeat, stagger, chance, vary, soft, warp,
           octaves, seed, levels, power, color, blend)
};

struct TextureRecipe {
    std::array<int, 2> size{128, 128};
    Color color = Color::white;
    std::vector<LayerRecipe> layers;

    FIELDS(TextureRecipe, size, color, layers)
};

Image PaintTexture(const TextureRecipe& aRecipe);

}  // namespace bake
