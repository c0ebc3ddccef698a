#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whole buffers packed with zstd, for baked files that are large and repetitive, such as a track's
// geometry. A packed buffer announces itself by the format's magic number, so a reader can take either form
// of a file. Unpacking refuses a frame that does not state its size, states more than `maxUnpacked`, or is
// damaged, with an error that says which.
namespace Compression {

inline constexpr size_t maxUnpacked = size_t{1} << 30;

// `aLevel` from 1 (fastest) to 19 (smallest).
std::string Pack(std::string_view aBytes, int aLevel = 6);
bool IsPacked(std::string_view aBytes);
std::string Unpack(std::string_view aBytes);
// The same into a byte list, for a reader that wants one.
std::vector<unsigned char> UnpackBytes(std::string_view aBytes);

}  // namespace Compression
