/*
 * Reworks the generated mesh of a UI element before it is drawn: one effect colours it from bottom
 * to top, one lays two shifted copies beneath it, and one spreads the letters of a text. Each
 * changes the quads in place, so their order on an object matters. KTextSpacing in particular
 * counts on the leading quads being the letters in layout order.
 */
#include "interface/buttons/MeshEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "interface/tweens/KTweenKinds.h"

namespace {

// Channels of the 32-bit colours that the effect blends, each cut to a whole step.
float Channel(float aFrom, float aTo, float aShare) {
    // Halfway from 0 to 1 gives 127.5 steps, which is cut to 127, or about 0.498.
    return std::floor((aFrom + aShare * (aTo - aFrom)) * 255.0f) / 255.0f;
}

}  // namespace

void KGradient::ModifyMesh(UiMesh& aMesh) {
    // Tweens on the same object overrule the authored colours. The alpha tween comes second, so
    // its value replaces the alpha that the colour tween gave the top.
    if (const Handle<KTweenColor> tint = Object().Get<KTweenColor>()) topColor = tint->value;
    if (const Handle<KTweenAlpha> fade = Object().Get<KTweenAlpha>()) {
        topColor.a = fade->value;
        bottomColor.a = fade->value;
    }
    if (aMesh.quads.empty()) return;
    float lowest = aMesh.quads.front()[0].position.y, highest = lowest;
    for (const UiQuad& quad : aMesh.quads) {
        for (const UiVertex& vertex : quad) {
            lowest = std::min(lowest, vertex.position.y);
            highest = std::max(highest, vertex.position.y);
        }
    }
    const float height = highest - lowest;
    for (UiQuad& quad : aMesh.quads) {
        for (UiVertex& vertex : quad) {
            // With a lowest point of 10 and a highest of 30, a vertex at 15 gets 0.25, a quarter
            // of the way from bottomColor to topColor. A mesh without height would divide by zero,
            // so it takes bottomColor throughout.
            const float share =
                height > 0.0f ? std::clamp((vertex.position.y - lowest) / height, 0.0f, 1.0f) : 0.0f;
            vertex.color = {
                Channel(bottomColor.r, topColor.r, share), Channel(bottomColor.g, topColor.g, share),
                Channel(bottomColor.b, topColor.b, share), Channel(bottomColor.a, topColor.a, share)};
        }
    }
}

void KBevelEmboss::ModifyMesh(UiMesh& aMesh) {
    // Counted once before the copies are added, so both calls work with the number of original
    // quads.
    const size_t glyphs = aMesh.quads.size();
    AddCopyBeneath(aMesh, glyphs, {effectDistance.x, -effectDistance.y}, effectColor);
    // The highlight is shifted exactly opposite to the first copy: a distance of (2, 2) gives (2,
    // -2) and (-2, 2).
    AddCopyBeneath(aMesh, glyphs, {-effectDistance.x, effectDistance.y}, highlightColor);
}

void KTextSpacing::ModifyMesh(UiMesh& aMesh) {
    const Handle<UiText> text = Object().Get<UiText>();
    if (!text) {
        Log::Warning("LetterSpacing: Missing Text component");
        return;
    }
    // The layout has one quad for each of its letters, line by line, and no quads for markup.
    const float step = spacing * text->fontSize / 100.0f;
    const float alignment = text->HorizontalAlignment();
    size_t quad = 0;
    for (const TextLayout::Line& line : text->Layout().lines) {
        const int letters = static_cast<int>(line.letters.size());
        // Shifts the line back by its share of the added width. Five letters with a step of 2 and
        // an alignment of 0.5 give 4, so the letters move by -4, -2, 0, 2 and 4, and the line
        // stays centred.
        const float lineOffset = static_cast<float>(letters - 1) * step * alignment;
        for (int letter = 0; letter < letters; ++letter, ++quad) {
            // The mesh may hold fewer quads than the layout has letters; the rest are then left
            // out.
            if (quad >= aMesh.quads.size()) return;
            for (UiVertex& vertex : aMesh.quads[quad]) vertex.position.x += step * letter - lineOffset;
        }
    }
}
