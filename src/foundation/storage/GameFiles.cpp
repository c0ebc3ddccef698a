/*
 * Does the file work behind the GameFiles templates: making folders, joining paths and passing a
 * file to the JSON reader.
 */
#include "foundation/storage/GameFiles.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

void GameFiles::CheckAndCreateFolder(std::string_view aFolderName) {
    // Both locations are the one data folder on this platform.
    CheckAndCreateFolder(Application::DataFolder().string(), aFolderName);
}

void GameFiles::CheckAndCreateFolder(std::string_view aPath, std::string_view aFolderName) {
    const std::filesystem::path folder = std::filesystem::path(aPath) / aFolderName;
    Log::Info("[GameFiles] CheckAndCreateFolder(). Full path: {}/{}", aPath, aFolderName);
    if (dataLocation != DataLocations::DataPath) return;
    // With this argument the filesystem calls report failure instead of throwing it, so a folder
    // that cannot be made costs a log line and the caller goes on.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) std::filesystem::create_directories(folder, error);
    if (error)
        Log::Error("[GameFiles] CheckAndCreateFolder(). Cannot create {}: {}", folder.string(),
                   error.message());
}

// Puts no separator between the parts, so aPath must end in one: "saves" and "a.json" would give
// "savesa.json".
std::string GameFiles::Joined(std::string_view aPath, std::string_view aFilename) {
    std::string file(aPath);
    file += aFilename;
    Log::Info("[GameFiles] Load(). Full path: {}", file);
    return file;
}

void GameFiles::ReadFile(const std::string& aFile, const TypeInfo& aType, void* aRecord) {
    ReadJsonFile(aFile, aType, aRecord);
}
