/*
 * Turns a list of drawn sprites into one picture and a layout that tells where each sprite lies in
 * it. Equal images share one slot, so the slots are collected first, then given places, and only
 * then filled with pixels. The slots point into the caller's sprites and own nothing. The layout
 * looks each sprite up again by its pixels, and both outputs are written last, after the checks
 * that can raise an error here.
 */
#include "bake/sprites/SheetWriter.h"

#include <bit>

#include "bake/core/Job.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace bake {
namespace {

// Each sprite's edge pixels are repeated this far, so that its smaller versions do not take in the
// neighbours.
constexpr int margin = 4;
// Each pass of SpreadColour moves the colour outward by one pixel, so this is also its reach in
// pixels.
constexpr int colourSpread = 4;

struct Slot {
    const Image* image;
    int x = 0, y = 0;
};

// The length with a margin on both sides, rounded up to a multiple of the margin: 10 becomes 18
// and then 20, while 8 becomes exactly 16.
int Padded(int aLength) {
    return (aLength + 3 * margin - 1) / margin * margin;
}

// Filtering mixes in the colour of clear pixels, so those beside a shape take its colour instead of black.
void SpreadColour(Image& anImage) {
    std::vector<bool> coloured(anImage.pixels.size());
    for (size_t i = 0; i < coloured.size(); ++i) coloured[i] = anImage.pixels[i].a > 0;
    for (int pass = 0; pass < colourSpread; ++pass) {
        // A pass reads only what was coloured before it began. Reading the live flags would drag a
        // colour along the whole scan direction in a single pass.
        const std::vector<bool> sources = coloured;
        const int count = std::ssize(sources);
        for (int i = 0; i < count; ++i) {
            for (const int neighbour : {i - 1, i + 1, i - anImage.width, i + anImage.width}) {
                if (coloured[i] || neighbour < 0 || neighbour >= count || !sources[neighbour]) continue;
                anImage.pixels[i] = anImage.pixels[neighbour];
                // The pixel takes the colour but stays clear, so the shape itself does not grow.
                anImage.pixels[i].a = 0;
                coloured[i] = true;
            }
        }
    }
}

Image WithMargin(const Image& anImage) {
    Image padded(anImage.width + 2 * margin, anImage.height + 2 * margin);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) = anImage.At(std::clamp(x - margin, 0, anImage.width - 1),
                                         std::clamp(y - margin, 0, anImage.height - 1));
        }
    }
    SpreadColour(padded);
    return padded;
}

// Lays the slots out in rows, tallest first, and returns a sheet of the size that they need.
Image Pack(std::vector<Slot>& someSlots) {
    // The stable sort keeps sprites of equal height in the order they came, so the same input
    // gives the same layout.
    std::ranges::stable_sort(someSlots, std::greater(),
                             [](const Slot& aSlot) { return aSlot.image->height; });
    int area = 0, widest = 1;
    for (const Slot& slot : someSlots) {
        area += Padded(slot.image->width) * Padded(slot.image->height);
        widest = std::max(widest, Padded(slot.image->width));
    }
    // The width is a power of two that holds at least the widest slot: an area of 5000 has a root
    // of about 70.7, which is cut to 70 and raised to 128.
    const int width = std::bit_ceil(static_cast<unsigned>(std::max<double>(widest, std::sqrt(area))));
    int x = 0, top = 0, bottom = 1;
    for (Slot& slot : someSlots) {
        // The first slot of a row is its tallest, so later ones never push the row's bottom
        // further down. With no slots at all, the starting values leave a sheet of 1 by 1.
        if (x + Padded(slot.image->width) > width) {
            x = 0;
            top = bottom;
        }
        slot.x = std::exchange(x, x + Padded(slot.image->width));
        slot.y = top;
        bottom = std::max(bottom, top + Padded(slot.image->height));
    }
    return Image(width, bottom);
}

auto FindSlot(const std::vector<Slot>& someSlots, const Image& anImage) {
    return std::ranges::find_if(someSlots, [&](const Slot& aSlot) {
        return aSlot.image->width == anImage.width && aSlot.image->pixels == anImage.pixels;
    });
}

}  // namespace

void WriteSheet(Job& aJob, const std::string& anAddress, const std::vector<SheetSprite>& someSprites) {
    std::vector<Slot> slots;
    for (const SheetSprite& sprite : someSprites) {
        if (sprite.image.pixels.empty()) Raise("the sprite \"{}\" is empty", sprite.name);
        if (FindSlot(slots, sprite.image) == slots.end()) slots.push_back({&sprite.image});
    }
    Image sheet = Pack(slots);
    for (const Slot& slot : slots) sheet.Paste(WithMargin(*slot.image), slot.x, slot.y);

    SheetLayout layout{.density = sheetDensity, .sprites = {}};
    for (const auto& [name, image, border] : someSprites) {
        // The first loop stored a slot for each distinct image, so this search finds one, perhaps
        // that of an equal sprite with another name.
        const Slot& slot = *FindSlot(slots, image);
        // The entry leaves out the margin, so it covers just the sprite's own pixels.
        const SheetLayout::Entry entry{slot.x + margin, slot.y + margin, image.width, image.height, border};
        if (!layout.sprites.emplace(name, entry).second) Raise("there are two sprites named \"{}\"", name);
    }
    aJob.Write(anAddress + ".png", sheet.ToPng());
    aJob.Write(anAddress + ".sheet", ToJson(layout));
}

}  // namespace bake
