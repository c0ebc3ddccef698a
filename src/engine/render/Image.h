#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

// Pixels with straight alpha, row by row from the top.
struct Image {
    Image() = default;
    Image(int aWidth, int aHeight, Color32 aFill = {0, 0, 0, 0});

    // Raises an error for anything that is not a PNG.
    static Image FromPng(std::string_view aBytes);
    std::string ToPng() const;
    void SavePng(const std::filesystem::path& aFile) const;

    Color32& At(int anX, int aY) { return pixels[static_cast<size_t>(aY) * width + anX]; }
    Color32 At(int anX, int aY) const { return pixels[static_cast<size_t>(aY) * width + anX]; }

    // Each new pixel averages the ones that it covers, weighted by alpha.
    Image Resized(int aWidth, int aHeight) const;
    // Replaces the pixels below it; what falls outside is dropped.
    void Paste(const Image& anImage, int aLeft, int aTop);

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};
