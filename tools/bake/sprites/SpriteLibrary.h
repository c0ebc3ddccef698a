#pragma once

#include <string>
#include <vector>

#include "bake/sprites/SheetWriter.h"

namespace bake {

// Draws a whole SVG document into an image of that many pixels, with straight (not premultiplied) alpha.
Image RasteriseSvg(std::string_view anSvg, int aWidth, int aHeight);

// The drawn sprites: every <symbol> of the SVG files in "sprites/<sheet>/". All the files share their ids, so
// any sprite can use the paints and shapes of any other.
class SpriteLibrary {
public:
    explicit SpriteLibrary(Job& aJob);

    // Raises an error for a name that no sheet has.
    std::string AddressOf(std::string_view aName) const;
    std::vector<SheetSprite> Draw(std::string_view aSheet) const;

    static std::string SheetOf(
        const std::string& aSourceFile);  // empty for a file outside the sheets' folders
    static std::string SheetAddress(std::string_view aSheet) { return "Textures/2D/" + std::string(aSheet); }

private:
    struct Symbol {
        std::string name, sheet;
        Vector2 size;
        Sprite::Border border;
    };

    void AddSymbol(std::string_view aTag, const std::string& aFile);

    std::vector<Symbol> symbols;
    std::string sources;
};

}  // namespace bake
