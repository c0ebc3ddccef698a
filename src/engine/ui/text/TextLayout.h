#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

class Font;

// A text broken into lines. Lengths are shares of the font size.
struct TextLayout {
    struct Letter {
        char32_t character;
        float x = 0.0f;  // from the start of its line
        std::optional<Color> color;
    };

    struct Line {
        std::vector<Letter> letters;
        float width = 0.0f;
    };

    struct Rules {
        float tracking = 0.0f;
        float wrapWidth = infinity;  // lines break at a space; a word that is longer stays whole
        bool richText = false;       // <color=#rgb> colours up to </color>; other tags are dropped
    };

    TextLayout() = default;
    TextLayout(std::string_view aUtf8, const Font& aFont, const Rules& someRules);

    float Width() const;

    std::vector<Line> lines;
};
