/*
 * Reads a sheet's layout, loads the texture at the same address, and cuts it into named sprites
 * that share it.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/render/Texture.h"

Asset<SpriteSheet> SpriteSheet::Load(const ResourceFile& aFile) {
    const auto layout = FromJsonFile<SheetLayout>(aFile.path);
    const auto texture = Resources::Load<Texture>(aFile.address);
    if (!texture) Raise("{} has no picture beside it", aFile.path.string());
    texture->repeats = false;

    auto sheet = MakeAsset<SpriteSheet>();
    // Kept as floats so that the divisions of whole pixels below give fractions.
    const float width = texture->Width(), height = texture->Height();
    for (const auto& [name, entry] : layout.sprites) {
        // Entries count down from the top, uv up from the bottom: y 10 and height 30 in a picture
        // 100 high start at 0.6.
        const Rect uv{entry.x / width, 1.0f - (entry.y + entry.height) / height, entry.width / width,
                      entry.height / height};
        const Vector2 size{entry.width / layout.density, entry.height / layout.density};
        sheet->sprites[name] = MakeAsset<Sprite>(Sprite{name, size, entry.border, uv, texture});
    }
    return sheet;
}

Asset<Sprite> SpriteSheet::Find(std::string_view aName) const {
    const auto found = sprites.find(aName);
    return found == sprites.end() ? nullptr : found->second;
}
