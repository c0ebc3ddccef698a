#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/base/Strings.h"
#include "engine/math/Rect.h"
#include "engine/scene/Asset.h"

class SpriteSheet;
class Texture;
struct ResourceFile;

// A named part of a sheet's texture. Its address is the sheet's, "#" and its name.
struct Sprite {
    using Container = SpriteSheet;

    // The edges that keep their size when the sprite is stretched.
    struct Border {
        float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
        FIELDS(Border, left, bottom, right, top)
    };

    std::string name;
    Vector2 size;  // in canvas units, like the border
    Border border;
    Rect uv;
    Asset<Texture> texture;
};

// What a ".sheet" file holds. It describes the ".png" of the same name.
struct SheetLayout {
    // In pixels from the top left; the border is in canvas units.
    struct Entry {
        int x = 0, y = 0, width = 0, height = 0;
        Sprite::Border border;
        FIELDS(Entry, x, y, width, height, border)
    };

    float density = 1.0f;  // pixels to a canvas unit
    std::map<std::string, Entry> sprites;
    FIELDS(SheetLayout, density, sprites)
};

// The sprites that share one texture, searched by name.
class SpriteSheet {
public:
    static constexpr std::array extensions{".sheet"};
    static Asset<SpriteSheet> Load(const ResourceFile& aFile);

    // None for a name that the sheet lacks.
    Asset<Sprite> Find(std::string_view aName) const;

private:
    StringMap<Asset<Sprite>> sprites;
};
