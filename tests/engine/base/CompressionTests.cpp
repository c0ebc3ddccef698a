/*
 * Packs a repetitive text and checks that it shrinks, comes back byte for byte, and raises an
 * Error when cut short or altered.
 */
#include "engine/base/Compression.h"
#include "engine/base/Error.h"
#include "support/TestSupport.h"

namespace {

std::string Repetitive() {
    std::string bytes;
    // The numbers repeat after 97 records, which leaves enough repetition to shrink more than
    // tenfold.
    for (int i = 0; i < 20000; ++i) bytes += "vertex " + std::to_string(i % 97) + ";";
    return bytes;
}

}  // namespace

TEST(Compression, PacksSmallerAndUnpacksTheSameBytes) {
    const std::string bytes = Repetitive();
    const std::string packed = Compression::Pack(bytes);
    EXPECT_LT(packed.size() * 10, bytes.size());
    EXPECT_TRUE(Compression::IsPacked(packed));
    EXPECT_FALSE(Compression::IsPacked(bytes));
    EXPECT_FALSE(Compression::IsPacked("ab"));
    EXPECT_EQ(Compression::Unpack(packed), bytes);
    EXPECT_EQ(Compression::Unpack(Compression::Pack("")), "");
}

TEST(Compression, RefusesDamagedOrCutShortData) {
    const std::string packed = Compression::Pack(Repetitive());
    EXPECT_THROW(Compression::Unpack(packed.substr(0, packed.size() / 2)), Error);
    std::string damaged = packed;
    // XOR with a nonzero value is sure to change the byte while the length stays the same.
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);
    EXPECT_THROW(Compression::Unpack(damaged), Error);
    EXPECT_THROW(Compression::Unpack(packed.substr(0, 3)), Error);
}
