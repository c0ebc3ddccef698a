#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file reading and writing for the player's files. Failures come back as error codes, because a full
// disk or a read-only folder must not stop the game.
namespace PlayerFiles {

std::error_code Read(const std::filesystem::path& aFile, std::string& aText);

// After a crash or a power cut at any moment the file holds its old or its new text, whole. Creates the
// folder when it is missing.
std::error_code Replace(const std::filesystem::path& aFile, std::string_view aText);

// The first of "<stem>.damaged-1<extension>", "<stem>.damaged-2<extension>", ... that does not exist.
std::filesystem::path UnusedDamagedName(const std::filesystem::path& aFile);

}  // namespace PlayerFiles
