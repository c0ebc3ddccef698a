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

// Each texel averages the two by two that it covers; an odd size's last row or column counts twice. The
// pixels are premultiplied, so alpha weighs the colours as it should.
Image HalfSize(const Image& anImage) {
    Image half(std::max(anImage.width / 2, 1), std::max(anImage.height / 2, 1));
    const auto mean = [](int a, int b, int c, int d) {
        return static_cast<uint8_t>((a + b + c + d + 2) / 4);
    };
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, anImage.height - 1);
        const int bottom = std::min(2 * y + 1, anImage.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, anImage.width - 1);
            const int right = std::min(2 * x + 1, anImage.width - 1);
            const Color32 a = anImage.At(left, top), b = anImage.At(right, top);
            const Color32 c = anImage.At(left, bottom), d = anImage.At(right, bottom);
            half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                             mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

// The smaller versions are made here rather than by the device. The software rasteriser makes its own
// slowly (a track's first picture took 0.12 s longer), and a texture whose versions it made then cost about
// a millisecond of the calling thread the first time in each frame that a blended surface near the camera
// sampled it: the car's own shadow, a muzzle flash, spray.
void UploadSmallerVersions(const Image& aLevelZero) {
    Image level = HalfSize(aLevelZero);
    for (int index = 1;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) return;
        level = HalfSize(level);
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
