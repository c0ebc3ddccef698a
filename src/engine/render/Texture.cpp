/*
 * Holds a picture whose pixels come and go while its size stays. Load takes only the size from a
 * file and notes the path in undecodedFile; Pixels decodes it on first use, and ReleasePixels
 * frees the pixels and notes the path again. SetPixels cuts the tie to the file, so a later read
 * cannot bring the old picture back.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

Asset<Texture> Texture::Load(const ResourceFile& aFile) {
    auto texture = MakeAsset<Texture>();
    texture->name = aFile.name;
    const std::string file = ReadFile(aFile.path);
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    if (!stbi_info_from_memory(bytes, static_cast<int>(file.size()), &texture->image.width,
                               &texture->image.height, nullptr)) {
        Raise("{}: not a readable picture", aFile.path.string());
    }
    // Read again when the pixels are wanted: a run that draws nothing never holds the files.
    texture->file = aFile.path;
    texture->undecodedFile = aFile.path;
    return texture;
}

Texture::Texture(Image anImage) : image(std::move(anImage)) {}

Texture::Texture(int aWidth, int aHeight) : repeats(false), mipmaps(false), image(aWidth, aHeight) {}

const Image& Texture::Pixels() const {
    if (!undecodedFile.empty()) {
        const std::filesystem::path path = std::exchange(undecodedFile, {});
        try {
            image = Image::FromPng(ReadFile(path));
        } catch (const std::exception& error) {
            // Blank from here on, so that the error is raised once, naming the damaged file.
            image = Image(image.width, image.height);
            Raise("{}: {}", path.string(), error.what());
        }
    }
    return image;
}

void Texture::ReleasePixels() const {
    // Swapping frees the memory, which clear() need not do; width and height stay.
    if (!keepsPixels) std::vector<Color32>().swap(image.pixels);
    if (file.empty() || !undecodedFile.empty()) return;
    std::vector<Color32>().swap(image.pixels);
    undecodedFile = file;
}

void Texture::SetPixels(Image anImage) {
    image = std::move(anImage);
    file.clear();
    undecodedFile.clear();
    ++revision;
}

Color Texture::PixelAt(Vector2 aUv) const {
    const Image& pixels = Pixels();
    if (pixels.pixels.empty()) return Color::clear;
    const auto index = [](float aCoordinate, int aSize) {
        // With 8 pixels, -0.25 repeats to 0.75 and picks pixel 6; the minimum catches a product
        // rounded up to 8.
        return std::min(ToInt(Repeat(aCoordinate, 1.0f) * static_cast<float>(aSize)), aSize - 1);
    };
    // Rows are stored from the top, while v starts at the bottom.
    return pixels.At(index(aUv.x, Width()), Height() - 1 - index(aUv.y, Height())).ToColor();
}
