/*
 * Reads and writes whole files in binary mode, so line endings stay as they are, and raises on
 * failure.
 */
#include "engine/base/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/Error.h"

std::string ReadFile(const std::filesystem::path& aPath) {
    std::error_code error;
    const auto size = std::filesystem::file_size(aPath, error);
    if (error) Raise("cannot read {}: {}", aPath.string(), error.message());
    // The size is known, so one read fills the string; an empty file reads zero bytes and
    // succeeds.
    std::string bytes(size, '\0');
    std::ifstream file(aPath, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        Raise("cannot read {}: {}", aPath.string(), std::strerror(errno));
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& aPath, std::string_view aBytes) {
    std::error_code ignored;  // opening the file reports the failure, with the better reason
    std::filesystem::create_directories(aPath.parent_path(), ignored);
    std::ofstream file(aPath, std::ios::binary);
    file.write(aBytes.data(), static_cast<std::streamsize>(aBytes.size()));
    // Closing flushes what is still buffered, so a late failure such as a full disk shows in the
    // check below.
    file.close();
    if (!file) Raise("cannot write {}: {}", aPath.string(), std::strerror(errno));
}
