#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

// A text in its object's rectangle. It is never cut off: one that does not fit is set smaller. Vertically it
// is aligned by its capitals. Its mesh has one quad for each letter of the layout, spaces included.
class UiText final : public Graphic {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    NESTED_ENUM_NAMES(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

    // 0 for the left alignments, 0.5 for the centred ones and 1 for the right ones.
    float HorizontalAlignment() const { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }
    // At full size and without wrapping.
    float PreferredWidth() const;
    // That of the mesh built last.
    const TextLayout& Layout() const { return layout; }

    std::string text;
    Asset<Font> font;
    float fontSize = 20.0f;
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    bool italic = false;
    bool richText = false;
    float tracking = 0.0f;     // added between letters, as a share of the font size
    float lineSpacing = 1.3f;  // from baseline to baseline, likewise
    DERIVED_FIELDS(UiText, Graphic, text, font, fontSize, alignment, wrap, italic, richText, tracking,
                   lineSpacing)

private:
    void Fill(UiMesh& aMesh, Rect aRect, float aDensity) override;
    float LayOutToFit(Vector2 aSpace);
    float LayoutHeight() const;

    TextLayout layout;
};
