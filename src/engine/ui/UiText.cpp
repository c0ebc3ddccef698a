/*
 * Lays a text out at a size that fits, then adds a quad for each letter, line by line downwards.
 * Layout lengths are shares of the font size, so they are multiplied by the size before use. The
 * layout stays in the member, where Layout() hands it to others after the mesh is built.
 */
#include "engine/ui/UiText.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace {

constexpr float italicSlant = 0.2f;
constexpr int largestPixelSize = 256;  // a larger text stretches glyphs of this size
// Shrinking goes by steps, so that a text that keeps changing does not flood the atlas with sizes.
constexpr float shrinkStep = 0.93f;
constexpr int mostShrinkSteps = 16;

}  // namespace

float UiText::PreferredWidth() const {
    return font ? TextLayout(text, *font, {.tracking = tracking, .richText = richText}).Width() * fontSize
                : 0.0f;
}

float UiText::LayoutHeight() const {
    // From the top of the first line's capitals to the last baseline: three lines spaced 1.3 with
    // capitals of 0.7 give 3.3.
    return font->CapHeight() + lineSpacing * static_cast<float>(layout.lines.size() - 1);
}

// Returns the font size that fits.
float UiText::LayOutToFit(Vector2 aSpace) {
    float size = fontSize;
    for (int step = 0;; ++step, size *= shrinkStep) {
        // Only wrapping depends on the size; without it, one layout serves all steps.
        if (wrap || step == 0)
            layout = TextLayout(text, *font, {tracking, wrap ? aSpace.x / size : infinity, richText});
        const bool fits = layout.Width() * size <= aSpace.x && LayoutHeight() * size <= aSpace.y;
        // After the last step the size, about 31% of the full one, is taken even if it does not
        // fit.
        if (fits || step == mostShrinkSteps) return size;
    }
}

void UiText::Fill(UiMesh& aMesh, Rect aRect, float aDensity) {
    if (!font) return;
    const float size = LayOutToFit(aRect.Size());
    const int pixelSize = std::clamp(RoundToInt(size * aDensity), 1, largestPixelSize);
    // Below the limit a glyph pixel covers one screen pixel. At it, glyphs are stretched: size 512
    // gives 2 units to a pixel.
    const float unitsPerPixel = pixelSize == largestPixelSize ? size / largestPixelSize : 1.0f / aDensity;
    // Pens go to whole pixels to keep glyphs sharp: at density 2, 10.3 becomes 10.5.
    const auto snap = [&](float aLength) { return Round(aLength * aDensity) / aDensity; };

    const float capHeight = font->CapHeight() * size;
    // Relies on the enum's order, three to a row: top 0, middle 0.5, bottom 1.
    const float shareAbove = static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
    float baseline = aRect.Max().y - (aRect.height - LayoutHeight() * size) * shareAbove - capHeight;

    aMesh.texture = GlyphAtlas::AtlasTexture();
    for (const TextLayout::Line& line : layout.lines) {
        const float start = aRect.x + (aRect.width - line.width * size) * HorizontalAlignment();
        for (const TextLayout::Letter& letter : line.letters) {
            const auto [area, uv] = GlyphAtlas::Find(*font, letter.character, pixelSize);
            const Vector2 pen{snap(start + letter.x * size), snap(baseline)};
            aMesh.AddRect(
                Rect::FromCorners(pen + area.Min() * unitsPerPixel, pen + area.Max() * unitsPerPixel), uv,
                letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
            if (!italic) continue;
            for (UiVertex& vertex : aMesh.quads.back()) {
                // Slants around half the capitals' height, so the upper part goes right, the lower
                // part left, and the letter keeps its place.
                vertex.position.x += (vertex.position.y - pen.y - capHeight * 0.5f) * italicSlant;
            }
        }
        baseline -= lineSpacing * size;
    }
}
