/*
 * Moves whole files between disk and memory through raw descriptors and hands back errno as an
 * error code. Replace never writes into the target itself: it fills and syncs a draft, renames
 * that over the target, then syncs the folder.
 */
#include "engine/platform/PlayerFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class OpenFile {
public:
    // The mode 0644 matters only when O_CREAT makes a new file. O_CLOEXEC keeps the descriptor out
    // of programs that the process starts.
    OpenFile(const std::filesystem::path& aPath, int aFlags)
        : descriptor(open(aPath.c_str(), aFlags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

std::error_code WriteDurably(const std::filesystem::path& aFile, std::string_view aText) {
    const OpenFile file(aFile, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0) return LastError();
    // One write may take only part of the text, so the loop drops what was taken and goes on with
    // the rest. An interrupted call is simply repeated.
    while (!aText.empty()) {
        const ssize_t written = write(file.descriptor, aText.data(), aText.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) aText.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.descriptor) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::error_code PlayerFiles::Read(const std::filesystem::path& aFile, std::string& aText) {
    aText.clear();
    const OpenFile file(aFile, O_RDONLY);
    if (file.descriptor < 0) return LastError();
    char block[16384];
    // Zero means the end of the file and ends the loop; -1 counts as true, so failures reach the
    // check inside.
    while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) aText.append(block, static_cast<std::size_t>(count));
    }
    return {};
}

std::error_code PlayerFiles::Replace(const std::filesystem::path& aFile, std::string_view aText) {
    const std::filesystem::path folder = aFile.has_parent_path() ? aFile.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    // The draft lies in the target's own folder because a rename is atomic only within one file
    // system.
    const std::filesystem::path draft = aFile.string() + ".new";
    error = WriteDurably(draft, aText);
    if (!error && std::rename(draft.c_str(), aFile.c_str()) != 0) error = LastError();
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // The new name is durable only once its folder is. Not every file system can sync a folder.
    const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.descriptor >= 0 && fsync(directory.descriptor) != 0 && errno != EINVAL) return LastError();
    return {};
}

// For "preferences.json" the first candidate is "preferences.damaged-1.json"; the original
// extension stays last.
std::filesystem::path PlayerFiles::UnusedDamagedName(const std::filesystem::path& aFile) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = aFile;
        name.replace_extension(".damaged-" + std::to_string(number) + aFile.extension().string());
        std::error_code ignored;
        if (!std::filesystem::exists(name, ignored)) return name;
    }
}
