#include "engine/render/gl/GpuTexture.h"

#include <GLES3/gl3.h>
// Needs the types of the header above.
#include <GLES2/gl2ext.h>

#include <malloc.h>

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/gl/Rasteriser.h"

namespace {
constexpr float anisotropy = 8.0f;
constexpr size_t largePicture = 8 << 20;  // bytes, as of a sheet of interface art

void ReturnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool DeviceTextHas(GLenum aText, std::string_view aPart) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(aText))).find(aPart) !=
           std::string_view::npos;
}

// Blending between levels doubles the cost of a fetch in software, and anisotropy stalls it altogether.
void SetMipmapSampling(bool aRepeats) {
    const bool software = RasterisesInSoftware();
    static const bool anisotropic = !software && DeviceTextHas(GL_EXTENSIONS, "texture_filter_anisotropic");
    SetSampling(software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, aRepeats);
    if (anisotropic) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

// Each texel becomes the average of the two by two that it covers; an odd size's last row or column counts
// twice. The pixels are premultiplied, so alpha weighs the colours as it should. The smaller picture takes
// the first places of the same pixels: every texel read lies at or after the one written.
void HalveInPlace(Color32* somePixels, int& aWidth, int& aHeight) {
    const int width = std::max(aWidth / 2, 1);
    const int height = std::max(aHeight / 2, 1);
    const auto at = [&](int anX, int aY) { return somePixels[static_cast<size_t>(aY) * aWidth + anX]; };
    const auto mean = [](int a, int b, int c, int d) {
        return static_cast<uint8_t>((a + b + c + d + 2) / 4);
    };
    for (int y = 0; y < height; ++y) {
        const int top = std::min(2 * y, aHeight - 1);
        const int bottom = std::min(2 * y + 1, aHeight - 1);
        for (int x = 0; x < width; ++x) {
            const int left = std::min(2 * x, aWidth - 1);
            const int right = std::min(2 * x + 1, aWidth - 1);
            const Color32 a = at(left, top), b = at(right, top), c = at(left, bottom), d = at(right, bottom);
            somePixels[static_cast<size_t>(y) * width + x] = {
                mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                mean(a.a, b.a, c.a, d.a)};
        }
    }
    aWidth = width;
    aHeight = height;
}

// The smaller versions are made here rather than by the device. The software rasteriser makes its own
// slowly (a track's first picture took 0.12 s longer), and a texture whose versions it made then cost about
// a millisecond of the calling thread the first time in each frame that a blended surface near the camera
// sampled it: the car's own shadow, a muzzle flash, spray. They are made in the sent pixels themselves,
// which are let go or were a copy anyway, since a window's allocator keeps whatever is freed.
void UploadSmallerVersions(Image& aSent) {
    int width = aSent.width;
    int height = aSent.height;
    for (int level = 1; width > 1 || height > 1; ++level) {
        HalveInPlace(aSent.pixels.data(), width, height);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     aSent.pixels.data());
    }
}

// In the device's order: premultiplied, and from the bottom row up.
void PremultiplyFromBottom(Image& anImage) {
    for (Color32& pixel : anImage.pixels) {
        const auto scaled = [&](int aPart) { return static_cast<uint8_t>((aPart * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    const auto row = [&](int aY) {
        return anImage.pixels.begin() + static_cast<ptrdiff_t>(aY) * anImage.width;
    };
    for (int top = 0, bottom = anImage.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(row(top), row(top + 1), row(bottom));
}
}  // namespace

void SetSampling(unsigned aMinification, unsigned aMagnification, bool aRepeats) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(aMinification));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(aMagnification));
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, direction, aRepeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GpuTexture::Bind(const Texture& aTexture, int aUnit) {
    if (!aTexture.drawData) aTexture.drawData = std::make_shared<GpuTexture>();
    auto& texture = *static_cast<GpuTexture*>(aTexture.drawData.get());
    glActiveTexture(GL_TEXTURE0 + aUnit);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    if (texture.revision != aTexture.revision) texture.Upload(aTexture);
}

void GpuTexture::Upload(const Texture& aTexture) {
    const Image& image = aTexture.Pixels();
    const size_t bytes = image.pixels.size() * sizeof(Color32);
    revision = aTexture.revision;
    // Pixels that are let go once the device holds them are put in its order where they lie rather than
    // beside a copy: the interface's sheet alone is 13 MB.
    Image copy;
    Image& sent = aTexture.file.empty() && aTexture.keepsPixels ? (copy = image) : aTexture.image;
    PremultiplyFromBottom(sent);
    // Sampling that wants the smaller versions, set first, has the device make room for all of them at once.
    const bool smallerVersions = aTexture.mipmaps && !image.pixels.empty();
    smallerVersions ? SetMipmapSampling(aTexture.repeats)
                    : SetSampling(GL_LINEAR, GL_LINEAR, aTexture.repeats);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sent.width, sent.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sent.pixels.data());
    if (smallerVersions) UploadSmallerVersions(sent);
    aTexture.ReleasePixels();
    copy = {};
    // The window has the allocator keep what is freed, for the rasteriser's bins of every frame. The pages
    // of a large picture, decoded once and now the device's alone, would stay resident for nothing.
    if (bytes >= largePicture) ReturnFreedPages();
}

void GpuTexture::CopyFromFramebuffer(const Texture& aTexture) {
    Bind(aTexture, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, aTexture.Width(), aTexture.Height());
    if (aTexture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}
