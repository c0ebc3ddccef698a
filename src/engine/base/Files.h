#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files as bytes. Both raise an error that names the file and the reason.
std::string ReadFile(const std::filesystem::path& aPath);

// Creates the folders on the way.
void WriteFile(const std::filesystem::path& aPath, std::string_view aBytes);
