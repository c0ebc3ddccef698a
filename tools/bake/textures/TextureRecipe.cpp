/*
 * Paints a texture pixel by pixel from a stack of layers. For each layer a strength is worked out
 * from repeated figures, noise, cells and specks, which multiply one another, and that strength
 * decides how far the layer changes the colour below it. All randomness comes from hashing integer
 * positions with a seed, so a recipe gives the same picture each time and the pixels do not depend
 * on one another. The lattice wraps at the pattern's period, which lets noise and cells continue
 * across the texture's edges.
 */
#include "bake/textures/TextureRecipe.h"

#include "engine/base/Error.h"

namespace bake {
namespace {

constexpr int largestSide = 4096;
constexpr Vector2 warpBumps{6.0f, 6.0f};

// The same number from 0 to 1 for the same three integers.
float Scatter(int anX, int aY, int aSeed) {
    uint32_t bits = static_cast<uint32_t>(anX) * 0x8da6b343u + static_cast<uint32_t>(aY) * 0xd8163841u +
                    static_cast<uint32_t>(aSeed) * 0xcb1ab31fu;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
    // Only the upper 24 bits are kept, which a float holds exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 15)) >> 8) / 16777216.0f;
}

// A lattice of random numbers that wraps around the texture.
float Lattice(int anX, int aY, Vector2 aPeriod, int aSeed) {
    const auto wrap = [](int aValue, float aLength) {
        const int length = std::max(RoundToInt(aLength), 1);
        // The second remainder brings negative positions into range: with a length of 6, -1
        // becomes 5.
        return (aValue % length + length) % length;
    };
    return Scatter(wrap(anX, aPeriod.x), wrap(aY, aPeriod.y), aSeed);
}

float Noise(Vector2 aPlace, Vector2 aBumps, int anOctaves, int aSeed) {
    float sum = 0.0f;
    float weights = 0.0f;
    // Each octave doubles the bumps and weighs 0.55 times the one before. Two octaves weigh 1 and
    // 0.55, and the sum is divided by 1.55 to keep the range.
    for (int octave = 0; octave < std::max(anOctaves, 1); ++octave, aBumps *= 2.0f) {
        const Vector2 p = Scale(aPlace, aBumps);
        const int x = FloorToInt(p.x);
        const int y = FloorToInt(p.y);
        const auto row = [&](int aY) {
            return SmoothStep(Lattice(x, aY, aBumps, aSeed + octave),
                              Lattice(x + 1, aY, aBumps, aSeed + octave), p.x - std::floor(p.x));
        };
        const float weight = std::pow(0.55f, static_cast<float>(octave));
        sum += SmoothStep(row(y), row(y + 1), p.y - std::floor(p.y)) * weight;
        weights += weight;
    }
    return sum / weights;
}

// How much nearer the nearest of some scattered points is than the second nearest.
float Cells(Vector2 aPlace, Vector2 aCount, int aSeed) {
    const Vector2 p = Scale(aPlace, aCount);
    float nearest = infinity;
    float second = infinity;
    // Each lattice cell holds one point, so the search covers the place's own cell and the eight
    // around it.
    for (int y = FloorToInt(p.y) - 1; y <= FloorToInt(p.y) + 1; ++y) {
        for (int x = FloorToInt(p.x) - 1; x <= FloorToInt(p.x) + 1; ++x) {
            const Vector2 point{static_cast<float>(x) + Lattice(x, y, aCount, aSeed),
                                static_cast<float>(y) + Lattice(x, y, aCount, aSeed + 1)};
            const float distance = Distance(p, point);
            // The second must be updated first, as it needs the old nearest. With 0.3 and 0.5
            // known, a distance of 0.2 makes the second 0.3 and then the nearest 0.2.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    }
    return Clamp01(second - nearest);
}

// A band with softened borders: the value is 0.5 right at a border and reaches 1 half an edge
// further in. With a low of 0.2 and an edge of 0.1, that is at 0.25.
float Between(float aLow, float aHigh, float aValue, float anEdge) {
    return Clamp01(std::min(aValue - aLow, aHigh - aValue) / anEdge + 0.5f);
}

// The product of the patterns that repeat.
float Figures(const LayerRecipe& aLayer, Vector2 aPlace, Vector2 aPixel) {
    const Vector2 repeats{static_cast<float>(aLayer.repeat[0]), static_cast<float>(aLayer.repeat[1])};
    Vector2 p = Scale(aPlace, repeats);
    const int row = FloorToInt(p.y);
    // Odd rows are shifted before the column is found, so that the shift moves whole figures. The
    // test also holds for negative rows, whose remainder is -1.
    if (row % 2 != 0) p.x += aLayer.stagger;
    const int column = FloorToInt(p.x);
    // The seed here is the layer's own, without its place in the stack, so layers with the same
    // seed, repeats and stagger leave out the same figures.
    if (Lattice(column, row, repeats, aLayer.seed + 7) >= aLayer.chance) return 0.0f;
    p -= {std::floor(p.x), std::floor(p.y)};

    float strength = 1.0f - aLayer.vary * Lattice(column, row, repeats, aLayer.seed + 8);
    if (aLayer.rect) {
        const auto [left, bottom, right, top] = *aLayer.rect;
        // The edge is at least one pixel wide, measured in figures: 4 repeats over 64 pixels give
        // 0.0625.
        strength *= Between(left, right, p.x, std::max(aLayer.soft, aPixel.x * repeats.x)) *
                    Between(bottom, top, p.y, std::max(aLayer.soft, aPixel.y * repeats.y));
    }
    if (aLayer.disc) {
        const auto [x, y, radius] = *aLayer.disc;
        strength *= InverseLerp(radius, 0.0f, Distance(p, {x, y}));
    }
    if (aLayer.ramp) {
        const auto [fromX, fromY, toX, toY] = *aLayer.ramp;
        const Vector2 run{toX - fromX, toY - fromY};
        // Dividing the dot product by the squared length gives 0 at the start of the ramp and 1 at
        // its end, without a square root.
        strength *= InverseLerp(0.0f, run.LengthSquared(), Dot(p - Vector2{fromX, fromY}, run));
    }
    return strength;
}

float Strength(const LayerRecipe& aLayer, int aSeed, int anX, int aY, Vector2 aPixel) {
    Vector2 place = Scale({static_cast<float>(anX) + 0.5f, static_cast<float>(aY) + 0.5f}, aPixel);
    if (aLayer.warp != 0.0f) {
        const Vector2 push{Noise(place, warpBumps, 3, aSeed + 20), Noise(place, warpBumps, 3, aSeed + 30)};
        // The noise is moved from the range 0 to 1 to the range -1 to 1, so the warp pushes both
        // ways.
        place += (push * 2.0f - Vector2::one) * aLayer.warp;
    }
    float strength = Figures(aLayer, place, aPixel);
    if (aLayer.noise) strength *= Noise(place, *aLayer.noise, aLayer.octaves, aSeed);
    if (aLayer.cells) strength *= Cells(place, *aLayer.cells, aSeed);
    // One number decides whether the pixel has a speck, another how strong it is; 0.1 marks about
    // a tenth of the pixels. Whole pixel positions are used, so the warp does not move specks.
    if (aLayer.specks)
        strength *= Scatter(anX, aY, aSeed) < *aLayer.specks ? Scatter(anX, aY, aSeed + 1) : 0.0f;
    // With levels of 0.2 and 0.6, a strength of 0.4 becomes 0.5, and a power of 2 makes that 0.25.
    return std::pow(InverseLerp(aLayer.levels.x, aLayer.levels.y, strength), aLayer.power);
}

Color Blended(Color aBelow, const LayerRecipe& aLayer, float aStrength) {
    const float cover = aStrength * aLayer.color.a;
    switch (aLayer.blend) {
        case LayerBlend::Multiply: return Lerp(aBelow, aBelow * aLayer.color.WithAlpha(1.0f), cover);
        case LayerBlend::Add: return aBelow + aLayer.color.WithAlpha(0.0f) * cover;
        case LayerBlend::Erase: return aBelow.WithAlpha(aBelow.a * (1.0f - cover));
        case LayerBlend::Keep: return aBelow.WithAlpha(aBelow.a * cover);
        case LayerBlend::Over: break;
    }
    // The layer's share of the colour grows where little lies below: a cover of 0.5 over an alpha
    // of 0.5 gives an alpha of 0.75 and a share of two thirds. Over nothing the share is 1.
    const float alpha = Lerp(aBelow.a, 1.0f, cover);
    return Lerp(aBelow, aLayer.color, alpha > 0.0f ? cover / alpha : 0.0f).WithAlpha(alpha);
}

}  // namespace

Image PaintTexture(const TextureRecipe& aRecipe) {
    const auto [width, height] = aRecipe.size;
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
        Raise("size: each side is from 1 to {}", largestSide);
    }
    const Vector2 pixel{1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)};
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color color = aRecipe.color;
            int seed = 0;
            for (const LayerRecipe& layer : aRecipe.layers) {
                seed += 100;  // so that two layers of one pattern differ
                color = Blended(color, layer, Strength(layer, seed + layer.seed * 1000, x, y, pixel));
            }
            // Recipes count y upward from the bottom, so their first row goes into the image's
            // last.
            image.At(x, height - 1 - y) = Color32::From(color);
        }
    }
    return image;
}

}  // namespace bake
