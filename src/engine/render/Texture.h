#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/scene/Resources.h"

// A picture for materials and the interface; coordinates start at the bottom left. It is plain data until
// it is first drawn, and a file's pixels are only decoded when they are needed. A camera can draw into one.
class Texture {
public:
    static constexpr std::array extensions{".png"};
    static Asset<Texture> Load(const ResourceFile& aFile);

    Texture() = default;
    explicit Texture(Image anImage);
    // Transparent, as a camera's target.
    Texture(int aWidth, int aHeight);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return image.width; }
    int Height() const { return image.height; }

    // Not what a camera drew into it: Graphics::Render gives that.
    const Image& Pixels() const;
    void SetPixels(Image anImage);
    // The nearest pixel, repeating.
    Color PixelAt(Vector2 aUv) const;

    std::string name;
    bool repeats = true;  // otherwise its edge pixels go on
    bool mipmaps = true;  // smaller versions for drawing it far away; a glyph atlas wants none
    // False when whoever set the pixels keeps them anyway, as a glyph atlas does: once the device holds the
    // picture the texture lets go of its own copy, and its pixels read as empty until they are set again.
    bool keepsPixels = true;

private:
    friend class GpuTexture;

    // Once the device holds a file's picture its pixels are let go; they are read again if asked for.
    void ReleasePixels() const;

    mutable Image image;
    std::filesystem::path file;  // none once the pixels were set
    mutable std::filesystem::path undecodedFile;
    int revision = 0;
    mutable std::shared_ptr<void> drawData;
};
