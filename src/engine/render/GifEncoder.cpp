/*
 * Turns a film into the bytes of a GIF with one palette for all frames. EncodeGif samples the
 * film, builds the palette from the samples, writes the header and the optional repeat block, and
 * then one timed image for each frame. The library hands its output to Append, which collects it
 * in a string. Check turns a failed library call into an error.
 */
#include "engine/render/GifEncoder.h"

#include <gif_lib.h>

#include "engine/base/Error.h"

namespace {
constexpr int paletteSize = 256;
constexpr int colorDepth = 8;

// The colours of a film, and the nearest of them to any other.
class Palette {
public:
    // Median cut: the box of samples that is longest along some channel is halved until there are enough.
    explicit Palette(std::vector<Color32> aSamples) {
        std::vector<Box> boxes{Measure(aSamples)};
        while (boxes.size() < paletteSize) {
            Box& longest = *std::ranges::max_element(boxes, {}, &Box::length);
            // The longest box has a single colour, so the others do too and no split would help.
            // Palette entries left over stay black.
            if (longest.length == 0) break;
            const std::span<Color32> samples = longest.samples;
            // A box with some length holds at least two samples, so neither half is empty and Mean
            // does not divide by zero.
            const size_t half = samples.size() / 2;
            std::ranges::nth_element(samples, samples.begin() + half, {}, longest.channel);
            // Written before push_back, which may move the boxes and leave this reference
            // dangling.
            longest = Measure(samples.first(half));
            boxes.push_back(Measure(samples.subspan(half)));
        }
        std::ranges::transform(boxes, colors.begin(), Mean);
    }

    GifPixelType Nearest(Color32 aColor) {
        // Colours that agree in the upper six bits of each channel share the entry found for the
        // first of them: red 200 to 203 all fall under 50. White gives the highest index, 2^18 -
        // 1.
        std::optional<GifPixelType>& known = nearest[aColor.r / 4 << 12 | aColor.g / 4 << 6 | aColor.b / 4];
        if (!known) {
            const auto distance = [&](GifColorType aChoice) {
                const int r = aChoice.Red - aColor.r, g = aChoice.Green - aColor.g,
                          b = aChoice.Blue - aColor.b;
                return r * r + g * g + b * b;
            };
            known = std::ranges::min_element(colors, {}, distance) - colors.begin();
        }
        return *known;
    }

    std::array<GifColorType, paletteSize> colors{};

private:
    struct Box {
        std::span<Color32> samples;
        uint8_t Color32::*channel = &Color32::r;
        int length = 0;
    };

    static Box Measure(std::span<Color32> aSamples) {
        Box box{aSamples};
        for (const auto channel : {&Color32::r, &Color32::g, &Color32::b}) {
            const auto [lowest, highest] = std::ranges::minmax(aSamples, {}, channel);
            // A later channel has to be strictly longer, so red wins ties. Samples of one colour
            // keep length 0, which marks the box as not worth splitting.
            if (highest.*channel - lowest.*channel > box.length)
                box = {aSamples, channel, highest.*channel - lowest.*channel};
        }
        return box;
    }

    static GifColorType Mean(const Box& aBox) {
        const auto mean = [&](uint8_t Color32::*aChannel) {
            size_t sum = 0;
            for (const Color32 sample : aBox.samples) sum += sample.*aChannel;
            return static_cast<GifByteType>(sum / aBox.samples.size());
        };
        return {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b)};
    }

    // By six bits of each channel. Braces would make a list of one optional holding 1 << 18.
    std::vector<std::optional<GifPixelType>> nearest = std::vector<std::optional<GifPixelType>>(1 << 18);
};

std::vector<Color32> Sample(std::span<const Image> aFrames, const GifFormat& aFormat) {
    std::vector<Color32> samples;
    // Steps below 1 count as 1, or the loops would not end. The first pixel of the first frame is
    // taken whatever the steps, so the palette has a sample to start from.
    for (size_t frame = 0; frame < aFrames.size(); frame += std::max(aFormat.frameStep, 1)) {
        const std::vector<Color32>& pixels = aFrames[frame].pixels;
        for (size_t i = 0; i < pixels.size(); i += std::max(aFormat.pixelStep, 1))
            samples.push_back(pixels[i]);
    }
    return samples;
}

void Check(int aResult) {
    if (aResult != GIF_OK) Raise("cannot encode the GIF");
}

void PutRepeat(GifFileType* aGif, int aRepeat) {
    constexpr std::string_view loopingBlock = "NETSCAPE2.0";
    // The count follows the block's id of 1, low byte first: 300 becomes 44, 1. Zero means for
    // ever.
    const GifByteType count[] = {1, static_cast<GifByteType>(aRepeat),
                                 static_cast<GifByteType>(aRepeat >> 8)};
    Check(EGifPutExtensionLeader(aGif, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(aGif, loopingBlock.size(), loopingBlock.data()));
    Check(EGifPutExtensionBlock(aGif, sizeof count, count));
    Check(EGifPutExtensionTrailer(aGif));
}

void PutFrame(GifFileType* aGif, const Image& aFrame, int aHundredths, Palette& aPalette) {
    const GraphicsControlBlock timing{DISPOSE_DO_NOT, false, aHundredths, NO_TRANSPARENT_COLOR};
    GifByteType block[4];
    Check(EGifPutExtension(aGif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&timing, block)),
                           block));
    // Without a colour map of its own the image uses the film's palette. It covers the whole
    // screen, so the frame before needs no clearing.
    Check(EGifPutImageDesc(aGif, 0, 0, aFrame.width, aFrame.height, false, nullptr));
    std::vector<GifPixelType> indices(aFrame.pixels.size());
    std::ranges::transform(aFrame.pixels, indices.begin(),
                           [&](Color32 aColor) { return aPalette.Nearest(aColor); });
    Check(EGifPutLine(aGif, indices.data(), static_cast<int>(indices.size())));
}

int Append(GifFileType* aGif, const GifByteType* aData, int aSize) {
    static_cast<std::string*>(aGif->UserData)->append(reinterpret_cast<const char*>(aData), aSize);
    // The library takes any other count for a failed write.
    return aSize;
}
}  // namespace

std::string EncodeGif(std::span<const Image> aFrames, const GifFormat& aFormat,
                      FunctionRef<void(float)> aProgress) {
    if (aFrames.empty() || aFrames.front().pixels.empty()) Raise("nothing was recorded");
    Palette palette(Sample(aFrames, aFormat));

    // Declared before the GIF, because closing still appends to it, also when an error unwinds.
    std::string bytes;
    const auto close = [](GifFileType* aGif) { EGifCloseFile(aGif, nullptr); };
    std::unique_ptr<GifFileType, decltype(close)> gif(EGifOpen(&bytes, Append, nullptr));
    Check(gif ? GIF_OK : GIF_ERROR);
    // The extension blocks for timing and repeating belong to GIF89a. The version goes out with
    // the screen description, so it has to be set first.
    EGifSetGifVersion(gif.get(), true);
    const ColorMapObject colors{paletteSize, colorDepth, false, palette.colors.data()};
    Check(
        EGifPutScreenDesc(gif.get(), aFrames.front().width, aFrames.front().height, colorDepth, 0, &colors));
    if (aFormat.repeat >= 0) PutRepeat(gif.get(), aFormat.repeat);

    // Delays are whole hundredths, so they alternate to keep the film's true length.
    const auto hundredthsAt = [&](size_t aFrame) {
        // The moment a frame starts, rounded down. At 15 frames a second these are 0, 6, 13 and
        // 20, so the delays run 6, 7, 7 and fifteen frames take exactly 100.
        return static_cast<int>(aFrame * 100) / std::max(aFormat.framesPerSecond, 1);
    };
    for (size_t i = 0; i < aFrames.size(); ++i) {
        PutFrame(gif.get(), aFrames[i], hundredthsAt(i + 1) - hundredthsAt(i), palette);
        aProgress(static_cast<float>(i + 1) / static_cast<float>(aFrames.size()));
    }
    // Closing writes the end of the file, so it has to come before the bytes are returned.
    gif.reset();
    return bytes;
}
