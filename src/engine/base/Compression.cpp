/*
 * Wraps zstd's one-call functions for whole buffers and turns their error codes into raised
 * errors. Both unpackers share one template, which reads the size from the frame header, allocates
 * that much and checks the result against it.
 */
#include "engine/base/Compression.h"

#include <zstd.h>

#include <cstring>

#include "engine/base/Error.h"

namespace Compression {

std::string Pack(std::string_view aBytes, int aLevel) {
    // The bound is the largest result possible for this input; the string is cut to the real size
    // afterwards.
    std::string packed(ZSTD_compressBound(aBytes.size()), '\0');
    const size_t size = ZSTD_compress(packed.data(), packed.size(), aBytes.data(), aBytes.size(), aLevel);
    if (ZSTD_isError(size)) Raise("packing failed: {}", ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

bool IsPacked(std::string_view aBytes) {
    if (aBytes.size() < 4) return false;
    uint32_t magic = 0;
    // Copied out, because the bytes need not be aligned for a uint32_t.
    std::memcpy(&magic, aBytes.data(), sizeof magic);
    return magic == ZSTD_MAGICNUMBER;
}

namespace {

size_t StatedSize(std::string_view aBytes) {
    const unsigned long long stated = ZSTD_getFrameContentSize(aBytes.data(), aBytes.size());
    if (stated == ZSTD_CONTENTSIZE_ERROR) Raise("the packed data is damaged");
    if (stated == ZSTD_CONTENTSIZE_UNKNOWN) Raise("the packed data does not state its size");
    // Checked before anything is allocated, so a damaged header cannot demand more than 1 GiB.
    if (stated > maxUnpacked) Raise("the packed data states {} bytes, more than can be unpacked", stated);
    return static_cast<size_t>(stated);
}

template <class Bytes>
Bytes UnpackAs(std::string_view aBytes) {
    const size_t stated = StatedSize(aBytes);
    // Parentheses matter: braces would make a list of two elements.
    Bytes bytes(stated, 0);
    const size_t size = ZSTD_decompress(bytes.data(), bytes.size(), aBytes.data(), aBytes.size());
    if (ZSTD_isError(size)) Raise("the packed data is damaged: {}", ZSTD_getErrorName(size));
    if (size != stated) Raise("the packed data holds {} bytes, not the {} it states", size, stated);
    return bytes;
}

}  // namespace

std::string Unpack(std::string_view aBytes) {
    return UnpackAs<std::string>(aBytes);
}

std::vector<unsigned char> UnpackBytes(std::string_view aBytes) {
    return UnpackAs<std::vector<unsigned char>>(aBytes);
}

}  // namespace Compression
