/*
 * Runs a second copy of the current executable, with its standard output going into a pipe that
 * the parent drains to the end before it collects the exit status.
 */
#include "playtest/Child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace

std::optional<std::string> RunChild(const std::vector<std::string>& someArguments, int& aStatus) {
    const std::string program = ThisProgram().string();
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    for (const std::string& argument : someArguments)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        dup2(channel[1], STDOUT_FILENO);
        if (FILE* nothing = std::fopen("/dev/null", "w")) dup2(fileno(nothing), STDERR_FILENO);
        close(channel[0]);
        close(channel[1]);
        execv(program.c_str(), arguments.data());
        // Reached only if execv fails. _exit ends the forked copy without flushing the stdio
        // buffers it inherited, which would print the parent's pending output twice.
        _exit(127);
    }
    // The parent's own write end has to be closed before reading: while it stays open, read never
    // reports the end and the loop would not finish.
    close(channel[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t read; (read = ::read(channel[0], buffer, sizeof buffer)) > 0;) output.append(buffer, read);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return std::nullopt;
    aStatus = WEXITSTATUS(status);
    return output;
}
