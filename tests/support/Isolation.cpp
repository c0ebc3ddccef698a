/*
 * Runs checks in forked children, so that a crash or a changed mount stays out of the test
 * process. Fork carries the check's text back through a pipe, and the exit status tells a finished
 * check from one that could not start. RunOnPrivateDisk first gives the child its own mounts, on
 * which MakeReadOnly and FillDisk then work.
 */
#include "support/Isolation.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace {

constexpr int noPrivateMounts = 77;
// Never empty, since an empty text means that the check passed.
const std::string unfinished = "the check did not finish";

// A pipe may take only part of the text at a time, so the rest is offered again until nothing is
// left or a write fails.
void WriteAll(int aDescriptor, std::string_view aText) {
    while (!aText.empty()) {
        const ssize_t written = write(aDescriptor, aText.data(), aText.size());
        if (written <= 0) return;
        aText.remove_prefix(static_cast<size_t>(written));
    }
}

// The child's exit status and what it wrote, or nothing when it died.
std::optional<std::pair<int, std::string>> Fork(const std::function<int(int aReport)>& aBody) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(channel[0]);
        const int status = aBody(channel[1]);
        close(channel[1]);
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(status);
    }
    // While the parent held this end open, its read would never see the end of the report.
    close(channel[1]);
    std::string report;
    char block[4096];
    // The pipe is drained before waitpid, since a child with a report larger than the pipe holds
    // would block in write and never exit.
    while (const ssize_t count = read(channel[0], block, sizeof block)) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        report.append(block, static_cast<size_t>(count));
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) return std::nullopt;
    return std::pair(WEXITSTATUS(status), report);
}

}  // namespace

std::string RunInChild(const std::function<std::string()>& aCheck) {
    const auto result = Fork([&](int aReport) {
        WriteAll(aReport, aCheck());
        return 0;
    });
    return result && result->first == 0 ? result->second : unfinished;
}

std::optional<std::string> RunOnPrivateDisk(const std::filesystem::path& aFolder, int aKilobytes,
                                            const std::function<std::string()>& aCheck) {
    const auto result = Fork([&](int aReport) {
        const std::string size = "size=" + std::to_string(aKilobytes) + "k";
        // A new namespace can still share mount events with the old one, so everything is made
        // private before the tmpfs is mounted.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("scratch", aFolder.c_str(), "tmpfs", 0, size.c_str()) != 0) {
            return noPrivateMounts;
        }
        WriteAll(aReport, aCheck());
        return 0;
    });
    if (result && result->first == noPrivateMounts) return std::nullopt;
    return result && result->first == 0 ? result->second : unfinished;
}

// A fresh read-only view is laid over the folder, since files that are open for writing would keep the
// file system itself from being made read-only.
bool MakeReadOnly(const std::filesystem::path& aFolder) {
    // Linux ignores the read-only flag on the first bind, hence the second call.
    return mount(aFolder.c_str(), aFolder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, aFolder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool FillDisk(const std::filesystem::path& aFolder) {
    const int file = open((aFolder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const std::vector<char> block(4096, 'x');
    while (write(file, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(file);
    return full;
}
