#pragma once

#include <filesystem>

// The engine as a whole.
class Engine {
public:
    // Indexes the content, installs every module and applies the project settings. It opens no window and
    // no sound device. Raises an error when the content is missing or malformed.
    static void Install(const std::filesystem::path& aContentFolder);
};
