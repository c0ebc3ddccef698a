#include "engine/render/Texture.h"

#include <stb_image.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

Asset<Texture> Texture::Load(const ResourceFile& aFile) {
    auto texture = MakeAsset<Texture>();
    texture->name = aFile.name;
    texture->undecoded = ReadFile(aFile.path);
    texture->file = aFile.path.string();
    const auto* bytes = reinterpret_cast<const stbi_uc*>(texture->undecoded.data());
    if (!stbi_info_from_memory(bytes, static_cast<int>(texture->undecoded.size()), &texture->image.width,
                               &texture->image.height, nullptr)) {
        Raise("{}: not a readable picture", aFile.path.string());
    }
    return texture;
}

Texture::Texture(Image anImage) : image(std::move(anImage)) {}

Texture::Texture(int aWidth, int aHeight) : repeats(false), mipmaps(false), image(aWidth, aHeight) {}

const Image& Texture::Pixels() const {
    if (!undecoded.empty()) {
        // Blank from here on if the file turns out to be damaged, so that the error is raised once.
        image = Image(image.width, image.height);
        try {
            image = Image::FromPng(std::exchange(undecoded, {}));
        } catch (const std::exception& error) {
            Raise("{}: {}", file, error.what());
        }
    }
    return image;
}

void Texture::SetPixels(Image anImage) {
    image = std::move(anImage);
    undecoded.clear();
    ++revision;
}

Color Texture::PixelAt(Vector2 aUv) const {
    const Image& pixels = Pixels();
    if (pixels.pixels.empty()) return Color::clear;
    const auto index = [](float aCoordinate, int aSize) {
        return std::min(ToInt(Repeat(aCoordinate, 1.0f) * static_cast<float>(aSize)), aSize - 1);
    };
    return pixels.At(index(aUv.x, Width()), Height() - 1 - index(aUv.y, Height())).ToColor();
}
