/*
 * Encodes samples as WAV or Ogg Vorbis by letting libsndfile write through callbacks into a string
 * in memory. Encode checks the samples, opens the virtual file, writes in blocks and closes it,
 * after which the bytes are complete. For Ogg, FixOggSerial then walks the finished pages and
 * rewrites their serial numbers and checksums in place, which leaves the length unchanged.
 */
#include "bake/sounds/AudioEncoder.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/base/Error.h"

namespace bake {
namespace {

// A growing file in memory for libsndfile's virtual input and output.
struct MemoryFile {
    std::string bytes;
    // Where the next read or write happens. A seek may put it past the end; a later write then
    // fills the gap with zero bytes.
    sf_count_t at = 0;
};

// The lambdas capture nothing, as they must to become C function pointers; the MemoryFile reaches
// them through the user pointer given to sf_open_virtual.
SF_VIRTUAL_IO MemoryCalls() {
    SF_VIRTUAL_IO calls{};
    calls.get_filelen = [](void* aFile) { return sf_count_t(static_cast<MemoryFile*>(aFile)->bytes.size()); };
    calls.seek = [](sf_count_t anOffset, int aWhence, void* aFile) {
        auto& file = *static_cast<MemoryFile*>(aFile);
        const sf_count_t base = aWhence == SEEK_SET   ? 0
                                : aWhence == SEEK_CUR ? file.at
                                                      : sf_count_t(file.bytes.size());
        file.at = std::max<sf_count_t>(0, base + anOffset);
        return file.at;
    };
    calls.read = [](void* aBuffer, sf_count_t aCount, void* aFile) {
        auto& file = *static_cast<MemoryFile*>(aFile);
        const sf_count_t count = std::clamp<sf_count_t>(sf_count_t(file.bytes.size()) - file.at, 0, aCount);
        std::memcpy(aBuffer, file.bytes.data() + file.at, size_t(count));
        file.at += count;
        return count;
    };
    calls.write = [](const void* aBuffer, sf_count_t aCount, void* aFile) {
        auto& file = *static_cast<MemoryFile*>(aFile);
        // Grows the file but never shrinks it, so a header rewritten at the front leaves the sound
        // data behind it alone.
        if (file.bytes.size() < size_t(file.at + aCount)) file.bytes.resize(size_t(file.at + aCount));
        std::memcpy(file.bytes.data() + file.at, aBuffer, size_t(aCount));
        file.at += aCount;
        return aCount;
    };
    calls.tell = [](void* aFile) { return static_cast<MemoryFile*>(aFile)->at; };
    return calls;
}

void CheckRange(const std::vector<float>& aSamples) {
    const auto loudest = std::ranges::max_element(aSamples, {}, [](float x) { return std::abs(x); });
    if (loudest != aSamples.end() && !(std::abs(*loudest) <= 1.0f))
        Raise("a sample of {} would clip", *loudest);
}

std::string Encode(const std::vector<float>& aSamples, int aChannels, int aSampleRate, int aFormat,
                   const double* aQuality) {
    CheckRange(aSamples);
    MemoryFile file;
    SF_VIRTUAL_IO calls = MemoryCalls();
    SF_INFO info{};
    info.channels = aChannels;
    info.samplerate = aSampleRate;
    info.format = aFormat;
    SNDFILE* sound = sf_open_virtual(&calls, SFM_WRITE, &info, &file);
    if (!sound) Raise("libsndfile cannot write this format: {}", sf_strerror(nullptr));
    // Has to be set before the first samples are written. The command takes a pointer to non-const
    // data, hence the copy.
    if (aQuality) {
        double quality = *aQuality;
        sf_command(sound, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    const sf_count_t frames = sf_count_t(aSamples.size()) / aChannels;
    // The Vorbis encoder takes its input a block at a time; one huge write overruns it.
    constexpr sf_count_t block = 4096;
    sf_count_t written = 0;
    while (written < frames) {
        // 10000 frames go out as 4096, 4096 and 1808.
        const sf_count_t count = std::min(block, frames - written);
        const sf_count_t done = sf_writef_float(sound, aSamples.data() + written * aChannels, count);
        written += done;
        if (done != count) break;
    }
    // Closing flushes what the encoder still holds into the file, so the bytes are not complete
    // before it. It also comes before the check below, so that the handle is freed on a short
    // write too.
    sf_close(sound);
    if (written != frames) Raise("libsndfile wrote {} of {} frames", written, frames);
    return std::move(file.bytes);
}

// The page checksum of the Ogg format: CRC-32 with polynomial 0x04C11DB7, unreflected, starting at 0.
uint32_t OggChecksum(const char* aPage, size_t aSize) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < aSize; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ uint8_t(aPage[i])) & 0xFF];
    return crc;
}

void WriteLittle32(char* aTo, uint32_t aValue) {
    for (int i = 0; i < 4; ++i) aTo[i] = char((aValue >> (8 * i)) & 0xFF);
}

// Gives every page of the single stream the same fixed serial number and a checksum to match.
void FixOggSerial(std::string& aBytes) {
    constexpr uint32_t serial = 0x47524D52u;
    size_t at = 0;
    // A page starts with 27 fixed bytes, the last of which counts the segments; a table with one
    // length byte per segment follows. Lengths of 255 and 10 make a page of 27 + 2 + 265 = 294
    // bytes.
    while (at + 27 <= aBytes.size()) {
        if (aBytes.compare(at, 4, "OggS") != 0) Raise("the Ogg encoder wrote no page at byte {}", at);
        const size_t segments = uint8_t(aBytes[at + 26]);
        if (at + 27 + segments > aBytes.size()) Raise("a cut Ogg page");
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments; ++i) size += uint8_t(aBytes[at + 27 + i]);
        if (at + size > aBytes.size()) Raise("a cut Ogg page");
        char* page = aBytes.data() + at;
        WriteLittle32(page + 14, serial);
        // The checksum covers the new serial, and its own field as zero, so both must be written
        // before it is computed.
        WriteLittle32(page + 22, 0);
        WriteLittle32(page + 22, OggChecksum(page, size));
        at += size;
    }
}

}  // namespace

std::string EncodeWav(const std::vector<float>& aSamples, int aChannels, int aSampleRate) {
    return Encode(aSamples, aChannels, aSampleRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16, nullptr);
}

std::string EncodeOgg(const std::vector<float>& aSamples, int aChannels, int aSampleRate, double aQuality) {
    std::string bytes = Encode(aSamples, aChannels, aSampleRate, SF_FORMAT_OGG | SF_FORMAT_VORBIS, &aQuality);
    FixOggSerial(bytes);
    return bytes;
}

}  // namespace bake
