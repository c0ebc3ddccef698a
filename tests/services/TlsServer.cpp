/*
 * Serves a folder over HTTPS for a test by running the openssl program twice, first to make a key
 * and a certificate there, then to serve the files. The constructor waits for the first run to
 * end, because the second reads what it wrote, and then polls until a connection succeeds. Only
 * then is `port` set, while `child` is set as soon as the server starts, so the destructor also
 * stops a server that never answered.
 */
#include "TlsServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Returns 0 once the child is started, or else an error number. It does not wait, so the caller
// has to reap the child.
int Run(const std::vector<std::string>& anArguments, const std::filesystem::path& aFolder, pid_t* aChild) {
    std::vector<char*> arguments;
    for (const std::string& argument : anArguments) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes folder, so relative names such as key.pem resolve there and the test
    // keeps its own working directory.
    posix_spawn_file_actions_addchdir_np(&actions, aFolder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(aChild, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Port 0 in the zeroed address lets the system choose a port, which getsockname then reads
    // back.
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool Accepts(int aPort) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(aPort));
    const bool accepted = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(probe);
    return accepted;
}

}  // namespace

TlsServer::TlsServer(const std::filesystem::path& aFolder) {
    pid_t maker = 0;
    if (Run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
             "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", "key.pem", "-out",
             "cert.pem"},
            aFolder, &maker) != 0)
        return;
    int status = 0;
    if (waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return;

    const int chosen = FreePort();
    if (Run({"openssl", "s_server", "-quiet", "-accept", fmt::format("127.0.0.1:{}", chosen), "-cert",
             "cert.pem", "-key", "key.pem", "-WWW"},
            aFolder, &child) != 0) {
        // A failed spawn leaves the pid unspecified, and the destructor would signal whatever it
        // held.
        child = 0;
        return;
    }
    // 100 tries 50 ms apart give the server about five seconds; after that `port` stays 0 and
    // Running() is false.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Accepts(chosen)) {
            port = chosen;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TlsServer::~TlsServer() {
    if (child == 0) return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

std::string TlsServer::Url(std::string_view aPath) const {
    return fmt::format("https://127.0.0.1:{}{}", port, aPath);
}
