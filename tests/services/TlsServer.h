#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

// A TLS server on 127.0.0.1 with a self-signed certificate, serving the files of a folder: the library's own
// test server, run as a child process. Nothing when the machine has no `openssl` program.
class TlsServer {
public:
    explicit TlsServer(const std::filesystem::path& aFolder);
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    bool Running() const { return port != 0; }
    std::string Url(std::string_view aPath) const;

private:
    pid_t child = 0;
    int port = 0;
};
