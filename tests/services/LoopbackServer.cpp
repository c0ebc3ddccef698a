/*
 * Plays one scripted HTTP reply to each client in turn on a worker thread, so that tests can meet
 * a good, a silent or an endless server. The constructor binds a port and starts the thread; Serve
 * accepts connections one by one, and Answer reads the request head, counts it and sends the
 * reply. The destructor raises the stopping flag, which the waiting and sending loops watch, and
 * joins the thread before it closes the listener.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr std::size_t maxRequestBytes = 8 * 1024;

// One send may take only part of the text, so the rest is tried again. MSG_NOSIGNAL makes a client
// that hung up an error return instead of a SIGPIPE that would end the test process.
void SendAll(int aConnection, std::string_view aText) {
    while (!aText.empty()) {
        const ssize_t sent = send(aConnection, aText.data(), aText.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        aText.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

LoopbackServer::LoopbackServer(Replies aReply, std::string aBody) : reply(aReply), body(std::move(aBody)) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one; getsockname reads it back for Url.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, maxConnections) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port = ntohs(address.sin_port);
    worker = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    stopping = true;
    // Wakes a worker blocked in accept, which then returns a negative value; without this the join
    // could wait forever.
    shutdown(listener, SHUT_RDWR);
    worker.join();
    close(listener);
}

std::string LoopbackServer::Url(std::string_view aPath) const {
    return fmt::format("http://127.0.0.1:{}{}", port, aPath);
}

void LoopbackServer::Serve() {
    for (int served = 0; served < maxConnections && !stopping; ++served) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        Answer(connection);
        close(connection);
    }
}

void LoopbackServer::Answer(int aConnection) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < maxRequestBytes) {
        const ssize_t received = recv(aConnection, buffer, sizeof(buffer), 0);
        if (received <= 0) return;
        request.append(buffer, static_cast<std::size_t>(received));
    }
    // A client that hangs up before its head is complete returned above and is not counted.
    ++requests;

    const auto deadline = std::chrono::steady_clock::now() + longestReply;
    const auto waitForStop = [&] {
        pollfd peer{aConnection, POLLIN, 0};
        while (!stopping && std::chrono::steady_clock::now() < deadline) {
            // A hang-up makes the socket readable. Waiting in slices of 50 ms lets the loop notice
            // the stopping flag soon.
            if (poll(&peer, 1, 50) > 0) {
                ++abandoned;
                return;
            }
        }
    };
    switch (reply) {
        case Replies::Body:
            SendAll(aConnection, fmt::format("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                             "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                             body.size(), body));
            break;
        case Replies::Silent: waitForStop(); break;
        case Replies::Endless: {
            // No Content-Length is sent, so the client cannot know the size beforehand and has to
            // limit what it reads.
            SendAll(aConnection,
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
            const std::string chunk(4096, ' ');
            for (int sent = 0; sent < 1024 && !stopping; ++sent) SendAll(aConnection, chunk);  // 4 MB at most
            break;
        }
    }
}
